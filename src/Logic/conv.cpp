#include "Logic/conv.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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

int32_t to_int_sat(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(v));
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
  // The shortest round-trip digits, then laid out by hand: plain to_chars
  // picks whichever form is shorter and so writes 100000 as "1e+05".
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const std::string sci(buf, r.ptr);
  const auto e_at = sci.find('e');
  std::string digits;
  for (size_t i = 0; i < e_at; ++i)
    if (sci[i] >= '0' && sci[i] <= '9') digits += sci[i];
  const int exp10 = std::stoi(sci.substr(e_at + 1));
  const int k = static_cast<int>(digits.size());
  const int n = exp10 + 1;  // digits before the decimal point
  std::string out = v < 0 ? "-" : "";
  if (n >= k && n <= 21) {
    out += digits + std::string(n - k, '0');
  } else if (n > 0 && n <= 21) {
    out += digits.substr(0, n) + "." + digits.substr(n);
  } else if (n > -6 && n <= 0) {
    out += "0." + std::string(-n, '0') + digits;
  } else {
    // Very large or very small: one digit, the rest after a point, and the
    // exponent with its sign and no leading zeros.
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += exp10 < 0 ? "e-" : "e+";
    out += std::to_string(exp10 < 0 ? -exp10 : exp10);
  }
  return out;
}

}  // namespace conv
