/*
 * Pins the numeric behaviour of the chart angle helpers: splitting a longitude into sign, degrees
 * and minutes, converting units, rounding, reducing to one turn, folding a difference and clamping
 * to int. The tests share no state and can run in any order. Most walk a table of inputs with
 * worked results, and two add a sweep over many values. Exact comparison is used where the result
 * must be bit for bit right, a tolerance where binary fractions get in the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "chart/AngleMath.h"
#include "common/Tables.h"

namespace {

// Signs count from 1 and each starts on its own boundary: 45.5 is 15.5 degrees into the second
// sign, so it gives 2, 15, 30, while 30.0 already belongs to sign 2 at 0 degrees.
TEST(AngleMathTest, SplitLongitudeRoundsMinutesWithoutCarrying) {
  struct Case {
    double longitude;
    int sign, degrees, minutes;
  };
  const Case cases[] = {
      {45.5, 2, 15, 30}, {29.999, 1, 29, 59},  // 59.94 minutes round to 60, held at 59
      {30.0, 2, 0, 0},   {359.99, 12, 29, 59},
      {0.0, 1, 0, 0},    {359.0, 12, 29, 0},  // 359 / 30 leaves 28.99999...: rounded, not cut to 28
      {89.0, 3, 29, 0},  {10.125, 1, 10, 8},  // 7.5 minutes round up
      {10.1, 1, 10, 6},  {180.0, 7, 0, 0},
  };
  for (const Case& c : cases) {
    const chart::LongitudeSplit split = chart::SplitLongitude(c.longitude);
    SCOPED_TRACE(c.longitude);
    // The input comes back untouched beside the rounded parts, hence the exact comparison.
    EXPECT_EQ(split.SplitLongitudeValue, c.longitude);
    EXPECT_EQ(split.SignOrAspectCode, c.sign);
    EXPECT_EQ(split.SplitDegrees, c.degrees);
    EXPECT_EQ(split.SplitMinutes, c.minutes);
  }
}

// Worked case: 12.3456 leaves 0.3456 * 60 = 20.736, so 20 minutes, and 0.736 * 60 = 44.16, so 44
// seconds. Nothing is rounded at either step, unlike the minutes of SplitLongitude.
TEST(AngleMathTest, SplitLongitudeSecondsTruncatesMinutesAndSeconds) {
  struct Case {
    double longitude;
    int sign, degrees, minutes, seconds;
  };
  const Case cases[] = {
      {12.3456, 1, 12, 20, 44}, {45.5, 2, 15, 30, 0},
      {29.999, 1, 29, 59, 56},  // truncated: no rounding up to the next minute
      {359.0, 12, 29, 0, 0},    {200.75, 7, 20, 45, 0},
  };
  for (const Case& c : cases) {
    const chart::LongitudeSplit split = chart::SplitLongitudeSeconds(c.longitude);
    SCOPED_TRACE(c.longitude);
    EXPECT_EQ(split.SignOrAspectCode, c.sign);
    EXPECT_EQ(split.SplitDegrees, c.degrees);
    EXPECT_EQ(split.SplitMinutes, c.minutes);
    EXPECT_EQ(split.SplitSeconds, c.seconds);
  }
}

TEST(AngleMathTest, DegreesAndMinutesConversions) {
  // The digits after the point are minutes, not a fraction: 10.30 is 10 degrees 30 minutes, or
  // 10.5. In 10.75 the 75 minutes simply add 1.25 degrees.
  EXPECT_NEAR(chart::DegMinToDecimal(10.30), 10.5, 1e-12);
  EXPECT_NEAR(chart::DegMinToDecimal(0.45), 0.75, 1e-12);
  EXPECT_NEAR(chart::DegMinToDecimal(10.75), 11.25, 1e-12);  // no minute range enforced
  EXPECT_EQ(chart::DegMinToDecimal(7.0), 7.0);
  EXPECT_NEAR(chart::DecimalToDegMin(10.5), 10.3, 1e-12);
  EXPECT_NEAR(chart::DecimalToDegMin(0.75), 0.45, 1e-12);
  EXPECT_EQ(chart::DecimalToDegMin(0.0), 0.0);

  // Round trip over valid d.mm values: degrees 0..359, minutes 0..59.
  for (int d = 0; d < 360; d += 7) {
    for (int m = 0; m < 60; m += 11) {
      const double dmm = d + m / 100.0;
      EXPECT_NEAR(chart::DecimalToDegMin(chart::DegMinToDecimal(dmm)), dmm, 1e-9)
          << d << " deg " << m << " min";
    }
  }
}

TEST(AngleMathTest, ConversionsUseTheTenDecimalPi) {
  EXPECT_DOUBLE_EQ(chart::DegreesToRadians(180.0), 3.1415926535);
  // The ten-decimal constant falls about 8.98e-11 short of the real pi, so this fails if the
  // helper is switched to the full constant.
  EXPECT_GT(std::abs(chart::DegreesToRadians(180.0) - std::numbers::pi), 8e-11);
  EXPECT_DOUBLE_EQ(chart::RadiansToDegrees(3.1415926535), 180.0);
  EXPECT_DOUBLE_EQ(chart::RadiansToDegrees(std::numbers::pi), 180.0 * std::numbers::pi / common::Pi);
  EXPECT_DOUBLE_EQ(chart::DegreesToRadians(-90.0), -common::Pi / 2);

  EXPECT_NEAR(chart::SinDeg(30.0), 0.5, 1e-10);
  // The sine is flat at 90 degrees, so the short pi has no visible effect here and the tolerance
  // can be far tighter than at 30.
  EXPECT_NEAR(chart::SinDeg(90.0), 1.0, 1e-15);
  EXPECT_NEAR(chart::CosDeg(60.0), 0.5, 1e-10);
  EXPECT_NEAR(chart::CosDeg(180.0), -1.0, 1e-15);
  // The short pi leaves about 9e-11 of the half turn uncovered: sin(180) and
  // cos(90) come out at that residue instead of the full constant's 1e-16.
  EXPECT_NEAR(chart::SinDeg(180.0), std::numbers::pi - common::Pi, 1e-15);
  EXPECT_NEAR(chart::CosDeg(90.0), (std::numbers::pi - common::Pi) / 2, 1e-15);
}

// Ties go towards plus infinity, not away from zero: 0.125 becomes 0.13 but -0.125 becomes -0.12.
// Both are exact in binary, so they are true ties.
TEST(AngleMathTest, RoundTo2DecimalsRoundsHalvesUpward) {
  struct Case {
    double value, expected;
  };
  const Case cases[] = {
      {28.9999999, 29.0}, {1.234, 1.23}, {0.125, 0.13}, {-0.125, -0.12},
      {-1.236, -1.24},    {0.0, 0.0},    {12.0, 12.0},  {-28.9999999, -29.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(chart::RoundTo2Decimals(c.value), c.expected, 1e-12) << c.value;
}

TEST(AngleMathTest, Normalize360ReducesIntoZeroUpToThreeSixty) {
  struct Case {
    double value, expected;
  };
  const Case cases[] = {
      {-10.0, 350.0}, {360.0, 0.0}, {720.0, 0.0},    {-360.0, 0.0}, {-720.0, 0.0}, {359.5, 359.5},
      {0.0, 0.0},     {725.0, 5.0}, {-370.0, 350.0}, {-1e-20, 0.0},  // 360 - 1e-20 is 360 in double
                                                                     // precision: the same angle as 0
  };
  for (const Case& c : cases) EXPECT_EQ(chart::Normalize360(c.value), c.expected) << c.value;

  for (double x = -1000.0; x <= 1000.0; x += 0.37) {
    const double reduced = chart::Normalize360(x);
    EXPECT_GE(reduced, 0.0) << x;
    EXPECT_LT(reduced, 360.0) << x;
    // The reduced value may differ from x only by whole turns. std::remainder picks the nearest
    // multiple of 360, so an error on either side shows as a small number.
    EXPECT_NEAR(std::remainder(reduced - x, 360.0), 0.0, 1e-9) << x;
  }
}

// The values are those the separate folds of the search, the wheels, the aspect
// lists and the pair scoring gave, all alike, before they became this one.
TEST(AngleMathTest, FoldedSeparationTakesTheShorterWayRoundInEitherOrder) {
  struct Case {
    double a, b, separation;
  };
  const Case cases[] = {
      {0, 0, 0},      {10, 20, 10},          {20, 10, 10},      {0, 180, 180},     {180, 0, 180},
      {90, 270, 180}, {179.99, 359.99, 180}, {0, 180.5, 179.5}, {180.5, 0, 179.5}, {350, 10, 20},
      {10, 350, 20},  {100, 290, 170},       {290, 100, 170},   {359.99, 0, 0.01}, {0, 359.99, 0.01},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(chart::FoldedSeparation(c.a, c.b), c.separation, 1e-9) << c.a << " " << c.b;
    // Swapping the arguments must give the identical double, not just a close one.
    EXPECT_EQ(chart::FoldedSeparation(c.a, c.b), chart::FoldedSeparation(c.b, c.a)) << c.a << " " << c.b;
  }
}

// Converting a double outside the range of int is undefined in C++, so the limits are applied
// first. Infinity ends at the limit, and NaN, which has no nearest int, gives 0.
TEST(AngleMathTest, ClampToIntKeepsWildValuesInsideTheRangeOfInt) {
  struct Case {
    double value;
    int expected;
  };
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const Case cases[] = {{12, 12},
                        {-3, -3},
                        {2147483647.0, kMax},
                        {1e300, kMax},
                        {-2147483648.0, kMin},
                        {-1e300, kMin},
                        {std::nan(""), 0},
                        {std::numeric_limits<double>::infinity(), kMax}};
  for (const Case& c : cases) EXPECT_EQ(chart::ClampToInt(c.value), c.expected) << c.value;
}

}  // namespace
