// The offline-gains window, its offers and the result window, through taps
// on the real windows of the main scene.
#include <cmath>

#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "general_windows_env.h"

namespace {

// Puts an offline result in place with offline_result, taps one of the ways out, and compares the
// game's totals with those noted by remember. Lidle::show_idle_scr ties the steps together: it is
// 1 while a result waits to be claimed and 0 once it is paid or dismissed. The small buttons pay a
// tenth of one gain, while the advert and premium offers pay 15 and 35 percent of all three.
// Payments are cut to whole numbers, and people get one more before the cut. remember has to run
// before the tap that pays, since the gains are differences from its values.
class Offline_windows_test : public General_windows_env {
 protected:
  double people0 = 0, money0 = 0, stars0 = 0, coins0 = 0;
  void remember() {
    people0 = Lcity::count_of_people;
    money0 = main_param::total_money;
    stars0 = Lcompany::you_have_stars;
    coins0 = main_param::real_money_coin;
  }
  double people_gained() const { return Lcity::count_of_people - people0; }
  double money_gained() const { return main_param::total_money - money0; }
  double stars_gained() const { return Lcompany::you_have_stars - stars0; }
  // The offline flow is over: the result is shown above the main screen.
  void expect_flow_ended() {
    // Cleared by the payment itself, which is what stops a second payment for the same result.
    EXPECT_EQ(Lidle::show_idle_scr, 0);
    EXPECT_FALSE(idle().visible);
    EXPECT_FALSE(offers().visible);
    EXPECT_TRUE(result().visible);
  }
};

TEST_F(Offline_windows_test, TenPercentButtonsShowAndPayWhatTheGainsGive) {
  struct Case {
    const char* what;
    double people, money, stars;
    // Also the index into the arrays below, whose slot 0 is a filler so that the buttons count
    // from 1.
    int button;  // 1 people, 2 money, 3 stars
    const char* shown;    // the gain's number
    const char* caption;  // the button
    double paid;
  };
  // People pay a tenth plus one, cut: 0 gives 1, and 1234 gives 124.4, so 124. Money and stars pay
  // a plain tenth, cut: 123.9 gives 12, 5 gives 0, 15 stars give 1. A tenth of 3e10 stars is 3e9,
  // above the largest 32-bit int, so 2147483647 is paid although the caption still reads 3B.
  const Case cases[] = {
      {"no people still pays one", 0, 50, 0, 1, "0", "1", 1},
      {"a fraction of money is cut", 3, 123.9, 0, 2, "123", "12", 12},
      {"money below ten pays nothing", 3, 5, 0, 2, "5", "0", 0},
      {"fifteen stars pay one", 3, 50, 15, 3, "15", "1", 1},
      {"large counts in short form", 1234, 50, 0, 1, "1.23K", "124", 124},
      {"stars past a 32-bit int pay the most", 3, 50, 3e10, 3, "30B", "3B", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Noted again for each case because the totals carry over from one to the next. It comes
    // before offline_result, so the exact gains below also show that merely opening the window
    // pays nothing.
    remember();
    offline_result(c.people, c.money, c.stars);
    ASSERT_TRUE(idle().visible);
    Uni_griditem* button[] = {nullptr, idle().bonus_b1, idle().bonus_b2, idle().bonus_b3};
    Uni_griditem* number[] = {nullptr, idle().text_1, idle().text_2, idle().text_3};
    EXPECT_EQ(text_of(*number[c.button]), c.shown);
    EXPECT_EQ(text_of(*button[c.button]), c.caption);

    tap(*button[c.button]);
    expect_flow_ended();
    const double gained[] = {0, people_gained(), money_gained(), stars_gained()};
    // The other two gains must stay at zero: a small button pays its own kind only.
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(gained[b], b == c.button ? c.paid : 0) << b;
    std::vector<std::string> lines = {"0", "0", "0"};
    lines[c.button - 1] = c.caption;
    EXPECT_EQ(result_lines(), lines);

    tap(result().item("close"));
    EXPECT_FALSE(result().visible);
  }
}

TEST_F(Offline_windows_test, StarsButtonShowsOnlyWhenItPaysAStar) {
  // A tenth of 9 stars is 0.9, which is cut to 0, so there is nothing to offer. With 10 stars,
  // below, it is exactly 1.
  offline_result(10, 50, 9);
  EXPECT_FALSE(idle().bonus_b3->visible());
  // The label has a visible flag of its own and must be hidden along with the button.
  EXPECT_FALSE(idle().bonus_b3->text->visible);
  remember();
  tap(*idle().bonus_b3);  // nothing there: the panel swallows the tap
  EXPECT_TRUE(idle().visible);
  EXPECT_EQ(Lidle::show_idle_scr, 1);
  EXPECT_EQ(stars_gained(), 0);

  idle().f_close_it();
  offline_result(10, 50, 10);
  EXPECT_TRUE(idle().bonus_b3->visible());
  EXPECT_EQ(text_of(*idle().bonus_b3), "1");
}

TEST_F(Offline_windows_test, OnlyTheCrossButtonsAndOffersLeaveTheWindow) {
  offline_result(100, 500, 30);
  remember();
  tap(40, 240);    // the dimming layer
  tap(400, 250);   // the panel
  EXPECT_TRUE(idle().visible);
  frame();         // the main scene keeps it open while the result waits
  EXPECT_TRUE(idle().visible);

  tap(*idle().cross);
  EXPECT_FALSE(idle().visible);
  EXPECT_FALSE(result().visible);
  EXPECT_EQ(Lidle::show_idle_scr, 0);
  EXPECT_EQ(people_gained(), 0);
  EXPECT_EQ(money_gained(), 0);
  // A waiting result keeps the window open on each frame, so one more frame is needed to show that
  // the cross really ended the wait.
  frame();
  EXPECT_FALSE(idle().visible) << "a closed result does not come back";
}

TEST_F(Offline_windows_test, OffersOpenAboveAndCloseBackToTheGainsWindow) {
  offline_result(100, 500, 30);
  tap(*idle().all_bonus);
  EXPECT_TRUE(offers().visible);
  EXPECT_TRUE(idle().visible);
  tap(40, 240);  // the offers' dimming layer swallows
  tap(*idle().bonus_b1);  // covered by the offers
  EXPECT_TRUE(offers().visible);
  EXPECT_EQ(Lidle::show_idle_scr, 1);

  tap(offers().item("close"));
  EXPECT_FALSE(offers().visible);
  EXPECT_TRUE(idle().visible);
  EXPECT_EQ(Lidle::show_idle_scr, 1);
}

TEST_F(Offline_windows_test, PremiumOfferWithExactlyThePricePaysThirtyFivePercent) {
  // Exactly the price: the test for enough coins must accept equality and leave 0.
  main_param::real_money_coin = 25;
  offline_result(180, 180, 5);
  tap(*idle().all_bonus);
  remember();
  tap(offers().item("real_button"));

  EXPECT_EQ(main_param::real_money_coin, 0);
  EXPECT_EQ(people_gained(), 63);  // 180 x 0.35 + 1 falls just short of 64
  EXPECT_EQ(money_gained(), 62);   // 180 x 0.35 falls just short of 63
  // 5 x 0.35 is 1.75, cut to 1.
  EXPECT_EQ(stars_gained(), 1);
  EXPECT_EQ(events("spend_idle_bonus"), 1);
  expect_flow_ended();
  EXPECT_EQ(result_lines(), (std::vector<std::string>{"63", "62", "1"}));
  EXPECT_EQ(text_of(*scene->real_money_text), "0");
}

TEST_F(Offline_windows_test, PremiumOfferShortOfThePriceAsksForIt) {
  main_param::real_money_coin = 24;
  offline_result(180, 180, 5);
  tap(*idle().all_bonus);
  remember();
  tap(offers().item("real_button"));

  info_scr_not_real_money& box = *main_scene::s_info_scr_not_real_money;
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(text_of(*box.title), "Not enough money");
  EXPECT_EQ(text_of(*box.text), "You need 25");
  EXPECT_EQ(main_param::real_money_coin, 24);
  EXPECT_EQ(people_gained(), 0);
  EXPECT_EQ(money_gained(), 0);
  // A refused purchase leaves the result waiting, so it can still be claimed afterwards.
  EXPECT_EQ(Lidle::show_idle_scr, 1);
  EXPECT_TRUE(offers().visible);
  EXPECT_EQ(events("spend_idle_bonus"), 0);

  // Coins bought meanwhile: the price is tested again when tapped again.
  box.f_close_it();
  main_param::real_money_coin = 30;
  tap(offers().item("real_button"));
  // 30 less the price of 25. The refused attempt took nothing.
  EXPECT_EQ(main_param::real_money_coin, 5);
  EXPECT_EQ(money_gained(), 62);
}

TEST_F(Offline_windows_test, AdvertOfferPaysFifteenPercentRoundedDownWhenWatched) {
  struct Case {
    double people, money, stars;
    double paid_people, paid_money, paid_stars;
  };
  // At 15 percent, 180 people give 27 + 1 = 28 and 1000 give 151. Money of 99.9 gives 14.985, cut
  // to 14. For stars, 6 give 0.9 and so nothing, 7 give 1.05 and so 1.
  const Case cases[] = {
      {0, 100, 6, 1, 15, 0},
      {180, 180, 7, 28, 27, 1},
      {1000, 99.9, 20, 151, 14, 3},
      {0, 100, 3e10, 1, 15, 2147483647},  // 4.5e9 stars stop at the top of an int
  };
  ads.ready = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.people);
    offline_result(c.people, c.money, c.stars);
    tap(*idle().all_bonus);
    remember();
    // The count of shows runs on through the cases, so each one is measured from its own start.
    const int shows = ads.shows;
    tap(offers().item("ads_button"));
    ASSERT_EQ(ads.shows, shows + 1);
    EXPECT_EQ(people_gained(), 0) << "nothing before the video ends";
    // Stands for the end of the video: the payment hangs on this callback, not on the tap that
    // started the show.
    ads.reward("", 0);

    EXPECT_EQ(people_gained(), c.paid_people);
    EXPECT_EQ(money_gained(), c.paid_money);
    EXPECT_EQ(stars_gained(), c.paid_stars);
    expect_flow_ended();
    EXPECT_EQ(result_lines()[0], q::get_string_many(c.paid_people));
    tap(result().item("close"));
  }
  EXPECT_EQ(events("ads_idle_bonus"), 4);
}

TEST_F(Offline_windows_test, AdvertThatIsDeclinedOrMissingLeavesTheOffer) {
  offline_result(100, 500, 30);
  tap(*idle().all_bonus);
  remember();

  ads.ready = false;
  tap(offers().item("ads_button"));
  EXPECT_EQ(ads.shows, 0);
  EXPECT_TRUE(main_scene::s_info_scr->visible);
  // Closed before the next attempt, so that the later check for a visible box can only be met by
  // the declined advert.
  main_scene::s_info_scr->f_close_it();

  ads.ready = true;
  tap(offers().item("ads_button"));
  ads.declined();
  EXPECT_TRUE(main_scene::s_info_scr->visible);
  EXPECT_EQ(text_of(*main_scene::s_info_scr->title), "Error");
  main_scene::s_info_scr->f_close_it();

  EXPECT_TRUE(offers().visible);
  EXPECT_EQ(Lidle::show_idle_scr, 1);
  EXPECT_EQ(people_gained(), 0);
  EXPECT_EQ(money_gained(), 0);
  EXPECT_EQ(events("ads_idle_bonus"), 0);
}

TEST_F(Offline_windows_test, OneOfflineResultPaysOneExtraOnly) {
  ads.ready = true;
  offline_result(100, 500, 30);
  tap(*idle().all_bonus);
  tap(offers().item("ads_button"));
  // A copy of the callback, so that it can be called twice whatever becomes of ads.reward after
  // the first call.
  auto reward = ads.reward;
  remember();
  reward("", 0);
  reward("", 0);  // a second report of the same video
  // 15 percent of 500, once. A second payment would make it 150.
  EXPECT_EQ(money_gained(), 75);
  EXPECT_EQ(events("ads_idle_bonus"), 1);

  // A button of a window that is no longer waiting pays nothing either.
  idle().click_b2();
  // Called directly, past the hidden window. With no result waiting it must neither pay nor take
  // the price.
  offers().pay_real();
  EXPECT_EQ(money_gained(), 75);
  EXPECT_EQ(main_param::real_money_coin, coins0);
}

}  // namespace
