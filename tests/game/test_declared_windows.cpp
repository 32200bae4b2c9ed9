// The main scene, the chooser with its tiles and the three message boxes
// checked as data: every picture is artwork, every text was found, every
// widget lies on the canvas, every close does something, and no two of the
// main screen's controls overlap at either fit.
#include <set>

#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "game_env.h"
#include "support/declared_check.h"

namespace {

// Texts that are filled in at every redraw start empty.
const std::set<std::string> filled_on_redraw = {"total_m", "text_main", "left_text",
                                                "real_money_text"};

void check_window(const Uni_screen& w, const std::set<std::string>& pictures, int width = 800,
                    int height = 480) {
  // The tap area runs under the canvas's right edge into the wide screen's margin.
  ::check_declared(w, pictures,
                   {.width = width, .height = height, .past_right_edge = {"click_space"},
                    .filled_later = filled_on_redraw, .named = true, .closes_act = true});
}

class Declared : public Game_env {};

TEST_F(Declared, EveryWindowOfThisSceneIsSoundAsData) {
  const auto pictures = manifest_names();
  ASSERT_FALSE(pictures.empty());
  check_window(*scene, pictures);
  check_window(*main_scene::s_selected_other_house, pictures);
  for (Uni_sprite* row : main_scene::s_selected_other_house->zone_object_nomer600x300->array_of_items)
    check_window(*static_cast<Uni_screen*>(row), pictures, 170, 140);
  check_window(*main_scene::s_info_scr, pictures);
  check_window(*main_scene::s_info_scr_not_real_money, pictures);
  check_window(*main_scene::s_nfo_scr_need_more_electro, pictures);
  for (int n = 1; n <= 11; ++n)
    EXPECT_TRUE(pictures.count("house" + std::to_string(n) + "_110")) << n;
}

TEST_F(Declared, TheBoxesAndTheChooserLieWithinTheirPanels) {
  const auto inside = [](const Uni_screen& w, const std::set<std::string>& outside_ok) {
    const Widget& p = w.declared()[1].spec;
    ASSERT_EQ(p.name, "panel");
    for (std::size_t i = 2; i < w.declared().size(); ++i) {
      const Widget& s = w.declared()[i].spec;
      if (outside_ok.count(s.name)) continue;
      SCOPED_TRACE(s.name);
      EXPECT_GE(s.x, p.x);
      EXPECT_GE(s.y, p.y);
      EXPECT_LE(s.x + s.w, p.x + p.w);
      EXPECT_LE(s.y + s.h, p.y + p.h);
    }
  };
  inside(*main_scene::s_info_scr, {});
  inside(*main_scene::s_info_scr_not_real_money, {});
  inside(*main_scene::s_nfo_scr_need_more_electro, {});
  inside(*main_scene::s_selected_other_house, {"cross"});
}

struct Rect {
  double x, y, w, h;
  bool overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// The controls of the main screen where the redraw has put them.
void no_controls_overlap(main_scene& s) {
  Lcompany::level_company = 12;
  Lmain_scene::main_text_study = 6;
  Lbuilding::building_array[1].open = 1;
  main_scene::can_show_ads = 1;
  Uni_screen::full_redraw();
  struct Named {
    const char* name;
    Uni_griditem* it;
  };
  const Named controls[] = {
      {"home", s.button_0},       {"staff", s.button_3},      {"company", s.button_1},
      {"list", s.button_4},       {"lab", s.button_5},        {"city", s.button_6},
      {"shop", s.object_nomer25x25}, {"advert", s.bonus_btn}, {"chooser", s.chose_builds},
      {"music", s.on_mus},        {"sound", s.on_sound},      {"level", s.level_text},
      {"money", s.total_m},       {"coins", s.real_money_text}, {"panel", s.left_text},
  };
  for (const Named& c : controls) ASSERT_TRUE(c.it->visible()) << c.name;
  for (std::size_t i = 0; i < std::size(controls); ++i)
    for (std::size_t j = i + 1; j < std::size(controls); ++j) {
      const auto r = [](Uni_griditem* it) {
        return Rect{double(it->x()), double(it->y()), double(it->width_start),
                    double(it->height_start)};
      };
      EXPECT_FALSE(r(controls[i].it).overlaps(r(controls[j].it)))
          << controls[i].name << " and " << controls[j].name;
    }
  // Nor do the level panel and the advert button lie under the experience bar.
  const Rect bar{s.left + exp_polz_mine_scr_polz2::X, double(exp_polz_mine_scr_polz2::Y), 160, 30};
  for (Uni_griditem* it : {s.level_text, s.bonus_btn}) {
    const Rect at{double(it->x()), double(it->y()), double(it->width_start),
                  double(it->height_start)};
    EXPECT_FALSE(at.overlaps(bar)) << (it == s.level_text ? "level" : "advert");
  }
  // The off pictures lie exactly over the on pictures.
  EXPECT_EQ(s.not_mus->x(), s.on_mus->x());
  EXPECT_EQ(s.not_mus->y(), s.on_mus->y());
  EXPECT_EQ(s.not_sound->x(), s.on_sound->x());
  EXPECT_EQ(s.not_sound->y(), s.on_sound->y());
}

// While the tutorial text shows (to level 11), no control lies over the box
// its lines fill, the advert button (from level 4) included.
void controls_leave_the_tutorial_text_free(main_scene& s) {
  struct State {
    int level, study;
  };
  // The states that show a text while the advert button can show.
  const State states[] = {{4, 5}, {9, 5}, {10, 6}, {11, 6}, {11, 7}};
  Lbuilding::building_array[1].open = 1;
  main_param::first_build = 1;
  for (const State& st : states) {
    SCOPED_TRACE(std::to_string(st.level) + " " + std::to_string(st.study));
    Lcompany::level_company = st.level;
    Lmain_scene::main_text_study = st.study;
    main_scene::can_show_ads = 1;
    Uni_screen::full_redraw();
    ASSERT_TRUE(s.text_main->visible());
    ASSERT_TRUE(s.bonus_btn->visible());
    const Rect text{double(s.text_main->x()), double(s.text_main->y()),
                    double(s.text_main->width_start), double(s.text_main->height_start)};
    if (st.study < 7) {
      EXPECT_FALSE(s.text_main->text->text.empty());
    }
    for (Uni_griditem* it : {s.bonus_btn, s.level_text, s.button_0, s.button_3, s.button_1,
                             s.button_4, s.button_5, s.button_6, s.on_mus, s.on_sound,
                             s.chose_builds, s.left_text, s.total_m, s.real_money_text,
                             s.object_nomer25x25, s.img_hause}) {
      if (!it->visible()) continue;
      const Rect at{double(it->x()), double(it->y()), double(it->width_start),
                    double(it->height_start)};
      EXPECT_FALSE(at.overlaps(text)) << it->g()->name;
    }
  }
}

TEST_F(Declared, NoTwoControlsOverlapInTheWideFit) {
  controls_leave_the_tutorial_text_free(*scene);  // first: past level 11 the text is gone for good
  no_controls_overlap(*scene);
}

class Declared_narrow : public Game_env {
 public:
  Declared_narrow() { screen_w = 1024, screen_h = 768; }
};

TEST_F(Declared_narrow, NoTwoControlsOverlapInTheFourByThreeFit) {
  controls_leave_the_tutorial_text_free(*scene);
  no_controls_overlap(*scene);
  // Everything a player needs lies on the part of the canvas the screen shows.
  const double shown_from = -scene->left, shown_to = 800 + scene->left;
  for (Uni_griditem* it : {scene->button_0, scene->button_6, scene->chose_builds, scene->on_sound,
                           scene->total_m, scene->left_text, scene->bonus_btn, scene->level_text})
    EXPECT_TRUE(it->x() - scene->left >= shown_from &&
                it->x() - scene->left + it->width_start <= shown_to)
        << it->x();
}

}  // namespace
