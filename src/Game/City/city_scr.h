#pragma once
// The city window. Its population, bonus and buildings come with the city windows.
#include "Uni_core/Uni_screen.h"

class city_scr : public Uni_screen {
 public:
  city_scr()
      : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                    .cross = true}) {}

  // The move window (not made yet).
  static inline Uni_screen* s_change_city_scr = nullptr;
};
