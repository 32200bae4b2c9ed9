// The building list and a type's details through taps on the real windows.
#include "Game/Building/building_more_info.h"
#include "Game/Building/building_scr.h"
#include "Uni_core/Uni_float_labels.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "test_company_env.h"

namespace {

// Works on the building list and the details window through touches at computed stage positions,
// then compares the windows with Lbuilding::building_array. A tap on a card adds a build point to
// its type, and its lower button opens the details, where work on the type is switched off or on.
// The list has to be opened, and types opened before it, for the cards to match the state.
class Company_buildings_test : public Company_env {
 protected:
  building_scr& list() { return *main_scene::s_building_scr; }
  building_more_info& details() { return *main_scene::s_building_more_info; }
  // The index is also the building type, and it is not range-checked, so callers stay within the
  // existing cards.
  building_zone_item& card(int n) {
    return *static_cast<building_zone_item*>(list().zone_object_nomer599x300->array_of_items[n]);
  }
  // A tap on a widget of card n of the unscrolled list.
  void tap_card(int n, const Uni_griditem& it) {
    // Adds up the list's offset in the scene, the zone's origin, 220 for each card before this one
    // and the widget's own place, then goes to the widget's middle. The scroll position is left
    // out, so a moved list would be missed.
    tap(list().left - scene->left + zones::building_scr_zone.x + n * 220 + it.x() +
            it.width_start / 2.0,
        zones::building_scr_zone.y + it.y() + it.height_start / 2.0);
  }
};

TEST_F(Company_buildings_test, FreshCardShowsTypeZeroAndSixteenTapsBuildOne) {
  open_list();
  ASSERT_TRUE(list().visible);
  EXPECT_TRUE(card(0).visible);
  EXPECT_FALSE(card(1).visible);
  EXPECT_EQ(text_of(*card(0).level), "1 lvl");
  EXPECT_EQ(text_of(*card(0).za_postroiky), "4$ " + T("за постройку"));
  EXPECT_EQ(list().zone_object_nomer599x300->content_length, 220);

  const double money0 = main_param::total_money;
  // Each tap gives one point. The sixteenth completes the building, which pays 4 and sets the
  // points back to 0.
  for (int i = 0; i < 16; ++i) tap_card(0, *card(0).click_zone);
  EXPECT_DOUBLE_EQ(main_param::total_money, money0 + 4);
  EXPECT_DOUBLE_EQ(Lbuilding::building_array[0].now_build_point, 0);
  // One label rises per tap and the pool has ten places, so sixteen taps leave the counter at 16 -
  // 10 = 6.
  EXPECT_EQ(card(0).object_nomer198x198->nomer_of_array_10, 6);
}

TEST_F(Company_buildings_test, ListLengthFollowsOpenTypes) {
  // Each open type adds a card of 220: 3 * 220 = 660 and 11 * 220 = 2420.
  const std::pair<int, int> cases[] = {{2, 440}, {3, 660}, {11, 2420}};
  for (auto [open, length] : cases) {
    SCOPED_TRACE(open);
    open_types(open);
    open_list();
    EXPECT_EQ(list().zone_object_nomer599x300->content_length, length);
    EXPECT_TRUE(card(open - 1).visible);
    // With all eleven types open there is no next card to look at.
    if (open < 11) { EXPECT_FALSE(card(open).visible); }
  }
}

TEST_F(Company_buildings_test, ADragThatBeganOnACardStillActsWhenTheFingerLifts) {
  open_types(3);  // 660 against 599: the list scrolls by 61
  open_list();
  auto& z = *list().zone_object_nomer599x300;
  // Dragged by card 1's upper part: the list moves and the card gets its point.
  const double before = Lbuilding::building_array[1].now_build_point;
  // A point 100 inside card 1, whose left edge is 220 from the start of the list.
  const double x = list().left - scene->left + zones::building_scr_zone.x + 220 + 100;
  drag(x, 200, x - 150, 200);
  // The finger moves 150, but the list stops at its limit of 660 - 599 = 61.
  EXPECT_EQ(z.pos, -61);
  EXPECT_DOUBLE_EQ(Lbuilding::building_array[1].now_build_point, before + 1);
  EXPECT_FALSE(details().visible);
  // Dragged back by card 2's details button: the details of type 2 open.
  const double bx = x + 220 - 61;
  drag(bx, zones::building_scr_zone.y + 260, bx + 150, zones::building_scr_zone.y + 260);
  EXPECT_EQ(z.pos, 0);
  ASSERT_TRUE(details().visible);
  EXPECT_EQ(details().nomer, 2);
}

TEST_F(Company_buildings_test, DetailsShowTheTypeAndTheLastOnTypeCannotStop) {
  open_list();
  tap_card(0, *card(0).down_button);
  ASSERT_TRUE(details().visible);
  EXPECT_TRUE(list().visible);
  EXPECT_EQ(details().nomer, 0);
  EXPECT_EQ(text_of(*details().text_panel_left), T("Строится"));
  EXPECT_EQ(text_of(*details().button_down), T("Выключить"));
  EXPECT_EQ(text_of(*details().values[0]), "5");
  EXPECT_EQ(text_of(*details().values[1]), "1");

  // Type 0 is the only open type, so switching it off would leave nothing to build; the tap brings
  // a refusal and the flag stays 1.
  tap(*details().button_down);
  EXPECT_TRUE(box().visible);
  EXPECT_EQ(box_title(), T("Вы не можете это сделать"));
  EXPECT_EQ(Lbuilding::building_array[0].build_it_with_worker, 1);
}

TEST_F(Company_buildings_test, TwoOpenTypesSwitchOffThenOnAgain) {
  open_types(2);
  open_list();
  tap_card(0, *card(0).down_button);
  // With a second type open the same tap is accepted, without a message box.
  tap(*details().button_down);
  EXPECT_FALSE(box().visible);
  EXPECT_EQ(Lbuilding::building_array[0].build_it_with_worker, 0);
  EXPECT_EQ(text_of(*details().text_panel_left), T("Остановленно"));
  // The button's look follows the action it offers: red while the type is being built and can be
  // stopped, plain once it is stopped.
  EXPECT_EQ(details().button_down->grid_item->text_texture, "button02");
  tap(*details().button_down);
  EXPECT_EQ(Lbuilding::building_array[0].build_it_with_worker, 1);
  EXPECT_EQ(details().button_down->grid_item->text_texture, "button02_red");

  details().show_nomer(9);
  const char* nine[] = {"0", "0", "0", "250", "100"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(text_of(*details().values[i]), nine[i]) << i;
  // Types count from 0 but the pictures from 1, so type 9 uses house10.
  EXPECT_EQ(details().img_house->grid_item->text_texture, "house10_110");
  tap(20, 20);  // the dimming layer closes it
  EXPECT_FALSE(details().visible);
}

}  // namespace
