#pragma once
// A fresh game for tests: every static of the shell's values, the global
// parameters, the texts (English) and the model back to a new install, the
// model initialised in start-up order, and the scene recorder installed.
#include <cstdint>

#include "support/scene_recorder.h"

void fresh_game(uint64_t seed = 1);
