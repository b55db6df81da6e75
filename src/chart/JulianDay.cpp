#include "chart/JulianDay.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "chart/AngleMath.h"
#include "common/Mask.h"

namespace chart {

namespace {

// Division and remainder rounding toward minus infinity, so that dates before the
// start of the day count convert like any other.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - b * FloorDiv(a, b); }

// The day number of the civil day that holds the Julian day. Values far outside any
// calendar are clamped so that the conversion cannot overflow.
std::int64_t DayNumberOf(double julianDay) {
  const double day = std::floor(julianDay + 0.5);
  constexpr double kLimit = 1e12;
  if (std::isnan(day)) return 0;
  if (day < -kLimit) return static_cast<std::int64_t>(-kLimit);
  if (day > kLimit) return static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(day);
}

struct CalendarDate {
  std::int64_t year;
  std::int64_t month;
  std::int64_t day;
};

// Day number to a calendar date, in the Gregorian or in the Julian calendar.
CalendarDate DateOfDayNumber(std::int64_t dayNumber, bool gregorian) {
  std::int64_t f = dayNumber + 1401;
  if (gregorian) f += FloorDiv(FloorDiv(4 * dayNumber + 274277, 146097) * 3, 4) - 38;
  const std::int64_t e = 4 * f + 3;
  const std::int64_t g = FloorDiv(FloorMod(e, 1461), 4);
  const std::int64_t h = 5 * g + 2;
  CalendarDate date{};
  date.day = FloorDiv(FloorMod(h, 153), 5) + 1;
  date.month = FloorMod(FloorDiv(h, 153) + 2, 12) + 1;
  date.year = FloorDiv(e, 1461) - 4716 + FloorDiv(12 + 2 - date.month, 12);
  return date;
}

std::string IntegerText(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

long CalcJulianDayNumber(double year, double month, double day) {
  // Months counted from a March 4800 years before the year 0.
  const double m = 12.0 * (year + 4800.0) + month - 3.0;
  double j = std::floor(((m - 12.0 * std::floor(m / 12.0)) * 2.0 + 7.0 + 365.0 * m) / 12.0) + day +
             std::floor(m / 48.0) - 32083.0;
  if (j > static_cast<double>(kLastJulianCalendarDayNumber)) {
    j += std::floor(m / 4800.0) - std::floor(m / 1200.0) + 38.0;  // Gregorian correction
  }
  constexpr double kLimit = static_cast<double>(std::numeric_limits<long>::max() / 2);
  if (!(std::fabs(j) < kLimit)) return 0;
  return static_cast<long>(j);
}

double CalcChartJulianDay(const common::ChartInput& input) {
  double clock = static_cast<double>(input.Time);
  if (std::floor(clock) == 12.0) clock -= 12.0;  // 12:xx is the first hour of its half day
  double dayFraction = (DegMinToDecimal(clock) + static_cast<double>(input.TimeZone)) / 24.0;
  if (input.AmPm == "P.M.") dayFraction += 0.5;
  const long dayNumber = CalcJulianDayNumber(input.Year, input.Month, input.Day);
  return static_cast<double>(dayNumber) + dayFraction - 0.5;
}

std::string FormatJulianDayAsDate(double julianDay, int dateOrder) {
  const bool gregorian = julianDay > static_cast<double>(kLastJulianCalendarDayNumber);
  // The millionth of a day keeps a midnight that lies a rounding error short of the
  // day on that day.
  const CalendarDate date = DateOfDayNumber(DayNumberOf(julianDay + 0.000001), gregorian);
  const std::string month = common::FormatNumber(static_cast<double>(date.month), "00");
  const std::string day = common::FormatNumber(static_cast<double>(date.day), "00");
  const std::string year = IntegerText(date.year);
  if (dateOrder == 2) return year + "/" + month + "/" + day;
  if (dateOrder == 1) return day + "/" + month + "/" + year;
  return month + "/" + day + "/" + year;
}

}  // namespace chart
