/*
 * Builds the city window and the rows of its building list, and refills both from the model on
 * redraw. layout creates the widgets with sample texts and places a zone of rows; children creates
 * the two windows that the buttons open; generate_redraw_f then replaces the samples with Lcity
 * values. The window hands no data to the rows: each one looks up its own entry of
 * Lbuilding::building_array by nomer. The child window pointers are static, so code elsewhere can
 * reach the move window without holding this object.
 */
#include "Game/City/city_scr.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Logic/Lbuilding.h"
#include "Logic/Lcity.h"
#include "Translater.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "main_param.h"
#include "q.h"

namespace {

std::string whole_number(double v) {
  // Counts of buildings are whole; show every digit, never a short form.
  if (!std::isfinite(v)) return "0";
  // Holds 63 characters and the terminator, enough for any count below 1e63; snprintf never writes
  // past the end.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::trunc(v));
  return buf;
}

}  // namespace

city_scr::city_scr()
    : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                  .cross = true}) {}

void city_scr::layout() {
  // Common style of the three card values. Each copy gets a sample text, which stays only until
  // the first redraw of the visible window.
  const Text_spec value{.s = "", .size = 22};
  const auto label = [](const std::string& s) { return Text_spec{.s = s, .size = 12}; };
  Text_spec v1 = value, v2 = value, v3 = value;
  v1.s = T("+15%");
  v2.s = T("2555");
  v3.s = T("Низкая");
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Город, в котором \nвы строите здания"), .size = 16}},
      {.name = "intro", .x = 110, .y = 96, .w = 580, .h = 44, .picture = "text_place2",
       .text = Text_spec{.s = T("Чем больше людей в городе, тем больше денег вы будете получать "
                                "за строительство каждого дома!"),
                         .size = 13, .ml = 12, .mr = 12}},

      {.name = "card_bonus", .x = 110, .y = 144, .w = 180, .h = 110, .picture = "card1"},
      {.name = "icon_bonus", .x = 118, .y = 150, .w = 44, .h = 44, .picture = "bonuses1"},
      {.name = "bonus_text", .x = 166, .y = 150, .w = 118, .h = 44, .text = v1, .text_only = true,
       .into = &bonus_text},
      {.name = "label_bonus", .x = 116, .y = 198, .w = 168, .h = 52,
       .text = label(T("Текущий бонус от города")), .text_only = true},

      {.name = "card_people", .x = 310, .y = 144, .w = 180, .h = 110, .picture = "card1"},
      {.name = "icon_people", .x = 321, .y = 149, .w = 38, .h = 45, .picture = "people"},
      {.name = "count_people", .x = 366, .y = 150, .w = 118, .h = 44, .text = v2,
       .text_only = true, .into = &count_people},
      {.name = "label_people", .x = 316, .y = 198, .w = 168, .h = 52,
       .text = label(T("Население города")), .text_only = true},

      {.name = "card_attraction", .x = 510, .y = 144, .w = 180, .h = 110, .picture = "card1"},
      {.name = "icon_attraction", .x = 518, .y = 150, .w = 44, .h = 44, .picture = "attraction2"},
      {.name = "attraction_text", .x = 566, .y = 150, .w = 118, .h = 44, .text = v3,
       .text_only = true, .into = &attraction_text},
      {.name = "label_attraction", .x = 516, .y = 198, .w = 168, .h = 52,
       .text = label(T("Привлекательность города для новых жителей")), .text_only = true},

      {.name = "houses_header", .x = 112, .y = 256, .w = 380, .h = 26,
       .text = Text_spec{.s = T("Здания в городе:"), .size = 14, .halign = 0},
       .text_only = true},
      // The panel and its list end inside the window's frame.
      {.name = "houses_panel", .x = 108, .y = 280, .w = 394, .h = 152, .picture = "bg03"},

      {.name = "object_nomer155x70", .x = 526, .y = 280, .w = 159, .h = 70, .picture = "button01",
       .text = Text_spec{.s = T("Подробней о привлекательности"), .size = 13, .ml = 8, .mr = 8},
       .tap = [this] { f_object_nomer155x70_click(); }},
      {.name = "object_nomer155x70__13", .x = 526, .y = 362, .w = 159, .h = 70,
       .picture = "button01",
       .text = Text_spec{.s = T("Переехать в другой город"), .size = 13, .ml = 8, .mr = 8},
       .tap = [this] { f_object_nomer155x70__13_click(); }},
  });
  // Position and setup come from the zone table. The row count is passed as a function and not as
  // a number, so it can be asked again after a new type opens.
  const auto& z = zones::city_scr_zone;
  zone = place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<city_zone_item>(),
                                          [] { return Lbuilding::how_much_open(); }),
               z.x, z.y);
}

void city_scr::children() {
  // The tap handlers call show on these pointers without a null check, so they must be filled
  // before the first tap.
  s_attraction_scr = add_window<attraction_scr>();
  s_change_city_scr = add_window<change_city_scr>();
  hides({s_attraction_scr, s_change_city_scr});
}

void city_scr::generate_redraw_f() {
  // While the window is hidden the labels keep their old values, and the event at the end is not
  // sent.
  if (!visible) return;
  bonus_text->set_text(Lcity::bonus_show());
  count_people->set_text(q::get_string_many(Lcity::count_of_people));
  // Recalculated before the next line reads attraction_percent, so the text does not lag behind
  // the city. The value is a fraction: 0.5 is shown as 50 with the percent sign added here.
  Lcity::calculate_attraction();
  attraction_text->set_text(q::get_string_many(Lcity::attraction_percent * 100) + "%");
  main_param::once_event(main_param::flury_city, "flury_city");
}

void city_scr::f_object_nomer155x70_click() { s_attraction_scr->show(this); }

void city_scr::f_object_nomer155x70__13_click() { s_change_city_scr->show(this); }

// --- rows ---

city_zone_item::city_zone_item(int32_t type) : Uni_screen(type) {}

void city_zone_item::layout() {
  // Rows count from 0 but house pictures from 1, so nomer 0 takes "house1_110".
  add({
      {.name = "fon", .x = 0, .y = 0, .w = 149, .h = 47, .picture = "small_house_bg",
       .into = &fon},
      {.name = "img_hause", .x = 3, .y = 1, .w = 45, .h = 45,
       .picture = "house" + std::to_string(nomer + 1) + "_110", .into = &img_hause},
      {.name = "count", .x = 52, .y = 0, .w = 92, .h = 47,
       .text = Text_spec{.s = "0", .size = 20}, .text_only = true, .into = &count},
  });
}

void city_zone_item::generate_redraw_f() {
  // Keeps an invalid nomer from indexing the array; such a row stays as layout made it.
  if (!Lbuilding::valid_type(nomer)) return;
  const auto& b = Lbuilding::building_array[nomer];
  count->set_text(whole_number(b.count_in_city));
  // Only an open value of exactly 1 shows the row. The count above is written either way, so it is
  // current when the row appears.
  visible = b.open == 1;
  if (visible) {
    img_hause->grid_item->new_preload_texture("house" + std::to_string(nomer + 1) + "_110");
    // Size is set again after the texture, so the picture keeps its 45 by 45 slot from layout
    // whatever the size of the new texture.
    img_hause->width(45);
    img_hause->height(45);
  }
}
