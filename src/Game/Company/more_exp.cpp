/*
 * Each of the four offers checks its own condition and ends in Lcompany::add_exp. The redraw
 * writes the current amounts on the plates and stores whether the free offer is ready; a later tap
 * on the free button acts on that stored status and not on the clock. The free and the paid offers
 * close the window after paying out, while the video reward leaves it open.
 */
#include "Game/Company/more_exp.h"

#include "Game/info_scr_not_real_money.h"
#include "Game/main_scene.h"
#include "Logic/Analytics.h"
#include "Logic/Lcompany.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/cooldown_timer.h"
#include "main_param.h"
#include "q.h"

more_exp::more_exp()
    : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 460, .h = 325}, .cross = true}) {}

void more_exp::layout() {
  // The four offers stay clear of the panel's frame (it ends at y 402).
  const int32_t plate_x = 238, button_x = 408;
  const Text_spec amount{.s = "", .size = 16};
  // Copies the common style and fills in one translated sample. The samples last only until the
  // first visible redraw.
  auto plate_text = [&](const char* key) {
    Text_spec t = amount;
    t.s = T(key);
    return t;
  };
  add({
      {.name = "title", .x = 210, .y = 82, .w = 375, .h = 46, .picture = "window_title",
       .text = Text_spec{.s = T("Больше опыта"), .size = 18}},
      {.name = "text", .x = 185, .y = 132, .w = 430, .h = 42, .picture = "text_place2",
       .text = Text_spec{.s = T("Вы можете получить бонусный опыт выбрав один из вариантов"),
                         .size = 13, .ml = 8, .mr = 8}},

      {.name = "number_1", .x = plate_x, .y = 180, .w = 135, .h = 32, .picture = "plus_xp12",
       .text = plate_text(TK("+ 100 XP")), .into = &number_1},
      {.name = "free_btn", .x = button_x, .y = 176, .w = 155, .h = 40, .picture = "button02",
       .text = Text_spec{.s = T("Бесплатно"), .size = 16}, .tap = [this] { free_click(); },
       .into = &free_btn},

      {.name = "number_2", .x = plate_x, .y = 220, .w = 135, .h = 32, .picture = "plus_xp12",
       .text = plate_text(TK("+ 1000 XP")), .into = &number_2},
      {.name = "show_ad", .x = button_x, .y = 216, .w = 155, .h = 40, .picture = "button02",
       .tap = [this] { show_ad_click(); }, .into = &show_ad},
      {.name = "video", .x = button_x + 58, .y = 220, .w = 39, .h = 31, .picture = "video"},

      {.name = "number_3", .x = plate_x, .y = 258, .w = 138, .h = 60, .picture = "plus_xp3",
       .text = plate_text(TK("+ 10000 XP")), .into = &number_3},
      {.name = "btn_3", .x = button_x, .y = 268, .w = 155, .h = 40, .picture = "button02",
       .tap = [this] { btn_3_click(); }, .cancels_after_drag = true, .into = &btn_3},
      {.name = "price_3", .x = button_x + 20, .y = 273, .w = 62, .h = 30,
       .text = Text_spec{.s = T("50"), .size = 18, .halign = 2}, .text_only = true},
      {.name = "money_3", .x = button_x + 88, .y = 277, .w = 35, .h = 23, .picture = "money"},

      {.name = "number_4", .x = plate_x, .y = 324, .w = 138, .h = 60, .picture = "plus_xp4",
       .text = plate_text(TK("+ 50000 XP")), .into = &number_4},
      {.name = "btn_4", .x = button_x, .y = 334, .w = 155, .h = 40, .picture = "button02",
       .tap = [this] { btn_4_click(); }, .cancels_after_drag = true, .into = &btn_4},
      {.name = "price_4", .x = button_x + 20, .y = 339, .w = 62, .h = 30,
       .text = Text_spec{.s = T("150"), .size = 18, .halign = 2}, .text_only = true},
      {.name = "money_4", .x = button_x + 88, .y = 343, .w = 35, .h = 23, .picture = "money"},
  });
}

void more_exp::generate_redraw_f() {
  if (!visible) return;
  // The result goes into the static status that free_click hands to claim, so the free button
  // depends on this redraw having run. The period is in milliseconds: 7200000 is two hours.
  timer_free_btn_status =
      cooldown_timer::refresh(timer_free_btn, free_period, *free_btn, T("Бесплатно"));
  // Builds the whole plate text from the amount, so the translated samples play no part after
  // this.
  auto plate = [](double v) { return "+ " + q::get_string_many(v) + " XP"; };
  number_1->set_text(plate(Lcompany::count_of_get_bonus_exp_1()));
  number_2->set_text(plate(Lcompany::count_of_get_bonus_exp_2()));
  number_3->set_text(plate(Lcompany::count_of_get_bonus_exp_3()));
  number_4->set_text(plate(Lcompany::count_of_get_bonus_exp_4()));
}

// Stores the moment of the claim; the next wait of free_period counts from it.
void more_exp::start_timer_free_btn() { timer_free_btn = Main::now_date_time; }

void more_exp::free_click() {
  // A refused tap leaves both experience and timer unchanged. After a successful claim the timer
  // restarts, so each free amount is followed by a new wait.
  if (!cooldown_timer::claim(timer_free_btn_status)) return;
  Lcompany::add_exp(Lcompany::count_of_get_bonus_exp_1());
  start_timer_free_btn();
  f_close_it();
}

// Nothing is granted here: the experience comes only when the callback runs. The callback holds
// this, so the window object must still exist at that time.
void more_exp::show_ad_click() {
  Main::show_adver([this](const std::string& t, int a) { get_reward(t, a); });
}

// The amount is read when the reward arrives, so it follows the company's state at that moment and
// not the plate the player saw before the video.
void more_exp::get_reward(const std::string&, int32_t) {
  analytics::log("ads_more_exp");
  Lcompany::add_exp(Lcompany::count_of_get_bonus_exp_2());
}

// Common path of both paid offers; the caller works out the amount before the coins are checked. A
// balance equal to the price is enough: 50 coins buy the first offer and leave 0, while 49 bring
// up the box naming 50.
void more_exp::buy_for_coins(double price, const char* event, double amount) {
  // Written as a negated >= so that a NaN balance is refused too; a plain "less than" test would
  // let it through.
  if (!(main_param::real_money_coin >= price)) {
    main_scene::s_info_scr_not_real_money->generate_info_scr(
        T("У вас нехватает денег"), Translater::replace_first(T("Вам нужно 100"), "100", price));
    return;
  }
  analytics::log(event);
  Lcompany::add_exp(amount);
  main_param::real_money_coin -= price;
  f_close_it();
}

// These prices are what is really taken. The 50 and 150 on the buttons are separate texts in
// layout, so a price has to be changed in both places.
void more_exp::btn_3_click() { buy_for_coins(50, "spend_exp_50", Lcompany::count_of_get_bonus_exp_3()); }
void more_exp::btn_4_click() {
  buy_for_coins(150, "spend_exp_150", Lcompany::count_of_get_bonus_exp_4());
}
