#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "chart/JulianDay.h"

namespace {

// Textbook day-number formulas with integer division truncating toward zero, valid
// for positive years; written independently of the month-count formula under test.
long GregorianDayNumber(long y, long m, long d) {
  return (1461 * (y + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12 -
         (3 * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
}
long JulianCalendarDayNumber(long y, long m, long d) {
  return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

common::ChartInput DateInput(int year, int month, int day, float time, const char* amPm, float zone) {
  common::ChartInput input;
  input.Year = static_cast<std::int16_t>(year);
  input.Month = static_cast<std::int16_t>(month);
  input.Day = static_cast<std::int16_t>(day);
  input.Time = time;
  input.AmPm = amPm;
  input.TimeZone = zone;
  return input;
}

TEST(JulianDayTest, DayNumbersOfKnownDates) {
  struct Case {
    int year, month, day;
    long expected;
  };
  const Case cases[] = {
      {2000, 1, 1, 2451545},    // the J2000 epoch
      {-4712, 1, 1, 0},         // day 0 of the count, Julian calendar
      {1582, 10, 15, 2299171},  // last day read in the Julian calendar
      {1582, 10, 4, 2299160},   // the last Julian-calendar day in use
      {1582, 10, 16, 2299162},  // first day read in the Gregorian calendar: 9 less than the 15th
      {1582, 10, 25, 2299171},  // Gregorian 25 October is the same day as Julian 15 October
      {1858, 11, 17, 2400001},  // modified Julian day 0 begins at its midnight
      {1970, 1, 1, 2440588},   {1, 1, 1, 1721424},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(chart::CalcJulianDayNumber(c.year, c.month, c.day), c.expected);
  }
}

TEST(JulianDayTest, DayNumbersAgreeWithIndependentFormulasInBothCalendars) {
  for (int year : {1, 4, 100, 999, 1000, 1200, 1500, 1581, 1582}) {
    for (int month = 1; month <= 12; ++month) {
      if (year == 1582 && month >= 10) continue;  // the switch month is checked above
      for (int day : {1, 15, 28}) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
        EXPECT_EQ(chart::CalcJulianDayNumber(year, month, day), JulianCalendarDayNumber(year, month, day));
      }
    }
  }
  for (int year : {1583, 1600, 1700, 1899, 1900, 1999, 2000, 2024, 2100, 3000}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day : {1, 15, 28}) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
        EXPECT_EQ(chart::CalcJulianDayNumber(year, month, day), GregorianDayNumber(year, month, day));
      }
    }
  }
}

TEST(JulianDayTest, LeapDaysFollowEachCalendar) {
  // 1900 is no Gregorian leap year; 1500 is a Julian one; 2000 is a Gregorian one.
  EXPECT_EQ(chart::CalcJulianDayNumber(1900, 3, 1) - chart::CalcJulianDayNumber(1900, 2, 28), 1);
  EXPECT_EQ(chart::CalcJulianDayNumber(1500, 3, 1) - chart::CalcJulianDayNumber(1500, 2, 29), 1);
  EXPECT_EQ(chart::CalcJulianDayNumber(1500, 3, 1) - chart::CalcJulianDayNumber(1500, 2, 28), 2);
  EXPECT_EQ(chart::CalcJulianDayNumber(2000, 3, 1) - chart::CalcJulianDayNumber(2000, 2, 28), 2);
}

TEST(JulianDayTest, ChartJulianDayFromClockTimeZoneAndAmPm) {
  const double j2000 = 2451545.0;
  struct Case {
    const char* what;
    float time;
    const char* amPm;
    float zone;
    double expected;
  };
  const Case cases[] = {
      {"noon", 12.00f, "P.M.", 0.0f, j2000},
      {"midnight", 12.00f, "A.M.", 0.0f, j2000 - 0.5},
      {"12:45 A.M. counts as 0:45", 12.45f, "A.M.", 0.0f, j2000 - 0.5 + 0.75 / 24},
      {"12:15 P.M. counts as 12:15", 12.15f, "P.M.", 0.0f, j2000 + 0.25 / 24},
      {"3:30 P.M. New York winter", 3.30f, "P.M.", 5.0f, j2000 + 0.354167},
      {"11 P.M. New York: next day in UT", 11.00f, "P.M.", 5.0f, j2000 - 0.5 + 1.0 + 4.0 / 24},
      {"minutes are hundredths", 3.59f, "A.M.", 0.0f, j2000 - 0.5 + (3 + 59.0 / 60) / 24},
      {"East zone", 10.00f, "A.M.", -5.5f, j2000 - 0.5 + 4.5 / 24},
      {"East zone: previous day in UT", 1.00f, "A.M.", -3.0f, j2000 - 0.5 - 2.0 / 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(chart::CalcChartJulianDay(DateInput(2000, 1, 1, c.time, c.amPm, c.zone)), c.expected, 1e-6);
  }
}

TEST(JulianDayTest, ChartJulianDayKeepsTheCalendarOfTheTypedDate) {
  EXPECT_DOUBLE_EQ(chart::CalcChartJulianDay(DateInput(1582, 10, 15, 12.0f, "P.M.", 0.0f)), 2299171.0);
  EXPECT_DOUBLE_EQ(chart::CalcChartJulianDay(DateInput(1582, 10, 16, 12.0f, "P.M.", 0.0f)), 2299162.0);
  EXPECT_DOUBLE_EQ(chart::CalcChartJulianDay(DateInput(1582, 10, 4, 12.0f, "A.M.", 0.0f)), 2299159.5);
}

TEST(JulianDayTest, DateTextInEveryDateOrder) {
  struct Case {
    double julianDay;
    int dateOrder;
    const char* expected;
  };
  const Case cases[] = {
      {2451544.5, 0, "01/01/2000"},  {2451544.5, 1, "01/01/2000"}, {2451544.5, 2, "2000/01/01"},
      {2451544.5, 5, "01/01/2000"},  // an unknown order reads month/day/year
      {2451544.5, -1, "01/01/2000"}, {2448320.5, 0, "03/05/1991"}, {2448320.5, 1, "05/03/1991"},
      {2448320.5, 2, "1991/03/05"},  {2085943.0, 0, "01/01/999"},  // no fill of a short year
      {2085943.0, 2, "999/01/01"},   {0.0, 0, "01/01/-4712"},      // negative years keep their sign
      {-0.5, 1, "01/01/-4712"},      {-1.0, 2, "-4713/12/31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.julianDay);
    EXPECT_EQ(chart::FormatJulianDayAsDate(c.julianDay, c.dateOrder), c.expected) << "order " << c.dateOrder;
  }
}

TEST(JulianDayTest, DateTextSwitchesCalendarAbove2299171) {
  EXPECT_EQ(chart::FormatJulianDayAsDate(2299171.0, 0), "10/15/1582");   // exactly: Julian calendar
  EXPECT_EQ(chart::FormatJulianDayAsDate(2299171.25, 0), "10/25/1582");  // above: Gregorian
  EXPECT_EQ(chart::FormatJulianDayAsDate(2299161.0, 0), "10/05/1582");   // Julian, though Gregorian 15th
  EXPECT_EQ(chart::FormatJulianDayAsDate(2299172.0, 0), "10/26/1582");
  EXPECT_EQ(chart::FormatJulianDayAsDate(2299160.0, 0), "10/04/1582");
}

TEST(JulianDayTest, DateTextOfMidnightsAndTheDayBefore) {
  // A midnight a hair short of the day still names the day; a minute earlier does not.
  EXPECT_EQ(chart::FormatJulianDayAsDate(2451544.5 - 1e-9, 0), "01/01/2000");
  EXPECT_EQ(chart::FormatJulianDayAsDate(2451544.5 - 1.0 / 1440, 0), "12/31/1999");
  EXPECT_EQ(chart::FormatJulianDayAsDate(2451545.4999, 0), "01/01/2000");
}

TEST(JulianDayTest, DateTextTurnsTheDayNumberBackIntoItsDate) {
  struct Span {
    int year;
    int firstMonth;
    int lastMonth;
  };
  // Around the calendar switch (both sides), the 1900 and 2000 leap rules and a Julian
  // leap year.
  const Span spans[] = {{1582, 1, 9},  {1582, 11, 12}, {1583, 1, 12}, {1500, 1, 12},
                        {1900, 1, 12}, {2000, 1, 12},  {2024, 1, 12}};
  const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const Span& span : spans) {
    const bool gregorian = span.year > 1582;
    const bool leap = gregorian ? (span.year % 4 == 0 && (span.year % 100 != 0 || span.year % 400 == 0))
                                : span.year % 4 == 0;
    for (int month = span.firstMonth; month <= span.lastMonth; ++month) {
      const int days = monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
      for (int day = 1; day <= days; ++day) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "%04d/%02d/%02d", span.year, month, day);
        const long number = chart::CalcJulianDayNumber(span.year, month, day);
        ASSERT_EQ(chart::FormatJulianDayAsDate(number - 0.5, 2), expected);  // at midnight
        ASSERT_EQ(chart::FormatJulianDayAsDate(number + 0.4, 2), expected);  // late evening
      }
    }
  }
}

}  // namespace
