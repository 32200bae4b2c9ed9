#pragma once
// The staff window. Its tabs come with the staff windows.
#include "Uni_core/Uni_screen.h"

class workers_scr : public Uni_screen {
 public:
  workers_scr() : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422}, .cross = true}) {}
};
