#pragma once
// Angle helpers shared by the chart computation, the listings and the wheels.
// Conversions use common::Pi (3.1415926535), not the full-precision constant, and
// "whole part" always means rounding toward minus infinity.

#include <algorithm>
#include <cmath>

namespace chart {

// A longitude split into sign, degrees within the sign, minutes and seconds.
struct LongitudeSplit {
  double SplitLongitudeValue = 0.0;  // the longitude that was split
  int SignOrAspectCode = 0;          // 1 Aries .. 12 Pisces
  int SplitDegrees = 0;
  int SplitMinutes = 0;
  int SplitSeconds = 0;  // set by SplitLongitudeSeconds only
};

// Sign, whole degrees within the sign and minutes rounded to the nearest whole
// minute; 60 minutes are held at 59, the degree is never carried.
LongitudeSplit SplitLongitude(double longitude);

// Sign, whole degrees, truncated minutes and truncated seconds.
LongitudeSplit SplitLongitudeSeconds(double longitude);

// d.mm (degrees or hours + minutes / 100) to a decimal value; no minute range is
// enforced, so 10.75 gives 11.25. Meant for values of 0 or more.
double DegMinToDecimal(double x);

// Decimal degrees or hours to the d.mm form. Meant for values of 0 or more.
double DecimalToDegMin(double x);

double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);
double SinDeg(double degrees);
double CosDeg(double degrees);

// Rounded to two decimals, halves upward.
double RoundTo2Decimals(double x);

// The angle reduced into 0 (included) up to 360 (excluded); any multiple of 360
// gives 0, negative angles included.
double Normalize360(double x);

// The distance of two longitudes folded into 0..180: more than 180 apart is measured
// the other way round, exactly 180 stays 180. Longitudes are meant to lie in 0..360.
// Written as the smaller of the two ways, which is the same value for every input
// (above 180 the other way is smaller; up to 180 it is not; a NaN stays itself),
// so that the fold compiles to a minimum rather than a branch that two random
// longitudes take half the time.
inline double FoldedSeparation(double longitudeA, double longitudeB) {
  const double separation = std::fabs(longitudeA - longitudeB);
  return std::min(separation, 360 - separation);
}

// A whole value as an int: NaN gives 0 and a value beyond the range of int the end
// it passed, so that a wild argument cannot overflow the conversion.
int ClampToInt(double whole);

// The difference of two declinations' distances from the equator: parallels and
// contra-parallels count alike.
inline double ParallelGap(double declinationA, double declinationB) {
  return std::fabs(std::fabs(declinationA) - std::fabs(declinationB));
}

}  // namespace chart
