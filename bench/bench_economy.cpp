// Cost of the economy's two heavy steps: one tick of a late game, and the
// offline pass for 48 hours away.
#include <benchmark/benchmark.h>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/Random.h"
#include "Logic/economy_tick.h"
#include "Main.h"
#include "Translater.h"
#include "main_param.h"

namespace {

constexpr double start_clock = 1.7e12;

// A fresh game with every builder hired and every type open.
void late_game() {
  rnd::seed(1);
  main_param::reset_to_fresh();
  Translater::Initialization();
  Translater::to_us();
  Lbuilding::reset_to_fresh();
  Lcity::reset_to_fresh();
  Lcompany::reset_to_fresh();
  Lworkers::reset_to_fresh();
  Llab::reset_to_fresh();
  Lidle::reset_to_fresh();
  Lmain_scene::reset_to_fresh();
  main_scene_statics::reset_to_fresh();
  Lbuilding::init();
  Lcity::init();
  Lcompany::init();
  Lworkers::init();
  Llab::init();
  Lidle::init();
  for (auto& b : Lbuilding::building_array) b.open = 1;
  for (auto& w : Lworkers::workers_array) w.open = 1;
  Lworkers::count_open_worker();
  Lworkers::total_space_in_office = 5;
  for (int role = 1; role <= 5; ++role) {
    auto& p = Lworkers::office_peoples_array[role - 1];
    p.open = 1;
    p.role = role;
    p.value = 10;
  }
  Lcity::count_of_people = 5000;
  Lbuilding::building_array[0].count_in_city = 400;
  Lbuilding::building_array[1].count_in_city = 100;
  Lcity::calculate_attraction();
}

void BM_economy_tick(benchmark::State& state) {
  late_game();
  Main::now_date_time = start_clock;
  economy_tick();  // takes the time
  for (auto _ : state) {
    Main::now_date_time += 1001;
    economy_tick();
  }
  benchmark::DoNotOptimize(main_param::total_money);
}
BENCHMARK(BM_economy_tick);

void BM_offline_pass_48h(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    late_game();
    Main::now_date_time = start_clock;
    Lidle::time = start_clock - Lidle::max_away_ms;
    state.ResumeTiming();
    Lidle::all_calculate();
    benchmark::DoNotOptimize(Lidle::new_calculate_money);
  }
}
BENCHMARK(BM_offline_pass_48h)->Unit(benchmark::kMicrosecond);

}  // namespace
