// Design pixels, the picture variant and the number and clock texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Main.h"
#include "q.h"

namespace {

// Sets the global scale for one scope and restores it on leaving. The old value is saved by the
// member initializer, which runs before the constructor body overwrites it. Only the scale is
// restored, not values computed from it.
struct Scale_guard {
  double old = Main::scale;
  explicit Scale_guard(double s) { Main::scale = s; }
  ~Scale_guard() { Main::scale = old; }
};

// An input and its expected text; the time test uses x as milliseconds.
struct Many_case {
  double x;
  const char* text;
};

// The unit and the number of decimals are picked from the value before rounding, so 999999 shows
// as 1000.0K and not 1M, and 9999 as 10.00K. Whole multiples of a unit drop their decimals: 12000
// is 12K but 12345 is 12.3K. From 1e12 on the text is scientific, and negatives show 0.
TEST(QStringMany, FormatsEveryRangeAndBoundary) {
  const Many_case cases[] = {
      {0, "0"},
      {5, "5"},
      {0.0004, "0.000"},
      {0.05, "0.050"},
      {0.1, "0.10"},
      {0.5, "0.50"},
      {1, "1"},
      {7.5, "7.5"},
      {10, "10"},
      {12.7, "13"},
      {1000, "1K"},
      {1000.5, "1.00K"},
      {1234, "1.23K"},
      {9999, "10.00K"},
      {12000, "12K"},
      {12345, "12.3K"},
      {999999, "1000.0K"},
      {1000000, "1M"},
      {1500000, "1.50M"},
      {2000000, "2M"},
      {25500000, "25.5M"},
      {999999999, "1000.0M"},
      {1e9, "1B"},
      {1.5e9, "1.50B"},
      {5e9, "5B"},
      {1.2345e10, "12.3B"},
      {2.5e10, "25B"},
      {1e11, "100B"},
      {999999999999, "1000.0B"},
      {1e12, "1.00e+12"},
      {1.2345e15, "1.23e+15"},
      {9.999e12, "1.00e+13"},
      {1e100, "1.00e+100"},
      {9.96, "10.0"},
      {999.6, "1000"},
      {0.999, "1.00"},
      {0.0999, "0.100"},
      {-3, "0"},
      {-0.5, "0"},
      {-1e15, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(q::get_string_many(c.x), c.text) << "x = " << c.x;
}

// These values are exact in binary, so they are true ties. Rounding ties to even, as printf
// usually does, would give 12, 0.12 and 1.12K instead.
TEST(QStringMany, ExactHalvesRoundUp) {
  EXPECT_EQ(q::get_string_many(12.5), "13");
  EXPECT_EQ(q::get_string_many(0.125), "0.13");
  EXPECT_EQ(q::get_string_many(1125), "1.13K");  // 1.125 is exact in binary
}

// NaN compares false with every number, so range checks alone do not sort it out.
TEST(QStringMany, NotANumberAndInfinitiesShowZero) {
  EXPECT_EQ(q::get_string_many(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(q::get_string_many(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(q::get_string_many(-std::numeric_limits<double>::infinity()), "0");
}

// Ties go toward positive infinity, which is why 0.125 gives 0.13 but -0.125 gives -0.12. A small
// negative that rounds to zero must lose its sign as well.
TEST(QTextDecimals, AtMostTwoDecimalsWithoutTrailingZeros) {
  const Many_case cases[] = {
      {35 * 0.01, "0.35"},  // 0.35000000000000003
      {150 * 0.01, "1.5"},
      {100 * 0.01, "1"},
      {5 * 0.01, "0.05"},
      {0, "0"},
      {-0.0, "0"},
      {0.004, "0"},
      {-0.004, "0"},
      {0.125, "0.13"},  // an exact half goes up
      {-0.125, "-0.12"},
      {0.995, "0.99"},  // 0.99499999999999999556 in binary
      {9.999, "10"},
      {-2.25, "-2.25"},
      {12345678.9, "12345678.9"},
      {21474836.47, "21474836.47"},  // the largest scientists' bonus
      {1e20, "100000000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(q::get_text_decimals(c.x), c.text) << "x = " << c.x;
  // No bonus from 0 to 400 shows more than two decimals.
  for (int b = 0; b <= 400; ++b) {
    // Multiplying by 0.01 leaves binary noise in some products, as with 35, which must not reach
    // the text. For "0.35" the dot is at 1 and the size is 4, leaving 4 - 1 - 1 = 2 decimals.
    // Reading the text back then proves that no digit was lost.
    const std::string t = q::get_text_decimals(b * 0.01);
    const auto dot = t.find('.');
    EXPECT_TRUE(dot == std::string::npos || t.size() - dot - 1 <= 2) << b << " " << t;
    EXPECT_DOUBLE_EQ(std::stod(t), b / 100.0) << b;
  }
}

// Part seconds are cut, never rounded up, so 59999.9 still shows 59 seconds. Hours do not wrap
// into days: 90061000 is 25 hours plus 61 seconds. They may also grow past two digits.
TEST(QTextTime, FormatsHoursMinutesSeconds) {
  const Many_case cases[] = {
      {0, "00:00:00"},
      {999, "00:00:00"},
      {1000, "00:00:01"},
      {1500, "00:00:01"},
      {59999, "00:00:59"},
      {59999.9, "00:00:59"},
      {60000, "00:01:00"},
      {61000, "00:01:01"},
      {600000, "00:10:00"},
      {3599999, "00:59:59"},
      {3600000, "01:00:00"},
      {3723000, "01:02:03"},
      {14400000, "04:00:00"},
      {36000000, "10:00:00"},
      {90061000, "25:01:01"},
      {172800000, "48:00:00"},
      {360000000, "100:00:00"},
      {-5000, "00:00:00"},
      {-3723000, "00:00:00"},
      {-0.5, "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(q::get_text_time(c.x), c.text) << "ms = " << c.x;
}

// Converting NaN or infinity to an integer is undefined in C++, so these need handling before any
// split into hours and minutes.
TEST(QTextTime, NonFiniteShowsZeros) {
  EXPECT_EQ(q::get_text_time(std::numeric_limits<double>::quiet_NaN()), "00:00:00");
  EXPECT_EQ(q::get_text_time(std::numeric_limits<double>::infinity()), "00:00:00");
}

TEST(QInit, VariantSuffixFollowsTheScale) {
  // The cases close in on each switch: 0.66 is still x20 while 480 / 720, about 0.6667, is already
  // x15, and 0.99 is x15 while 1 is x10.
  const struct {
    double scale;
    const char* suffix;
  } cases[] = {{0.3125, "x20"}, {0.4444, "x20"}, {0.625, "x20"}, {0.66, "x20"},
               {480.0 / 720, "x15"}, {0.8, "x15"}, {0.8889, "x15"}, {0.99, "x15"},
               {1, "x10"}, {1.5, "x10"}};
  for (const auto& c : cases) {
    // The scale must be set before init, which derives the suffix from it. The suffix outlives the
    // guard and stays at the last case's value.
    Scale_guard g(c.scale);
    q::init();
    EXPECT_EQ(q::sc_image, c.suffix) << "scale = " << c.scale;
  }
}

// The argument loses its fraction first, is then divided by the scale and rounded. At 480 / 1080,
// 26.67 becomes 26 * 2.25 = 58.5 and so 59; keeping the fraction would give 60.
TEST(QR, ConvertsAtEveryScaleOfTheTable) {
  const struct {
    double scale;
    int r1, r2, r100, r_80, r26_67;
  } rows[] = {
      {1, 1, 2, 100, -80, 26},
      {480.0 / 540, 1, 2, 113, -90, 29},
      {480.0 / 600, 1, 3, 125, -100, 33},
      {480.0 / 720, 2, 3, 150, -120, 39},
      {480.0 / 768, 2, 3, 160, -128, 42},
      {480.0 / 1080, 2, 5, 225, -180, 59},
      {480.0 / 1536, 3, 6, 320, -256, 83},
  };
  for (const auto& row : rows) {
    Scale_guard g(row.scale);
    EXPECT_EQ(q::r(1), row.r1) << row.scale;
    EXPECT_EQ(q::r(2), row.r2) << row.scale;
    EXPECT_EQ(q::r(100), row.r100) << row.scale;
    EXPECT_EQ(q::r(-80), row.r_80) << row.scale;
    EXPECT_EQ(q::r(26.67), row.r26_67) << row.scale;
  }
}

TEST(QR, HalvesGoUpAndFractionsAreDroppedFirst) {
  Scale_guard g(0.8);
  EXPECT_EQ(q::r(6), 8);    // 7.5
  EXPECT_EQ(q::r(-6), -7);  // -7.5
  EXPECT_EQ(q::r(2), 3);
  EXPECT_EQ(q::r(-2), -2);
  // Dropping the fraction goes toward zero. With the half kept, -52.5 / 0.8 = -65.625 would round
  // to -66.
  EXPECT_EQ(q::r(-52.5), -65);  // -52 / 0.8
  EXPECT_EQ(q::r(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
