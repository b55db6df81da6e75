/*
 * Checks FormatDateTime, which fills a mask from a date and time, and ReadDate, which turns a text
 * into a date or returns nothing. Most of the checks are tables of inputs with their expected
 * results, tried in a loop that names the failing input. The last test joins the two functions by
 * reading back what was written, so a change to either one's idea of a mask or an order shows
 * there.
 */
#include <gtest/gtest.h>

#include "common/DateText.h"

namespace common {
namespace {

struct FormatCase {
  DateTime dateTime;
  const char* mask;
  const char* expected;
};

// The letter m means minutes when the token before it was an hour, whatever separator stands
// between, and the month otherwise: "hh mm" gives 14 07, but "hh dd mm" gives 14 05 03 because the
// day comes between. Three or more m's name the month even after an hour. An AM/PM anywhere later
// in the mask already turns the hour to the twelve-hour clock, where 0 and 12 are both written as
// 12. Letters left over from a token are copied, so "yyy" gives 90y.
TEST(FormatDateTime, WritesDateAndTimeTokens) {
  // The month (3) and the minute (7) differ, so a wrong reading of m shows, and the single digits
  // show whether a token pads with a zero.
  const DateTime afternoon{1990, 3, 5, 14, 7, 9};
  const DateTime morning{2005, 11, 23, 0, 30, 0};
  const FormatCase cases[] = {
      {afternoon, "dd mmm yyyy", "05 Mar 1990"},
      {afternoon, "mmddyyyy", "03051990"},
      {afternoon, "d/m/yy", "5/3/90"},
      {afternoon, "mmmm d, yyyy", "March 5, 1990"},
      {afternoon, "DD MMM YYYY", "05 Mar 1990"},
      {afternoon, "hh:mm:ss", "14:07:09"},
      {afternoon, "h:n:s", "14:7:9"},
      {afternoon, "hh:nn", "14:07"},
      {afternoon, "h:nn AM/PM", "2:07 PM"},
      {afternoon, "hh:nn am/pm", "02:07 pm"},
      {morning, "h:nn AM/PM", "12:30 AM"},
      {morning, "hh:nn", "00:30"},
      {DateTime{2005, 1, 1, 12, 0, 0}, "h AM/PM", "12 PM"},
      {morning, "yyyy-mm-dd hh:mm", "2005-11-23 00:30"},
      {morning, "yy", "05"},
      {DateTime{2000, 1, 1, 0, 0, 0}, "yy", "00"},
      {morning, "mmm", "Nov"},
      {afternoon, "hh mm", "14 07"},
      {afternoon, "mm hh", "03 14"},
      {afternoon, "hh dd mm", "14 05 03"},
      {afternoon, "hh:mmm", "14:Mar"},
      {afternoon, "[y] x", "[y] x"},
      {afternoon, "yyy", "90y"},
      {afternoon, "", ""},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatDateTime(c.dateTime, c.mask), c.expected) << c.mask;
}

struct DateReadCase {
  const char* text;
  DateOrder order;
  CivilDate expected;
};

// One- and two-digit years are placed in a century: 0 to 29 become 2000 to 2029, and 30 to 99
// become 1930 to 1999. A year of three digits is taken as it stands, so 999 stays 999.
TEST(ReadDate, ReadsNumericDatesInTheGivenOrder) {
  const DateReadCase cases[] = {
      {"12/31/1990", DateOrder::MonthDayYear, {1990, 12, 31}},
      {"31/12/1990", DateOrder::DayMonthYear, {1990, 12, 31}},
      {"1990/12/31", DateOrder::YearMonthDay, {1990, 12, 31}},
      {"3-5-1990", DateOrder::MonthDayYear, {1990, 3, 5}},
      {"3-5-1990", DateOrder::DayMonthYear, {1990, 5, 3}},
      {"05.03.1990", DateOrder::DayMonthYear, {1990, 3, 5}},
      {"  1/2/2003  ", DateOrder::MonthDayYear, {2003, 1, 2}},
      {"1/2/29", DateOrder::MonthDayYear, {2029, 1, 2}},
      {"1/2/30", DateOrder::MonthDayYear, {1930, 1, 2}},
      {"1/2/00", DateOrder::MonthDayYear, {2000, 1, 2}},
      {"1/2/99", DateOrder::MonthDayYear, {1999, 1, 2}},
      {"1/2/5", DateOrder::MonthDayYear, {2005, 1, 2}},
      {"90/12/31", DateOrder::YearMonthDay, {1990, 12, 31}},
      {"2/29/2000", DateOrder::MonthDayYear, {2000, 2, 29}},
      {"2/29/1996", DateOrder::MonthDayYear, {1996, 2, 29}},
      {"1/1/999", DateOrder::MonthDayYear, {999, 1, 1}},
  };
  for (const DateReadCase& c : cases) {
    std::optional<CivilDate> date = ReadDate(c.text, c.order);
    // Reading an empty optional is undefined, so a failed case must end the test before the next
    // line.
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_EQ(*date, c.expected) << c.text;
  }
}

// A month name settles which part is which, so the order argument makes no difference. The name
// may be the three-letter form or the full one, in any case, and a two-digit year gets its century
// as in numeric dates.
TEST(ReadDate, ReadsTheNamesFileFormInAnyOrder) {
  const DateReadCase cases[] = {
      {"05 Jan 1990", DateOrder::MonthDayYear, {1990, 1, 5}},
      {"05 jan 1990", DateOrder::DayMonthYear, {1990, 1, 5}},
      {"5 JAN 1990", DateOrder::YearMonthDay, {1990, 1, 5}},
      {"31 December 1999", DateOrder::MonthDayYear, {1999, 12, 31}},
      {"1 sePTember 2001", DateOrder::MonthDayYear, {2001, 9, 1}},
      {" 29 Feb 2024 ", DateOrder::MonthDayYear, {2024, 2, 29}},
      {"10  May  85", DateOrder::MonthDayYear, {1985, 5, 10}},
      {"1960 Mar 05", DateOrder::YearMonthDay, {1960, 3, 5}},  // the year-first rewrite of the names file
  };
  for (const DateReadCase& c : cases) {
    std::optional<CivilDate> date = ReadDate(c.text, c.order);
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_EQ(*date, c.expected) << c.text;
  }
}

// A text that does not fit the given order is refused, not tried in another: 31/12/1990 fails as
// month-day-year. Days are checked against the month's length and the leap year rule, so 2/29/1900
// fails. Both separators must be the same, a numeric month has at most two digits, and a year at
// most four.
TEST(ReadDate, RefusesTextsThatAreNotDates) {
  const struct {
    const char* text;
    DateOrder order;
  } cases[] = {
      {"", DateOrder::MonthDayYear},
      {"   ", DateOrder::MonthDayYear},
      {"13/1/1990", DateOrder::MonthDayYear},
      {"0/1/1990", DateOrder::MonthDayYear},
      {"4/31/1990", DateOrder::MonthDayYear},
      {"2/29/1990", DateOrder::MonthDayYear},
      {"2/29/1900", DateOrder::MonthDayYear},
      {"1/0/1990", DateOrder::MonthDayYear},
      {"31/12/1990", DateOrder::MonthDayYear},
      {"12/31/1990", DateOrder::DayMonthYear},
      {"12/31/1990", DateOrder::YearMonthDay},
      {"1/2", DateOrder::MonthDayYear},
      {"1/2/3/4", DateOrder::MonthDayYear},
      {"1/2-1990", DateOrder::MonthDayYear},
      {"1 2 1990", DateOrder::MonthDayYear},
      {"1//1990", DateOrder::MonthDayYear},
      {"1/2/1990x", DateOrder::MonthDayYear},
      {"a1/2/1990", DateOrder::MonthDayYear},
      {"001/2/1990", DateOrder::MonthDayYear},
      {"1/2/19900", DateOrder::MonthDayYear},
      {"1/2/-5", DateOrder::MonthDayYear},
      {"+1/2/1990", DateOrder::MonthDayYear},
      {"05 Jam 1990", DateOrder::MonthDayYear},
      {"05 Ja 1990", DateOrder::MonthDayYear},
      {"31 Apr 1990", DateOrder::MonthDayYear},
      {"05Jan1990", DateOrder::MonthDayYear},
      {"Jan 05 1990", DateOrder::MonthDayYear},
      {"05 Jan", DateOrder::MonthDayYear},
      {"05 Jan 1990 x", DateOrder::MonthDayYear},
      {"05-Jan-1990", DateOrder::MonthDayYear},
      {"1990/1/2", DateOrder::MonthDayYear},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadDate(c.text, c.order).has_value()) << '"' << c.text << '"';
}

TEST(ReadDate, ReadsBackWhatFormatDateTimeWrites) {
  // Day and month are both below 13, so a mix-up would yield a valid but different date, 6
  // September, and fail the comparison.
  const DateTime moment{1987, 6, 9, 0, 0, 0};
  const CivilDate date{1987, 6, 9};
  EXPECT_EQ(ReadDate(FormatDateTime(moment, "mm/dd/yyyy"), DateOrder::MonthDayYear), date);
  EXPECT_EQ(ReadDate(FormatDateTime(moment, "dd.mm.yyyy"), DateOrder::DayMonthYear), date);
  EXPECT_EQ(ReadDate(FormatDateTime(moment, "yyyy-mm-dd"), DateOrder::YearMonthDay), date);
  EXPECT_EQ(ReadDate(FormatDateTime(moment, "dd mmm yyyy"), DateOrder::YearMonthDay), date);
}

}  // namespace
}  // namespace common
