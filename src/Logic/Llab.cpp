/*
 * Adds science on every second call of ef, and raises a building type's lab level.
 */
#include "Logic/Llab.h"

#include "Logic/Lbuilding.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"

void Llab::init() {}

void Llab::ef() {
  tick2 += 1;
  if (tick2 <= 1) return;
  const double v = Lworkers::office_bonus_5 * 0.01;
  points_lab += v;
  scene_hooks::get().lab_label(v, "science_point", 30, 34);
  tick2 = 0;
}

void Llab::lvl_up(int32_t type) {
  if (!Lbuilding::valid_type(type)) return;
  auto& b = Lbuilding::building_array[type];
  b.level += 1;
  // Scaled from the starting need, so raises do not compound: level 2 needs 1.1 times the start,
  // level 3 1.2 times.
  b.need_build_point = Lbuilding::building_array_start_need_point[type] * (0.9 + 0.1 * b.level);
  scene_hooks::get().full_redraw();
}

void Llab::reset_to_fresh() {
  points_lab = 0;
  tick2 = 0;
}
