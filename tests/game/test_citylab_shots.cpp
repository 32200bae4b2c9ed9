// Renders the city windows and the lab with the game's artwork, in English and
// Russian, at 800x480, 1024x768 and 1920x1080, and saves the pictures for a look by eye
// (build dir, citylab_screens/). Each window is also checked as data: its
// pictures are artwork, its texts were found, it lies on the canvas.
#include "Game/City/attraction_scr.h"
#include "Game/City/change_city_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Lab/spec_lab_scr.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Llab.h"
#include "Logic/Lworkers.h"
#include "general_windows_env.h"
#include "window_shots.h"

namespace {

// Seeds the static game state once per instance, then reaches each window by calling show and
// click handlers directly instead of sending touches. Every shoot call pairs a picture name and a
// window with a lambda that opens it. That state is shared by all shots of an instance, so a value
// changed for one picture stays changed for the next unless its lambda puts it back. The two other
// overrides fit the base fixture to these windows: which extra ones to hide and which widgets may
// lie off the canvas.
class Citylab_shots : public Window_shots<General_windows_env> {
 protected:
  Citylab_shots() : Window_shots("citylab_screens") {}

  void SetUp() override {
    Window_shots::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so without this check
    // the scene would be built regardless.
    if (IsSkipped() || HasFatalFailure()) return;
    put_main_scene();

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

  void close_all() override {
    Window_shots::close_all();
    hide({city_scr::s_attraction_scr, city_scr::s_change_city_scr, attraction_scr::s_carnaval_scr,
          change_city_scr::s_change_city, change_city_scr::s_agree_scr_spend_real,
          main_scene::s_info_scr_not_real_money});
  }

  Declared_rules rules_for(const Uni_screen& top) override {
    const bool shifted = top.setup().wide_shift && Uni_screen::wide();
    const bool row = top.setup().row;
    // The dimming layer is hidden in the wide layout.
    return {.shift = shifted ? 50 : 0, .off_canvas = [row, shifted](const Widget& s) {
              // Captured by value because the predicate outlives this call. A row window exempts
              // every widget, a shifted one only dark_fon, any other none.
              return row || (shifted && s.name == "dark_fon");
            }};
  }
};

TEST_P(Citylab_shots, EveryWindowDrawsWithItsArtwork) {
  shoot("city_scr", city(), [&] { scene->s_city_scr_show(1); });
  shoot("attraction_scr", *city_scr::s_attraction_scr, [&] {
    scene->s_city_scr_show(1);
    city().f_object_nomer155x70_click();
  });
  shoot("attraction_scr_cooldown", *city_scr::s_attraction_scr, [&] {
    // Set before opening, 1234567 ms (about 20 min 34 s) behind the clock; zeroed afterwards so
    // that later shots don't inherit it.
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
    // The low values hold only while the window opens; both old ones are back before the lambda
    // returns.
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
    // A scientists' bonus of 35: 0.35000000000000003 points a gain.
    Lworkers::office_bonus_5 = 35;
    Llab::ef();
    Llab::ef();
    // Pins the points to the figure from SetUp, whatever the two calls above did to them.
    Llab::points_lab = 12.34;
  }, 400);
  // The message after << is evaluated only on failure, so begin() is never dereferenced on an
  // empty set.
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
}

// By game_screen's rule these give scales 1, 0.625 and about 0.44, hence picture variants x10, x20
// and x20; 1024x768 (aspect 1.33) is the one with the 4:3 box.
INSTANTIATE_TEST_SUITE_P(Screens, Citylab_shots,
                         ::testing::Values(Shot{800, 480, "en"}, Shot{800, 480, "ru"},
                                           Shot{1024, 768, "en"}, Shot{1024, 768, "ru"},
                                           Shot{1920, 1080, "en"}, Shot{1920, 1080, "ru"}),
                         shot_name);

}  // namespace
