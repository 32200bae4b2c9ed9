/*
 * Covers the office from hiring to its effect on play. Candidates are drawn at random, one of them
 * is moved into the next free place, and the skills of the staff together with the equipment
 * levels are summed into one bonus per role. Seats and electricity limit what can be added, and
 * both have prices that climb with what is already owned. The bonuses and prices are stored
 * results, so the tests call the matching calculate method after changing staff, equipment or
 * space and before reading them.
 */
#include "economy_fixture.h"

#include "Logic/Random.h"

using W = Lworkers;

TEST_F(Economy, FreshOffice) {
  // This counts the free seats, not the staff: it is 1 while nobody is hired, and 0 once both
  // seats of a two-seat office are taken. count_use_electro likewise gives the electricity still
  // available, 25 at the start.
  EXPECT_EQ(W::count_peoples_in_office(), 1);
  EXPECT_EQ(W::get_people_we_have_in_office(), 0);
  EXPECT_EQ(W::count_use_electro(), 25);
  W::calculate_office_bonuses();
  for (int b : {W::office_bonus_1, W::office_bonus_2, W::office_bonus_3, W::office_bonus_4,
                W::office_bonus_5})
    EXPECT_EQ(b, 0);
  W::calculate_price_office_up();
  EXPECT_EQ(W::spread_office_price, 110);
  EXPECT_EQ(W::more_electro_price, 160);
  // Eight kinds are on offer although the table below has ten entries; index 8 already has no
  // description.
  EXPECT_EQ(W::show_tech_items(), 8);
  EXPECT_EQ(W::text_about_tech_item(8), "");
  EXPECT_EQ(W::text_about_tech_item(-1), "");
  const char* roles[] = {"", "Director", "Real estate agent", "Brigadier", "PR specialist",
                         "Scientist"};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(W::role_text_array[r], roles[r]);
  const int electro[] = {15, 12, 10, 9, 0, 8, 7, 6, 5, 5};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(W::office_tech_array[k].electro, electro[k]);
}

// Both prices are a constant plus a power of what is owned. A seat costs 50 + 10 x 6^seats, so 2
// seats give 50 + 360 = 410. Electricity costs 100 + 15 x 4^(total / 25), so a total of 50 gives
// 100 + 240 = 340.
TEST_F(Economy, OfficeEnlargementPrices) {
  const double seat[] = {110, 410, 2210, 13010, 77810};
  const double electro[] = {160, 340, 1060, 3940, 15460};
  for (int i = 0; i < 5; ++i) {
    W::total_space_in_office = i + 1;
    W::total_electro_in_office = 25 * (i + 1);
    W::calculate_price_office_up();
    EXPECT_EQ(W::spread_office_price, seat[i]);
    EXPECT_NEAR(W::more_electro_price, electro[i], 1e-9);
  }
}

TEST_F(Economy, CandidatesStayInTheirRanges) {
  bool seen_role[6] = {}, seen_low[5] = {}, seen_pic[3] = {};
  for (int n = 0; n < 2000; ++n) {
    W::refresh_office_hirelpaces();
    const auto& v = W::office_hireplace_value_array;
    ASSERT_TRUE(v[0] >= 1 && v[0] <= 4) << v[0];
    ASSERT_TRUE(v[1] >= 5 && v[1] <= 14) << v[1];
    ASSERT_TRUE(v[2] >= 20 && v[2] <= 39) << v[2];
    for (int s = 0; s < 3; ++s) {
      // The role and picture index the seen arrays just below, so these must be ASSERTs: a value
      // out of range has to end the test before it is used as an index.
      ASSERT_TRUE(W::office_hireplace_array[s] >= 1 && W::office_hireplace_array[s] <= 5);
      ASSERT_TRUE(W::office_hireplace_img_array[s] >= 1 && W::office_hireplace_img_array[s] <= 2);
      seen_role[W::office_hireplace_array[s]] = true;
      seen_pic[W::office_hireplace_img_array[s]] = true;
    }
    seen_low[v[0]] = true;
  }
  // Each round draws three roles and one low skill, so over 2000 rounds a value that can occur has
  // practically no chance of staying unseen.
  for (int r = 1; r <= 5; ++r) EXPECT_TRUE(seen_role[r]) << r;
  for (int s = 1; s <= 4; ++s) EXPECT_TRUE(seen_low[s]) << s;
  EXPECT_TRUE(seen_pic[1] && seen_pic[2]);
}

TEST_F(Economy, CandidatesComeFromNineDrawsInOrder) {
  // The copy yields the same numbers that the refresh is about to take from the shared engine, so
  // the expected candidates can be computed without fixing a seed.
  std::mt19937_64 copy = rnd::engine();
  std::uniform_real_distribution<double> u(0.0, 1.0);
  double r[9];
  for (double& x : r) x = u(copy);
  W::refresh_office_hirelpaces();
  // The order of the draws is part of the contract: three skills, then three pictures, then three
  // roles. As u stays below 1, floor(u x 4 + 1) covers 1 to 4; a draw of 0.5 gives skill 3 here,
  // 10 in the second slot and 30 in the third.
  EXPECT_EQ(W::office_hireplace_value_array[0], static_cast<int>(std::floor(r[0] * 4 + 1)));
  EXPECT_EQ(W::office_hireplace_value_array[1], static_cast<int>(std::floor(r[1] * 10 + 5)));
  EXPECT_EQ(W::office_hireplace_value_array[2], static_cast<int>(std::floor(r[2] * 20 + 20)));
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(W::office_hireplace_img_array[s], static_cast<int>(std::floor(r[3 + s] * 2 + 1)));
    EXPECT_EQ(W::office_hireplace_array[s], static_cast<int>(std::floor(r[6 + s] * 5 + 1)));
  }
}

TEST_F(Economy, HiringFillsTheNextPlaceAndDrawsNewCandidates) {
  W::total_space_in_office = 2;
  hire_staff(1, 3);
  W::office_hireplace_array = {1, 2, 4};
  W::office_hireplace_value_array = {2, 9, 33};
  W::office_hireplace_img_array = {1, 1, 2};
  std::mt19937_64 copy = rnd::engine();
  // The argument picks the candidate, while the place is the next free one: candidate 2 (role 4,
  // skill 33, picture 2) lands in place 1 behind the person already hired.
  EXPECT_TRUE(W::add_office_people(2));
  const auto& p = W::office_peoples_array[1];
  EXPECT_EQ(p.open, 1);
  EXPECT_EQ(p.role, 4);
  EXPECT_EQ(p.value, 33);
  EXPECT_EQ(p.type_image, 2);
  EXPECT_EQ(W::office_peoples_array[0].role, 1);
  EXPECT_EQ(rec().names(), (std::vector<std::string>{"full_redraw"}));
  // All three candidates were drawn again (nine draws from the same source).
  rnd::engine() = copy;
  W::refresh_office_hirelpaces();
  auto roles = W::office_hireplace_array;
  auto values = W::office_hireplace_value_array;
  rnd::engine() = copy;
  W::refresh_office_hirelpaces();
  EXPECT_EQ(roles, W::office_hireplace_array);
  EXPECT_EQ(values, W::office_hireplace_value_array);
  EXPECT_EQ(W::count_peoples_in_office(), 0);
}

TEST_F(Economy, HiringIntoAFullOfficeChangesNothing) {
  struct Case { int seats; int hired; };
  // The third case shows a limit besides the seats: with 150 seats, hiring still stops at 100
  // people. The second has no seat at all.
  const Case cases[] = {{1, 1}, {0, 0}, {150, 100}, {3, 3}};
  for (auto c : cases) {
    fresh_game();
    W::total_space_in_office = c.seats;
    for (int i = 0; i < c.hired; ++i) hire_staff(2, 1);
    W::office_hireplace_array = {3, 3, 3};
    W::office_hireplace_value_array = {1, 5, 20};
    EXPECT_FALSE(W::add_office_people(0)) << c.seats;
    EXPECT_EQ(W::get_people_we_have_in_office(), c.hired);
    EXPECT_EQ(W::office_hireplace_value_array[1], 5);  // no new draw
    EXPECT_TRUE(rec().calls.empty());
  }
  EXPECT_FALSE(W::add_office_people(3));
  EXPECT_FALSE(W::add_office_people(-1));
}

TEST_F(Economy, OfficeBonusesFromStaffAndEquipment) {
  // A director with skill 3, a brigadier with 12, air-conditioner 2, coffee machine 1.
  hire_staff(1, 3);
  hire_staff(3, 12);
  W::office_tech_level_array[0] = 2;
  W::office_tech_level_array[7] = 1;
  W::calculate_office_bonuses();
  // Skill 3, plus 2 x 2 for the air-conditioner, plus 1 for the coffee machine. The brigadier gets
  // 12 + 1 = 13, since the air-conditioner gives that role nothing.
  EXPECT_EQ(W::office_bonus_1, 8);
  EXPECT_EQ(W::office_bonus_3, 13);
  EXPECT_EQ(W::office_bonus_2, 0);
  // A second director: each air-conditioner level adds 4 in all.
  hire_staff(1, 0);
  W::calculate_office_bonuses();
  EXPECT_EQ(W::office_bonus_1, 8 + 0 + 4 + 1);
  // The profession change moves skill and weights to the new role.
  W::office_peoples_array[1].role = 2;
  W::calculate_office_bonuses();
  EXPECT_EQ(W::office_bonus_3, 0);
  // Role 2 gets only 1 per air-conditioner level, so the same person now brings 12 + 2 + 1 = 15.
  // The old role's bonus falls to 0 because each calculation starts afresh.
  EXPECT_EQ(W::office_bonus_2, 12 + 2 + 1);
  // A role outside 1..5 adds nothing.
  W::office_peoples_array[0].role = 9;
  W::calculate_office_bonuses();
  EXPECT_EQ(W::office_bonus_1, 0 + 4 + 1);
}

// Kinds 0 to 5 give 2 per level to one role and 1 to another; kinds 6 and 7 give 1 to all five.
// These weights must agree with the texts checked in EquipmentDescriptions.
TEST_F(Economy, EachKindServesItsRoles) {
  // bonus of one staff member of each role (skill 0) with only kind k at level 1
  const int want[8][5] = {{2, 1, 0, 0, 0}, {0, 0, 2, 1, 0}, {0, 0, 0, 2, 1}, {0, 2, 1, 0, 0},
                          {1, 0, 0, 0, 2}, {2, 0, 0, 1, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};
  for (int role = 1; role <= 5; ++role) hire_staff(role, 0);
  for (int k = 0; k < 8; ++k) {
    // Levels are cleared for each kind, otherwise the weights of the earlier kinds would add up in
    // the result.
    W::office_tech_level_array.fill(0);
    W::office_tech_level_array[k] = 1;
    W::calculate_office_bonuses();
    const int got[5] = {W::office_bonus_1, W::office_bonus_2, W::office_bonus_3,
                        W::office_bonus_4, W::office_bonus_5};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(got[r], want[k][r]) << "kind " << k << " role " << r + 1;
  }
}

// Equipment works only through the people it serves: with nobody hired, even level 5 of everything
// gives 0. Without equipment, a role's bonus is the plain sum of its skills, 6 + 9 = 15 for role
// 4.
TEST_F(Economy, EquipmentWithoutStaffAndStaffWithoutEquipment) {
  W::office_tech_level_array.fill(5);
  W::calculate_office_bonuses();
  EXPECT_EQ(W::office_bonus_1 + W::office_bonus_2 + W::office_bonus_3 + W::office_bonus_4 +
                W::office_bonus_5,
            0);
  W::office_tech_level_array.fill(0);
  hire_staff(4, 6);
  hire_staff(4, 9);
  hire_staff(5, 2);
  W::calculate_office_bonuses();
  EXPECT_EQ(W::office_bonus_4, 15);
  EXPECT_EQ(W::office_bonus_5, 2);
}

// The first price of kind k is 100 x (k + 1)^(k + 2), and an item at level n costs that amount to
// the power 1 + n / 10. Kind 1 starts at 100 x 2^3 = 800, and at level 1 it costs 800^1.1 =
// 1560.99.
TEST_F(Economy, EquipmentPrices) {
  struct Case { int kind; int level; double price; };
  const Case cases[] = {{0, 0, 100},      {0, 1, 158.49},        {0, 2, 251.19},
                        {0, 3, 398.11},   {1, 0, 800},           {1, 1, 1560.99},
                        {1, 2, 3045.85},  {2, 0, 8100},          {3, 0, 102400},
                        {4, 0, 1562500},  {5, 0, 27993600},      {6, 0, 576480100},
                        {7, 0, 13421772800}};
  for (auto c : cases) {
    W::office_tech_level_array[c.kind] = c.level;
    // The table is rounded to two decimals, hence the 0.005; the relative part leaves room for
    // double rounding in the prices of many digits.
    EXPECT_NEAR(W::price_for_up_tech(c.kind), c.price, 0.005 + c.price * 1e-12)
        << c.kind << " " << c.level;
  }
}

TEST_F(Economy, Electricity) {
  W::office_tech_level_array[0] = 1;
  EXPECT_EQ(W::count_use_electro(), 10);
  EXPECT_EQ(W::electro_need(0), 15);
  // After the air-conditioner, 25 - 15 = 10 is left: the fridge needs 12 and does not fit, while
  // the microwave needs exactly 10 and does. An item may use up the last of the supply.
  EXPECT_GT(W::office_tech_array[1].electro, W::count_use_electro());   // fridge refused
  EXPECT_LE(W::office_tech_array[2].electro, W::count_use_electro());   // microwave allowed
  W::office_tech_level_array[2] = 1;
  EXPECT_EQ(W::count_use_electro(), 0);
  W::office_tech_level_array[4] = 7;  // the clever book uses none
  EXPECT_EQ(W::count_use_electro(), 0);
  EXPECT_EQ(W::electro_need(4), 0);
}

// The totals are weight x level and leave the number of staff out: nobody is hired here, yet level
// 3 reads 3 and 6. Level 0 still gives a full text, with zeros.
TEST_F(Economy, EquipmentDescriptions) {
  struct Case { int kind, level; const char* text; };
  const Case cases[] = {
      {0, 3, "+1 for every real estate agent x 3 = 3 (totally)\n"
             "+2 for every director x 3 = 6 (totally)"},
      {1, 2, "+1 for every PR specialist x 2 = 2 (totally)\n"
             "+2 for every brigadier x 2 = 4 (totally)"},
      {2, 5, "+1 for every scientist x 5 = 5 (totally)\n"
             "+2 for every PR specialist x 5 = 10 (totally)"},
      {3, 1, "+1 for every brigadier x 1 = 1 (totally)\n"
             "+2 for every real estate agent x 1 = 2 (totally)"},
      {4, 1, "+1 for every director x 1 = 1 (totally)\n+2 for every scientist x 1 = 2 (totally)"},
      {5, 12, "+1 for every PR specialist x 12 = 12 (totally)\n"
              "+2 for every director x 12 = 24 (totally)"},
      {6, 2, "everybody loves cleanliness\n+1 for every worker x 2 = 2 (totally)"},
      {7, 0, "coffee literally transfigure your office\n+1 for every worker x 0 = 0 (totally)"},
  };
  for (auto c : cases) {
    W::office_tech_level_array[c.kind] = c.level;
    EXPECT_EQ(W::text_about_tech_item(c.kind), c.text) << c.kind;
  }
}
