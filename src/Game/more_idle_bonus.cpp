/*
 * Shows the three amounts just received, each beside its own picture. layout creates the labels
 * with placeholder text and keeps pointers to them through .into; generate_redraw_f later writes
 * count1, count2 and count3 into them, next to the people, coin and stars pictures in that order.
 */
#include "Game/more_idle_bonus.h"

#include "Translater.h"
#include "q.h"

more_idle_bonus::more_idle_bonus()
    : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300, .swallows = false}}) {}

void more_idle_bonus::layout() {
  // One spec serves all three amounts, so they stay alike; its text lasts only until a redraw with
  // the window visible.
  const Text_spec amount{.s = T("+1"), .size = 22, .halign = 2};
  add({
      {.name = "title", .x = 200, .y = 80, .w = 400, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Бонус"), .size = 20}},
      {.name = "heading", .x = 220, .y = 146, .w = 360, .h = 34,
       .text = Text_spec{.s = T("Вы получили еще"), .size = 20}, .text_only = true},
      {.name = "count_text1", .x = 250, .y = 186, .w = 190, .h = 40, .text = amount,
       .text_only = true, .into = &count_text1},
      {.name = "people", .x = 450, .y = 184, .w = 38, .h = 45, .picture = "people"},
      {.name = "count_text2", .x = 250, .y = 232, .w = 190, .h = 40, .text = amount,
       .text_only = true, .into = &count_text2},
      {.name = "coin", .x = 452, .y = 236, .w = 33, .h = 33, .picture = "coin"},
      {.name = "count_text3", .x = 250, .y = 278, .w = 190, .h = 40, .text = amount,
       .text_only = true, .into = &count_text3},
      {.name = "stars", .x = 450, .y = 279, .w = 38, .h = 38, .picture = "stars"},
      {.name = "close", .x = 320, .y = 334, .w = 159, .h = 37, .picture = "button01",
       .text = Text_spec{.s = T("Закрыть"), .size = 16},
       .tap = [this] { f_close_it(); }},
  });
}

void more_idle_bonus::generate_redraw_f() {
  // New counts reach the labels only through a redraw that runs while visible is set.
  if (!visible) return;
  count_text1->set_text(q::get_string_many(count1));
  count_text2->set_text(q::get_string_many(count2));
  count_text3->set_text(q::get_string_many(count3));
}
