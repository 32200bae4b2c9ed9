/*
 * Lists the hired office staff beside the bonuses they bring, and leads on to hiring, office
 * enlargement, a help page and the details of one member. The list is a zone of row screens, one
 * for each staff record, and a row shows itself only when its record is open. On each visible
 * redraw the main window recalculates the bonuses in Lworkers, writes them into five labels and
 * decides whether hiring or enlargement is offered. A tap on a row stores the row's index in
 * office_worker_item_upgrade and makes that window of the main scene visible. The hiring window's
 * static pointer is kept here, and the hiring code uses it to close itself.
 */
#include "Game/Workers/office_workers_control.h"

#include <memory>
#include <string>

#include "Game/Company/upgrade_office.h"
#include "Game/Workers/office_worker_item_upgrade.h"
#include "Game/Workers/office_workers_hire.h"
#include "Game/main_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"

office_workers_control::office_workers_control()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void office_workers_control::layout() {
  // Shared style for the five bonus labels. Callers pass the untranslated key wrapped in TK, and T
  // translates it here.
  const auto bonus = [](const char* key) {
    return Text_spec{.s = T(key), .size = 11, .ml = 4, .mr = 4};
  };
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 54, .picture = "window_title",
       .text = Text_spec{.s = T("Ваши офисные сотрудники"), .size = 18}},
      {.name = "subtitle", .x = 100, .y = 92, .w = 599, .h = 27, .picture = "text_place2",
       .text = Text_spec{.s = T("Ваш офис может существенно повышать эффективность вашей "
                                "компании."),
                         .size = 12}},
      {.name = "right_panel", .x = 496, .y = 123, .w = 205, .h = 322,
       .picture = "for_office_bg_2",
       .text = Text_spec{.s = T("Общий эффект от офиса:"), .size = 13, .valign = 0, .top = 6}},
      {.name = "seats_label", .x = 504, .y = 146, .w = 189, .h = 20,
       .text = Text_spec{.s = T("Свободно мест в офисе:"), .size = 12}, .text_only = true},
      {.name = "count_peoples", .x = 520, .y = 166, .w = 110, .h = 30,
       .text = Text_spec{.s = "0/2", .size = 18, .halign = 2}, .text_only = true,
       .into = &count_peoples},
      {.name = "worker", .x = 634, .y = 160, .w = 30, .h = 38, .picture = "worker"},
      {.name = "list_bg", .x = 100, .y = 159, .w = 385, .h = 253, .picture = "for_office_bg"},
      {.name = "bot_text", .x = 98, .y = 413, .w = 230, .h = 36,
       .text = Text_spec{.s = T("Для найма новых людей расширьте офис"), .size = 12},
       .text_only = true, .into = &bot_text},
      {.name = "button_hire", .x = 215, .y = 411, .w = 155, .h = 40, .picture = "but_3",
       .text = Text_spec{.s = T("Нанять"), .size = 16}, .tap = [this] { f_button_hire_click(); },
       .into = &button_hire},
  });
  const auto& z = zones::office_workers_control_zone;
  // A copy, so that setting the row count leaves the shared zone table as it was.
  Zone_setup rows = z.setup;
  rows.rows = Lworkers::office_count;  // a row for every staff record
  // Rows are built for every record, but the zone is told the number of hired people through a
  // callback. That lets the count follow later hires without building the rows again.
  zone = place(std::make_unique<Uni_zone>(rows, Uni_zone::rows_of<office_workers_zone_item>(),
                                          [] { return Lworkers::get_people_we_have_in_office(); }),
               z.x, z.y);
  add({
      {.name = "text1", .x = 508, .y = 198, .w = 181, .h = 50, .fill = 0xFFFFFF, .fill_alpha = 70,
       .border_width = 0, .text = bonus(TK("Бонус звезд за каждый\n уровень компании\n+5%")),
       .into = &text1},
      {.name = "text2", .x = 508, .y = 247, .w = 181, .h = 50, .fill = 0xFFFFFF, .fill_alpha = 40,
       .border_width = 0, .text = bonus(TK("Деньги за \nпостройку здания \n+5%")), .into = &text2},
      {.name = "text3", .x = 508, .y = 296, .w = 181, .h = 50, .fill = 0xFFFFFF, .fill_alpha = 70,
       .border_width = 0, .text = bonus(TK("Скорость набора опыта строителями\n+5%")),
       .into = &text3},
      {.name = "text4", .x = 508, .y = 345, .w = 181, .h = 50, .fill = 0xFFFFFF, .fill_alpha = 40,
       .border_width = 0, .text = bonus(TK("Бонус от города\n+5%")), .into = &text4},
      {.name = "text5", .x = 508, .y = 394, .w = 181, .h = 50, .fill = 0xFFFFFF, .fill_alpha = 70,
       .border_width = 0, .text = bonus(TK("Бонус для лаборатории\n+5%")), .into = &text5},
      {.name = "help", .x = 628, .y = 25, .w = 45, .h = 45, .picture = "ask_button",
       .tap = [this] { f_object_nomer200x35_click(); }},
      {.name = "btn_sproffice", .x = 332, .y = 411, .w = 155, .h = 40,
       .picture = "confirm_stars_button", .text = Text_spec{.s = T("Расширение"), .size = 16},
       .tap = [this] { f_btn_sproffice_click(); }, .into = &btn_sproffice},
  });
  // Both belong to the full office and stay hidden until a redraw finds no free seat. They overlap
  // the hire button: it spans x 215 to 370, the note 98 to 328 and the enlargement button 332 to
  // 487.
  bot_text->visible(false);
  btn_sproffice->visible(false);
}

// The enlargement window has its own static pointer here, separate from the one in office_scr.
// Until this has run the pointers are null and the tap handlers below cannot be used.
void office_workers_control::children() {
  s_office_workers_hire = add_window<office_workers_hire>();
  s_about_office_worker_control = add_window<about_office_worker_control>();
  s_upgrade_office = add_window<upgrade_office>();
  hides({s_office_workers_hire, s_about_office_worker_control, s_upgrade_office});
}

void office_workers_control::generate_redraw_f() {
  if (!visible) return;
  count_peoples->set_text(conv::num_text(Lworkers::count_peoples_in_office()) + "/" +
                          std::to_string(Lworkers::total_space_in_office));
  // Has to come before the labels are filled, since they read office_bonus_1 to office_bonus_5
  // straight from Lworkers.
  Lworkers::calculate_office_bonuses();
  // Puts the value in place of the first 5 in the translated text, so a bonus of 12 turns +5% into
  // +12%. The key must match the one used in layout(), and a translation must not have another 5
  // ahead of the number.
  const auto show = [](Uni_griditem* t, const char* key, int32_t v) {
    t->set_text(Translater::replace_first(T(key), "5", std::to_string(v)));
  };
  show(text1, TK("Бонус звезд за каждый\n уровень компании\n+5%"), Lworkers::office_bonus_1);
  show(text2, TK("Деньги за \nпостройку здания \n+5%"), Lworkers::office_bonus_2);
  show(text3, TK("Скорость набора опыта строителями\n+5%"), Lworkers::office_bonus_3);
  show(text4, TK("Бонус от города\n+5%"), Lworkers::office_bonus_4);
  show(text5, TK("Бонус для лаборатории\n+5%"), Lworkers::office_bonus_5);

  const double hired = Lworkers::get_people_we_have_in_office();
  // Greater-or-equal also treats a staff larger than the seat total as full. With 2 hired and 2
  // seats the note and the enlargement button appear; with 1 hired and 2 seats the hire button
  // does, as long as a record is left.
  const bool full = hired >= Lworkers::total_space_in_office;
  // With every staff record taken there is no one more to hire, seats or not.
  button_hire->visible(!full && hired < Lworkers::office_count);
  bot_text->visible(full);
  btn_sproffice->visible(full);
}

void office_workers_control::f_button_hire_click() { s_office_workers_hire->show(this); }
void office_workers_control::f_object_nomer200x35_click() {
  s_about_office_worker_control->show(this);
}
void office_workers_control::f_btn_sproffice_click() { s_upgrade_office->show(this); }

// --- a staff member's row ---

office_workers_zone_item::office_workers_zone_item(int32_t i) : Uni_screen(i) {}

// Coordinates are relative to the row, whose card starts at 0, 0 and measures 375 by 75.
void office_workers_zone_item::layout() {
  add({
      {.name = "card", .x = 0, .y = 0, .w = 375, .h = 75, .picture = "worker_card"},
      {.name = "person_img", .x = 6, .y = 2, .w = 70, .h = 70, .picture = "worker_1_100",
       .into = &person_img},
      {.name = "title", .x = 82, .y = 6, .w = 218, .h = 28,
       .text = Text_spec{.s = T("#1 Руководитель"), .size = 13, .halign = 0}, .text_only = true,
       .into = &title},
      {.name = "skill_value_text", .x = 84, .y = 40, .w = 200, .h = 28,
       .text = Text_spec{.s = T("Навык: 5"), .size = 14, .halign = 2}, .text_only = true,
       .into = &skill_value_text},
      {.name = "button65x65", .x = 302, .y = 5, .w = 65, .h = 65, .picture = "worker_button",
       .tap = [this] { f_button65x65_click(); }, .into = &button65x65},
  });
}

void office_workers_zone_item::generate_redraw_f() {
  // The row number is also the record index, so it is checked before the array is read.
  if (nomer < 0 || nomer >= Lworkers::office_count) return;
  const auto& p = Lworkers::office_peoples_array[nomer];
  // Set on every redraw rather than once, so a row appears or disappears when its record's open
  // flag changes. The remaining lines fill the widgets even for a closed record.
  visible = p.open == 1;
  person_img->grid_item->new_preload_texture("portret" + std::to_string(p.role) + "_140");
  // The size is set again after the texture is swapped and matches the 70 by 70 box from layout().
  person_img->width(70);
  person_img->height(70);
  skill_value_text->set_text(Translater::replace_first(T("Навык: 5"), "5", conv::num_text(p.value)));
  // Roles outside 1 to 5 have no entry that may be read here, so they give an empty name.
  const std::string role =
      p.role >= 1 && p.role <= 5 ? Lworkers::role_text_array[p.role] : std::string();
  // Numbering starts at 1 for the player: record 0 is shown as #1, followed by its role.
  title->set_text("#" + std::to_string(nomer + 1) + " " + role);
}

// Unlike the other windows opened from this screen, this one belongs to main_scene and is opened
// by setting its visible flag. The index is stored before the full redraw, so the details are
// drawn for the tapped member.
void office_workers_zone_item::f_button65x65_click() {
  office_worker_item_upgrade& w = *main_scene::s_office_worker_item_upgrade;
  w.visible = true;
  office_worker_item_upgrade::select_person = nomer;
  full_redraw();
}

// --- help ---

about_office_worker_control::about_office_worker_control()
    : Uni_screen({.dimming = Dimming::closes, .dim_alpha = 198}) {}

void about_office_worker_control::layout() {
  // Builds one text block of the help page; position, height and key are all that differ. The
  // blocks are spaced by hand with gaps of 10: the first covers y 24 to 124 and the second starts
  // at 134. A change of height means moving the blocks below it.
  const auto box = [](const char* name, int32_t y, int32_t h, const char* key) {
    return Widget{.name = name, .x = 137, .y = y, .w = 525, .h = h, .fill = 0, .fill_alpha = 80,
                  .border_width = 0,
                  .text = Text_spec{.s = T(key), .size = 13, .color = 0xFFFFFFFF, .halign = 0,
                                    .valign = 0, .top = 8, .ml = 12, .mr = 12}};
  };
  add({
      box("text_1", 24, 100,
          TK("На этом экране вы можете управлять сотрудниками вашего офиса.\n\nОт ваших сотрудников "
          "зависят некоторые бонусы. Суммарное влияние сотрудников видно в правой панели")),
      box("text_2", 134, 100,
          TK("У каждого сотрудника есть профессия и величина навыка. \n\nОт профессии зависит бонус, "
          "а от величины навыка, соответственно величина бонуса.\n\n")),
      box("text_3", 244, 100,
          TK("Вы можете нанимать сотрудников и менять их профессию\n\nВы можете развивать "
          "сотрудников\n")),
      box("text_4", 354, 56,
          TK("И не забывайте покупать и улучшать офисные предметы. Они усилят эффективность "
          "сотрудников\n")),
      {.name = "close", .x = 322, .y = 422, .w = 155, .h = 40, .picture = "but_3",
       .text = Text_spec{.s = T("Закрыть помощь"), .size = 15}, .tap = [this] { f_close_it(); }},
  });
}
