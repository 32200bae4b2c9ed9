/*
 * Checks that science points grow on alternate calls by a hundredth of the scientists' bonus,
 * first by calling the lab directly and then through the economy tick, which works that bonus out
 * from the hired staff. The last test raises a building's level and checks what changes with it
 * and what must stay.
 */
#include "economy_fixture.h"

TEST_F(Economy, ScienceEverySecondTick) {
  struct Case { int bonus; double per_gain; };
  const Case cases[] = {{0, 0}, {5, 0.05}, {150, 1.5}, {100, 1}, {35, 0.35}};
  for (auto c : cases) {
    fresh_game();
    Lworkers::office_bonus_5 = c.bonus;
    Llab::ef();
    EXPECT_EQ(Llab::points_lab, 0);
    EXPECT_TRUE(rec().calls.empty());
    // With the call above this makes four, so the gains fall on the second and the fourth and
    // tick2 ends at 0. Bonus 35 ends at 0.70 points.
    for (int i = 1; i < 4; ++i) Llab::ef();
    EXPECT_NEAR(Llab::points_lab, 2 * c.per_gain, 1e-12) << c.bonus;
    ASSERT_EQ(rec().count("lab_label"), 2) << c.bonus;
    const auto label = rec().of("lab_label")[0];
    EXPECT_EQ(label.n, c.bonus * 0.01);  // the label's text is the scene's
    EXPECT_EQ(label.b, "science_point");
    EXPECT_EQ(label.w, 30);
    EXPECT_EQ(label.h, 34);
    EXPECT_EQ(Llab::tick2, 0);
  }
}

TEST_F(Economy, ScienceThroughTheEconomyTick) {
  hire_staff(5, 5);  // a scientist: bonus 5, worked out by each tick's builders
  Main::now_date_time = 1e12;
  economy_tick();
  for (int i = 1; i <= 4; ++i) {
    Main::now_date_time = 1e12 + 1001.0 * i;
    economy_tick();
    if (i == 1) {
      EXPECT_EQ(Llab::points_lab, 0);
    }
  }
  EXPECT_NEAR(Llab::points_lab, 0.1, 1e-12);
}

TEST_F(Economy, LabLevelUp) {
  const double need[] = {16, 17.6, 19.2};
  const double money[] = {4, 6, 8};
  Lbuilding::building_array[0].now_build_point = 7;
  Lbuilding::building_array[0].count_in_city = 3;
  for (int i = 1; i < 3; ++i) {
    // Each level adds 1.6 to the need and 2 to the money: 17.6 and 6 at level 2, then 19.2 and 8
    // at level 3.
    Llab::lvl_up(0);
    EXPECT_EQ(Lbuilding::building_array[0].level, i + 1);
    EXPECT_NEAR(Lbuilding::building_array[0].need_build_point, need[i], 1e-12);
    EXPECT_EQ(Lbuilding::get_count_money(0), money[i]);
  }
  EXPECT_EQ(Lbuilding::building_array[0].now_build_point, 7);
  EXPECT_EQ(Lbuilding::building_array[0].count_in_city, 3);
  EXPECT_EQ(rec().count("full_redraw"), 2);
  Llab::lvl_up(11);
  EXPECT_EQ(rec().count("full_redraw"), 2);
}
