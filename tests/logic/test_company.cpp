/*
 * Checks the company's progress and its spending: experience becomes levels, levels pay stars, and
 * stars or premium coins buy upgrades and new building types. add_exp raises as many levels as the
 * experience covers and passes the stars on to the balance and to the city's moving base.
 * get_need_exp and price_for_new_build store their results in need_exp and price_fnb, which other
 * methods then use, so a test has to call them before checking an offer or buying with stars.
 * Purchases are followed through the recorder, where the order of screens and events matters.
 */
#include "economy_fixture.h"

#include "Logic/conv.h"

using C = Lcompany;

TEST_F(Economy, ExperiencePerLevel) {
  struct Case { int level; double need; };
  const Case cases[] = {{1, 16},       {2, 17},       {3, 18},       {4, 19.877},
                        {5, 24.594},   {6, 29.640},   {7, 35.040},   {8, 40.818},
                        {9, 47.000},   {10, 107.231}, {11, 121.387}, {12, 136.534},
                        {15, 188.639}, {20, 302.818}};
  for (auto c : cases) {
    C::level_company = c.level;
    // The table holds needs rounded to three decimals, hence the half-thousandth tolerance.
    EXPECT_NEAR(C::get_need_exp(), c.need, 0.0005) << c.level;
    EXPECT_EQ(C::need_exp, C::get_need_exp());
  }
}

TEST_F(Economy, ExperienceEqualToTheNeedRaisesTheLevel) {
  C::add_exp(16);
  EXPECT_EQ(C::level_company, 2);
  EXPECT_EQ(C::now_exp, 0);
  EXPECT_EQ(C::you_have_stars, 9 + 5);
  // The second level needs 17, so 16.999 must not be rounded up to it.
  C::add_exp(16.999);
  EXPECT_EQ(C::level_company, 2);
}

// 40 experience pays 16 and then 17, leaving 7 at level 3, with 5 and 6 stars along the way. The
// stars also go into the base for the moving bonus. A level event is sent per level, and the
// first-level event once, right after the first of them.
TEST_F(Economy, OneGainChainsLevelsWithTheirStars) {
  C::add_exp(40);
  EXPECT_EQ(C::level_company, 3);
  EXPECT_NEAR(C::now_exp, 7, 1e-12);
  EXPECT_EQ(C::you_have_stars, 9 + 5 + 6);
  EXPECT_EQ(Lcity::stars_in_this_reset, 11);
  ASSERT_EQ(rec().event_count("level"), 2);
  EXPECT_EQ(rec().events[0].name, "level");
  EXPECT_EQ(rec().events[0].params, (analytics::Params{{"nomer", 2}}));
  EXPECT_EQ(rec().events[1].name, "flury_first_level");
  EXPECT_EQ(rec().events[2].params, (analytics::Params{{"nomer", 3}}));
  EXPECT_EQ(rec().event_count("flury_first_level"), 1);
  C::add_exp(18);
  EXPECT_EQ(C::level_company, 4);
  EXPECT_EQ(rec().event_count("flury_first_level"), 1);
  EXPECT_TRUE(rec().calls.empty());  // the callers redraw
}

// Reaching a level pays its number plus 3, raised by the office bonus in percent and rounded. From
// level 6 with 5%, level 7 pays 10 x 1.05 = 10.5, so 11. how_many_get_stars looks one level ahead,
// so it must match what add_exp then pays.
TEST_F(Economy, StarsPerLevelWithDirectors) {
  struct Case { int from; int bonus; double stars; double next; };
  const Case cases[] = {
      {1, 0, 5, 6},     // level 2 pays 5; level 3 would pay 6
      {1, 15, 6, 7},    // 5.75 -> 6; 6.9 -> 7
      {6, 5, 11, 12},   // 10.5 -> 11 (halves go up); 11.55 -> 12
  };
  for (auto c : cases) {
    fresh_game();
    C::level_company = c.from;
    Lworkers::office_bonus_1 = c.bonus;
    EXPECT_EQ(C::how_many_get_stars(), c.stars) << c.from << " " << c.bonus;
    C::add_exp(C::get_need_exp());
    EXPECT_EQ(C::you_have_stars, 9 + c.stars) << c.from << " " << c.bonus;
    EXPECT_EQ(C::how_many_get_stars(), c.next) << c.from << " " << c.bonus;
  }
}

TEST_F(Economy, StarsOfAHugeLevelStopAtTheTopInsteadOfWrapping) {
  C::level_company = 1000;
  Lworkers::office_bonus_1 = 2000000000;  // (1003 x 2e7) stars for the next level
  C::add_exp(C::get_need_exp());
  EXPECT_EQ(C::level_company, 1001);
  // 9.0 keeps the sum in double, as the top of a 32-bit integer plus 9 would overflow.
  EXPECT_EQ(C::you_have_stars, 9.0 + 2147483647);
  EXPECT_EQ(Lcity::stars_in_this_reset, 2147483647);
}

// The fraction of 7.9 is dropped before the call. A negative amount lowers the balance but leaves
// the moving base at 7, so spending never shrinks the later bonus.
TEST_F(Economy, AddStarsTakesWholeStarsAndFeedsTheMovingBase) {
  C::add_stars(conv::to_int(7.9));
  EXPECT_EQ(C::you_have_stars, 16);
  EXPECT_EQ(Lcity::stars_in_this_reset, 7);
  C::add_stars(0);
  C::add_stars(-3);
  EXPECT_EQ(C::you_have_stars, 13);
  EXPECT_EQ(Lcity::stars_in_this_reset, 7);
}

// The offers are a fixed part plus a share of the stored need: 10 + 0.1, 20 + 0.2, 50 + 0.5 and
// 250 + 2 times it. At level 1 with a need of 16 that is 11.6, 23.2, 58 and 282.
TEST_F(Economy, ExperienceOffers) {
  // Before any need is worked out they come from 100.
  EXPECT_EQ(C::count_of_get_bonus_exp_1(), 20);
  EXPECT_EQ(C::count_of_get_bonus_exp_4(), 450);
  struct Case { int level; double o1, o2, o3, o4; };
  const Case cases[] = {{1, 11.6, 23.2, 58, 282}, {10, 20.72, 41.45, 103.62, 464.46}};
  for (auto c : cases) {
    C::level_company = c.level;
    // Changing the level alone does not move the offers; this call refreshes the need they are
    // based on.
    C::get_need_exp();
    EXPECT_NEAR(C::count_of_get_bonus_exp_1(), c.o1, 0.005);
    EXPECT_NEAR(C::count_of_get_bonus_exp_2(), c.o2, 0.005);
    EXPECT_NEAR(C::count_of_get_bonus_exp_3(), c.o3, 0.005);
    EXPECT_NEAR(C::count_of_get_bonus_exp_4(), c.o4, 0.005);
  }
}

// The price depends on the upgrade's index and on its present level. Index 0 simply triples from
// 3, while higher indexes start dearer.
TEST_F(Economy, SpecialUpgradePrices) {
  struct Case { int n; double price[5]; };
  const Case cases[] = {{0, {3, 9, 27, 81, 243}},
                        {1, {13, 20, 40, 99, 277}},
                        {5, {55, 64, 91, 172, 415}},  // 54.5 and 63.5 go up
                        {11, {116, 129, 167, 280, 620}}};
  for (const auto& c : cases) {
    for (int u = 0; u < 5; ++u) {
      EXPECT_EQ(C::array_level_upgrades[c.n], u);
      EXPECT_EQ(C::get_price_special_upgrade(c.n), c.price[u]) << c.n << " " << u;
      C::level_upgrade_up(c.n);
    }
  }
  // Raising the others must leave an upgrade that was not bought at level 0.
  EXPECT_EQ(C::array_level_upgrades[2], 0);
}

// The company-wide upgrade at index 0 adds 5% a level, the per-type ones 25%, so two levels give
// 10 and three give 75. The title shows the gain of a single level, whatever has been bought.
TEST_F(Economy, SpecialUpgradeBonusAndTitle) {
  C::array_level_upgrades[0] = 2;
  C::array_level_upgrades[4] = 3;
  EXPECT_EQ(C::totalbonus_upgrade(0), 10);
  EXPECT_EQ(C::get_price_special_upgrade(0), 27);
  EXPECT_EQ(C::totalbonus_upgrade(4), 75);
  EXPECT_EQ(C::toptext_upgrade(0), 5);
  EXPECT_EQ(C::toptext_upgrade(7), 25);
  EXPECT_EQ(C::top_text_special_up_item(0), "Total construction bonus +5%");
  EXPECT_EQ(C::top_text_special_up_item(3), "Construction income +25%");
}

TEST_F(Economy, OfficeEnlargementPriceIsTheCheaperOne) {
  EXPECT_EQ(C::price_for_upgrade_office(), 110);
  Lworkers::total_space_in_office = 3;  // seat 2210, electricity 160
  EXPECT_EQ(C::price_for_upgrade_office(), 160);
}

// With n types open the next costs 100 x 3^(n-1) - 87 stars: 13, 213, 813. In premium coins it is
// 50 + 100n. The sale price is three quarters rounded down, so 213 gives 159.75 and then 159. A
// sale of 0 in the table means it is not checked.
TEST_F(Economy, PricesOfTheNextType) {
  struct Case { int open; double normal, sale; int32_t premium; };
  const Case cases[] = {{1, 13, 9, 150},     {2, 213, 159, 250},    {3, 813, 609, 350},
                        {4, 2613, 1959, 450}, {5, 8013, 6009, 550}, {11, 100 * std::pow(3, 10) - 87, 0, 1150}};
  for (auto c : cases) {
    open_types(c.open);
    EXPECT_EQ(C::price_for_new_build(), c.normal) << c.open;
    EXPECT_EQ(C::price_fnb, c.normal);
    if (c.sale > 0) {
      EXPECT_EQ(std::floor(C::price_fnb * 0.75), c.sale) << c.open;
    }
    EXPECT_EQ(C::get_price_new_build_from_real_money(), c.premium) << c.open;
  }
}

TEST_F(Economy, OpenTheNextTypeForStars) {
  open_types(2);
  C::you_have_stars = 213;
  // buy_new_house charges the stored price, so it has to be worked out first, as the shop screen's
  // price would be.
  C::price_for_new_build();
  C::buy_new_house();
  EXPECT_EQ(Lbuilding::how_much_open(), 3);
  EXPECT_EQ(C::you_have_stars, 0);
  EXPECT_EQ(Lmain_scene::selected_house, 2);
  EXPECT_EQ(rec().names(), (std::vector<std::string>{"new_house_open_show", "new_build_close",
                                                     "full_redraw", "full_redraw"}));
  ASSERT_EQ(rec().events.size(), 2u);
  EXPECT_EQ(rec().events[0].name, "new_house");
  // This route reports 2 for the type at index 2, while the sale and premium routes report 3 for
  // that same type.
  EXPECT_EQ(rec().events[0].params, (analytics::Params{{"nomer", 2}}));
  EXPECT_EQ(rec().events[1].name, "flury_first_open_build");
}

TEST_F(Economy, OpenTheNextTypeAtAQuarterOff) {
  // A fresh game can open type 1 at once after an advert (9 stars).
  C::price_for_new_build();
  C::buy_new_house_bonus_price();
  EXPECT_EQ(Lbuilding::building_array[1].open, 1);
  EXPECT_EQ(C::you_have_stars, 0);

  C::you_have_stars = 159;
  // The price must be worked out again after a purchase: with two types open it is 213, not the 13
  // stored before.
  C::price_for_new_build();
  rec().clear();
  C::buy_new_house_bonus_price();
  EXPECT_EQ(Lbuilding::building_array[2].open, 1);
  EXPECT_EQ(C::you_have_stars, 0);
  EXPECT_EQ(Lmain_scene::selected_house, 2);
  ASSERT_EQ(rec().events.size(), 1u);  // the once_event went out with type 1
  EXPECT_EQ(rec().events[0].name, "new_house_sale");
  EXPECT_EQ(rec().events[0].params, (analytics::Params{{"nomer", 3}}));
  EXPECT_EQ(rec().count("new_house_open_show"), 1);
}

// Three separate reasons to refuse: one star short, a price never worked out however many stars
// there are, and a balance that is not a number. An unknown price must not act as a free one.
TEST_F(Economy, StarsShortOrPriceUnknownOpensNothing) {
  struct Case { double stars; bool price_known; };
  const Case cases[] = {{212, true}, {1e9, false}, {std::nan(""), true}};
  for (auto c : cases) {
    fresh_game();
    open_types(2);
    C::you_have_stars = c.stars;
    if (c.price_known) C::price_for_new_build();
    C::buy_new_house();
    // One below the sale price of 159, so the second method is tested at its own limit.
    if (c.stars == 212) C::you_have_stars = 158;
    C::buy_new_house_bonus_price();
    EXPECT_EQ(Lbuilding::how_much_open(), 2) << c.stars;
    EXPECT_TRUE(rec().calls.empty()) << c.stars;
    EXPECT_TRUE(rec().events.empty()) << c.stars;
    EXPECT_EQ(Lmain_scene::selected_house, 0);
  }
}

// This route finds its price itself and needs no earlier call. Being one coin short shows a
// message naming the price, and leaves the coins, the open types and the purchase window alone.
TEST_F(Economy, OpenTheNextTypeForPremiumCoins) {
  open_types(2);
  main_param::real_money_coin = 249;
  C::buy_new_from_real();
  EXPECT_EQ(Lbuilding::how_much_open(), 2);
  EXPECT_EQ(main_param::real_money_coin, 249);
  ASSERT_EQ(rec().calls.size(), 1u);
  EXPECT_EQ(rec().calls[0].what, "info_scr_not_real_money");
  EXPECT_EQ(rec().calls[0].a, "Not enough money");
  EXPECT_EQ(rec().calls[0].b, "You need 250");
  EXPECT_TRUE(rec().events.empty());

  rec().clear();
  main_param::real_money_coin = 250;
  C::buy_new_from_real();
  EXPECT_EQ(Lbuilding::how_much_open(), 3);
  EXPECT_EQ(main_param::real_money_coin, 0);
  EXPECT_EQ(Lmain_scene::selected_house, 2);
  EXPECT_EQ(rec().events[0].name, "new_house_real");
  EXPECT_EQ(rec().events[0].params, (analytics::Params{{"nomer", 3}}));
  EXPECT_EQ(rec().count("new_build_close"), 1);

  // Coins that are not a number buy nothing.
  rec().clear();
  // Ordered comparisons with such a value are false, so a check written as "coins below the price"
  // would let the purchase through.
  main_param::real_money_coin = std::nan("");
  C::buy_new_from_real();
  EXPECT_EQ(Lbuilding::how_much_open(), 3);
  EXPECT_EQ(rec().count("info_scr_not_real_money"), 1);
}

// With no type left, all three routes end before taking anything or moving the selection. Even the
// premium route stays silent here, unlike when coins are short.
TEST_F(Economy, AllTypesOpenNothingMoreToBuy) {
  open_types(11);
  C::you_have_stars = 1e12;
  main_param::real_money_coin = 1e12;
  Lmain_scene::selected_house = 4;
  C::price_for_new_build();
  C::buy_new_house();
  C::buy_new_house_bonus_price();
  C::buy_new_from_real();
  EXPECT_EQ(C::you_have_stars, 1e12);
  EXPECT_EQ(main_param::real_money_coin, 1e12);
  EXPECT_EQ(Lmain_scene::selected_house, 4);
  EXPECT_TRUE(rec().calls.empty());
  EXPECT_TRUE(rec().events.empty());
}
