/*
 * Checks the table of building types: how points become completed buildings, what a building pays,
 * and which types the builders work on. Taps add points through click_build, and
 * build_it_calculate turns whole needs into buildings, money and company experience, then asks the
 * scene for a redraw. Many tests skip the taps by writing now_build_point themselves and calling
 * build_it_calculate. Totals such as how_build_we_must_build and the attractiveness points are
 * stored values, so the method that works them out has to run before they are read.
 */
#include "economy_fixture.h"

using B = Lbuilding;

// A tap adds one point and type 0 needs 16, so the fifteenth changes nothing but the points. The
// sixteenth pays 4 on top of the starting 4 and gives the same 4 as company experience.
TEST_F(Economy, FreshGameSixteenTapsCompleteTheFirstBuilding) {
  for (int i = 0; i < 15; ++i) B::click_build(0);
  EXPECT_EQ(B::building_array[0].count_in_city, 0);
  EXPECT_EQ(rec().count("money_label"), 0);
  EXPECT_EQ(main_param::first_build, 0);

  B::click_build(0);
  EXPECT_EQ(main_param::total_money, 8);
  EXPECT_EQ(Lcompany::now_exp, 4);
  EXPECT_EQ(B::building_array[0].count_in_city, 1);
  EXPECT_EQ(B::building_array[0].now_build_point, 0);
  EXPECT_EQ(main_param::first_build, 1);
  ASSERT_EQ(rec().count("money_label"), 1);
  EXPECT_EQ(rec().of("money_label")[0].n, 4);
  EXPECT_EQ(rec().event_count("flury_first_build"), 1);
  EXPECT_EQ(main_param::flury_first_build, 1);

  for (int i = 0; i < 16; ++i) B::click_build(0);
  EXPECT_EQ(B::building_array[0].count_in_city, 2);
  EXPECT_EQ(rec().event_count("flury_first_build"), 1);  // once per saved game
}

// The flag records that the moment has passed, not that an event was sent. Switching analytics on
// later therefore does not report an old first building as new.
TEST_F(Economy, FirstBuildEventFlagSetEvenWithAnalyticsOff) {
  Main::flurru_use = 0;
  B::building_array[0].now_build_point = 16;
  B::build_it_calculate(0);
  EXPECT_EQ(main_param::flury_first_build, 1);
  EXPECT_EQ(rec().events.size(), 0u);
}

TEST_F(Economy, NeedPerLevel) {
  const double want[] = {16, 17.6, 19.2, 20.8};
  for (int level = 1; level <= 4; ++level) {
    B::building_array[0].level = level;
    EXPECT_NEAR(B::need_point_to_build(0), want[level - 1], 1e-12) << level;
    // The call on the line above has already stored its result in the table, so the field and the
    // method must agree.
    EXPECT_EQ(B::building_array[0].need_build_point, B::need_point_to_build(0));
  }
  B::building_array[9].level = 1;
  EXPECT_EQ(B::need_point_to_build(9), 340000);
}

TEST_F(Economy, FreshTableColumns) {
  // how_much_open also refreshes how_build_we_must_build, so it has to come before the next check.
  EXPECT_EQ(B::how_much_open(), 1);
  EXPECT_EQ(B::how_build_we_must_build, 1);
  for (int t = 0; t < B::type_count; ++t) {
    const auto& b = B::building_array[t];
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(b.open, t == 0 ? 1 : 0);
    EXPECT_EQ(b.build_it_with_worker, 1);
    EXPECT_EQ(b.need_build_point, B::building_array_start_need_point[t]);
    EXPECT_EQ(B::get_count_money(t), B::building_array_get_money[t]);
  }
  EXPECT_EQ(B::building_array_get_money[8], 30000);
  EXPECT_EQ(B::building_array_start_need_point[10], 84000);
  EXPECT_EQ(B::building_array_social_point[9], 250);
}

// The factors multiply: 100 x 2.0 for lab level 3 (half the base per extra level) x 1.10 x 1.25 x
// 1.12 = 308. get_count_money_type1 gives the same product one lab level higher, 2.5 in place of
// 2.0, hence 385.
TEST_F(Economy, MoneyPerBuildingIsTheProductOfItsFactors) {
  // base 100 (type 2), lab level 3, company-wide upgrade 2, own upgrade 1, agents 12
  B::building_array[2].level = 3;
  Lcompany::array_level_upgrades[0] = 2;
  // Index 0 is the company-wide upgrade, so a type's own upgrade sits at its index plus one: 3
  // belongs to type 2.
  Lcompany::array_level_upgrades[3] = 1;
  Lworkers::office_bonus_2 = 12;
  EXPECT_NEAR(B::get_count_money(2), 308, 1e-9);
  EXPECT_NEAR(B::get_count_money_type1(2), 385, 1e-9);
  // Type 3 has no upgrade of its own and lab level 1.
  EXPECT_NEAR(B::get_count_money(3), 200 * 1.10 * 1.12, 1e-9);
}

// The two methods must share the same factors, or the income promised for the next lab level would
// differ from what is paid after the upgrade.
TEST_F(Economy, NextLabLevelMoneyMatchesThatLevel) {
  Lcompany::array_level_upgrades[0] = 3;
  Lworkers::office_bonus_2 = 7;
  for (int t : {0, 5, 10}) {
    Lcompany::array_level_upgrades[t + 1] = t % 3;
    for (int level = 1; level <= 5; ++level) {
      B::building_array[t].level = level;
      double next = B::get_count_money_type1(t);
      B::building_array[t].level = level + 1;
      EXPECT_DOUBLE_EQ(next, B::get_count_money(t)) << t << " " << level;
    }
  }
}

// Several buildings can complete in one call. With 56 points, three needs take 48, 8 stay for the
// next building, and money and experience both rise by 12, with a single redraw.
TEST_F(Economy, CompletionTakesEveryWholeNeed) {
  struct Case { double points; double built; double left; };
  const Case cases[] = {
      {16, 1, 0},           // exactly the need
      {2.7 * 16, 2, 11.2},  // 2.7 needs
      {15.99, 0, 15.99},
      {56, 3, 8},
  };
  for (const auto& c : cases) {
    fresh_game();
    B::building_array[0].now_build_point = c.points;
    B::build_it_calculate(0);
    EXPECT_EQ(B::building_array[0].count_in_city, c.built) << c.points;
    EXPECT_NEAR(B::building_array[0].now_build_point, c.left, 1e-9) << c.points;
    EXPECT_EQ(main_param::total_money, 4 + 4 * c.built) << c.points;
    EXPECT_EQ(Lcompany::now_exp, 4 * c.built) << c.points;
    if (c.built > 0) {
      ASSERT_EQ(rec().count("money_label"), 1);
      EXPECT_EQ(rec().of("money_label")[0].n, 4);  // one building's money, whatever n is
      EXPECT_EQ(rec().count("full_redraw"), 1);
    } else {
      EXPECT_TRUE(rec().calls.empty());
    }
  }
}

TEST_F(Economy, CompletedNeedsAndRemainderAddUpToThePoints) {
  // Points that are a whole number of needs in decimal, but not in binary
  // (17.6 is stored a little above 17.6): the count and the remainder must
  // still add up to the points, never one need more.
  struct Case { int level; double points; double built; double left; };
  const Case cases[] = {
      {2, 88, 5, 0},
      {2, 176, 10, 0},
      {2, 89, 5, 1},
      {1, 2.7 * 16, 2, 11.2},
  };
  for (const auto& c : cases) {
    fresh_game();
    auto& b = B::building_array[0];
    b.level = c.level;
    b.now_build_point = c.points;
    B::build_it_calculate(0);
    const double need = B::need_point_to_build(0);
    EXPECT_EQ(b.count_in_city, c.built) << c.level << " " << c.points;
    EXPECT_NEAR(b.now_build_point, c.left, 1e-9) << c.level << " " << c.points;
    // The remainder stays from 0 up to, but not including, one need. A negative one would charge
    // for points never earned, and a full need left over would be a finished building not yet
    // counted.
    EXPECT_GE(b.now_build_point, 0);
    EXPECT_LT(b.now_build_point, need);
    EXPECT_NEAR(b.count_in_city * need + b.now_build_point, c.points, 1e-9);
  }
}

// The need is 17.6, so 17 taps fall short and the eighteenth leaves 0.4 for the next building. Lab
// level 2 also raises the pay from 4 to 6.
TEST_F(Economy, LevelTwoNeedsEighteenTaps) {
  B::building_array[0].level = 2;
  for (int i = 0; i < 17; ++i) B::click_build(0);
  EXPECT_EQ(B::building_array[0].count_in_city, 0);
  B::click_build(0);
  EXPECT_EQ(B::building_array[0].count_in_city, 1);
  EXPECT_NEAR(B::building_array[0].now_build_point, 0.4, 1e-9);
  EXPECT_EQ(main_param::total_money, 4 + 6);
}

// The label is tied to the house selected on the main scene, which is 0 in a fresh game. Type 1
// pays in full without it, and shows it once selected_house is 1. The 15 experience stays just
// under the 16 needed for company level 2.
TEST_F(Economy, OtherTypeCompletesWithoutLabel) {
  open_types(2);
  B::building_array[1].now_build_point = 60;
  B::build_it_calculate(1);
  EXPECT_EQ(main_param::total_money, 4 + 15);
  EXPECT_EQ(Lcompany::level_company, 1);
  EXPECT_EQ(Lcompany::now_exp, 15);
  EXPECT_EQ(rec().count("money_label"), 0);
  EXPECT_EQ(rec().count("full_redraw"), 1);
  Lmain_scene::selected_house = 1;
  B::building_array[1].now_build_point = 60;
  B::build_it_calculate(1);
  EXPECT_EQ(rec().count("money_label"), 1);
}

// The tap that finds the bad value only resets it to 0 and adds nothing; counting starts with the
// next one. Without the reset, adding 1 to a value that is not a number would never recover.
TEST_F(Economy, PointsThatAreNotANumberStartAgainFromZero) {
  B::building_array[0].now_build_point = std::nan("");
  B::click_build(0);
  EXPECT_EQ(B::building_array[0].now_build_point, 0);
  B::click_build(0);
  EXPECT_EQ(B::building_array[0].now_build_point, 1);
}

// At least one open type must stay on, or the builders' points would have nowhere to go. Closed
// types do not help: their switches are on in a fresh game, yet the only open type still cannot be
// turned off.
TEST_F(Economy, AutomaticBuildingSwitchKeepsOneTypeOn) {
  // One open type: refused, with the message and a redraw.
  B::switch_auto_building(0);
  EXPECT_EQ(B::building_array[0].build_it_with_worker, 1);
  ASSERT_EQ(rec().count("info_scr"), 1);
  EXPECT_EQ(rec().of("info_scr")[0].a, "You can not do that");
  EXPECT_EQ(rec().of("info_scr")[0].b,
            "You can not turn off the construction of all the houses. Builders should work "
            "nonstop");
  EXPECT_EQ(rec().names(), (std::vector<std::string>{"info_scr", "full_redraw"}));

  // Two on: the first can go off, then the second cannot; on always works.
  rec().clear();
  open_types(2);
  B::switch_auto_building(0);
  EXPECT_EQ(B::building_array[0].build_it_with_worker, 0);
  B::switch_auto_building(1);
  EXPECT_EQ(B::building_array[1].build_it_with_worker, 1);
  EXPECT_EQ(rec().count("info_scr"), 1);
  // The accepted change and the refusal both redraw, so the switch on screen matches the table
  // either way.
  EXPECT_EQ(rec().count("full_redraw"), 2);
  B::switch_auto_building(0);
  EXPECT_EQ(B::building_array[0].build_it_with_worker, 1);
  EXPECT_EQ(rec().count("info_scr"), 1);
}

// Four types are open and one of them is switched off, which leaves 3 for the builders to share
// between.
TEST_F(Economy, OpenCountAndBuildersTypes) {
  open_types(4);
  B::building_array[1].build_it_with_worker = 0;
  B::building_array[6].build_it_with_worker = 1;  // closed: not counted
  EXPECT_EQ(B::how_much_open(), 4);
  EXPECT_EQ(B::how_build_we_must_build, 3);
}

// Totals are count times the type's points: three of type 0 give 15 housing and 3 quality, one of
// type 1 gives 25 market and 5 jobs. Type 2 has points in progress but no finished building, so it
// adds nothing.
TEST_F(Economy, AttractivenessTotalsAndMove) {
  open_types(3);
  B::building_array[0].count_in_city = 3;
  B::building_array[1].count_in_city = 1;
  B::building_array[2].level = 2;
  B::building_array[2].now_build_point = 50;
  B::building_array[2].build_it_with_worker = 0;
  B::calculate_points();
  EXPECT_EQ(B::total_house_point, 15);
  EXPECT_EQ(B::total_house_quality, 3);
  EXPECT_EQ(B::total_market_point, 25);
  EXPECT_EQ(B::total_social_point, 0);
  EXPECT_EQ(B::total_worker_point, 5);

  // Only the finished buildings go. Lab level, points in progress, the switch and the open flag
  // must survive, since a move to a new city keeps them.
  B::broke_all_builders();
  B::calculate_points();
  for (const auto& b : B::building_array) EXPECT_EQ(b.count_in_city, 0);
  EXPECT_EQ(B::total_house_point + B::total_house_quality + B::total_market_point +
                B::total_social_point + B::total_worker_point,
            0);
  EXPECT_EQ(B::building_array[2].level, 2);
  EXPECT_EQ(B::building_array[2].now_build_point, 50);
  EXPECT_EQ(B::building_array[2].build_it_with_worker, 0);
  EXPECT_EQ(B::how_much_open(), 3);
}

// Valid types run from 0 to 10, so -1 and 11 sit just outside each end. The methods must check the
// index before touching the array, and those with a result give 0.
TEST_F(Economy, TypesOutsideTheTableAreIgnored) {
  for (int t : {-1, 11, 1000}) {
    B::click_build(t);
    B::build_it_calculate(t);
    B::switch_auto_building(t);
    EXPECT_EQ(B::get_count_money(t), 0);
    EXPECT_EQ(B::need_point_to_build(t), 0);
  }
  EXPECT_TRUE(rec().calls.empty());
  EXPECT_EQ(main_param::total_money, 4);
}
