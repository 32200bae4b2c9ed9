#pragma once
// Gains for the time away: the offline check and the offline pass.
#include <cstdint>
#include <limits>

struct Lidle {
  // Clock of the last frame the check saw (NaN until loaded or first set).
  static inline double time = std::numeric_limits<double>::quiet_NaN();
  static inline int32_t first_start = 1;
  static inline double new_calculate_people = 0;
  static inline double new_calculate_money = 0;
  static inline double new_calculate_stars = 0;
  // 1 while a pass that gained money waits to be shown.
  static inline int32_t show_idle_scr = 0;

  static constexpr double pause_ms = 120000;    // a longer gap between frames is time away
  static constexpr double max_away_ms = 172800000;  // 48 hours

  static void init();
  static void ef();
  static void all_calculate();
  static void calculate_peoples(double seconds);
  static void calculate_money_and_stars(double ms);

  static void reset_to_fresh();
};
