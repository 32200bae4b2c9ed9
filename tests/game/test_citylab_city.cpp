// The city window, its list of building types, the attractiveness window with
// the carnival, and the move with its two confirmations, through taps on the
// real windows of the main scene.
#include "support/declared_check.h"
#include "test_citylab_env.h"

namespace {

class City_test : public Citylab_env {};

// The city window is measured against its own frame, the two tabs against that of the lab window
// around them.
TEST_F(City_test, TheWindowAndTheLabsTabsEndInsideThePanelsFrame) {
  check_inside_frame(city(), city());
  check_inside_frame(level_tab(), lab());
  check_inside_frame(research(), lab());
}

TEST_F(City_test, FreshCityShowsNoBonusTenPeopleAndNoAttraction) {
  open_city();
  ASSERT_TRUE(city().visible);
  EXPECT_EQ(text_of(*city().bonus_text), "0%");
  EXPECT_EQ(text_of(*city().count_people), "10");
  EXPECT_EQ(text_of(*city().attraction_text), "0%");
  EXPECT_TRUE(city_row(0).visible);
  EXPECT_EQ(text_of(*city_row(0).count), "0");
  EXPECT_FALSE(city_row(1).visible);
}

// The model's fields are written directly and the window's texts read back after a redraw. Each
// case sets every input, so none inherits a value from the case before it.
TEST_F(City_test, ValuesFollowTheModel) {
  struct Case {
    const char* what;
    double people;
    double office_bonus_4;
    double type0_in_city;
    const char* bonus;
    const char* people_text;
    const char* attraction;
  };
  // The office bonus scales the city bonus: 85 raised by 20 percent is 102, where adding would
  // give 105. In the population text 100000 is a whole number of thousands and drops its decimals,
  // while 2500 keeps two.
  const Case cases[] = {
      {"one first-type building in a city of ten", 10, 0, 1, "0%", "10", "12%"},
      {"a hundred thousand people", 100000, 0, 0, "85%", "100K", "0%"},
      {"an office bonus raises the city bonus", 100000, 20, 0, "102%", "100K", "0%"},
      {"short form of the population", 2500, 0, 0, "31%", "2.50K", "0%"},
  };
  open_city();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lcity::count_of_people = c.people;
    Lworkers::office_bonus_4 = c.office_bonus_4;
    Lbuilding::building_array[0].count_in_city = c.type0_in_city;
    // The building count was changed behind the model's back, so its derived points are worked out
    // again before the redraw.
    Lbuilding::calculate_points();
    full_redraw();
    EXPECT_EQ(text_of(*city().bonus_text), c.bonus);
    EXPECT_EQ(text_of(*city().count_people), c.people_text);
    EXPECT_EQ(text_of(*city().attraction_text), c.attraction);
  }
}

TEST_F(City_test, RowsShowOpenTypesWithFullCountsInColumnsOfThree) {
  open_types(11);
  Lbuilding::building_array[4].count_in_city = 1234567;
  open_city();
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(city_row(i).visible);
    // The integer division comes first, so rows fill a column downwards: row 4 is in column 1,
    // lane 1, at (155, 50).
    EXPECT_EQ(city_row(i).x, q::r(i / 3 * 155));
    EXPECT_EQ(city_row(i).y, q::r(i % 3 * 50));
  }
  // Counts in the rows are written out in full; the short form would read 1.23M.
  EXPECT_EQ(text_of(*city_row(4).count), "1234567");
  EXPECT_EQ(text_of(*city_row(5).count), "0");
}

TEST_F(City_test, ListLengthAndDragFollowTheOpenTypes) {
  struct Case {
    int open;
    int32_t length;
    int32_t farthest;  // the offset after a long drag to the left
  };
  // Three types share a column of 155, so seven need three columns, 465. The viewport shows 380 of
  // that, which leaves 85 to scroll; two columns, 310, fit and do not move.
  const Case cases[] = {{1, 155, 0}, {3, 155, 0}, {4, 310, 0}, {6, 310, 0},
                        {7, 465, -85}, {10, 620, -240}, {11, 620, -240}};
  open_city();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    open_types(c.open);
    full_redraw();
    Uni_zone& z = *city().zone;
    EXPECT_EQ(z.content_length, c.length);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(city_row(i).visible, i < c.open) << i;
    // Two drags ask for 600 in all, past the 240 that the longest list can move, so pos ends at
    // its limit rather than at the finger's travel.
    drag(400, 370, 100, 370);
    drag(400, 370, 100, 370);
    EXPECT_EQ(z.pos, c.farthest);
    // Dragging back as far must stop at 0, which also gives the next case a list at its start.
    drag(200, 370, 500, 370);
    drag(200, 370, 500, 370);
    EXPECT_EQ(z.pos, 0);
  }
}

TEST_F(City_test, ButtonsOpenOneChildAtATimeAndChildrenComeBackWithTheWindow) {
  open_city();
  // The two buttons' names differ only in the suffix: this one opens the attractiveness window,
  // the one ending in __13 the move window.
  tap_on(city(), "object_nomer155x70");
  EXPECT_TRUE(attraction().visible);
  EXPECT_FALSE(move().visible);
  tap_on(attraction(), "cross");
  EXPECT_FALSE(attraction().visible);
  EXPECT_TRUE(city().visible);

  tap_on(city(), "object_nomer155x70__13");
  EXPECT_TRUE(move().visible);
  EXPECT_FALSE(attraction().visible);

  // Another main window hides the city; the move window shows again with it.
  scene->s_Lab_scr_show(1);
  EXPECT_FALSE(city().visible);
  open_city();
  EXPECT_TRUE(city().visible);
  EXPECT_TRUE(move().visible);

  // The move window lies over the city's cross: first its own.
  tap_on(move(), "cross");
  EXPECT_FALSE(move().visible);
  EXPECT_TRUE(city().visible);
  tap_on(city(), "cross");
  EXPECT_FALSE(city().visible);
}

// The first opening sends the event and leaves main_param::flury_city at 1. With the flag at 1,
// neither a reopening nor a redraw sends it again.
TEST_F(City_test, CityEventGoesOutOnceAndNotAfterARestart) {
  open_city();
  tap_on(city(), "cross");
  open_city();
  full_redraw();
  EXPECT_EQ(events("flury_city"), 1);
  EXPECT_EQ(main_param::flury_city, 1);
  // A later run starts with the saved flag.
  scene_recorder().events.clear();
  main_param::flury_city = 1;
  tap_on(city(), "cross");
  open_city();
  EXPECT_EQ(events("flury_city"), 0);
}

// --- attractiveness and carnival ---

class Carnival_test : public Citylab_env {
 protected:
  void open_attraction() {
    open_city();
    tap_on(city(), "object_nomer155x70");
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // steps would still run.
    ASSERT_TRUE(attraction().visible);
  }
  void tap_carnival() { tap_on(*attraction().carnaval_btn); }
};

TEST_F(Carnival_test, FreshGameIsReadyAndACarnivalDoublesThePeopleOnce) {
  // The price is 90, so 99 coins pay for one carnival and leave 9.
  main_param::real_money_coin = 99;
  open_attraction();
  EXPECT_FALSE(shown(*attraction().timer_cover));
  EXPECT_EQ(attraction_scr::timer_timer_carnaval_status, 1);

  tap_carnival();
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 20);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 9);
  // The timer holds the moment the carnival began, not the time that remains.
  EXPECT_DOUBLE_EQ(attraction_scr::timer_timer_carnaval, Main::now_date_time);
  EXPECT_EQ(events("spend_carnaval"), 1);
  ASSERT_TRUE(carnival().visible);
  // The result shows the people gained, 10, not the new total of 20.
  EXPECT_EQ(text_of(*carnival().count_text), "10");

  // Closing the result redraws: the cover stands over the button.
  tap_on(carnival(), "close");
  EXPECT_FALSE(carnival().visible);
  EXPECT_TRUE(shown(*attraction().timer_cover));
  // No frame has run since the carnival, so the test's clock has not moved and the full two hours
  // remain.
  EXPECT_EQ(text_of(*attraction().timer_cover), "02:00:00");
  // With plenty of coins the price cannot be what stops the second carnival; that leaves the
  // cooldown.
  main_param::real_money_coin = 500;
  tap_carnival();
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 20);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 500);
  EXPECT_FALSE(carnival().visible);
}

TEST_F(Carnival_test, ResultWindowTakesEveryTapUntilItCloses) {
  main_param::real_money_coin = 500;
  open_attraction();
  tap_carnival();
  ASSERT_TRUE(carnival().visible);
  tap_carnival();  // lands on the result's dimming layer, which closes it
  EXPECT_FALSE(carnival().visible);
  // 500 less a single price of 90: the second tap closed the result and bought nothing.
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 410);
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 20);
}

TEST_F(Carnival_test, PriceAndPopulationLimits) {
  struct Case {
    const char* what;
    double coins, people;
    double coins_after, people_after;
    // Names the box that a refusal opens; an empty string means the carnival takes place.
    const char* box;  // "" none, "premium", "info"
  };
  // The price and the population limit both include their boundary: 90 coins are enough, and 5e99
  // people may still double to 1e100. A refusal leaves coins and people as they were.
  const Case cases[] = {
      {"exactly the price", 90, 10, 0, 20, ""},
      {"one coin short", 89, 10, 89, 10, "premium"},
      {"coins that are not a number", NAN, 10, NAN, 10, "premium"},
      {"at the limit it reaches the cap", 500, 5e+99, 410, 1e+100, ""},
      {"above the limit", 500, 5.0000001e+99, 500, 5.0000001e+99, "info"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A start at 0 lies far more than two hours before the test's clock, so the cooldown never
    // decides a case here.
    attraction_scr::timer_timer_carnaval = 0;
    main_param::real_money_coin = c.coins;
    Lcity::count_of_people = c.people;
    // The cases share one scene, and a window left open by the last one would take the next taps
    // or spoil the visibility checks.
    box().visible = false;
    premium_box().visible = false;
    carnival().visible = false;
    scene_recorder().events.clear();
    open_attraction();
    tap_carnival();
    // NaN equals nothing, itself included, so an equality check would fail even with the coins
    // untouched.
    if (std::isnan(c.coins_after)) {
      EXPECT_TRUE(std::isnan(main_param::real_money_coin));
    } else {
      EXPECT_DOUBLE_EQ(main_param::real_money_coin, c.coins_after);
    }
    EXPECT_DOUBLE_EQ(Lcity::count_of_people, c.people_after);
    const std::string b = c.box;
    EXPECT_EQ(carnival().visible, b.empty());
    EXPECT_EQ(events("spend_carnaval"), b.empty() ? 1 : 0);
    EXPECT_EQ(premium_box().visible, b == "premium");
    EXPECT_EQ(box().visible, b == "info");
    // A refused attempt must not start the cooldown, so the timer stays at the 0 set above.
    EXPECT_DOUBLE_EQ(attraction_scr::timer_timer_carnaval, b.empty() ? Main::now_date_time : 0);
    if (b == "premium") {
      EXPECT_EQ(text_of(*premium_box().title), T("У вас нехватает денег"));
      // The translated sentence carries 100 as its sample amount, and the real price is put in its
      // place.
      EXPECT_EQ(text_of(*premium_box().text),
                Translater::replace_first(T("Вам нужно 100"), "100", "90"));
    }
    if (b == "info") {
      EXPECT_EQ(text_of(*box().title), T("Недоступно"));
      EXPECT_EQ(text_of(*box().text),
                T("Население вашего города уже слишком большое. Больше не влезет"));
    }
  }
}

TEST_F(Carnival_test, CooldownCoverCountsDownAndLiftsAfterTwoHours) {
  struct Case {
    const char* what;
    double started_ago;  // ms before now
    bool cover;
    const char* text;
  };
  // What remains is the start plus 7200000 ms less the present. The cover still stands at exactly
  // 0 and lifts once the result is negative. With the clock set back, the start lies an hour
  // ahead, so three hours remain.
  const Case cases[] = {
      {"just started", 0, true, "02:00:00"},
      {"ten minutes left", 7200000 - 600000, true, "00:10:00"},
      {"remaining exactly zero", 7200000, true, "00:00:00"},
      {"one millisecond later", 7200001, false, "Ok"},
      {"clock set back by an hour", -3600000, true, "03:00:00"},
  };
  main_param::real_money_coin = 1000;
  open_attraction();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    attraction_scr::timer_timer_carnaval = Main::now_date_time - c.started_ago;
    full_redraw();
    EXPECT_EQ(shown(*attraction().timer_cover), c.cover);
    // The status runs opposite to the cover: 1 when a carnival can be held, 0 while it cools down.
    EXPECT_EQ(attraction_scr::timer_timer_carnaval_status, c.cover ? 0 : 1);
    EXPECT_EQ(text_of(*attraction().timer_cover), c.cover ? std::string(c.text) : T("Ok"));
    // Taken anew for each case, because the one case without a cover really spends 90.
    const double coins = main_param::real_money_coin;
    carnival().visible = false;
    tap_carnival();
    EXPECT_EQ(carnival().visible, !c.cover);
    EXPECT_EQ(main_param::real_money_coin, c.cover ? coins : coins - 90);
    // The result window would otherwise lie over the button and take the next case's tap.
    carnival().visible = false;
  }
}

TEST_F(Carnival_test, BarsShowTheFactorsAndDropAfterACarnival) {
  open_types(2);
  Lbuilding::building_array[0].count_in_city = 1;  // 5 housing, 1 quality
  Lbuilding::calculate_points();
  main_param::real_money_coin = 100;
  open_attraction();
  // Shares of the population: 5 housing over 10 people is 0.5, and 1 quality over 10 is 0.1.
  EXPECT_DOUBLE_EQ(Lcity::param_1, 0.5);
  EXPECT_DOUBLE_EQ(Lcity::param_2, 0.1);
  EXPECT_EQ(attraction().bars[0]->polz_text->text->text, "50%");
  // The same 12% that the city window shows for one first-type building among ten people.
  EXPECT_EQ(attraction().bars[5]->polz_text->text->text, "12%");
  tap_carnival();
  tap_on(carnival(), "close");
  // The carnival doubled the people to 20 and the building stayed the same, so both shares halve:
  // 5 / 20 = 0.25 and 1 / 20 = 0.05.
  EXPECT_DOUBLE_EQ(Lcity::param_1, 0.25);
  EXPECT_EQ(attraction().bars[0]->polz_text->text->text, "25%");
  EXPECT_EQ(attraction().bars[1]->polz_text->text->text, "5%");
}

// --- moving ---

class Move_test : public Citylab_env {
 protected:
  void open_move() {
    open_city();
    tap_on(city(), "object_nomer155x70__13");
    ASSERT_TRUE(move().visible);
  }
};

TEST_F(Move_test, MoveButtonShowsOnlyAboveAHundredThousand) {
  struct Case {
    double people;
    bool button;
  };
  // The limit is strict: exactly 100000 people still see the text. The population is a real
  // number, so 100000.5 is already above it.
  const Case cases[] = {{10, false}, {100000, false}, {100000.5, true}, {2e6, true}};
  open_move();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.people);
    Lcity::count_of_people = c.people;
    full_redraw();
    EXPECT_EQ(shown(*move().button_change_city), c.button);
    EXPECT_EQ(shown(*move().text_change_city), !c.button);
  }
}

TEST_F(Move_test, StarsShownAndNoMoveButtonFollowThePremiumCoins) {
  Lcompany::you_have_stars = 1234;
  Lcity::stars_in_this_reset = 200;
  Lcity::count_of_people = 100001;
  struct Case {
    double coins;
    bool pays;
  };
  open_move();
  EXPECT_EQ(text_of(*move().have_stars), "1.23K");
  // Just above 100000 people the city bonus is 85%, and 85% of the 200 stars earned here is 170.
  EXPECT_EQ(text_of(*move().bonus_stars), "170");
  // The price is 650. NaN counts as too little, so the button that cannot pay is shown for it.
  for (const Case& c : {Case{650, true}, Case{649, false}, Case{NAN, false}}) {
    SCOPED_TRACE(c.coins);
    main_param::real_money_coin = c.coins;
    full_redraw();
    EXPECT_EQ(shown(*move().real_money_btn), c.pays);
    EXPECT_EQ(shown(*move().real_money_btn2), !c.pays);
  }
  // Replaces the NaN left by the loop, so that the balance can be compared at the end.
  main_param::real_money_coin = 649;
  full_redraw();
  // Goes straight to the box about missing coins and skips the spending confirmation.
  tap_on(*move().real_money_btn2);
  EXPECT_TRUE(premium_box().visible);
  EXPECT_FALSE(spend_confirm().visible);
  EXPECT_EQ(text_of(*premium_box().text),
            Translater::replace_first(T("Вам нужно 100"), "100", "650"));
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 649);
}

TEST_F(Move_test, MovingResetsTheCityAndPaysTheBonusOnce) {
  open_types(3);
  Lbuilding::building_array[0].count_in_city = 40;
  Lbuilding::building_array[2].count_in_city = 7;
  Lbuilding::calculate_points();
  Lcity::count_of_people = 100001;
  Lcity::stars_in_this_reset = 200;
  Lcompany::you_have_stars = 5;
  // Moving itself is free, so the premium coins must come out unchanged.
  const double coins = main_param::real_money_coin;
  open_move();
  // Opening the city may send its own event, so the record is emptied after that; the move must
  // add none.
  scene_recorder().events.clear();
  tap_on(*move().button_change_city);
  ASSERT_TRUE(move_confirm().visible);
  tap_on(move_confirm(), "yes");
  // The 5 stars owned before plus the bonus of 170.
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 175);
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 10);
  EXPECT_DOUBLE_EQ(Lcity::stars_in_this_reset, 0);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, coins);
  EXPECT_FALSE(move_confirm().visible);
  EXPECT_FALSE(move().visible);
  EXPECT_FALSE(city().visible);
  EXPECT_EQ(scene_recorder().events.size(), 0u);

  // 70 frames of a sixtieth of a second move the clock on by about 1167 ms.
  frames(70);  // the next tick catches up
  open_city();
  // A move closes its window for good, unlike hiding the city, after which the child comes back.
  EXPECT_FALSE(move().visible);
  EXPECT_EQ(text_of(*city().count_people), "10");
  EXPECT_EQ(text_of(*city().bonus_text), "0%");
  EXPECT_EQ(text_of(*city().attraction_text), "0%");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(text_of(*city_row(i).count), "0");
  tap_on(city(), "object_nomer155x70__13");
  // The stars earned here were reset with the city, so a second move right away would pay nothing.
  EXPECT_EQ(text_of(*move().bonus_stars), "0");
}

TEST_F(Move_test, AHugeCityShowsAndPaysTheLargestBonusInsteadOfALoss) {
  // 1e100 people and 5e6 stars earned here: about 2.6e9 stars, past a 32-bit int.
  Lcity::count_of_people = 1e100;
  Lcity::stars_in_this_reset = 5e6;
  Lcompany::you_have_stars = 100;
  open_move();
  // The bonus is held at 2147483647, which the short form rounds to 2.15B.
  EXPECT_EQ(text_of(*move().bonus_stars), "2.15B");
  tap_on(*move().button_change_city);
  tap_on(move_confirm(), "yes");
  // 100.0 makes this a sum of doubles; with an int 100 it would overflow.
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 100.0 + 2147483647);
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 10);
}

TEST_F(Move_test, ConfirmationsCloseWithoutActing) {
  Lcity::count_of_people = 200000;
  open_move();
  tap_on(*move().button_change_city);
  tap_on(move_confirm(), "no");
  EXPECT_FALSE(move_confirm().visible);
  tap_on(*move().button_change_city);
  tap_on(move_confirm(), "cross");
  EXPECT_FALSE(move_confirm().visible);
  EXPECT_TRUE(move().visible);
  tap_on(*move().button_change_city);
  tap(20, 20);  // the confirmation's dimming layer closes only the confirmation
  EXPECT_FALSE(move_confirm().visible);
  EXPECT_TRUE(move().visible);
  EXPECT_DOUBLE_EQ(Lcity::count_of_people, 200000);

  main_param::real_money_coin = 700;
  // The redraw swaps in the paying button now that 700 coins cover the price.
  full_redraw();
  tap_on(*move().real_money_btn);
  ASSERT_TRUE(spend_confirm().visible);
  // Unlike the move confirmation, the spending one does not close on a tap outside it.
  tap(20, 20);  // swallowed
  EXPECT_TRUE(spend_confirm().visible);
  tap_on(spend_confirm(), "cross");
  EXPECT_FALSE(spend_confirm().visible);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 700);

  tap(20, 20);  // the move window's own dimming layer closes it
  EXPECT_FALSE(move().visible);
}

TEST_F(Move_test, BonusWithoutMovingCostsEachTimeAndKeepsTheCity) {
  Lcity::count_of_people = 5000;
  Lcity::stars_in_this_reset = 1000;
  Lcompany::you_have_stars = 0;
  // Exactly two payments of 650, so the last one also checks that a balance equal to the price is
  // enough.
  main_param::real_money_coin = 1300;
  const int32_t bonus = Lcity::bonus_stars_for_reset();
  // With a bonus of 0 the star checks below would pass even if nothing were ever paid.
  ASSERT_GT(bonus, 0);
  open_move();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The move window stays open inside the hidden city and comes back with it.
    if (round > 0) open_city();
    ASSERT_TRUE(move().visible);
    tap_on(*move().real_money_btn);
    ASSERT_TRUE(spend_confirm().visible);
    tap_on(spend_confirm(), "confirm");
    EXPECT_FALSE(spend_confirm().visible);
    EXPECT_FALSE(city().visible);
    // The stars earned here are used up by the first payment, so the total stays at one bonus
    // although the second round costs the same.
    EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, bonus);  // the second pays nothing
    EXPECT_DOUBLE_EQ(main_param::real_money_coin, 1300 - 650 * (round + 1));
    EXPECT_EQ(events("spend_change_city"), round + 1);
    EXPECT_DOUBLE_EQ(Lcity::count_of_people, 5000);
  }
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 0);
}

TEST_F(Move_test, ConfirmShownAgainAfterCoinsWereSpentRefuses) {
  main_param::real_money_coin = 700;
  Lcity::stars_in_this_reset = 100;
  Lcity::count_of_people = 5000;
  open_move();
  tap_on(*move().real_money_btn);
  ASSERT_TRUE(spend_confirm().visible);
  // Hides the city with the confirmation still open inside it, so it returns with the city,
  // offered when there were 700 coins.
  main_scene::hide_main_windows();
  main_param::real_money_coin = 600;  // spent elsewhere
  open_city();
  ASSERT_TRUE(spend_confirm().visible);
  const double stars = Lcompany::you_have_stars;
  // The balance has to be checked at this tap, not just when the confirmation opened: 600 no
  // longer covers 650.
  tap_on(spend_confirm(), "confirm");
  EXPECT_FALSE(spend_confirm().visible);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 600);
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, stars);
  // The earned stars stay in place, so the bonus is not lost by the refusal.
  EXPECT_DOUBLE_EQ(Lcity::stars_in_this_reset, 100);
  EXPECT_EQ(events("spend_change_city"), 0);
  EXPECT_TRUE(premium_box().visible);
  EXPECT_EQ(text_of(*premium_box().text),
            Translater::replace_first(T("Вам нужно 100"), "100", "650"));
}

}  // namespace
