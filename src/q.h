#pragma once
// Design pixels to device pixels, the picture variant of the screen, and the
// short texts of numbers and durations that every window shows.
#include <cstdint>
#include <string>

struct q {
  // Picture variant suffix: "x20", "x15" or "x10"; empty until init.
  static inline std::string sc_image;

  // Picks the variant from Main::scale. Called once, right after the scale is known.
  static void init();

  // Device pixels of v design pixels: the fraction of v is dropped first, then
  // it is divided by Main::scale and rounded, a half going up.
  static int32_t r(double v);

  // Money, counts and bar values as short text: "7.5", "1.23K", "25.5M",
  // "100B", "1.00e+12". Negative, NaN and infinite values show "0".
  static std::string get_string_many(double x);

  // A real with at most two decimals, rounded (a half going up), trailing
  // zeros dropped: "0.35", "1.5", "1", "0.05", "-2.25". NaN and infinite
  // values show "0".
  static std::string get_text_decimals(double x);

  // A duration in ms as "HH:MM:SS" (hours at least two digits, cut, never
  // rounded). Negative and non-finite durations show "00:00:00".
  static std::string get_text_time(double ms);
};
