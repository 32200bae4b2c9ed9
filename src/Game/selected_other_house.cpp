/*
 * Lets the player choose which building type the main screen works on. The window holds a zone,
 * and the zone holds one tile per row, with the number of open types as its row count. A tile
 * reads its record in Lbuilding on redraw and, when tapped, writes its number to
 * Lmain_scene::selected_house, which is the only link back to the rest of the game.
 */
#include "Game/selected_other_house.h"

#include <string>

#include "Game/main_scene.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lmain_scene.h"
#include "Translater.h"
#include "Uni_core/Other/zone_table.h"

namespace {
// Picture names count from 1 while types count from 0, so type 0 gives "house1_110".
std::string house_picture(int32_t type) { return "house" + std::to_string(type + 1) + "_110"; }
}  // namespace

selected_house_zone_item::selected_house_zone_item(int32_t n) : Uni_screen(n) {}

void selected_house_zone_item::layout() {
  add({.name = "bg", .w = 170, .h = 140, .picture = "build_house_bg"});
  polz_this_polz = place(std::make_unique<this_polz_polz>(), this_polz_polz::X, this_polz_polz::Y);
  add({.name = "house", .x = 30, .y = 2, .w = 110, .h = 110, .picture = "house1_110", .into = &house});
  // A fully transparent item over the whole 170 x 140 tile, so a tap anywhere on it selects the
  // type.
  add({.name = "tap", .w = 170, .h = 140, .fill = 0xFFFFFF, .fill_alpha = 0, .border_width = 0,
       .tap = [this] { click_space_f(); }});
}

void selected_house_zone_item::generate_redraw_f() {
  // nomer indexes building_array below, so a number outside the table must stop here.
  if (!Lbuilding::valid_type(nomer)) return;
  const auto& b = Lbuilding::building_array[nomer];
  polz_this_polz->new_values(b.now_build_point, Lbuilding::need_point_to_build(nomer));
  if (b.open == 1) {
    visible = true;
    house->grid_item->new_preload_texture(house_picture(nomer));
  } else {
    visible = false;
  }
}

void selected_house_zone_item::click_space_f() {
  main_scene::s_selected_other_house->visible = false;
  // Stored before the full redraw, so that the redraw already sees the new type.
  Lmain_scene::selected_house = nomer;
  full_redraw();
}

// how_much_open supplies the row count and, as a side effect, refreshes how_build_we_must_build.
selected_other_house_zone::selected_other_house_zone()
    : Uni_zone(zones::selected_other_house_zone.setup, rows_of<selected_house_zone_item>(),
               [] { return Lbuilding::how_much_open(); }) {}

void selected_other_house_zone::InitScreen() {
  Uni_zone::InitScreen();
  // Copied after the base call, so the static width follows whatever content length that call
  // left; redraw_f does the same.
  width_this_screen = content_length;
}

void selected_other_house_zone::redraw_f() {
  Uni_zone::redraw_f();
  width_this_screen = content_length;
}

selected_other_house::selected_other_house()
    : Uni_screen({.wide_shift = true,
                  .dimming = Dimming::menu,
                  .panel = {.w = 632, .h = 422, .y = 38},
                  .cross = true}) {}

void selected_other_house::layout() {
  add({
      {.name = "title", .x = 180, .y = 44, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Выберите здание\nкоторое вы хотите строить"), .size = 16}},
      {.name = "hint", .x = 123, .y = 107, .w = 553, .h = 35, .picture = "text_place2",
       .text = Text_spec{.s = T("Открыть новые здания вы можете в управлении компанией."),
                         .size = 14, .valign = 0, .top = 9}},
      {.name = "list_bg", .x = 94, .y = 145, .w = 610, .h = 310, .picture = "new_bg"},
  });
  zone_object_nomer600x300 = place(std::make_unique<selected_other_house_zone>(),
                                   zones::selected_other_house_zone.x,
                                   zones::selected_other_house_zone.y);
}
