/*
 * Offers bonus stars in two ways: by moving to a new city, or by paying premium coins and staying.
 * The main window changes nothing in the model itself; it opens one of two confirmation windows,
 * and their handlers call Lcity::reset for the move or Lcity::not_reset for the payment. A redraw
 * chooses which buttons are visible from Lcity's answers and the coin balance. The refusal for too
 * few coins is one static function, shared by the main window and the spending confirmation.
 */
#include "Game/City/change_city_scr.h"

#include "Game/info_scr_not_real_money.h"
#include "Game/main_scene.h"
#include "Logic/Analytics.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Translater.h"
#include "main_param.h"
#include "q.h"

namespace {
constexpr uint32_t white = 0xFFFFFFFF;
}

change_city_scr::change_city_scr()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void change_city_scr::layout() {
  const auto label = [](const std::string& s) {
    return Text_spec{.s = s, .size = 15, .halign = 2};
  };
  // Both star plates share this style. A plate ends at 412 + 158 = 570, and the right margin of 50
  // stops the number at 520, just before the star at 522.
  const Text_spec value{.s = T("10"), .size = 20, .halign = 2, .mr = 50};
  // Some widgets overlap on purpose. text_change_city and button_change_city use the same corner,
  // and real_money_btn and real_money_btn2 have the same frame; generate_redraw_f sets which are
  // visible. The price and its coin picture are added after both payment buttons, so they serve
  // either one.
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Смена города"), .size = 20}},
      {.name = "intro", .x = 110, .y = 96, .w = 580, .h = 54, .picture = "text_place2",
       .text = Text_spec{.s = T("Вы можете переехать в другой город и начать застраивать его.\n"
                                "Переезд даст вам несколько дополнительных звезд"),
                         .size = 13, .ml = 12, .mr = 12}},

      {.name = "have_label", .x = 110, .y = 162, .w = 292, .h = 40,
       .text = label(T("В наличии звезд:")), .text_only = true},
      {.name = "have_stars", .x = 412, .y = 152, .w = 158, .h = 59,
       .picture = "money_for_one_house_bg", .text = value, .into = &have_stars},
      {.name = "have_star", .x = 522, .y = 163, .w = 38, .h = 38, .picture = "stars"},
      {.name = "bonus_label", .x = 110, .y = 222, .w = 292, .h = 40,
       .text = label(T("Дополнительные после переезда")), .text_only = true},
      {.name = "bonus_stars", .x = 412, .y = 212, .w = 158, .h = 59,
       .picture = "money_for_one_house_bg", .text = value, .into = &bonus_stars},
      {.name = "bonus_star", .x = 522, .y = 223, .w = 38, .h = 38, .picture = "stars"},

      {.name = "keeps", .x = 110, .y = 276, .w = 580, .h = 62, .picture = "text_place2",
       .text = Text_spec{.s = T("После переезда вы сохраните все прокачки, сохраните всех "
                                "рабочих и офис.\nВы переедете в город без зданий, в котором "
                                "будет 10 человек."),
                         .size = 12, .ml = 12, .mr = 12}},
      {.name = "under_tab_border", .x = 95, .y = 343, .w = 610, .h = 8,
       .picture = "under_tab_border"},

      {.name = "text_change_city", .x = 112, .y = 356, .w = 290, .h = 88,
       .text = Text_spec{.s = T("Сейчас переезд недоступен. Для переезда вы должны довести "
                                "население города до 100к"),
                         .size = 13},
       .text_only = true, .into = &text_change_city},
      {.name = "button_change_city", .x = 178, .y = 365, .w = 159, .h = 70,
       .picture = "button01",
       .text = Text_spec{.s = T("Совершить \nпереезд"), .size = 15},
       .tap = [this] { f_button_change_city_click(); }, .into = &button_change_city},

      {.name = "no_move_label", .x = 420, .y = 354, .w = 270, .h = 34,
       .text = Text_spec{.s = T("Получить звезды без переезда"), .size = 13},
       .text_only = true},
      {.name = "real_money_btn", .x = 478, .y = 394, .w = 155, .h = 41, .picture = "but_3",
       .tap = [this] { f_real_money_btn_click(); }, .into = &real_money_btn},
      {.name = "real_money_btn2", .x = 478, .y = 394, .w = 155, .h = 41,
       .picture = "confirm_stars_button", .tap = [this] { real_money_btn_click(); },
       .into = &real_money_btn2},
      {.name = "textprice", .x = 490, .y = 394, .w = 78, .h = 41,
       .text = Text_spec{.s = T("650"), .size = 18, .color = white, .halign = 2},
       .text_only = true, .into = &textprice},
      {.name = "price_money", .x = 574, .y = 403, .w = 35, .h = 23, .picture = "money"},
  });
}

void change_city_scr::children() {
  s_change_city = add_window<change_city>();
  s_agree_scr_spend_real = add_window<agree_scr_spend_real>();
  // Both windows are listed because they are alternatives: each opener below calls
  // hide_all_child_scr before it shows its own.
  hides({s_change_city, s_agree_scr_spend_real});
}

void change_city_scr::generate_redraw_f() {
  if (!visible) return;
  // The explanation and the move button follow two separate Lcity tests; this window does not work
  // out the population condition itself.
  text_change_city->visible(Lcity::text_change_city_vision());
  button_change_city->visible(Lcity::button_change_city_vision());
  have_stars->set_text(q::get_string_many(Lcompany::you_have_stars));
  // The bonus is asked for at each visible redraw, so it follows the city as it is now and not as
  // it was when the window was laid out.
  bonus_stars->set_text(q::get_string_many(Lcity::bonus_stars_for_reset()));
  // A balance equal to no_move_price is enough. btn_click uses the same comparison, and the two
  // must agree, or the button would open a confirmation that then refuses.
  const bool can_pay = main_param::real_money_coin >= no_move_price;
  // Exactly one of the pair is visible. The first opens the spending confirmation; the second only
  // explains that coins are short.
  real_money_btn->visible(can_pay);
  real_money_btn2->visible(!can_pay);
}

void change_city_scr::f_button_change_city_click() {
  // Clears a confirmation left open from the other choice, so that the move and the payment are
  // not both on offer at once.
  hide_all_child_scr();
  s_change_city->show();
}

void change_city_scr::f_real_money_btn_click() {
  hide_all_child_scr();
  s_agree_scr_spend_real->show();
}

void change_city_scr::real_money_btn_click() { refuse_no_move(); }

// Static, so that agree_scr_spend_real can call it without a pointer to this window. The "650" put
// in place of 100 is a literal of its own, as are the two price labels in the layouts; all of them
// must change together with no_move_price.
void change_city_scr::refuse_no_move() {
  main_scene::s_info_scr_not_real_money->generate_info_scr(
      T("У вас нехватает денег"), Translater::replace_first(T("Вам нужно 100"), "100", "650"));
}

// --- the move confirmation ---

change_city::change_city()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 500, .h = 300}, .cross = true}) {}

// The two buttons differ in effect: "yes" runs change_city_f, while "no" only closes the window
// and leaves the city untouched.
void change_city::layout() {
  add({
      {.name = "title", .x = 180, .y = 96, .w = 440, .h = 56, .picture = "window_title",
       .text = Text_spec{.s = T("Подтверждение"), .size = 20}},
      {.name = "keeps", .x = 168, .y = 158, .w = 464, .h = 92, .picture = "for_office_bg",
       .text = Text_spec{.s = T("После переезда вы сохраните все прокачки, сохраните всех "
                                "рабочих и офис.\nВы переедете в город без зданий, в котором "
                                "будет 10 человек."),
                         .size = 13, .ml = 12, .mr = 12}},
      {.name = "ask", .x = 168, .y = 256, .w = 464, .h = 44, .picture = "text_place2",
       .text = Text_spec{.s = T("Подтвердите готовность к переезду"), .size = 15}},
      {.name = "yes", .x = 184, .y = 312, .w = 200, .h = 60, .picture = "fiesta_button",
       .text = Text_spec{.s = T("Переезжаем!"), .size = 16, .color = white},
       .tap = [this] { change_city_f(); }},
      {.name = "no", .x = 416, .y = 312, .w = 200, .h = 60, .picture = "fiesta_button",
       .text = Text_spec{.s = T("Нет-нет.\nЯ передумал!"), .size = 14, .color = white},
       .tap = [this] { f_close_it(); }},
  });
}

void change_city::change_city_f() {
  // The windows go first and the reset comes last, so the main windows and this confirmation have
  // been told to close before the city's data changes under them.
  main_scene::hide_main_windows();
  f_close_it();
  Lcity::reset();
}

// --- the spending confirmation ---

agree_scr_spend_real::agree_scr_spend_real()
    : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300}, .cross = true}) {}

void agree_scr_spend_real::layout() {
  // The plate ends at 314 + 173 = 487, and a right margin of 80 stops the price at 407, before the
  // coin picture at 410. There is no button for declining; the cross serves for that.
  add({
      {.name = "title", .x = 220, .y = 98, .w = 360, .h = 54, .picture = "window_title",
       .text = Text_spec{.s = T("Подтверждение"), .size = 20}},
      {.name = "ask", .x = 220, .y = 160, .w = 360, .h = 46, .picture = "text_place2",
       .text = Text_spec{.s = T("Подтвердите трату"), .size = 16}},
      {.name = "price_bg", .x = 314, .y = 214, .w = 173, .h = 92,
       .picture = "energy_and_workers_bg",
       .text = Text_spec{.s = T("650"), .size = 24, .halign = 2, .mr = 80}},
      {.name = "price_money", .x = 410, .y = 248, .w = 35, .h = 23, .picture = "money"},
      {.name = "confirm", .x = 322, .y = 326, .w = 155, .h = 41, .picture = "but_3",
       .text = Text_spec{.s = T("Подтверждаю"), .size = 14, .color = white},
       .tap = [this] { btn_click(); }, .cancels_after_drag = true},
  });
}

void agree_scr_spend_real::btn_click() {
  // The balance is tested again at the moment of payment, as the main window's choice of button
  // rests on the balance at its last redraw. The negated >= also turns away a NaN.
  if (!(main_param::real_money_coin >= change_city_scr::no_move_price)) {
    // Shown again after coins were spent elsewhere: nothing is taken or paid.
    f_close_it();
    // Called after this window closes, so the message does not appear with the confirmation still
    // open.
    change_city_scr::refuse_no_move();
    return;
  }
  // Logged only past the balance test, so a refused tap is not counted as spending. not_reset
  // comes last, once the window has been closed, and is the only call on this path that hands the
  // purchase to the model.
  analytics::log("spend_change_city");
  f_close_it();
  Lcity::not_reset();
}
