#pragma once
// The advert gift window. Its contents come with the gift itself.
#include "Uni_core/Uni_screen.h"

class Bonus_real : public Uni_screen {
 public:
  Bonus_real() : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 400, .h = 300}}) {}
};
