// Renders every staff and office window with the game's artwork, in English
// and Russian, at 800x480 and 1920x1080 (build dir, workers_screens/), and
// checks each as data: its pictures are artwork, its texts were found, it
// lies on the canvas.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Uni_core/Game_core/only_png_files.h"
#include "platform/renderer.h"
#include "test_workers_env.h"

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

// Texts filled in on every refresh, or empty by design.
const std::set<std::string> filled_on_redraw = {"name_line", "about"};

class Workers_shots : public Workers_env, public ::testing::WithParamInterface<Shot> {
 protected:
  pf::Stage shot_stage;

  Workers_shots() {
    screen_w = GetParam().w;
    screen_h = GetParam().h;
  }

  void SetUp() override {
    Workers_env::SetUp();
    only_png_files::set_dir(BV_BINARY_DIR "/assets");
    if (!only_png_files::has("bg_big2")) GTEST_SKIP() << "artwork not built";
    Translater::Initialization();
    if (std::string(GetParam().lang) == "ru") {
      Translater::to_rus();
    } else {
      Translater::to_us();
    }
    Lworkers::init();  // role names in the language
    auto made = std::make_unique<main_scene>();
    Game_main::_main_scene = made.get();
    scene = Uni_sprite::put_on(shot_stage, std::move(made));
    // A company well on its way.
    Lcompany::level_company = 21;
    main_param::total_money = 123456;
    hire_builders(5);
    for (int i = 0; i < 5; ++i) {
      Lworkers::workers_array[i].level = i + 1;
      Lworkers::workers_array[i].have_exp = 40.0 * i;
    }
    Lworkers::total_space_in_office = 5;
    hire_staff(4, 1, 7);
    for (int i = 0; i < 4; ++i) Lworkers::office_peoples_array[i].role = i + 1;
    Lworkers::office_tech_level_array[0] = 1;
    Lworkers::office_tech_level_array[2] = 3;
  }

  void tap_at(double X, double Y) {
    shot_stage.touch(pf::TouchPhase::Begin, dev_x(X), dev_y(Y));
    shot_stage.touch(pf::TouchPhase::End, dev_x(X), dev_y(Y));
  }

  void shoot(const std::string& name, Uni_screen& top, const std::function<void()>& open) {
    SCOPED_TRACE(name);
    main_scene::hide_main_windows();
    for (Uni_screen* w : std::initializer_list<Uni_screen*>{
             main_scene::s_tech_info, main_scene::s_office_worker_item_upgrade,
             main_scene::s_info_scr, main_scene::s_info_scr_not_real_money})
      w->visible = false;
    open();
    ASSERT_TRUE(top.visible);
    pf::tweens().advance(Main::now_date_time + 2000);
    auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
    ASSERT_NE(r, nullptr);
    r->draw_stage(shot_stage, true);
    const fs::path dir = fs::path(BV_BINARY_DIR) / "workers_screens";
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
      if (!s.picture.empty()) { EXPECT_TRUE(pictures.count(s.picture)) << s.picture; }
      if (s.text && !filled_on_redraw.count(s.name)) { EXPECT_FALSE(s.text->s.empty()); }
    }
  }
};

TEST_P(Workers_shots, EveryWindowDrawsWithItsArtwork) {
  auto staff_tab = [&] {
    scene->s_workers_scr_show(1);
    staff().f_button_left_click();
  };
  auto office_tab = [&] {
    scene->s_workers_scr_show(1);
    staff().office_click();
  };
  shoot("workers_builders", staff(), staff_tab);
  shoot("office_scr", staff(), office_tab);
  shoot("tech_scr", tech(), [&] {
    office_tab();
    office().f_tech_scr_click();
  });
  shoot("tech_info", details(), [&] {
    office_tab();
    office().f_tech_scr_click();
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
  shoot("office_workers_hire_help", *office_workers_hire::s_office_workers_hire_help, [&] {
    office_tab();
    office().f_office_workers_control_click();
    staff_list().f_button_hire_click();
    hiring().f_object_nomer200x35_click();
  });
  shoot("office_worker_item_upgrade", member(), [&] {
    office_tab();
    office().f_office_workers_control_click();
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
    member().f_object_nomer154x41_click();
  });
  EXPECT_TRUE(Assets::missing().empty()) << *Assets::missing().begin();
}

INSTANTIATE_TEST_SUITE_P(Screens, Workers_shots,
                         ::testing::Values(Shot{800, 480, "en"}, Shot{800, 480, "ru"},
                                           Shot{1920, 1080, "en"}, Shot{1920, 1080, "ru"}),
                         [](const auto& p) {
                           return std::string(p.param.lang) + "_" + std::to_string(p.param.w) +
                                  "x" + std::to_string(p.param.h);
                         });

}  // namespace
