// How each kind of display object draws itself through the renderer.
#include <algorithm>

#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/texture.h"

namespace pf {

void Container::draw(Renderer& r, float ox, float oy, float parent_alpha) {
  if (!visible) return;
  const float a = parent_alpha * alpha;
  // Negated so that a NaN alpha stops here too, along with the whole subtree.
  if (!(a > 0)) return;
  const float cx = ox + x, cy = oy + y;
  // When push_clip returns false, nothing is popped: pop_clip below must match only a push that
  // succeeded.
  if (clip && !r.push_clip({cx + clip->x, cy + clip->y, clip->w, clip->h})) return;
  for (auto& c : children_) c->draw(r, cx, cy, a);
  if (clip) r.pop_clip();
}

void Box::draw(Renderer& r, float ox, float oy, float parent_alpha) {
  if (!visible) return;
  const float a = parent_alpha * alpha;
  if (!(a > 0) || !(width > 0) || !(height > 0)) return;
  const float px = ox + x, py = oy + y;
  // At most half the shorter side, so opposite edges never overlap: a 10 x 4 box with a border of
  // 3 gets 2, which leaves a 6 x 0 fill.
  const float bw = border.a > 0 && border_width > 0
                       ? std::min(border_width, std::min(width, height) / 2)
                       : 0;
  if (bw > 0) {
    // The border lies inside the box; the fill covers only what it leaves.
    r.fill_rect(*this, {px, py, width, bw}, border, a);
    r.fill_rect(*this, {px, py + height - bw, width, bw}, border, a);
    // The side strips run only between the top and bottom ones, so a translucent border is not
    // blended twice in the corners.
    r.fill_rect(*this, {px, py + bw, bw, height - 2 * bw}, border, a);
    r.fill_rect(*this, {px + width - bw, py + bw, bw, height - 2 * bw}, border, a);
  }
  r.fill_rect(*this, {px + bw, py + bw, width - 2 * bw, height - 2 * bw}, fill, a);
}

void Image::draw(Renderer& r, float ox, float oy, float parent_alpha) {
  if (!visible || !tex_) return;
  const float a = parent_alpha * alpha;
  if (!(a > 0)) return;
  r.draw_texture(*this, *tex_, {ox + x, oy + y, width, height}, a);
}

void TextField::draw(Renderer& r, float ox, float oy, float parent_alpha) {
  if (!visible) return;
  const float a = parent_alpha * alpha;
  if (!(a > 0)) return;
  r.draw_text(*this, ox + x, oy + y, a);
}

}  // namespace pf
