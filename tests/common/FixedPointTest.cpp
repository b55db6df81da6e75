#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "common/FixedPoint.h"
#include "common/Mask.h"

namespace common {
namespace {

std::string MaskWith(int decimals) { return "0." + std::string(static_cast<std::size_t>(decimals), '0'); }

void ExpectSameAsMask(double value, int decimals) {
  EXPECT_EQ(FixedPointText(value, decimals), FormatNumber(value, MaskWith(decimals)))
      << std::hexfloat << value << std::defaultfloat << " (" << value << ") with " << decimals << " decimals";
}

TEST(FixedPointText, WritesWhatTheMaskWrites) {
  const double kMax = std::numeric_limits<double>::max();
  const double cases[] = {
      0,
      -0.0,
      5,
      -5,
      0.5,
      12.345,
      999.995,
      9.999,
      0.996,
      123456.7,
      // A 5 in the third decimal, as written and after the 15 significant digits
      // (1.005 and 2.675 lie a little below, 0.125 exactly on it).
      0.005,
      0.015,
      0.125,
      1.005,
      2.675,
      10.065,
      1234.565,
      -0.125,
      -1.005,
      -2.675,
      // Just below a 5 that the 15 digits round up, and one the 15 digits keep.
      0.00499999999999999,
      0.004999999999999999,
      1.0049999999999999,
      0.0049999999,
      // A tie in the sixteenth digit: the 15 digits round it to even, before the
      // half-away rounding of the decimals.
      1234567890123.125,
      1234567890123.375,
      99999999999999.995,
      // Negatives that round to zero, and the first that does not.
      -0.001,
      -0.004,
      -0.0049999,
      -1e-9,
      -1e-300,
      -0.005,
      -0.0051,
      // Carries into a new whole digit.
      9.995,
      99.995,
      999999.995,
      -9.995,
      // The widest values, on both sides of the fast range's limit.
      999999999999999.9,
      999999999999999.0,
      1e15,
      -1e15,
      1.5e15,
      1e20,
      -1e20,
      1e300,
      kMax,
      -kMax,
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
  };
  for (double value : cases) {
    for (int decimals = 1; decimals <= 6; ++decimals) ExpectSameAsMask(value, decimals);
  }
  // The masks with a leading '#' write the same text.
  EXPECT_EQ(FixedPointText(-12.345, 2), FormatNumber(-12.345, "#0.00"));
  EXPECT_EQ(FixedPointText(0.05, 1), FormatNumber(0.05, "#0.0"));
}

// Every hundredth and thousandth near the rounding points, and the doubles next to
// them, where a formatter that rounds the binary value once goes wrong.
TEST(FixedPointText, WritesWhatTheMaskWritesAroundEveryRoundingPoint) {
  for (std::int64_t k = -200000; k <= 200000; k += 7) {
    const double value = static_cast<double>(k) / 1000;
    for (double v : {value, std::nextafter(value, 1e300), std::nextafter(value, -1e300)}) {
      ExpectSameAsMask(v, 2);
      ExpectSameAsMask(v, 1);
      ExpectSameAsMask(v * 1e9 + 0.005, 2);
    }
  }
}

TEST(FixedPointText, WritesWhatTheMaskWritesOverRandomScales) {
  std::mt19937_64 random(20261217);
  std::uniform_real_distribution<double> exponent(-9, 16);
  std::uniform_real_distribution<double> sign(-1, 1);
  for (int n = 0; n < 200000; ++n) {
    const double value = std::copysign(std::pow(10.0, exponent(random)), sign(random));
    ExpectSameAsMask(value, 1 + n % 6);
  }
}

TEST(FixedPointText, AppendsToWhatStandsBefore) {
  std::string text = "P =";
  AppendFixedPoint(text, 12.345, 2);
  text += ",";
  AppendFixedPoint(text, -0.004, 2);
  EXPECT_EQ(text, "P =12.35,0.00");
}

}  // namespace
}  // namespace common
