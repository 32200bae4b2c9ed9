#pragma once
// The lab: science from the scientists' bonus, and building types' lab levels.
#include <cstdint>

struct Llab {
  static inline double points_lab = 0;
  static inline int32_t tick2 = 0;  // economy ticks since the last gain

  static void init();
  static void ef();
  static void lvl_up(int32_t type = 0);

  static void reset_to_fresh();
};
