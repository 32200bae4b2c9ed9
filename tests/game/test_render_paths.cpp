// The game's own screens on the accelerated path (pictures and texts as
// textures, the frame kept in a render target), drawn frame by frame as the
// runtime draws them: after taps with labels rising, a list dragged, windows
// opened and a message box over them, the kept frame is what a full redraw
// on the software path draws, pixel for pixel.
#include "Game/Workers/workers_scr.h"
#include "Game/info_scr.h"
#include "Logic/Lworkers.h"
#include "support/artwork.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "game_env.h"
#include "support/render_paths.h"

namespace {

using pf::testing::Path;
using pf::testing::Path_renderer;

class Render_paths_game : public Sized_game_env {
 protected:
  std::unique_ptr<Path_renderer> kept;

  void SetUp() override {
    BV_USE_ARTWORK("bg");
    Sized_game_env::SetUp();
    kept = std::make_unique<Path_renderer>(Path::accelerated, Main::wid, Main::hei);
    ASSERT_TRUE(*kept);
    pf::tweens().advance(Main::now_date_time);
  }
  // Frames as the runtime has them, at 20 a second: the clock, the tweens,
  // the scene's hook, then what changed is drawn and presented.
  void play(int n) {
    for (int i = 0; i < n; ++i) {
      frame(50);
      pf::tweens().advance(Main::now_date_time);
      if ((*kept)->draw_stage(stage)) (*kept)->present();
    }
  }
  void check(const std::string& what) { pf::testing::expect_kept_as_full(*kept, stage, what); }
};

TEST_P(Render_paths_game, ScreensKeptFrameByFrameAreFullRedraws) {
  play(10);
  check("main screen");
  for (int i = 0; i < 6; ++i) {
    tap(400 + i * 20, 300);
    play(2);
  }
  check("labels rising");
  play(30);
  check("labels gone");

  for (int i = 0; i < 8; ++i) Lworkers::workers_array[i].open = 1;
  Lworkers::count_open_worker();
  main_param::total_money = 100;
  tap(*scene->button_3);
  ASSERT_TRUE(main_scene::s_workers_scr->visible);
  play(25);
  check("staff window");
  const double shift = Main::x800 * Main::scale > -10 ? 50 : 0;
  const double x = zones::workers_builders_zone.x + shift + 150;
  touch(pf::TouchPhase::Begin, x, 380);
  for (int y = 370; y >= 200; y -= 17) {
    touch(pf::TouchPhase::Move, x, y);
    play(1);
  }
  EXPECT_LT(workers_scr::s_workers_builders->zone->pos, 0);
  check("list dragged");
  touch(pf::TouchPhase::End, x, 200);
  play(5);

  main_scene::s_info_scr->generate_info_scr("Title", "A text over the window");
  play(8);
  check("message box over the window");
  tap(main_scene::s_info_scr->item("close"));
  tap(*main_scene::s_workers_scr->cross);
  play(8);
  check("closed again");
}

INSTANTIATE_TEST_SUITE_P(Screens, Render_paths_game,
                         ::testing::Values(Screen_size{800, 480}, Screen_size{1024, 768},
                                           Screen_size{1280, 720}),
                         screen_size_name);

}  // namespace
