#pragma once
// Whole device pixels from the float coordinates of the display list. A plain
// cast of a float is undefined when it is out of range or NaN; these are not.
#include <cmath>
#include <cstdint>

namespace pf {

// Nearest whole pixel, NaN to 0, clamped to a range no screen comes near.
inline int32_t px_round(double v) {
  if (!(v == v)) return 0;
  if (v > 1e7) return 10000000;
  if (v < -1e7) return -10000000;
  return static_cast<int32_t>(std::lround(v));
}

inline int32_t px_floor(double v) { return px_round(std::floor(v)); }
inline int32_t px_ceil(double v) { return px_round(std::ceil(v)); }
// Toward zero, as SDL's software renderer cuts a float rectangle.
inline int32_t px_trunc(double v) { return px_round(std::trunc(v)); }

}  // namespace pf
