// Frames of the running game on the software renderer, each against the empty
// SDL frame (clear and present) of the same size measured in the same run, at
// 800x480 and 1920x1080 (the hitches below also at 3840x2160): the counter
// "ratio" is the frame's cost in empty frames.
//   idle_main     the main screen with nothing happening (frames not drawn)
//   busy_main     20 builders at work and a tap every fifth of a second:
//                 "+N" labels and coins rise all the time
//   busy_tapping  the same with a tap on every frame
//   open_close    a menu window opened and closed again, after its first
//                 opening: the two frames together; "ratio" is the worst
//                 menu window's, and each window has its own counter (the
//                 shop too, which is no menu window: it dims the whole screen)
//   idle_window   a menu window open while nothing is touched (the economy
//                 still ticks every second); "ratio" is the worst window's
//   busy_window   the same under the offline-gains window
//   staff_drag    the staff window's builder list dragged up and down
//   window_open   the frame that opens one of the menu windows (round robin);
//                 "first_open_max_ratio" is the worst first opening of a
//                 fresh start, when its pictures are still to make, and
//                 "first_open_ahead_max_ratio" the same once the pictures
//                 were made ahead, as the window runtime has them made
//                 after its first frame
// and start_to_first_frame: a fresh start-up to its first presented frame.
// busy_in_window and window_open_in_window are busy_main and window_open laid
// out at 1280x720 and presented into a window (SDL's window surface, as with
// no GPU) of 1280x720, the layout size, and of 1600x600 and 1920x1080, where
// the frame is shown fitted: scaled, only its changed regions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "Game/Building/building_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Company/company_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Workers/workers_scr.h"
#include "Game/get_real_coins.h"
#include "Game/idle_scr.h"
#include "Game/main_scene.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Lworkers.h"
#include "Uni_core/Other/zone_table.h"
#include "game_run.h"
#include "main_param.h"

namespace {

using bench_run::Game_run;

void hire_builders(int n) {
  for (int i = 0; i < Lworkers::worker_count; ++i) Lworkers::workers_array[i].open = i < n;
  Lworkers::count_open_worker();
}

// What a scenario does on its own before each frame.
using Step = std::function<void(Game_run&, long long frame)>;

void report(benchmark::State& state, double empty_ns, double frame_ns) {
  const double n = double(state.iterations());
  state.counters["empty_us"] = empty_ns / n / 1000;
  state.counters["frame_us"] = frame_ns / n / 1000;
  state.counters["ratio"] = empty_ns > 0 ? frame_ns / empty_ns : 0;
}

// Runs the game's frames against empty ones, alternately.
void measure(benchmark::State& state, Game_run& g, const Step& step) {
  double empty_ns = 0, frame_ns = 0;
  long long f = 0;
  for (auto _ : state) {
    empty_ns += g.empty_frame();
    // The frame's input is part of its cost.
    const auto t = bench_run::steady::now();
    if (step) step(g, f);
    ++f;
    g.frame();
    frame_ns += bench_run::ns_since(t);
    if (getenv("BV_DUMP") && f > 100 && f < 112) {
      auto& r = g.renderer();
      fprintf(stderr, "frame %lld: %lld px, ops drawn %zu hidden %zu:", f, r.last_drawn_pixels(),
              r.last_ops_drawn(), r.last_ops_hidden());
      for (auto& q : r.last_regions())
        fprintf(stderr, " [%d,%d %dx%d]", q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0);
      fprintf(stderr, "\n");
    }
  }
  report(state, empty_ns, frame_ns);
}

// A game past its first minutes: builders hired, the first purchases made,
// `types` building types open (with four the building list scrolls, its
// third card cut by the list's edge).
void settle(Game_run& g, int builders, int types = 1) {
  g.frames(2);  // the scene is made and drawn
  main_param::first_build = 1;
  main_param::total_money = 1e6;
  Lcompany::level_company = 20;
  for (int i = 0; i < types; ++i) Lbuilding::building_array[i].open = 1;
  hire_builders(builders);
  Uni_screen::full_redraw();
  g.frames(120);
}

// A tap on the building every 12 frames.
void tap_building(Game_run& g, long long f) {
  if (f % 12 == 0) g.tap(450, 250);
}

void BM_idle_main(benchmark::State& state, int w, int h) {
  Game_run g(w, h, "idle");
  g.frames(180);
  measure(state, g, {});
}

void BM_busy_main(benchmark::State& state, int w, int h, int window_w = 0, int window_h = 0) {
  Game_run g(w, h, "busy", window_w, window_h);
  settle(g, 20);
  for (long long f = 0; f < 240; ++f) {
    tap_building(g, f);
    g.frame();
  }
  measure(state, g, tap_building);
}

void BM_busy_tapping(benchmark::State& state, int w, int h) {
  Game_run g(w, h, "busy_tapping");
  settle(g, 20);
  auto tap = [](Game_run& run, long long) { run.tap(450, 250); };
  for (long long f = 0; f < 240; ++f) {
    tap(g, f);
    g.frame();
  }
  measure(state, g, tap);
}

void BM_busy_window(benchmark::State& state, int w, int h) {
  Game_run g(w, h, "busy_window");
  settle(g, 20);
  // A return after a while away: the main scene opens the window itself.
  Lidle::new_calculate_people = 120;
  Lidle::new_calculate_money = 5000;
  Lidle::new_calculate_stars = 20;
  Lidle::show_idle_scr = 1;
  g.frames(240);
  if (!main_scene::s_idle_scr->visible) state.SkipWithError("the offline-gains window is not open");
  measure(state, g, {});
}

void BM_staff_drag(benchmark::State& state, int w, int h) {
  Game_run g(w, h, "staff_drag");
  settle(g, 20);
  Game_main::_main_scene->worker_but_click();
  g.frames(120);
  const double shift = Main::x800 * Main::scale > -10 ? 50 : 0;
  const double x = zones::workers_builders_zone.x + shift + 150;
  // The finger goes down on the list and moves 6 design pixels a frame,
  // up and down over 180.
  g.touch(pf::TouchPhase::Begin, x, 380);
  auto drag = [x](Game_run& run, long long f) {
    const long long k = f % 60;
    const double y = k < 30 ? 380 - 6.0 * k : 200 + 6.0 * (k - 30);
    run.touch(pf::TouchPhase::Move, x, y);
  };
  for (long long f = 0; f < 60; ++f) {
    drag(g, f);
    g.frame();
  }
  measure(state, g, drag);
  g.touch(pf::TouchPhase::End, x, 380);
}

// The menu windows a player opens from the main screen.
std::vector<std::function<void()>> openers() {
  main_scene* s = Game_main::_main_scene;
  return {[s] { s->company_click(); },       [s] { s->builder_click(); },
          [s] { s->worker_but_click(); },    [s] { s->lab_click(); },
          [s] { s->city_click(); },          [s] { s->f_chose_builds_click(); },
          [s] { s->f_object_nomer25x25_click(); }};
}

// Each window's first opening after a fresh start, the worst in empty frames.
double worst_first_opening(Game_run& g) {
  double worst = 0;
  for (const auto& open : openers()) {
    const double e = g.empty_frame();
    open();
    worst = std::max(worst, g.timed_frame() / e);
    Game_main::_main_scene->first_click();
    g.frames(30);  // the window's bars settle, the main screen shows again
  }
  return worst;
}

void BM_window_open(benchmark::State& state, int w, int h, int window_w = 0, int window_h = 0) {
  double first_max = 0;
  {
    Game_run cold(w, h, "window_open", window_w, window_h);
    settle(cold, 20);
    first_max = worst_first_opening(cold);
  }
  Game_run g(w, h, "window_open", window_w, window_h);
  settle(g, 20);
  // What the pictures' thread leaves once it is through (without starting
  // it: it would go on making the pictures of the benchmarks after this).
  for (auto& [name, tex] : Assets::gameTextures_bitmap_data) tex->make();
  for (auto& [key, tex] : Assets::gameTextures_sized) tex->make();
  const double ahead_max = worst_first_opening(g);
  const auto open = openers();
  auto close = [&] {
    Game_main::_main_scene->first_click();
    g.frames(30);
  };
  double empty_ns = 0, frame_ns = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    empty_ns += g.empty_frame();
    open[k++ % open.size()]();
    frame_ns += g.timed_frame();
    state.PauseTiming();
    close();
    state.ResumeTiming();
  }
  report(state, empty_ns, frame_ns);
  state.counters["first_open_max_ratio"] = first_max;
  state.counters["first_open_ahead_max_ratio"] = ahead_max;
}

// The six menu windows and the shop, each with how it is opened from the
// main screen and the window itself (closed by its cross).
struct Menu_window {
  const char* name;
  std::function<void()> open;
  std::function<Uni_screen*()> window;
  bool menu = true;
};

std::vector<Menu_window> menu_windows() {
  main_scene* s = Game_main::_main_scene;
  return {
      {"company", [s] { s->company_click(); }, [] { return main_scene::s_company_scr; }},
      {"buildings", [s] { s->builder_click(); }, [] { return main_scene::s_building_scr; }},
      {"staff", [s] { s->worker_but_click(); }, [] { return main_scene::s_workers_scr; }},
      {"lab", [s] { s->lab_click(); }, [] { return main_scene::s_Lab_scr; }},
      {"city", [s] { s->city_click(); }, [] { return main_scene::s_city_scr; }},
      {"chooser", [s] { s->f_chose_builds_click(); },
       [] { return main_scene::s_selected_other_house; }},
      {"shop", [s] { s->f_object_nomer25x25_click(); },
       [] { return main_scene::s_get_real_coins; }, false},
  };
}

// Each window opened (one frame), left to settle, closed by its cross (one
// frame), round robin; every window was opened once before. The cost is the
// two frames against one empty frame.
void BM_open_close(benchmark::State& state, int w, int h) {
  Game_run g(w, h, "open_close");
  settle(g, 20, 4);
  const auto windows = menu_windows();
  for (const auto& win : windows) {
    win.open();
    g.frames(30);
    win.window()->f_close_it();
    g.frames(30);
  }
  std::vector<double> empty_ns(windows.size()), frame_ns(windows.size()),
      runs(windows.size());
  std::size_t k = 0;
  for (auto _ : state) {
    const std::size_t i = k++ % windows.size();
    empty_ns[i] += g.empty_frame();
    windows[i].open();
    frame_ns[i] += g.timed_frame();
    state.PauseTiming();
    if (!windows[i].window()->visible) state.SkipWithError("a window did not open");
    g.frames(30);  // its bars settle
    state.ResumeTiming();
    empty_ns[i] += g.empty_frame();
    windows[i].window()->f_close_it();
    frame_ns[i] += g.timed_frame();
    state.PauseTiming();
    g.frames(30);  // the main screen settles
    runs[i] += 1;
    state.ResumeTiming();
  }
  double worst = 0;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (runs[i] == 0) continue;
    // Two empty frames were measured per round.
    const double ratio = empty_ns[i] > 0 ? frame_ns[i] / (empty_ns[i] / 2) : 0;
    state.counters[windows[i].name] = ratio;
    if (windows[i].menu) worst = std::max(worst, ratio);
  }
  state.counters["ratio"] = worst;
}

// Each window open and left alone, its frames against empty ones; the
// economy's tick redraws the window once a second.
void BM_idle_window(benchmark::State& state, int w, int h) {
  Game_run g(w, h, "idle_window");
  settle(g, 20, 4);
  const auto windows = menu_windows();
  double worst = 0;
  for (const auto& win : windows) {
    win.open();
    g.frames(120);  // opened, its bars settled
    double empty_ns = 0, frame_ns = 0;
    // Whole seconds, so each window has as many ticks.
    constexpr int frames = 120;
    for (int f = 0; f < frames; ++f) {
      empty_ns += g.empty_frame();
      frame_ns += g.timed_frame();
    }
    win.window()->f_close_it();
    g.frames(30);
    const double ratio = empty_ns > 0 ? frame_ns / empty_ns : 0;
    state.counters[win.name] = ratio;
    if (win.menu) worst = std::max(worst, ratio);
  }
  for (auto _ : state) {
  }
  state.counters["ratio"] = worst;
}

void BM_start_to_first_frame(benchmark::State& state, int w, int h) {
  double ns = 0;
  for (auto _ : state) {
    // Cold fonts too, as in a new process.
    pf::text::shutdown();
    const auto t = bench_run::steady::now();
    {
      Game_run g(w, h, "start");
      g.frame();
      ns += bench_run::ns_since(t);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["ms"] = ns / double(state.iterations()) / 1e6;
}

#define BV_SIZES(fn)                                                             \
  BENCHMARK_CAPTURE(fn, s800x480, 800, 480)->Unit(benchmark::kMicrosecond);     \
  BENCHMARK_CAPTURE(fn, s1920x1080, 1920, 1080)->Unit(benchmark::kMicrosecond)
#define BV_SIZES3(fn) \
  BV_SIZES(fn);       \
  BENCHMARK_CAPTURE(fn, s3840x2160, 3840, 2160)->Unit(benchmark::kMicrosecond)

BV_SIZES(BM_idle_main);
BV_SIZES(BM_busy_main);
BV_SIZES3(BM_busy_tapping);
BV_SIZES(BM_busy_window);
BV_SIZES3(BM_staff_drag);
BV_SIZES3(BM_open_close);
BENCHMARK_CAPTURE(BM_idle_window, s800x480, 800, 480)->Iterations(1);
BENCHMARK_CAPTURE(BM_idle_window, s1920x1080, 1920, 1080)->Iterations(1);
BENCHMARK_CAPTURE(BM_idle_window, s3840x2160, 3840, 2160)->Iterations(1);
BENCHMARK_CAPTURE(BM_start_to_first_frame, s1920x1080, 1920, 1080)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BV_SIZES(BM_window_open);
#define BV_IN_WINDOWS(fn, name)                                                               \
  BENCHMARK_CAPTURE(fn, name##_s1280x720_in_1280x720, 1280, 720, 1280, 720)                  \
      ->Unit(benchmark::kMicrosecond);                                                       \
  BENCHMARK_CAPTURE(fn, name##_s1280x720_in_1600x600, 1280, 720, 1600, 600)                  \
      ->Unit(benchmark::kMicrosecond);                                                       \
  BENCHMARK_CAPTURE(fn, name##_s1280x720_in_1920x1080, 1280, 720, 1920, 1080)                \
      ->Unit(benchmark::kMicrosecond)
BV_IN_WINDOWS(BM_busy_main, busy_in_window);
BV_IN_WINDOWS(BM_window_open, window_open_in_window);

}  // namespace
