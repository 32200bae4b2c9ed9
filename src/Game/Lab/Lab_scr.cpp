/*
 * Runs the lab window with its two tabs, and the list where building levels are raised for money.
 * The tab buttons show the matching child window, which draws its own active tab over the button.
 * In the level list a row's refresh derives the price from level and base money, stores it in the
 * row and sets texts, picture and visibility. A tap tests and charges the stored price, lets Llab
 * raise the level and redraws everything. Science gains come in through the static sciense_label,
 * which hands them to the research tab.
 */
#include "Game/Lab/Lab_scr.h"

#include <string>

#include "Game/Lab/spec_lab_scr.h"
#include "Game/info_scr.h"
#include "Game/main_scene.h"
#include "Logic/Lbuilding.h"
#include "Logic/Llab.h"
#include "Translater.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "main_param.h"
#include "q.h"

namespace {
// Adds 1 because the pictures count from 1: type 0 uses house1_110.
std::string house_picture(int32_t type) { return "house" + std::to_string(type + 1) + "_110"; }
}  // namespace

Lab_scr::Lab_scr()
    : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                  .cross = true}) {}

void Lab_scr::layout() {
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Лаборатория"), .size = 20}},
      {.name = "object_nomer155x40", .x = 104, .y = 97, .w = 155, .h = 40,
       .picture = "tab_unactive", .text = Text_spec{.s = T("Прокачка уровня"), .size = 14},
       .tap = [this] { f_object_nomer155x40_click(); }},
      {.name = "object_nomer155x40__6", .x = 269, .y = 97, .w = 155, .h = 40,
       .picture = "tab_unactive", .text = Text_spec{.s = T("Исследования"), .size = 14},
       .tap = [this] { f_object_nomer155x40__6_click(); }},
  });
}

void Lab_scr::children() {
  s_level_lab_scr = add_window<level_lab_scr>(true);
  s_spec_lab_scr = add_window<spec_lab_scr>();
  // Both windows must exist by now, since the list takes copies of the two pointers as they are at
  // this moment.
  hides({s_level_lab_scr, s_spec_lab_scr});
}

void Lab_scr::generate_redraw_f() {
  if (!visible) return;
  main_param::once_event(main_param::flury_lab, "flury_lab");
}

void Lab_scr::f_object_nomer155x40_click() { s_level_lab_scr->show(this); }

void Lab_scr::f_object_nomer155x40__6_click() { s_spec_lab_scr->show(this); }

// Static, so a caller needs no window at hand: the tab is found through the shared pointer. Until
// children has run that pointer is null and the label is dropped. The two zeros go to third and
// randomX, so the default of 1 for randomX does not apply here.
void Lab_scr::sciense_label(const std::string& text, const std::string& picture, int w, int h) {
  if (s_spec_lab_scr) s_spec_lab_scr->sciense_moveclick_zone_function(text, picture, 0, 0, w, h);
}

// --- the level-up tab ---

level_lab_scr::level_lab_scr() : Uni_screen({.wide_shift = true}) {}

void level_lab_scr::layout() {
  // Ends inside the panel's frame (the tabs above leave no room for 316).
  add(Widget{.name = "list_bg", .x = 94, .y = 137, .w = 610, .h = 297, .picture = "new_bg"});
  const auto& z = zones::level_lab_scr_zone;
  // The row index is the building type itself, so with 3 types open the rows are types 0 to 2.
  // There is no extra common row as in the special upgrades list.
  zone = place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<level_zone_item>(),
                                          [] { return Lbuilding::how_much_open(); }),
               z.x, z.y);
  // Lies over the window's level-up tab button; a tap passes to the button.
  add(Widget{.name = "tab_active", .x = 102, .y = 91, .w = 159, .h = 52, .picture = "tab_active",
             .text = Text_spec{.s = T("Прокачка уровня"), .size = 14, .top = 3}});
}

// --- rows ---

level_zone_item::level_zone_item(int32_t type) : Uni_screen(type) {}

void level_zone_item::layout() {
  // The passive and active buttons share one place and one handler. The active one is added later
  // and covers the other, so hiding it uncovers the passive button, which still takes taps.
  add({
      {.name = "row_bg", .x = 0, .y = 0, .w = 595, .h = 81, .picture = "upgrades_bg"},
      {.name = "img_hause", .x = 10, .y = 3, .w = 60, .h = 60, .picture = "house1_60",
       .into = &img_hause},
      {.name = "level_this", .x = 24, .y = 61, .w = 50, .h = 20,
       .text = Text_spec{.s = "1", .size = 14, .halign = 0}, .text_only = true,
       .into = &level_this},
      {.name = "buy_btn_up_btn_passive", .x = 522, .y = 11, .w = 63, .h = 58,
       .picture = "upgrades_button_unactive", .tap = [this] { up_btn_click(); },
       .cancels_after_drag = true, .into = &buy_btn_up_btn_passive},
      {.name = "buy_btn_up_btn_active", .x = 522, .y = 11, .w = 63, .h = 58,
       .picture = "upgrades_button_active", .tap = [this] { up_btn_click(); },
       .cancels_after_drag = true, .into = &buy_btn_up_btn_active},
      {.name = "price_text", .x = 364, .y = 54, .w = 127, .h = 23,
       .text = Text_spec{.s = "0", .size = 16, .halign = 2}, .text_only = true,
       .into = &price_text},
      {.name = "Top_text", .x = 82, .y = 4, .w = 419, .h = 28,
       .text = Text_spec{.s = T("Поднять прибыльность стройки до 100$"), .size = 15,
                         .halign = 0},
       .text_only = true, .into = &Top_text},
      {.name = "text2", .x = 82, .y = 28, .w = 363, .h = 28,
       .text = Text_spec{.s = T("(Текущая прибыльность 50$)"), .size = 13, .halign = 0},
       .text_only = true, .into = &text2},
      {.name = "coin", .x = 494, .y = 55, .w = 22, .h = 22, .picture = "small_coin"},
  });
}

void level_zone_item::generate_redraw_f() {
  // nomer indexes two arrays below, so an invalid type has to leave first. Such a row keeps its
  // earlier texts and visibility.
  if (!Lbuilding::valid_type(nomer)) return;
  const auto& b = Lbuilding::building_array[nomer];
  const double L = b.level;
  // With level 2 and base money 50: 2 * 5 * 50 = 500, times 0.75 + 0.5 = 1.25, gives 625. At level
  // 1 the last factor is 1, so the price is 5 times the base money.
  this_price = price_for(L, Lbuilding::building_array_get_money[nomer]);
  buy_btn_up_btn_active->visible(main_param::total_money >= this_price);
  level_this->set_text(std::to_string(b.level));
  // This is the 110 picture, so the row's 60 by 60 size is set again after it.
  img_hause->grid_item->new_preload_texture(house_picture(nomer));
  img_hause->width(60);
  img_hause->height(60);
  // Assigned on each refresh of a valid type and not tested at the top, because a return for
  // hidden rows would keep a newly opened type from showing.
  visible = b.open == 1;
  price_text->set_text(q::get_string_many(this_price));
  // The translated text is a template whose first 100 is the placeholder: an amount of 250 gives
  // 250$. The line below it does the same with 50, so translations must keep both numbers.
  Top_text->set_text(Translater::replace_first(T("Поднять прибыльность стройки до 100$"), "100",
                                               q::get_string_many(
                                                   Lbuilding::get_count_money_type1(nomer))));
  text2->set_text(Translater::replace_first(T("(Текущая прибыльность 50$)"), "50",
                                            q::get_string_many(Lbuilding::get_count_money(nomer))));
}

void level_zone_item::up_btn_click() {
  // The negated >= also refuses when either value is NaN, which a plain < would let through. The
  // passive button leads here too, so a refusal is an ordinary case.
  if (!(main_param::total_money >= this_price)) {
    main_scene::s_info_scr->generate_info_scr(T("Нехватает средств"),
                                              T("У вас недостаточно денег, чтобы сделать это"));
    return;
  }
  // Charged before the redraw, which overwrites this_price with the price of the new level.
  main_param::total_money -= this_price;
  Llab::lvl_up(nomer);
  full_redraw();
}
