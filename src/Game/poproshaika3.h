#pragma once
// A rating prompt. Its texts and answers come with the rating prompts.
#include "Uni_core/Uni_screen.h"

class poproshaika3 : public Uni_screen {
 public:
  poproshaika3() : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300, .swallows = false}}) {}
};
