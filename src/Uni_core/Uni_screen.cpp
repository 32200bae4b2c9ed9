/*
 * Builds a window from its settings and a widget table, then opens, refreshes and closes it.
 * InitScreen fixes left and top, and generate_init adds the standard widgets, runs the window's
 * own layout and children hooks and ends with a refresh. Each widget goes through add, which reads
 * left and top, so both must be final before the first one. Later openings only set visible and
 * refresh what was built.
 */
#include "Uni_core/Uni_screen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Main.h"

Uni_screen::Uni_screen(Screen_setup setup) : setup_(std::move(setup)) {}

Uni_screen::Uni_screen(int32_t nomer_, Screen_setup setup) : nomer(nomer_), setup_(std::move(setup)) {
  setup_.row = true;
}

bool Uni_screen::wide() { return Main::x800 * Main::scale > -9; }

void Uni_screen::InitScreen() {
  left = setup_.row ? 0.0 : Main::x800 * Main::scale;
  top = 0;
  generate_init();
}

void Uni_screen::generate_init() {
  if (setup_.wide_shift && left > -10) left += 50;

  if (setup_.dimming != Dimming::none) {
    Widget dim{.name = setup_.dimming == Dimming::menu ? "dark_fon" : setup_.dim_field,
               .w = 800,
               .h = 480,
               .fill = 0,
               .fill_alpha = setup_.dim_alpha};
    if (setup_.dimming == Dimming::closes) dim.tap = [this] { f_close_it(); };
    dark_fon = &add(dim);
    // A menu window's layer is hidden in the wide layout and stays on its canvas there.
    if (!(setup_.dimming == Dimming::menu && left > -10)) cover_screen(*dark_fon);
  }
  const auto& p = setup_.panel;
  int32_t px = 0, py = 0;
  if (p.w > 0 && p.h > 0) {
    px = p.x >= 0 ? p.x : (800 - p.w) / 2;
    py = p.y >= 0 ? p.y : (480 - p.h) / 2;
    panel = &add(Widget{.name = "panel", .x = px, .y = py, .w = p.w, .h = p.h,
                        .picture = p.picture, .swallow = p.swallows});
  }
  if (setup_.cross) {
    // A 600 wide panel centred at x 100 gives 660, so the 45 wide cross ends at 705, 5 past the
    // panel's edge.
    const int32_t cx = setup_.cross_x >= 0 ? setup_.cross_x : px + p.w - 40;
    const int32_t cy = setup_.cross_y >= 0 ? setup_.cross_y : py - 4;
    cross = &add(Widget{.name = "cross", .x = cx, .y = cy, .w = 45, .h = 44, .picture = "close2",
                        .tap = [this] { on_cross(); }});
  }

  // Children come after the window's own widgets, so they stack above them; the refresh needs both
  // in place.
  layout();
  children();
  redraw_f();
}

void Uni_screen::cover_screen(Uni_griditem& box) {
  // The canvas may leave stage beside or below it (wide screens); a darkening
  // layer darkens all of it, not only the canvas. One extra pixel hides rounding.
  const double screen_w = Main::wid * Main::scale, screen_h = Main::hei * Main::scale;
  if (box.x() <= 0 && box.x() + box.width_start >= screen_w && box.y() <= 0 &&
      box.y() + box.height_start >= screen_h)
    return;
  const double canvas_x = Main::x800 * Main::scale;
  box.x(std::min(canvas_x, 0.0));
  box.y(0);
  // With the canvas at 100 and a screen 1000 wide, x is 0 and the width max(900, 1000) + 1 = 1001.
  box.width(std::ceil(std::max(canvas_x + 800, screen_w) - box.x()) + 1);
  box.height(std::ceil(std::max(480.0, screen_h)) + 1);
}

void Uni_screen::redraw_f() {
  // In the wide layout the menu beside a menu window stays usable.
  if (setup_.dimming == Dimming::menu && dark_fon && visible && wide()) dark_fon->visible(false);
  generate_redraw_f();
}

void Uni_screen::f_close_it() {
  visible = false;
  full_redraw();
}

void Uni_screen::hide_all_child_scr() {
  for (Uni_screen* s : hide_list_) s->visible = false;
}

// The owner hides its list first, since this window may be on it. visible must be set before
// redraw_line, which returns at once on a hidden window and refreshes only children, hence the
// separate redraw_f.
void Uni_screen::show(Uni_screen* owner_hiding) {
  if (owner_hiding) owner_hiding->hide_all_child_scr();
  visible = true;
  redraw_f();
  redraw_line();
}

void Uni_screen::show_nomer(int32_t n) {
  visible = true;
  nomer = n;
  redraw_f();
  redraw_line();
}

// items_ keeps the Uni_griditem while its box and text join the display list, text on top. The
// returned reference survives later adds, because a growing items_ moves only the unique_ptrs.
Uni_griditem& Uni_screen::add(const Widget& w) {
  auto it = std::make_unique<Uni_griditem>(w.w, w.h, w.fill, w.fill_alpha, w.border,
                                           w.border_alpha, w.border_width, w.picture);
  it->x(left + w.x);
  it->y(top + w.y);
  if (w.tap) {
    it->make_button(w.tap);
    it->cancels_after_drag = w.cancels_after_drag;
  } else if (w.swallow) {
    it->make_not_click_fon();
  }
  if (w.text) {
    const Text_spec& t = *w.text;
    it->make_text(t.s, t.size, t.color, t.halign, t.valign, t.top, t.ml, t.mr);
  }
  if (!w.text_only) {
    auto g = it->take_g();
    g->name = w.name;
    addChild(std::move(g));
  }
  if (w.text) addChild(it->take_text());

  Uni_griditem* raw = it.get();
  items_.push_back(std::move(it));
  declared_.push_back({w, raw});
  // A repeated name finds the newest widget; the earlier one stays in declared_.
  if (!w.name.empty()) by_name_[w.name] = raw;
  if (w.into) *w.into = raw;
  return *raw;
}

void Uni_screen::add(std::initializer_list<Widget> table) {
  for (const Widget& w : table) add(w);
}

Uni_griditem& Uni_screen::item(const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) throw std::out_of_range("no widget named " + name);
  return *it->second;
}
