#include "Logic/conv.h"

#include <charconv>
#include <cmath>

namespace conv {

int32_t to_int(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  // Reduce modulo 2^32 exactly; fmod is exact for doubles.
  double m = std::fmod(t, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<uint32_t>(m);
  return static_cast<int32_t>(u);
}

double round_half_up(double v) {
  if (!std::isfinite(v)) return v;
  double f = std::floor(v);
  // v - f is exact for doubles, so the half test never misrounds.
  return (v - f >= 0.5) ? f + 1.0 : f;
}

std::string num_text(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace conv
