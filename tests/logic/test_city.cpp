/*
 * Checks the city: how buildings make it attractive, how the population grows, and what the
 * population is worth in stars. calculate_attraction turns building points and the current
 * population into five factors and their average, and sec_tic grows the population from that
 * stored average. The population sets bonus_city, which bonus_stars_for_reset applies to the stars
 * earned since the last payout. reset and not_reset both pay that amount, but only reset gives up
 * the buildings and the people.
 */
#include "economy_fixture.h"

using Ci = Lcity;

// Each factor is points divided by people, held at 1, and the result is the mean of the five. One
// building of type 0 for 10 people gives 5/10 and 1/10, so (0.5 + 0.1) / 5 = 0.12. The second case
// gives (1 + 0.3 + 1 + 0 + 0.5) / 5 = 0.56.
TEST_F(Economy, AttractivenessFromBuildings) {
  open_types(2);
  Lbuilding::building_array[0].count_in_city = 1;
  Ci::calculate_attraction();
  EXPECT_DOUBLE_EQ(Ci::param_1, 0.5);
  EXPECT_DOUBLE_EQ(Ci::param_2, 0.1);
  EXPECT_EQ(Ci::param_3 + Ci::param_4 + Ci::param_5, 0);
  EXPECT_DOUBLE_EQ(Ci::attraction_percent, 0.12);

  Lbuilding::building_array[0].count_in_city = 3;
  Lbuilding::building_array[1].count_in_city = 1;
  Ci::calculate_attraction();
  EXPECT_EQ(Ci::param_1, 1);  // 1.5 is held at 1
  EXPECT_DOUBLE_EQ(Ci::param_2, 0.3);
  EXPECT_EQ(Ci::param_3, 1);
  EXPECT_EQ(Ci::param_4, 0);
  EXPECT_DOUBLE_EQ(Ci::param_5, 0.5);
  EXPECT_DOUBLE_EQ(Ci::attraction_percent, 0.56);
}

// With no usable population there is nothing to divide by, so the earlier factors stay. The
// building is removed first so that a fresh calculation would show up as different numbers.
TEST_F(Economy, AttractivenessKeepsFactorsWithoutPeople) {
  Lbuilding::building_array[0].count_in_city = 1;
  Ci::calculate_attraction();
  Lbuilding::building_array[0].count_in_city = 0;
  for (double p : {0.0, -5.0, std::nan("")}) {
    Ci::count_of_people = p;
    Ci::calculate_attraction();
    EXPECT_DOUBLE_EQ(Ci::param_1, 0.5) << p;
    EXPECT_DOUBLE_EQ(Ci::attraction_percent, 0.12) << p;
  }
}

TEST_F(Economy, GrowthBands) {
  struct Case { double people; double a; double after; };
  const Case cases[] = {
      {10, 0.5, 10.1},
      {99.9, 1, 101.898},
      {100, 1, 100.5},
      {999, 1, 999 * 1.005},
      {1000, 1, 1001},
      {10000, 1, 10002},
      {100000, 1, 100010},
      {1000000, 1, 1000030},
      {99999999, 1, 99999999 * 1.00001},
      {100000000, 1, 100000000},   // no band: no growth
      {5e99, 1, 5e99},
      {2e100, 1, 1e100},           // held at 1e100
      {5, 0.5, 10 * 1.01},         // below 10 starts from 10
      {std::nan(""), 1, 10.2},
      {1000, 0, 1000},
  };
  for (auto c : cases) {
    Ci::count_of_people = c.people;
    Ci::attraction_percent = c.a;
    Ci::sec_tic(1001);
    // The tolerance scales with the result, because a fixed one would be meaningless across values
    // from 10 to 1e100.
    EXPECT_NEAR(Ci::count_of_people, c.after, std::abs(c.after) * 1e-12) << c.people;
  }
}

// Elapsed time is not multiplied in: 5000 ms gives exactly the growth of 1001 ms.
TEST_F(Economy, GrowthIsOneStepWhateverTheTime) {
  Ci::attraction_percent = 0.7;
  Ci::sec_tic(1001);
  const double one = Ci::count_of_people;
  Ci::count_of_people = 10;
  Ci::sec_tic(5000);
  EXPECT_EQ(Ci::count_of_people, one);
}

// sec_tic does not look at the buildings itself. Until calculate_attraction has run, the stored
// percentage is 0 and the city stands still.
TEST_F(Economy, GrowthUsesTheAttractivenessLastWorkedOut) {
  Lbuilding::building_array[0].count_in_city = 1;
  Ci::sec_tic(1001);
  EXPECT_EQ(Ci::count_of_people, 10);  // not worked out yet
  Ci::calculate_attraction();
  Ci::sec_tic(1001);
  EXPECT_DOUBLE_EQ(Ci::count_of_people, 10 * (1 + 0.12 * 0.02));
}

// The office bonus scales the city bonus and is not added to it: 10 turns 21 into 23, not 31. The
// result is a whole percentage, 0 at 10 people or when the population is not a number.
TEST_F(Economy, CityBonus) {
  struct Case { double people; int pr; int bonus; };
  const Case cases[] = {{10, 0, 0},      {100, 0, 6},      {1000, 0, 21},    {10000, 0, 48},
                        {100000, 0, 85}, {1000000, 0, 133}, {1000, 10, 23},  {100000, 10, 93},
                        {std::nan(""), 0, 0}};
  for (auto c : cases) {
    Ci::count_of_people = c.people;
    Lworkers::office_bonus_4 = c.pr;
    EXPECT_EQ(Ci::bonus_city(), c.bonus) << c.people << " " << c.pr;
  }
  Ci::count_of_people = 100000;
  Lworkers::office_bonus_4 = 0;
  EXPECT_EQ(Ci::bonus_show(), "85%");
}

// 200 stars at a city bonus of 85% give 170, and the further 10% makes 187. The factors multiply,
// so a city bonus of 0 wipes out the payout whatever the rest is.
TEST_F(Economy, MovingBonus) {
  Ci::stars_in_this_reset = 200;
  Ci::count_of_people = 100000;
  Lworkers::office_bonus_1 = 10;
  EXPECT_EQ(Ci::bonus_stars_for_reset(), 187);
  Ci::count_of_people = 10;  // city bonus 0
  EXPECT_EQ(Ci::bonus_stars_for_reset(), 0);
}

TEST_F(Economy, MovingBonusOfAHugeCityStopsAtTheTopInsteadOfWrapping) {
  // 1e100 people: a city bonus of 51965%, so 5e6 stars earned here are worth
  // about 2.6e9, past the top of a 32-bit int.
  struct Case { double stars, director, pr; int32_t bonus; };
  const Case cases[] = {
      {5e6, 0, 0, 2147483647},
      {5e6, 2000000000, 0, 2147483647},
      {1e300, 0, 0, 2147483647},
      {5e6, 0, 2000000000, 2147483647},  // the city bonus itself past the top
      {4000, 0, 0, 2078600},             // below the top: exact as before
  };
  for (auto c : cases) {
    for (bool move : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.stars << " " << c.director << " " << c.pr << " " << move);
      fresh_game();
      Ci::count_of_people = 1e100;
      Ci::stars_in_this_reset = c.stars;
      Lworkers::office_bonus_1 = int32_t(c.director);
      Lworkers::office_bonus_4 = int32_t(c.pr);
      EXPECT_GT(Ci::bonus_city(), 0);
      EXPECT_EQ(Ci::bonus_stars_for_reset(), c.bonus);
      Lcompany::you_have_stars = 100;
      // Staying in the city costs 650 coins, so the not_reset cases need them in order to pay out
      // at all.
      main_param::real_money_coin = 650;
      if (move) Ci::reset(); else Ci::not_reset();
      // The literal 100.0 makes this sum a double; in 32-bit integers it would overflow at the top
      // value.
      EXPECT_EQ(Lcompany::you_have_stars, 100.0 + c.bonus);
      EXPECT_EQ(Ci::stars_in_this_reset, 0);
    }
  }
}

// The limit itself does not count: exactly 100000 still shows the text. Button and text are
// opposites, so one of them is shown even when the population is not a number.
TEST_F(Economy, MoveButtonFromAboveOneHundredThousand) {
  struct Case { double people; bool button; };
  const Case cases[] = {{100000, false}, {100000.5, true}, {10, false}, {std::nan(""), false}};
  for (auto c : cases) {
    Ci::count_of_people = c.people;
    EXPECT_EQ(Ci::button_change_city_vision(), c.button) << c.people;
    EXPECT_EQ(Ci::text_change_city_vision(), !c.button) << c.people;
  }
}

TEST_F(Economy, MovingToANewCity) {
  open_types(3);
  Lbuilding::building_array[1].count_in_city = 40;
  Lbuilding::building_array[2].count_in_city = 7;
  Lbuilding::building_array[2].now_build_point = 33;
  Lbuilding::building_array[2].level = 3;
  Ci::count_of_people = 100000;
  Ci::stars_in_this_reset = 200;
  // Gives the factors values above 0 first, so the zeros checked after the move prove that they
  // were cleared.
  Ci::calculate_attraction();
  Lworkers::office_bonus_1 = 10;
  main_param::total_money = 5000;
  Lcompany::level_company = 12;
  Lcompany::you_have_stars = 30;

  // The payout must be worked out before the population falls to 10, where the city bonus is 0 and
  // the 200 stars would pay nothing.
  Ci::reset();
  EXPECT_EQ(Lcompany::you_have_stars, 30 + 187);
  // Paid stars must not feed the next payout, so the base ends at 0 and not at 187.
  EXPECT_EQ(Ci::stars_in_this_reset, 0);
  EXPECT_EQ(Ci::count_of_people, 10);
  for (const auto& b : Lbuilding::building_array) EXPECT_EQ(b.count_in_city, 0);
  EXPECT_EQ(Ci::attraction_percent, 0);
  EXPECT_EQ(Ci::param_1 + Ci::param_2 + Ci::param_3 + Ci::param_4 + Ci::param_5, 0);
  EXPECT_EQ(rec().names(), (std::vector<std::string>{"hide_city_scr", "hide_company_scr",
                                                     "hide_change_city_scr"}));
  EXPECT_EQ(main_param::total_money, 5000);
  EXPECT_EQ(Lcompany::level_company, 12);
  EXPECT_EQ(Lbuilding::building_array[2].now_build_point, 33);
  EXPECT_EQ(Lbuilding::building_array[2].level, 3);
  EXPECT_EQ(Lbuilding::how_much_open(), 3);
}

// The same payout as a move, here 200 x 85% = 170 with no office bonus, bought for 650 coins.
// People and buildings stay, and the change-city screen is not among those hidden.
TEST_F(Economy, BonusWithoutMoving) {
  Ci::count_of_people = 100000;
  Ci::stars_in_this_reset = 200;
  Lbuilding::building_array[0].count_in_city = 9;
  main_param::real_money_coin = 700;
  Ci::not_reset();
  EXPECT_EQ(main_param::real_money_coin, 50);
  EXPECT_EQ(Lcompany::you_have_stars, 9 + 170);
  EXPECT_EQ(Ci::stars_in_this_reset, 0);
  EXPECT_EQ(Ci::count_of_people, 100000);
  EXPECT_EQ(Lbuilding::building_array[0].count_in_city, 9);
  EXPECT_EQ(rec().names(), (std::vector<std::string>{"hide_city_scr", "hide_company_scr"}));
}

// The coins are taken and the base is cleared even when the bonus comes to 0.
TEST_F(Economy, BonusWithoutMovingAtTenPeoplePaysNothingButCosts) {
  Ci::stars_in_this_reset = 500;
  main_param::real_money_coin = 650;
  Ci::not_reset();
  EXPECT_EQ(main_param::real_money_coin, 0);
  EXPECT_EQ(Lcompany::you_have_stars, 9);
  EXPECT_EQ(Ci::stars_in_this_reset, 0);
}

// A refusal is silent and complete: no stars, no cleared base, no screen closed. Coins that are
// not a number are refused as well and left as they are.
TEST_F(Economy, BonusWithoutMovingNeedsSixHundredFiftyCoins) {
  for (double coins : {649.0, 0.0, std::nan("")}) {
    fresh_game();
    Ci::count_of_people = 100000;
    Ci::stars_in_this_reset = 200;
    main_param::real_money_coin = coins;
    Ci::not_reset();
    EXPECT_EQ(Ci::stars_in_this_reset, 200) << coins;
    EXPECT_EQ(Lcompany::you_have_stars, 9) << coins;
    EXPECT_TRUE(rec().calls.empty()) << coins;
  }
  EXPECT_TRUE(std::isnan(main_param::real_money_coin));
}
