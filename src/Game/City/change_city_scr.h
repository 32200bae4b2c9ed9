#pragma once
// Moving to a new city: the move window shows the stars owned and the bonus a
// move pays; above 100000 people it offers the move, at any population the
// same bonus without moving for 650 premium coins. Each goes through its own
// confirmation.
#include "Uni_core/Uni_screen.h"

class change_city;
class agree_scr_spend_real;

class change_city_scr : public Uni_screen {
 public:
  change_city_scr();

  static constexpr double no_move_price = 650;

  static inline change_city* s_change_city = nullptr;
  static inline agree_scr_spend_real* s_agree_scr_spend_real = nullptr;

  Uni_griditem* have_stars = nullptr;
  Uni_griditem* bonus_stars = nullptr;
  Uni_griditem* text_change_city = nullptr;
  Uni_griditem* button_change_city = nullptr;
  Uni_griditem* real_money_btn = nullptr;   // 650 premium coins or more
  Uni_griditem* real_money_btn2 = nullptr;  // fewer
  Uni_griditem* textprice = nullptr;

  void f_button_change_city_click();
  void f_real_money_btn_click();
  void real_money_btn_click();
  // The not-enough-premium box naming the no-move price.
  static void refuse_no_move();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};

// The move confirmation.
class change_city : public Uni_screen {
 public:
  change_city();
  void change_city_f();

 protected:
  void layout() override;
};

// The confirmation of spending 650 premium coins on the bonus without moving.
class agree_scr_spend_real : public Uni_screen {
 public:
  agree_scr_spend_real();
  void btn_click();

 protected:
  void layout() override;
};
