/*
 * Runs the staff window, its builders tab and the builder cards. The window creates both tab
 * screens once and keeps them in static pointers, through which the tab buttons show them. The
 * builders tab works out the hire price on refresh and charges that stored price on a tap, while
 * Lworkers does the actual hiring. Each card then reads its builder's record from Lworkers and
 * decides for itself whether it is visible.
 */
#include "Game/Workers/workers_scr.h"

#include <memory>
#include <string>

#include "Game/Workers/office_scr.h"
#include "Game/info_scr.h"
#include "Game/main_scene.h"
#include "Logic/Lcompany.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "main_param.h"
#include "q.h"

workers_scr::workers_scr()
    : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                  .cross = true}) {}

void workers_scr::layout() {
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Управление персоналом"), .size = 20}},
      {.name = "builders_tab", .x = 104, .y = 97, .w = 155, .h = 40, .picture = "tab_unactive",
       .text = Text_spec{.s = T("Строители"), .size = 14, .ml = 30},
       .tap = [this] { f_button_left_click(); }, .into = &builders_tab},
      {.name = "builders_sign", .x = 110, .y = 102, .w = 30, .h = 30, .picture = "builders_sign"},
      {.name = "office_tab", .x = 269, .y = 97, .w = 155, .h = 40, .picture = "tab_unactive",
       .text = Text_spec{.s = T("Офис"), .size = 14, .ml = 30},
       .tap = [this] { office_click(); }, .into = &office_tab},
      {.name = "office_sign", .x = 275, .y = 102, .w = 30, .h = 30, .picture = "office_sign",
       .into = &office_tab_sign},
      {.name = "under_tab_border", .x = 95, .y = 135, .w = 610, .h = 8,
       .picture = "under_tab_border"},
  });
}

// The tab handlers use these pointers without a null check, so both screens must be created before
// a tab can be tapped.
void workers_scr::children() {
  s_workers_builders = add_window<workers_builders>(true);
  s_office_scr = add_window<office_scr>();
  hides({s_workers_builders, s_office_scr});
}

void workers_scr::generate_redraw_f() {
  if (!visible) return;
  // The office tab appears with the second open builder. The button and its sign are separate
  // widgets and have to be switched together, or the sign would stay behind alone.
  const bool office = Lworkers::count_open_worker() >= 2;
  office_tab->visible(office);
  office_tab_sign->visible(office);
}

void workers_scr::f_button_left_click() { s_workers_builders->show(this); }

void workers_scr::office_click() {
  // Level 19 is refused with a message and level 20 passes. This gate is separate from the one
  // that makes the tab visible, so a player may see the tab and still be turned away.
  if (Lcompany::level_company > 19) {
    s_office_scr->show(this);
  } else {
    main_scene::s_info_scr->generate_info_scr(T("Низкий уровень"),
                                              T("Нужен двадцатый уровень, чтобы получить доступ"));
  }
}

// --- the Builders tab ---

workers_builders::workers_builders() : Uni_screen({.wide_shift = true}) {}

void workers_builders::layout() {
  add({
      // Over the window's Builders tab button; a tap passes to the button.
      {.name = "tab_active", .x = 102, .y = 91, .w = 159, .h = 52, .picture = "tab_active",
       .text = Text_spec{.s = T("Строители"), .size = 14, .top = 3, .ml = 30}},
      {.name = "tab_sign", .x = 110, .y = 99, .w = 30, .h = 30, .picture = "builders_sign"},
      {.name = "list_bg", .x = 94, .y = 143, .w = 610, .h = 252, .picture = "new_bg"},
  });
  const auto& z = zones::workers_builders_zone;
  zone = place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<builder_zone_item>(),
                                          [] { return Lworkers::count_open_worker(); }),
               z.x, z.y);
  // Added after the zone. The arrow lies over the list area, from 350 to 392 against a background
  // that ends at 395, and is centred on the same x as the hire button below it.
  add({
      {.name = "hire_button", .x = 290, .y = 398, .w = 220, .h = 50, .picture = "fiesta_button",
       .text = Text_spec{.s = T("Нанять нового строителя\n100$"), .size = 14},
       .tap = [this] { hire_button_press(); }, .cancels_after_drag = true, .into = &hire_button},
      {.name = "arrow", .x = 376, .y = 350, .w = 48, .h = 42, .picture = "arrow_down",
       .into = &arrow},
  });
}

void workers_builders::generate_redraw_f() {
  if (!visible) return;
  // Kept in the member because hire_button_press both tests and charges it, so the player pays the
  // price last put on the button.
  price_it = Lworkers::get_price();
  hire_button->set_text(Translater::replace_first(T("Нанять нового строителя\n100$"), "100",
                                                  q::get_string_many(price_it)));
  arrow->visible(Lworkers::open_worker == 0);
}

// Too little money ends the tap without a message. Otherwise the money is taken first and returned
// if buy_new_worker reports failure: 500 with a price of 200 becomes 300, then 500 again.
void workers_builders::hire_button_press() {
  if (!(main_param::total_money >= price_it)) return;
  // Every builder hired: there is no one left to take the money for.
  if (Lworkers::count_open_worker() >= Lworkers::worker_count) return;
  // The local copy makes the refund equal the amount taken, even if a refresh changes price_it
  // during the hiring call.
  const double price = price_it;
  main_param::total_money -= price;
  if (!Lworkers::buy_new_worker()) main_param::total_money += price;
}

// --- a builder's card ---

builder_zone_item::builder_zone_item(int32_t i) : Uni_screen(i) {}

void builder_zone_item::layout() {
  add({
      {.name = "card", .x = 0, .y = 0, .w = 300, .h = 137, .picture = "builder_card3"},
      {.name = "hammer", .x = 14, .y = 16, .w = 59, .h = 59, .picture = "hammer1"},
      {.name = "name_line", .x = 84, .y = 10, .w = 206, .h = 28,
       .text = Text_spec{.s = "#1. ", .size = 12, .halign = 0}, .text_only = true,
       .into = &name_line},
      {.name = "level_text", .x = 84, .y = 40, .w = 206, .h = 24,
       .text = Text_spec{.s = T("Уровень 1"), .size = 13, .halign = 0}, .text_only = true,
       .into = &level_text},
      {.name = "persec_text", .x = 84, .y = 66, .w = 206, .h = 24,
       .text = Text_spec{.s = T("5 в сек"), .size = 13, .halign = 0}, .text_only = true,
       .into = &persec_text},
  });
  polz_this2 = place(std::make_unique<polz_this2_polz>(), polz_this2_polz::X, polz_this2_polz::Y);
}

// Unlike the windows above, this doesn't return early when hidden. Visibility is decided here, so
// such a return would keep the card of a newly hired builder hidden for good.
void builder_zone_item::generate_redraw_f() {
  if (nomer < 0 || nomer >= Lworkers::worker_count) return;
  const auto& w = Lworkers::workers_array[nomer];
  visible = w.open == 1;
  // Names are saved with the blank that ends their last part; drawn, that
  // blank would count toward the line and wrap the widest names.
  const std::size_t end = w.name.find_last_not_of(' ');
  // Cuts after the last character that isn't a blank: in "Ab Cd " that is index 4, so five
  // characters stay. An empty or all-blank name gives npos and leaves just the number, such as
  // "#3. " for nomer 2.
  name_line->set_text("#" + std::to_string(nomer + 1) + ". " +
                      w.name.substr(0, end == std::string::npos ? 0 : end + 1));
  level_text->set_text(Translater::replace_first(T("Уровень 1"), "1", std::to_string(w.level)));
  // The 5 in the template is replaced by the builder's current rate from Lworkers.
  persec_text->set_text(
      Translater::replace_first(T("5 в сек"), "5", conv::num_text(Lworkers::persec(nomer))));
  polz_this2->new_values(w.have_exp, w.need_exp);
}
