#pragma once
// The offline-gains window: what the time away brought, and one extra on top
// of it: +10% of one gain here, or more of all three in the offers window.
#include "Logic/Lidle.h"
#include "Uni_core/Uni_screen.h"

class idle_bonus_ads;

class idle_scr : public Uni_screen {
 public:
  idle_scr();

  static inline idle_bonus_ads* s_idle_bonus_ads = nullptr;

  // The extra people, money and stars of the three +10% buttons, as last redrawn.
  double bonus1 = 0, bonus2 = 0, bonus3 = 0;

  Uni_griditem* text_1 = nullptr;
  Uni_griditem* text_2 = nullptr;
  Uni_griditem* text_3 = nullptr;
  Uni_griditem* bonus_b1 = nullptr;
  Uni_griditem* bonus_b2 = nullptr;
  Uni_griditem* bonus_b3 = nullptr;
  Uni_griditem* all_bonus = nullptr;

  void click_b1();
  void click_b2();
  void click_b3();
  void close2();
  void f_all_bonus_click();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
  void on_cross() override { close2(); }

 private:
  // Pays one +10% extra into the result window's count `which` (1..3).
  void pay_one(int which, double amount);
};
