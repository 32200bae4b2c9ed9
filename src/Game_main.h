#pragma once
// The display root: made by the display list once it runs, it creates the one
// main scene when it is on the stage, and offers the full redraw.
#include "platform/display.h"

class main_scene;

class Game_main : public pf::Container {
 public:
  // The one main scene; null until the root is on the stage, then never replaced.
  static inline main_scene* _main_scene = nullptr;

  // Once, when the display list has put this root on its stage: creates the
  // main scene, stores it, then adds it (which lays out every window).
  void add_to_stage();

  // The main scene's refresh, then the walk over its windows (visible ones only).
  static void full_redraw();

 private:
  void add_stage_edges();
  bool added_ = false;
};
