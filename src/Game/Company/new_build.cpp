/*
 * Offers the next building type in three ways: at the full star price, at three quarters of it
 * after an advert, or for premium coins. A redraw fills in the three prices and the picture of the
 * next type, and each button leads to its own handler. The two star handlers work the price out
 * afresh, compare it with the player's stars and show a message when these fall short. No price is
 * kept in the window: buying is left to Lcompany, and the discounted way gets there through the
 * advert's callback.
 */
#include "Game/Company/new_build.h"

#include <cmath>

#include "Game/info_scr.h"
#include "Game/main_scene.h"
#include "Logic/Analytics.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Main.h"
#include "Translater.h"
#include "main_param.h"
#include "q.h"

namespace {
constexpr uint32_t white = 0xFFFFFFFF;

// Types count from 0 but pictures from 1: type 0 gives house1_110 and type 3 gives house4_110.
std::string house_picture(int32_t type) { return "house" + std::to_string(type + 1) + "_110"; }

void not_enough_stars() {
  main_scene::s_info_scr->generate_info_scr(
      T("Недостаточно звезд"), T("У вас нехватает звезд. Подкачайтесь и попробуйте снова"));
}
}  // namespace

new_build::new_build()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 515, .h = 283}, .cross = true}) {}

void new_build::layout() {
  // normal_x and good_x shift a whole column with its labels, numbers and icons. buttons_y moves
  // only the star row, as the labels at 172 and the coin button at 262 have fixed heights.
  const int32_t normal_x = 300, good_x = 470, buttons_y = 200;
  add({
      {.name = "heading", .x = 162, .y = 108, .w = 450, .h = 52, .picture = "text_place2",
       .text = Text_spec{.s = T("Подтвердите трату звезд на открытие нового здания"), .size = 15,
                         .ml = 10, .mr = 10}},
      {.name = "button_good_price", .x = good_x, .y = buttons_y, .w = 155, .h = 40,
       .picture = "but_3", .tap = [this] { good_price_click(); }, .cancels_after_drag = true,
       .into = &button_good_price},
      {.name = "normal_label", .x = normal_x - 10, .y = 172, .w = 175, .h = 26,
       .text = Text_spec{.s = T("обычная цена"), .size = 15}, .text_only = true},
      {.name = "good_label", .x = good_x - 10, .y = 172, .w = 175, .h = 26,
       .text = Text_spec{.s = T("со скидкой 25%"), .size = 15}, .text_only = true},
      {.name = "text_count_bonus", .x = good_x + 6, .y = buttons_y + 6, .w = 56, .h = 30,
       .text = Text_spec{.s = "0", .size = 18, .halign = 2}, .text_only = true,
       .into = &text_count_bonus},
      {.name = "good_stars", .x = good_x + 65, .y = buttons_y + 7, .w = 27, .h = 27,
       .picture = "stars"},
      {.name = "good_video", .x = good_x + 104, .y = buttons_y + 5, .w = 39, .h = 31,
       .picture = "video"},
      {.name = "button_realmoney", .x = good_x, .y = 262, .w = 155, .h = 40, .picture = "but_3",
       .tap = [this] { realmoney_click(); }, .cancels_after_drag = true,
       .into = &button_realmoney},
      {.name = "real_money_cost", .x = good_x + 14, .y = 268, .w = 80, .h = 30,
       .text = Text_spec{.s = "0", .size = 18, .halign = 2}, .text_only = true,
       .into = &real_money_cost},
      {.name = "real_money_icon", .x = good_x + 100, .y = 271, .w = 35, .h = 23,
       .picture = "money"},
      {.name = "button_normal_price", .x = normal_x, .y = buttons_y, .w = 155, .h = 40,
       .picture = "but_3", .tap = [this] { normal_price_click(); }, .cancels_after_drag = true,
       .into = &button_normal_price},
      {.name = "normal_stars", .x = normal_x + 104, .y = buttons_y + 7, .w = 27, .h = 27,
       .picture = "stars"},
      {.name = "text_count_without_bonus", .x = normal_x + 14, .y = buttons_y + 6, .w = 86,
       .h = 30, .text = Text_spec{.s = "0", .size = 18, .halign = 2}, .text_only = true,
       .into = &text_count_without_bonus},
      {.name = "hause", .x = 168, .y = 176, .w = 110, .h = 110, .picture = "house1_110",
       .into = &hause},
      {.name = "arrow", .x = normal_x + 45, .y = 300, .w = 64, .h = 56, .picture = "arrow_top",
       .into = &arrow},
      // White letters read on the dimmed screen just below the cream panel.
      {.name = "arrow_text", .x = normal_x - 38, .y = 384, .w = 230, .h = 36, .fill_alpha = 0,
       .border_width = 0, .text = Text_spec{.s = T("Нажмите кнопку"), .size = 20, .color = white},
       .text_only = true, .into = &arrow_text},
  });
}

void new_build::generate_redraw_f() {
  if (!visible) return;
  const int32_t n = Lbuilding::how_much_open();
  const double price = Lcompany::price_for_new_build();
  real_money_cost->set_text(std::to_string(Lcompany::get_price_new_build_from_real_money()));
  text_count_without_bonus->set_text(q::get_string_many(price));
  // Rounded down, so a price of 10 shows 7 (7.5 floored). good_price_click uses the same formula
  // for its test; change both together, or the shown price and the test will differ.
  text_count_bonus->set_text(q::get_string_many(std::floor(price * 0.75)));

  // The hint arrow and its text stay until the second type, index 1, is open.
  const bool first = Lbuilding::building_array[1].open == 0;
  arrow->visible(first);
  arrow_text->visible(first);

  // The count of open types doubles as the index of the next one: with 3 open, index 3 shows
  // house4_110. This relies on types opening in order. Once the count reaches max_builds there is
  // no next type, and the picture is left as it was.
  if (n < Lbuilding::max_builds) hause->grid_item->new_preload_texture(house_picture(n));

  // Placed below the visible test, so redraws of the hidden window do not get here.
  main_param::once_event(main_param::flury_first_window_buy_build, "flury_first_window_buy_build");
}

void new_build::normal_price_click() {
  // Having exactly the price is enough.
  if (Lcompany::you_have_stars >= Lcompany::price_for_new_build()) {
    Lcompany::buy_new_house();
  } else {
    not_enough_stars();
  }
}

void new_build::good_price_click() {
  if (Lcompany::you_have_stars >= std::floor(Lcompany::price_for_new_build() * 0.75)) {
    // Nothing is bought yet: the purchase waits for get_reward. The lambda holds a bare this, so
    // the window has to outlive the advert.
    Main::show_adver([this](const std::string& t, int a) { get_reward(t, a); });
  } else {
    not_enough_stars();
  }
}

void new_build::get_reward(const std::string&, int32_t) {
  analytics::log("ads_new_build");
  Lcompany::buy_new_house_bonus_price();
}

// Unlike the star handlers, this one compares no balance and calls Lcompany directly.
void new_build::realmoney_click() { Lcompany::buy_new_from_real(); }
