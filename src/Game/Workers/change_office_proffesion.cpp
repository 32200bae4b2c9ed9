/*
 * Offers four roles as replacements for one office worker, paid in premium coins. The candidate
 * roles, their common skill, the price and the worker's index are fields that have to be set
 * before the window is redrawn or tapped. Layout builds four equal cards through slot, a redraw
 * fills them from nomer1 to nomer4, and the button of a card buys that card's role. The four
 * handlers all end in buy, which checks coins and ranges before it changes anything.
 */
#include "Game/Workers/change_office_proffesion.h"

#include <string>

#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/main_scene.h"
#include "Logic/Analytics.h"
#include "Logic/Lworkers.h"
#include "Translater.h"
#include "main_param.h"

namespace {
// Roles run from 1 to 5; another value, 0 included, gives an empty title and does not touch the
// array.
std::string role_name(int32_t r) { return r >= 1 && r <= 5 ? Lworkers::role_text_array[r] : ""; }
}  // namespace

change_office_proffesion::change_office_proffesion()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 388}, .cross = true}) {}

void change_office_proffesion::layout() {
  add({
      {.name = "title", .x = 180, .y = 22, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Смена работника"), .size = 20}},
      {.name = "text", .x = 100, .y = 88, .w = 599, .h = 40, .picture = "text_place2",
       .text = Text_spec{.s = T("Вы можете заменить работника на другого"), .size = 14}},
  });
  // A two by two grid of 280 by 120 cards: columns at 112 and 408 leave 16 between them, rows at
  // 140 and 272 leave 12.
  slot(112, 140, 1, title1, img1, level1, btn1, &change_office_proffesion::btn1_click);
  slot(408, 140, 2, title2, img2, level2, btn2, &change_office_proffesion::btn2_click);
  slot(112, 272, 3, title3, img3, level3, btn3, &change_office_proffesion::btn3_click);
  slot(408, 272, 4, title4, img4, level4, btn4, &change_office_proffesion::btn4_click);
}

// The reference parameters are the window's own fields, so the addresses given to .into outlast
// the call. buy_slot is captured by value for the same reason: a tap comes after slot has
// returned.
void change_office_proffesion::slot(int32_t x, int32_t y, int32_t n, Uni_griditem*& title,
                                    Uni_griditem*& img, Uni_griditem*& level, Uni_griditem*& btn,
                                    void (change_office_proffesion::*buy_slot)()) {
  // Keeps widget names apart between the cards: card 3 has title3, img3 and btn3.
  const std::string k = std::to_string(n);
  add({
      {.name = "card" + k, .x = x, .y = y, .w = 280, .h = 120, .picture = "bg03"},
      {.name = "title" + k, .x = x + 10, .y = y + 5, .w = 260, .h = 22,
       .text = Text_spec{.s = T("Руководитель"), .size = 14}, .text_only = true, .into = &title},
      {.name = "img" + k, .x = x + 14, .y = y + 36, .w = 70, .h = 70, .picture = "portret1_140",
       .into = &img},
      {.name = "level" + k, .x = x + 96, .y = y + 36, .w = 170, .h = 26,
       .text = Text_spec{.s = T("Навык: 5"), .size = 14, .halign = 0}, .text_only = true,
       .into = &level},
      {.name = "btn" + k, .x = x + 160, .y = y + 70, .w = 105, .h = 40, .picture = "button01",
       .text = Text_spec{.s = T("140"), .size = 15, .halign = 2, .mr = 50},
       .tap = [this, buy_slot] { (this->*buy_slot)(); }, .cancels_after_drag = true, .into = &btn},
      {.name = "money" + k, .x = x + 222, .y = y + 79, .w = 35, .h = 23, .picture = "money"},
  });
}

void change_office_proffesion::generate_redraw_f() {
  if (!visible) return;
  // One text for the four cards, so the skill shown does not depend on the role.
  const std::string skill = Translater::replace_first(T("Навык: 5"), "5", std::to_string(level_show));
  // Built anew on each redraw, so it picks up the current roles.
  const struct {
    int32_t role;
    Uni_griditem *title, *img, *level;
  } slots[] = {{nomer1, title1, img1, level1},
               {nomer2, title2, img2, level2},
               {nomer3, title3, img3, level3},
               {nomer4, title4, img4, level4}};
  for (const auto& s : slots) {
    s.title->set_text(role_name(s.role));
    s.img->grid_item->new_preload_texture("portret" + std::to_string(s.role) + "_140");
    s.img->width(70);
    s.img->height(70);
    s.level->set_text(skill);
  }
}

void change_office_proffesion::btn1_click() { buy(nomer1); }
void change_office_proffesion::btn2_click() { buy(nomer2); }
void change_office_proffesion::btn3_click() { buy(nomer3); }
void change_office_proffesion::btn4_click() { buy(nomer4); }

void change_office_proffesion::buy(int32_t role) {
  // Coins are tested first, so a player with too few gets this message even when the worker index
  // is out of range. For a price of 140 the 100 in the text becomes 140.
  if (!(main_param::real_money_coin >= price_real)) {
    main_scene::s_info_scr_not_real_money->generate_info_scr(
        T("У вас нехватает денег"),
        Translater::replace_first(T("Вам нужно 100"), "100", std::to_string(price_real)));
    return;
  }
  // Protects the array write: the index must be from 0 to office_count - 1 and the role from 1 to
  // 5. Otherwise the tap ends silently, before the charge, so no coins are taken.
  if (select_person < 0 || select_person >= Lworkers::office_count || role < 1 || role > 5) return;
  analytics::log("spend_change_office_worker");
  // Only the role is written; the other fields of the worker's record stay as they are.
  Lworkers::office_peoples_array[select_person].role = role;
  main_param::real_money_coin -= price_real;
  f_close_it();
  full_redraw();
  main_scene::s_info_scr->generate_info_scr(T("Переобучение"), T("Вы сменили работника"));
}
