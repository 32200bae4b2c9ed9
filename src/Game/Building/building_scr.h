#pragma once
// The building list. Its cards come with the buildings windows.
#include "Uni_core/Uni_screen.h"

class building_scr : public Uni_screen {
 public:
  building_scr() : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422}, .cross = true}) {}
};
