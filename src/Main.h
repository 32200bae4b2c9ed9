#pragma once
// The application's entry object: start-up, frame loop, activation, the
// services it hosts (adverts, billing, analytics, music). Its state is static;
// the model reads the plain values below, the behaviour lives in the game layer.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

struct Main {
  // Screen and design canvas.
  static inline int32_t wid = 0, hei = 0;
  static inline double scale = 1;
  static inline int32_t x800 = 0;

  // The clock: whole ms since the epoch, taken once per frame.
  static inline double now_date_time = std::numeric_limits<double>::quiet_NaN();
  static inline int32_t deact = 0;

  // Active frames counted toward the next autosave (0..151).
  static inline double timer_save = 0;

  // Analytics switch; music and sound switches (saved).
  static inline int32_t flurru_use = 1;
  static inline int32_t mus_on = 1;
  static inline int32_t sound_on = 1;

  // --- behaviour (game layer) ---
  static void Resize();
};
