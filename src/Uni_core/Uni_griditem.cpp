/*
 * Lays out one window element in design pixels and keeps its display object in step. The
 * constructor builds a picture or a box of nested rectangles; later changes of position, size or
 * press state go through place, which recomputes the whole rectangle. take_g and take_text hand
 * the objects to the window, while the item keeps raw pointers to them, so from then on its
 * setters rely on the window keeping them alive.
 */
#include "Uni_core/Uni_griditem.h"

#include <cmath>

#include "Logic/conv.h"
#include "Main.h"
#include "Uni_core/Uni_sprite.h"
#include "q.h"

Uni_griditem::Uni_griditem(double w, double h, uint32_t fill, uint32_t fill_alpha,
                           uint32_t border, uint32_t border_alpha, int32_t border_width,
                           const std::string& picture) {
  width_start = conv::to_int(w);
  height_start = conv::to_int(h);
  if (!picture.empty()) {
    img = 1;
    // Made at the size it is shown at.
    image_ = std::make_unique<Uni_image>(picture, q::r(width_start), q::r(height_start));
    grid_item = image_.get();
    grid_item->notouch();
    owned_g_ = grid_item->take();
  } else {
    img = 0;
    auto c = std::make_unique<pf::Container>();
    box = c.get();
    box->name = "box";
    // The container's alpha fades the whole box, border included; each
    // rectangle is blended on its own, so a translucent box is denser inside.
    box->alpha = static_cast<float>((fill_alpha > 255 ? 255 : fill_alpha) / 255.0);
    border_px_ = border_width > 0 ? q::r(border_width) : 0;
    // Added before the fill, so it lies beneath and shows as the rim that the inset fill leaves
    // uncovered.
    if (border_width > 0) {
      border_ = box->add<pf::Box>();
      border_->fill = pf::Color::rgb(border);
      border_->fill.a = static_cast<uint8_t>(border_alpha > 255 ? 255 : border_alpha);
    }
    fill_ = box->add<pf::Box>();
    fill_->fill = pf::Color::rgb(fill);
    owned_g_ = std::move(c);
  }
  g_ = owned_g_.get();
  place();
}

std::unique_ptr<pf::DisplayObject> Uni_griditem::take_g() { return std::move(owned_g_); }

std::unique_ptr<pf::TextField> Uni_griditem::take_text() {
  return text_holder_ ? text_holder_->take() : nullptr;
}

void Uni_griditem::place() {
  float gx = static_cast<float>(q::r(_x));
  float gy = static_cast<float>(q::r(_y));
  float gw = static_cast<float>(q::r(width_start));
  float gh = static_cast<float>(q::r(height_start));
  if (box) {
    box->x = gx;
    box->y = gy;
    box->width = gw;
    box->height = gh;
    if (border_) {
      border_->x = border_->y = 0;
      border_->width = gw;
      border_->height = gh;
    }
    const auto b = static_cast<float>(border_px_);
    fill_->x = fill_->y = b;
    // A border thicker than half the item leaves no room for the fill: 15 wide with a border of 10
    // gives 15 - 20 = -5, held at 0.
    fill_->width = gw - 2 * b > 0 ? gw - 2 * b : 0;
    fill_->height = gh - 2 * b > 0 ? gh - 2 * b : 0;
    return;
  }
  // The picture is made at its item's size; only a pressed button stretches it.
  grid_item->size(q::r(width_start), q::r(height_start));
  // Only g_ is resized here, after size has set it to the full rectangle, so a press does not
  // remake the picture. At 100 wide it moves in by 5 and becomes 90 wide. A box has returned above
  // and keeps its size.
  if (pressed_) {
    // A pressed button shrinks to 90%, about its centre.
    gx += gw * 0.05f;
    gy += gh * 0.05f;
    gw *= 0.9f;
    gh *= 0.9f;
  }
  g_->x = gx;
  g_->y = gy;
  g_->width = gw;
  g_->height = gh;
}

void Uni_griditem::x(double v) {
  _x = conv::to_int(v);
  place();
  if (text_holder_) text_holder_->x(static_cast<double>(_x) + ml_main);
}

void Uni_griditem::y(double v) {
  _y = conv::to_int(v);
  place();
  if (text_holder_) text_holder_->y(static_cast<double>(_y) + mt_main);
}

// Only the item is resized; a text made earlier keeps the box it got in make_text.
void Uni_griditem::width(double v) {
  width_start = conv::to_int(v);
  place();
}

void Uni_griditem::height(double v) {
  height_start = conv::to_int(v);
  place();
}

// The text is handed over as a separate object, not as a child of g_, so it has to be hidden on
// its own.
void Uni_griditem::visible(bool v) {
  if (text) text->visible = v;
  g_->visible = v;
}

void Uni_griditem::make_text(const std::string& s, int32_t size, uint32_t color, int32_t halign,
                             int32_t valign, int32_t top, int32_t ml, int32_t mr) {
  const char* ha = halign == 0 ? "left" : halign == 2 ? "right" : "center";
  const char* va = valign == 0 ? "top" : valign == 2 ? "bottom" : "center";
  // The box comes from the item's displayed size, taken back to design pixels.
  const double sc = Main::scale;
  const double dw = q::r(width_start), dh = q::r(height_start);
  const double dx = q::r(_x), dy = q::r(_y);
  // The side margins narrow the text box, 100 less 10 and 5 leaving 85, but top only shifts it
  // down: the height stays the item's.
  const int32_t tw = conv::to_int(dw * sc - (ml + mr));
  const int32_t th = conv::to_int(dh * sc);
  text_holder_ = std::make_unique<Uni_core_text>(tw, th, s, size, color, ha, "", false, va);
  text = text_holder_->text;
  ml_main = ml;
  mt_main = top;
  text_holder_->x(conv::to_int(dx * sc + ml));
  text_holder_->y(conv::to_int(dy * sc + top));
}

void Uni_griditem::set_text(const std::string& s) {
  if (text_holder_) text_holder_->set(s);
}

// The handler holds this, so the item must stay at its address and outlive any touch g_ can still
// receive.
void Uni_griditem::make_button(std::function<void()> action) {
  it_button = 1;
  action_ = std::move(action);
  g_->touchable = true;
  if (box) {
    // A box takes touches already; its rectangles are what the touch lands on.
    if (border_) border_->touchable = true;
    fill_->touchable = true;
  }
  g_->on_touch = [this](pf::DisplayObject&, const pf::TouchEvent& ev) {
    if (ev.phase == pf::TouchPhase::Begin) {
      pressed_ = true;
      dragged_ = false;
      touch_x_ = std::trunc(ev.stage_x);
      touch_y_ = std::trunc(ev.stage_y);
      place();
      return;
    }
    // Once set, dragged_ stays set until the next Begin, so a finger that returns to its start
    // still counts as a drag. The End event is measured too, before its phase is looked at.
    if (std::fabs(ev.stage_x - touch_x_) > drag_threshold_px ||
        std::fabs(ev.stage_y - touch_y_) > drag_threshold_px)
      dragged_ = true;
    if (ev.phase != pf::TouchPhase::End && ev.phase != pf::TouchPhase::Cancel) return;
    pressed_ = false;
    place();
    if (ev.phase == pf::TouchPhase::Cancel) return;  // dropped, not lifted: no tap
    if (cancels_after_drag && dragged_) return;      // a drag never spends
    if (action_) action_();
  };
}

// Has no effect on a box, whose grid_item is null.
void Uni_griditem::make_not_click_fon() {
  if (grid_item) grid_item->touch();
}
