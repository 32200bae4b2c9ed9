#pragma once
// The number conversions the whole game relies on. Use these, never a plain cast.
#include <cstdint>
#include <string>

namespace conv {

// A real stored into a 32-bit int: the fraction goes toward zero, the value
// wraps at 32 bits, and NaN or an infinity becomes 0.
int32_t to_int(double v);

// The same for an amount paid to the player (stars): beyond the 32-bit range
// it stops at the nearest end instead of wrapping, so a huge payment never
// turns into a loss. NaN becomes 0.
int32_t to_int_sat(double v);

// Round to the nearest whole number, a half going toward positive infinity
// (2.5 -> 3, -2.5 -> -2). Exact for every double.
double round_half_up(double v);

// The shortest decimal text that reads back as the same double, written out
// plainly: "5", "1.1", "100000", "0.0001". Only from 1e21 up and below 1e-6
// it takes the exponent form ("1e+21", "1e-7"). "NaN", "Infinity". No
// thousands separator, no trailing ".0".
std::string num_text(double v);

}  // namespace conv
