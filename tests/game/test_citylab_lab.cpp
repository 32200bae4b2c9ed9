// The lab window: its level-up rows with their prices and refusals, the two
// tabs, and the research tab with its science points and rising labels,
// through taps on the real windows of the main scene.
#include "test_citylab_env.h"

namespace {

// Tests write the static game state directly (levels, money, science points), call full_redraw so
// the lab window takes it in, then tap real buttons and compare both the model and the texts on
// screen. Rows belong to the level tab, while points and rising labels belong to the research tab,
// which gets its gains from Llab::ef. The order matters: state written after a redraw is not yet
// reflected in the buttons, and one test relies on exactly that.
class Lab_test : public Citylab_env {
 protected:
  // The flag only picks which of the two button pictures is touched; it does not check that this
  // picture is showing. Callers pass what they expect after the last redraw, since the touch goes
  // to a stage position and not to the item itself.
  void tap_up(int type, bool active) {
    level_zone_item& r = lab_row(type);
    tap_on(active ? *r.buy_btn_up_btn_active : *r.buy_btn_up_btn_passive);
  }
};

TEST_F(Lab_test, FirstRowShowsPriceAndIncomesOfAFreshGame) {
  open_lab();
  ASSERT_TRUE(lab().visible);
  ASSERT_TRUE(level_tab().visible);
  EXPECT_FALSE(research().visible);
  level_zone_item& r = lab_row(0);
  EXPECT_TRUE(r.visible);
  EXPECT_FALSE(lab_row(1).visible);
  EXPECT_DOUBLE_EQ(r.this_price, 20);
  EXPECT_EQ(text_of(*r.price_text), "20");
  EXPECT_EQ(text_of(*r.level_this), "1");
  // The translated sentence carries a sample number, which is swapped for the expected one, so the
  // check does not depend on the wording: 4 is the income now, 6 the income after the level-up.
  EXPECT_EQ(text_of(*r.Top_text),
            Translater::replace_first(T("Поднять прибыльность стройки до 100$"), "100", "6"));
  EXPECT_EQ(text_of(*r.text2),
            Translater::replace_first(T("(Текущая прибыльность 50$)"), "50", "4"));
  EXPECT_FALSE(shown(*r.buy_btn_up_btn_active));  // 4 money of a fresh game
}

TEST_F(Lab_test, PricesFollowLevelAndBaseMoney) {
  struct Case {
    int type, level;
    double price;
    const char* shown;
  };
  // At level 2 types 0 and 1 both cost 2.5 times their level 1 price: 50 against 20, and 187.5
  // against 75. Only the text is shortened: this_price stays 187.5 while the row shows 188, and
  // 2187500 shows as 2.19M.
  const Case cases[] = {{0, 1, 20, "20"},     {0, 2, 50, "50"},    {0, 3, 90, "90"},
                        {0, 4, 140, "140"},   {1, 1, 75, "75"},    {1, 2, 187.5, "188"},
                        {9, 1, 500000, "500K"}, {10, 7, 2187500, "2.19M"}};
  // A fresh game opens only type 0, and the cases reach up to type 10.
  open_types(11);
  open_lab();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.level));
    Lbuilding::building_array[c.type].level = c.level;
    full_redraw();
    EXPECT_DOUBLE_EQ(lab_row(c.type).this_price, c.price);
    EXPECT_EQ(text_of(*lab_row(c.type).price_text), c.shown);
  }
}

TEST_F(Lab_test, LevelUpChargesTheExactPriceOnce) {
  struct Case {
    const char* what;
    int type, level;
    double money, left;
  };
  // The second case has less money than the rounded label asks: 187.5 against a shown 188. It
  // passes only if the purchase compares and charges the exact price. In the third, 100 - 90
  // leaves 10, so a second charge would show at once.
  const Case cases[] = {
      {"money exactly the price", 0, 1, 20, 0},
      {"a fraction of a price", 1, 2, 187.5, 0},
      {"more than enough", 0, 3, 100, 10},
  };
  open_types(2);
  open_lab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lbuilding::building_array[c.type].level = c.level;
    main_param::total_money = c.money;
    // Level and money were written behind the window's back; the redraw refreshes the price and
    // brings up the active button that the next line requires.
    full_redraw();
    ASSERT_TRUE(shown(*lab_row(c.type).buy_btn_up_btn_active));
    tap_up(c.type, true);
    EXPECT_DOUBLE_EQ(main_param::total_money, c.left);
    EXPECT_EQ(Lbuilding::building_array[c.type].level, c.level + 1);
    EXPECT_EQ(text_of(*lab_row(c.type).level_this), std::to_string(c.level + 1));
    // The next price is higher than what is left: the inactive look at once.
    EXPECT_FALSE(shown(*lab_row(c.type).buy_btn_up_btn_active));
    EXPECT_FALSE(box().visible);
  }
  // The construction need follows the level: type 0 at level 4.
  EXPECT_DOUBLE_EQ(Lbuilding::building_array[0].need_build_point, Lbuilding::need_point_to_build(0));
}

TEST_F(Lab_test, ShortMoneyIsRefusedAndTheInactiveButtonStillWorks) {
  open_lab();
  // One hundredth below the price of 20, so a comparison on rounded money would wrongly let it
  // through.
  main_param::total_money = 19.99;
  full_redraw();
  tap_up(0, false);
  EXPECT_TRUE(box().visible);
  EXPECT_EQ(text_of(*box().title), T("Нехватает средств"));
  EXPECT_EQ(text_of(*box().text), T("У вас недостаточно денег, чтобы сделать это"));
  EXPECT_DOUBLE_EQ(main_param::total_money, 19.99);
  EXPECT_EQ(Lbuilding::building_array[0].level, 1);
  box().visible = false;

  // NaN makes every ordered comparison false, so a test of the form "money < price" would not
  // refuse it. The level is checked but not the money, because NaN is not equal even to itself.
  main_param::total_money = NAN;
  full_redraw();
  tap_up(0, false);
  EXPECT_TRUE(box().visible);
  EXPECT_EQ(Lbuilding::building_array[0].level, 1);
  box().visible = false;

  // Money arrives between redraws: the inactive picture levels up.
  main_param::total_money = 25;
  // There is no redraw after the money was set, so the row still has the look of the refused
  // state. The tap must judge the money as it is now: 25 - 20 leaves 5.
  tap_up(0, false);
  EXPECT_FALSE(box().visible);
  EXPECT_EQ(Lbuilding::building_array[0].level, 2);
  EXPECT_DOUBLE_EQ(main_param::total_money, 5);
}

TEST_F(Lab_test, ListScrollsFromFourOpenTypes) {
  struct Case {
    int open;
    int32_t length, farthest;
  };
  // Each open type adds 90 to the content. The farthest position follows from a viewport of 289:
  // 360 - 289 = 71 and 990 - 289 = 701, while 270 fits and cannot move.
  const Case cases[] = {{1, 90, 0}, {3, 270, 0}, {4, 360, -71}, {11, 990, -701}};
  open_lab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    open_types(c.open);
    full_redraw();
    Uni_zone& z = *level_tab().zone;
    EXPECT_EQ(z.content_length, c.length);
    for (int i = 0; i < 11; ++i) {
      EXPECT_EQ(lab_row(i).visible, i < c.open) << i;
      // Closed rows are hidden but keep their place in the column, so this holds for all eleven.
      EXPECT_EQ(lab_row(i).y, q::r(z.pos) + q::r(i * 90)) << i;
    }
    // Four drags of 270 add up to 1080, more than the longest way of 701, so the list must stop at
    // its limit and not where the finger does.
    for (int k = 0; k < 4; ++k) drag(300, 430, 300, 160);
    EXPECT_EQ(z.pos, c.farthest);
    for (int k = 0; k < 4; ++k) drag(300, 160, 300, 430);
    EXPECT_EQ(z.pos, 0);
  }
}

// Three open types (270 against the viewport) cannot scroll, eleven can: a
// drag from either level-up button never buys, and a touch that stays within
// the threshold buys once.
TEST_F(Lab_test, ADragFromALevelUpButtonBuysNothing) {
  for (int open : {3, 11}) {
    SCOPED_TRACE(open);
    open_types(open);
    // Both rounds use the same statics, and the first one ends with this type at level 2 and no
    // money.
    Lbuilding::building_array[2].level = 1;
    main_param::total_money = 1e9;
    open_lab();
    full_redraw();
    Uni_zone& z = *level_tab().zone;
    level_zone_item& row = lab_row(2);
    for (auto [dx, dy] : drags_away) {
      drag_from(*row.buy_btn_up_btn_active, dx, dy);
      EXPECT_DOUBLE_EQ(main_param::total_money, 1e9) << dx << "," << dy;
      EXPECT_EQ(Lbuilding::building_array[2].level, 1);
    }
    // With eleven types open the same drags also scroll the list, and their sum leaves it at -150;
    // the shorter list stays at 0.
    EXPECT_EQ(z.pos, open == 11 ? -150 : 0);
    // A small slip of the finger still counts as a tap, and type 2 at level 1 costs 500.
    drag_from(*row.buy_btn_up_btn_active, 8, -8);
    EXPECT_DOUBLE_EQ(main_param::total_money, 1e9 - 500);
    EXPECT_EQ(Lbuilding::building_array[2].level, 2);

    // The inactive button beneath refuses only a touch that stayed on it.
    main_param::total_money = 0;
    // With no money the redraw hides the active picture, which uncovers the inactive one for the
    // drags below.
    full_redraw();
    ASSERT_FALSE(row.buy_btn_up_btn_active->visible());
    drag_from(*row.buy_btn_up_btn_passive, -120, 0);
    EXPECT_FALSE(box().visible);
    drag_from(*row.buy_btn_up_btn_passive, 0, 5);
    EXPECT_TRUE(box().visible);
    box().visible = false;
    // Brings the list back to the top before closing, so the next round does not start from a
    // scrolled position.
    z.pos = 0;
    z.repos();
    tap_on(lab(), "cross");
  }
}

TEST_F(Lab_test, TabsSwitchAndTheLastOneComesBack) {
  open_lab();
  tap_on(lab(), "object_nomer155x40__6");
  EXPECT_TRUE(research().visible);
  EXPECT_FALSE(level_tab().visible);
  // Closing the window must not reset the chosen tab: the next opening shows research again
  // without a tap on its button.
  tap_on(lab(), "cross");
  EXPECT_FALSE(lab().visible);
  open_lab();
  EXPECT_TRUE(research().visible);
  EXPECT_FALSE(level_tab().visible);
  // A tap on the active marker reaches the tab button beneath.
  tap_on(research(), "tab_active");
  EXPECT_TRUE(research().visible);
  tap_on(lab(), "object_nomer155x40");
  EXPECT_TRUE(level_tab().visible);
  EXPECT_FALSE(research().visible);
  // The lab was opened twice, yet the event was sent once; the flag stays at 1.
  EXPECT_EQ(events("flury_lab"), 1);
  EXPECT_EQ(main_param::flury_lab, 1);
}

TEST_F(Lab_test, ResearchShowsThePointsInShortForm) {
  struct Case {
    double points;
    const char* shown;
  };
  // The number of decimals shrinks as the value grows: 0.05 is padded to three, 1.5 keeps one, and
  // 12.34 is cut to 12.
  const Case cases[] = {{0, "0"}, {0.05, "0.050"}, {1.5, "1.5"}, {12.34, "12"}};
  open_lab();
  tap_on(lab(), "object_nomer155x40__6");
  for (const Case& c : cases) {
    Llab::points_lab = c.points;
    full_redraw();
    EXPECT_EQ(text_of(*research().sience_points), c.shown) << c.points;
  }
}

TEST_F(Lab_test, EverySecondTickALabelRisesFromThePointsBox) {
  Lworkers::office_bonus_5 = 5;
  open_lab();
  tap_on(lab(), "object_nomer155x40__6");
  Uni_float_labels& pool = *research().sciense_move;
  // Brings the tween clock up to the game's time before a label starts, because the later steps of
  // 1000 and 1600 are counted from this moment.
  pf::tweens().advance(Main::now_date_time);
  // The first tick gives nothing; the second adds the bonus times 0.01, here 5 * 0.01 = 0.05, and
  // takes one pair from the pool.
  Llab::ef();
  EXPECT_EQ(pool.nomer_of_array_10, 0);
  Llab::ef();
  ASSERT_EQ(pool.nomer_of_array_10, 1);
  full_redraw();
  EXPECT_DOUBLE_EQ(Llab::points_lab, 0.05);
  EXPECT_EQ(text_of(*research().sience_points), "0.050");
  pf::TextField& t = *pool.array_10_text[0]->text;
  EXPECT_EQ(t.text, "+0.05");
  EXPECT_FLOAT_EQ(t.alpha, 1);
  // Text and picture hang off one point, left + 190: the text field starts 150 to its left, the
  // picture 32 to its right.
  EXPECT_DOUBLE_EQ(pool.po_10.x, research().left + 190);
  EXPECT_EQ(t.x, q::r(research().left + 190 - 150));
  EXPECT_EQ(pool.array_10_img[0]->g->x, q::r(research().left + 190 + 32));
  EXPECT_EQ(t.y, q::r(142));
  pf::tweens().advance(Main::now_date_time + 1000);
  EXPECT_EQ(t.y, q::r(142 - 68));
  pf::tweens().advance(Main::now_date_time + 1600);
  EXPECT_FLOAT_EQ(t.alpha, 0);

  // With no scientist a "+0" still rises, while the tab is hidden too.
  Lworkers::office_bonus_5 = 0;
  tap_on(lab(), "cross");
  Llab::ef();
  Llab::ef();
  EXPECT_EQ(pool.array_10_text[1]->text->text, "+0");
  EXPECT_EQ(pool.nomer_of_array_10, 2);
  EXPECT_DOUBLE_EQ(Llab::points_lab, 0.05);
  // The pool goes round its ten pairs.
  for (int i = 0; i < 9; ++i) Lab_scr::sciense_label("+1", "science_point", 30, 34);
  // Two pairs were used before the loop, so nine more make eleven, and the counter wraps from 10
  // to 0 and ends at 1.
  EXPECT_EQ(pool.nomer_of_array_10, 1);
}

TEST_F(Lab_test, LabelShowsTheGainWithAtMostTwoDecimals) {
  struct Case {
    int bonus;
    const char* label;
  };
  // Trailing zeros are dropped, so 150 gives +1.5 and 100 gives +1. The 35 matters because 35 *
  // 0.01 is slightly above 0.35 in a double, and the label must not show the tail.
  const Case cases[] = {{0, "+0"}, {5, "+0.05"}, {150, "+1.5"}, {100, "+1"}, {35, "+0.35"},
                        {34, "+0.34"}, {57, "+0.57"}, {110, "+1.1"}};
  open_lab();
  tap_on(lab(), "object_nomer155x40__6");
  Uni_float_labels& pool = *research().sciense_move;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    Llab::points_lab = 0;
    Lworkers::office_bonus_5 = c.bonus;
    // The counter names the slot the next label will take and moves on when it is used, so it has
    // to be read before the ticks.
    const int32_t at = pool.nomer_of_array_10;
    Llab::ef();
    Llab::ef();
    EXPECT_EQ(pool.array_10_text[size_t(at)]->text->text, c.label);
    // The points keep the whole gain; only its label is rounded.
    EXPECT_EQ(Llab::points_lab, c.bonus * 0.01);
  }
}

TEST_F(Lab_test, DraggingTheEmptyResearchListMovesNothing) {
  open_lab();
  tap_on(lab(), "object_nomer155x40__6");
  Uni_zone& z = *research().zone;
  // An upward drag of 170 would scroll a filled list; with a content length of 0 the position must
  // stay at 0, and neither the tab nor the window may close.
  drag(400, 420, 400, 250);
  EXPECT_EQ(z.pos, 0);
  EXPECT_EQ(z.content_length, 0);
  EXPECT_TRUE(research().visible);
  EXPECT_TRUE(lab().visible);
}

}  // namespace
