#pragma once
// A building type's details. Its contents come with the buildings windows.
#include "Uni_core/Uni_screen.h"

class building_more_info : public Uni_screen {
 public:
  building_more_info() : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}
};
