#pragma once
// The gift after the store page. Its contents come with the rating prompts.
#include "Uni_core/Uni_screen.h"

class poproshaika_rate : public Uni_screen {
 public:
  poproshaika_rate() : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300, .swallows = false}}) {}
};
