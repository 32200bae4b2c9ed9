/*
 * Adds an advert's coins to the premium balance and shows the amount in a small window. pay_gift
 * changes the balance and writes the game without touching a window, while the button and click_ok
 * only close what is on screen.
 */
#include "Game/Bonus_real.h"

#include <string>

#include "Main.h"
#include "Translater.h"
#include "main_param.h"

// The dimming layer closes as "Ok" does: both only confirm.
Bonus_real::Bonus_real()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 400, .h = 219}}) {}

void Bonus_real::pay_gift() {
  main_param::real_money_coin += count_bonus;
  // Premium coins are written at once, as a purchase's are.
  if (Main::save_after_credit) {
    // The hook is tested first because it may be unset; the ordinary save then takes its place, so
    // both branches write the game.
    Main::save_after_credit();
  } else {
    Main::save_game();
  }
}

void Bonus_real::layout() {
  add({
      {.name = "object_nomer380x48", .x = 210, .y = 140, .w = 380, .h = 48,
       .picture = "window_title", .text = Text_spec{.s = T("Бонус"), .size = 20}},
      {.name = "object_nomer340x42", .x = 230, .y = 194, .w = 340, .h = 42,
       .text = Text_spec{.s = T("Вы получили"), .size = 18}, .text_only = true},
      {.name = "count_real", .x = 335, .y = 238, .w = 129, .h = 59,
       .picture = "energy_and_workers_bg",
       .text = Text_spec{.s = T("10"), .size = 22, .halign = 0, .ml = 40}, .into = &count_real},
      {.name = "object_nomer35x23", .x = 414, .y = 256, .w = 35, .h = 23, .picture = "money"},
      {.name = "object_nomer159x37", .x = 320, .y = 304, .w = 159, .h = 37, .picture = "button01",
       .text = Text_spec{.s = T("Ok"), .size = 18},
       .tap = [this] { click_ok(); }},
  });
}

void Bonus_real::generate_redraw_f() {
  if (!visible) return;
  // The "10" given in layout is only a starting text; the number shown comes from count_bonus.
  count_real->set_text(std::to_string(count_bonus));
}

void Bonus_real::click_ok() { f_close_it(); }
