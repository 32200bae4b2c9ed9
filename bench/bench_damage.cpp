// Merging a frame's damaged rectangles into the regions drawn again, each
// against the empty SDL frame (clear and present) at 1920x1080 measured in
// the same run: the counter "ratio" is the merge's cost in empty frames.
//   merge_scattered/N  N small rectangles scattered over the screen, as many
//                      labels and counters changing at once leave them
//   merge_list/N       N rectangles of rows moving inside one list's
//                      viewport, as a dragged list leaves them
//   frame_scattered/N  a whole frame drawn on the software renderer (the
//                      changes found, merged and drawn) in which N small
//                      boxes scattered over an opaque backdrop change colour
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "platform/damage.h"
#include "platform/display.h"
#include "platform/renderer.h"

namespace {

using steady = std::chrono::steady_clock;
constexpr int W = 1920, H = 1080;
constexpr std::size_t regions = 24;  // as many as the renderer draws

double ns_since(steady::time_point t) {
  return std::chrono::duration<double, std::nano>(steady::now() - t).count();
}

void empty_frame(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
}

std::vector<pf::IRect> scattered(int n) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> x(0, W - 80), y(0, H - 40), size(8, 60);
  std::vector<pf::IRect> out;
  for (int i = 0; i < n; ++i) {
    const int x0 = x(rng), y0 = y(rng);
    out.push_back({x0, y0, x0 + size(rng), y0 + size(rng) / 2});
  }
  return out;
}

std::vector<pf::IRect> list_rows(int n) {
  // Rows 600 px wide and 60 high in a 600x700 viewport, each at its old and
  // its new place, and the pieces of each row (picture, texts, buttons).
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> piece(0, 500), shift(3, 30);
  std::vector<pf::IRect> out;
  for (int i = 0; (int)out.size() < n; ++i) {
    const int y = 200 + (i * 61) % 700, dy = shift(rng), x = 400 + piece(rng);
    out.push_back({x, y, x + 90, y + 50});
    out.push_back({x, y - dy, x + 90, y - dy + 50});
  }
  out.resize(std::size_t(n));
  return out;
}

void run(benchmark::State& state, const std::vector<pf::IRect>& input) {
  auto empty = pf::Renderer::offscreen(W, H);
  SDL_Renderer* r = empty->sdl();
  double empty_ns = 0, merge_ns = 0;
  std::vector<pf::IRect> work;
  std::size_t out = 0;
  for (auto _ : state) {
    auto t = steady::now();
    empty_frame(r);
    empty_ns += ns_since(t);
    work = input;
    t = steady::now();
    pf::merge_regions(work, regions);
    merge_ns += ns_since(t);
    out = work.size();
    benchmark::DoNotOptimize(work.data());
  }
  long long area = 0;
  for (const pf::IRect& w : work) area += w.area();
  const double n = double(state.iterations());
  state.counters["empty_us"] = empty_ns / n / 1000;
  state.counters["merge_us"] = merge_ns / n / 1000;
  state.counters["ratio"] = empty_ns > 0 ? merge_ns / empty_ns : 0;
  state.counters["regions"] = double(out);
  state.counters["area_pct"] = 100.0 * double(area) / (double(W) * H);
}

void frame_scattered(benchmark::State& state) {
  auto empty = pf::Renderer::offscreen(W, H);
  auto game = pf::Renderer::offscreen(W, H);
  pf::Stage stage;
  pf::Box* back = stage.add<pf::Box>();
  back->width = W, back->height = H, back->fill = {40, 60, 90, 255};
  std::vector<pf::Box*> boxes;
  for (const pf::IRect& r : scattered(int(state.range(0)))) {
    pf::Box* b = stage.add<pf::Box>();
    b->x = float(r.x0), b->y = float(r.y0), b->width = float(r.x1 - r.x0),
    b->height = float(r.y1 - r.y0), b->fill = {200, 180, 40, 200};
    boxes.push_back(b);
  }
  game->draw_stage(stage);
  double empty_ns = 0, frame_ns = 0;
  long long area = 0;
  uint8_t shade = 0;
  for (auto _ : state) {
    auto t = steady::now();
    empty_frame(empty->sdl());
    empty_ns += ns_since(t);
    t = steady::now();
    ++shade;
    for (pf::Box* b : boxes) b->fill.g = shade;
    game->draw_stage(stage);
    game->present();
    frame_ns += ns_since(t);
    area += game->last_drawn_pixels();
  }
  const double n = double(state.iterations());
  state.counters["empty_us"] = empty_ns / n / 1000;
  state.counters["frame_us"] = frame_ns / n / 1000;
  state.counters["ratio"] = empty_ns > 0 ? frame_ns / empty_ns : 0;
  state.counters["area_pct"] = 100.0 * double(area) / n / (double(W) * H);
}

void merge_scattered(benchmark::State& state) { run(state, scattered(int(state.range(0)))); }
void merge_list(benchmark::State& state) { run(state, list_rows(int(state.range(0)))); }

BENCHMARK(merge_scattered)->Arg(24)->Arg(50)->Arg(100)->Arg(200)->Arg(400)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_scattered)->Arg(24)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(merge_list)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
