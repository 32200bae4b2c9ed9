// Renders every general window of the offline flow, the shop, the rating
// chain and the advert gift with the game's artwork, in English and Russian,
// at 800x480, 1024x768 and 1920x1080, and saves the pictures for a look by eye
// (build dir, general_window_screens/). Each window is also checked as data:
// its pictures are artwork, its texts were found, it lies on the canvas.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Game/info_scr.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Logic/Lcity.h"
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

class General_window_shots : public General_windows_env, public ::testing::WithParamInterface<Shot> {
 protected:
  pf::Stage shot_stage;

  General_window_shots() {
    screen_w = GetParam().w;
    screen_h = GetParam().h;
  }

  void SetUp() override {
    General_windows_env::SetUp();
    only_png_files::set_dir(BV_BINARY_DIR "/assets");
    if (!only_png_files::has("bg_big2")) GTEST_SKIP() << "artwork not built";
    // The windows look their texts up when laid out: a scene of its own in the language.
    Translater::Initialization();
    if (std::string(GetParam().lang) == "ru") {
      Translater::to_rus();
    } else {
      Translater::to_us();
    }
    auto made = std::make_unique<main_scene>();
    Game_main::_main_scene = made.get();
    scene = Uni_sprite::put_on(shot_stage, std::move(made));
  }

  void close_all() {
    main_scene::hide_main_windows();
    for (Uni_screen* w : std::initializer_list<Uni_screen*>{
             main_scene::s_poproshaika1, main_scene::s_poproshaika2, main_scene::s_poproshaika3,
             main_scene::s_poproshaika4, main_scene::s_poproshaika_rate,
             main_scene::s_info_scr_not_real_money, idle_scr::s_idle_bonus_ads,
             info_scr_not_real_money::s_get_real_coins})
      w->visible = false;
  }

  // Opens the windows, then renders and saves the screen; checks `top` as data.
  void shoot(const std::string& name, Uni_screen& top, const std::function<void()>& open) {
    SCOPED_TRACE(name);
    close_all();
    open();
    ASSERT_TRUE(top.visible);
    pf::tweens().advance(Main::now_date_time + 2000);
    auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
    ASSERT_NE(r, nullptr);
    r->draw_stage(shot_stage, true);
    const fs::path dir = fs::path(BV_BINARY_DIR) / "general_window_screens";
    fs::create_directories(dir);
    const std::string file = name + "_" + GetParam().lang + "_" + std::to_string(GetParam().w) +
                             "x" + std::to_string(GetParam().h) + ".png";
    EXPECT_TRUE(r->read_pixels().save_png((dir / file).string()));

    const auto pictures = manifest_names();
    for (const auto& d : top.declared()) {
      const Widget& s = d.spec;
      SCOPED_TRACE(s.name);
      EXPECT_GE(s.x, 0);
      EXPECT_GE(s.y, 0);
      EXPECT_LE(s.x + s.w, 800);
      EXPECT_LE(s.y + s.h, 480);
      if (!s.picture.empty()) {
        EXPECT_TRUE(pictures.count(s.picture)) << s.picture;
      }
      // Only the version line may be empty (a Russian-only text).
      if (s.text && s.name != "version") {
        EXPECT_FALSE(s.text->s.empty());
      }
    }
  }
};

TEST_P(General_window_shots, EveryWindowDrawsWithItsArtwork) {
  auto gains = [&] {
    Lidle::new_calculate_people = 1234;
    Lidle::new_calculate_money = 123456.9;
    Lidle::new_calculate_stars = 157;
    Lidle::show_idle_scr = 1;
    scene->f_object_nomer10x10_click();
  };
  shoot("idle_scr", idle(), gains);
  shoot("idle_bonus_ads", offers(), [&] {
    gains();
    idle().f_all_bonus_click();
  });
  shoot("more_idle_bonus", result(), [&] {
    gains();
    idle().click_b2();
  });
  shoot("not_enough_premium", *main_scene::s_info_scr_not_real_money, [&] {
    gains();
    idle().f_all_bonus_click();
    main_param::real_money_coin = 3;
    offers().pay_real();
  });
  shoot("get_real_coins", *main_scene::s_get_real_coins, [&] { scene->f_object_nomer25x25_click(); });
  shoot("get_real_coins_of_box", *info_scr_not_real_money::s_get_real_coins, [&] {
    main_scene::s_info_scr_not_real_money->generate_info_scr(T("У вас нехватает денег"),
                                                             T("Вам нужно 100"));
    main_scene::s_info_scr_not_real_money->open_shop();
  });
  shoot("Bonus_real", *main_scene::s_Bonus_real, [&] { scene->s_Bonus_real_show(1); });
  shoot("poproshaika1", *main_scene::s_poproshaika1, [&] { scene->popr_1(); });
  shoot("poproshaika2", *main_scene::s_poproshaika2, [&] { scene->popr_2(); });
  shoot("poproshaika3", *main_scene::s_poproshaika3, [&] { scene->popr_3(); });
  shoot("poproshaika4", *main_scene::s_poproshaika4, [&] { scene->popr_4(); });
  shoot("poproshaika_rate", *main_scene::s_poproshaika_rate, [&] { scene->popr_rate(); });
  shoot("info_scr", *main_scene::s_info_scr, [&] {
    main_scene::s_info_scr->generate_info_scr(T("Мало денег"),
                                              T("Заработайте 10 монет. Для этого надо построить "
                                                "начальное здание два раза"));
  });
  shoot("nfo_scr_need_more_electro", *main_scene::s_nfo_scr_need_more_electro, [&] {
    main_scene::s_nfo_scr_need_more_electro->generate_info_scr(
        T("Недостаточно электричества"), T("Вам нужно \nбольше электричества для этого"));
  });
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
}

INSTANTIATE_TEST_SUITE_P(Screens, General_window_shots,
                         ::testing::Values(Shot{800, 480, "en"}, Shot{800, 480, "ru"},
                                           Shot{1024, 768, "en"}, Shot{1024, 768, "ru"},
                                           Shot{1920, 1080, "en"}, Shot{1920, 1080, "ru"}),
                         [](const auto& p) {
                           return std::string(p.param.lang) + "_" + std::to_string(p.param.w) +
                                  "x" + std::to_string(p.param.h);
                         });

}  // namespace
