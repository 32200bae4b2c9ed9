/*
 * Draws the office tab: two panels of fixed pictures and captions, with seats and electricity each
 * written as a count over a total. The layout step builds the widgets and keeps pointers to the
 * two labels that change, the children step creates the three windows reached from here, and each
 * visible redraw refills the labels from Lworkers. The tap handlers do nothing but show one of
 * those windows. Both sets of pointers start as null, so layout and children must run before a
 * redraw or a tap uses them.
 */
#include "Game/Workers/office_scr.h"

#include <string>

#include "Game/Company/upgrade_office.h"
#include "Game/Workers/office_workers_control.h"
#include "Game/Workers/tech_scr.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "q.h"

office_scr::office_scr() : Uni_screen({.wide_shift = true}) {}

void office_scr::layout() {
  add({
      // Over the staff window's Office tab button; a tap passes to the button.
      {.name = "tab_active", .x = 267, .y = 91, .w = 159, .h = 52, .picture = "tab_active",
       .text = Text_spec{.s = T("Офис"), .size = 14, .top = 3, .ml = 30}},
      {.name = "tab_sign", .x = 275, .y = 99, .w = 30, .h = 30, .picture = "office_sign"},

      {.name = "left_panel", .x = 96, .y = 145, .w = 205, .h = 300, .picture = "for_office_bg_2"},
      {.name = "seats_box", .x = 112, .y = 152, .w = 173, .h = 92,
       .picture = "energy_and_workers_bg",
       .text = Text_spec{.s = T("Свободно мест \nв офисе"), .size = 13, .valign = 0, .top = 6}},
      {.name = "seats", .x = 118, .y = 200, .w = 118, .h = 36,
       .text = Text_spec{.s = "1/1", .size = 20, .halign = 2}, .text_only = true, .into = &seats},
      {.name = "worker", .x = 242, .y = 199, .w = 30, .h = 38, .picture = "worker"},
      {.name = "electro_box", .x = 112, .y = 250, .w = 173, .h = 92,
       .picture = "energy_and_workers_bg",
       .text = Text_spec{.s = T("Доступно электроэнергии"), .size = 13, .valign = 0, .top = 6,
                         .ml = 6, .mr = 6}},
      {.name = "electro", .x = 118, .y = 298, .w = 118, .h = 36,
       .text = Text_spec{.s = "25/25", .size = 20, .halign = 2}, .text_only = true,
       .into = &electro},
      {.name = "energy", .x = 242, .y = 297, .w = 30, .h = 38, .picture = "energy"},
      {.name = "upgrade_office_btn", .x = 108, .y = 348, .w = 180, .h = 92,
       .picture = "for_office_button",
       .text = Text_spec{.s = T("Перейти к \nрасширению \nофиса"), .size = 14},
       .tap = [this] { f_upgrade_office_click(); }},

      {.name = "right_panel", .x = 311, .y = 145, .w = 393, .h = 300, .picture = "for_office_bg",
       .text = Text_spec{.s = T("В офисе есть сотрудники и офисная техника.\nСотрудники "
                                "повышают эффективность вашей компании.\nОфисная техника "
                                "повышает эффективность ваших сотрудников"),
                         .size = 13, .valign = 0, .top = 14, .ml = 16, .mr = 16}},
      {.name = "staff_btn", .x = 397, .y = 290, .w = 220, .h = 60,
       .picture = "people_and_technology_button",
       .text = Text_spec{.s = T("Перейти к управлению \nсотрудниками"), .size = 14},
       .tap = [this] { f_office_workers_control_click(); }},
      {.name = "tech_btn", .x = 397, .y = 366, .w = 220, .h = 60,
       .picture = "people_and_technology_button",
       .text = Text_spec{.s = T("Перейти к управлению \nтехникой"), .size = 14},
       .tap = [this] { f_tech_scr_click(); }},
  });
}

// The window pointers are static, so they belong to the class and a second office_scr would
// overwrite them. The windows start hidden and appear through the tap handlers below.
void office_scr::children() {
  s_upgrade_office = add_window<upgrade_office>();
  s_office_workers_control = add_window<office_workers_control>();
  s_tech_scr = add_window<tech_scr>();
  hides({s_upgrade_office, s_office_workers_control, s_tech_scr});
}

void office_scr::generate_redraw_f() {
  // A hidden tab skips the counting, so its labels can be out of date until it is redrawn while
  // visible.
  if (!visible) return;
  // A count of 3 and a total of 5 give the text 3/5.
  seats->set_text(conv::num_text(Lworkers::count_peoples_in_office()) + "/" +
                  std::to_string(Lworkers::total_space_in_office));
  // Only the count goes through q::get_string_many; the total is printed as a plain number.
  electro->set_text(q::get_string_many(Lworkers::count_use_electro()) + "/" +
                    std::to_string(Lworkers::total_electro_in_office));
}

void office_scr::f_upgrade_office_click() { s_upgrade_office->show(this); }
void office_scr::f_office_workers_control_click() { s_office_workers_control->show(this); }
void office_scr::f_tech_scr_click() { s_tech_scr->show(this); }
