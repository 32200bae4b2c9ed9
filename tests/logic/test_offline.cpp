/*
 * Checks how elapsed time is paid out. Two mechanisms share the work: an offline pass, run on the
 * first frame and after a gap of more than two minutes, and an economy tick that works off shorter
 * stretches. Each keeps its own last time, Lidle::time and timer_this_1, and a stretch must not be
 * paid twice when both run in one frame. Time away is capped at 48 hours, and a clock that is
 * unset or runs backwards must not earn anything for the builders. Times are in milliseconds,
 * while the gains are computed from seconds.
 */
#include "economy_fixture.h"

namespace {
constexpr double T0 = 1.7e12;  // a wall-clock time in ms
}

TEST_F(Economy, OfflineGainTable) {
  struct Case { double p, a, t, gain; };
  // Columns are population, attraction, seconds away and the expected gain in whole people.
  // Several later tests reuse these rows: 1000 people at attraction 0 gain 79, and 500 at
  // attraction 1 gain 2043 over 48 hours.
  const Case cases[] = {
      {10, 0, 0, 0},           {1000, 0, 30, 79},         {100, 0.5, 120, 9},
      {1000, 0.5, 3600, 186},  {500, 1, 172800, 2043},    {50000, 0.8, 172800, 54150},
      {2000000, 1, 172800, 720197},
      {50, 0.24, 3600, 15},  // below 100 people: the 100-to-1000 band
  };
  for (auto c : cases) {
    fresh_game();
    Lcity::count_of_people = c.p;
    set_attraction(c.a);
    Lidle::calculate_peoples(c.t);
    EXPECT_NEAR(Lcity::attraction_percent, c.a, 1e-12);
    EXPECT_EQ(Lidle::new_calculate_people, c.gain) << c.p << " " << c.t;
    EXPECT_EQ(Lcity::count_of_people, c.p + c.gain) << c.p << " " << c.t;
  }
}

// From 1e8 people upward the gain must be exactly 0, even at full attraction and the longest time
// that is paid.
TEST_F(Economy, OfflineGainBeyondTheLastBandIsNothing) {
  for (double p : {1e8, 5e9, 2e100}) {
    fresh_game();
    Lcity::count_of_people = p;
    set_attraction(1);
    Lidle::calculate_peoples(172800);
    EXPECT_EQ(Lidle::new_calculate_people, 0) << p;
    EXPECT_EQ(Lcity::count_of_people, p);
  }
}

TEST_F(Economy, FreshInstallFirstFrameGainsNothing) {
  Main::now_date_time = T0;
  economy_frame();
  EXPECT_EQ(Lidle::first_start, 0);
  EXPECT_EQ(Lidle::time, T0);
  EXPECT_EQ(Lcity::count_of_people, 10);
  EXPECT_EQ(Lidle::new_calculate_people, 0);
  EXPECT_EQ(Lidle::new_calculate_money, 0);
  EXPECT_EQ(Lidle::show_idle_scr, 0);
  EXPECT_EQ(main_scene_statics::timer_this_1, T0);  // the tick only took the time
  EXPECT_TRUE(rec().calls.empty());
}

TEST_F(Economy, RestartPaysTheTimeSinceTheSave) {
  // Only 30 s have passed, well under the two-minute limit, but that limit does not hold for the
  // first frame after a start.
  Lidle::time = T0 - 30000;
  Lcity::count_of_people = 1000;
  hire_builders(1);
  Main::now_date_time = T0;
  economy_frame();
  EXPECT_EQ(Lidle::new_calculate_people, 79);
  EXPECT_EQ(Lcity::count_of_people, 1079);
  // 30 points: one building of type 0.
  EXPECT_EQ(Lidle::new_calculate_money, 4);
  EXPECT_EQ(Lidle::new_calculate_stars, 0);
  EXPECT_EQ(Lidle::show_idle_scr, 1);
  // One builder earns one point a second. The tick in the same frame only takes the time, so
  // nothing is added to the 30.
  EXPECT_EQ(Lworkers::workers_array[0].have_exp, 30);
}

TEST_F(Economy, PassWithoutBuildersShowsNothing) {
  Lidle::time = T0 - 3600000;
  Lcity::count_of_people = 1000;
  set_attraction(0.5);
  Main::now_date_time = T0;
  Lidle::ef();
  EXPECT_EQ(Lidle::new_calculate_people, 186);
  // New people alone do not raise the flag: 186 arrive, but without builders there is no money or
  // star to report.
  EXPECT_EQ(Lidle::show_idle_scr, 0);
}

TEST_F(Economy, OnlyAGapAboveTwoMinutesRunsThePass) {
  Lcity::count_of_people = 1000;
  Main::now_date_time = T0;
  Lidle::ef();  // first frame: a pass over 0 ms, +79
  ASSERT_EQ(Lcity::count_of_people, 1079);
  Main::now_date_time += 120000;
  Lidle::ef();
  EXPECT_EQ(Lcity::count_of_people, 1079);
  // The saved time moves on even when no pass runs, so short gaps do not add up to a long one. The
  // next gap is measured from here and crosses the limit by a single millisecond.
  EXPECT_EQ(Lidle::time, Main::now_date_time);
  Main::now_date_time += 120001;
  Lidle::ef();
  EXPECT_EQ(Lcity::count_of_people, 1079 + 85);  // floor(0.0794 x 1079)
}

TEST_F(Economy, ThreeDaysAwayPayFortyEightHours) {
  Lidle::time = T0;
  Lcity::count_of_people = 500;
  set_attraction(1);
  hire_builders(1);
  open_types(1);
  Main::now_date_time = T0 + 3 * 86400000.0;
  Lidle::ef();
  EXPECT_EQ(Lidle::new_calculate_people, 2043);
  // Of the 259200 s away only 172800 are paid, at one point a second; the people gained match the
  // 48-hour row of the table as well.
  EXPECT_EQ(total_exp(0), 172800);
  EXPECT_GT(Lidle::new_calculate_money, 0);
  EXPECT_GT(Lidle::new_calculate_stars, 0);
  EXPECT_EQ(Lidle::new_calculate_stars, Lcompany::you_have_stars - 9);
  EXPECT_EQ(Lidle::show_idle_scr, 1);
}

TEST_F(Economy, OfflinePassAddsNoScience) {
  hire_staff(5, 40);  // a scientist: bonus 40 from the pass's own builders' tick
  hire_builders(1);
  Llab::points_lab = 3;
  Llab::tick2 = 1;  // the next lab call would gain
  Lidle::time = T0;
  Main::now_date_time = T0 + 3600000;
  Lidle::ef();
  ASSERT_EQ(Lidle::show_idle_scr, 1);
  // The bonus of 40 proves that the pass did work out the office bonuses. With tick2 at 1, a
  // single lab call would have added 0.4 points, so the unchanged values below show that none was
  // made.
  EXPECT_EQ(Lworkers::office_bonus_5, 40);
  EXPECT_EQ(Llab::points_lab, 3);
  EXPECT_EQ(Llab::tick2, 1);
  EXPECT_EQ(rec().count("lab_label"), 0);
}

TEST_F(Economy, WaitingResultDropsFurtherGaps) {
  Lidle::time = T0 - 30000;
  hire_builders(1);
  Main::now_date_time = T0;
  Lidle::ef();
  ASSERT_EQ(Lidle::show_idle_scr, 1);
  const double people = Lcity::count_of_people, exp = total_exp(0);
  Main::now_date_time += 600000;
  Lidle::ef();
  EXPECT_EQ(Lidle::new_calculate_money, 4);
  // While a result waits, the pass pays nothing more, yet it still moves the saved time on. The
  // ten minutes are therefore lost to the pass for good and do not come back once the result is
  // closed.
  EXPECT_EQ(Lcity::count_of_people, people);
  EXPECT_EQ(total_exp(0), exp);
  EXPECT_EQ(Lidle::time, Main::now_date_time);
}

TEST_F(Economy, ClockBehindTheSavedTimeCountsNoTimeAway) {
  Lidle::time = T0 + 5000000;  // the device clock reads earlier than the save
  Lcity::count_of_people = 1000;
  hire_builders(1);
  Lworkers::workers_array[0].have_exp = 50;
  Main::now_date_time = T0;
  Lidle::ef();
  // A negative gap is treated as 0, and a first-frame pass over 0 s still brings its 79 people.
  // The builders earn strictly by time, so their 50 points stay as they are.
  EXPECT_EQ(Lidle::new_calculate_people, 79);  // the gain of a gap of 0
  EXPECT_EQ(Lworkers::workers_array[0].have_exp, 50);
  EXPECT_EQ(Lbuilding::building_array[0].now_build_point, 0);
  EXPECT_EQ(Lidle::new_calculate_money, 0);
  EXPECT_FALSE(std::isnan(Lcity::count_of_people));
  // Lower-level calls given negative time gain nothing either.
  Lidle::calculate_money_and_stars(-1e9);
  EXPECT_EQ(Lworkers::workers_array[0].have_exp, 50);
  Lidle::calculate_peoples(-1e9);
  EXPECT_GE(Lidle::new_calculate_people, 0);
}

TEST_F(Economy, SavedTimeOfZeroCountsAsNoGap) {
  // Zero means that no time was saved. Taken literally, the gap would reach back to the epoch and
  // pay the builder the full 48 hours.
  Lidle::time = 0;
  Lcity::count_of_people = 10;
  hire_builders(1);
  Main::now_date_time = T0;
  Lidle::ef();
  EXPECT_EQ(Lworkers::workers_array[0].have_exp, 0);
  EXPECT_EQ(Lidle::time, T0);
}

// --- the economy tick ---

TEST_F(Economy, TickTiming) {
  hire_builders(1);
  Main::now_date_time = T0;
  economy_tick();  // the first frame only takes the time
  EXPECT_TRUE(rec().calls.empty());
  // A tick needs more than 1000 ms. At exactly 1000 nothing runs and the timer keeps its old
  // value, so the waiting time carries over to the next frame.
  Main::now_date_time = T0 + 1000;
  economy_tick();
  EXPECT_TRUE(rec().calls.empty());
  EXPECT_EQ(main_scene_statics::timer_this_1, T0);
  Main::now_date_time = T0 + 1001;
  economy_tick();
  EXPECT_EQ(Lworkers::workers_array[0].have_exp, 1);
  EXPECT_EQ(Llab::tick2, 1);
  EXPECT_EQ(rec().names(), (std::vector<std::string>{"full_redraw"}));
  EXPECT_EQ(main_scene_statics::timer_this_1, T0 + 1001);
  Main::now_date_time = T0 + 1001 + 2600;
  economy_tick();
  // Elapsed time is rounded to whole seconds: 1001 ms gave 1 and 2600 ms give 3, which makes 4.
  EXPECT_EQ(Lworkers::workers_array[0].have_exp, 4);  // 2600 ms work 3 s
}

TEST_F(Economy, TickGrowsTheCityOneStep) {
  Lcity::attraction_percent = 0.5;
  Main::now_date_time = T0;
  economy_tick();
  Main::now_date_time = T0 + 9000;
  economy_tick();
  // Nine seconds pass in one tick, yet the city grows by a single step of 0.1. Only the builders'
  // work scales with the elapsed time.
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 10.1);
}

TEST_F(Economy, PauseIsPaidOnceByTheOfflinePass) {
  hire_builders(1);
  double now = T0;
  for (int i = 0; i < 200; ++i, now += 100) {  // 20 s of play at 10 frames a second
    Main::now_date_time = now;
    economy_frame();
  }
  const double before = total_exp(0);
  // Frames come every 100 ms and a tick needs more than 1000, so one runs every 1100 ms and pays 1
  // s. That makes 18 ticks in the 19900 ms between the first and last frame, within the tolerance.
  EXPECT_NEAR(before, 19, 1);
  // The loop has already moved now past the last frame, so 100 is taken off to make the gap
  // exactly 600000 ms.
  Main::now_date_time = now - 100 + 600000;  // ten minutes in the background
  economy_frame();
  EXPECT_EQ(total_exp(0), before + 1 + 600);  // the tick's second and the pass's 600
  EXPECT_EQ(Lidle::show_idle_scr, 1);
}

TEST_F(Economy, PauseWhileAResultWaitsIsPaidByTheTickAlone) {
  hire_builders(1);
  Main::now_date_time = T0;
  economy_frame();
  // With a result already waiting the pass pays nothing, so the tick has to cover the whole ten
  // minutes; otherwise they would be lost.
  Lidle::show_idle_scr = 1;
  Main::now_date_time = T0 + 600000;
  economy_frame();
  EXPECT_EQ(total_exp(0), 600);
  // ... capped at 48 hours like time away.
  Main::now_date_time += 5 * 86400000.0;
  economy_frame();
  EXPECT_EQ(total_exp(0), 600 + 172800);
}

TEST_F(Economy, GapJustUnderAPauseIsPaidByTheTick) {
  hire_builders(1);
  Main::now_date_time = T0;
  economy_frame();
  Main::now_date_time = T0 + 500;
  economy_frame();
  // The frame gap is exactly 120000 ms (no pass), the tick's is 120500 ms.
  Main::now_date_time = T0 + 500 + 120000;
  economy_frame();
  // The tick last took the time at T0, because the frame at 500 ms came too early for it. Its
  // 120.5 s round up to 121.
  EXPECT_EQ(total_exp(0), 121);
  EXPECT_EQ(Lidle::new_calculate_money, 0);
}

TEST_F(Economy, ClockGoingBackwardsRestartsTheTick) {
  hire_builders(1);
  Main::now_date_time = T0;
  economy_tick();
  Main::now_date_time = T0 - 60000;
  economy_tick();
  // The timer follows the clock back. Had it stayed at T0, no tick could run until the clock had
  // caught up the whole minute.
  EXPECT_EQ(main_scene_statics::timer_this_1, T0 - 60000);
  EXPECT_TRUE(rec().calls.empty());
  Main::now_date_time = T0 - 60000 + 1001;
  economy_tick();
  EXPECT_EQ(total_exp(0), 1);
  EXPECT_EQ(Lcity::count_of_people, 10);
}

TEST_F(Economy, ClockNotSetRunsNothing) {
  hire_builders(1);
  economy_tick();
  EXPECT_EQ(main_scene_statics::timer_this_1, 0);
  // NaN must count as a timer not yet set. Comparisons with NaN are false, so a plain check of the
  // elapsed time would never let a tick run again.
  main_scene_statics::timer_this_1 = std::nan("");
  Main::now_date_time = T0;
  economy_tick();
  EXPECT_EQ(main_scene_statics::timer_this_1, T0);
  Main::now_date_time = T0 + 1001;
  economy_tick();
  EXPECT_EQ(total_exp(0), 1);
}

TEST_F(Economy, WholeEconomyRunsWithoutWindows) {
  // Tap the first building, hire a builder, let time pass, open a type, move.
  Main::now_date_time = T0;
  economy_frame();
  for (int i = 0; i < 32; ++i) Lbuilding::click_build(Lmain_scene::selected_house);
  ASSERT_EQ(main_param::total_money, 12);
  main_param::total_money -= Lworkers::get_price();
  ASSERT_TRUE(Lworkers::buy_new_worker());
  for (int s = 1; s <= 600; ++s) {
    // Steps of 1001 ms are just long enough for a tick in each frame and far too short for an
    // offline pass, so all the growth here comes from the tick.
    Main::now_date_time = T0 + 1001.0 * s;
    economy_frame();
  }
  EXPECT_GT(Lbuilding::building_array[0].count_in_city, 2);
  EXPECT_GT(Lcompany::level_company, 1);
  Lcompany::price_for_new_build();
  Lcompany::buy_new_house();
  // Buying opens the next building type and also selects it, which moves the selection from index
  // 0 to 1.
  EXPECT_EQ(Lbuilding::how_much_open(), 2);
  EXPECT_EQ(Lmain_scene::selected_house, 1);
  Lcity::calculate_attraction();
  const double people = Lcity::count_of_people;
  Main::now_date_time += 1001;
  economy_frame();
  EXPECT_GT(Lcity::count_of_people, people);
  Lcity::reset();
  EXPECT_EQ(Lcity::count_of_people, 10);
  EXPECT_GE(Lcompany::you_have_stars, 0);
}
