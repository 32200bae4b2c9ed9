/*
 * Shows the notice about a new building type with the picture of the latest one, and starts the
 * rating prompts when the player leaves through the Close button.
 */
#include "Game/Company/New_house_open.h"

#include <string>

#include "Game/poproshaika1.h"
#include "Logic/Lbuilding.h"
#include "Translater.h"

New_house_open::New_house_open()
    : Uni_screen({.dimming = Dimming::swallows,
                  .panel = {.w = 450, .h = 284, .swallows = false},
                  .cross = true}) {}

void New_house_open::layout() {
  add({
      {.name = "title", .x = 215, .y = 104, .w = 370, .h = 50, .picture = "window_title",
       .text = Text_spec{.s = T("Новое здание"), .size = 18}},
      {.name = "text", .x = 195, .y = 160, .w = 410, .h = 44,
       .text = Text_spec{.s = T("Вы открыли новое здание. Так держать!"), .size = 16},
       .text_only = true},
      {.name = "house", .x = 345, .y = 208, .w = 110, .h = 110, .picture = "house1_110",
       .into = &house},
      {.name = "ok_button", .x = 322, .y = 328, .w = 155, .h = 41, .picture = "but_3",
       .text = Text_spec{.s = T("Закрыть"), .size = 16}, .tap = [this] { ok_click(); },
       .into = &ok_button},
  });
}

void New_house_open::generate_redraw_f() {
  if (!visible) return;
  // The number of open types doubles as the number of the newest picture, which relies on types
  // opening in order: with 3 open it is "house3_110". With none open the picture from layout
  // stays.
  const int32_t n = Lbuilding::how_much_open();
  if (n >= 1) house->grid_item->new_preload_texture("house" + std::to_string(n) + "_110");
}

// The cross does not pass through here, so anything added to this method happens only on the Close
// button.
void New_house_open::ok_click() {
  poproshaika1::start_chain();
  f_close_it();
}
