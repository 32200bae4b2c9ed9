#pragma once
// The stars note: stars cannot be bought, but moving to a new city pays some,
// with a shortcut to the move. Held by the company window and by special upgrades.
#include "Uni_core/Uni_screen.h"

class more_stars : public Uni_screen {
 public:
  more_stars();

  Uni_griditem* button_top = nullptr;

  // Straight to the city window with its move window, whatever the level.
  void top_click();

 protected:
  void layout() override;
};
