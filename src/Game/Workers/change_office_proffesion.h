#pragma once
// A change of profession: one staff member takes one of the four other roles
// for 140 premium coins, keeping the skill.
#include <cstdint>

#include "Uni_core/Uni_screen.h"

class change_office_proffesion : public Uni_screen {
 public:
  change_office_proffesion();

  static constexpr int32_t price_real = 140;

  int32_t nomer1 = 1, nomer2 = 2, nomer3 = 3, nomer4 = 4;  // the roles offered in slots 1..4
  int32_t select_person = 0;
  int32_t level_show = 1;

  Uni_griditem* title1 = nullptr;
  Uni_griditem* title2 = nullptr;
  Uni_griditem* title3 = nullptr;
  Uni_griditem* title4 = nullptr;
  Uni_griditem* img1 = nullptr;
  Uni_griditem* img2 = nullptr;
  Uni_griditem* img3 = nullptr;
  Uni_griditem* img4 = nullptr;
  Uni_griditem* level1 = nullptr;
  Uni_griditem* level2 = nullptr;
  Uni_griditem* level3 = nullptr;
  Uni_griditem* level4 = nullptr;
  Uni_griditem* btn1 = nullptr;
  Uni_griditem* btn2 = nullptr;
  Uni_griditem* btn3 = nullptr;
  Uni_griditem* btn4 = nullptr;

  void btn1_click();
  void btn2_click();
  void btn3_click();
  void btn4_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;

 private:
  void slot(int32_t x, int32_t y, int32_t n, Uni_griditem*& title, Uni_griditem*& img,
            Uni_griditem*& level, Uni_griditem*& btn, void (change_office_proffesion::*buy)());
  void buy(int32_t role);
};
