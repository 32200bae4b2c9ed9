/*
 * Runs the builders' work and the office economy. sec_tic is the centre: it refreshes the office
 * bonuses, gives each hired builder experience, and shares their points among the open types
 * marked for builders. Hired builders and staff each fill their array from the front without gaps,
 * so a count of them is also the index of the next free place. Several methods refresh a cached
 * field as well as returning a value, and other methods then read that field.
 */
#include "Logic/Lworkers.h"

#include <algorithm>
#include <cmath>

#include "Logic/Lbuilding.h"
#include "Logic/Random.h"
#include "Logic/Scene_hooks.h"
#include "Logic/conv.h"
#include "Logic/get_name.h"
#include "Translater.h"
#include "main_param.h"

namespace {

// Indexed by equipment kind. Kinds 8 and 9 are not listed and keep the default of 5 per level.
constexpr int32_t tech_electro[8] = {15, 12, 10, 9, 0, 8, 7, 6};

bool valid_tech(int32_t i) { return i >= 0 && i < Lworkers::tech_count; }

std::string whole(double v) { return conv::num_text(v); }

}  // namespace

void Lworkers::init() {
  office_hireplace_array.fill(0);
  office_hireplace_value_array.fill(0);
  office_hireplace_img_array.fill(0);
  office_tech_array = {};
  office_tech_level_array.fill(0);
  for (int32_t i = 0; i < 8; ++i) office_tech_array[i].electro = tech_electro[i];
  workers_array = {};
  role_text_array = {};
  // Roles start at 1, so entry 0 stays empty.
  role_text_array[1] = Translater::tr("Руководитель");
  role_text_array[2] = Translater::tr("Агент по недвижимости");
  role_text_array[3] = Translater::tr("Бригадир");
  role_text_array[4] = Translater::tr("Пиарщик");
  role_text_array[5] = Translater::tr("Ученый");
  for (auto& w : workers_array) w.name = get_name::get_n();
  office_peoples_array = {};
}

// --- builders ---

double Lworkers::get_price(int32_t) {
  // Relies on open_worker being current, which count_open_worker sees to. The first builder costs
  // 9, the second 81.
  price_for_next_worker = std::pow(9.0, static_cast<double>(open_worker) + 1);
  return price_for_next_worker;
}

double Lworkers::count_open_worker(int32_t) {
  int32_t n = 0;
  for (const auto& w : workers_array)
    if (w.open == 1) ++n;
  open_worker = n;
  return n;
}

bool Lworkers::buy_new_worker() {
  // Recounted first because open_worker picks the record to hire; a stale count could hit one
  // already hired.
  count_open_worker();
  if (open_worker >= worker_count) return false;
  workers_array[open_worker].open = 1;
  count_open_worker();
  scene_hooks::get().full_redraw();
  main_param::once_event(main_param::flury_first_hire, "flury_first_hire");
  return true;
}

void Lworkers::sec_tic(double ms) {
  // Must come before exp_step, which reads office_bonus_3.
  calculate_office_bonuses();
  // Time is rounded to whole seconds, so a call with 400 ms gives no points and no experience.
  const double s = conv::to_int(conv::round_half_up(ms * 0.001));
  const double exp_step = s * (1 + 0.01 * office_bonus_3);
  double points = 0;
  for (int32_t i = 0; i < worker_count; ++i) {
    auto& w = workers_array[i];
    if (w.open != 1) continue;
    // Taken before the experience is added, so a long absence is paid at the level the builder had
    // when it began.
    points += s * w.level;
    w.have_exp += exp_step;
    calculate_exp_for_worker(i);
  }
  if (!(points > 0)) return;
  Lbuilding::how_much_open();
  const int32_t n = Lbuilding::how_build_we_must_build;
  // A zero divisor gives a share of 0 instead of a division by zero.
  const double share = n > 0 ? points / n : 0;
  for (int32_t t = 0; t < Lbuilding::type_count; ++t) {
    auto& b = Lbuilding::building_array[t];
    if (b.open != 1 || b.build_it_with_worker != 1) continue;
    b.now_build_point += share;
    Lbuilding::build_it_calculate(t);
  }
}

void Lworkers::calculate_exp_for_worker(int32_t i) {
  if (i < 0 || i >= worker_count) return;
  auto& w = workers_array[i];
  // A need that is not positive (a damaged record) would level up forever.
  while (w.need_exp > 0 && w.have_exp >= w.need_exp) {
    // Several levels can pass at once: with 450 experience at level 1, 100 and then 300 are paid,
    // leaving level 3, 50 experience and a need of 900.
    w.level += 1;
    w.have_exp -= w.need_exp;
    w.need_exp *= 3;
  }
}

double Lworkers::persec(int32_t i) {
  if (i < 0 || i >= worker_count) return 0;
  return workers_array[i].level;
}

// --- office ---

void Lworkers::refresh_office_hirelpaces() {
  // Gives whole numbers from base to base + scale - 1, as uniform01 stays below 1. The three
  // skills therefore fall in 1..4, 5..14 and 20..39, and roles in 1..5.
  auto draw = [](double scale, double base) {
    return conv::to_int(std::floor(rnd::uniform01() * scale + base));
  };
  office_hireplace_value_array[0] = draw(4, 1);
  office_hireplace_value_array[1] = draw(10, 5);
  office_hireplace_value_array[2] = draw(20, 20);
  for (auto& img : office_hireplace_img_array) img = draw(2, 1);
  for (auto& role : office_hireplace_array) role = draw(5, 1);
}

bool Lworkers::add_office_people(int32_t slot) {
  if (slot < 0 || slot > 2) return false;
  get_people_we_have_in_office();
  // Clamped so that a seat count above the array size cannot lead to a write past its end.
  const int32_t seats = std::clamp(total_space_in_office, 0, office_count);
  if (count_office_worker >= seats) return false;
  auto& p = office_peoples_array[count_office_worker];
  p.open = 1;
  p.role = office_hireplace_array[slot];
  p.value = office_hireplace_value_array[slot];
  p.type_image = office_hireplace_img_array[slot];
  // Redraws all three candidates, so it has to follow the copying above.
  refresh_office_hirelpaces();
  scene_hooks::get().full_redraw();
  return true;
}

double Lworkers::get_people_we_have_in_office(int32_t) {
  int32_t n = 0;
  for (const auto& p : office_peoples_array)
    if (p.open == 1) ++n;
  count_office_worker = n;
  return n;
}

// Returns the free seats, not the number of staff.
double Lworkers::count_peoples_in_office(int32_t) {
  return total_space_in_office - get_people_we_have_in_office();
}

void Lworkers::calculate_office_bonuses() {
  int32_t* bonus[5] = {&office_bonus_1, &office_bonus_2, &office_bonus_3, &office_bonus_4,
                       &office_bonus_5};
  for (int32_t* b : bonus) *b = 0;
  for (const auto& p : office_peoples_array) {
    // A person hired from a slot that was not yet drawn has role 0 and adds nothing.
    if (p.open != 1 || p.role < 1 || p.role > 5) continue;
    const int32_t r = p.role - 1;
    double add = p.value;
    // Equipment counts once per person: a director of skill 3 with kind 0 at level 2 gives 3 + 2 *
    // 2 = 7, and a second director gets the same 4 on top of his own skill.
    for (int32_t k = 0; k < 8; ++k)
      add += static_cast<double>(office_tech_level_array[k]) * tech_role_weight[k][r];
    *bonus[r] = conv::to_int(*bonus[r] + add);
  }
}

// Returns what is left, not what is used: 25 with one level of kind 0 leaves 10. The result can go
// below zero.
double Lworkers::count_use_electro(int32_t) {
  double used = 0;
  for (int32_t i = 0; i < tech_count; ++i)
    used += static_cast<double>(office_tech_level_array[i]) * office_tech_array[i].electro;
  return total_electro_in_office - used;
}

double Lworkers::electro_need(int32_t i) {
  if (!valid_tech(i)) return 0;
  return static_cast<double>(office_tech_array[i].electro) * office_tech_level_array[i];
}

// The level raises the exponent by 0.1. Kind 0 costs 100 at level 0, about 158 at level 1 and
// 10000 at level 10; kind 1 starts at 800.
double Lworkers::price_for_up_tech(int32_t i) {
  if (!valid_tech(i)) return 0;
  const double first = std::pow(i + 1.0, i + 2.0) * 100;
  return std::pow(first, 0.1 * office_tech_level_array[i] + 1);
}

double Lworkers::show_tech_items(int32_t) { return 8; }

std::string Lworkers::text_about_tech_item(int32_t i) {
  if (!valid_tech(i) || i > 7) return "";
  const std::string L = whole(office_tech_level_array[i]);
  const std::string totally = Translater::tr(" (в итоге)");
  if (i <= 5) {
    const std::string agent = Translater::tr("каждому агенту по недвижимости");
    const std::string director = Translater::tr("каждому руководителю");
    const std::string pr = Translater::tr("каждому пиарщику");
    const std::string brigadier = Translater::tr("каждому бригадиру");
    const std::string scientist = Translater::tr("каждому ученому");
    // These two tables repeat the 1s and 2s of tech_role_weight in words, so a change to the
    // weights must be made here as well.
    const std::string* one[6] = {&agent, &pr, &scientist, &brigadier, &director, &pr};
    const std::string* two[6] = {&director, &brigadier, &pr, &agent, &scientist, &director};
    const std::string L2 = whole(2.0 * office_tech_level_array[i]);
    return "+1 " + *one[i] + " x " + L + " = " + L + totally + "\n" + "+2 " + *two[i] + " x " +
           L + " = " + L2 + totally;
  }
  const std::string slogan = i == 6 ? Translater::tr("все любят чистоту")
                                    : Translater::tr("кофе буквально преображает ваш офис");
  return slogan + "\n" + "+1 " + Translater::tr("каждому сотруднику") + " x " + L + " = " + L +
         totally;
}

// One seat and 25 electricity give 110 and 160; two seats give 410, and 50 electricity gives 340.
void Lworkers::calculate_price_office_up() {
  spread_office_price = std::pow(6.0, total_space_in_office) * 10 + 50;
  more_electro_price = std::pow(4.0, total_electro_in_office * 0.04) * 15 + 100;
}

// Also wipes the builder names, role names and equipment costs that init fills in.
void Lworkers::reset_to_fresh() {
  workers_array = {};
  open_worker = 0;
  price_for_next_worker = 5;
  status_open_buton = 0;
  office_peoples_array = {};
  count_office_worker = 0;
  office_tech_array = {};
  office_tech_level_array.fill(0);
  office_hireplace_array.fill(0);
  office_hireplace_value_array.fill(0);
  office_hireplace_img_array.fill(0);
  role_text_array = {};
  total_space_in_office = 1;
  total_electro_in_office = 25;
  office_bonus_1 = office_bonus_2 = office_bonus_3 = office_bonus_4 = office_bonus_5 = 0;
  spread_office_price = 0;
  more_electro_price = 0;
}
