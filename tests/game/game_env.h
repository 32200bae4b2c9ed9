#pragma once
// A fresh game with the real main scene and its 21 windows on a stage of a
// given screen size, taps at design pixels through the real touch routing,
// frames on a clock the test moves, and recording stand-ins for the advert
// client and the audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/design_touch.h"
#include "Game/main_scene.h"
#include "Game_main.h"
#include "Logic/conv.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/Game_core/Assets.h"
#include "Uni_core/Game_core/bitmap_blocks.h"
#include "Uni_core/Uni_screen.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "main_param.h"
#include "q.h"
#include "support/fresh_game.h"

struct Game_fake_ads : pf::RewardedAds {
  bool ready = false;
  int asked = 0, shows = 0;
  pf::RewardFn reward;
  std::function<void()> declined, unavailable;

  bool is_ready(const std::string&) override {
    ++asked;
    return ready;
  }
  void show(pf::RewardFn r, std::function<void()> d, std::function<void()> u,
            const std::string&) override {
    ++shows;
    reward = std::move(r);
    declined = std::move(d);
    unavailable = std::move(u);
  }
};

struct Game_fake_audio : pf::Audio {
  struct Play {
    int sound, repeats;
    double volume;
  };
  std::vector<Play> plays;
  std::vector<std::pair<int, double>> volumes;
  int next = 100;

  int load(const std::string&, Kind) override { return ++next; }
  int play(int sound, int repeats, double volume) override {
    plays.push_back({sound, repeats, volume});
    return ++next;
  }
  void set_volume(int playing, double volume) override { volumes.push_back({playing, volume}); }
};

// The canvas fit as start-up computes it: a 5:3 box from an aspect of 1.45 up, else 4:3.
inline void game_screen(int w, int h) {
  Main::wid = w;
  Main::hei = h;
  const double aspect = double(w) / h;
  const double box_h = aspect >= 1.45 ? std::fmin(h, w * 3.0 / 5.0) : std::fmin(h, w * 3.0 / 4.0);
  Main::scale = 480.0 / box_h;
  Main::x800 = conv::to_int((w - 800 / Main::scale) / 2);
  q::init();
  // Pictures are drawn for one scale; keep them while the scale stays.
  static double drawn_for = 0;
  if (Main::scale != drawn_for) {
    Assets::clear_caches();
    drawn_for = Main::scale;
  }
  bitmap_blocks::generate_all_bitmap_data();
}

class Game_env : public ::testing::Test {
 protected:
  pf::Stage stage;
  main_scene* scene = nullptr;
  Game_fake_ads ads;
  Game_fake_audio audio;
  int full_redraws = 0;
  static constexpr double start_clock = 1.7e12;

  // Screen size for the scene; override before SetUp runs (in the constructor).
  int screen_w = 800, screen_h = 480;

  void SetUp() override {
    fresh_game();
    main_scene::can_show_ads = 0;  // the scene's own start value (not saved)
    Main::services_reset();
    Main::ads = &ads;
    Main::audio = &audio;
    Main::click = 7;
    Main::smallSound = 8;
    Assets::set_dir(BV_BINARY_DIR "/assets");
    game_screen(screen_w, screen_h);
    pf::tweens().clear();
    Main::now_date_time = start_clock;
    main_param::now_time = start_clock;
    Uni_screen::on_full_redraw = [this] {
      ++full_redraws;
      scene->redraw_f();
      scene->redraw_line();
    };
    auto made = std::make_unique<main_scene>();
    // Set before it lays out, as the display root does: its windows find it.
    Game_main::_main_scene = made.get();
    scene = Uni_sprite::put_on(stage, std::move(made));
  }

  void TearDown() override {
    Game_main::_main_scene = nullptr;
    Uni_screen::on_full_redraw = nullptr;
    pf::tweens().clear();
    Main::services_reset();
  }

  // The shell's part of an active frame that reaches the scene: the clock
  // moves on, then the scene's hook.
  void frame(double ms = 1000.0 / 60.0) {
    Main::now_date_time += ms;
    main_param::now_time = Main::now_date_time;
    scene->onEnterFrame();
  }
  void frames(int n, double ms = 1000.0 / 60.0) {
    for (int i = 0; i < n; ++i) frame(ms);
  }

  static float dev_x(double X) { return design_touch::dev_x(X); }
  static float dev_y(double Y) { return design_touch::dev_y(Y); }
  void touch(pf::TouchPhase ph, double X, double Y) { design_touch::touch(stage, ph, X, Y); }
  void tap(double X, double Y) { design_touch::tap(stage, X, Y); }
  void drag(double X1, double Y1, double X2, double Y2, int steps = 8) {
    design_touch::drag(stage, X1, Y1, X2, Y2, steps);
  }
  // A tap in the middle of a widget, wherever its window laid it out.
  void tap(const Uni_griditem& it) {
    tap(it.x() - scene->left + it.width_start / 2.0, it.y() + it.height_start / 2.0);
  }
  void full_redraw() { Uni_screen::full_redraw(); }

  // A touch from the middle of a widget as the stage shows it now (a row's
  // widget moves with its list), moved by (dx, dy) design pixels.
  void drag_from(const Uni_griditem& it, double dx, double dy) {
    float sx = 0, sy = 0;
    it.g()->stage_position(sx, sy);
    const double X = (sx - Main::x800) * Main::scale + it.width_start / 2.0;
    const double Y = sy * Main::scale + it.height_start / 2.0;
    EXPECT_EQ(hit(X, Y), it.g()) << "the touch does not begin on the widget";
    drag(X, Y, X + dx, Y + dy);
  }
  // Ways a finger leaves a button past the drag threshold (more than 10 device
  // pixels from where it began): sideways, up, down and back, whether or not a
  // list beneath follows. A touch that stays within it moves by (8, -8) or less.
  static constexpr std::pair<double, double> drags_away[] = {
      {120, 0}, {0, -92}, {0, 100}, {-100, 0}, {0, -150}};

  // The object a tap at a design point lands on.
  pf::DisplayObject* hit(double X, double Y) { return stage.hit_test(dev_x(X), dev_y(Y)); }
};

// A screen size for tests run at several sizes, named "WxH".
struct Screen_size {
  int w, h;
};
inline std::string screen_size_name(const ::testing::TestParamInfo<Screen_size>& p) {
  return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
}

// A Game_env on the screen size of the test's parameter.
class Sized_game_env : public Game_env, public ::testing::WithParamInterface<Screen_size> {
 protected:
  Sized_game_env() {
    screen_w = GetParam().w;
    screen_h = GetParam().h;
  }
};
