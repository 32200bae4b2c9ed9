// The shell: fitting the canvas, the orientation rule, start-up, the frame
// loop with its autosave count, activation and deactivation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Game/Workers/workers_scr.h"
#include "Game/main_scene.h"
#include "Game_main.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/Uni_screen.h"
#include "Uni_core/save_load/save_load.h"
#include "main_param.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/data_dir.h"
#include "platform/display_list.h"
#include "platform/tween.h"
#include "support/fresh_game.h"

namespace fs = std::filesystem;

TEST(Resize, EveryRowOfTheFitTable) {
  const struct {
    int w, h;
    double scale;
    int x800;
    double left;  // design pixels
  } rows[] = {
      {800, 480, 1, 0, 0},
      {1280, 720, 2.0 / 3, 40, 26.67},
      {1920, 1080, 4.0 / 9, 60, 26.67},
      {2400, 1080, 4.0 / 9, 300, 133.33},
      {1280, 800, 0.625, 0, 0},
      {2560, 1600, 0.3125, 0, 0},
      {1450, 1000, 16.0 / 29, 0, 0},
      {1449, 1000, 0.48, -108, -51.84},
      {1024, 768, 0.625, -128, -80},
      {1280, 1024, 0.5, -160, -80},
  };
  for (const auto& r : rows) {
    Main::wid = r.w;
    Main::hei = r.h;
    Main::Resize();
    EXPECT_NEAR(Main::scale, r.scale, 1e-12) << r.w << "x" << r.h;
    EXPECT_EQ(Main::x800, r.x800) << r.w << "x" << r.h;
    EXPECT_NEAR(Main::x800 * Main::scale, r.left, 0.005) << r.w << "x" << r.h;
  }
  // No size (a minimised window): the last good fit stands.
  for (auto [w, h] : {std::pair{0, 720}, std::pair{1280, 0}, std::pair{0, 0}, std::pair{-5, 100}}) {
    Main::wid = 1920;
    Main::hei = 1080;
    Main::Resize();
    Main::wid = w;
    Main::hei = h;
    Main::Resize();
    EXPECT_NEAR(Main::scale, 4.0 / 9, 1e-12);
    EXPECT_EQ(Main::x800, 60);
  }
  Main::wid = Main::hei = 0;
  Main::scale = 1;
  Main::x800 = 0;
}

TEST(Orientation, OnlyTheRotatedTurnsAreLetThrough) {
  using pf::Orientation;
  EXPECT_FALSE(Main::onStageOrientationChange(Orientation::Default));
  EXPECT_FALSE(Main::onStageOrientationChange(Orientation::UpsideDown));
  EXPECT_TRUE(Main::onStageOrientationChange(Orientation::RotatedLeft));
  EXPECT_TRUE(Main::onStageOrientationChange(Orientation::RotatedRight));
  EXPECT_TRUE(Main::onStageOrientationChange(Orientation::Unknown));
}

namespace {

// A start-up on a headless display list (no renderer), a fake clock and a
// data directory of its own.
class Shell : public ::testing::Test {
 protected:
  fs::path dir;
  pf::clock::Fake clock{1.8e12};
  std::unique_ptr<pf::DisplayList> display = std::make_unique<pf::DisplayList>();

  void SetUp() override {
    fresh_game();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(BV_BINARY_DIR) / "test_tmp" / "shell" / info->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    clock.install_as_game_clock();
    pf::tweens().clear();
    Game_main::_main_scene = nullptr;
    Main::runtime = {};
    Main::runtime.display = display.get();
    Main::runtime.screen_w = 1280;
    Main::runtime.screen_h = 720;
    Main::runtime.device_lang = "en";
    Main::runtime.data_dir = pf::DataDir::open(dir);
    Main::runtime.assets_dir = BV_BINARY_DIR "/assets";
  }
  void TearDown() override {
    save_load::close();
    display.reset();
    Game_main::_main_scene = nullptr;
    Uni_screen::on_full_redraw = nullptr;
    Main::runtime = {};
    Main::deact = 0;
    Main::timer_save = 0;
    pf::tweens().clear();
    pf::clock::install({});
    fresh_game();
  }

  void start() {
    Main::class_setup();
    Main::construct();
  }
  // One frame as the runtime runs it.
  void frame() {
    clock.advance(pf::frame_ms);
    display->advance(pf::clock::now_ms());
    Main::onEnterFrame();
    display->draw();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  fs::path save_file() const { return dir / main_param::file_save_air; }
  bool saved() const { return fs::exists(save_file()); }
  void forget_save() { fs::remove(save_file()); }
};

}  // namespace

TEST_F(Shell, StartUpFitsTheScreenReadsTheLanguageAndFlushesTheStoreOnce) {
  Main::runtime.device_lang = "ru";
  start();
  EXPECT_EQ(Main::wid, 1280);
  EXPECT_EQ(Main::hei, 720);
  EXPECT_NEAR(Main::scale, 2.0 / 3, 1e-12);
  EXPECT_EQ(Main::x800, 40);
  EXPECT_EQ(main_param::this_lang, "ru");
  EXPECT_EQ(main_param::font_main_name, "Verdana");
  EXPECT_EQ(Translater::tr("Закрыть"), "Закрыть");
  EXPECT_EQ(Main::now_date_time, clock.now());
  EXPECT_EQ(main_param::now_time, clock.now());
  EXPECT_TRUE(display->running());
  // A fresh install: the fresh values, and the store reached the disk.
  EXPECT_EQ(main_param::total_money, 4);
  EXPECT_NE(Main::save_all_game, nullptr);
  EXPECT_TRUE(fs::exists(dir / (main_param::Save_store_id + ".db")));
  EXPECT_FALSE(saved());  // nothing is written before the first autosave
}

TEST_F(Shell, EveryLanguageButRussianGetsEnglish) {
  for (const char* lang : {"es", "en", "us", "de", "RU"}) {
    fresh_game();
    Main::runtime.device_lang = lang;
    Main::no_change_init();
    Translater::to_us();
    if (main_param::this_lang == "ru") Translater::to_rus();
    EXPECT_EQ(main_param::this_lang, lang);
    EXPECT_EQ(Translater::tr("Закрыть"), "Close") << lang;
    EXPECT_EQ(main_param::font_main_name, "Cocogoose") << lang;
  }
}

TEST_F(Shell, FirstFramesRunBeforeTheMainSceneExists) {
  start();
  EXPECT_EQ(Game_main::_main_scene, nullptr);  // the root comes with the first drawn frame
  clock.advance(pf::frame_ms);
  Main::onEnterFrame();  // a frame before the root: only the clock and the count
  EXPECT_EQ(Main::timer_save, 1);
  EXPECT_EQ(Main::now_date_time, clock.now());
  EXPECT_EQ(main_param::now_time, clock.now());
  display->draw();
  ASSERT_NE(Game_main::_main_scene, nullptr);
  main_scene* scene = Game_main::_main_scene;
  EXPECT_EQ(scene->parent(), display->root());
  // the scene, above the two strips of backdrop beside the canvas
  EXPECT_EQ(display->root()->children().size(), 3u);
  EXPECT_EQ(display->root()->children().back().get(), scene);
  EXPECT_EQ(scene->time_ads, 0);  // its step has not run yet
  frames(2);
  EXPECT_EQ(scene->time_ads, 2);
  EXPECT_EQ(Main::timer_save, 3);
  EXPECT_EQ(Game_main::_main_scene, scene);  // never replaced
}

TEST_F(Shell, AutosaveOnThe151stAnd302ndActiveFrame) {
  start();
  frames(150);
  EXPECT_FALSE(saved());
  EXPECT_EQ(Main::timer_save, 150);
  frame();
  EXPECT_TRUE(saved());
  EXPECT_EQ(Main::timer_save, 0);
  forget_save();
  frames(150);
  EXPECT_FALSE(saved());
  frame();  // the 302nd
  EXPECT_TRUE(saved());
}

TEST_F(Shell, DeactivatedFramesNeitherCountNorResetTheAutosave) {
  start();
  frames(100);
  Main::deactivate();
  EXPECT_EQ(Main::deact, 1);
  EXPECT_FALSE(display->running());
  EXPECT_TRUE(saved());  // leaving writes what there is
  forget_save();
  const double before = Main::now_date_time;
  frames(1000);
  EXPECT_EQ(Main::timer_save, 100);
  EXPECT_FALSE(saved());
  EXPECT_GT(Main::now_date_time, before);  // only the clock runs
  Main::activate();
  EXPECT_EQ(Main::deact, 0);
  EXPECT_TRUE(display->running());
  frames(50);
  EXPECT_FALSE(saved());
  frame();  // the 151st active frame
  EXPECT_TRUE(saved());
}

// A menu button held down when the app loses focus: back at full size when
// the app returns, the lift that follows opens nothing, the next tap does.
TEST_F(Shell, AButtonHeldWhileDeactivatedIsReleasedWithoutAction) {
  start();
  frames(2);
  main_scene* scene = Game_main::_main_scene;
  ASSERT_NE(scene, nullptr);
  main_param::total_money = 100;
  Uni_griditem& staff = *scene->button_3;
  ASSERT_TRUE(staff.visible());
  const float full_w = staff.g()->width;
  float x = 0, y = 0;
  staff.g()->stage_position(x, y);
  x += full_w / 2;
  y += staff.g()->height / 2;
  display->touch(pf::TouchPhase::Begin, x, y);
  ASSERT_TRUE(staff.pressed());
  EXPECT_LT(staff.g()->width, full_w);

  Main::deactivate();
  frames(3);
  Main::activate();
  display->touch(pf::TouchPhase::End, x, y);
  EXPECT_FALSE(staff.pressed());
  EXPECT_FLOAT_EQ(staff.g()->width, full_w);
  EXPECT_FALSE(main_scene::s_workers_scr->visible);

  display->touch(pf::TouchPhase::Begin, x, y);
  display->touch(pf::TouchPhase::End, x, y);
  EXPECT_TRUE(main_scene::s_workers_scr->visible);
}

TEST_F(Shell, ActivationAndTheMusicVolume) {
  start();
  frames(2);
  Main::activate();  // while running: nothing to restart
  EXPECT_TRUE(display->running());
  EXPECT_EQ(Main::deact, 0);

  Main::mus_on = 1;
  Main::deactivate();
  EXPECT_EQ(Main::trans_mus.volume, 0);
  clock.advance(5000);
  Main::activate();
  EXPECT_EQ(Main::trans_mus.volume, 0.5);
  EXPECT_EQ(Main::now_date_time, clock.now());

  Main::mus_on = 0;
  Main::deactivate();
  Main::activate();
  EXPECT_EQ(Main::trans_mus.volume, 0);  // music off: it stays silent
}

TEST_F(Shell, QuitWritesBothStoresAndAClockGoingBackFreezesNothing) {
  start();
  frames(10);
  Main::quit();
  EXPECT_TRUE(saved());
  forget_save();

  clock.set(clock.now() - 3600000);  // the clock was set back an hour
  frames(151);
  EXPECT_TRUE(saved());  // frames still count
  EXPECT_EQ(Main::now_date_time, clock.now());
}

TEST_F(Shell, ResizeKeepsTheFitAndEveryLayout) {
  start();
  frames(2);
  Main::stageResized(1000, 1000);
  // The stage keeps the start-up size, shown scaled to fit the window.
  EXPECT_EQ(display->viewport_width(), 1280);
  EXPECT_EQ(display->viewport_height(), 720);
  EXPECT_EQ(display->shown(), (pf::IRect{0, 218, 1000, 781}));
  EXPECT_NEAR(Main::scale, 2.0 / 3, 1e-12);
  EXPECT_EQ(Main::x800, 40);
  EXPECT_EQ(Main::wid, 1280);
}

// A click at the place where the fitted picture shows the staff button
// presses it at every window size; one on the bars beside the picture
// reaches nothing, not even what lies beyond the stage's edge.
TEST_F(Shell, ClicksLandOnWhatTheFittedWindowShows) {
  start();
  frames(2);
  main_scene* scene = Game_main::_main_scene;
  ASSERT_NE(scene, nullptr);
  main_param::total_money = 100;
  // Where the staff button's middle is drawn, in stage pixels.
  float bx = 0, by = 0;
  scene->button_3->g()->stage_position(bx, by);
  bx += scene->button_3->g()->width / 2, by += scene->button_3->g()->height / 2;
  const struct {
    int w, h;
    pf::IRect shown;
  } sizes[] = {{1600, 600, {266, 0, 1333, 600}},
               {900, 720, {0, 107, 900, 613}},
               {1920, 1080, {0, 0, 1920, 1080}},
               {640, 1000, {0, 320, 640, 680}},
               {1280, 720, {0, 0, 1280, 720}}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Main::stageResized(s.w, s.h);
    ASSERT_EQ(display->shown(), s.shown);
    const double k = double(s.shown.x1 - s.shown.x0) / 1280;
    const float wx = float(s.shown.x0 + bx * k), wy = float(s.shown.y0 + by * k);
    display->touch_window(pf::TouchPhase::Begin, wx, wy);
    display->touch_window(pf::TouchPhase::End, wx, wy);
    EXPECT_TRUE(main_scene::s_workers_scr->visible);
    main_scene::s_workers_scr->f_close_it();
    frames(30);
    ASSERT_FALSE(main_scene::s_workers_scr->visible);
    // The bars beside the picture, level with the button or above and
    // below it: nothing on the stage hears of a touch there.
    int heard = 0;
    display->stage().on_touch = [&](pf::DisplayObject&, const pf::TouchEvent&) { ++heard; };
    for (const auto& [x, y] : {std::pair{s.shown.x0 - 1.f, wy},
                               {float(s.shown.x0) / 2, wy},
                               {float(s.shown.x1), wy},
                               {wx, s.shown.y0 - 1.f},
                               {wx, float(s.shown.y1)}}) {
      if (x < 0 || y < 0 || x >= float(s.w) || y >= float(s.h)) continue;
      display->touch_window(pf::TouchPhase::Begin, x, y);
      display->touch_window(pf::TouchPhase::Move, wx, wy);
      display->touch_window(pf::TouchPhase::End, wx, wy);
    }
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(main_scene::s_workers_scr->visible);
    display->touch_window(pf::TouchPhase::Begin, wx, wy);
    EXPECT_GT(heard, 0);  // the recorder hears what reaches the button
    display->touch_window(pf::TouchPhase::Cancel, wx, wy);
    display->stage().on_touch = nullptr;
  }
}
