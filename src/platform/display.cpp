#include "platform/display.h"

#include "platform/texture.h"
#include "platform/tween.h"

namespace pf {

DisplayObject::~DisplayObject() { tweens().cancel(this); }

void DisplayObject::stage_position(float& sx, float& sy) const {
  sx = x;
  sy = y;
  for (const Container* p = parent_; p; p = p->parent()) {
    sx += p->x;
    sy += p->y;
  }
}

bool DisplayObject::visible_on_stage() const {
  for (const DisplayObject* o = this; o; o = o->parent())
    if (!o->visible) return false;
  return true;
}

DisplayObject* DisplayObject::hit_test(float lx, float ly) {
  if (!visible || !touchable) return nullptr;
  return (lx >= 0 && ly >= 0 && lx < width && ly < height) ? this : nullptr;
}

DisplayObject* Container::add_child(std::unique_ptr<DisplayObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

DisplayObject* Container::hit_test(float lx, float ly) {
  if (!visible || !touchable) return nullptr;
  if (clip && !clip->contains(lx, ly)) return nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    DisplayObject& c = **it;
    if (DisplayObject* hit = c.hit_test(lx - c.x, ly - c.y)) return hit;
  }
  return nullptr;
}

Image::Image(std::shared_ptr<Texture> tex) { set_texture(std::move(tex)); }

void Image::set_texture(std::shared_ptr<Texture> tex) {
  tex_ = std::move(tex);
  width = tex_ ? tex_->width() : 0;
  height = tex_ ? tex_->height() : 0;
}

void Stage::touch(TouchPhase phase, float sx, float sy) {
  if (phase == TouchPhase::Cancel) {
    cancel_touch();
    return;
  }
  if (phase == TouchPhase::Begin) {
    cancel_touch();  // a touch still running never got its End
    DisplayObject* hit = hit_test(sx - x, sy - y);
    captured_ = Captured{hit, sx, sy};
  }
  if (!captured_) return;  // a move or end with no touch running
  DisplayObject* target = captured_->target;
  if (target && phase != TouchPhase::Begin && !target->visible_on_stage()) {
    cancel_touch();  // hidden under the finger: neither a drag nor a tap
    return;
  }
  captured_->x = sx;
  captured_->y = sy;
  if (phase == TouchPhase::End) captured_.reset();
  if (target) deliver(target, {phase, sx, sy});
}

void Stage::cancel_touch() {
  if (!captured_) return;
  const Captured c = *captured_;
  captured_.reset();
  if (c.target) deliver(c.target, {TouchPhase::Cancel, c.x, c.y});
}

void Stage::deliver(DisplayObject* target, const TouchEvent& ev) {
  // Handlers may change the tree, but nothing is ever removed from it, so the
  // parent chain stays valid while we walk it.
  for (DisplayObject* o = target; o; o = o->parent())
    if (o->on_touch) o->on_touch(*target, ev);
}

}  // namespace pf
