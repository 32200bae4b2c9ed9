#pragma once
// The staff window: a Builders tab to hire builders and watch them work, and
// an Office tab (from company level 20) that leads to the office windows.
#include <cstdint>

#include "Uni_core/Uni_screen.h"

class workers_builders;
class office_scr;
class Uni_zone;
struct polz_this2_polz;

class workers_scr : public Uni_screen {
 public:
  workers_scr();

  static inline workers_builders* s_workers_builders = nullptr;
  static inline office_scr* s_office_scr = nullptr;

  Uni_griditem* builders_tab = nullptr;
  Uni_griditem* office_tab = nullptr;
  Uni_griditem* office_tab_sign = nullptr;

  void f_button_left_click();  // the Builders tab
  void office_click();         // the Office tab, behind its level gate

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};

// The Builders tab: the next builder's price, the hire button and the cards.
class workers_builders : public Uni_screen {
 public:
  workers_builders();

  double price_it = 0;  // the hire price as the latest refresh worked it out

  Uni_griditem* hire_button = nullptr;
  Uni_griditem* arrow = nullptr;
  Uni_zone* zone = nullptr;

  void hire_button_press();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

// One builder's card.
class builder_zone_item : public Uni_screen {
 public:
  explicit builder_zone_item(int32_t i);

  Uni_griditem* name_line = nullptr;
  Uni_griditem* level_text = nullptr;
  Uni_griditem* persec_text = nullptr;
  polz_this2_polz* polz_this2 = nullptr;

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
