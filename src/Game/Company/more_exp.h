#pragma once
// Experience offers: a free amount every two hours, one per watched video,
// and two larger amounts for premium coins. Each grows with the level's need.
#include <cstdint>
#include <string>

#include "Logic/window_statics.h"
#include "Uni_core/Uni_screen.h"

class more_exp : public Uni_screen, public more_exp_statics {
 public:
  more_exp();

  static constexpr double free_period = 7200000;
  // 1 when the last redraw found the free offer ready. Not saved.
  static inline int32_t timer_free_btn_status = 0;

  Uni_griditem* number_1 = nullptr;
  Uni_griditem* number_2 = nullptr;
  Uni_griditem* number_3 = nullptr;
  Uni_griditem* number_4 = nullptr;
  Uni_griditem* free_btn = nullptr;
  Uni_griditem* show_ad = nullptr;
  Uni_griditem* btn_3 = nullptr;
  Uni_griditem* btn_4 = nullptr;

  static void start_timer_free_btn();
  void free_click();
  void show_ad_click();
  // The video was watched to the end (both arguments are ignored).
  void get_reward(const std::string& type = "", int32_t amount = 0);
  void btn_3_click();
  void btn_4_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;

 private:
  void buy_for_coins(double price, const char* event, double amount);
};
