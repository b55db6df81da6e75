#pragma once
// The swetest program of the ephemeris library, run by the tests to check the charts
// the program computes, and the calendar rule the tests give it its moments with;
// written here on their own, without the code under test.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline constexpr const char* kSwetest = "/usr/bin/swetest";

// x reduced into 0 up to but not including 360.
double Reduce360(double x);
// The distance between two angles on the circle, so that 359.9999999 and 0 are close.
double AngleGap(double a, double b);
// Julian day (UT) of a Gregorian date and decimal hour; the hour may lie outside 0..24.
double GregorianJulianDay(int year, int month, int day, double hour);
// A whole text read as a number; nothing when anything is left over.
std::optional<double> ParseNumber(std::string_view text);

// One swetest row: longitude, speed and declination as printed.
struct SwetestRow {
  double longitude = 0, speed = 0, declination = 0;
};

struct SwetestOutput {
  std::map<std::string, SwetestRow> rows;  // by name, words joined by one blank ("house 1")
  std::vector<std::string> problems;
  bool ran = false;
};

// The bodies (Sun, Moon, Mercury .. Pluto, mean node, mean apogee, Chiron, Juno), the
// obliquity and the houses of the given system letter, for a moment in universal time
// and a place with East longitude and North latitude positive.
SwetestOutput RunSwetest(double julianDayUt, double longitude, double latitude, char houseLetter);

}  // namespace testing_support
