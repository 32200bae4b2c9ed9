/*
 * Keeps one container for the whole process and lays out the boxes, labels and buttons put into
 * it. The container is built on first use, so it can be sized and filled before a stage exists.
 * Card code takes a rectangle in design units, has it scaled from the layer's current size, and
 * places its objects with the result.
 */
#include "platform/overlay.h"

#include <algorithm>
#include <memory>

namespace pf {
namespace {

struct Holder {
  std::unique_ptr<Container> owned = std::make_unique<Container>();
  // Must be declared after `owned`, which initialises it; it still reaches the container once the
  // stage owns it.
  Container* layer = owned.get();
};

Holder& holder() {
  static Holder h;
  return h;
}

}  // namespace

Container& overlay_layer() { return *holder().layer; }

void attach_overlay(Stage& stage) {
  Holder& h = holder();
  if (!h.owned) return;
  h.owned->name = "overlay";
  stage.add_child(std::move(h.owned));
}

void set_overlay_size(float width, float height) {
  Container& c = overlay_layer();
  c.width = width;
  c.height = height;
}

namespace card {

float unit(const Container& c) {
  if (c.width <= 0 || c.height <= 0) return 1;
  // The smaller ratio keeps the whole canvas visible: 1600x720 gives min(2, 1.5) = 1.5.
  return std::min(c.width / 800.f, c.height / 480.f);
}

Rect screen(const Container& c) {
  if (c.width <= 0 || c.height <= 0) return {0, 0, 800, 480};
  return {0, 0, c.width, c.height};
}

Rect centred(const Container& layer, float w, float h) {
  Rect s = screen(layer);
  float u = unit(layer);
  // At 1600x720, 400x200 units become 600x300 pixels at (500, 210).
  return {(s.w - w * u) / 2, (s.h - h * u) / 2, w * u, h * u};
}

void place(DisplayObject& o, Rect r) {
  o.x = r.x;
  o.y = r.y;
  o.width = r.w;
  o.height = r.h;
}

Box* add_box(Container& parent, Color fill, Color border, float border_width) {
  Box* b = parent.add<Box>();
  b->fill = fill;
  b->border = border;
  b->border_width = border_width;
  return b;
}

TextField* add_text(Container& parent, Color color, HAlign halign, bool wrap) {
  TextField* t = parent.add<TextField>();
  t->color = color;
  t->halign = halign;
  t->wrap = wrap;
  return t;
}

Button add_button(Container& parent, Color fill, std::function<void()> action) {
  Button b;
  b.root = parent.add<Container>();
  b.face = add_box(*b.root, fill, {0, 0, 0, 90}, 2);
  b.label = add_text(*b.root, {255, 255, 255, 255});
  b.label->bold = true;
  b.root->on_touch = [action = std::move(action)](DisplayObject&, const TouchEvent& ev) {
    // Calling an empty std::function would throw, so a button without an action ignores the touch.
    if (ev.phase == TouchPhase::End && action) action();
  };
  return b;
}

void place(Button& b, Rect r, float text_size) {
  place(*b.root, r);
  // Face and label start at 0, 0 because the root already carries the offset.
  place(*b.face, {0, 0, r.w, r.h});
  place(*b.label, {0, 0, r.w, r.h});
  b.label->size = text_size;
}

}  // namespace card

}  // namespace pf
