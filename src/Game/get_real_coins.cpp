/*
 * Lays out six shop tiles and turns a tap on one into a purchase request for the product at the
 * same index.
 */
#include "Game/get_real_coins.h"

#include <string>

#include "Main.h"
#include "Translater.h"

get_real_coins::get_real_coins()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void get_real_coins::layout() {
  add(Widget{.name = "title", .x = 180, .y = 36, .w = 439, .h = 60, .picture = "window_title",
             .text = Text_spec{.s = T("Получить деньги"), .size = 18}});
  // Two rows of three tiles, left to right.
  void (get_real_coins::*const click[6])() = {
      &get_real_coins::but_1_click, &get_real_coins::but_2_click, &get_real_coins::but_3_click,
      &get_real_coins::but_4_click, &get_real_coins::but_5_click, &get_real_coins::but_6_click};
  // Column is i % 3 and row is i / 3: tile 4 lands in column 1, row 1, at x 309, y 272.
  for (int i = 0; i < 6; ++i) {
    const std::string pic = "buy" + std::to_string(i + 1);
    // The handler is copied into the lambda because the click array is gone once layout returns.
    add(Widget{.name = pic, .x = 116 + (i % 3) * 193, .y = 104 + (i / 3) * 168, .w = 181, .h = 160,
               .picture = pic, .tap = [this, f = click[i]] { (this->*f)(); },
               .cancels_after_drag = true});
  }
}

// The index isn't checked, so callers must pass 0 to 5.
void get_real_coins::buy(int tile) { Main::buy_product(products[tile]); }

void get_real_coins::but_1_click() { buy(0); }
void get_real_coins::but_2_click() { buy(1); }
void get_real_coins::but_3_click() { buy(2); }
void get_real_coins::but_4_click() { buy(3); }
void get_real_coins::but_5_click() { buy(4); }
void get_real_coins::but_6_click() { buy(5); }
