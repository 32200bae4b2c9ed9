// Renders the company and buildings windows with the game's artwork, in
// English and Russian, at 800x480, 1024x768 and 1920x1080, and saves the
// pictures for a look by eye (build dir, company_screens/). The whole stage is
// drawn, strips beside the canvas included. Each window is also checked as
// data: its pictures are artwork, its texts were found, it lies on the canvas.
#include "Game/Building/building_more_info.h"
#include "Game/Building/building_scr.h"
#include "Game/Company/New_house_open.h"
#include "Game/Company/more_exp.h"
#include "Game/Company/new_build.h"
#include "Game/Company/special_upgrades_scr.h"
#include "Logic/Lcity.h"
#include "Uni_core/Uni_zone.h"
#include "support/text_overlap.h"
#include "test_company_env.h"
#include "window_shots.h"

namespace {

class Company_shots : public Window_shots<Company_env> {
 protected:
  Company_shots() : Window_shots("company_screens") {}

  void SetUp() override {
    Window_shots::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    put_display_root();
    redraw_before_picture = true;

    // A company some way into the game.
    Lcompany::level_company = 23;
    Lcompany::you_have_stars = 1234;
    Lcompany::array_level_upgrades[0] = 3;
    Lcompany::array_level_upgrades[2] = 1;
    main_param::total_money = 98765;
    main_param::first_build = 1;
    open_types(4);
    for (int t = 0; t < 4; ++t) {
      Lbuilding::building_array[t].count_in_city = 5 * t + 2;
      Lbuilding::building_array[t].level = t % 3 + 1;
      Lbuilding::building_array[t].now_build_point = Lbuilding::need_point_to_build(t) * 0.4;
    }
    Lbuilding::calculate_points();
  }

  void close_all() override {
    Window_shots::close_all();
    company().hide_all_child_scr();
    hide({company_scr::s_New_house_open, special_upgrades_scr::s_more_stars,
          main_scene::s_building_more_info, main_scene::s_info_scr,
          main_scene::s_info_scr_not_real_money});
  }

  Declared_rules rules_for(const Uni_screen& top) override {
    const bool shifted = top.setup().wide_shift && Uni_screen::wide();
    // The tutorial overlay undoes the shift; the dimming layer is hidden when shifted.
    return {.shift = shifted ? 50 : 0, .off_canvas = [shifted](const Widget& s) {
              return s.name == "darc_top" || (shifted && s.name == "dark_fon");
            }};
  }

  // No text on another, nor on the round mark at the right end of a plate
  // "money_for_one_house_bg".
  static void expect_no_text_on_a_plate(const Uni_screen& w) {
    std::vector<pf::Rect> marks;
    for (const auto& d : w.declared()) {
      if (d.spec.picture != "money_for_one_house_bg" || !d.item->visible()) continue;
      const pf::DisplayObject& plate = *d.item->g();
      float sx = 0, sy = 0;
      plate.stage_position(sx, sy);
      marks.push_back({sx + plate.width * 0.70f, sy + plate.height * 0.14f, plate.width * 0.25f,
                       plate.height * 0.66f});
    }
    ASSERT_EQ(marks.size(), 6u);
    text_overlap::expect_no_text_on_text(w, marks);
  }

  building_scr& list() { return *main_scene::s_building_scr; }
  special_upgrades_scr& special() { return *company_scr::s_special_upgrades_scr; }
};

TEST_P(Company_shots, EveryWindowDrawsWithItsArtwork) {
  auto company_open = [&] { scene->s_company_scr_show(1); };
  shoot("company_scr", company(), company_open);
  shoot("company_scr_tutorial", company(), [&] {
    open_types(1);
    Lcompany::level_company = 2;
    company_open();
  });
  {
    // No text on another, nor under the hint's arrow.
    const pf::DisplayObject& arrow = *company().arrow->g();
    float ax = 0, ay = 0;
    arrow.stage_position(ax, ay);
    text_overlap::expect_no_text_on_text(company(), {{ax, ay, arrow.width, arrow.height}});
  }
  open_types(4);
  Lcompany::level_company = 23;
  shoot("company_scr_all_open", company(), [&] {
    open_types(11);
    company_open();
  });
  open_types(4);
  shoot("more_exp", *company_scr::s_more_exp, [&] {
    company_open();
    company().more_exp_click();
  });
  shoot("more_stars", *company_scr::s_more_stars, [&] {
    company_open();
    company().more_stars_click();
  });
  shoot("new_build_first", *company_scr::s_new_build, [&] {
    open_types(1);
    company_open();
    company().new_build_click();
  });
  open_types(4);
  shoot("new_build", *company_scr::s_new_build, [&] {
    company_open();
    company().new_build_click();
  });
  shoot("New_house_open", *company_scr::s_New_house_open, [&] {
    company_open();
    company().New_house_open_show();
  });
  shoot("special_upgrades_scr", special(), [&] {
    company_open();
    company().special_upgrades();
  });
  shoot("special_upgrades_more_stars", *special_upgrades_scr::s_more_stars, [&] {
    company_open();
    company().special_upgrades();
    special().f_object_nomer155x40_click();
  });
  shoot("upgrade_office", office(), [&] {
    company_open();
    company().upgrade_office_click();
  });
  shoot("building_scr", list(), [&] { scene->s_building_scr_show(1); });
  shoot("building_more_info", *main_scene::s_building_more_info, [&] {
    scene->s_building_scr_show(1);
    dynamic_cast<building_zone_item&>(*list().zone_object_nomer599x300->array_of_items[2])
        .f_down_button_click();
  });
  expect_no_text_on_a_plate(*main_scene::s_building_more_info);
  shoot("building_more_info_stopped", *main_scene::s_building_more_info, [&] {
    Lbuilding::building_array[1].build_it_with_worker = 0;
    scene->s_building_scr_show(1);
    dynamic_cast<building_zone_item&>(*list().zone_object_nomer599x300->array_of_items[1])
        .f_down_button_click();
  });
  expect_no_text_on_a_plate(*main_scene::s_building_more_info);
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
}

INSTANTIATE_TEST_SUITE_P(Screens, Company_shots,
                         ::testing::Values(Shot{800, 480, "en"}, Shot{800, 480, "ru"},
                                           Shot{1024, 768, "en"}, Shot{1024, 768, "ru"},
                                           Shot{1920, 1080, "en"}, Shot{1920, 1080, "ru"}),
                         shot_name);

}  // namespace
