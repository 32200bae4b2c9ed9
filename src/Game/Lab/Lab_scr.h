#pragma once
// The lab window: building types' levels raised for money (level-up tab) and
// the science points the scientists produce (research tab).
#include <cstdint>
#include <string>

#include "Uni_core/Uni_screen.h"

class level_lab_scr;
class spec_lab_scr;
class Uni_zone;

class Lab_scr : public Uni_screen {
 public:
  Lab_scr();

  static inline level_lab_scr* s_level_lab_scr = nullptr;
  static inline spec_lab_scr* s_spec_lab_scr = nullptr;

  void f_object_nomer155x40_click();     // the level-up tab
  void f_object_nomer155x40__6_click();  // the research tab

  // The research tab's floating label for the science just gained.
  static void sciense_label(const std::string& text, const std::string& picture, int w, int h);

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};

// The level-up tab: one row per building type.
class level_lab_scr : public Uni_screen {
 public:
  level_lab_scr();
  Uni_zone* zone = nullptr;

 protected:
  void layout() override;
};

class level_zone_item : public Uni_screen {
 public:
  explicit level_zone_item(int32_t type);

  double this_price = 0;  // as the latest refresh worked it out

  Uni_griditem* img_hause = nullptr;
  Uni_griditem* level_this = nullptr;
  Uni_griditem* buy_btn_up_btn_passive = nullptr;
  Uni_griditem* buy_btn_up_btn_active = nullptr;
  Uni_griditem* price_text = nullptr;
  Uni_griditem* Top_text = nullptr;
  Uni_griditem* text2 = nullptr;

  // The price of the next level of a type at level L with base money B.
  static double price_for(double L, double B) { return L * 5 * B * (0.75 + 0.25 * L); }

  void up_btn_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
