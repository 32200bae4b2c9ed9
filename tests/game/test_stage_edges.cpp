// On screens wider than the 5:3 canvas the stage beside it continues the main
// backdrop (sky above, meadow below) instead of showing black bars.
#include <cstdlib>

#include "Game_main.h"
#include "support/artwork.h"
#include "game_env.h"
#include "platform/renderer.h"

namespace {

int channel(uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }
int distance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s : {16, 8, 0}) d += std::abs(channel(a, s) - channel(b, s));
  return d;
}

class Stage_edges : public Sized_game_env {};

TEST_P(Stage_edges, SidesContinueTheBackdrop) {
  BV_USE_ARTWORK("bg");
  ASSERT_GT(Main::x800, 0);
  // The display root as the program runs it: its own stage, its own scene.
  pf::Stage root_stage;
  auto* root = root_stage.add<Game_main>();
  root->add_to_stage();
  auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
  ASSERT_NE(r, nullptr);
  r->draw_stage(root_stage, true);
  const pf::Bitmap b = r->read_pixels();

  const int canvas_right = Main::x800 + q::r(800);
  for (int y : {Main::hei / 20, Main::hei / 4, Main::hei * 7 / 10, Main::hei - 5}) {
    SCOPED_TRACE(y);
    const uint32_t far_left = b.pixel(0, y), far_right = b.pixel(Main::wid - 1, y);
    // no black bar: each side matches the canvas pixel next to it
    EXPECT_LT(distance(far_left, b.pixel(Main::x800 + 1, y)), 24);
    EXPECT_LT(distance(far_right, b.pixel(canvas_right - 2, y)), 24);
    EXPECT_GT(channel(far_left, 16) + channel(far_left, 8) + channel(far_left, 0), 200);
  }
  // sky above, meadow below
  const uint32_t sky = b.pixel(0, Main::hei / 20), grass = b.pixel(0, Main::hei - 5);
  EXPECT_GT(channel(sky, 0), channel(sky, 16));
  EXPECT_GT(channel(grass, 8), channel(grass, 0));
  EXPECT_GT(channel(grass, 8), channel(grass, 16));
  // taps beside the canvas reach nothing
  EXPECT_FALSE(root->children().front()->touchable);
  Game_main::_main_scene = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Wide, Stage_edges,
                         ::testing::Values(Screen_size{1920, 1080}, Screen_size{2400, 1080}),
                         screen_size_name);

}  // namespace
