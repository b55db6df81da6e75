#include "chart/AngleMath.h"

#include <cmath>
#include <limits>

#include "common/Tables.h"

namespace chart {

int ClampToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

namespace {

// Steps shared by both splitters: sign and degrees from the whole degrees, and the
// minutes with their fraction.
LongitudeSplit SplitSignAndDegrees(double x, double& minutesWithFraction) {
  LongitudeSplit split;
  split.SplitLongitudeValue = x;
  const double w = std::floor(x);
  const double signPart = std::floor(w / 30.0);
  split.SignOrAspectCode = ClampToInt(signPart + 1.0);
  // Rounded before truncation so that 28.9999999 is not cut to 28.
  split.SplitDegrees = ClampToInt(std::floor(RoundTo2Decimals((w / 30.0 - signPart) * 30.0)));
  minutesWithFraction = (x - w) * 60.0;
  return split;
}

}  // namespace

LongitudeSplit SplitLongitude(double longitude) {
  double f = 0.0;
  LongitudeSplit split = SplitSignAndDegrees(longitude, f);
  int minutes = ClampToInt(std::floor(f + 0.5));
  if (minutes == 60) minutes = 59;
  split.SplitMinutes = minutes;
  return split;
}

LongitudeSplit SplitLongitudeSeconds(double longitude) {
  double f = 0.0;
  LongitudeSplit split = SplitSignAndDegrees(longitude, f);
  const double wholeMinutes = std::floor(f);
  split.SplitMinutes = ClampToInt(wholeMinutes);
  split.SplitSeconds = ClampToInt(std::floor((f - wholeMinutes) * 60.0));
  return split;
}

double DegMinToDecimal(double x) {
  const double whole = std::floor(x);
  return whole + 100.0 * (x - whole) / 60.0;
}

double DecimalToDegMin(double x) {
  const double whole = std::floor(x);
  return whole + 60.0 * (x - whole) / 100.0;
}

double DegreesToRadians(double degrees) { return common::Pi * degrees / 180.0; }

double RadiansToDegrees(double radians) { return 180.0 * radians / common::Pi; }

double SinDeg(double degrees) { return std::sin(common::Pi * degrees / 180.0); }

double CosDeg(double degrees) { return std::cos(common::Pi * degrees / 180.0); }

double RoundTo2Decimals(double x) { return std::floor(100.0 * x + 0.5) / 100.0; }

double Normalize360(double x) {
  const double reduced = x - 360.0 * std::floor(x / 360.0);
  // A tiny negative angle reduces to 360 - tiny, which rounds to exactly 360 in
  // double precision; that is the same angle as 0.
  return reduced >= 360.0 ? 0.0 : reduced;
}

}  // namespace chart
