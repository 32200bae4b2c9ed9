/*
 * Lists the building types as cards and turns taps on them into calls to Lbuilding. building_scr
 * supplies the frame and a Uni_zone, which gets a row maker and a function for the number of open
 * types. Each building_zone_item uses its nomer as the building type for what it reads and
 * changes. The large area of a card adds to construction, and the lower button hands the same
 * nomer to the details window.
 */
#include "Game/Building/building_scr.h"

#include "Game/Building/building_more_info.h"
#include "Game/main_scene.h"
#include "Logic/Lbuilding.h"
#include "Translater.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_float_labels.h"
#include "Uni_core/Uni_zone.h"
#include "q.h"

building_scr::building_scr()
    : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                  .cross = true}) {}

void building_scr::layout() {
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 52, .picture = "window_title",
       .text = Text_spec{.s = T("Строительство зданий"), .size = 18}},
      {.name = "hint", .x = 104, .y = 92, .w = 592, .h = 56, .picture = "text_place2",
       .text = Text_spec{.s = T("Нанимайте рабочих, чтобы они строили за вас. \nУлучшайте здания "
                                "в лаборатории"),
                         .size = 14, .ml = 10, .mr = 10}},
      {.name = "list_bg", .x = 95, .y = 152, .w = 610, .h = 299, .picture = "new_bg"},
  });
  const auto& z = zones::building_scr_zone;
  // The row count is passed as a function, so a call made after another type opens gets the new
  // number, not the one from the time of layout.
  zone_object_nomer599x300 = place(
      std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<building_zone_item>(),
                                 [] { return double(Lbuilding::how_much_open()); }),
      z.x, z.y);
}

building_zone_item::building_zone_item(int32_t n)
    : Uni_screen(n),
      object_nomer198x198(std::make_unique<Uni_float_labels>(float_pools::object_nomer198x198)) {}

// Defaulted here and not in the header, where Uni_float_labels is only declared: unique_ptr needs
// the complete type to delete it.
building_zone_item::~building_zone_item() = default;

void building_zone_item::layout() {
  add({
      {.name = "card", .w = 200, .h = 290, .picture = "card_build2"},
      {.name = "img_hause", .x = 45, .y = 34, .w = 110, .h = 110, .picture = "house1_110",
       .into = &img_hause},
      {.name = "level", .x = 96, .y = 6, .w = 94, .h = 26,
       .text = Text_spec{.s = "1 lvl", .size = 18, .halign = 2}, .text_only = true,
       .into = &level},
      {.name = "za_postroiky", .x = 6, .y = 150, .w = 188, .h = 48,
       .text = Text_spec{.s = T("5$ за постройку"), .size = 16}, .text_only = true,
       .into = &za_postroiky},
  });
  polz_polz_hause_builder_zone_item =
      place(std::make_unique<polz_hause_builder_zone_item_polz>(),
            polz_hause_builder_zone_item_polz::X, polz_hause_builder_zone_item_polz::Y);
  // click_zone ends at y = 229 and down_button starts at 234, so the two tap areas do not overlap.
  add({
      {.name = "click_zone", .x = 1, .y = 1, .w = 198, .h = 228, .fill = 0xFFFFFF, .fill_alpha = 1,
       .border_width = 0, .tap = [this] { click_zone_f(); }, .into = &click_zone},
      {.name = "down_button", .x = 8, .y = 234, .w = 184, .h = 54, .picture = "button_for_house",
       .text = Text_spec{.s = T("Управление стройкой"), .size = 14},
       .tap = [this] { f_down_button_click(); }, .into = &down_button},
  });
  // The label pool already exists, as the constructor makes it; here it is attached to this card.
  object_nomer198x198->make(*this, left);
}

void building_zone_item::generate_redraw_f() {
  // Rows have no visibility test: a type opened while the list was shut is ready.
  const int32_t n = nomer;
  // Texts and progress are refreshed before the open test, so a closed type's card is kept up to
  // date too.
  za_postroiky->set_text(q::get_string_many(Lbuilding::get_count_money(n)) + "$ " +
                         T("за постройку"));
  level->set_text(std::to_string(Lbuilding::building_array[n].level) + " lvl");
  polz_polz_hause_builder_zone_item->new_values(Lbuilding::building_array[n].now_build_point,
                                                Lbuilding::need_point_to_build(n));
  // Only the value 1 shows the card. The picture is requested just for open types, with names
  // counted from 1: type 2 uses "house3_110".
  if (Lbuilding::building_array[n].open == 1) {
    visible = true;
    img_hause->grid_item->new_preload_texture("house" + std::to_string(n + 1) + "_110");
  } else {
    visible = false;
  }
}

void building_zone_item::click_zone_f() {
  // The model changes first, so that redraw_f picks up the new progress; the floating "1" with its
  // picture follows.
  Lbuilding::click_build(nomer);
  redraw_f();
  object_nomer198x198click_zone_function("1", "molot", 0, 1, 30, 30);
}

void building_zone_item::f_down_button_click() {
  // One details window serves all cards, so it must be told the type at each opening.
  main_scene::s_building_more_info->show_nomer(nomer);
}

void building_zone_item::object_nomer198x198click_zone_function(const std::string& text,
                                                                const std::string& picture,
                                                                int32_t third, int32_t randomX,
                                                                int32_t w, int32_t h) {
  object_nomer198x198->click_zone_function(text, picture, third, randomX, w, h);
}
