// A window's dimming layer darkens the whole screen: on screens wider than the
// canvas the stage strips beside it darken too, and below a canvas that does
// not reach the bottom, so no light band stays around a dimmed window.
#include "Game/Building/building_more_info.h"
#include "Game/Company/company_scr.h"
#include "Game/Company/new_build.h"
#include "Game/Company/more_exp.h"
#include "Game/info_scr.h"
#include "Logic/Lcompany.h"
#include "support/artwork.h"
#include "game_env.h"
#include "platform/renderer.h"

namespace {

int brightness(uint32_t argb) {
  return int((argb >> 16) & 0xFF) + int((argb >> 8) & 0xFF) + int(argb & 0xFF);
}

class Dimming_stage : public Sized_game_env {
 protected:
  // The device rectangle a widget's box covers.
  static void expect_covers_screen(const Uni_griditem& it) {
    ASSERT_NE(it.box, nullptr);
    EXPECT_LE(it.box->x, 0);
    EXPECT_LE(it.box->y, 0);
    EXPECT_GE(it.box->x + it.box->width, float(Main::wid));
    EXPECT_GE(it.box->y + it.box->height, float(Main::hei));
  }
};

TEST_P(Dimming_stage, LayersCoverTheScreenAndATapBesideTheCanvasMeetsThem) {
  // Windows of each kind of layer: one that closes, one that swallows, the message box.
  const Uni_screen* windows[] = {company_scr::s_new_build, company_scr::s_more_exp,
                                 main_scene::s_info_scr, main_scene::s_building_more_info};
  for (const Uni_screen* w : windows) {
    ASSERT_NE(w->dark_fon, nullptr);
    expect_covers_screen(*w->dark_fon);
  }
  // A tap on the stage beside or below the canvas lands on the open window's layer.
  main_scene::s_info_scr->generate_info_scr("a", "b");
  ASSERT_TRUE(main_scene::s_info_scr->visible);
  stage.touch(pf::TouchPhase::Begin, 2, float(Main::hei - 2));
  stage.touch(pf::TouchPhase::End, 2, float(Main::hei - 2));
  EXPECT_FALSE(main_scene::s_info_scr->visible);
}

TEST_P(Dimming_stage, TutorialOverlayCoversTheScreenOnEveryRedraw) {
  main_param::first_build = 1;
  Lcompany::level_company = 2;
  scene->s_company_scr_show(1);
  auto& overlay = *main_scene::s_company_scr->darc_top;
  ASSERT_TRUE(overlay.visible());
  for (int i = 0; i < 3; ++i) {
    full_redraw();
    expect_covers_screen(overlay);
  }
  // It does not creep wider with each redraw.
  EXPECT_LE(overlay.box->width, float(std::max(Main::wid, q::r(800))) + 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, Dimming_stage,
                         ::testing::Values(Screen_size{800, 480}, Screen_size{1920, 1080},
                                           Screen_size{2400, 1080}, Screen_size{960, 640},
                                           Screen_size{1024, 768}, Screen_size{1280, 1024}),
                         screen_size_name);

// Drawn as the program draws it: the strips beside the canvas darken with the canvas.
class Dimming_stage_pixels : public Game_env {
 protected:
  Dimming_stage_pixels() {
    screen_w = 1920;
    screen_h = 1080;
  }
};

TEST_F(Dimming_stage_pixels, StripsBesideTheCanvasDarkenUnderADimmingLayer) {
  BV_USE_ARTWORK("bg");
  ASSERT_GT(Main::x800, 0);
  // The display root with its own scene, strips included.
  pf::Stage root_stage;
  auto* root = root_stage.add<Game_main>();
  root->add_to_stage();
  auto shot = [&] {
    auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
    r->draw_stage(root_stage, true);
    return r->read_pixels();
  };
  const pf::Bitmap before = shot();
  main_scene::s_info_scr->generate_info_scr("a", "b");
  const pf::Bitmap after = shot();
  for (int x : {2, Main::x800 / 2, Main::wid - 3}) {
    for (int y : {Main::hei / 10, Main::hei / 2, Main::hei - 10}) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      // black at 153/255 leaves 40% of the light, as on the canvas
      EXPECT_LT(brightness(after.pixel(x, y)), brightness(before.pixel(x, y)) * 0.5 + 6);
    }
  }
}

}  // namespace
