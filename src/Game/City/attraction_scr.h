#pragma once
// The attractiveness window: the five factors and their mean as bars, and the
// carnival, which doubles the population for 90 premium coins at most once
// every two hours. The carnival result window tells how many people came.
#include <array>
#include <cstdint>

#include "Logic/window_statics.h"
#include "Uni_core/Uni_screen.h"

class Uni_polz;
class carnaval_scr;

class attraction_scr : public Uni_screen, public attraction_scr_statics {
 public:
  attraction_scr();

  static constexpr double carnaval_price = 90;
  static constexpr double carnaval_period = 7200000;  // ms
  static constexpr double people_limit = 5e+99;       // doubled it is the model's cap

  static inline carnaval_scr* s_carnaval_scr = nullptr;
  // 1 when the last refresh found the carnival ready.
  static inline int32_t timer_timer_carnaval_status = 1;

  std::array<Uni_polz*, 6> bars{};  // the five factors, then their mean
  Uni_griditem* carnaval_btn = nullptr;
  Uni_griditem* timer_cover = nullptr;  // over the button while the cooldown runs

  void carnaval_click();
  void click_timer() {}  // the cover only swallows taps
  static void start_timer_timer_carnaval();
  void s_carnaval_scr_show();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};

class carnaval_scr : public Uni_screen {
 public:
  carnaval_scr();

  double countp = 0;  // the population just before the last carnival
  Uni_griditem* count_text = nullptr;

 protected:
  void layout() override;
  void generate_redraw_f() override;
};
