#pragma once
// The whole game started as the program starts it, on a software renderer of
// a given size, for the frame benchmarks: frames on a fake clock, taps and
// drags at design pixels through the stage's touch routing, and the empty SDL
// frame (clear and present) every figure is divided by.
#include <SDL.h>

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
#include "platform/text.h"
#include "platform/tween.h"
#include "support/design_touch.h"

namespace bench_run {

using steady = std::chrono::steady_clock;

inline double ns_since(steady::time_point t) {
  return std::chrono::duration<double, std::nano>(steady::now() - t).count();
}

class Game_run {
 public:
  // A fresh start-up at w x h; nothing drawn yet. Given a window size, the
  // game draws into a window (SDL's window surface, as with no GPU) opened
  // at w x h and then made window_w x window_h, as a player resizes it:
  // each frame is presented, fitted to the window.
  Game_run(int w, int h, const std::string& tag, int window_w = 0, int window_h = 0)
      : w_(w), h_(h), clock_(pf::clock::wall_ms()) {
    const std::filesystem::path dir = std::filesystem::path(BV_BINARY_DIR) / "bench_tmp" /
                                      (tag + "_" + std::to_string(w) + "x" + std::to_string(h));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    empty_ = pf::Renderer::offscreen(w, h);
    if (window_w > 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      window_ = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
      game_ = pf::Renderer::for_window(window_, false);
    }
    if (!game_) game_ = pf::Renderer::offscreen(w, h);
    display_ = std::make_unique<pf::DisplayList>(game_.get());
    clock_.install_as_game_clock();

    Assets::clear_caches();
    pf::tweens().clear();
    Game_main::_main_scene = nullptr;
    Main::deact = 0;
    Main::timer_save = 0;
    Main::runtime = {};
    Main::runtime.display = display_.get();
    Main::runtime.screen_w = w;
    Main::runtime.screen_h = h;
    Main::runtime.device_lang = "en";
    Main::runtime.data_dir = pf::DataDir::open(dir);
    Main::runtime.assets_dir = BV_BINARY_DIR "/assets";
    Main::class_setup();
    Main::construct();
    if (window_) {
      SDL_SetWindowSize(window_, window_w, window_h);
      Main::stageResized(game_->output_width(), game_->output_height());
    }
  }

  ~Game_run() {
    save_load::close();
    Uni_screen::on_full_redraw = nullptr;
    display_.reset();
    game_.reset();
    if (window_) {
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Game_main::_main_scene = nullptr;
    Main::runtime = {};
    pf::tweens().clear();
    pf::clock::install({});
  }

  // One frame as the runtime runs it: clock, tweens, the game's step, and
  // the drawing (presented when something was drawn).
  void frame() {
    clock_.advance(pf::frame_ms);
    display_->advance(pf::clock::now_ms());
    Main::onEnterFrame();
    if (display_->draw()) game_->present();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Nanoseconds of one frame.
  double timed_frame() {
    const auto t = steady::now();
    frame();
    return ns_since(t);
  }

  // The floor: an SDL frame of the same size that only clears and presents.
  double empty_frame() {
    const auto t = steady::now();
    SDL_Renderer* r = empty_->sdl();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    return ns_since(t);
  }

  void touch(pf::TouchPhase ph, double X, double Y) {
    display_->touch(ph, design_touch::dev_x(X), design_touch::dev_y(Y));
  }
  void tap(double X, double Y) {
    touch(pf::TouchPhase::Begin, X, Y);
    touch(pf::TouchPhase::End, X, Y);
  }

  pf::DisplayList& display() { return *display_; }
  pf::Renderer& renderer() { return *game_; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  int w_, h_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<pf::Renderer> empty_, game_;
  std::unique_ptr<pf::DisplayList> display_;
  pf::clock::Fake clock_;
};

}  // namespace bench_run
