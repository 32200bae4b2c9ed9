// The three message boxes: their texts, which layer closes which box, the
// shop over the not-enough box, and the way to the office enlargement.
#include "Game/Company/company_scr.h"
#include "Game/Workers/tech_info.h"
#include "Game/Workers/workers_scr.h"
#include "Game/get_real_coins.h"
#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "game_env.h"

namespace {

// Opens each box through generate_info_scr, which replaces title and body and shows the box, then
// sends taps at design points or at named items and reads back the visible flags and texts. The
// boxes are shared statics of main_scene, so the accessors fetch the same objects that the taps
// reach. Where two boxes are open, one tap tests both the stacking order and which layer consumes
// it. full_redraws is a running counter, so a test sets it to zero just before the tap it
// measures.
class Boxes : public Game_env {
 protected:
  info_scr& info() { return *main_scene::s_info_scr; }
  info_scr_not_real_money& coins() { return *main_scene::s_info_scr_not_real_money; }
  nfo_scr_need_more_electro& electro() { return *main_scene::s_nfo_scr_need_more_electro; }
  // Design points inside and outside the 400 x 300 panel in the canvas's middle.
  static constexpr double in_x = 230, in_y = 200, out_x = 120, out_y = 40;
};

TEST_F(Boxes, StartHiddenWithTheirPlaceholderTexts) {
  EXPECT_FALSE(info().visible);
  EXPECT_EQ(info().title->text->text, T("Заголовок"));
  std::string filler;
  for (int i = 0; i < 10; ++i) filler += "Rest of the text. ";
  // The match is exact, so the space after the tenth sentence belongs to the expected text.
  EXPECT_EQ(info().text->text->text, filler);
  EXPECT_EQ(coins().title->text->text, T("У вас нехватает денег"));
  EXPECT_EQ(coins().text->text->text, T("Вам нужно 100"));
  EXPECT_EQ(electro().title->text->text, T("Недостаточно электричества"));
  EXPECT_EQ(electro().text->text->text, T("Вам нужно \nбольше электричества для этого"));
}

TEST_F(Boxes, ASecondCallReplacesBothTexts) {
  info().generate_info_scr("first title", "first text");
  info().generate_info_scr("second title", "second text");
  EXPECT_TRUE(info().visible);
  EXPECT_EQ(info().title->text->text, "second title");
  EXPECT_EQ(info().text->text->text, "second text");
  // The amount is put in by replacing the digits in the translated placeholder: "You need 100"
  // becomes "You need 25". A translation without "100" in it would leave nothing to replace.
  coins().generate_info_scr("a", Translater::replace_first(T("Вам нужно 100"), "100", 25));
  EXPECT_EQ(coins().text->text->text, "You need 25");
  electro().generate_info_scr("x", "y");
  electro().generate_info_scr("x2", "y2");
  EXPECT_EQ(electro().title->text->text, "x2");
}

TEST_F(Boxes, ThePanelHoldsTapsAndTheDimmingLayerClosesTheGeneralBox) {
  info().generate_info_scr("t", "b");
  tap(in_x, in_y);
  EXPECT_TRUE(info().visible) << "a tap on the panel";
  tap(400, 240);
  EXPECT_TRUE(info().visible) << "a tap on the body";
  // Zeroed after the two taps on the panel, so that the count below belongs to the closing tap
  // alone.
  full_redraws = 0;
  tap(out_x, out_y);
  EXPECT_FALSE(info().visible);
  EXPECT_EQ(full_redraws, 1) << "closing redraws everything";
  EXPECT_EQ(Lbuilding::building_array[0].now_build_point, 0) << "nothing beneath was tapped";

  info().generate_info_scr("t", "b");
  tap(info().item("close"));
  EXPECT_FALSE(info().visible);
}

TEST_F(Boxes, TheLaterBoxLiesOnTopAndEachLayerClosesOnlyItsOwnBox) {
  coins().generate_info_scr("coins", "short");
  // Opened last, yet it lies beneath the not-enough box: the stacking order is fixed and does not
  // follow the order of the calls.
  info().generate_info_scr("general", "message");
  EXPECT_TRUE(coins().visible);
  EXPECT_TRUE(info().visible);
  // The not-enough box is later in the stacking order: its layer takes the tap.
  tap(out_x, out_y);
  EXPECT_FALSE(coins().visible);
  EXPECT_TRUE(info().visible);
  tap(out_x, out_y);
  EXPECT_FALSE(info().visible);

  // The electricity box closes only by its buttons.
  electro().generate_info_scr("e", "more");
  info().generate_info_scr("general", "beneath");
  // The same point closed the other two boxes above. Here it must change nothing, neither this box
  // nor the general one under it.
  tap(out_x, out_y);
  EXPECT_TRUE(electro().visible);
  EXPECT_TRUE(info().visible) << "the electricity box's layer swallowed it";
  tap(electro().item("close"));
  EXPECT_FALSE(electro().visible);
  EXPECT_TRUE(info().visible) << "closing one box leaves the others";
}

TEST_F(Boxes, TheShopOpensOverTheNotEnoughBoxAndClosesBackToIt) {
  scene->f_chose_builds_click();  // a main window open beneath
  coins().generate_info_scr("coins", "You need 25");
  tap(coins().item("get"));
  auto& shop = *info_scr_not_real_money::s_get_real_coins;
  EXPECT_TRUE(shop.visible);
  EXPECT_TRUE(coins().visible);
  EXPECT_TRUE(main_scene::s_selected_other_house->visible) << "no main window is hidden";
  EXPECT_FALSE(main_scene::s_get_real_coins->visible) << "the box has its own shop";
  EXPECT_NE(&shop, static_cast<Uni_screen*>(main_scene::s_get_real_coins));
  // The next tap relies on this layer, so the test stops here if the shop has none.
  ASSERT_NE(shop.dark_fon, nullptr);
  tap(40, 10);  // the shop's own dimming layer, beside its large panel
  EXPECT_FALSE(shop.visible);
  EXPECT_TRUE(coins().visible);
  // Closing the shop only uncovers the box, which still holds the text it was opened with.
  EXPECT_EQ(coins().text->text->text, "You need 25");
  tap(coins().item("close"));
  EXPECT_FALSE(coins().visible);
}

TEST_F(Boxes, MoreElectricityOpensTheCompanyWindowWithItsOfficeEnlargement) {
  main_param::total_money = 10;
  tap(*scene->button_3);
  ASSERT_TRUE(main_scene::s_workers_scr->visible);
  // A second window over the staff window, so that the button has two windows to close.
  main_scene::s_tech_info->show_nomer(3);
  electro().generate_info_scr(T("Недостаточно электричества"),
                              T("Вам нужно \nбольше электричества для этого"));
  full_redraws = 0;
  tap(electro().item("more_electro"));
  EXPECT_FALSE(main_scene::s_workers_scr->visible);
  EXPECT_FALSE(main_scene::s_tech_info->visible);
  EXPECT_TRUE(main_scene::s_company_scr->visible);
  EXPECT_TRUE(company_scr::s_upgrade_office->visible);
  EXPECT_FALSE(electro().visible);
  // Five windows change their visibility in this one tap, yet the screen is redrawn in full once.
  EXPECT_EQ(full_redraws, 1);
  EXPECT_EQ(Lcompany::level_company, 1) << "no level gate on this way";
}

}  // namespace
