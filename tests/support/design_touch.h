#pragma once
// Touches at design points of the 800x480 canvas (its corner is device pixel
// (Main::x800, 0)), sent through a stage's real touch routing.
#include "Main.h"
#include "platform/display.h"

namespace design_touch {

inline float dev_x(double X) { return static_cast<float>(Main::x800 + X / Main::scale); }
inline float dev_y(double Y) { return static_cast<float>(Y / Main::scale); }

inline void touch(pf::Stage& stage, pf::TouchPhase ph, double X, double Y) {
  stage.touch(ph, dev_x(X), dev_y(Y));
}

inline void tap(pf::Stage& stage, double X, double Y) {
  touch(stage, pf::TouchPhase::Begin, X, Y);
  touch(stage, pf::TouchPhase::End, X, Y);
}

// A touch from one design point to another, in steps of a few pixels.
inline void drag(pf::Stage& stage, double X1, double Y1, double X2, double Y2, int steps = 8) {
  touch(stage, pf::TouchPhase::Begin, X1, Y1);
  for (int i = 1; i <= steps; ++i)
    touch(stage, pf::TouchPhase::Move, X1 + (X2 - X1) * i / steps, Y1 + (Y2 - Y1) * i / steps);
  touch(stage, pf::TouchPhase::End, X2, Y2);
}

}  // namespace design_touch
