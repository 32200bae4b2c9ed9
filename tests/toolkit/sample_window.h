/*
 * Describes its screens as lists of named elements that layout passes to add, while the bar and
 * the drag list are separate objects handed to place. Each card derives its picture and label from
 * nomer, and the window keeps pointers to the two placed objects. layout creates the bar, so it
 * has to run before generate_redraw_f, which writes values into it.
 */
#pragma once
// A sample window in the house style, for the screenshot test: a panel with a
// cross, a title picture, a framed box, a picture, a wrapped text, a button,
// a progress bar and a drag list of cards. Not part of the game.
#include <memory>
#include <string>

#include "Translater.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Uni_screen.h"
#include "Uni_core/Uni_zone.h"

struct sample_card : Uni_screen {
  explicit sample_card(int32_t n) : Uni_screen(n) {}
  void layout() override {
    // The remainder keeps the picture within house1 to house11: nomer 0 gives house1, 10 gives
    // house11 and 11 starts again at house1. The label counts from one, so nomer 0 reads level 1.
    add({
        {.name = "card", .w = 120, .h = 90, .fill = 0xF4D9A8, .border = 0x8A4B1C, .border_width = 2},
        {.name = "house", .x = 35, .y = 8, .w = 50, .h = 50, .picture = "house" + std::to_string(nomer % 11 + 1) + "_110"},
        {.name = "label", .x = 0, .y = 60, .w = 120, .h = 28, .fill_alpha = 0, .border_width = 0,
         .text = Text_spec{.s = Translater::replace_first(T("Уровень 1"), "1", double(nomer + 1)), .size = 13},
         .text_only = true},
    });
  }
};

struct sample_window : Uni_screen {
  static constexpr int32_t list_x = 110, list_y = 330, list_w = 580, list_h = 100;
  // Null until layout has run. Both objects are handed over as unique_ptr, so these are plain
  // references to them and must not be deleted here.
  polz_company_polz2* bar = nullptr;
  Uni_zone* list = nullptr;
  // Raised by the tap handler of the "close" button before it closes the window.
  int closes = 0;

  sample_window()
      : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

  void layout() override {
    add({
        {.name = "title", .x = 180, .y = 40, .w = 439, .h = 60, .picture = "window_title",
         .text = Text_spec{.s = T("Выберите здание\nкоторое вы хотите строить"), .size = 16}},
        {.name = "framed", .x = 110, .y = 115, .w = 200, .h = 120, .fill = 0x3366CC,
         .border = 0xFFFFFF, .border_width = 3},
        {.name = "house", .x = 340, .y = 115, .w = 110, .h = 110, .picture = "house5_110"},
        {.name = "hint", .x = 470, .y = 115, .w = 220, .h = 120, .fill = 0xFFF6E0,
         .border = 0x8A4B1C, .border_width = 1,
         .text = Text_spec{.s = T("Открыть новые здания вы можете в управлении компанией."),
                           .size = 14, .valign = 0, .top = 8, .ml = 8, .mr = 8}},
        {.name = "close", .x = 560, .y = 262, .w = 130, .h = 41, .picture = "but_3",
         .text = Text_spec{.s = T("Закрыть"), .size = 14, .color = 0xFFFFFFFF},
         .tap = [this] { ++closes; f_close_it(); }},
    });
    bar = place(std::make_unique<polz_company_polz2>(), 110, 266);
    // A pitch of 130 leaves 10 between cards 120 wide. Eleven of them take 1430, more than list_w,
    // so the list has something to drag.
    list = place(std::make_unique<Uni_zone>(
                     Zone_setup{.width = list_w, .height = list_h, .pitch = 130, .rows = 11},
                     Uni_zone::rows_of<sample_card>(), [] { return 11.0; }),
                 list_x, list_y);
  }
  void generate_redraw_f() override {
    if (!visible) return;
    bar->new_values(60, 100);
  }
};
