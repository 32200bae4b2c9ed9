#include "Logic/Lidle.h"

#include <cmath>

#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lworkers.h"
#include "Main.h"
#include "main_param.h"

void Lidle::init() {}

void Lidle::ef() {
  const double now = Main::now_date_time;
  if (time == 0 || std::isnan(time)) time = now;
  if (now - time > pause_ms || first_start == 1) {
    // While an earlier result waits to be shown this gap is dropped.
    if (show_idle_scr == 0) {
      first_start = 0;
      all_calculate();
    }
  }
  time = now;
}

void Lidle::all_calculate() {
  double e = Main::now_date_time - time;
  if (e > max_away_ms) e = max_away_ms;
  // A clock that reads earlier than the saved time is no time away.
  if (!(e > 0)) e = 0;
  calculate_peoples(e * 0.001);
  calculate_money_and_stars(e);
  if (new_calculate_money > 0) show_idle_scr = 1;
}

void Lidle::calculate_peoples(double seconds) {
  Lcity::calculate_attraction();
  const double a = Lcity::attraction_percent;
  const double p = Lcity::count_of_people;
  const double t = seconds > 0 ? seconds : 0;
  // No band below 100 of its own; from 100000000 people (or a population that
  // is not a number) the city gains nobody.
  const double k = Lcity::growth_band(p);
  double gain = 0;
  if (k > 0) {
    const double f = 1 + a * k * t * 0.5;
    gain = std::floor((std::log(f + 7) - 1) * p - p);
    if (!std::isfinite(gain)) gain = 0;
  }
  if (p > 1e100) gain = 0;
  new_calculate_people = gain;
  Lcity::count_of_people += gain;
}

void Lidle::calculate_money_and_stars(double ms) {
  if (!(ms > 0)) ms = 0;
  const double money = main_param::total_money;
  const double stars = Lcompany::you_have_stars;
  Lworkers::sec_tic(ms);
  new_calculate_money = main_param::total_money - money;
  new_calculate_stars = Lcompany::you_have_stars - stars;
}

void Lidle::reset_to_fresh() {
  time = std::numeric_limits<double>::quiet_NaN();
  first_start = 1;
  new_calculate_people = 0;
  new_calculate_money = 0;
  new_calculate_stars = 0;
  show_idle_scr = 0;
}
