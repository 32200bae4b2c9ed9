/*
 * Turns construction points into buildings and pays for them. init spreads the fixed table over
 * one column per property and starts a fresh record per type; click_build adds a point, and
 * build_it_calculate exchanges full needs for buildings, money and experience. All state is static
 * and shared: a record's level drives both the points a building needs and the money it pays, and
 * calculate_points derives the city sums from the building counts. An invalid type yields 0 or no
 * action.
 */
#include "Logic/Lbuilding.h"

#include <algorithm>
#include <cmath>

#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"
#include "Translater.h"
#include "main_param.h"

namespace {

// money is what one building pays before any bonus, need the points it takes at level 1.
struct type_row {
  double house, quality, market, social, worker, money, need;
};

// Values per building of each type.
constexpr type_row type_table[Lbuilding::type_count] = {
    {5, 1, 0, 0, 0, 4, 16},
    {0, 0, 25, 0, 5, 15, 60},
    {10, 10, 0, 0, 0, 100, 400},
    {0, 0, 50, 0, 10, 200, 800},
    {20, 40, 0, 10, 2, 2000, 7800},
    {0, 0, 50, 10, 25, 5000, 19000},
    {50, 75, 0, 20, 5, 25000, 94000},
    {0, 0, 0, 0, 150, 50000, 175000},
    {0, 0, 0, 0, 0, 30000, 103500},
    {0, 0, 0, 250, 100, 100000, 340000},
    {100, 200, 0, 0, 10, 25000, 84000},
};

// Shared by the current level and the next-level preview.
double money_at_level(int32_t type, double level) {
  // The bonuses multiply one another. With none bought, type 0 at level 3 pays 4 * (1 + 0.5 * 2) =
  // 8. The type is not checked here, so callers must do it.
  double m = Lbuilding::building_array_get_money[type];
  m *= 1 + 0.01 * Lcompany::totalbonus_upgrade(0);
  // The upgrade entries are shifted by one: type 0 reads entry 1.
  m *= 1 + 0.25 * Lcompany::array_level_upgrades[type + 1];
  m *= 1 + 0.5 * (level - 1);
  m *= 1 + 0.01 * Lworkers::office_bonus_2;
  return m;
}

}  // namespace

void Lbuilding::init() {
  for (int32_t i = 0; i < type_count; ++i) {
    const type_row& r = type_table[i];
    building_array_house_point[i] = r.house;
    building_array_house_quality[i] = r.quality;
    building_array_market_point[i] = r.market;
    building_array_social_point[i] = r.social;
    building_array_worker_point[i] = r.worker;
    building_array_get_money[i] = r.money;
    building_array_start_need_point[i] = r.need;
    // Replaces the whole record, so levels, counts and points set earlier are lost; saved values
    // have to be loaded after init.
    building_array[i] = building_array_item{};
    building_array[i].need_build_point = r.need;
  }
  building_array[0].open = 1;
}

void Lbuilding::calculate_points() {
  // Cleared first, so repeated calls do not pile up. Three buildings of type 0 alone then give 15
  // house points and 3 quality.
  total_house_point = total_house_quality = total_market_point = total_social_point =
      total_worker_point = 0;
  for (int32_t i = 0; i < type_count; ++i) {
    double c = building_array[i].count_in_city;
    total_house_point += building_array_house_point[i] * c;
    total_house_quality += building_array_house_quality[i] * c;
    total_market_point += building_array_market_point[i] * c;
    total_social_point += building_array_social_point[i] * c;
    total_worker_point += building_array_worker_point[i] * c;
  }
}

// Only the counts go; levels, unlocks and collected points stay. The city sums keep their old
// values until calculate_points runs again.
void Lbuilding::broke_all_builders() {
  for (auto& b : building_array) b.count_in_city = 0;
}

double Lbuilding::get_count_money(int32_t type) {
  if (!valid_type(type)) return 0;
  return money_at_level(type, building_array[type].level);
}

double Lbuilding::get_count_money_type1(int32_t type) {
  if (!valid_type(type)) return 0;
  // Widened to double before adding 1, so the largest level cannot overflow.
  return money_at_level(type, static_cast<double>(building_array[type].level) + 1);
}

int32_t Lbuilding::how_much_open() {
  int32_t open = 0, with_worker = 0;
  for (const auto& b : building_array) {
    if (b.open != 1) continue;
    ++open;
    if (b.build_it_with_worker == 1) ++with_worker;
  }
  // The second result of this count: with three types open and one of them switched off, 3 is
  // returned and 2 is stored here.
  how_build_we_must_build = with_worker;
  return open;
}

double Lbuilding::need_point_to_build(int32_t type) {
  if (!valid_type(type)) return 0;
  auto& b = building_array[type];
  // Each level adds a tenth of the starting need: type 0 takes 16 points at level 1 and 17.6 at
  // level 2. The result also refreshes the cached field.
  b.need_build_point = building_array_start_need_point[type] * (0.9 + 0.1 * b.level);
  return b.need_build_point;
}

void Lbuilding::click_build(int32_t type) {
  if (!valid_type(type)) return;
  building_array[type].now_build_point += 1;
  build_it_calculate(type);
}

void Lbuilding::build_it_calculate(int32_t type) {
  if (!valid_type(type)) return;
  double need = need_point_to_build(type);
  auto& b = building_array[type];
  if (std::isnan(b.now_build_point)) b.now_build_point = 0;
  // A need that is not positive (a damaged level) would complete endlessly.
  if (!(need > 0)) return;
  if (b.now_build_point < need) return;
  main_param::once_event(main_param::flury_first_build, "flury_first_build");
  // Several buildings can complete in one call: 40 points at a need of 16 give n = 2 and leave 8
  // points.
  const double n = std::floor(b.now_build_point / need);
  // The quotient can round up to a whole number (88 / 17.6000000000000014 gives
  // 5), where fmod would keep almost a whole need on top of the n paid for.
  // The remainder is taken from n itself, so n needs plus it are the points.
  b.now_build_point = std::max(0.0, std::fma(-n, need, b.now_build_point));
  b.count_in_city += n;
  double m = get_count_money(type);
  main_param::total_money += n * m;
  Lcompany::add_exp(n * m);
  // The label gets the income of one building, not the n * m that was paid.
  if (type == Lmain_scene::selected_house) scene_hooks::get().money_label(m);
  scene_hooks::get().full_redraw();
  main_param::first_build = 1;
}

void Lbuilding::switch_auto_building(int32_t type) {
  if (!valid_type(type)) return;
  auto& b = building_array[type];
  if (b.build_it_with_worker == 1) {
    // Called only to refresh how_build_we_must_build; a count below 2 means no other open type
    // would still be building.
    how_much_open();
    if (how_build_we_must_build < 2) {
      scene_hooks::get().info_scr(
          Translater::tr("Вы не можете это сделать"),
          Translater::tr("Вы не можете выключить строительство всех зданий. Рабочие должны "
                         "работать без остановки"));
    } else {
      b.build_it_with_worker = 0;
    }
  } else {
    b.build_it_with_worker = 1;
  }
  scene_hooks::get().full_redraw();
}

// Leaves the columns at zero and no type open, so init must run before anything can be built.
void Lbuilding::reset_to_fresh() {
  building_array = {};
  for (column* c : {&building_array_get_money, &building_array_start_need_point,
                    &building_array_house_point, &building_array_house_quality,
                    &building_array_market_point, &building_array_social_point,
                    &building_array_worker_point})
    c->fill(0);
  total_house_point = total_house_quality = total_market_point = total_social_point =
      total_worker_point = 0;
  max_builds = 11;
  how_build_we_must_build = 1;
}
