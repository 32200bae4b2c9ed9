#pragma once
// Shared set-up for the economy model's tests: a fresh game per test and a few
// ways to put the model into a given state.
#include <gtest/gtest.h>

#include <cmath>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/economy_tick.h"
#include "Main.h"
#include "Translater.h"
#include "support/fresh_game.h"
#include "main_param.h"

class Economy : public ::testing::Test {
 protected:
  void SetUp() override { fresh_game(1); }
  Scene_recorder& rec() { return scene_recorder(); }

  // The first n types open.
  static void open_types(int n) {
    for (int i = 0; i < Lbuilding::type_count; ++i) Lbuilding::building_array[i].open = i < n;
  }
  // The first n builders hired.
  static void hire_builders(int n) {
    for (int i = 0; i < n; ++i) Lworkers::workers_array[i].open = 1;
    Lworkers::count_open_worker();
  }
  // A hired staff member in the next free place.
  static void hire_staff(int role, double skill) {
    Lworkers::get_people_we_have_in_office();
    auto& p = Lworkers::office_peoples_array[Lworkers::count_office_worker];
    p.open = 1;
    p.role = role;
    p.value = skill;
  }
  // Experience builder i has gained since he was level 1 with none.
  static double total_exp(int i) {
    const auto& w = Lworkers::workers_array[i];
    return w.have_exp + 50 * (std::pow(3.0, w.level - 1) - 1);
  }
  // Completed buildings (as real counts) for which all five factors of the
  // current population come to a (clamped at 1 by the city).
  static void set_attraction(double a) {
    const double ap = a * Lcity::count_of_people;
    for (auto& b : Lbuilding::building_array) b.count_in_city = 0;
    Lbuilding::building_array[2].count_in_city = ap / 10;          // housing, quality
    Lbuilding::building_array[1].count_in_city = ap / 25;          // shops (+0.2 jobs)
    Lbuilding::building_array[9].count_in_city = ap / 250;         // social (+0.4 jobs)
    Lbuilding::building_array[7].count_in_city = 0.4 * ap / 150;   // the rest of the jobs
  }
};
