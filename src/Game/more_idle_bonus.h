#pragma once
// The offline bonus result window. Its contents come with the offline bonus offers.
#include "Uni_core/Uni_screen.h"

class more_idle_bonus : public Uni_screen {
 public:
  more_idle_bonus() : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300, .swallows = false}}) {}
};
