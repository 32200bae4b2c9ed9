/*
 * Checks how builders are hired and how they turn elapsed time into build points and experience. A
 * test writes its starting state straight into the shared static arrays, runs a purchase or
 * Lworkers::sec_tic, then reads those arrays and the recorder of scene calls and events. A tick
 * carries through to completed buildings, money and company experience, so changes to those can
 * break expectations here too.
 */
#include "economy_fixture.h"

using W = Lworkers;

// The price is a power of nine set by the number already hired: 9 with none, 81 with one, 729 with
// two. A redraw follows each of the five purchases, but the event goes out for the first alone.
TEST_F(Economy, BuilderPricesAndHiring) {
  EXPECT_EQ(W::count_open_worker(), 0);
  const double prices[] = {9, 81, 729, 6561, 59049};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(W::get_price(), prices[i]) << i;
    EXPECT_EQ(W::price_for_next_worker, prices[i]);
    EXPECT_TRUE(W::buy_new_worker());
    EXPECT_EQ(W::workers_array[i].open, 1);
    EXPECT_EQ(W::open_worker, i + 1);
  }
  EXPECT_EQ(W::workers_array[5].open, 0);
  EXPECT_EQ(rec().event_count("flury_first_hire"), 1);
  EXPECT_EQ(rec().events.size(), 1u);
  EXPECT_EQ(rec().count("full_redraw"), 5);
}

// hire_builders sets the open flags directly and bypasses the purchase, which is why
// flury_first_hire is still 0 at the end.
TEST_F(Economy, HiringPastTheLastBuilderChangesNothing) {
  hire_builders(200);
  rec().clear();
  EXPECT_FALSE(W::buy_new_worker());
  EXPECT_EQ(W::open_worker, 200);
  EXPECT_TRUE(rec().calls.empty());
  EXPECT_TRUE(rec().events.empty());
  EXPECT_EQ(main_param::flury_first_hire, 0);
}

TEST_F(Economy, FreshBuildersAreNamedInOrder) {
  for (const auto& w : W::workers_array) {
    ASSERT_FALSE(w.name.empty());
    EXPECT_EQ(w.name.back(), ' ');
    EXPECT_EQ(w.level, 1);
    EXPECT_EQ(w.need_exp, 100);
  }
}

// The hired builders' levels are summed and split evenly over the open types whose switch is on.
// Levels 1, 1 and 2 give 4 points a second, so two such types get 2 apiece.
TEST_F(Economy, BuildersShareTheirPointsAmongAutomaticTypes) {
  struct Case {
    std::vector<int> levels;   // hired builders
    int open;                  // open types
    std::vector<int> off;      // open types with automatic building off
    std::vector<double> want;  // points per type after one second
  };
  const Case cases[] = {
      {{1}, 1, {}, {1, 0, 0}},
      {{1}, 2, {}, {0.5, 0.5, 0}},
      {{1, 1, 2}, 2, {}, {2, 2, 0}},
      {{1, 1, 2}, 3, {1}, {2, 0, 2}},
      {{}, 2, {}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    // SetUp runs once for the whole test, so without this reset points would carry over from the
    // previous case.
    fresh_game();
    open_types(c.open);
    Lbuilding::building_array[5].build_it_with_worker = 1;  // closed: gets nothing
    for (int t : c.off) Lbuilding::building_array[t].build_it_with_worker = 0;
    for (size_t i = 0; i < c.levels.size(); ++i) {
      W::workers_array[i].open = 1;
      W::workers_array[i].level = c.levels[i];
    }
    W::sec_tic(1000);
    for (int t = 0; t < 3; ++t)
      EXPECT_DOUBLE_EQ(Lbuilding::building_array[t].now_build_point, c.want[t])
          << c.levels.size() << " builders, type " << t;
    EXPECT_EQ(Lbuilding::building_array[5].now_build_point, 0);
  }
}

// Milliseconds are rounded to the nearest second, halves going up. When that gives 0, or the time
// is not a number, no scene call may be made.
TEST_F(Economy, ElapsedTimeCountsAsWholeSeconds) {
  struct Case { double ms; double seconds; };
  const Case cases[] = {{1499, 1}, {1500, 2}, {499, 0}, {2600, 3}, {std::nan(""), 0}, {0, 0}};
  for (auto c : cases) {
    fresh_game();
    hire_builders(1);
    Lbuilding::building_array[0].now_build_point = 0;
    W::sec_tic(c.ms);
    EXPECT_EQ(Lbuilding::building_array[0].now_build_point, c.seconds) << c.ms;
    EXPECT_EQ(W::workers_array[0].have_exp, c.seconds) << c.ms;
    if (c.seconds == 0) {
      EXPECT_TRUE(rec().calls.empty()) << c.ms;
    }
  }
}

TEST_F(Economy, FortyEightHoursInOneCall) {
  hire_builders(1);
  W::sec_tic(172800000);
  // One share of 172800 points (the builder's level before this call):
  // 10800 buildings of type 0 in one completion.
  EXPECT_EQ(Lbuilding::building_array[0].count_in_city, 10800);
  EXPECT_EQ(Lbuilding::building_array[0].now_build_point, 0);
  EXPECT_EQ(main_param::total_money, 4 + 10800 * 4);
  EXPECT_EQ(rec().count("full_redraw"), 1);
  EXPECT_GT(Lcompany::level_company, 10);
  // 172800 experience: level 8 (109300 used), 63500 left toward 218700.
  EXPECT_EQ(W::workers_array[0].level, 8);
  EXPECT_EQ(W::workers_array[0].have_exp, 63500);
  EXPECT_EQ(W::workers_array[0].need_exp, 218700);
}

// A level costs three times the one before it. 1300 is 100 + 300 + 900 and lands exactly on level
// 4, while 1299 stays at level 3 with 899 of 900.
TEST_F(Economy, BuilderExperienceLevels) {
  struct Case { double gained; int level; double left; double need; };
  const Case cases[] = {{99, 1, 99, 100},  {100, 2, 0, 300},   {400, 3, 0, 900},
                        {1300, 4, 0, 2700}, {1299, 3, 899, 900}};
  for (auto c : cases) {
    fresh_game();
    W::workers_array[0].have_exp = c.gained;
    W::calculate_exp_for_worker(0);
    EXPECT_EQ(W::workers_array[0].level, c.level) << c.gained;
    EXPECT_EQ(W::workers_array[0].have_exp, c.left) << c.gained;
    EXPECT_EQ(W::workers_array[0].need_exp, c.need) << c.gained;
    EXPECT_EQ(W::persec(0), c.level);
  }
  // A damaged need never loops.
  W::workers_array[1].need_exp = 0;
  W::workers_array[1].have_exp = 5;
  W::calculate_exp_for_worker(1);
  EXPECT_EQ(W::workers_array[1].level, 1);
}

// Points come from the level held before the tick adds its experience: 1 in the first second, 2 in
// the next, 3 together.
TEST_F(Economy, LevelGainedThisSecondCountsFromTheNext) {
  hire_builders(1);
  W::workers_array[0].have_exp = 99;
  W::sec_tic(1000);
  EXPECT_EQ(W::workers_array[0].level, 2);
  EXPECT_EQ(Lbuilding::building_array[0].now_build_point, 1);
  W::sec_tic(1000);
  EXPECT_EQ(Lbuilding::building_array[0].now_build_point, 3);
}

// The skill works as a percentage on experience: one second gives 1.5, so 99 becomes 100.5, which
// pays the 100 for level 2 and leaves 0.5. The tick must refresh office_bonus_3 before it hands
// out experience.
TEST_F(Economy, BrigadiersSpeedUpExperience) {
  hire_builders(1);
  hire_staff(3, 50);
  W::workers_array[0].have_exp = 99;
  W::sec_tic(1000);
  EXPECT_EQ(W::office_bonus_3, 50);
  EXPECT_EQ(W::workers_array[0].level, 2);
  EXPECT_DOUBLE_EQ(W::workers_array[0].have_exp, 0.5);
  EXPECT_EQ(W::workers_array[0].need_exp, 300);
}

// Filling an office place does not update the bonus by itself, so a tick of no length must still
// reach the step that does.
TEST_F(Economy, BuildersTickRecomputesOfficeBonusesEvenWithoutWork) {
  hire_staff(5, 7);
  EXPECT_EQ(W::office_bonus_5, 0);
  W::sec_tic(0);
  EXPECT_EQ(W::office_bonus_5, 7);
}
