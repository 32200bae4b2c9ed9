// Renders every staff and office window with the game's artwork, in English
// and Russian, at 800x480, 1024x768 and 1920x1080 (build dir, workers_screens/), and
// checks each as data: its pictures are artwork, its texts were found, it
// lies on the canvas.
#include "test_workers_env.h"
#include "window_shots.h"

namespace {

// Every shot starts from the state SetUp leaves plus whatever earlier shots changed, because SetUp
// runs once per size and language, not once per window.
class Workers_shots : public Window_shots<Workers_env> {
 protected:
  Workers_shots() : Window_shots("workers_screens") {}

  void SetUp() override {
    Window_shots::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the lines below would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    // Has to follow the base SetUp, which selects the language.
    Lworkers::init();  // role names in the language
    put_main_scene();
    // A company well on its way.
    Lcompany::level_company = 21;
    main_param::total_money = 123456;
    hire_builders(5);
    // Builders 0 to 4 get levels 1 to 5 and experience 0, 40, 80, 120 and 160, so no two are
    // alike.
    for (int i = 0; i < 5; ++i) {
      Lworkers::workers_array[i].level = i + 1;
      Lworkers::workers_array[i].have_exp = 40.0 * i;
    }
    Lworkers::total_space_in_office = 5;
    // Four of the five places are filled, all with role 1 and skill 7; the loop below then spreads
    // the roles over 1 to 4.
    hire_staff(4, 1, 7);
    for (int i = 0; i < 4; ++i) Lworkers::office_peoples_array[i].role = i + 1;
    Lworkers::office_tech_level_array[0] = 1;
    Lworkers::office_tech_level_array[2] = 3;
  }

  // Runs before each shot opens its windows. hide writes through every pointer, so the main scene
  // must already be up.
  void close_all() override {
    Window_shots::close_all();
    hide({main_scene::s_tech_info, main_scene::s_office_worker_item_upgrade,
          main_scene::s_info_scr, main_scene::s_info_scr_not_real_money});
  }

  // Texts filled in on every refresh, or empty by design.
  Declared_rules rules_for(const Uni_screen&) override {
    return {.filled_later = {"name_line", "about"}};
  }
};

TEST_P(Workers_shots, EveryWindowDrawsWithItsArtwork) {
  // These helpers call the click handlers directly instead of tapping, and each shot walks the
  // whole path again from the staff window.
  auto staff_tab = [&] {
    scene->s_workers_scr_show(1);
    staff().f_button_left_click();
  };
  auto office_tab = [&] {
    scene->s_workers_scr_show(1);
    staff().office_click();
  };
  shoot("workers_builders", staff(), staff_tab);
  // The window passed is staff(), so the visibility and data checks run on the staff window with
  // its office tab chosen.
  shoot("office_scr", staff(), office_tab);
  shoot("tech_scr", tech(), [&] {
    office_tab();
    office().f_tech_scr_click();
  });
  shoot("tech_info", details(), [&] {
    office_tab();
    office().f_tech_scr_click();
    // The cast is to a reference, so an item of another type throws instead of giving null.
    dynamic_cast<tech_zone_item&>(*tech().zone->array_of_items[2]).f_button_down_click();
  });
  shoot("office_workers_control", staff_list(), [&] {
    office_tab();
    office().f_office_workers_control_click();
  });
  shoot("about_office_worker_control", *office_workers_control::s_about_office_worker_control,
        [&] {
          office_tab();
          office().f_office_workers_control_click();
          staff_list().f_object_nomer200x35_click();
        });
  shoot("office_workers_hire", hiring(), [&] {
    office_tab();
    office().f_office_workers_control_click();
    staff_list().f_button_hire_click();
  });
  // Half a second after a paid refresh: the "-20" rises over the paid button.
  shoot("office_workers_hire_paid", hiring(), [&] {
    office_tab();
    office().f_office_workers_control_click();
    staff_list().f_button_hire_click();
    hiring().start_timer_timer_text();
    // Set once the hiring window is open, hence the redraw before the paid click.
    main_param::real_money_coin = 99;
    full_redraw();
    hiring().pay_money_for_refresh_click();
  }, 500);
  shoot("office_workers_hire_help", *office_workers_hire::s_office_workers_hire_help, [&] {
    office_tab();
    office().f_office_workers_control_click();
    staff_list().f_button_hire_click();
    hiring().f_object_nomer200x35_click();
  });
  shoot("office_worker_item_upgrade", member(), [&] {
    office_tab();
    office().f_office_workers_control_click();
    // Earlier shots opened these three and close_all does not name them, so they are hidden here
    // before the staff row is clicked.
    office_workers_control::s_office_workers_hire->visible = false;
    office_workers_hire::s_office_workers_hire_help->visible = false;
    office_workers_control::s_about_office_worker_control->visible = false;
    dynamic_cast<office_workers_zone_item&>(*staff_list().zone->array_of_items[1])
        .f_button65x65_click();
  });
  shoot("change_office_proffesion", change(), [&] {
    office_tab();
    office().f_office_workers_control_click();
    dynamic_cast<office_workers_zone_item&>(*staff_list().zone->array_of_items[0])
        .f_button65x65_click();
    // The profession window is reached from the member window, so a row must be opened first.
    member().f_object_nomer154x41_click();
  });
  // Checked once after all the shots. The message is only evaluated on failure, when the set has a
  // first element to read.
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
}

// Six runs of eleven shots each; a picture is named like tech_scr_ru_1024x768.png.
INSTANTIATE_TEST_SUITE_P(Screens, Workers_shots,
                         ::testing::Values(Shot{800, 480, "en"}, Shot{800, 480, "ru"},
                                           Shot{1024, 768, "en"}, Shot{1024, 768, "ru"},
                                           Shot{1920, 1080, "en"}, Shot{1920, 1080, "ru"}),
                         shot_name);

}  // namespace
