/*
 * Shows one building type, chosen by nomer, and flips its automatic building. layout places the
 * widgets and keeps pointers to those that change; generate_redraw_f then reads Lbuilding's arrays
 * for that type and refills them. The screen keeps no copy of the model: switch_click only passes
 * nomer on, and the new state appears when a redraw reads it back.
 */
#include "Game/Building/building_more_info.h"

#include <string>

#include "Logic/Lbuilding.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "Uni_core/Other/polz_classes.h"
#include "main_param.h"

building_more_info::building_more_info()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void building_more_info::layout() {
  // The plate "money_for_one_house_bg" carries a round mark at its right end; texts stay left of it.
  const int32_t plate_circle = 50;
  // Left of the mark the English states fit at 18; the Russian "Остановленно",
  // in the wider Verdana, only at 13.
  const int32_t state_size = main_param::font_main_name == "Verdana" ? 13 : 18;
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 52, .picture = "window_title",
       .text = Text_spec{.s = T("Подробности"), .size = 18}, .swallow = true},
  });
  // The background goes in before the picture that lies inside it: 157 to 267 across, within 127
  // to 297.
  add({
      {.name = "build_house_bg", .x = 127, .y = 96, .w = 170, .h = 147,
       .picture = "build_house_bg"},
      {.name = "img_house", .x = 157, .y = 104, .w = 110, .h = 110, .picture = "house1_110",
       .into = &img_house},
  });
  polz_this_polz_more_info = place(std::make_unique<this_polz_more_info_polz>(),
                                   this_polz_more_info_polz::X, this_polz_more_info_polz::Y);
  add({
      {.name = "auto_label", .x = 133, .y = 258, .w = 159, .h = 52, .picture = "tab_active",
       .text = Text_spec{.s = T("Автоматичесское строительство"), .size = 14, .ml = 6, .mr = 6}},
      {.name = "text_panel_left", .x = 133, .y = 318, .w = 158, .h = 59,
       .picture = "money_for_one_house_bg",
       .text = Text_spec{.s = T("Строится"), .size = state_size, .ml = 6, .mr = plate_circle},
       .into = &text_panel_left},
      {.name = "button_down", .x = 135, .y = 388, .w = 155, .h = 40, .picture = "button02",
       .text = Text_spec{.s = T("Выключить"), .size = 16}, .tap = [this] { switch_click(); },
       .into = &button_down},
      {.name = "houses_bg", .x = 330, .y = 96, .w = 360, .h = 340, .picture = "houses_bg"},
      {.name = "effect", .x = 330, .y = 100, .w = 360, .h = 32, .picture = "factors",
       .text = Text_spec{.s = T("Эффект от здания"), .size = 16}},
  });
  // Rows step by 59, so y runs from 140 to 140 + 4 * 59 = 376. The last plate ends at 430, still
  // inside houses_bg, which ends at 96 + 340 = 436.
  for (int i = 0; i < 5; ++i) {
    const int32_t y = 140 + i * 59;
    values[i] = &add(Widget{.name = "value_" + std::to_string(i + 1), .x = 462, .y = y, .w = 158,
                            .h = 54, .picture = "money_for_one_house_bg",
                            .text = Text_spec{.s = T("0"), .size = 20, .ml = 6, .mr = plate_circle}});
    // The icon is 4 shorter than the plate, so y + 2 centres it on the row.
    add(Widget{.name = "house_icon" + std::to_string(i + 1), .x = 402, .y = y + 2, .w = 50,
               .h = 50, .picture = "house_icon" + std::to_string(i + 1)});
  }
}

void building_more_info::generate_redraw_f() {
  if (!visible) return;
  // nomer indexes each array below, so an invalid type must stop here; the widgets then keep their
  // former contents.
  if (!Lbuilding::valid_type(nomer)) return;
  const int32_t n = nomer;
  polz_this_polz_more_info->new_values(Lbuilding::building_array[n].now_build_point,
                                       Lbuilding::need_point_to_build(n));
  // Types count from 0 but picture names from 1: type 0 uses "house1_110".
  img_house->grid_item->new_preload_texture("house" + std::to_string(n + 1) + "_110");
  // Only the value 1 counts as on. The panel names the present state and the button names what a
  // tap will do, so their words are opposites.
  const bool on = Lbuilding::building_array[n].build_it_with_worker == 1;
  text_panel_left->set_text(on ? T("Строится") : T("Остановленно"));
  button_down->set_text(on ? T("Выключить") : T("Включить"));
  button_down->grid_item->new_preload_texture(on ? "button02_red" : "button02");
  // values[i] takes shown[i], so this order decides which figure stands beside which house_icon.
  const double shown[] = {
      Lbuilding::building_array_house_point[n], Lbuilding::building_array_house_quality[n],
      Lbuilding::building_array_market_point[n], Lbuilding::building_array_social_point[n],
      Lbuilding::building_array_worker_point[n]};
  for (int i = 0; i < 5; ++i) values[i]->set_text(std::to_string(conv::to_int(shown[i])));
}

void building_more_info::switch_click() { Lbuilding::switch_auto_building(nomer); }
