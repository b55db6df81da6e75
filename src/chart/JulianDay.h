#pragma once
// The chart's own Julian days: a calendar formula from the typed date, clock time,
// zone and A.M./P.M., the whole day number of a date, and a Julian day back to a
// numeric date text. Dates up to 15 October 1582 count in the Julian calendar, later
// ones in the Gregorian calendar.

#include <string>

#include "common/ChartTypes.h"

namespace chart {

// The last day number that still counts as a Julian-calendar date (15 October 1582).
inline constexpr long kLastJulianCalendarDayNumber = 2299171;

// The whole Julian day number of a date (the Julian day at its noon). The date is read
// in the Julian calendar; when that gives more than kLastJulianCalendarDayNumber it is
// read in the Gregorian calendar instead, so 16 October 1582 follows 4 October 1582.
long CalcJulianDayNumber(double year, double month, double day);

// The Julian day of a chart's moment in universal time, from its date, its clock time
// (hours + minutes / 100 on the 12-hour clock, 12:xx counting as 0:xx), its "P.M." word
// and its zone (hours, West positive).
double CalcChartJulianDay(const common::ChartInput& input);

// The calendar date of a Julian day as a numeric text: month and day of two digits, the
// year as it stands (no fill, a negative year keeps its sign), joined with "/" in the
// date order: 2 year/month/day, 1 day/month/year, any other value month/day/year. Days
// above kLastJulianCalendarDayNumber are read in the Gregorian calendar, the others in
// the Julian calendar.
std::string FormatJulianDayAsDate(double julianDay, int dateOrder);

}  // namespace chart
