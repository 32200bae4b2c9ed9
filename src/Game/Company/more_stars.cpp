/*
 * Tells the player that bonus stars come from moving, and leads from the company window straight
 * to the move window inside the city window.
 */
#include "Game/Company/more_stars.h"

#include "Game/City/city_scr.h"
#include "Game/Company/company_scr.h"
#include "Game/main_scene.h"
#include "Translater.h"

more_stars::more_stars()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 460, .h = 300}, .cross = true}) {}

void more_stars::layout() {
  add({
      {.name = "title", .x = 215, .y = 98, .w = 370, .h = 52, .picture = "window_title",
       .text = Text_spec{.s = T("Больше звезд"), .size = 18}},
      {.name = "text", .x = 190, .y = 160, .w = 420, .h = 104, .picture = "text_place2",
       .text = Text_spec{.s = T("Звезды невозможно купить. Но можно получить бонусные звезды, если "
                                "переехать в новый город."),
                         .size = 16, .ml = 12, .mr = 12}},
      {.name = "button_top", .x = 215, .y = 282, .w = 155, .h = 70, .picture = "button01",
       .text = Text_spec{.s = T("Подробней о переезде"), .size = 15, .ml = 8, .mr = 8},
       .tap = [this] { top_click(); }, .into = &button_top},
      {.name = "close", .x = 430, .y = 296, .w = 155, .h = 41, .picture = "but_3",
       .text = Text_spec{.s = T("Закрыть"), .size = 16}, .tap = [this] { f_close_it(); }},
  });
}

// Switches windows by their flags: the company off, then the city and its move window on, since
// the move window is a child of the city window. The pointer is checked because city_scr::children
// fills it. All flags must be set before f_close_it, as a city window still hidden during that
// redraw would skip its refresh and show old values.
void more_stars::top_click() {
  main_scene::s_company_scr->visible = false;
  main_scene::s_city_scr->visible = true;
  if (city_scr::s_change_city_scr) city_scr::s_change_city_scr->visible = true;
  // The full redraw of the close redraws the city window and its move window.
  f_close_it();
}
