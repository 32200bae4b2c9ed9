// The cost of keeping the game: one autosave (both places, with the store's
// flush and the file's sync), one while another program holds the store's
// lock (the store gives up at once; the file is still written), and one load
// at start from each place.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Llab.h"
#include "Logic/Lworkers.h"
#include "Translater.h"
#include "Uni_core/save_load/load_save.h"
#include "Uni_core/save_load/save_load.h"
#include "main_param.h"
#include "support/store_lock.h"

namespace {

namespace fs = std::filesystem;

fs::path bench_dir(const char* name) {
  fs::path dir = fs::path(BV_BINARY_DIR) / "bench_tmp" / "save" / name;
  fs::remove_all(dir);
  return dir;
}

// Both places as the game opens them, the directories made when missing.
void open_places(const fs::path& dir) {
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "docs");
  save_load::open(pf::DataDir::open(dir / "data"), pf::DataDir::open(dir / "docs"));
}

// A game some way in: every builder and staff slot in use, so the record is full size.
void started_game() {
  main_param::reset_to_fresh();
  Translater::Initialization();
  Translater::to_us();
  Lbuilding::init();
  Lcity::init();
  Lcompany::init();
  Lworkers::init();
  Llab::init();
  Lidle::init();
  for (auto& w : Lworkers::workers_array) {
    w.open = 1;
    w.level = 7;
    w.have_exp = 1234.5;
  }
  for (auto& o : Lworkers::office_peoples_array) o.open = 1;
  main_param::total_money = 123456789.5;
}

void BM_autosave(benchmark::State& state) {
  fs::path dir = bench_dir("autosave");
  started_game();
  open_places(dir);
  for (auto _ : state) {
    main_param::total_money += 1;
    benchmark::DoNotOptimize(save_load::save_all());
  }
  save_load::close();
}
BENCHMARK(BM_autosave)->Unit(benchmark::kMillisecond);

void BM_autosave_store_locked(benchmark::State& state) {
  fs::path dir = bench_dir("autosave_locked");
  started_game();
  open_places(dir);
  save_load::load_at_start();  // from here on a statement waits no longer than a frame can spare
  save_load::save_all();
  {
    Store_lock other(dir / "data" / (main_param::Save_store_id + ".db"));
    for (auto _ : state) {
      main_param::total_money += 1;
      benchmark::DoNotOptimize(save_load::save_all());
    }
  }
  save_load::close();
}
BENCHMARK(BM_autosave_store_locked)->Unit(benchmark::kMillisecond);

void BM_load(benchmark::State& state, bool from_store) {
  fs::path dir = bench_dir(from_store ? "load_store" : "load_file");
  started_game();
  open_places(dir);
  save_load::save_all();
  save_load::close();
  if (!from_store) fs::remove_all(dir / "data");
  for (auto _ : state) {
    state.PauseTiming();
    started_game();
    state.ResumeTiming();
    open_places(dir);
    benchmark::DoNotOptimize(save_load::load_at_start());
    state.PauseTiming();
    save_load::close();
    if (!from_store) fs::remove_all(dir / "data");
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_load, from_store, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_load, from_file, false)->Unit(benchmark::kMillisecond);

}  // namespace
