#pragma once
// The notice after a new building type opened. Its Close button is where the
// rating prompts start; its cross never starts them.
#include "Uni_core/Uni_screen.h"

class New_house_open : public Uni_screen {
 public:
  New_house_open();

  Uni_griditem* house = nullptr;
  Uni_griditem* ok_button = nullptr;

  void ok_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
