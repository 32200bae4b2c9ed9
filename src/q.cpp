#include "q.h"

#include <cmath>
#include <cstdio>

#include "Logic/conv.h"
#include "Main.h"

namespace {

// v with exactly n decimals, rounded to the nearest; an exact half goes up,
// as every other rounding of the game does (printf alone would go to even).
std::string fixed(double v, int n) {
  static const double pow10[] = {1, 10, 100, 1000};
  const double p = pow10[n];
  const double s = v * p;
  char buf[64];
  // A tie only exists when v * p is exact and ends in .5.
  if (s - std::floor(s) == 0.5 && std::fma(v, p, -s) == 0) {
    std::snprintf(buf, sizeof buf, "%.*f", n, (std::floor(s) + 1) / p);
  } else {
    std::snprintf(buf, sizeof buf, "%.*f", n, v);
  }
  return buf;
}

std::string with_unit(double x, double unit, const char* suffix) {
  if (std::fmod(x, unit) == 0) return fixed(x / unit, 0) + suffix;
  if (x >= unit * 10) return fixed(x / unit, 1) + suffix;
  return fixed(x / unit, 2) + suffix;
}

std::string two_digits(double whole) {
  std::string s = fixed(whole, 0);
  return s.size() == 1 ? "0" + s : s;
}

}  // namespace

void q::init() {
  const double s = Main::scale;
  if (s <= 0.66) {
    sc_image = "x20";
  } else if (s < 1) {
    sc_image = "x15";
  } else {
    sc_image = "x10";
  }
}

int32_t q::r(double v) {
  const double whole = conv::to_int(v);
  return conv::to_int(conv::round_half_up(whole / Main::scale));
}

std::string q::get_string_many(double x) {
  if (!std::isfinite(x) || x < 0) return "0";
  if (x < 0.1) return x == 0 ? "0" : fixed(x, 3);
  if (x < 1) return fixed(x, 2);
  if (x < 10) return x == std::floor(x) ? fixed(x, 0) : fixed(x, 1);
  if (x < 1000) return fixed(x, 0);
  if (x < 1e6) return with_unit(x, 1e3, "K");
  if (x < 1e9) return with_unit(x, 1e6, "M");
  if (x < 1e12) return with_unit(x, 1e9, "B");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2e", x);
  return buf;
}

std::string q::get_text_decimals(double x) {
  if (!std::isfinite(x)) return "0";
  // From here on a double has no fraction left, and fixed() would not fit.
  if (std::fabs(x) >= 1e15) return conv::num_text(x);
  std::string s = fixed(x, 2);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string q::get_text_time(double ms) {
  if (!std::isfinite(ms) || ms < 0) return "00:00:00";
  std::string out = ms < 3600000 ? "00" : two_digits(std::floor(ms / 3600000));
  out += ':';
  const double r = std::fmod(ms, 3600000);
  out += r < 60000 ? "00" : two_digits(std::floor(r / 60000));
  out += ':';
  const double s = std::floor(std::fmod(r, 60000) / 1000);
  out += s < 1 ? "00" : two_digits(s);
  return out;
}
