/*
 * Runs a stage through start, stop and restart, and lets tweens, drawing and touches through only
 * while it is running. Viewport size and backdrop are kept here too, so a renderer attached later
 * still receives them. set_viewport sizes the stage and resets its placement; show_in then fits it
 * to the window, and touch_window maps touches back through that fit.
 */
#include "platform/display_list.h"

#include "platform/fit.h"
#include "platform/renderer.h"
#include "platform/tween.h"

namespace pf {

void DisplayList::set_renderer(Renderer* r) {
  renderer_ = r;
  if (!renderer_) return;
  if (vw_ > 0 && vh_ > 0) renderer_->set_frame_size(vw_, vh_);
  renderer_->backdrop = backdrop_;
  renderer_->invalidate();
}

void DisplayList::set_backdrop(Color c) {
  backdrop_ = c;
  if (renderer_) renderer_->backdrop = c;
}

void DisplayList::set_viewport(int w, int h) {
  vw_ = w > 0 ? w : 0;
  vh_ = h > 0 ? h : 0;
  stage_.width = float(vw_);
  stage_.height = float(vh_);
  // Back to one-to-one: show_in must follow when the window has another size.
  shown_ = {0, 0, vw_, vh_};
  if (renderer_ && vw_ > 0 && vh_ > 0) renderer_->set_frame_size(vw_, vh_);
}

void DisplayList::show_in(int window_w, int window_h) {
  // A minimised window reports no size: the last fit stands.
  const IRect at = show_all(vw_, vh_, window_w, window_h);
  if (!at.empty()) shown_ = at;
}

void DisplayList::start(MakeRoot make_root, RootAdded root_added) {
  if (started_) return;
  started_ = running_ = true;
  make_root_ = std::move(make_root);
  root_added_ = std::move(root_added);
}

void DisplayList::stop() {
  if (!running_) return;
  running_ = false;
  // touch() drops everything while stopped, so the end of a running touch would never arrive.
  stage_.cancel_touch();
}

bool DisplayList::restart() {
  if (!started_ || running_) return false;
  running_ = true;
  // The pause is no time for the tweens.
  tweens().rebase();
  invalidate();
  return true;
}

void DisplayList::advance(double now_ms) {
  if (running_) tweens().advance(now_ms);
}

bool DisplayList::draw() {
  if (!running_) return false;
  if (!root_ && make_root_) {
    auto made = make_root_();
    // Cleared before the result is checked, so a maker that returns null is not called again.
    make_root_ = nullptr;
    if (made) {
      // Taken before the move: the stage owns the root, root_ only points at it.
      root_ = made.get();
      stage_.add_child(std::move(made));
      if (root_added_) root_added_(*root_);
    }
  }
  return renderer_ ? renderer_->draw_stage(stage_) : false;
}

void DisplayList::invalidate() {
  if (renderer_) renderer_->invalidate();
}

void DisplayList::touch(TouchPhase phase, float sx, float sy) {
  if (running_) stage_.touch(phase, sx, sy);
}

void DisplayList::touch_window(TouchPhase phase, float wx, float wy) {
  if (!running_ || shown_.empty()) return;
  // Only a beginning touch is tested; a drag may leave the picture and map outside the stage.
  if (phase == TouchPhase::Begin && !(wx >= float(shown_.x0) && wx < float(shown_.x1) &&
                                      wy >= float(shown_.y0) && wy < float(shown_.y1))) {
    stage_.cancel_touch();
    return;
  }
  // Pixel centres map to pixel centres, as the picture is scaled.
  const double kx = double(vw_) / (shown_.x1 - shown_.x0),
               ky = double(vh_) / (shown_.y1 - shown_.y0);
  // With vw_ 100 shown from x0 50 to x1 250, kx is 0.5 and wx 51 gives 0.25.
  stage_.touch(phase, float((wx + 0.5 - shown_.x0) * kx - 0.5),
               float((wy + 0.5 - shown_.y0) * ky - 0.5));
}

}  // namespace pf
