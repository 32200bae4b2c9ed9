#pragma once
// Special upgrades: permanent income raises for stars, one row for every
// type together and one per open type, in a vertical drag list.
#include <cstdint>

#include "Game/Company/more_stars.h"
#include "Uni_core/Uni_screen.h"

class Uni_zone;

class special_upgrades_zone_item : public Uni_screen {
 public:
  explicit special_upgrades_zone_item(int32_t n);

  double price = 0;  // the star price of the last redraw, which is the one shown

  Uni_griditem* img_hause = nullptr;
  Uni_griditem* top_text = nullptr;
  Uni_griditem* bottom_text = nullptr;
  Uni_griditem* level_this = nullptr;
  Uni_griditem* price_text = nullptr;
  Uni_griditem* hide_btn = nullptr;
  Uni_griditem* button = nullptr;

  void button_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

class special_upgrades_scr : public Uni_screen {
 public:
  special_upgrades_scr();

  static inline more_stars* s_more_stars = nullptr;

  Uni_griditem* have_stars = nullptr;
  Uni_zone* zone_object_nomer600x300 = nullptr;

  void f_object_nomer155x40_click();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};
