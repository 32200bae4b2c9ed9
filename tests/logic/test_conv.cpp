/*
 * Runs the conv number helpers over fixed inputs with exact expected results. Integer conversion
 * comes in a wrapping and a saturating form, and the two tables share inputs that tell them apart:
 * 2147483648.0 gives -2147483648 in one and 2147483647 in the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Logic/conv.h"

// Finite values lose their fraction and are then reduced modulo 2^32 into the signed range, so
// 4294967301 becomes 5 and -2147483649 becomes 2147483647.
TEST(Conv, ToIntTruncatesWrapsAndZeroesNonFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { double in; int32_t out; } cases[] = {
      {2.9, 2}, {-2.9, -2}, {0.0, 0}, {2147483647.0, 2147483647}, {2147483648.0, -2147483648},
      {4294967296.0 + 5, 5}, {-2147483649.0, 2147483647}, {std::nan(""), 0}, {inf, 0}, {-inf, 0}};
  for (auto c : cases) EXPECT_EQ(conv::to_int(c.in), c.out) << c.in;
}

TEST(Conv, ToIntSatStopsAtTheEndsInsteadOfWrapping) {
  const double inf = std::numeric_limits<double>::infinity();
  const int32_t top = std::numeric_limits<int32_t>::max(), bottom = std::numeric_limits<int32_t>::min();
  struct Case { double in; int32_t out; } cases[] = {
      {2.9, 2}, {-2.9, -2}, {0.0, 0}, {2147483646.9, 2147483646}, {2147483647.0, top},
      {2147483648.0, top}, {2598250000.0, top}, {1e100, top}, {inf, top}, {-2147483648.0, bottom},
      {-2147483648.9, bottom}, {-1e300, bottom}, {-inf, bottom}, {std::nan(""), 0}};
  for (auto c : cases) EXPECT_EQ(conv::to_int_sat(c.in), c.out) << c.in;
}

TEST(Conv, RoundHalfUp) {
  // Adding 0.5 and flooring in double would miss two of these cases: 0.49999999999999994 + 0.5
  // rounds to 1, and 4503599627370497 + 0.5 rounds to the next even integer.
  struct Case { double in, out; } cases[] = {
      {2.5, 3}, {-2.5, -2}, {2.4999999999999996, 2}, {0.49999999999999994, 0}, {-0.5, 0},
      {1.5, 2}, {-1.5, -1}, {4503599627370497.0, 4503599627370497.0}};
  for (auto c : cases) EXPECT_EQ(conv::round_half_up(c.in), c.out) << c.in;
}

TEST(Conv, ShortestText) {
  EXPECT_EQ(conv::num_text(5), "5");
  EXPECT_EQ(conv::num_text(1.1), "1.1");
  EXPECT_EQ(conv::num_text(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(conv::num_text(-0.0), "0");
  EXPECT_EQ(conv::num_text(1e21), "1e+21");
}

TEST(Conv, ShortestTextStaysPlainDecimal) {
  // Whole values keep every digit (never "1e+05"); only very large or very
  // small magnitudes take the exponent form, with no leading zeros in it.
  struct Case { double in; const char* out; } cases[] = {
      {100000, "100000"},
      {1e6, "1000000"},
      {-2500000, "-2500000"},
      {1e20, "100000000000000000000"},
      {123456789012, "123456789012"},
      {1.5e21, "1.5e+21"},
      {1.5e300, "1.5e+300"},
      {0.0001, "0.0001"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {1e-7, "1e-7"},
      {-2.5e-8, "-2.5e-8"},
      {5e-324, "5e-324"},
      {1234.5678, "1234.5678"},
  };
  // The rows fix both switch points: 1e20 and 0.000001 stay plain, while 1.5e21 and 1e-7 take an
  // exponent.
  for (auto c : cases) EXPECT_EQ(conv::num_text(c.in), c.out) << c.out;
}
