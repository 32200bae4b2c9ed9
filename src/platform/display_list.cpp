/*
 * Runs one stage through start, stop and restart, and passes time, touches and drawing on only
 * while running. The first draw() after start() builds the root, which then stays on the stage
 * across stops. start() takes effect once; after a stop only restart() resumes.
 */
#include "platform/display_list.h"

#include "platform/renderer.h"
#include "platform/tween.h"

namespace pf {

void DisplayList::set_renderer(Renderer* r) {
  renderer_ = r;
  if (renderer_) renderer_->invalidate();
}

void DisplayList::set_viewport(int w, int h) {
  vw_ = w > 0 ? w : 0;
  vh_ = h > 0 ? h : 0;
  stage_.width = float(vw_);
  stage_.height = float(vh_);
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
  // Goes straight to the stage, since touch() drops events once running_ is false and the End
  // would never arrive.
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
    // Cleared whatever it returned, so a null root is not asked for again on the next frame.
    make_root_ = nullptr;
    if (made) {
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

}  // namespace pf
