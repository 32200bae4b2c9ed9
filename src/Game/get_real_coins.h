#pragma once
// The premium-coin shop. Its tiles come with the shop itself.
#include "Uni_core/Uni_screen.h"

class get_real_coins : public Uni_screen {
 public:
  get_real_coins() : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}
};
