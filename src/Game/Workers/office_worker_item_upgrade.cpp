/*
 * Shows one staff member picked by a static index and raises that member's skill, either by 1
 * under a cooldown or by 2 for premium coins. Every read and write of the member goes through one
 * helper that returns a reference into Lworkers::office_peoples_array, so a raise changes the
 * shared record directly and a full redraw then brings it to the screen. The change of profession
 * is left to a child window, which is shown first and then given the member's index, level and
 * four roles to offer. The index must be set before this window is redrawn.
 */
#include "Game/Workers/office_worker_item_upgrade.h"

#include <string>

#include "Game/Workers/change_office_proffesion.h"
#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/main_scene.h"
#include "Logic/Analytics.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/cooldown_timer.h"
#include "main_param.h"
#include "q.h"

namespace {

// The shown member; a stale index falls back to the first record.
office_peoples_array_item& member() {
  // The fallback needs at least one record in the array, since element 0 is returned without a
  // further check. With 10 records, an index of 10 or -1 gives record 0.
  const int32_t i = office_worker_item_upgrade::select_person;
  return Lworkers::office_peoples_array[i >= 0 && i < Lworkers::office_count ? i : 0];
}

}  // namespace

office_worker_item_upgrade::office_worker_item_upgrade()
    : Uni_screen({.dimming = Dimming::closes,
                  .panel = {.w = 500, .h = 345},
                  .cross = true,
                  .cross_x = 618}) {}

// The price 25 on the spend_real button is literal text; the charge itself uses price_real, so the
// two have to be changed together. The name, skill and portrait given here are placeholders for
// the redraw.
void office_worker_item_upgrade::layout() {
  add({
      {.name = "change_note", .x = 330, .y = 164, .w = 282, .h = 95, .picture = "for_office_bg",
       .text = Text_spec{.s = T("Вы можете поменять работника на другого работника с "
                                "аналогичным уровнем навыка"),
                         .size = 11, .valign = 0, .top = 6, .ml = 10, .mr = 10}},
      {.name = "title", .x = 180, .y = 40, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Подробности"), .size = 20}, .swallow = true},
      {.name = "title_p", .x = 330, .y = 108, .w = 282, .h = 28,
       .text = Text_spec{.s = T("#1 Руководитель"), .size = 18, .halign = 0}, .text_only = true,
       .into = &title_p},
      {.name = "person_img", .x = 172, .y = 110, .w = 140, .h = 140, .picture = "worker_1_100",
       .into = &person_img},
      {.name = "skill_value_text", .x = 330, .y = 136, .w = 282, .h = 24,
       .text = Text_spec{.s = T("Навык: 5"), .size = 15, .halign = 0}, .text_only = true,
       .into = &skill_value_text},
      {.name = "plus_1", .x = 182, .y = 286, .w = 135, .h = 32, .picture = "plus_xp12",
       .text = Text_spec{.s = T("+ 1 к навыку"), .size = 14}},
      {.name = "free_up", .x = 172, .y = 324, .w = 155, .h = 40, .picture = "button02",
       .text = Text_spec{.s = T("Бесплатно"), .size = 16}, .tap = [this] { free_up_click(); },
       .into = &free_up},
      {.name = "plus_2", .x = 480, .y = 262, .w = 138, .h = 60, .picture = "plus_xp4",
       .text = Text_spec{.s = T("+ 2 к навыку"), .size = 14}},
      {.name = "spend_real", .x = 472, .y = 324, .w = 155, .h = 40, .picture = "button02",
       .text = Text_spec{.s = T("25"), .size = 16, .mr = 50}, .tap = [this] { spend_real_click(); },
       .cancels_after_drag = true, .into = &spend_real},
      {.name = "coin", .x = 572, .y = 332, .w = 35, .h = 23, .picture = "money"},
      {.name = "change_btn", .x = 394, .y = 224, .w = 154, .h = 30, .picture = "button02_red",
       .text = Text_spec{.s = T("Поменять"), .size = 14},
       .tap = [this] { f_object_nomer154x41_click(); }},
      {.name = "bottom_note", .x = 160, .y = 370, .w = 480, .h = 30,
       .text = Text_spec{.s = T("Бесплатная прокачка допустима только раз в 4 часа"), .size = 13},
       .text_only = true},
  });
}

void office_worker_item_upgrade::children() {
  s_change_office_proffesion = add_window<change_office_proffesion>();
  hides({s_change_office_proffesion});
}

void office_worker_item_upgrade::generate_redraw_f() {
  if (!visible) return;
  // Keeps the result of the refresh, because free_up_click() decides by this stored status and
  // does not work out the time again.
  timer_free_up_status =
      cooldown_timer::refresh(timer_free_up, timer_period, *free_up, T("Бесплатно"));
  const auto& r = member();
  // The range check guards the array index: a role outside 1 to 5 gives an empty title.
  title_p->set_text(r.role >= 1 && r.role <= 5 ? Lworkers::role_text_array[r.role] : "");
  // The 5 in the translated text is a slot for the number, so each translation has to keep it. A
  // skill of 7 turns "Навык: 5" into "Навык: 7".
  skill_value_text->set_text(Translater::replace_first(T("Навык: 5"), "5", conv::num_text(r.value)));
  person_img->grid_item->new_preload_texture("portret" + std::to_string(r.role) + "_140");
  person_img->width(140);
  person_img->height(140);
}

// Static, as is the time it sets, so a free raise for one member starts the wait for the whole
// staff.
void office_worker_item_upgrade::start_timer_free_up() { timer_free_up = Main::now_date_time; }

void office_worker_item_upgrade::free_up_click() {
  // Without a successful claim the tap ends here, with no raise and no message.
  if (!cooldown_timer::claim(timer_free_up_status)) return;
  member().value += 1;
  full_redraw();
  main_scene::s_info_scr->generate_info_scr(
      T("Развитие"), T("Ваш работник поднял свой навык на 1 пункт. Теперь надо подождать, прежде "
                       "чем вы сможете поднять еще чей-нибудь навык"));
  start_timer_free_up();
}

void office_worker_item_upgrade::spend_real_click() {
  // Having exactly the price is enough: 25 coins pass and leave 0, while 24 lead to the message
  // and change nothing.
  if (!(main_param::real_money_coin >= price_real)) {
    main_scene::s_info_scr_not_real_money->generate_info_scr(
        T("У вас нехватает денег"),
        Translater::replace_first(T("Вам нужно 100"), "100", std::to_string(price_real)));
    return;
  }
  analytics::log("spend_upgrade_office_worker");
  member().value += 2;
  main_param::real_money_coin -= price_real;
  full_redraw();
  main_scene::s_info_scr->generate_info_scr(T("Развитие"),
                                            T("Ваш работник поднял свой навык на два пункта"));
}

void office_worker_item_upgrade::f_object_nomer154x41_click() {
  // The child window is shown before its fields are filled; the full redraw at the end of
  // change_profession() then runs with the new values in place.
  s_change_office_proffesion->show(this);
  change_profession();
}

void office_worker_item_upgrade::change_profession() {
  change_office_proffesion& c = *s_change_office_proffesion;
  const auto& r = member();
  const int32_t p = r.role;
  // Steps round the ring of roles 1 to 5 and leaves out the current one. For role 1 the slots get
  // 3, 4, 5 and 2; for role 5 they get 2, 3, 4 and 1. The remainder is taken before 1 is added,
  // which keeps the result in 1 to 5.
  c.nomer1 = (p + 1) % 5 + 1;
  c.nomer2 = (p + 2) % 5 + 1;
  c.nomer3 = (p + 3) % 5 + 1;
  c.nomer4 = p % 5 + 1;
  c.select_person = select_person;
  // The level is handed over as a whole number, converted from the stored skill value.
  c.level_show = conv::to_int(r.value);
  full_redraw();
}
