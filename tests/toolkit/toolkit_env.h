/*
 * Simulates a device for toolkit tests: set_screen turns a window size into the global
 * design-to-device scale, and the fixture's helpers send touches given in design coordinates to
 * its own stage. As this state is shared between tests, SetUp resets it each time, so a fixture
 * overriding SetUp must call this one first.
 */
#pragma once
// A screen of a given size, a stage to tap through, and the toolkit's
// statics set as start-up sets them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/design_touch.h"
#include "Logic/conv.h"
#include "Main.h"
#include "Uni_core/Game_core/Assets.h"
#include "Uni_core/Game_core/bitmap_blocks.h"
#include "Uni_core/Uni_screen.h"
#include "main_param.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "q.h"

// The canvas fit: a 5:3 box from an aspect of 1.45 up, else 4:3.
inline void set_screen(int w, int h) {
  Main::wid = w;
  Main::hei = h;
  const double aspect = double(w) / h;
  const double box_h = aspect >= 1.45 ? std::fmin(h, w * 3.0 / 5.0) : std::fmin(h, w * 3.0 / 4.0);
  // Design pixels per device pixel: 1920x1080 has a box 1080 high, giving 480 / 1080 = 0.444.
  Main::scale = 480.0 / box_h;
  // Margin that centres the 800-wide design, here (1920 - 1800) / 2 = 60 device pixels.
  Main::x800 = conv::to_int((w - 800 / Main::scale) / 2);
  q::init();
  // Pictures are cached at device resolution, so those drawn for the previous scale must go.
  Assets::clear_caches();
  bitmap_blocks::generate_all_bitmap_data();
}

class Toolkit_env : public ::testing::Test {
 protected:
  pf::Stage stage;
  int full_redraws = 0;

  void SetUp() override {
    main_param::font_main_name = "Verdana";
    Assets::set_dir(BV_BINARY_DIR "/assets");
    set_screen(800, 480);
    pf::tweens().clear();
    Uni_screen::on_full_redraw = [this] { ++full_redraws; };
  }
  void TearDown() override {
    // The static hook outlives this fixture, whose pointer it captured.
    Uni_screen::on_full_redraw = nullptr;
    pf::tweens().clear();
  }

  static float dev_x(double X) { return design_touch::dev_x(X); }
  static float dev_y(double Y) { return design_touch::dev_y(Y); }
  void touch(pf::TouchPhase ph, double X, double Y) { design_touch::touch(stage, ph, X, Y); }
  void tap(double X, double Y) { design_touch::tap(stage, X, Y); }
  void drag(double X1, double Y1, double X2, double Y2, int steps = 8) {
    design_touch::drag(stage, X1, Y1, X2, Y2, steps);
  }

  template <class T, class... Args>
  T* put(Args&&... args) {
    return Uni_sprite::put_on(stage, std::make_unique<T>(std::forward<Args>(args)...));
  }
};
