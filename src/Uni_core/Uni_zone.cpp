/*
 * Scrolls a fixed set of rows by moving them under a clip. InitScreen makes the background and
 * rows once; after that a drag changes pos and repos shifts the rows to match. The model's count
 * sets only the content length, which limits how far pos may go, and is read again on each refresh
 * and move.
 */
#include "Uni_core/Uni_zone.h"

#include <cmath>
#include <cstdlib>

#include "Logic/conv.h"
#include "Main.h"
#include "q.h"

Uni_zone::Uni_zone(Zone_setup setup, Row_factory make_row, Count count)
    : setup_(setup), make_row_(std::move(make_row)), count_(std::move(count)) {
  // Lanes divide the row index, so 0 must not get through.
  if (setup_.lanes < 1) setup_.lanes = 1;
  content_length = viewport_length();
  on_touch = [this](pf::DisplayObject&, const pf::TouchEvent& ev) { on_touch_event(ev); };
}

void Uni_zone::InitScreen() {
  const auto w = static_cast<float>(q::r(setup_.width));
  const auto h = static_cast<float>(q::r(setup_.height));
  // A nearly invisible background under the rows catches touches between them.
  auto fon = std::make_unique<pf::Box>();
  fon->fill = pf::Color::rgb(0x00BCD4);
  fon->alpha = 0.01f;
  fon->width = w;
  fon->height = h;
  fon->name = "g_fon";
  g_fon = addChild(std::move(fon));
  width = w;
  height = h;
  clip = pf::Rect{0, 0, w, h};
  generate_items();
  repos();
}

void Uni_zone::generate_items() {
  for (int32_t i = 0; i < setup_.rows; ++i) {
    auto row = make_row_(i);
    const auto across = static_cast<float>(q::r(setup_.cross_pitch * (i % setup_.lanes)));
    (setup_.vertical ? row->x : row->y) = across;
    array_of_items.push_back(addChild(std::move(row)));
  }
}

void Uni_zone::repos() {
  for (std::size_t i = 0; i < array_of_items.size(); ++i) {
    // The integer division comes first: with 2 lanes and pitch 60, row 5 gets 5 / 2 = 2 steps, so
    // 120.
    const int32_t step = static_cast<int32_t>(i) / setup_.lanes * setup_.pitch;
    const auto along = static_cast<float>(q::r(pos) + q::r(step));
    (setup_.vertical ? array_of_items[i]->y : array_of_items[i]->x) = along;
  }
  compute_length();
}

void Uni_zone::redraw_f() { compute_length(); }

void Uni_zone::compute_length() {
  double count = count_ ? count_() : 0;
  if (!(count > 0)) count = 0;  // nothing to show (also a count that is not a number)
  // Counts started lanes groups: 7 items in 3 lanes give floor(6 / 3 + 1) = 3, and 0 items give 0.
  content_length =
      conv::to_int(std::floor((count - 1) / setup_.lanes + 1) * setup_.pitch);
}

void Uni_zone::on_touch_event(const pf::TouchEvent& ev) {
  const double device = setup_.vertical ? ev.stage_y : ev.stage_x;
  const double design = device * Main::scale;
  switch (ev.phase) {
    case pf::TouchPhase::Begin:
      // With pos -40, a touch at 200 stores 240; moving to 170 then gives 170 - 240 = -70.
      old = conv::to_int(design - pos);
      mouse_mode = 1;
      mouse_mode_10px = 0;
      old_mouse_pos = conv::to_int(device);
      break;
    case pf::TouchPhase::Move: {
      // The flag holds until the next Begin, so a drag that returns near its start keeps
      // scrolling.
      if (std::fabs(device - old_mouse_pos) > drag_threshold_px) mouse_mode_10px = 1;
      compute_length();
      if (content_length > viewport_length() && mouse_mode == 1 && mouse_mode_10px == 1) {
        int32_t p = conv::to_int(design - old);
        const int32_t lowest = viewport_length() - content_length;
        if (p < lowest) p = lowest;
        if (p > 0) p = 0;
        pos = p;
        repos();
      }
      break;
    }
    case pf::TouchPhase::End:
    case pf::TouchPhase::Cancel:
      mouse_mode = 0;
      old_mouse_pos = conv::to_int(device);
      break;
  }
}
