#pragma once
// The offline-gains window. Its gains and bonus choices come with the window
// itself; until then its cross is the way out, and it clears the waiting
// result so the main scene stops reopening it.
#include "Logic/Lidle.h"
#include "Uni_core/Uni_screen.h"

class idle_scr : public Uni_screen {
 public:
  idle_scr()
      : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 632, .h = 422}, .cross = true}) {}

 protected:
  void on_cross() override {
    Lidle::show_idle_scr = 0;
    f_close_it();
  }
};
