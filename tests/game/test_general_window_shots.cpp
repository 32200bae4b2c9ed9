// Renders every general window of the offline flow, the shop, the rating
// chain and the advert gift with the game's artwork, in English and Russian,
// at 800x480, 1024x768 and 1920x1080, and saves the pictures for a look by eye
// (build dir, general_window_screens/). Each window is also checked as data:
// its pictures are artwork, its texts were found, it lies on the canvas.
#include "Game/info_scr.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "general_windows_env.h"
#include "platform/adverts.h"
#include "support/text_overlap.h"
#include "window_shots.h"

namespace {

class General_window_shots : public Window_shots<General_windows_env> {
 protected:
  General_window_shots() : Window_shots("general_window_screens") {}

  void SetUp() override {
    Window_shots::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    put_main_scene();
  }

  void close_all() override {
    Window_shots::close_all();
    hide({main_scene::s_poproshaika1, main_scene::s_poproshaika2, main_scene::s_poproshaika3,
          main_scene::s_poproshaika4, main_scene::s_poproshaika_rate,
          main_scene::s_info_scr_not_real_money, idle_scr::s_idle_bonus_ads,
          info_scr_not_real_money::s_get_real_coins});
  }

  // Only the version line may be empty (a Russian-only text); the main screen
  // fills its numbers on redraw, and its tap area runs into the wide margin.
  Declared_rules rules_for(const Uni_screen& w) override {
    if (&w == scene)
      return {.past_right_edge = {"click_space"},
              .filled_later = {"total_m", "text_main", "left_text", "real_money_text"}};
    return {.filled_later = {"version"}};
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

// The main screen at level 4 with the lab's tutorial text and the advert button.
TEST_P(General_window_shots, TheMainScreenWithTheAdvertButtonAndTheTutorialText) {
  Lcompany::level_company = 4;
  Lmain_scene::main_text_study = 5;
  Lbuilding::building_array[1].open = 1;
  main_scene::can_show_ads = 1;
  shoot("main_scene_advert", *scene, [&] { full_redraw(); });
  EXPECT_TRUE(scene->bonus_btn->visible());
}

// The rewarded video's stand-in card over the game: each text keeps to its own
// box, and none lies on another.
TEST_P(General_window_shots, TheAdvertCardKeepsEachTextInItsBox) {
  auto* layer = shot_stage.add<pf::Container>();
  layer->width = float(Main::wid);
  layer->height = float(Main::hei);
  double now = 1.7e12;
  pf::DesktopAdsOptions opt;
  opt.lang = GetParam().lang;
  pf::DesktopAds ads(*layer, [&] { return now; }, opt);
  now += opt.warmup_ms;
  ASSERT_TRUE(ads.is_ready("HELPER"));
  ads.show([](const std::string&, int) {}, [] {}, [] {}, "HELPER");
  ASSERT_NE(ads.card(), nullptr);
  picture("advert_card");
  text_overlap::expect_no_text_on_text(*ads.card());
  for (const text_overlap::Inked& t : text_overlap::inked_texts(*ads.card())) {
    float sx = 0, sy = 0;
    t.field->stage_position(sx, sy);
    EXPECT_GE(t.ink.y, sy) << t.field->text;
    EXPECT_LE(t.ink.y + t.ink.h, sy + t.field->height + 1) << t.field->text;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, General_window_shots,
                         ::testing::Values(Shot{800, 480, "en"}, Shot{800, 480, "ru"},
                                           Shot{1024, 768, "en"}, Shot{1024, 768, "ru"},
                                           Shot{1920, 1080, "en"}, Shot{1920, 1080, "ru"}),
                         shot_name);

}  // namespace
