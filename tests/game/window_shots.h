#pragma once
// Windows rendered with the game's artwork on a scene of their own, in one
// language at one screen size, saved as pictures for a look by eye (build
// dir, <folder>/<name>_<lang>_<w>x<h>.png, with BRICKVALE_SHOTS=1), and each
// checked as data and for texts that outgrow their boxes.
// A test derives from Window_shots<its env>, sets up its state, and shoots.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "Game/main_scene.h"
#include "Game_main.h"
#include "Main.h"
#include "Translater.h"
#include "support/artwork.h"
#include "Uni_core/Uni_screen.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/tween.h"
#include "support/declared_check.h"
#include "support/shot_files.h"
#include "support/text_fit.h"

struct Shot {
  int w, h;
  const char* lang;
};

// en_800x480
inline std::string shot_name(const ::testing::TestParamInfo<Shot>& p) {
  return std::string(p.param.lang) + "_" + std::to_string(p.param.w) + "x" +
         std::to_string(p.param.h);
}

template <class Env>
class Window_shots : public Env, public ::testing::WithParamInterface<Shot> {
 protected:
  pf::Stage shot_stage;
  // Counters behind the window follow the model before the picture, as the
  // next economy tick has them.
  bool redraw_before_picture = false;

  explicit Window_shots(std::string folder) : folder_(std::move(folder)) {
    this->screen_w = GetParam().w;
    this->screen_h = GetParam().h;
  }

  // The env, the artwork and the language; a test then places its scene
  // (the windows look their texts up when laid out) unless it ended here.
  void SetUp() override {
    Env::SetUp();
    BV_USE_ARTWORK("bg_big2");
    Translater::Initialization();
    if (std::string(GetParam().lang) == "ru") {
      Translater::to_rus();
    } else {
      Translater::to_us();
    }
  }

  // A main scene of its own on the shot stage.
  void put_main_scene() {
    auto made = std::make_unique<main_scene>();
    Game_main::_main_scene = made.get();
    this->scene = Uni_sprite::put_on(shot_stage, std::move(made));
  }
  // The display root as the program runs it, so the stage beside the canvas shows.
  void put_display_root() {
    auto* root = shot_stage.add<Game_main>();
    root->add_to_stage();
    this->scene = Game_main::_main_scene;
    Uni_screen::on_full_redraw = [this] {
      this->scene->redraw_f();
      this->scene->redraw_line();
    };
  }

  // Every window a shot may have left open.
  virtual void close_all() { main_scene::hide_main_windows(); }
  static void hide(std::initializer_list<Uni_screen*> windows) {
    for (Uni_screen* w : windows) w->visible = false;
  }
  // How `top` is checked as data.
  virtual Declared_rules rules_for(const Uni_screen&) { return {}; }

  // Opens the windows, lets bars and labels move for after_ms from the
  // present clock, then renders and saves the screen; checks `top` as data.
  void shoot(const std::string& name, Uni_screen& top, const std::function<void()>& open,
             double after_ms = 2000) {
    SCOPED_TRACE(name);
    close_all();
    // The tweener counts time from its last reading: read the clock before
    // anything starts, or the first advance only takes the reading.
    pf::tweens().clear();
    pf::tweens().advance(Main::now_date_time);
    open();
    ASSERT_TRUE(top.visible);
    if (redraw_before_picture) {
      this->full_redraw();
      ASSERT_TRUE(top.visible);
    }
    pf::tweens().advance(Main::now_date_time + after_ms);
    picture(name);
    check_declared(top, manifest_names(), rules_for(top));
  }

  // Renders and saves the screen as it stands; checks that its texts fit.
  void picture(const std::string& name) {
    auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
    ASSERT_NE(r, nullptr);
    r->draw_stage(shot_stage, true);
    const std::string file = name + "_" + GetParam().lang + "_" + std::to_string(GetParam().w) +
                             "x" + std::to_string(GetParam().h) + ".png";
    shot_files::save(r->read_pixels(), std::filesystem::path(BV_BINARY_DIR) / folder_, file);
    expect_texts_fit(shot_stage);
  }

 private:
  std::string folder_;
};
