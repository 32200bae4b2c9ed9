#pragma once
// An equipment kind's details. Its contents come with the office windows.
#include "Uni_core/Uni_screen.h"

class tech_info : public Uni_screen {
 public:
  tech_info() : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}
};
