// One game frame (the shell's frame step and the drawing of the display list)
// against an empty SDL frame (clear and present), both on the software
// renderer, at 800x480 and 1920x1080. The ratio counter is the floor that
// later windows are measured against.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Game_main.h"
#include "Main.h"
#include "Uni_core/Game_core/Assets.h"
#include "Uni_core/Uni_screen.h"
#include "Uni_core/save_load/save_load.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/display_list.h"
#include "platform/renderer.h"
#include "platform/tween.h"

namespace fs = std::filesystem;

namespace {

using steady = std::chrono::steady_clock;

double ns_since(steady::time_point t) {
  return std::chrono::duration<double, std::nano>(steady::now() - t).count();
}

void BM_frame_vs_empty(benchmark::State& state, int w, int h) {
  const fs::path dir = fs::path(BV_BINARY_DIR) / "bench_tmp" / ("frame_" + std::to_string(w));
  fs::remove_all(dir);
  fs::create_directories(dir);

  auto empty_r = pf::Renderer::offscreen(w, h);
  pf::Stage empty_stage;
  auto game_r = pf::Renderer::offscreen(w, h);
  auto display = std::make_unique<pf::DisplayList>(game_r.get());
  pf::clock::Fake clock(pf::clock::wall_ms());
  clock.install_as_game_clock();

  // A fresh start-up at this size.
  Assets::clear_caches();
  pf::tweens().clear();
  Game_main::_main_scene = nullptr;
  Main::deact = 0;
  Main::timer_save = 0;
  Main::runtime = {};
  Main::runtime.display = display.get();
  Main::runtime.screen_w = w;
  Main::runtime.screen_h = h;
  Main::runtime.device_lang = "en";
  Main::runtime.data_dir = dir.string();
  Main::runtime.assets_dir = BV_BINARY_DIR "/assets";
  Main::class_setup();
  Main::construct();

  auto game_frame = [&](bool force) {
    clock.advance(pf::frame_ms);
    display->advance(pf::clock::now_ms());
    Main::onEnterFrame();
    if (force) game_r->invalidate();
    if (display->draw()) game_r->present();
  };
  // The scene is made on the first drawn frame and its pictures upload on the
  // next; the bars' first moves settle within two seconds.
  for (int i = 0; i < 120; ++i) game_frame(true);

  double empty_ns = 0, game_ns = 0, drawn_ns = 0;
  for (auto _ : state) {
    auto t = steady::now();
    empty_r->draw_stage(empty_stage, true);
    empty_r->present();
    empty_ns += ns_since(t);

    t = steady::now();
    game_frame(false);  // as the game runs: unchanged frames are not drawn
    game_ns += ns_since(t);

    t = steady::now();
    game_frame(true);  // every frame drawn
    drawn_ns += ns_since(t);
  }
  const double n = double(state.iterations());
  state.counters["empty_us"] = empty_ns / n / 1000;
  state.counters["frame_us"] = game_ns / n / 1000;
  state.counters["drawn_frame_us"] = drawn_ns / n / 1000;
  state.counters["ratio"] = empty_ns > 0 ? game_ns / empty_ns : 0;
  state.counters["ratio_drawn"] = empty_ns > 0 ? drawn_ns / empty_ns : 0;

  save_load::close();
  Uni_screen::on_full_redraw = nullptr;
  display.reset();
  Game_main::_main_scene = nullptr;
  Main::runtime = {};
  pf::tweens().clear();
  pf::clock::install({});
}

BENCHMARK_CAPTURE(BM_frame_vs_empty, s800x480, 800, 480)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_frame_vs_empty, s1920x1080, 1920, 1080)->Unit(benchmark::kMicrosecond);

}  // namespace
