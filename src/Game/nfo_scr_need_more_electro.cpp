/*
 * Tells the player that electricity is short and leads on to the office enlargement. layout
 * creates the box with default texts and keeps its title and text items; generate_info_scr
 * overwrites both and shows the box, so one window serves different messages. One button just
 * closes it, the other goes through clicl_more_electro, which closes it as well.
 */
#include "Game/nfo_scr_need_more_electro.h"

#include "Game/Company/company_scr.h"
#include "Game/Company/upgrade_office.h"
#include "Game/Workers/tech_info.h"
#include "Game/main_scene.h"
#include "Translater.h"

nfo_scr_need_more_electro::nfo_scr_need_more_electro()
    : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300}}) {}

void nfo_scr_need_more_electro::layout() {
  add({
      {.name = "title", .x = 210, .y = 100, .w = 380, .h = 48, .picture = "window_title",
       .text = Text_spec{.s = T("Недостаточно электричества"), .size = 16, .valign = 0, .top = 10},
       .into = &title},
      {.name = "text", .x = 215, .y = 162, .w = 370, .h = 54, .picture = "text_place2",
       .text = Text_spec{.s = T("Вам нужно \nбольше электричества для этого"), .size = 14},
       .into = &text},
      {.name = "more_electro", .x = 322, .y = 230, .w = 155, .h = 70, .picture = "button01",
       .text = Text_spec{.s = T("Больше электричества"), .size = 16, .color = 0xFF541F0D, .ml = 5,
                         .mr = 5},
       .tap = [this] { clicl_more_electro(); }},
      {.name = "close", .x = 320, .y = 322, .w = 159, .h = 37, .picture = "button01",
       .text = Text_spec{.s = T("Закрыть"), .size = 16, .color = 0xFF541F0D},
       .tap = [this] { f_close_it(); }},
      {.name = "energy_1", .x = 228, .y = 232, .w = 30, .h = 38, .picture = "energy"},
      {.name = "energy_2", .x = 542, .y = 232, .w = 30, .h = 38, .picture = "energy"},
      {.name = "energy_3", .x = 228, .y = 336, .w = 30, .h = 38, .picture = "energy"},
      {.name = "energy_4", .x = 542, .y = 336, .w = 30, .h = 38, .picture = "energy"},
  });
}

void nfo_scr_need_more_electro::generate_info_scr(const std::string& title_text,
                                                  const std::string& body_text) {
  // title and text are filled by layout, so the window must be laid out before this call. The
  // strings do not pass through T here, so the caller supplies them already translated.
  redraw_f();
  visible = true;
  title->set_text(title_text);
  text->set_text(body_text);
}

void nfo_scr_need_more_electro::clicl_more_electro() {
  // The main windows are cleared before the company window is shown, and the enlargement follows
  // the window it belongs to.
  main_scene::hide_main_windows();
  // The equipment details this box was shown from.
  main_scene::s_tech_info->visible = false;
  main_scene::s_company_scr->show();
  company_scr::s_upgrade_office->show();
  f_close_it();
}
