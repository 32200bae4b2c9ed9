// The company window and its children through taps on the real windows:
// the tutorial overlay, the level gates, the offers, opening a type, special upgrades.
#include "Game/poproshaika1.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "test_company_env.h"

namespace {

// Each test sets the static game state first, opens the company window, then reaches its child
// windows by tapping the widgets a player would tap. Results are read back from the same statics,
// from widget texts and from visibility flags. State assigned directly while a window is already
// open reaches its widgets through a full_redraw(), so a check or tap that depends on such a
// change comes after one.
class Company_window_test : public Company_env {
 protected:
  more_exp& exp() { return *company_scr::s_more_exp; }
  new_build& nb() { return *company_scr::s_new_build; }
  New_house_open& notice() { return *company_scr::s_New_house_open; }
  special_upgrades_scr& special() { return *company_scr::s_special_upgrades_scr; }
  // The cast is unchecked, so n must index an existing item. Rows beyond the shown ones are still
  // in the array with visible off: with two types open, row(3) can be read although it is not
  // shown.
  special_upgrades_zone_item& row(int n) {
    return *static_cast<special_upgrades_zone_item*>(
        special().zone_object_nomer600x300->array_of_items[n]);
  }
  // A tap on a widget of row n of the unscrolled list.
  void tap_row(int n, const Uni_griditem& it) {
    // The difference of the two left values moves the point from the window's frame to the
    // scene's. Rows are 80 high, so row 2 starts 160 below the top of the zone. The scroll
    // position is not part of the sum, so on a scrolled list the tap would land on another row.
    tap(special().left - scene->left + zones::special_upgrades_scr_zone.x + it.x() +
            it.width_start / 2.0,
        zones::special_upgrades_scr_zone.y + n * 80 + it.y() + it.height_start / 2.0);
  }
};

TEST_F(Company_window_test, TutorialOverlayLeavesOnlyTheNewBuildingButton) {
  Lcompany::level_company = 2;
  Lcompany::you_have_stars = 14;
  open_company();
  ASSERT_TRUE(company().visible);
  EXPECT_TRUE(company().darc_top->visible());
  // The company window shows the lower of the two star prices, 9; the full price of 13 appears in
  // the window opened below.
  EXPECT_EQ(text_of(*company().price_new_build), "9");
  tap(*company().cross);  // under the overlay
  EXPECT_TRUE(company().visible);
  tap(*company().button_more_stars);
  EXPECT_FALSE(company_scr::s_more_stars->visible);

  tap(*company().click_new_build);
  ASSERT_TRUE(nb().visible);
  EXPECT_EQ(text_of(*nb().text_count_without_bonus), "13");
  EXPECT_EQ(text_of(*nb().text_count_bonus), "9");
  EXPECT_EQ(text_of(*nb().real_money_cost), "150");
  EXPECT_TRUE(nb().arrow->visible());
  EXPECT_EQ(events("flury_first_window_buy_build"), 1);

  // This button charges the full price: 14 - 13 leaves 1 star.
  tap(*nb().button_normal_price);
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 1);
  EXPECT_EQ(Lbuilding::how_much_open(), 2);
  EXPECT_FALSE(nb().visible);
  EXPECT_TRUE(notice().visible);
  EXPECT_EQ(notice().house->grid_item->text_texture, "house2_110");
  tap(*notice().ok_button);  // only two open: no rating prompt
  EXPECT_FALSE(notice().visible);
  EXPECT_EQ(main_param::popr, 0);
  EXPECT_FALSE(company().darc_top->visible());
  // The same cross that did nothing at the start works now, because the overlay went away with the
  // second open type.
  tap(*company().cross);
  EXPECT_FALSE(company().visible);
}

TEST_F(Company_window_test, LevelGatesShowTheirBoxOrOpen) {
  open_types(2);
  struct Case {
    int level;
    bool office;
    bool opens;
    const char* text;
  };
  // The levels sit on both sides of each gate: 4 and 5 for special upgrades, 19 and 20 for the
  // office.
  const Case cases[] = {
      {4, false, false, "Нужен пятый уровень, чтобы получить доступ"},
      {5, false, true, ""},
      {19, true, false, "Нужен двадцатый уровень, чтобы получить доступ"},
      {20, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A refusal leaves the box up, so it is put away by hand; otherwise the next case that should
    // open its window would still find the box visible.
    box().visible = false;
    Lcompany::level_company = c.level;
    open_company();
    tap(c.office ? *company().button_office : *company().button_special);
    // The two windows have different types, and the cast to the common base gives the conditional
    // expression a single reference type.
    Uni_screen& w = c.office ? static_cast<Uni_screen&>(office()) : special();
    EXPECT_EQ(w.visible, c.opens);
    EXPECT_EQ(box().visible, !c.opens);
    if (!c.opens) {
      EXPECT_EQ(box_title(), T("Низкий уровень"));
      EXPECT_EQ(box_text(), T(c.text));
    }
    w.visible = false;
  }
}

TEST_F(Company_window_test, PricesAndAllOpenPanel) {
  open_types(10);
  open_company();
  EXPECT_EQ(text_of(*company().price_new_build), "1.48M");
  EXPECT_EQ(text_of(*company().price_upgrade_office), "110");
  EXPECT_FALSE(company().you_open_all_b->visible());
  open_types(11);
  full_redraw();
  EXPECT_TRUE(company().you_open_all_b->visible());
  EXPECT_FALSE(company().click_new_build->visible());
  // x() counts the window's shift, so left is taken off to get the canvas position. The tap falls
  // where the panel now stands and must not open the purchase window.
  tap(company().you_open_all_b->x() - company().left + 90, 380);
  EXPECT_FALSE(nb().visible);
}

TEST_F(Company_window_test, FreeOfferClaimsOnceThenCountsDown) {
  open_types(2);
  Lcompany::level_company = 3;  // needs 18
  Lcompany::now_exp = 0;
  open_company();
  tap(*company().button_more_exp);
  ASSERT_TRUE(exp().visible);
  EXPECT_EQ(text_of(*exp().free_btn), T("Бесплатно"));
  // The labels are rounded while the amount paid is not: 18 x 0.1 + 10 = 11.8 shows as 12.
  EXPECT_EQ(text_of(*exp().number_1), "+ 12 XP");
  EXPECT_EQ(text_of(*exp().number_2), "+ 24 XP");
  EXPECT_EQ(text_of(*exp().number_3), "+ 59 XP");
  EXPECT_EQ(text_of(*exp().number_4), "+ 286 XP");
  tap(*exp().free_btn);
  EXPECT_FALSE(exp().visible);
  EXPECT_DOUBLE_EQ(more_exp::timer_free_btn, Main::now_date_time);
  EXPECT_DOUBLE_EQ(Lcompany::now_exp, 11.8) << "the unrounded 18 x 0.1 + 10";
  EXPECT_EQ(Lcompany::level_company, 3);

  // The clock runs in milliseconds: 30 seconds into a two-hour wait leaves 01:59:30.
  Main::now_date_time += 30000;
  tap(*company().button_more_exp);
  EXPECT_EQ(text_of(*exp().free_btn), "01:59:30");
  const double exp_now = Lcompany::now_exp;
  const int level_now = Lcompany::level_company;
  tap(*exp().free_btn);
  EXPECT_TRUE(exp().visible);
  EXPECT_EQ(Lcompany::now_exp, exp_now);
  EXPECT_EQ(Lcompany::level_company, level_now);
}

TEST_F(Company_window_test, CoinOffersChargeOnceOrShowTheShortfall) {
  open_types(2);
  Lcompany::level_company = 2;
  Lcompany::now_exp = 0;
  open_company();
  // One coin short of the price of 50, so the refusal must leave both coins and level alone.
  main_param::real_money_coin = 49;
  tap(*company().button_more_exp);
  tap(*exp().btn_3);
  EXPECT_TRUE(coins_box().visible);
  // The expected text is the translated template with its sample number swapped for the real
  // price, so the check holds in whatever language is loaded.
  EXPECT_EQ(coins_box_text(), Translater::replace_first(T("Вам нужно 100"), "100", "50"));
  EXPECT_EQ(main_param::real_money_coin, 49);
  EXPECT_EQ(Lcompany::level_company, 2);
  coins_box().visible = false;

  // Exactly the price of the fourth offer: a balance that drops to 0 is still enough. The refusal
  // left the offers window open, so it is not opened again.
  main_param::real_money_coin = 150;
  tap(*exp().btn_4);
  EXPECT_EQ(main_param::real_money_coin, 0);
  EXPECT_EQ(Lcompany::level_company, 10);
  EXPECT_EQ(events("spend_exp_150"), 1);
  EXPECT_FALSE(exp().visible);
}

TEST_F(Company_window_test, VideoOfferPaysOnArrivalAndStaysOpen) {
  open_types(2);
  Lcompany::level_company = 2;  // needs 17
  Lcompany::now_exp = 5;
  Lcompany::you_have_stars = 0;
  ads.ready = true;
  open_company();
  tap(*company().button_more_exp);
  tap(*exp().show_ad);
  ASSERT_EQ(ads.shows, 1);
  EXPECT_DOUBLE_EQ(Lcompany::now_exp, 5) << "nothing before the video ends";
  ads.reward("", 0);
  EXPECT_EQ(events("ads_more_exp"), 1);
  EXPECT_TRUE(exp().visible);
  // 17 x 0.2 + 20 = 23.4 on top of 5: level 3 (6 stars) with 28.4 - 17 left over.
  EXPECT_EQ(Lcompany::level_company, 3);
  EXPECT_DOUBLE_EQ(Lcompany::now_exp, 5 + (17 * 0.2 + 20) - 17);
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 6);

  // The next video pays the larger amount of the new level: 18 x 0.2 + 20.
  const double left = Lcompany::now_exp;
  // The window stayed open, so the second video starts from it directly: 11.4 + 23.6 - 18 leaves
  // 17.
  tap(*exp().show_ad);
  ads.reward("", 0);
  EXPECT_EQ(Lcompany::level_company, 4);
  EXPECT_DOUBLE_EQ(Lcompany::now_exp, left + (18 * 0.2 + 20) - 18);
}

TEST_F(Company_window_test, NewBuildingRefusalsAndDiscountAfterVideo) {
  // One star under the discounted price of 9, so both star buttons refuse, and 99 coins fall short
  // of the 150 asked.
  Lcompany::you_have_stars = 8;
  main_param::real_money_coin = 99;
  open_company();
  tap(*company().click_new_build);
  for (Uni_griditem* b : {nb().button_normal_price, nb().button_good_price}) {
    box().visible = false;
    tap(*b);
    EXPECT_TRUE(box().visible);
    EXPECT_EQ(box_title(), T("Недостаточно звезд"));
  }
  box().visible = false;
  tap(*nb().button_realmoney);
  EXPECT_TRUE(coins_box().visible);
  EXPECT_EQ(coins_box_text(), Translater::replace_first(T("Вам нужно 100"), "100", "150"));
  EXPECT_EQ(Lbuilding::how_much_open(), 1);
  coins_box().visible = false;
  box().visible = false;

  // Ten lies between the two prices: the full 13 is still refused, while the discounted 9 goes
  // through once the video has paid out, leaving 1.
  Lcompany::you_have_stars = 10;
  ads.ready = true;
  tap(*nb().button_normal_price);
  EXPECT_TRUE(box().visible);
  box().visible = false;
  tap(*nb().button_good_price);
  ASSERT_EQ(ads.shows, 1);
  ads.reward("", 0);
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 1);
  EXPECT_EQ(Lbuilding::how_much_open(), 2);
  EXPECT_EQ(events("ads_new_build"), 1);
}

TEST_F(Company_window_test, NoticeCloseStartsTheRatingChainCrossDoesNot) {
  open_types(2);
  Lcompany::you_have_stars = 5000;
  open_company();
  tap(*company().click_new_build);
  tap(*nb().button_normal_price);
  ASSERT_TRUE(notice().visible);
  EXPECT_EQ(notice().house->grid_item->text_texture, "house3_110");
  tap(*notice().cross);
  EXPECT_EQ(main_param::popr, 0);
  EXPECT_FALSE(main_scene::s_poproshaika1->visible);

  // The first purchase made three types open and this one makes four. The stars cover both, so the
  // way the notice is closed is what differs between the two halves.
  tap(*company().click_new_build);
  tap(*nb().button_normal_price);
  tap(*notice().ok_button);
  EXPECT_EQ(main_param::popr, 1);
  EXPECT_TRUE(main_scene::s_poproshaika1->visible);
}

TEST_F(Company_window_test, SpecialUpgradesPriceBuyAndRefuse) {
  Lcompany::level_company = 5;
  // Nine stars cover the first row's 3 but not the second row's 13, so one row shows its buy
  // button and the other does not.
  Lcompany::you_have_stars = 9;
  open_types(2);
  open_company();
  tap(*company().button_special);
  ASSERT_TRUE(special().visible);
  EXPECT_EQ(text_of(*row(0).price_text), "3");
  EXPECT_EQ(text_of(*row(1).price_text), "13");
  EXPECT_TRUE(row(0).button->visible());
  EXPECT_FALSE(row(1).button->visible());
  EXPECT_TRUE(row(2).visible);
  EXPECT_FALSE(row(3).visible);
  // Two open types give three rows of 80.
  EXPECT_EQ(special().zone_object_nomer600x300->content_length, 240);

  tap_row(1, *row(1).hide_btn);
  EXPECT_TRUE(box().visible);
  EXPECT_EQ(Lcompany::array_level_upgrades[1], 0);
  box().visible = false;

  // Exactly the price of the first row. The redraw brings the buttons in line with the new balance
  // before the tap.
  Lcompany::you_have_stars = 3;
  full_redraw();
  tap_row(0, *row(0).button);
  EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 0);
  EXPECT_EQ(Lcompany::array_level_upgrades[0], 1);
  EXPECT_EQ(text_of(*row(0).price_text), "9");
  EXPECT_EQ(text_of(*row(0).bottom_text),
            Translater::replace_first(T("Текущее значение 0%"), "0", "5"));
}

// Two open types (3 rows, 240 against 300) cannot scroll, eleven (960) can:
// a drag from either buy button never buys, and a touch that stays within the
// threshold buys once.
TEST_F(Company_window_test, ADragThatBeganOnABuyButtonBuysNothing) {
  Lcompany::level_company = 5;
  for (int open : {2, 11}) {
    SCOPED_TRACE(open);
    open_types(open);
    // The first pass ends with this upgrade bought, so it is reset to make the second pass start
    // from the same level and price.
    Lcompany::array_level_upgrades[2] = 0;
    Lcompany::you_have_stars = 1000;
    open_company();
    tap(*company().button_special);
    full_redraw();
    auto& z = *special().zone_object_nomer600x300;
    ASSERT_TRUE(row(2).button->visible());
    for (auto [dx, dy] : drags_away) {
      drag_from(*row(2).button, dx, dy);
      EXPECT_EQ(Lcompany::array_level_upgrades[2], 0) << dx << "," << dy;
      EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 1000);
    }
    // The long list must have moved, which shows that the drags reached it and were not merely
    // ignored; the short one has nowhere to go.
    EXPECT_EQ(z.pos, open == 11 ? -150 : 0);
    EXPECT_FALSE(box().visible);
    // A small slip of the finger still counts as a tap: one level for 24 stars.
    drag_from(*row(2).button, 8, -8);
    EXPECT_EQ(Lcompany::array_level_upgrades[2], 1);
    EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, 1000 - 24);

    // The inactive button beneath refuses only a touch that stayed on it.
    Lcompany::you_have_stars = 0;
    full_redraw();
    ASSERT_FALSE(row(2).button->visible());
    drag_from(*row(2).hide_btn, -120, 0);
    EXPECT_FALSE(box().visible);
    drag_from(*row(2).hide_btn, 0, 5);
    EXPECT_TRUE(box().visible);
    box().visible = false;
    // The scroll position is put back by hand, and repos() applies it to the rows, before both
    // windows are closed.
    z.pos = 0;
    z.repos();
    tap(*special().cross);
    tap(*company().cross);
  }
}

}  // namespace
