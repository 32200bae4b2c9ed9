/*
 * Lists star-paid upgrades in a scrolling zone, where row 0 covers all types together and row n
 * from 1 up belongs to building type n - 1. A row's redraw reads its level, price and bonus from
 * Lcompany, keeps the price in the row and decides whether the active button shows. A tap tests
 * and charges that kept price, then redraws everything, because the star total matters to the
 * other rows and the header too. The window around the list adds the star count and a way to the
 * more_stars window.
 */
#include "Game/Company/special_upgrades_scr.h"

#include <string>

#include "Game/info_scr.h"
#include "Game/main_scene.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Translater.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "q.h"

special_upgrades_scr::special_upgrades_scr()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void special_upgrades_scr::layout() {
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 52, .picture = "window_title",
       .text = Text_spec{.s = T("Специальные прокачки"), .size = 18}},
      {.name = "stars_label", .x = 110, .y = 94, .w = 220, .h = 40, .fill = 0xFFFFFF,
       .fill_alpha = 70, .border_width = 0,
       .text = Text_spec{.s = T("В наличии звезд:"), .size = 16, .halign = 2, .mr = 8}},
      {.name = "have_stars", .x = 336, .y = 94, .w = 90, .h = 40,
       .text = Text_spec{.s = T("10"), .size = 20, .halign = 2}, .text_only = true,
       .into = &have_stars},
      {.name = "stars", .x = 430, .y = 95, .w = 38, .h = 38, .picture = "stars"},
      {.name = "more_stars", .x = 540, .y = 94, .w = 155, .h = 40, .picture = "confirm_stars_button",
       .text = Text_spec{.s = T("Получить \nбольше звезд"), .size = 13},
       .tap = [this] { f_object_nomer155x40_click(); }},
      {.name = "list_bg", .x = 95, .y = 140, .w = 610, .h = 310, .picture = "new_bg"},
  });
  const auto& z = zones::special_upgrades_scr_zone;
  // One row more than there are open types, to make room for the common row 0: 3 open types give 4
  // rows, 0 to 3. The count is a lambda, so it is worked out when the zone asks and not fixed at
  // layout.
  zone_object_nomer600x300 =
      place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<special_upgrades_zone_item>(),
                                       [] { return Lbuilding::how_much_open() + 1.0; }),
            z.x, z.y);
}

void special_upgrades_scr::children() {
  // The pointer is static, so the class shares one: creating another special_upgrades_scr would
  // turn it to the newer window. It has to be set before hides, which receives its value.
  s_more_stars = add_window<more_stars>();
  hides({s_more_stars});
}

void special_upgrades_scr::generate_redraw_f() {
  if (!visible) return;
  // Replaces the 10 that the layout puts there as a placeholder.
  have_stars->set_text(q::get_string_many(Lcompany::you_have_stars));
}

void special_upgrades_scr::f_object_nomer155x40_click() { s_more_stars->show(this); }

special_upgrades_zone_item::special_upgrades_zone_item(int32_t n) : Uni_screen(n) {}

void special_upgrades_zone_item::layout() {
  // The level number has its own column right of the texts, so a long label never runs into it.
  add({
      {.name = "bg", .w = 595, .h = 81, .picture = "upgrades_bg"},
      {.name = "hide_btn", .x = 520, .y = 11, .w = 63, .h = 58,
       .picture = "upgrades_button_unactive", .tap = [this] { button_click(); },
       .cancels_after_drag = true, .into = &hide_btn},
      {.name = "button", .x = 520, .y = 11, .w = 63, .h = 58, .picture = "upgrades_button_active",
       .tap = [this] { button_click(); }, .cancels_after_drag = true, .into = &button},
      {.name = "top_text", .x = 84, .y = 10, .w = 290, .h = 28,
       .text = Text_spec{.s = T("Доход от постройки"), .size = 14, .halign = 0}, .text_only = true,
       .into = &top_text},
      {.name = "price_stars", .x = 476, .y = 25, .w = 30, .h = 30, .picture = "stars"},
      {.name = "price_text", .x = 414, .y = 25, .w = 60, .h = 30,
       .text = Text_spec{.s = T("10"), .size = 18, .halign = 2}, .text_only = true,
       .into = &price_text},
      {.name = "bottom_text", .x = 84, .y = 42, .w = 290, .h = 28,
       .text = Text_spec{.s = T("Текущее значение 0%"), .size = 14, .halign = 0},
       .text_only = true, .into = &bottom_text},
      {.name = "level_this", .x = 376, .y = 25, .w = 36, .h = 30,
       .text = Text_spec{.s = T("0"), .size = 16, .halign = 0}, .text_only = true,
       .into = &level_this},
      {.name = "img_hause", .x = 12, .y = 10, .w = 60, .h = 60, .picture = "house1_60",
       .into = &img_hause},
  });
}

void special_upgrades_zone_item::generate_redraw_f() {
  // Rows have no visibility test: they redraw whenever their list is walked.
  const int32_t n = nomer;
  level_this->set_text(std::to_string(Lcompany::array_level_upgrades[n]));
  price = Lcompany::get_price_special_upgrade(n);
  price_text->set_text(q::get_string_many(price));
  // hide_btn has the same place and is not switched off here, so it is what shows when the stars
  // fall short. Its tap reaches button_click too, which then gives the message.
  button->visible(Lcompany::you_have_stars >= price);
  top_text->set_text(Lcompany::top_text_special_up_item(n));
  // The translated text is the template and its first 0 the placeholder, so a translation must not
  // have another 0 before it. A bonus of 15 turns 0% into 15%.
  bottom_text->set_text(Translater::replace_first(T("Текущее значение 0%"), "0",
                                                  Lcompany::totalbonus_upgrade(n)));
  // Set on each redraw and not tested at the top: a return for hidden rows would never get here to
  // show a type opened later.
  visible = n == 0 || Lbuilding::building_array[n - 1].open == 1;
  if (n >= 1) {
    // No + 1 here, as n is already one above the type: row 1 is type 0 and shows house1. Row 0
    // keeps the picture from the layout.
    img_hause->grid_item->new_preload_texture("house" + std::to_string(n) + "_110");
    // The 110 picture has to fit the layout's 60 by 60 box, so the size is set after the texture.
    img_hause->width(60);
    img_hause->height(60);
  }
}

void special_upgrades_zone_item::button_click() {
  if (Lcompany::you_have_stars >= price) {
    Lcompany::level_upgrade_up(nomer);
    // Reads the row's stored price and does not ask get_price_special_upgrade again, which could
    // already answer for the raised level.
    Lcompany::you_have_stars -= price;
    // Has to follow the charge, since rows work out their price and button from the new level and
    // star total.
    Uni_screen::full_redraw();
  } else {
    main_scene::s_info_scr->generate_info_scr(
        T("Недостаточно звезд"), T("У вас нехватает звезд. Подкачайтесь и попробуйте снова"));
  }
}
