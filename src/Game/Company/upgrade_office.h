#pragma once
// Office enlargement. Its offers come with the company windows.
#include "Uni_core/Uni_screen.h"

class upgrade_office : public Uni_screen {
 public:
  upgrade_office() : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}
};
