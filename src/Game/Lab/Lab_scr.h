#pragma once
// The lab window. Its tabs come with the lab windows.
#include <string>

#include "Uni_core/Uni_screen.h"

class Lab_scr : public Uni_screen {
 public:
  Lab_scr()
      : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                    .cross = true}) {}

  // The research tab's floating label for the science just gained (the tab
  // is not made yet).
  static void sciense_label(const std::string& text, const std::string& picture, int w, int h) {}
};
