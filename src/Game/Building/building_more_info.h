#pragma once
// One building type's details: its picture and build progress, the switch of
// automatic building, and what one building of the type adds to the city.
#include <array>

#include "Uni_core/Uni_screen.h"

struct this_polz_more_info_polz;

class building_more_info : public Uni_screen {
 public:
  building_more_info();

  this_polz_more_info_polz* polz_this_polz_more_info = nullptr;
  Uni_griditem* img_house = nullptr;
  Uni_griditem* text_panel_left = nullptr;
  Uni_griditem* button_down = nullptr;
  // Housing, housing quality, shops, social, jobs.
  std::array<Uni_griditem*, 5> values{};

  void switch_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
