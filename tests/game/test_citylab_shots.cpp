// Renders the city windows and the lab with the game's artwork, in English and
// Russian, at 800x480 and 1920x1080, and saves the pictures for a look by eye
// (build dir, citylab_screens/). Each window is also checked as data: its
// pictures are artwork, its texts were found, it lies on the canvas.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Game/City/attraction_scr.h"
#include "Game/City/change_city_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Lab/spec_lab_scr.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Llab.h"
#include "Uni_core/Game_core/only_png_files.h"
#include "general_windows_env.h"
#include "platform/renderer.h"

namespace fs = std::filesystem;

namespace {

struct Shot {
  int w, h;
  const char* lang;
};

std::set<std::string> manifest_names() {
  std::set<std::string> names;
  std::ifstream in(BV_SOURCE_DIR "/data/pictures.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    names.insert(line.substr(0, line.find('\t')));
  }
  return names;
}

class Citylab_shots : public General_windows_env, public ::testing::WithParamInterface<Shot> {
 protected:
  pf::Stage shot_stage;

  Citylab_shots() {
    screen_w = GetParam().w;
    screen_h = GetParam().h;
  }

  void SetUp() override {
    General_windows_env::SetUp();
    only_png_files::set_dir(BV_BINARY_DIR "/assets");
    if (!only_png_files::has("bg_big2")) GTEST_SKIP() << "artwork not built";
    Translater::Initialization();
    if (std::string(GetParam().lang) == "ru") {
      Translater::to_rus();
    } else {
      Translater::to_us();
    }
    auto made = std::make_unique<main_scene>();
    Game_main::_main_scene = made.get();
    scene = Uni_sprite::put_on(shot_stage, std::move(made));

    // A city some way into the game.
    for (int t = 0; t < 8; ++t) {
      Lbuilding::building_array[t].open = 1;
      Lbuilding::building_array[t].count_in_city = 3 * t + 1;
      Lbuilding::building_array[t].level = t % 3 + 1;
    }
    Lbuilding::calculate_points();
    Lcity::count_of_people = 123456;
    Lcity::stars_in_this_reset = 200;
    Lcompany::you_have_stars = 57;
    main_param::total_money = 1500;
    Llab::points_lab = 12.34;
  }

  city_scr& city() { return *main_scene::s_city_scr; }

  void close_all() {
    main_scene::hide_main_windows();
    for (Uni_screen* w : std::initializer_list<Uni_screen*>{
             city_scr::s_attraction_scr, city_scr::s_change_city_scr,
             attraction_scr::s_carnaval_scr, change_city_scr::s_change_city,
             change_city_scr::s_agree_scr_spend_real, main_scene::s_info_scr_not_real_money})
      w->visible = false;
  }

  // after_ms: how long the bars and labels have moved when the picture is taken.
  void shoot(const std::string& name, Uni_screen& top, const std::function<void()>& open,
             double after_ms = 2000) {
    SCOPED_TRACE(name);
    close_all();
    pf::tweens().clear();
    pf::tweens().advance(Main::now_date_time);
    open();
    ASSERT_TRUE(top.visible);
    pf::tweens().advance(Main::now_date_time + after_ms);
    auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
    ASSERT_NE(r, nullptr);
    r->draw_stage(shot_stage, true);
    const fs::path dir = fs::path(BV_BINARY_DIR) / "citylab_screens";
    fs::create_directories(dir);
    const std::string file = name + "_" + GetParam().lang + "_" + std::to_string(GetParam().w) +
                             "x" + std::to_string(GetParam().h) + ".png";
    EXPECT_TRUE(r->read_pixels().save_png((dir / file).string()));

    const auto pictures = manifest_names();
    const bool shifted = top.setup().wide_shift && Uni_screen::wide();
    for (const auto& d : top.declared()) {
      const Widget& s = d.spec;
      SCOPED_TRACE(s.name);
      const int32_t x = s.x + (shifted ? 50 : 0);
      // The dimming layer is hidden in the wide layout.
      if (!top.setup().row && !(shifted && s.name == "dark_fon")) {
        EXPECT_GE(x, 0);
        EXPECT_GE(s.y, 0);
        EXPECT_LE(x + s.w, 800);
        EXPECT_LE(s.y + s.h, 480);
      }
      if (!s.picture.empty()) {
        EXPECT_TRUE(pictures.count(s.picture)) << s.picture;
      }
      if (s.text) {
        EXPECT_FALSE(s.text->s.empty());
      }
    }
  }
};

TEST_P(Citylab_shots, EveryWindowDrawsWithItsArtwork) {
  shoot("city_scr", city(), [&] { scene->s_city_scr_show(1); });
  shoot("attraction_scr", *city_scr::s_attraction_scr, [&] {
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70_click();
  });
  shoot("attraction_scr_cooldown", *city_scr::s_attraction_scr, [&] {
    attraction_scr::timer_timer_carnaval = Main::now_date_time - 1234567;
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70_click();
    attraction_scr::timer_timer_carnaval = 0;
  });
  shoot("carnaval_scr", *attraction_scr::s_carnaval_scr, [&] {
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70_click();
    city_scr::s_attraction_scr->carnaval_click();
  });
  shoot("change_city_scr", *city_scr::s_change_city_scr, [&] {
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70__13_click();
  });
  shoot("change_city_scr_small", *city_scr::s_change_city_scr, [&] {
    const double people = Lcity::count_of_people, coins = main_param::real_money_coin;
    Lcity::count_of_people = 5000;
    main_param::real_money_coin = 10;
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70__13_click();
    Lcity::count_of_people = people;
    main_param::real_money_coin = coins;
  });
  shoot("change_city", *change_city_scr::s_change_city, [&] {
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70__13_click();
    city_scr::s_change_city_scr->f_button_change_city_click();
  });
  shoot("agree_scr_spend_real", *change_city_scr::s_agree_scr_spend_real, [&] {
    main_param::real_money_coin = 700;
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70__13_click();
    city_scr::s_change_city_scr->f_real_money_btn_click();
  });
  shoot("Lab_scr", *main_scene::s_Lab_scr, [&] {
    scene->s_Lab_scr_show(1);
    main_scene::s_Lab_scr->f_object_nomer155x40_click();
  });
  shoot("spec_lab_scr", *Lab_scr::s_spec_lab_scr, [&] {
    scene->s_Lab_scr_show(1);
    main_scene::s_Lab_scr->f_object_nomer155x40__6_click();
    Lab_scr::sciense_label("+0.05", "science_point", 30, 34);
  }, 400);
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
}

INSTANTIATE_TEST_SUITE_P(Screens, Citylab_shots,
                         ::testing::Values(Shot{800, 480, "en"}, Shot{800, 480, "ru"},
                                           Shot{1920, 1080, "en"}, Shot{1920, 1080, "ru"}),
                         [](const auto& p) {
                           return std::string(p.param.lang) + "_" + std::to_string(p.param.w) +
                                  "x" + std::to_string(p.param.h);
                         });

}  // namespace
