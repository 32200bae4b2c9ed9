/*
 * Tells the player that premium coins are short and offers the way to get more.
 * generate_info_scr() shows the box with the caller's texts, and its middle button opens a
 * get_real_coins window that children() made for this box. Title and text are set per call, while
 * the buttons and coin pictures stay as laid out.
 */
#include "Game/info_scr_not_real_money.h"

#include "Game/get_real_coins.h"
#include "Translater.h"

info_scr_not_real_money::info_scr_not_real_money()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 400, .h = 300}}) {}

void info_scr_not_real_money::layout() {
  // The title and text here are defaults that a call to generate_info_scr() replaces.
  add({
      {.name = "title", .x = 210, .y = 100, .w = 380, .h = 48, .picture = "window_title",
       .text = Text_spec{.s = T("У вас нехватает денег"), .size = 20, .valign = 0, .top = 7},
       .into = &title},
      {.name = "text", .x = 215, .y = 166, .w = 370, .h = 46, .picture = "text_place2",
       .text = Text_spec{.s = T("Вам нужно 100"), .size = 14}, .into = &text},
      {.name = "get", .x = 322, .y = 230, .w = 155, .h = 70, .picture = "button01",
       .text = Text_spec{.s = T("Получить"), .size = 18, .color = 0xFF541F0D, .mr = 30},
       .tap = [this] { open_shop(); }},
      {.name = "get_money", .x = 434, .y = 253, .w = 35, .h = 23, .picture = "money"},
      {.name = "close", .x = 320, .y = 322, .w = 159, .h = 37, .picture = "button01",
       .text = Text_spec{.s = T("Закрыть"), .size = 16, .color = 0xFF541F0D},
       .tap = [this] { f_close_it(); }},
      {.name = "money_1", .x = 226, .y = 240, .w = 35, .h = 23, .picture = "money"},
      {.name = "money_2", .x = 539, .y = 240, .w = 35, .h = 23, .picture = "money"},
      {.name = "money_3", .x = 226, .y = 344, .w = 35, .h = 23, .picture = "money"},
      {.name = "money_4", .x = 539, .y = 344, .w = 35, .h = 23, .picture = "money"},
  });
}

void info_scr_not_real_money::children() {
  // A second shop window, separate from main_scene::s_get_real_coins; the static pointer must be
  // set before open_shop() uses it.
  s_get_real_coins = add_window<get_real_coins>();
  hides({s_get_real_coins});
}

void info_scr_not_real_money::generate_info_scr(const std::string& title_text,
                                                const std::string& body_text) {
  // Redraw, then show, then write the texts, so the caller's words are the last ones put into the
  // widgets.
  redraw_f();
  visible = true;
  title->set_text(title_text);
  text->set_text(body_text);
}

void info_scr_not_real_money::open_shop() { s_get_real_coins->show(this); }
