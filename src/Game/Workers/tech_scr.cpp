/*
 * Draws the equipment list as a window with an electricity line and a scrolling zone of cards, one
 * kind to a card. The cards read levels and prices from the shared Lworkers state on each refresh
 * and sell nothing themselves. A tap writes the card's kind to tech_info::select_tech, and the
 * purchase then happens in that window.
 */
#include "Game/Workers/tech_scr.h"

#include <memory>
#include <string>

#include "Game/Workers/tech_info.h"
#include "Game/main_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "q.h"

namespace {
// Range test for the eight kinds, made before a card's number is used as an index into the level
// array.
bool valid_kind(int32_t i) { return i >= 0 && i < 8; }
}  // namespace

tech_scr::tech_scr()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void tech_scr::layout() {
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Управление техникой"), .size = 20}},
      {.name = "electro_label", .x = 150, .y = 98, .w = 280, .h = 36,
       .text = Text_spec{.s = T("Доступно электроэнергии:"), .size = 16, .halign = 2},
       .text_only = true},
      {.name = "electro", .x = 436, .y = 98, .w = 150, .h = 36,
       .text = Text_spec{.s = "25/25", .size = 18, .halign = 2}, .text_only = true,
       .into = &electro},
      {.name = "energy", .x = 590, .y = 98, .w = 28, .h = 36, .picture = "energy"},
      {.name = "list_bg", .x = 98, .y = 138, .w = 604, .h = 286, .picture = "new_bg"},
  });
  // Position and setup come from the zone table. The number of cards is passed as a function, not
  // a value, so the zone can ask for the current count.
  const auto& z = zones::tech_scr_zone;
  zone = place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<tech_zone_item>(),
                                          [] { return Lworkers::show_tech_items(); }),
               z.x, z.y);
}

void tech_scr::generate_redraw_f() {
  if (!visible) return;
  electro->set_text(q::get_string_many(Lworkers::count_use_electro()) + "/" +
                    std::to_string(Lworkers::total_electro_in_office));
}

// --- a kind's card ---

tech_zone_item::tech_zone_item(int32_t kind) : Uni_screen(kind) {}

// Here nomer is the kind, counted from 0: kind 2 takes picture tech_item_3 and name slot 32. The
// locked picture has almost the same bounds as the item's picture, and the veil has those of the
// whole card.
void tech_zone_item::layout() {
  add({
      {.name = "card", .x = 5, .y = 0, .w = 210, .h = 270, .picture = "office_stuff_card"},
      {.name = "veil", .x = 5, .y = 0, .w = 210, .h = 270, .fill = 0x12262B, .fill_alpha = 25,
       .border_width = 0, .into = &veil},
      {.name = "picture", .x = 59, .y = 22, .w = 102, .h = 102,
       .picture = "tech_item_" + std::to_string(nomer + 1), .into = &picture},
      {.name = "locked", .x = 58, .y = 21, .w = 103, .h = 103, .picture = "office_stuff_unactive",
       .into = &locked},
      {.name = "name_text", .x = 12, .y = 128, .w = 196, .h = 30,
       .text = Text_spec{.s = Translater::slot(30 + nomer), .size = 15}, .text_only = true,
       .into = &name_text},
      {.name = "level_text", .x = 12, .y = 157, .w = 196, .h = 22,
       .text = Text_spec{.s = T("1 уровень"), .size = 13}, .text_only = true,
       .into = &level_text},
      {.name = "consumption", .x = 12, .y = 180, .w = 166, .h = 22,
       .text = Text_spec{.s = T("Потребление"), .size = 13, .halign = 2}, .text_only = true,
       .into = &consumption},
      {.name = "energy", .x = 182, .y = 181, .w = 16, .h = 20, .picture = "energy"},
      {.name = "price_text", .x = 12, .y = 205, .w = 76, .h = 22,
       .text = Text_spec{.s = "0", .size = 13, .halign = 2}, .text_only = true,
       .into = &price_text},
      {.name = "small_coin", .x = 91, .y = 205, .w = 20, .h = 20, .picture = "small_coin"},
      {.name = "price_real_text", .x = 114, .y = 205, .w = 58, .h = 22,
       .text = Text_spec{.s = "20", .size = 13, .halign = 2}, .text_only = true,
       .into = &price_real_text},
      {.name = "money", .x = 175, .y = 206, .w = 30, .h = 20, .picture = "money"},
      {.name = "button", .x = 35, .y = 230, .w = 150, .h = 36, .picture = "but_3",
       .text = Text_spec{.s = T("Купить"), .size = 14},
       .tap = [this] { f_button_down_click(); }, .into = &button},
  });
}

void tech_zone_item::generate_redraw_f() {
  // A number outside the range leaves the card as layout built it.
  if (!valid_kind(nomer)) return;
  const int32_t level = Lworkers::office_tech_level_array[nomer];
  picture->grid_item->new_preload_texture("tech_item_" + std::to_string(nomer + 1));
  // Level 0 means not bought yet: the veil and the locked picture show and the button offers to
  // buy. From level 1 on both are hidden and the same button offers an upgrade.
  const bool locked_now = level == 0;
  button->set_text(locked_now ? T("Купить") : T("Улучшить"));
  veil->visible(locked_now);
  locked->visible(locked_now);
  name_text->set_text(Translater::slot(30 + nomer));
  // The 1 in the translated template is replaced by the level, so level 3 reads "3 уровень".
  level_text->set_text(Translater::replace_first(T("1 уровень"), "1", std::to_string(level)));
  need_electro = Lworkers::electro_need(nomer);
  consumption->set_text(T("Потребление") + " " + conv::num_text(need_electro));
  price = Lworkers::price_for_up_tech(nomer);
  price_text->set_text(q::get_string_many(price));
  // Must stay the same formula as price_real_int in tech_info, which is what gets charged; at
  // level 2 both give 60.
  price_real_text->set_text(std::to_string(level * 20 + 20));
}

// Needs main_scene::s_tech_info to be set already, as it is dereferenced unchecked. The details
// window takes its kind from select_tech, not from the number given to show_nomer, so the redraw
// has to follow that assignment; redrawn earlier, it would work out texts and prices for the kind
// chosen before.
void tech_zone_item::f_button_down_click() {
  tech_info& info = *main_scene::s_tech_info;
  info.show_nomer(nomer);
  tech_info::select_tech = nomer;
  full_redraw();
}
