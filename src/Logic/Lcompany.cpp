/*
 * Turns experience into levels and stars, and spends stars or premium coins on opening the next
 * building type. add_exp drains now_exp level by level and pays each level through add_stars,
 * which also feeds the base of the city's moving bonus. price_for_new_build leaves its result in
 * price_fnb, and both star purchases charge from that field, so it has to run before them. The
 * three purchases all end in after_open.
 */
#include "Logic/Lcompany.h"

#include <algorithm>
#include <cmath>

#include "Logic/Analytics.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "main_param.h"

namespace {

bool valid_upgrade(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(Lcompany::array_level_upgrades.size());
}

// What every way of opening a type does after the type is open.
void after_open(int32_t n) {
  scene_hooks::get().new_house_open_show();
  scene_hooks::get().new_build_close();
  scene_hooks::get().full_redraw();
  main_param::once_event(main_param::flury_first_open_build, "flury_first_open_build");
  // Lmain_scene::shown_house accepts only an open type, so callers set open before coming here.
  // The redraw that follows picks up the new selection.
  Lmain_scene::selected_house = n;
  scene_hooks::get().full_redraw();
}

}  // namespace

void Lcompany::init() { array_level_upgrades.fill(0); }

// Levels 1 to 3 need 16 to 18. The halved curve gives about 19.9 at level 4 and 47 at level 9; the
// full curve starts at level 10 with about 107.
double Lcompany::get_need_exp(int32_t) {
  const double L = level_company;
  double need;
  if (level_company < 4)
    need = 15 + L;
  else if (level_company < 10)
    need = (110 * std::pow(1.07, L - 1) - 95) * 0.5;
  else
    need = 110 * std::pow(1.07, L - 1) - 95;
  need_exp = need;
  return need;
}

double Lcompany::get_now_exp(int32_t) { return now_exp; }

void Lcompany::add_exp(double x) {
  now_exp += x;
  // One gain can pass several levels, so the need is worked out again after each. From level 1
  // with none saved, 40 experience pays 16, then 17, and ends at level 3 with 7 left.
  for (double need = get_need_exp(); now_exp >= need; need = get_need_exp()) {
    now_exp -= need;
    level_company += 1;
    analytics::log("level", {{"nomer", level_company}});
    main_param::once_event(main_param::flury_first_level, "flury_first_level");
    double stars = (level_company + 3.0) * (1 + 0.01 * Lworkers::office_bonus_1);
    add_stars(conv::to_int_sat(conv::round_half_up(stars)));
  }
}

void Lcompany::add_stars(int32_t n) {
  you_have_stars += n;
  // Spending through a negative n lowers the stars but not the moving bonus base.
  if (n > 0) Lcity::stars_in_this_reset += n;
}

// Adds 4 where add_exp adds 3, because the level has not gone up yet: at level 1 both give 5 for
// reaching level 2.
double Lcompany::how_many_get_stars(int32_t) {
  return conv::round_half_up((level_company + 4.0) * (1 + 0.01 * Lworkers::office_bonus_1));
}

double Lcompany::count_of_get_bonus_exp_1(int32_t) { return need_exp * 0.1 + 10; }
double Lcompany::count_of_get_bonus_exp_2(int32_t) { return need_exp * 0.2 + 20; }
double Lcompany::count_of_get_bonus_exp_3(int32_t) { return need_exp * 0.5 + 50; }
double Lcompany::count_of_get_bonus_exp_4(int32_t) { return need_exp * 2 + 250; }

double Lcompany::totalbonus_upgrade(int32_t n) {
  if (!valid_upgrade(n)) return 0;
  return static_cast<double>(array_level_upgrades[n]) * toptext_upgrade(n);
}

double Lcompany::toptext_upgrade(int32_t n) { return n == 0 ? 5 : 25; }

std::string Lcompany::top_text_special_up_item(int32_t n) {
  const std::string title = n == 0 ? Translater::slot(1) : Translater::tr("Доход от постройки");
  return title + " +" + conv::num_text(toptext_upgrade(n)) + "%";
}

// Entry 2 at level 1 costs 9 * 1.2 + 20 = 30.8, rounded to 31.
double Lcompany::get_price_special_upgrade(int32_t n) {
  double u = valid_upgrade(n) ? array_level_upgrades[n] : 0;
  return conv::round_half_up(std::pow(3.0, u + 1) * (1 + n / 10.0) + 10.0 * n);
}

void Lcompany::level_upgrade_up(int32_t n) {
  if (valid_upgrade(n)) array_level_upgrades[n] += 1;
}

double Lcompany::price_for_upgrade_office(int32_t) {
  Lworkers::calculate_price_office_up();
  return std::min(Lworkers::more_electro_price, Lworkers::spread_office_price);
}

// One open type gives 13 stars, two give 213, three give 813.
double Lcompany::price_for_new_build(int32_t) {
  const double n = Lbuilding::how_much_open();
  price_fnb = 100 * std::pow(3.0, n - 1) - 87;
  return price_fnb;
}

int32_t Lcompany::get_price_new_build_from_real_money(int32_t) {
  return 100 * Lbuilding::how_much_open() + 50;
}

void Lcompany::buy_new_house() {
  // The count of open types doubles as the index of the next one, which holds only while types are
  // opened in order from 0.
  const int32_t n = Lbuilding::how_much_open();
  if (n >= Lbuilding::max_builds || !Lbuilding::valid_type(n)) return;
  // The negated test also refuses a NaN price_fnb; a plain "less than" would let it through.
  if (!(you_have_stars >= price_fnb)) return;
  you_have_stars -= price_fnb;
  analytics::log("new_house", {{"nomer", n}});
  Lbuilding::building_array[n].open = 1;
  after_open(n);
}

void Lcompany::buy_new_house_bonus_price() {
  const int32_t n = Lbuilding::how_much_open();
  if (n >= Lbuilding::max_builds || !Lbuilding::valid_type(n)) return;
  // Rounded down in the player's favour: 13 becomes 9.
  const double price = std::floor(price_fnb * 0.75);
  if (!(you_have_stars >= price)) return;
  you_have_stars -= price;
  Lbuilding::building_array[n].open = 1;
  analytics::log("new_house_sale", {{"nomer", n + 1}});
  after_open(n);
}

void Lcompany::buy_new_from_real() {
  const int32_t n = Lbuilding::how_much_open();
  if (n >= Lbuilding::max_builds || !Lbuilding::valid_type(n)) return;
  const double p = get_price_new_build_from_real_money();
  if (main_param::real_money_coin >= p) {
    Lbuilding::building_array[n].open = 1;
    main_param::real_money_coin -= p;
    analytics::log("new_house_real", {{"nomer", n + 1}});
    after_open(n);
  } else {
    scene_hooks::get().info_scr_not_real_money(
        Translater::tr("У вас нехватает денег"),
        Translater::replace_first(Translater::tr("Вам нужно 100"), "100", p));
  }
}

void Lcompany::reset_to_fresh() {
  level_company = 1;
  now_exp = 0;
  need_exp = 100;
  you_have_stars = 9;
  array_level_upgrades.fill(0);
  price_fnb = std::numeric_limits<double>::quiet_NaN();
}
