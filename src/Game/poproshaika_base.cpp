/*
 * Lays out and runs the rating chain's windows in two forms, a prompt with two answers or a gift
 * with one payment. The constructor picks the form: count_bonus_ stays null for a prompt, and
 * layout and click_ok branch on it. The gift is held by pointer and read again at each redraw and
 * at payment, so the value must outlive the window.
 */
#include "Game/poproshaika_base.h"

#include <utility>

#include "Main.h"
#include "Translater.h"
#include "main_param.h"

namespace {

Screen_setup chain_setup(int32_t panel_h) {
  return {.dimming = Dimming::swallows, .panel = {.w = 400, .h = panel_h}};
}
}  // namespace

poproshaika_base::poproshaika_base(const char* title_key, const char* text_key, Answer yes,
                                   Answer no)
    : Uni_screen(chain_setup(225)),
      title_key_(title_key),
      text_key_(text_key),
      yes_(std::move(yes)),
      no_(std::move(no)) {}

poproshaika_base::poproshaika_base(const char* title_key, const char* text_key,
                                   const int32_t* count_bonus)
    : Uni_screen(chain_setup(219)), title_key_(title_key), text_key_(text_key),
      count_bonus_(count_bonus) {}

void poproshaika_base::layout() {
  // Everything below is placed from the panel's top edge. Without a panel 127 is used, which puts
  // the title at 137 and the answers at 267.
  const int32_t py = panel ? panel->y() : 127;
  add({
      {.name = "title", .x = 210, .y = py + 10, .w = 380, .h = 48, .picture = "window_title",
       .text = Text_spec{.s = T(title_key_), .size = 20}},
      {.name = "text", .x = 220, .y = py + 64, .w = 360, .h = count_bonus_ ? 40 : 64,
       .text = Text_spec{.s = T(text_key_), .size = 16, .valign = 0}, .text_only = true},
  });
  if (!count_bonus_) {
    add({
        {.name = "yes", .x = 222, .y = py + 140, .w = 155, .h = 70, .picture = "button01",
         .text = Text_spec{.s = T(yes_.key), .size = 14, .ml = 8, .mr = 8},
         .tap = [this] { yes_.act(); }},
        {.name = "no", .x = 423, .y = py + 140, .w = 155, .h = 70, .picture = "button01",
         .text = Text_spec{.s = T(no_.key), .size = 14, .ml = 8, .mr = 8},
         .tap = [this] { no_.act(); }},
    });
    // A prompt leaves count_text null, and generate_redraw_f relies on that to skip it.
    return;
  }
  add({
      {.name = "count", .x = 335, .y = py + 106, .w = 129, .h = 59,
       .picture = "energy_and_workers_bg",
       .text = Text_spec{.s = std::to_string(*count_bonus_), .size = 22, .halign = 0, .ml = 40},
       .into = &count_text},
      {.name = "money", .x = 414, .y = py + 124, .w = 35, .h = 23, .picture = "money"},
      {.name = "ok", .x = 320, .y = py + 174, .w = 159, .h = 37, .picture = "button01",
       .text = Text_spec{.s = T("Ok"), .size = 18},
       .tap = [this] { click_ok(); }},
  });
}

void poproshaika_base::generate_redraw_f() {
  if (!visible || !count_text) return;
  count_text->set_text(std::to_string(*count_bonus_));
}

void poproshaika_base::click_ok() {
  if (!count_bonus_ || !visible) return;
  // The coins are added before the save so that the saved game contains them. The
  // save_after_credit hook takes the place of the plain save when it is set.
  main_param::real_money_coin += *count_bonus_;
  // Premium coins are written at once, as a purchase's are.
  if (Main::save_after_credit) {
    Main::save_after_credit();
  } else {
    Main::save_game();
  }
  f_close_it();
}
