/*
 * Shows the science points held by Llab and starts rising labels for gains. The points text is
 * refreshed by a redraw of the visible tab, while labels go a separate way, from the caller
 * straight to the pool. That pool is created with the window and set up in layout. The list zone
 * is in place, but its row count is a constant zero.
 */
#include "Game/Lab/spec_lab_scr.h"

#include "Logic/Llab.h"
#include "Translater.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_float_labels.h"
#include "Uni_core/Uni_zone.h"
#include "q.h"

spec_lab_scr::spec_lab_scr()
    : Uni_screen({.wide_shift = true}),
      sciense_move(std::make_unique<Uni_float_labels>(float_pools::sciense_move)) {}

// Defined here because the header only declares Uni_float_labels, and unique_ptr needs the full
// type to delete it.
spec_lab_scr::~spec_lab_scr() = default;

void spec_lab_scr::layout() {
  // The right margin of 60 in sience_points ends the number at 110 + 158 - 60 = 208, clear of the
  // picture at 222.
  add({
      // 229 high, not 245: it ends inside the panel's frame below the points strip.
      {.name = "object_nomer610x245", .x = 94, .y = 205, .w = 610, .h = 229, .picture = "new_bg",
       .text = Text_spec{.s = T("Вам пока недоступны исследования. Копите очки"), .size = 16,
                         .ml = 20, .mr = 20}},
      {.name = "strip", .x = 101, .y = 136, .w = 586, .h = 66, .picture = "text_place2"},
      // Lies over the window's research tab button; a tap passes to the button.
      {.name = "tab_active", .x = 267, .y = 91, .w = 159, .h = 52, .picture = "tab_active",
       .text = Text_spec{.s = T("Исследования"), .size = 14, .top = 3}},
      {.name = "sience_points", .x = 110, .y = 139, .w = 158, .h = 59,
       .picture = "money_for_one_house_bg",
       .text = Text_spec{.s = "0", .size = 20, .halign = 2, .mr = 60}, .into = &sience_points},
      {.name = "points_picture", .x = 222, .y = 151, .w = 30, .h = 34, .picture = "science_point"},
      {.name = "note", .x = 284, .y = 141, .w = 390, .h = 57,
       .text = Text_spec{.s = T("Очки исследования производятся учеными в офисе"), .size = 14},
       .text_only = true},
  });
  sciense_move->make(*this, left);
  const auto& z = zones::spec_lab_scr_zone;
  // With a count of 0.0 no rows are asked for, which leaves the message on the background
  // readable.
  zone = place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<spec_lab_tem>(),
                                          [] { return 0.0; }),
               z.x, z.y);
}

void spec_lab_scr::generate_redraw_f() {
  if (!visible) return;
  sience_points->set_text(q::get_string_many(Llab::points_lab));
}

void spec_lab_scr::sciense_moveclick_zone_function(const std::string& text,
                                                   const std::string& picture, int32_t third,
                                                   int32_t randomX, int32_t w, int32_t h) {
  sciense_move->click_zone_function(text, picture, third, randomX, w, h);
}
