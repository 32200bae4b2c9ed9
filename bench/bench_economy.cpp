// Cost of the economy's two heavy steps: one tick of a late game, and the
// offline pass for 48 hours away.
#include <benchmark/benchmark.h>

#include "Logic/Analytics.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lidle.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"
#include "Logic/economy_tick.h"
#include "Main.h"
#include "main_param.h"
#include "support/fresh_game.h"

namespace {

constexpr double start_clock = 1.7e12;

// A fresh game with every builder hired and every type open.
void late_game() {
  fresh_game(1);
  // Measure the model alone: no recorder of scene calls or events.
  scene_hooks::install(nullptr);
  analytics::set_sink(nullptr);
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
