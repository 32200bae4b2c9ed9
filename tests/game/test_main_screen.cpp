// The main screen through the real touch routing: the build tap, what does
// not build, the menu's gates with their message boxes, the switches and
// the wide layout's moves.
#include "Game/Building/building_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Company/company_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Workers/workers_scr.h"
#include "Game/get_real_coins.h"
#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/poproshaika1.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Uni_float_labels.h"
#include "game_env.h"

namespace {

using Main_screen = Game_env;

// Build points of type 0, the type a fresh game has selected. A finished house takes its points
// off again, so the value falls from 15 to 0 on the sixteenth tap of a fresh game.
double points() { return Lbuilding::building_array[0].now_build_point; }

// The texts of a label pool's slots that are showing (alpha above 0).
std::vector<std::string> shown_labels(const Uni_float_labels& pool) {
  // The texts come back in slot order, not in the order the labels were started. Faded slots are
  // skipped, so the size tells how many labels show now, not how many were ever started.
  std::vector<std::string> out;
  for (const auto& t : pool.array_10_text)
    if (t->text->alpha > 0) out.push_back(t->text->text);
  return out;
}

// Pins the starting state that the other tests count from: 4 money, 99 premium coins, level 1, and
// type 0 with 0 of its 16 points, paying 4 a house.
TEST_F(Main_screen, AFreshGameShowsOnlyHomeAndStaffAndLevelOne) {
  EXPECT_TRUE(scene->button_0->visible());
  EXPECT_TRUE(scene->button_3->visible());
  EXPECT_FALSE(scene->button_1->visible());
  EXPECT_FALSE(scene->button_4->visible());
  EXPECT_FALSE(scene->button_5->visible());
  EXPECT_FALSE(scene->button_6->visible());
  EXPECT_FALSE(scene->chose_builds->visible());
  EXPECT_FALSE(scene->bonus_btn->visible());
  EXPECT_FALSE(scene->left_arrow->visible());
  EXPECT_EQ(scene->level_text->text->text, "Level: 1");
  EXPECT_EQ(scene->total_m->text->text, "4");
  EXPECT_EQ(scene->real_money_text->text->text, "99");
  EXPECT_EQ(scene->left_text->text->text, " = 4");
  EXPECT_EQ(scene->polz_polz_main_scr->polz_text->text->text, "0 / 16");
  EXPECT_EQ(scene->img_hause->grid_item->text_texture, "house1_110");
  EXPECT_EQ(scene->mini_hause->grid_item->text_texture, "house1_110");
  EXPECT_EQ(scene_recorder().event_count("flury_just_load"), 1);
  full_redraw();
  EXPECT_EQ(scene_recorder().event_count("flury_just_load"), 1) << "a once_event";
}

// One tap gives one point and type 0 needs 16. Fifteen taps therefore leave the money at 4, and
// the sixteenth pays 4 more, making 8, and sets the points back to 0.
TEST_F(Main_screen, SixteenTapsBuildOneHouseForFourMoneyWithItsLabels) {
  for (int i = 0; i < 15; ++i) tap(400, 300);
  EXPECT_EQ(points(), 15);
  EXPECT_EQ(main_param::total_money, 4);
  EXPECT_TRUE(shown_labels(*scene->zone_get_money).empty());
  // Fifteen taps start fifteen labels, but the pool has ten slots, so the later ones reuse the
  // slots of the earlier ones and ten are left showing.
  EXPECT_EQ(shown_labels(*scene->object_nomer356x245).size(), 10u) << "one +1 per tap, ten slots";

  tap(400, 300);
  EXPECT_EQ(main_param::total_money, 8);
  EXPECT_EQ(Lbuilding::building_array[0].count_in_city, 1);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(main_param::first_build, 1);
  EXPECT_EQ(shown_labels(*scene->zone_get_money), std::vector<std::string>{"+4"});
  const auto& money = *scene->zone_get_money;
  EXPECT_EQ(money.array_10_img[0]->text_texture, "res1");
  EXPECT_FLOAT_EQ(money.array_10_img[0]->g->width, q::r(35)) << "a round coin in its own frame";
  EXPECT_FLOAT_EQ(money.array_10_img[0]->g->height, q::r(23));
  // Positions on the graphic itself are in scaled screen units, so the design position, including
  // the scene's left offset, goes through q::r before the comparison.
  EXPECT_FLOAT_EQ(money.array_10_img[0]->g->x, q::r(scene->left + 623 + 32));
  const auto& tap_pool = *scene->object_nomer356x245;
  // The pool's counter names the slot to be used next, so the last one used is one behind it.
  // Adding 9 modulo 10 steps back without going negative: counter 6 gives slot 5, counter 0 gives
  // slot 9.
  const int last = (tap_pool.nomer_of_array_10 + 9) % 10;
  EXPECT_EQ(tap_pool.array_10_text[last]->text->text, "+1");
  EXPECT_EQ(tap_pool.array_10_img[last]->text_texture, "molot");
  EXPECT_FLOAT_EQ(tap_pool.array_10_img[last]->g->width, q::r(30));
  EXPECT_EQ(scene->total_m->text->text, "8");
  // Every tap clicks, at the effect volume the first redraw set.
  ASSERT_EQ(audio.plays.size(), 1u + 16u);  // the music, then the clicks
  EXPECT_EQ(audio.plays.back().sound, Main::click);
  EXPECT_DOUBLE_EQ(audio.plays.back().volume, 0.7);
}

TEST_F(Main_screen, TapsOnControlsAndTheBarDoNotBuild) {
  // Returns how many points one tap added: 0 if a control took it, 1 if it reached the build area.
  // This holds only while no house is finished, as the sixteenth point would give -15; the test
  // makes just four building taps.
  const auto tapped = [&](double X, double Y) {
    const double before = points();
    tap(X, Y);
    return points() - before;
  };
  EXPECT_EQ(tapped(317 + 96, 408 + 15), 0) << "the build bar";
  // An item's x already contains the scene's left offset while tap() takes x without it, so the
  // offset is subtracted here. y has no such offset.
  const auto centre = [&](const Uni_griditem& it) {
    return std::pair{it.x() - scene->left + it.width_start / 2.0, it.y() + it.height_start / 2.0};
  };
  auto [hx, hy] = centre(*scene->button_0);
  EXPECT_EQ(tapped(hx, hy), 0) << "home";
  auto [sx, sy] = centre(*scene->button_3);
  EXPECT_EQ(tapped(sx, sy), 0) << "staff";
  // With the starting 4 money the staff button refuses and opens its message box. The box is then
  // hidden by hand so that it cannot take the taps that follow.
  EXPECT_TRUE(main_scene::s_info_scr->visible) << "the staff button's refusal";
  main_scene::s_info_scr->visible = false;
  auto [mx, my] = centre(*scene->on_mus);
  EXPECT_EQ(tapped(mx, my), 0) << "music";
  auto [ox, oy] = centre(*scene->on_sound);
  EXPECT_EQ(tapped(ox, oy), 0) << "sound";
  Main::sound_on = 1;
  full_redraw();
  // The position is read while the button is hidden. The same point is tapped twice: first it
  // falls through to the build area and adds 1, then, with a second type open and a redraw done,
  // the button takes it.
  auto [cx, cy] = centre(*scene->chose_builds);
  EXPECT_EQ(tapped(cx, cy), 1) << "the chooser button is hidden with one open type";
  Lbuilding::building_array[1].open = 1;
  full_redraw();
  EXPECT_EQ(tapped(cx, cy), 0) << "the chooser button";
  EXPECT_TRUE(main_scene::s_selected_other_house->visible);
  main_scene::s_selected_other_house->visible = false;
  Main::mus_on = Main::sound_on = 1;
  full_redraw();

  // What takes no touches builds: the house, the money panel, the tutorial text.
  EXPECT_EQ(tapped(413, 343), 1) << "the house";
  EXPECT_EQ(tapped(600, 350), 1) << "the money-per-building panel";
  EXPECT_EQ(tapped(413, 180), 1) << "the tutorial text";
}

TEST_F(Main_screen, TheStaffButtonOpensFromTenMoneyAndThenForGood) {
  // One below the limit of 10. The refusal must leave the window closed and show the box with its
  // own title and text.
  main_param::total_money = 9;
  tap(*scene->button_3);
  EXPECT_FALSE(main_scene::s_workers_scr->visible);
  ASSERT_TRUE(main_scene::s_info_scr->visible);
  EXPECT_EQ(main_scene::s_info_scr->title->text->text, T("Мало денег"));
  EXPECT_EQ(main_scene::s_info_scr->text->text->text,
            T("Заработайте 10 монет. Для этого надо построить начальное здание два раза"));
  main_scene::s_info_scr->visible = false;

  main_param::total_money = 10;
  tap(*scene->button_3);
  EXPECT_TRUE(main_scene::s_workers_scr->visible);
  EXPECT_EQ(Lworkers::status_open_buton, 1);
  EXPECT_EQ(scene_recorder().event_count("flury_first_worker"), 1);
  EXPECT_FALSE(main_scene::s_info_scr->visible);

  // With no money left the button must still open the window, because the first opening set
  // status_open_buton to 1. The event count stays at 1, so the opening is reported once.
  main_param::total_money = 0;
  tap(*scene->button_0);
  EXPECT_FALSE(main_scene::s_workers_scr->visible);
  tap(*scene->button_3);
  EXPECT_TRUE(main_scene::s_workers_scr->visible);
  EXPECT_EQ(scene_recorder().event_count("flury_first_worker"), 1);
}

// Each gated button: the box below the level it needs, the window from it.
struct Gate {
  const char* name;
  int state;       // tutorial state that shows the button
  int low, high;   // a level it refuses at and one it opens at
  const char* text;  // the refusal's text key
};

TEST_F(Main_screen, EachMenuGateRefusesWithItsBoxAndOpensItsWindow) {
  const Gate gates[] = {
      {"lab", 5, 3, 4, "Нужен четвертый уровень, чтобы получить доступ."},
      {"city", 6, 9, 10, "Нужен десятый уровень, чтобы получить доступ."},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.name);
    const bool lab = std::string(g.name) == "lab";
    Uni_griditem* button = lab ? scene->button_5 : scene->button_6;
    // The casts are needed because the two windows are pointers to different classes, and the
    // conditional operator needs one common type.
    Uni_screen* window = lab ? static_cast<Uni_screen*>(main_scene::s_Lab_scr)
                             : static_cast<Uni_screen*>(main_scene::s_city_scr);
    // Two separate conditions are at work: the tutorial state makes the button visible, the level
    // decides what a tap on it does. At the low level the button must therefore show and still
    // refuse.
    Lmain_scene::main_text_study = g.state;
    Lcompany::level_company = g.low;
    full_redraw();
    ASSERT_TRUE(button->visible());
    tap(*button);
    EXPECT_FALSE(window->visible);
    ASSERT_TRUE(main_scene::s_info_scr->visible);
    EXPECT_EQ(main_scene::s_info_scr->title->text->text, T("Низкий уровень"));
    EXPECT_EQ(main_scene::s_info_scr->text->text->text, T(g.text));
    tap(main_scene::s_info_scr->item("close"));
    EXPECT_FALSE(main_scene::s_info_scr->visible);

    Lcompany::level_company = g.high;
    full_redraw();
    tap(*button);
    EXPECT_TRUE(window->visible);
    EXPECT_FALSE(main_scene::s_info_scr->visible);
    // Home closes the window just opened, so the next gate starts from the bare main screen.
    tap(*scene->button_0);
  }
  // The loop itself last set the state to 6 for the city, so the 7 can only come from opening the
  // window.
  EXPECT_EQ(Lmain_scene::main_text_study, 7) << "opening the city ends the tutorial";
}

TEST_F(Main_screen, TheCompanyButtonNeedsABuildingAndHidesFiveChildren) {
  // Level 2 is enough to show the button, but no house has been finished yet, so the tap is
  // refused.
  Lcompany::level_company = 2;
  full_redraw();
  ASSERT_TRUE(scene->button_1->visible());
  tap(*scene->button_1);
  EXPECT_FALSE(main_scene::s_company_scr->visible);
  EXPECT_EQ(main_scene::s_info_scr->title->text->text, T("Не сейчас"));
  EXPECT_EQ(main_scene::s_info_scr->text->text->text, T("Сначала постройте хотя бы одно здание"));
  main_scene::s_info_scr->visible = false;

  main_param::first_build = 1;
  // Shown by hand so that opening the company window has a child window to hide.
  company_scr::s_upgrade_office->visible = true;
  tap(*scene->button_1);
  EXPECT_TRUE(main_scene::s_company_scr->visible);
  EXPECT_FALSE(company_scr::s_upgrade_office->visible);
  EXPECT_EQ(scene_recorder().event_count("flury_first_company"), 1);
}

TEST_F(Main_screen, TheBuildingListOpensFromStateFourWithoutATest) {
  Lmain_scene::main_text_study = 3;
  full_redraw();
  EXPECT_FALSE(scene->button_4->visible());
  Lmain_scene::main_text_study = 4;
  full_redraw();
  // Still a fresh game with level 1, 4 money and no houses, so state 4 alone is enough to get in.
  tap(*scene->button_4);
  EXPECT_TRUE(main_scene::s_building_scr->visible);
  // Opening a main window hides the others.
  scene->f_object_nomer25x25_click();
  EXPECT_TRUE(main_scene::s_get_real_coins->visible);
  EXPECT_FALSE(main_scene::s_building_scr->visible);
}

TEST_F(Main_screen, TheSwitchesFlipAndApplyTheVolumes) {
  ASSERT_EQ(audio.plays.size(), 1u);  // the music started at the first redraw
  // Keeps the handle of the playing track, to show below that the volume change went to that same
  // track.
  const int music = Main::music_1;
  tap(*scene->on_mus);
  EXPECT_EQ(Main::mus_on, 0);
  EXPECT_TRUE(scene->not_mus->visible());
  EXPECT_DOUBLE_EQ(audio.volumes.back().second, 0);
  tap(*scene->not_mus);  // the off picture lies above: it takes the tap
  EXPECT_EQ(Main::mus_on, 1);
  EXPECT_FALSE(scene->not_mus->visible());
  EXPECT_DOUBLE_EQ(audio.volumes.back().second, 0.4);
  EXPECT_EQ(audio.volumes.back().first, music);
  // The switches play no click either: two switch taps have been made and the music is still the
  // single entry.
  EXPECT_EQ(audio.plays.size(), 1u) << "the track is never restarted";

  tap(*scene->on_sound);
  EXPECT_EQ(Main::sound_on, 0);
  EXPECT_TRUE(scene->not_sound->visible());
  tap(400, 300);
  EXPECT_DOUBLE_EQ(audio.plays.back().volume, 0) << "the click plays silently";
  tap(*scene->not_sound);
  EXPECT_EQ(Main::sound_on, 1);
  // The picture names run crosswise to the fields: not_sound wears music_off and not_mus wears
  // sound_off. The test holds this pairing, so renaming on one side alone breaks it.
  EXPECT_EQ(scene->not_sound->grid_item->text_texture, "music_off");
  EXPECT_EQ(scene->not_mus->grid_item->text_texture, "sound_off");
}

// The openers' argument decides whether the other main windows are hidden first: 1 hides them, 0
// leaves them. Message boxes and rating prompts stay in both cases.
TEST_F(Main_screen, OpenersHideMainWindowsOnlyWhenAsked) {
  scene->s_company_scr_show(1);
  ASSERT_TRUE(main_scene::s_company_scr->visible);
  // A rating prompt opens with 0: the main window stays beneath it.
  scene->popr_1();
  EXPECT_TRUE(main_scene::s_poproshaika1->visible);
  EXPECT_TRUE(main_scene::s_company_scr->visible);
  // Showing a shown window again leaves it shown.
  scene->s_company_scr_show(0);
  EXPECT_TRUE(main_scene::s_company_scr->visible);
  // A main window opened with 1 hides the others, not the overlays.
  info_scr& box = *main_scene::s_info_scr;
  box.generate_info_scr("t", "b");
  scene->s_city_scr_show(1);
  EXPECT_FALSE(main_scene::s_company_scr->visible);
  EXPECT_TRUE(main_scene::s_city_scr->visible);
  EXPECT_TRUE(main_scene::s_poproshaika1->visible);
  EXPECT_TRUE(box.visible);
  // Home hides every main window and redraws nothing.
  full_redraws = 0;
  scene->first_click();
  EXPECT_FALSE(main_scene::s_city_scr->visible);
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(full_redraws, 0);
}

TEST_F(Main_screen, LevelTextReplacesOnlyTheFirstOne) {
  // 21 is chosen because it contains a 1 itself: replacing the 1 again in the finished text would
  // spoil the number.
  Lcompany::level_company = 21;
  full_redraw();
  EXPECT_EQ(scene->level_text->text->text, "Level: 21");
}

TEST_F(Main_screen, AnotherSelectedTypeChangesPicturesMoneyAndBar) {
  // The type must be open as well as selected, since a selected closed type falls back to type 0.
  // Type 1 needs 60 points and pays 15.
  Lbuilding::building_array[1].open = 1;
  Lbuilding::building_array[1].now_build_point = 7;
  Lmain_scene::selected_house = 1;
  full_redraw();
  EXPECT_EQ(scene->img_hause->grid_item->text_texture, "house2_110");
  EXPECT_EQ(scene->mini_hause->grid_item->text_texture, "house2_110");
  // Both pictures use the same texture, so the widths, 40 for the small one and 110 for the large
  // one, must be set separately.
  EXPECT_FLOAT_EQ(scene->mini_hause->g()->width, q::r(40));
  EXPECT_FLOAT_EQ(scene->img_hause->g()->width, q::r(110));
  EXPECT_EQ(scene->left_text->text->text, " = 15");
  EXPECT_EQ(scene->polz_polz_main_scr->polz_text->text->text, "7 / 60");
  tap(400, 300);
  EXPECT_EQ(Lbuilding::building_array[1].now_build_point, 8);
}

TEST_F(Main_screen, ASelectionThatNamesNoOpenTypeShowsAndBuildsTypeZero) {
  // Type 1 exists but is closed in a fresh game; 11 and -3 are no valid choice at all.
  for (int bad : {1, 11, -3}) {
    SCOPED_TRACE(bad);
    Lmain_scene::selected_house = bad;
    full_redraw();
    EXPECT_EQ(Lmain_scene::selected_house, 0);
    EXPECT_EQ(scene->img_hause->grid_item->text_texture, "house1_110");
    const double before = points();
    // The redraw has just repaired the selection, so it is spoiled again to show that a tap copes
    // with it without a redraw in between.
    Lmain_scene::selected_house = bad;
    tap(400, 300);
    EXPECT_EQ(points(), before + 1);
  }
}

TEST_F(Main_screen, TheModelsMessagesReachTheBoxes) {
  Lbuilding::switch_auto_building(0);  // the last type the builders work on
  ASSERT_TRUE(main_scene::s_info_scr->visible);
  EXPECT_EQ(main_scene::s_info_scr->title->text->text, T("Вы не можете это сделать"));
  Lcompany::buy_new_from_real();  // 150 premium coins against 99
  ASSERT_TRUE(main_scene::s_info_scr_not_real_money->visible);
  EXPECT_EQ(main_scene::s_info_scr_not_real_money->text->text->text, "You need 150");

  // A move hides the city and company windows, without a redraw.
  scene->s_city_scr_show(1);
  // Set directly, because opening the city window with 1 has just hidden the other main windows.
  main_scene::s_company_scr->visible = true;
  full_redraws = 0;
  Lcity::reset();
  EXPECT_FALSE(main_scene::s_city_scr->visible);
  EXPECT_FALSE(main_scene::s_company_scr->visible);
  EXPECT_EQ(full_redraws, 0);

  // A type opened by the model becomes the shown one.
  Lcompany::you_have_stars = 100;
  Lcompany::price_for_new_build();
  Lcompany::buy_new_house();
  // Buying opened the next type, index 1, and selected it. With two types open the chooser button
  // appears too.
  EXPECT_EQ(Lmain_scene::selected_house, 1);
  EXPECT_EQ(scene->img_hause->grid_item->text_texture, "house2_110");
  EXPECT_TRUE(scene->chose_builds->visible());
}

class Wide_screen : public Game_env {
 public:
  // The test framework runs the constructor before SetUp, so the size is in place when the game is
  // set up.
  Wide_screen() { screen_w = 1920, screen_h = 1080; }
};

TEST_F(Wide_screen, TheMenuMovesToTheEdgeAndTheShadowsGo) {
  const double L = scene->left;
  // A left offset above -10 is what selects the wide layout here; the narrow test asserts the
  // opposite side. If this fails, the positions below mean nothing.
  ASSERT_GT(L, -10);
  for (Uni_griditem* b : {scene->button_0, scene->button_3, scene->button_1, scene->button_4,
                          scene->button_5, scene->button_6})
    EXPECT_EQ(b->x(), conv::to_int(L + 20));
  EXPECT_EQ(scene->level_text->x(), conv::to_int(L + 120));
  EXPECT_EQ(scene->bonus_btn->x(), conv::to_int(L + 120));
  EXPECT_FALSE(scene->left_shadow->visible());
  EXPECT_FALSE(scene->right_shadow->visible());
  EXPECT_EQ(scene->on_mus->x(), conv::to_int(L + 720));
  EXPECT_EQ(scene->not_mus->y(), 10);
  EXPECT_EQ(scene->on_sound->y(), 60);
  main_param::total_money = 10;
  full_redraw();  // state 1 from here; the arrow follows from the next redraw
  EXPECT_FALSE(scene->left_arrow->visible());
  full_redraw();
  EXPECT_TRUE(scene->left_arrow->visible());
  EXPECT_EQ(scene->left_arrow->x(), conv::to_int(L + 80));
  EXPECT_EQ(scene->left_arrow->y(), 97);
  tap(*scene->button_3);
  EXPECT_TRUE(main_scene::s_workers_scr->visible);
  full_redraw();
  EXPECT_FALSE(scene->left_arrow->visible()) << "hidden while the staff window shows";
}

class Narrow_screen : public Game_env {
 public:
  Narrow_screen() { screen_w = 1024, screen_h = 768; }
};

TEST_F(Narrow_screen, TheMenuStaysAndTheShadowsShow) {
  ASSERT_LT(scene->left, -10);
  EXPECT_EQ(scene->button_0->x(), conv::to_int(scene->left + 90));
  EXPECT_TRUE(scene->left_shadow->visible());
  EXPECT_TRUE(scene->right_shadow->visible());
  main_param::total_money = 10;
  // Two redraws are needed: the first moves the tutorial to state 1, the second places the arrow
  // for that state.
  full_redraw();
  full_redraw();
  EXPECT_EQ(scene->left_arrow->x(), conv::to_int(scene->left + 145));
  tap(400, 300);
  EXPECT_EQ(points(), 1) << "the tap area works at this fit too";
}

}  // namespace
