/*
 * Shows a title and a text in a box that closes by its button or its dimming. layout() builds the
 * widgets with sample texts, and generate_info_scr() puts the caller's texts in their place.
 */
#include "Game/info_scr.h"

#include "Translater.h"

info_scr::info_scr()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 400, .h = 300}}) {}

void info_scr::layout() {
  // Sample text only; generate_info_scr() overwrites it.
  const std::string filler = T("Остальной текст. Остальной текст. Остальной текст. "
                                "Остальной текст. Остальной текст. Остальной текст. "
                                "Остальной текст. Остальной текст. Остальной текст. "
                                "Остальной текст. ");
  add({
      {.name = "title", .x = 210, .y = 92, .w = 380, .h = 48, .picture = "window_title",
       .text = Text_spec{.s = T("Заголовок"), .size = 20}, .into = &title},
      {.name = "text", .x = 220, .y = 143, .w = 360, .h = 193, .picture = "houses_bg",
       .text = Text_spec{.s = filler, .size = 16, .valign = 0, .top = 10, .ml = 10, .mr = 10},
       .into = &text},
      {.name = "close", .x = 323, .y = 341, .w = 154, .h = 41, .picture = "but_3",
       .text = Text_spec{.s = T("Закрыть"), .size = 14, .color = 0xFFFFFFFF},
       .tap = [this] { f_close_it(); }},
  });
}

void info_scr::generate_info_scr(const std::string& title_text, const std::string& body_text) {
  // The texts are written last, so they replace whatever the redraw left in the widgets. Both
  // pointers come from layout(), which must have run by then.
  redraw_f();
  visible = true;
  title->set_text(title_text);
  text->set_text(body_text);
}
