#pragma once
// Dates and times written by a mask, and date texts read back.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The order of day, month and year in a numeric date text.
enum class DateOrder { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };

struct CivilDate {
  int year;
  int month;
  int day;
  bool operator==(const CivilDate&) const = default;
};

struct DateTime {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
  bool operator==(const DateTime&) const = default;
};

// Writes a date and time by mask. Tokens (letters in any case): "yyyy" year, "yy" year of
// two digits, "mmmm" month name, "mmm" month abbreviation, "mm"/"m" month with/without a
// leading zero, "dd"/"d" day, "hh"/"h" hour, "nn"/"n" minute, "ss"/"s" second, and
// "AM/PM" or "am/pm", which also switches the hours to the 12-hour clock. "mm"/"m" right
// after an hour token (other characters between them aside) are minutes. Every other
// character is copied. "dd mmm yyyy" gives "05 Mar 1990", "h:nn AM/PM" gives "2:07 PM".
std::string FormatDateTime(const DateTime& dateTime, std::string_view mask);

// Reads a date written as three numbers in the given order, separated by "/", "-" or "."
// (the same one twice), or written as "dd mmm yyyy" with the month's English name or
// abbreviation in any letter case, whatever the order (also year first: "1960 Mar 05"). Years of one or two
// digits are 2000-2029 for 0-29 and 1930-1999 for 30-99. Blanks around the date are allowed. Anything else,
// and a date that does not exist, gives nullopt.
std::optional<CivilDate> ReadDate(std::string_view text, DateOrder order);

}  // namespace common
