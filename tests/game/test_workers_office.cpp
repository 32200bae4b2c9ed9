// The office windows through real taps: equipment cards and details with
// their prices and refusals, the staff list, hiring with its timer and its
// paid offers, a member's upgrades and the change of profession.
#include "test_workers_env.h"

namespace {

// Drives the office windows through a set pattern: a test puts the static model (Lworkers,
// main_param, the timers) in the state it needs, opens the window with the env's tap helpers, taps
// on, then checks window texts, model and counted events together. State written before opening is
// picked up as the window opens; state changed while it is open needs a full_redraw() before its
// texts are checked. The test moves Main::now_date_time by hand, so countdowns can be checked to
// the millisecond.
class Workers_office_test : public Workers_env {};

// --- equipment ---

TEST_F(Workers_office_test, FreshEquipmentCardsAndTheListsScrollBounds) {
  open_tech();
  ASSERT_TRUE(tech().visible);
  // The counter reads free/total electricity: 25/25 with nothing bought, and 10/25 once a first
  // level that uses 15 is owned.
  EXPECT_EQ(text_of(*tech().electro), "25/25");
  const char* first_prices[] = {"100", "800", "8.10K", "102.4K", "1.56M", "28.0M", "576.5M", "13.4B"};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    auto& card = dynamic_cast<tech_zone_item&>(*tech().zone->array_of_items[i]);
    // The expected text is made from the translated "level 1" phrase by swapping its digit, so the
    // check holds in whatever language T() gives.
    EXPECT_EQ(text_of(*card.level_text), Translater::replace_first(T("1 уровень"), "1", "0"));
    EXPECT_EQ(text_of(*card.button), T("Купить"));
    EXPECT_TRUE(card.veil->visible());
    EXPECT_TRUE(card.locked->visible());
    EXPECT_EQ(text_of(*card.consumption), T("Потребление") + " 0");
    // The coin price is 20 times the next level: 20 at level 0, 40 at level 1.
    EXPECT_EQ(text_of(*card.price_real_text), "20");
    EXPECT_EQ(text_of(*card.price_text), first_prices[i]);
    EXPECT_EQ(text_of(*card.name_text), Translater::slot(30 + i));
  }
  // Eight cards at 220 each make 1760. The scroll ends at -1176, so the visible part of the list
  // is 1760 - 1176 = 584 wide.
  EXPECT_EQ(tech().zone->content_length, 1760);
  const double y = zones::tech_scr_zone.y + 100;
  // Three drags of 500 are needed: two reach only -1000, the third would reach -1500 and is held
  // at -1176. On the way back two drags of 570 give 1140, still short of 1176, so the third one
  // meets the stop at 0.
  drag(600, y, 100, y);
  drag(600, y, 100, y);
  drag(600, y, 100, y);
  EXPECT_EQ(tech().zone->pos, -1176);
  drag(120, y, 690, y);
  drag(120, y, 690, y);
  drag(120, y, 690, y);
  EXPECT_EQ(tech().zone->pos, 0);
}

TEST_F(Workers_office_test, BoughtKindShowsItsNextLevel) {
  // Set before the list opens, so the card is laid out as owned: no veil or lock, the button
  // offers an upgrade, and both prices are those of level 2.
  Lworkers::office_tech_level_array[0] = 1;
  open_tech();
  auto& card = dynamic_cast<tech_zone_item&>(*tech().zone->array_of_items[0]);
  EXPECT_EQ(text_of(*card.level_text), Translater::replace_first(T("1 уровень"), "1", "1"));
  EXPECT_EQ(text_of(*card.button), T("Улучшить"));
  EXPECT_FALSE(card.veil->visible());
  EXPECT_FALSE(card.locked->visible());
  EXPECT_EQ(text_of(*card.consumption), T("Потребление") + " 15");
  EXPECT_EQ(text_of(*card.price_real_text), "40");
  EXPECT_EQ(text_of(*card.price_text), "158");
  EXPECT_EQ(text_of(*tech().electro), "10/25");
}

TEST_F(Workers_office_test, CardOpensItsKindsDetailsOverTheList) {
  open_tech();
  tap_tech_card(1);
  ASSERT_TRUE(details().visible);
  EXPECT_TRUE(tech().visible);
  EXPECT_EQ(tech_info::select_tech, 1);
  EXPECT_EQ(text_of(*details().name_text), Translater::slot(31));
  EXPECT_TRUE(details().locked->visible());
  EXPECT_EQ(text_of(*details().in_use), "0");
  EXPECT_EQ(text_of(*details().real_btn), "20");
  EXPECT_EQ(text_of(*details().money_btn), "800");
  EXPECT_EQ(text_of(*details().about), Lworkers::text_about_tech_item(1));
  // A tap in the corner, off the details window, closes that window alone; the equipment list
  // under it stays open.
  tap(20, 20);
  EXPECT_FALSE(details().visible);
  EXPECT_TRUE(tech().visible);
}

// Each row gives the free electricity, both balances and the currency tapped, then the one refusal
// expected and the balances left. When several things are short, the electricity box has to win,
// for coins as well as for money. A refusal must leave level and balances as they were and the
// details open; a purchase raises the level by one and closes them.
TEST_F(Workers_office_test, EquipmentPurchasesTestElectricityFirstThenTheirCurrency) {
  enum Box { none, electro, money, coins };
  struct Case {
    const char* what;
    int kind, level, electricity;
    double money, coins;
    bool premium;
    Box refusal;
    double money_left, coins_left;
  };
  // Equals the "100" on the first card; the rows at p0 and p0 - 1 test both sides of the money
  // limit.
  const double p0 = 100;  // kind 0, level 0
  // The limits come in pairs. One level of kind 0 uses 15, so 15 free is enough and 14 is not.
  // Kind 4 costs 1562500, which its card shortens to 1.56M, and is bought with no electricity at
  // all. Kind 1 at level 1 costs 20 * 2 = 40 coins, so 39 is refused. A NaN balance must end as a
  // refusal too, although every ordering comparison with NaN is false.
  const Case cases[] = {
      {"money exactly the price", 0, 0, 25, p0, 99, false, none, 0, 99},
      {"money one short", 0, 0, 25, p0 - 1, 99, false, money, p0 - 1, 99},
      {"electricity exactly one level", 0, 0, 15, p0, 99, false, none, 0, 99},
      {"electricity and money both short", 0, 0, 14, 0, 99, false, electro, 0, 99},
      {"electricity short for premium", 0, 0, 14, 0, 99, true, electro, 0, 99},
      {"clever book needs none", 4, 0, 0, 1562500, 0, false, none, 0, 0},
      {"premium exactly 20", 1, 0, 25, 0, 20, true, none, 0, 0},
      {"premium short at level 1", 1, 1, 50, 0, 39, true, coins, 0, 39},
      {"no coins at all", 1, 0, 25, 0, std::nan(""), true, coins, 0, std::nan("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what earlier rows bought. A leftover level of kind 0 would go on using 15 and the
    // free electricity would no longer be the row's figure.
    Lworkers::office_tech_level_array = {};
    Lworkers::office_tech_level_array[c.kind] = c.level;
    // Free electricity as the case needs: the total less what the level uses.
    Lworkers::total_electro_in_office = c.electricity + c.level * Lworkers::office_tech_array[c.kind].electro;
    // Refusal boxes stay visible from the row before and would spoil the visibility checks below.
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (Uni_screen* b : {static_cast<Uni_screen*>(&box()), static_cast<Uni_screen*>(&coins_box()),
                          static_cast<Uni_screen*>(main_scene::s_nfo_scr_need_more_electro)})
      b->visible = false;
    // Events add up over the loop; cleared here, the count at the end of the row belongs to this
    // row alone.
    scene_recorder().events.clear();
    open_tech();
    // The balances must be set after open_tech(): on its way it calls open_staff(), which lifts
    // total_money to at least 10, so a row with 0 money set earlier would run with 10.
    main_param::total_money = c.money;
    main_param::real_money_coin = c.coins;
    // Cards 0 to 1 lie in view; others are reached by scrolling.
    tech().zone->pos = -220 * std::max(0, c.kind - 1);
    tech().zone->repos();
    tap_tech_card(c.kind);
    ASSERT_TRUE(details().visible);
    tap(c.premium ? *details().real_btn : *details().money_btn);

    // The remaining checks derive from this: with no refusal expected the level rises by one and
    // the details close, otherwise both stay.
    const bool bought = c.refusal == none;
    EXPECT_EQ(Lworkers::office_tech_level_array[c.kind], c.level + (bought ? 1 : 0));
    EXPECT_EQ(details().visible, !bought);
    EXPECT_EQ(main_scene::s_nfo_scr_need_more_electro->visible, c.refusal == electro);
    EXPECT_EQ(box().visible, c.refusal == money);
    EXPECT_EQ(coins_box().visible, c.refusal == coins);
    if (c.refusal == money) { EXPECT_EQ(box_title(), T("Нехватает средств")); }
    // The box names the full price, not the shortfall: at level 1 with 39 coins it asks for 40.
    if (c.refusal == coins) { EXPECT_EQ(coins_text(), need(20 * (c.level + 1))); }
    EXPECT_DOUBLE_EQ(main_param::total_money, c.money_left);
    // NaN is not equal even to itself, so an equality check would fail on an untouched NaN
    // balance.
    if (std::isnan(c.coins_left)) {
      EXPECT_TRUE(std::isnan(main_param::real_money_coin));
    } else {
      EXPECT_DOUBLE_EQ(main_param::real_money_coin, c.coins_left);
    }
    // The event counts coin purchases only; buying with money must leave it at 0.
    EXPECT_EQ(events("spend_tech_up"), bought && c.premium ? 1 : 0);
    // A refusal leaves the details open over the list; the next row has to start without them.
    details().visible = false;
  }
}

// --- the staff list ---

TEST_F(Workers_office_test, FreshStaffListOffersTheHire) {
  open_staff_list();
  ASSERT_TRUE(staff_list().visible);
  // The first number is the free seats, not the staff: an empty office with one seat reads 1/1,
  // and 0/1 after a hire.
  EXPECT_EQ(text_of(*staff_list().count_peoples), "1/1");
  for (auto* t : {staff_list().text1, staff_list().text2, staff_list().text3, staff_list().text4,
                  staff_list().text5})
    EXPECT_NE(text_of(*t).find("+0%"), std::string::npos) << text_of(*t);
  EXPECT_TRUE(staff_list().button_hire->visible());
  EXPECT_FALSE(staff_list().bot_text->visible());
  EXPECT_FALSE(staff_list().btn_sproffice->visible());
  EXPECT_EQ(staff_list().zone->content_length, 0);
}

TEST_F(Workers_office_test, RowsShowTheStaffAndTheListScrollsFromTheFourth) {
  // Seats are kept well above the staff, so only the row count decides what the list does.
  Lworkers::total_space_in_office = 10;
  hire_staff(3, 3, 7);
  open_staff_list();
  // Rows are 75 high and the visible part is 243: three rows take 225 and fit, a fourth makes 300
  // and the list can scroll.
  EXPECT_EQ(staff_list().zone->content_length, 225);
  auto& row = dynamic_cast<office_workers_zone_item&>(*staff_list().zone->array_of_items[2]);
  EXPECT_TRUE(row.visible);
  EXPECT_FALSE(staff_list().zone->array_of_items[3]->visible);
  EXPECT_EQ(text_of(*row.title), "#3 " + Lworkers::role_text_array[3]);
  EXPECT_EQ(text_of(*row.skill_value_text), Translater::replace_first(T("Навык: 5"), "5", "7"));
  // Role 3 gives three percent per skill point in total: three members at skill 7 make 3 * 7 = 21.
  EXPECT_EQ(text_of(*staff_list().text3),
            Translater::replace_first(T("Скорость набора опыта строителями\n+5%"), "5", "21"));
  // A drag of 200 upwards must not move a list that fits its window.
  drag(250, 380, 250, 180);
  EXPECT_EQ(staff_list().zone->pos, 0);

  hire_staff(4, 3, 7);
  // hire_staff() writes only the model; the redraw brings the open list's rows and length up to
  // date.
  full_redraw();
  EXPECT_EQ(staff_list().zone->content_length, 300);
  drag(250, 380, 250, 180);
  // The drag asks for -200 but stops where the last row meets the bottom edge: 243 - 300 = -57.
  EXPECT_EQ(staff_list().zone->pos, 243 - 300);
}

// In these two lists a drag that begins on a button both scrolls and presses it, and the item
// acted on is the one under the finger at the start. The hiring list behaves otherwise, as its own
// drag test shows.
TEST_F(Workers_office_test, ARowButtonOrACardButtonActsAlsoAfterADrag) {
  // The staff list: five rows (375 against 243) dragged by row 1's button.
  Lworkers::total_space_in_office = 6;
  hire_staff(5, 2, 4);
  open_staff_list();
  const auto& z = zones::office_workers_control_zone;
  const double x = z.x + 302 + 32, y = z.y + 75 + 37;
  // The list can move by 375 - 243 = 132, so a drag of 100 is followed in full and the position
  // shows it was not cut short.
  drag(x, y, x, y - 100);
  EXPECT_EQ(staff_list().zone->pos, -100);
  ASSERT_TRUE(member().visible);
  EXPECT_EQ(office_worker_item_upgrade::select_person, 1);
  member().f_close_it();

  // The equipment list dragged by card 1's button opens that kind.
  staff_list().f_close_it();
  tap(office().item("tech_btn"));
  ASSERT_TRUE(tech().visible);
  const auto& t = zones::tech_scr_zone;
  // Card 1 starts at 220 and the middle of its button lies 35 + 75 = 110 further on, as in
  // tap_tech_card().
  const double cx = t.x + tech().zone->pos + 220 + 110, cy = t.y + 248;
  drag(cx, cy, cx - 150, cy);
  EXPECT_EQ(tech().zone->pos, -150);
  ASSERT_TRUE(details().visible);
  EXPECT_EQ(tech_info::select_tech, 1);
}

TEST_F(Workers_office_test, FullOfficeOffersEnlargementAndAllRecordsTakenOffersNoHire) {
  // A new game has one seat, so a single member fills the office and the list offers enlargement
  // in place of hiring.
  hire_staff(1);
  open_staff_list();
  EXPECT_FALSE(staff_list().button_hire->visible());
  EXPECT_TRUE(staff_list().bot_text->visible());
  ASSERT_TRUE(staff_list().btn_sproffice->visible());
  tap(*staff_list().btn_sproffice);
  EXPECT_TRUE(office_workers_control::s_upgrade_office->visible);
  office_workers_control::s_upgrade_office->f_close_it();

  // The other reason for not hiring: there are 150 seats, but every staff record is in use. A
  // larger office would not help, so neither button shows.
  Lworkers::total_space_in_office = 150;
  hire_staff(Lworkers::office_count);
  full_redraw();
  EXPECT_FALSE(staff_list().button_hire->visible());
  EXPECT_FALSE(staff_list().btn_sproffice->visible());
  EXPECT_TRUE(staff_list().zone->array_of_items[99]->visible);
}

TEST_F(Workers_office_test, HelpPageClosesOnATapOutsideItsTexts) {
  open_staff_list();
  tap(staff_list().item("help"));
  auto& help = *office_workers_control::s_about_office_worker_control;
  ASSERT_TRUE(help.visible);
  tap(400, 70);  // on a dark text box
  EXPECT_TRUE(help.visible);
  tap(40, 300);
  EXPECT_FALSE(help.visible);
  EXPECT_TRUE(staff_list().visible);
}

// --- hiring ---

TEST_F(Workers_office_test, FreshHiringShowsCandidatesAndAReadyFreeRefresh) {
  open_hiring();
  ASSERT_TRUE(hiring().visible);
  EXPECT_TRUE(hiring().hire_timer_button->visible());
  EXPECT_EQ(text_of(*hiring().timer_text), T("  "));
  // Skill ranges of the three slots, lowest and highest: the free one gives 1 to 4, the video one
  // 5 to 14, the paid one 20 to 39. Candidates are checked against ranges, not fixed values.
  const int lo[] = {1, 5, 20}, hi[] = {4, 14, 39};
  for (int s = 0; s < 3; ++s) {
    EXPECT_GE(Lworkers::office_hireplace_array[s], 1);
    EXPECT_LE(Lworkers::office_hireplace_array[s], 5);
    EXPECT_GE(Lworkers::office_hireplace_value_array[s], lo[s]);
    EXPECT_LE(Lworkers::office_hireplace_value_array[s], hi[s]);
    auto& card = dynamic_cast<office_hire_new_item&>(*hiring().zone->array_of_items[s]);
    EXPECT_EQ(text_of(*card.role_text),
              Lworkers::role_text_array[Lworkers::office_hireplace_array[s]]);
    // The picture on a card tells how it is paid for: a video for slot 1, coins for slot 2,
    // neither for the free slot 0.
    EXPECT_EQ(card.image_ads->visible(), s == 1);
    EXPECT_EQ(card.image_real->visible(), s == 2);
  }
}

TEST_F(Workers_office_test, FreeRefreshStartsTheTimerPaidRefreshLeavesIt) {
  open_hiring();
  tap(*hiring().hire_timer_button);
  // The timer stores its starting moment, not the time left; the text is worked out from it and
  // the clock.
  EXPECT_DOUBLE_EQ(office_workers_hire::timer_timer_text, Main::now_date_time);
  EXPECT_EQ(text_of(*hiring().timer_text), "00:10:00");
  EXPECT_FALSE(hiring().hire_timer_button->visible());
  EXPECT_EQ(events("spend_refresh_office"), 0);

  // Exactly at the period's end it still runs.
  Main::now_date_time += 600000;
  full_redraw();
  EXPECT_EQ(text_of(*hiring().timer_text), "00:00:00");
  EXPECT_FALSE(hiring().hire_timer_button->visible());
  // Kept to show that neither the refused nor the paid refresh restarts the countdown.
  const double started = office_workers_hire::timer_timer_text;

  main_param::real_money_coin = 19;
  tap(*hiring().pay_money_for_refresh);
  ASSERT_TRUE(coins_box().visible);
  EXPECT_EQ(coins_text(), need(20));
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 19);
  coins_box().visible = false;

  main_param::real_money_coin = 20;
  tap(*hiring().pay_money_for_refresh);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 0);
  EXPECT_EQ(events("spend_refresh_office"), 1);
  EXPECT_DOUBLE_EQ(office_workers_hire::timer_timer_text, started);

  // One millisecond past the 600000 of the period the free refresh is back; at exactly 600000 it
  // was not.
  Main::now_date_time += 1;
  full_redraw();
  EXPECT_TRUE(hiring().hire_timer_button->visible());
}

TEST_F(Workers_office_test, EachSlotHiresOnceByItsOwnWay) {
  // With the single seat of a new game the first hire would take the hire button away, and the
  // later slots could not be reached.
  Lworkers::total_space_in_office = 5;
  // Slot 2 refused with a fresh game's 99 coins.
  open_hiring();
  tap_candidate(2);
  ASSERT_TRUE(coins_box().visible);
  EXPECT_EQ(coins_text(), need(190));
  EXPECT_TRUE(hiring().visible);
  EXPECT_EQ(Lworkers::get_people_we_have_in_office(), 0);
  coins_box().visible = false;

  // Slot 0 for free.
  const int role0 = Lworkers::office_hireplace_array[0];
  tap_candidate(0);
  EXPECT_FALSE(hiring().visible);
  EXPECT_EQ(Lworkers::get_people_we_have_in_office(), 1);
  EXPECT_EQ(Lworkers::office_peoples_array[0].role, role0);
  EXPECT_TRUE(staff_list().zone->array_of_items[0]->visible);

  // Slot 1 after the whole video.
  tap(*staff_list().button_hire);
  // Lets the video start. Showing it hires nobody: the hire waits for the reward, which the test
  // gives by hand below.
  ads.ready = true;
  // Read before the hire, so that the member is compared with the candidate that was on offer.
  const int skill1 = Lworkers::office_hireplace_value_array[1];
  tap_candidate(1);
  EXPECT_EQ(ads.shows, 1);
  EXPECT_TRUE(hiring().visible);
  EXPECT_EQ(Lworkers::get_people_we_have_in_office(), 1);
  ads.reward("", 0);
  EXPECT_FALSE(hiring().visible);
  // Hires go into the records in order, so the second one is found at index 1.
  EXPECT_EQ(Lworkers::office_peoples_array[1].value, skill1);
  EXPECT_EQ(events("ads_hire_worker"), 1);

  // Slot 2 for exactly 190.
  tap(*staff_list().button_hire);
  main_param::real_money_coin = 190;
  tap_candidate(2);
  EXPECT_FALSE(hiring().visible);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 0);
  EXPECT_EQ(Lworkers::get_people_we_have_in_office(), 3);
  EXPECT_EQ(events("spend_buy_office_worker"), 1);
}

// The hiring list never scrolls: a drag from the paid card's button hires
// nobody and takes nothing; a touch that stays within the threshold hires.
TEST_F(Workers_office_test, ADragFromThePaidCardHiresNobody) {
  Lworkers::total_space_in_office = 5;
  open_hiring();
  auto& card = dynamic_cast<office_hire_new_item&>(*hiring().zone->array_of_items[2]);
  // Both balances matter: with 99 a press would show up as the refusal box, with 500 as a hire and
  // 190 coins gone.
  for (double coins : {99.0, 500.0}) {  // refused, then enough
    SCOPED_TRACE(coins);
    main_param::real_money_coin = coins;
    for (auto [dx, dy] : drags_away) {
      drag_from(*card.button, dx, dy);
      EXPECT_DOUBLE_EQ(main_param::real_money_coin, coins) << dx << "," << dy;
      EXPECT_EQ(Lworkers::get_people_we_have_in_office(), 0);
      EXPECT_TRUE(hiring().visible);
      EXPECT_FALSE(coins_box().visible);
    }
    EXPECT_EQ(hiring().zone->pos, 0);
  }
  EXPECT_EQ(events("spend_buy_office_worker"), 0);
  // A movement of 8 each way still counts as a tap. The balance is the loop's last one, 500, so
  // the hire leaves 310.
  drag_from(*card.button, -8, 8);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 500 - 190);
  EXPECT_EQ(Lworkers::get_people_we_have_in_office(), 1);
  EXPECT_FALSE(hiring().visible);
}

// The list behind the hiring window must follow the hire at once: the new member takes the only
// seat, so it changes to enlargement with no redraw asked for by the test.
TEST_F(Workers_office_test, HireIntoTheLastSeatTurnsTheListToEnlargement) {
  open_hiring();
  tap_candidate(0);
  EXPECT_FALSE(staff_list().button_hire->visible());
  EXPECT_TRUE(staff_list().btn_sproffice->visible());
  EXPECT_EQ(text_of(*staff_list().count_peoples), "0/1");
}

// --- a member's upgrades and change of profession ---

TEST_F(Workers_office_test, FreeRaiseOnceThenTheSharedCountdown) {
  // Two members, to show that the free raise has one countdown for the whole staff and not one for
  // each.
  Lworkers::total_space_in_office = 2;
  hire_staff(2, 1, 5);
  open_member(0);
  ASSERT_TRUE(member().visible);
  EXPECT_EQ(office_worker_item_upgrade::select_person, 0);
  EXPECT_EQ(text_of(*member().free_up), T("Бесплатно"));
  tap(*member().free_up);
  EXPECT_DOUBLE_EQ(Lworkers::office_peoples_array[0].value, 6);
  ASSERT_TRUE(box().visible);
  EXPECT_EQ(box_title(), T("Развитие"));
  // The message box lies over the member's window and has to go before the next taps.
  box().f_close_it();
  EXPECT_EQ(text_of(*member().free_up), "04:00:00");

  // Another member shows the same countdown and gets nothing for free.
  member().f_close_it();
  tap_staff_row(1);
  EXPECT_EQ(office_worker_item_upgrade::select_person, 1);
  EXPECT_EQ(text_of(*member().free_up), "04:00:00");
  tap(*member().free_up);
  EXPECT_DOUBLE_EQ(Lworkers::office_peoples_array[1].value, 5);

  // Four hours are 4 * 3600 * 1000 = 14400000 ms. As with the free refresh, the period's last
  // moment still belongs to the countdown, so the tap gives nothing.
  Main::now_date_time += 14400000;  // exactly 0 left still runs
  full_redraw();
  EXPECT_EQ(text_of(*member().free_up), "00:00:00");
  tap(*member().free_up);
  EXPECT_DOUBLE_EQ(Lworkers::office_peoples_array[1].value, 5);
}

TEST_F(Workers_office_test, PaidRaisesUntilTheCoinsRunOut) {
  hire_staff(1, 2, 3);
  open_member(0);
  // Starts the free raise's countdown, so only the paid raise is open to this member.
  office_worker_item_upgrade::timer_free_up = Main::now_date_time;
  for (int i = 0; i < 3; ++i) {
    tap(*member().spend_real);
    ASSERT_TRUE(box().visible);
    EXPECT_EQ(box_text(), T("Ваш работник поднял свой навык на два пункта"));
    box().f_close_it();
  }
  // Each raise adds 2 points for 25 coins: 3 + 3 * 2 = 9, and the 99 coins of a new game fall to
  // 99 - 75 = 24, one short of a fourth.
  EXPECT_DOUBLE_EQ(Lworkers::office_peoples_array[0].value, 9);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 24);
  EXPECT_EQ(events("spend_upgrade_office_worker"), 3);
  EXPECT_DOUBLE_EQ(office_worker_item_upgrade::timer_free_up, Main::now_date_time);
  tap(*member().spend_real);
  ASSERT_TRUE(coins_box().visible);
  EXPECT_EQ(coins_text(), need(25));
  EXPECT_DOUBLE_EQ(Lworkers::office_peoples_array[0].value, 9);
  // The row and the bonus show the new skill.
  auto& row = dynamic_cast<office_workers_zone_item&>(*staff_list().zone->array_of_items[0]);
  EXPECT_EQ(text_of(*row.skill_value_text), Translater::replace_first(T("Навык: 5"), "5", "9"));
  // The total for role 2 is refreshed along with the row; its only member has skill 9.
  EXPECT_EQ(Lworkers::office_bonus_2, 9);
}

TEST_F(Workers_office_test, ChangeOfProfessionOffersTheOtherFourForOneFortyCoins) {
  hire_staff(1, 1, 12);
  open_member(0);
  tap(member().item("change_btn"));
  ASSERT_TRUE(change().visible);
  // Offers for a member of role 1: the four buttons hold the other roles in the order 3, 4, 5, 2,
  // so button 2 stands for role 4.
  EXPECT_EQ(change().nomer1, 3);
  EXPECT_EQ(change().nomer2, 4);
  EXPECT_EQ(change().nomer3, 5);
  EXPECT_EQ(change().nomer4, 2);
  EXPECT_EQ(text_of(*change().title1), Lworkers::role_text_array[3]);
  EXPECT_EQ(text_of(*change().title4), Lworkers::role_text_array[2]);
  // Each offer shows the present skill, because a change of profession keeps it.
  for (auto* l : {change().level1, change().level2, change().level3, change().level4})
    EXPECT_EQ(text_of(*l), Translater::replace_first(T("Навык: 5"), "5", "12"));

  main_param::real_money_coin = 139;
  tap(*change().btn2);
  ASSERT_TRUE(coins_box().visible);
  EXPECT_EQ(coins_text(), need(140));
  EXPECT_EQ(Lworkers::office_peoples_array[0].role, 1);
  EXPECT_TRUE(change().visible);
  coins_box().visible = false;

  main_param::real_money_coin = 140;
  // Exactly 140 is enough. The role becomes the one on button 2, and the member's window stays
  // open under the message with its title renewed.
  tap(*change().btn2);
  EXPECT_EQ(Lworkers::office_peoples_array[0].role, 4);
  EXPECT_DOUBLE_EQ(Lworkers::office_peoples_array[0].value, 12);
  EXPECT_DOUBLE_EQ(main_param::real_money_coin, 0);
  EXPECT_FALSE(change().visible);
  EXPECT_TRUE(member().visible);
  EXPECT_EQ(text_of(*member().title_p), Lworkers::role_text_array[4]);
  ASSERT_TRUE(box().visible);
  EXPECT_EQ(box_title(), T("Переобучение"));
  EXPECT_EQ(events("spend_change_office_worker"), 1);
  box().f_close_it();

  // Opened again, it offers the roles other than the new one.
  tap(member().item("change_btn"));
  // The offers are worked out afresh from the new role 4, which is now left out while role 1 is
  // back.
  EXPECT_EQ(change().nomer1, 1);
  EXPECT_EQ(change().nomer4, 5);
}

}  // namespace
