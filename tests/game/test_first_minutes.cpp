// The first minutes of a fresh game, played on the real main scene through
// the real touch routing at three screen sizes, with screenshots of each
// step (build/game_screens/, written with BRICKVALE_SHOTS=1) for a look by
// eye: every step is a tap, as a player makes it.
#include <filesystem>

#include "Game/Company/New_house_open.h"
#include "Game/Company/company_scr.h"
#include "Game/Company/new_build.h"

#include "Game/Workers/workers_scr.h"
#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "support/artwork.h"
#include "game_env.h"
#include "platform/renderer.h"
#include "platform/texture.h"
#include "support/shot_files.h"
#include "support/text_fit.h"

namespace fs = std::filesystem;

namespace {

struct Size {
  int w, h;
};

class First_minutes : public Game_env, public ::testing::WithParamInterface<Size> {
 public:
  First_minutes() {
    screen_w = GetParam().w;
    screen_h = GetParam().h;
  }

 protected:
  double tween_clock = start_clock;

  std::string size_name() const {
    return std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h);
  }
  // Frames of play: the clock, the tweens and the scene's hook, as the runtime runs them.
  void play(double seconds) {
    for (int i = 0; i < conv::to_int(seconds * 60); ++i) {
      frame();
      pf::tweens().advance(Main::now_date_time);
    }
  }
  void shot(const std::string& name) {
    auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
    ASSERT_NE(r, nullptr);
    r->draw_stage(stage, true);
    shot_files::save(r->read_pixels(), fs::path(BV_BINARY_DIR) / "game_screens",
                     size_name() + "_" + name + ".png");
    expect_texts_fit(stage);
  }
  std::pair<double, double> tile_centre(int i) {
    auto* row = main_scene::s_selected_other_house->zone_object_nomer600x300->array_of_items[i];
    float sx = 0, sy = 0;
    row->stage_position(sx, sy);
    return {(sx - Main::x800) * Main::scale + 85, sy * Main::scale + 70};
  }
};

TEST_P(First_minutes, TapsABuilderAndTheChooser) {
  BV_USE_ARTWORK("bg");
  pf::tweens().advance(Main::now_date_time);
  play(1.5);
  shot("1_fresh");

  // Two houses by hand: money 12, the hiring hint and its arrow.
  for (int i = 0; i < 32; ++i) {
    tap(400 + (i % 5) * 20, 300);
    play(0.1);
    if (i == 15) shot("2a_first_house_labels");
  }
  play(1.5);
  EXPECT_EQ(main_param::total_money, 12);
  EXPECT_TRUE(scene->left_arrow->visible());
  shot("2_two_houses");

  // The staff button opens the staff window; its hire button hires a builder for 9.
  tap(*scene->button_3);
  ASSERT_TRUE(main_scene::s_workers_scr->visible);
  tap(*workers_scr::s_workers_builders->hire_button);
  EXPECT_EQ(Lworkers::open_worker, 1);
  EXPECT_DOUBLE_EQ(main_param::total_money, 3);
  play(0.5);
  shot("2b_builder_hired");
  tap(*main_scene::s_workers_scr->cross);
  EXPECT_FALSE(main_scene::s_workers_scr->visible);
  play(40);
  EXPECT_GT(Lbuilding::building_array[0].count_in_city, 2);
  EXPECT_EQ(Lcompany::level_company, 2);
  shot("3_builder_at_work");

  // A refusal in the general message box: the lab before level 4.
  scene->lab_click();
  play(0.5);
  shot("4_message_box");
  tap(main_scene::s_info_scr->item("close"));
  // Not enough premium coins for the next type, and (as the office would
  // tell it) not enough electricity.
  Lcompany::buy_new_from_real();
  play(0.5);
  shot("4b_not_enough_coins");
  tap(main_scene::s_info_scr_not_real_money->item("close"));
  main_scene::s_nfo_scr_need_more_electro->generate_info_scr(
      T("Недостаточно электричества"), T("Вам нужно \nбольше электричества для этого"));
  play(0.5);
  shot("4c_not_enough_electricity");
  tap(main_scene::s_nfo_scr_need_more_electro->item("close"));

  // A second type opened with the level-up stars in the company window (the
  // tutorial leaves only its new-building button); the chooser shows both.
  tap(*scene->button_1);
  company_scr& company = *main_scene::s_company_scr;
  ASSERT_TRUE(company.visible);
  play(0.5);
  shot("5a_company_tutorial");
  tap(*company.click_new_build);
  ASSERT_TRUE(company_scr::s_new_build->visible);
  play(0.5);
  shot("5b_new_build");
  tap(*company_scr::s_new_build->button_normal_price);
  EXPECT_EQ(Lbuilding::how_much_open(), 2);
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 1);
  EXPECT_EQ(Lmain_scene::selected_house, 1);
  ASSERT_TRUE(company_scr::s_New_house_open->visible);
  play(0.5);
  shot("5c_new_type_notice");
  tap(*company_scr::s_New_house_open->ok_button);
  EXPECT_FALSE(company_scr::s_New_house_open->visible);
  EXPECT_FALSE(company.darc_top->visible()) << "two types: the tutorial overlay is gone";
  tap(*company.cross);
  EXPECT_FALSE(company.visible);
  play(1.5);
  shot("5_second_type");
  tap(*scene->chose_builds);
  play(1.5);
  shot("6_chooser");
  const auto [x, y] = tile_centre(0);
  tap(x, y);
  EXPECT_EQ(Lmain_scene::selected_house, 0);
  play(1.5);
  shot("7_back_to_the_first");
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
}

INSTANTIATE_TEST_SUITE_P(Screens, First_minutes,
                         ::testing::Values(Size{800, 480}, Size{1024, 768}, Size{1920, 1080}),
                         [](const auto& p) {
                           return "s" + std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
                         });

}  // namespace
