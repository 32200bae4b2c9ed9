/*
 * Shows what Lidle worked out for the time away and pays one extra on top of it. A redraw turns
 * Lidle's fractional results into the three texts and into bonus1 to bonus3; a tap on a +10%
 * button sends the stored amount to pay_one(), which credits it and passes it to the
 * more_idle_bonus window. Lidle::show_idle_scr ties the steps together: 1 means a result is
 * waiting, and paying or closing by the cross sets it to 0. A visible redraw has to come before a
 * tap, since the taps pay what it stored.
 */
#include "Game/idle_scr.h"

#include <cmath>

#include "Game/idle_bonus_ads.h"
#include "Game/main_scene.h"
#include "Game/more_idle_bonus.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "main_param.h"
#include "q.h"

// The cross ends in close2(), which also clears the waiting flag. Closing with the flag still at 1
// would let main_scene::onEnterFrame() open the window again.
idle_scr::idle_scr()
    : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void idle_scr::layout() {
  // Shared by the three extra buttons; a visible redraw replaces "+10%" with the amount itself.
  const Text_spec caption{.s = T("+10%"), .size = 16, .valign = 0, .top = 5};
  // The .into entries fill the member pointers that generate_redraw_f() writes through without a
  // null check, so the layout must exist before a visible redraw.
  add({
      {.name = "title", .x = 180, .y = 36, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Пока вас не было"), .size = 18, .valign = 0, .top = 15}},

      {.name = "people_label", .x = 120, .y = 112, .w = 381, .h = 35,
       .text = Text_spec{.s = T("Новых жителей в вашем городе:"), .size = 14, .halign = 2},
       .text_only = true},
      {.name = "text_1", .x = 511, .y = 100, .w = 158, .h = 59, .picture = "money_for_one_house_bg",
       .text = Text_spec{.s = T("100"), .size = 18, .halign = 2, .mr = 50}, .into = &text_1},
      {.name = "people", .x = 623, .y = 107, .w = 38, .h = 45, .picture = "people"},

      {.name = "text_2", .x = 511, .y = 162, .w = 158, .h = 59, .picture = "money_for_one_house_bg",
       .text = Text_spec{.s = T("100"), .size = 18, .halign = 2, .mr = 50}, .into = &text_2},
      {.name = "coin", .x = 625, .y = 175, .w = 33, .h = 33, .picture = "coin"},
      {.name = "money_label", .x = 120, .y = 174, .w = 381, .h = 35,
       .text = Text_spec{.s = T("Заработано денег"), .size = 14, .halign = 0},
       .text_only = true},

      {.name = "text_3", .x = 511, .y = 224, .w = 158, .h = 59, .picture = "money_for_one_house_bg",
       .text = Text_spec{.s = T("100"), .size = 18, .halign = 2, .mr = 50}, .into = &text_3},
      {.name = "stars", .x = 623, .y = 234, .w = 38, .h = 38, .picture = "stars"},
      {.name = "stars_label", .x = 120, .y = 236, .w = 381, .h = 35,
       .text = Text_spec{.s = T("Полученно звезд:"), .size = 14, .halign = 2}, .text_only = true},

      {.name = "offer", .x = 123, .y = 290, .w = 553, .h = 46, .picture = "text_place2",
       .text = Text_spec{.s = T("Вы можете получить дополнительный бонус:"), .size = 14}},

      {.name = "bonus_b1", .x = 161, .y = 342, .w = 71, .h = 71, .picture = "more1", .text = caption,
       .tap = [this] { click_b1(); }, .into = &bonus_b1},
      {.name = "bonus_b2", .x = 247, .y = 342, .w = 71, .h = 71, .picture = "more2", .text = caption,
       .tap = [this] { click_b2(); }, .into = &bonus_b2},
      {.name = "bonus_b3", .x = 333, .y = 342, .w = 71, .h = 71, .picture = "more3", .text = caption,
       .tap = [this] { click_b3(); }, .into = &bonus_b3},
      {.name = "or", .x = 414, .y = 357, .w = 60, .h = 40,
       .text = Text_spec{.s = T("Или"), .size = 20}, .text_only = true},
      {.name = "all_bonus", .x = 484, .y = 343, .w = 155, .h = 70, .picture = "button01",
       .text = Text_spec{.s = T("Всего \nи побольше"), .size = 16},
       .tap = [this] { f_all_bonus_click(); }, .into = &all_bonus},

      {.name = "footer", .x = 120, .y = 419, .w = 480, .h = 18,
       .text = Text_spec{.s = T("Учитываются только ресурсы полученные за срок не более двух суток"),
                         .size = 12},
       .text_only = true},
      {.name = "version", .x = 610, .y = 419, .w = 90, .h = 18,
       .text = Text_spec{.s = T("v 1.0.8"), .size = 12, .halign = 2}, .text_only = true},
  });
}

void idle_scr::children() {
  s_idle_bonus_ads = add_window<idle_bonus_ads>();
  hides({s_idle_bonus_ads});
}

void idle_scr::generate_redraw_f() {
  // While hidden, the texts and bonus1 to bonus3 keep the values of the last visible redraw.
  if (!visible) return;
  // Fractions are dropped before formatting, so 12.7 people are shown as 12.
  text_1->set_text(q::get_string_many(std::floor(Lidle::new_calculate_people)));
  text_2->set_text(q::get_string_many(std::floor(Lidle::new_calculate_money)));
  text_3->set_text(q::get_string_many(std::floor(Lidle::new_calculate_stars)));

  // A tenth of the unrounded gain, rounded down. People get 1 more, so even a gain of 0 offers 1:
  // 57 people give 5 + 1 = 6, while 57 coins give 5.
  bonus1 = std::floor(Lidle::new_calculate_people * 0.1) + 1;
  bonus2 = std::floor(Lidle::new_calculate_money * 0.1);
  bonus3 = std::floor(Lidle::new_calculate_stars * 0.1);

  bonus_b1->set_text(q::get_string_many(bonus1));
  bonus_b2->set_text(q::get_string_many(bonus2));
  bonus_b3->set_text(q::get_string_many(bonus3));
  // A star gain below 10 rounds down to an extra of 0 (9 stars give 0.9, so 0), and the button is
  // hidden rather than offering nothing.
  bonus_b3->visible(bonus3 > 0);
}

void idle_scr::pay_one(int which, double amount) {
  // One extra per offline result: a result already paid leaves only the way out.
  if (Lidle::show_idle_scr != 1) {
    f_close_it();
    return;
  }
  if (which == 1) Lcity::count_of_people += amount;
  if (which == 2) main_param::total_money += amount;
  // Stars are added through Lcompany as an integer, unlike the people and money totals, which take
  // the double directly.
  if (which == 3) Lcompany::add_stars(conv::to_int_sat(amount));
  // Cleared before any window changes, so a second tap ends in the early return above and the
  // frame hook does not reopen this window.
  Lidle::show_idle_scr = 0;

  more_idle_bonus& result = *main_scene::s_more_idle_bonus;
  // All three counts are written, so nothing stays from an earlier payment: which 2 with amount 5
  // gives 0, 5, 0.
  result.count1 = which == 1 ? amount : 0;
  result.count2 = which == 2 ? amount : 0;
  result.count3 = which == 3 ? amount : 0;
  // The result window is itself one of the main windows hidden here, so show() has to come after
  // this call.
  main_scene::hide_main_windows();
  result.show();
  f_close_it();
}

// The amount paid is the stored one the button displays; it is not worked out again at the tap.
void idle_scr::click_b1() { pay_one(1, bonus1); }
void idle_scr::click_b2() { pay_one(2, bonus2); }
void idle_scr::click_b3() { pay_one(3, bonus3); }

// Gives up the extra: the flag goes to 0 with nothing credited.
void idle_scr::close2() {
  Lidle::show_idle_scr = 0;
  f_close_it();
}

// The flag is left alone here, so opening the offers does not by itself use up the extra.
void idle_scr::f_all_bonus_click() { s_idle_bonus_ads->show(this); }
