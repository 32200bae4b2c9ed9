/*
 * Grows the population and works out the stars earned by the city. calculate_attraction turns the
 * building sums into one attraction value, sec_tic applies the last such value as growth, and
 * bonus_city turns the population into the percentage used by bonus_stars_for_reset. reset pays
 * those stars and starts the city over, while not_reset pays them for premium coins and keeps it.
 */
#include "Logic/Lcity.h"

#include <cmath>

#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"
#include "Logic/conv.h"
#include "main_param.h"

void Lcity::init() {}

void Lcity::calculate_attraction() {
  Lbuilding::calculate_points();
  const double p = count_of_people;
  // Avoids a division by zero; the ratios then keep their previous values.
  if (p > 0) {
    param_1 = Lbuilding::total_house_point / p;
    param_2 = Lbuilding::total_house_quality / p;
    param_3 = Lbuilding::total_market_point / p;
    param_4 = Lbuilding::total_social_point / p;
    param_5 = Lbuilding::total_worker_point / p;
  }
  for (double* f : {&param_1, &param_2, &param_3, &param_4, &param_5})
    if (*f > 1) *f = 1;
  // A plain mean, so a surplus in one ratio cannot make up for another. Ten people and one
  // building of type 0 give (0.5 + 0.1) / 5 = 0.12.
  attraction_percent = (param_1 + param_2 + param_3 + param_4 + param_5) / 5;
}

double Lcity::growth_band(double p) {
  if (p < 1000) return 0.005;
  if (p < 10000) return 0.001;
  if (p < 100000) return 0.0002;
  if (p < 1000000) return 0.0001;
  if (p < 10000000) return 0.00003;
  if (p < 100000000) return 0.00001;
  return 0;  // also NaN: every comparison above is false
}

void Lcity::sec_tic(double) {
  // Written as a negation so that NaN is also reset to 10.
  if (!(count_of_people >= 10)) count_of_people = 10;
  const double p = count_of_people;
  const double k = p < 100 ? 0.02 : growth_band(p);
  count_of_people = p * (1 + attraction_percent * k);
  if (count_of_people > 1e100) count_of_people = 1e100;
}

int32_t Lcity::bonus_city(int32_t) {
  // With no office bonus, 1000 people give about 4.62, squared 21.3, so 21 percent; 10 people
  // round to 0.
  double v = std::log(count_of_people + 10) - 2.3;
  v = v * v;
  v = v * (1 + 0.01 * Lworkers::office_bonus_4);
  // The percentage of the moving bonus: wrapped, a big PR bonus would turn it negative.
  return conv::to_int_sat(conv::round_half_up(v));
}

std::string Lcity::bonus_show(int32_t) { return conv::num_text(bonus_city()) + "%"; }

int32_t Lcity::bonus_stars_for_reset(int32_t) {
  const double v =
      stars_in_this_reset * (0.01 * bonus_city()) * (1 + 0.01 * Lworkers::office_bonus_1);
  // Paid as stars: a big city must not wrap it into a loss.
  return conv::to_int_sat(conv::round_half_up(v));
}

bool Lcity::button_change_city_vision(int32_t) { return count_of_people > 100000; }

// The exact opposite of the button's test, so one of the two holds at 100000 and even for NaN.
bool Lcity::text_change_city_vision(int32_t) { return !(count_of_people > 100000); }

void Lcity::reset() {
  // Paid first, because the population and stars cleared below both enter the sum.
  Lcompany::add_stars(bonus_stars_for_reset());
  count_of_people = 10;
  stars_in_this_reset = 0;
  Lbuilding::broke_all_builders();
  calculate_attraction();
  scene_hooks::get().hide_city_scr();
  scene_hooks::get().hide_company_scr();
  scene_hooks::get().hide_change_city_scr();
}

void Lcity::not_reset() {
  if (!(main_param::real_money_coin >= not_reset_price)) return;
  Lcompany::add_stars(bonus_stars_for_reset());
  // Cleared so that the same stars cannot earn the bonus twice.
  stars_in_this_reset = 0;
  main_param::real_money_coin -= not_reset_price;
  scene_hooks::get().hide_city_scr();
  scene_hooks::get().hide_company_scr();
}

void Lcity::reset_to_fresh() {
  count_of_people = 10;
  stars_in_this_reset = 0;
  param_1 = param_2 = param_3 = param_4 = param_5 = 0;
  attraction_percent = 0;
}
