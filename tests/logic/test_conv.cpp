#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Logic/conv.h"

TEST(Conv, ToIntTruncatesWrapsAndZeroesNonFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { double in; int32_t out; } cases[] = {
      {2.9, 2}, {-2.9, -2}, {0.0, 0}, {2147483647.0, 2147483647}, {2147483648.0, -2147483648},
      {4294967296.0 + 5, 5}, {-2147483649.0, 2147483647}, {std::nan(""), 0}, {inf, 0}, {-inf, 0}};
  for (auto c : cases) EXPECT_EQ(conv::to_int(c.in), c.out) << c.in;
}

TEST(Conv, RoundHalfUp) {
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
