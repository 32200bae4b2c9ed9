#pragma once
// The running display list: the stage, its root object, the tweens and the
// drawing of a frame. Started and stopped by the shell; while stopped nothing
// is drawn and no tween moves. Works without a renderer (tests): then frames
// create the root and move tweens, and drawing is skipped.
#include <functional>
#include <memory>

#include "platform/damage.h"
#include "platform/display.h"

namespace pf {

class Renderer;

class DisplayList {
 public:
  using MakeRoot = std::function<std::unique_ptr<Container>()>;
  using RootAdded = std::function<void(Container& root)>;

  explicit DisplayList(Renderer* renderer = nullptr) : renderer_(renderer) {}

  Stage& stage() { return stage_; }
  Renderer* renderer() const { return renderer_; }
  void set_renderer(Renderer* r);

  // The stage's size in device pixels (its viewport), which the renderer
  // draws it at, shown whole in a window of that size.
  void set_viewport(int w, int h);
  int viewport_width() const { return vw_; }
  int viewport_height() const { return vh_; }
  // The window took another size: the stage keeps its own and is shown
  // scaled to fit, centred (show all), as the renderer presents it.
  void show_in(int window_w, int window_h);
  // Where the stage shows in the window, in window pixels.
  const IRect& shown() const { return shown_; }
  // The colour of the window beside the stage shown fitted.
  void set_backdrop(Color c);

  // Starts the list. On the first frame drawn after that, the root is made,
  // added to the stage as its child, and root_added runs.
  void start(MakeRoot make_root, RootAdded root_added = {});
  void stop();
  // Starts a stopped list again (the root and tweens carry on). True when it
  // was stopped.
  bool restart();
  bool running() const { return running_; }
  bool started() const { return started_; }
  Container* root() const { return root_; }

  // The two halves of a frame around the game's own step: advance moves the
  // tweens to now_ms; draw makes the root when due and draws the stage unless
  // nothing changed. Both do nothing while stopped. draw returns true when
  // it drew.
  void advance(double now_ms);
  bool draw();
  // The next draw draws even an unchanged stage (the window was uncovered).
  void invalidate();

  // A touch in stage pixels; ignored while stopped.
  void touch(TouchPhase phase, float sx, float sy);
  // A touch at a window pixel, mapped to the stage through the fit; one that
  // begins on the bars beside the stage reaches nothing (and ends a touch
  // still running, as any new touch does).
  void touch_window(TouchPhase phase, float wx, float wy);

 private:
  Stage stage_;
  Renderer* renderer_ = nullptr;
  MakeRoot make_root_;
  RootAdded root_added_;
  Container* root_ = nullptr;
  int vw_ = 0, vh_ = 0;
  IRect shown_;
  Color backdrop_;
  bool started_ = false, running_ = false;
};

}  // namespace pf
