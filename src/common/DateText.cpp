/*
 * Turns dates and times into text by a mask, and date texts back into checked calendar dates. For
 * writing, Tokenize first cuts the whole mask into tokens and FormatDateTime then writes them one
 * by one. For reading, ReadDate tries the numeric form and then the form with a month name, and
 * both hand their three parts to Checked, which refuses dates that do not exist. The two halves
 * share no state, and letters and digits are tested as ASCII whatever the locale.
 */
#include "common/DateText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <vector>

#include "common/CharClass.h"
#include "common/Tables.h"

namespace common {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) { return Lower(x) == Lower(y); };
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// ---- Writing ------------------------------------------------------------------------

enum class Field {
  // For month, day, hour, minute and second, the 2 or 1 at the end of a name is the least number
  // of digits written.
  Literal,
  Year4,
  Year2,
  MonthName,
  MonthAbbreviation,
  Month2,
  Month1,
  Day2,
  Day1,
  Hour2,
  Hour1,
  Minute2,
  Minute1,
  Second2,
  Second1,
  AmPmUpper,
  AmPmLower
};

struct Token {
  Field field;
  // Holds the mask's character for Field::Literal and stays '\0' for the other fields.
  char literal = '\0';
};

// The length of the run of letter c (in any case) at the start of text, at most max.
std::size_t RunLength(std::string_view text, char c, std::size_t max) {
  std::size_t n = 0;
  while (n < text.size() && n < max && Lower(text[n]) == c) ++n;
  return n;
}

// Splits a mask into tokens; "m" and "mm" after an hour token become minutes.
std::vector<Token> Tokenize(std::string_view mask) {
  std::vector<Token> tokens;
  // Set by an hour token, kept across literals and cleared by any other token. In "h:mm" the "mm"
  // is minutes, but in "h:nn mm" the "nn" has cleared the flag and "mm" is the month.
  bool afterHour = false;
  for (std::size_t i = 0; i < mask.size();) {
    std::string_view rest = mask.substr(i);
    char c = Lower(rest.front());
    std::size_t length = 1;
    Field field = Field::Literal;
    // Tested as a whole before the single letters, as otherwise the "m" in it would be read as a
    // month. The first letter alone chooses the case of the output.
    if (EqualsIgnoringCase(rest.substr(0, 5), "am/pm")) {
      length = 5;
      field = rest.front() == 'a' ? Field::AmPmLower : Field::AmPmUpper;
    } else if (c == 'y') {
      std::size_t run = RunLength(rest, 'y', 4);
      // A single "y" stays a literal. A run of three is taken as "yy" and a literal "y", so 1990
      // comes out as "90y".
      if (run >= 2) {
        length = run == 4 ? 4 : 2;
        field = run == 4 ? Field::Year4 : Field::Year2;
      }
    } else if (c == 'm') {
      length = RunLength(rest, 'm', 4);
      // Indexed by the run length, which is at least 1 here, so the first entry only fills the
      // place of 0.
      static constexpr std::array<Field, 5> months = {Field::Literal, Field::Month1, Field::Month2,
                                                      Field::MonthAbbreviation, Field::MonthName};
      field = months[length];
      if (afterHour && field == Field::Month1) field = Field::Minute1;
      if (afterHour && field == Field::Month2) field = Field::Minute2;
    } else if (c == 'd' || c == 'h' || c == 'n' || c == 's') {
      // Longer runs are split: "ddd" becomes "dd" and "d", which writes day 5 as "055".
      length = RunLength(rest, c, 2);
      bool two = length == 2;
      field = c == 'd'   ? (two ? Field::Day2 : Field::Day1)
              : c == 'h' ? (two ? Field::Hour2 : Field::Hour1)
              : c == 'n' ? (two ? Field::Minute2 : Field::Minute1)
                         : (two ? Field::Second2 : Field::Second1);
    }
    // A literal is one character long and keeps the letter case of the mask.
    tokens.push_back({field, field == Field::Literal ? rest.front() : '\0'});
    if (field != Field::Literal) afterHour = field == Field::Hour1 || field == Field::Hour2;
    i += length;
  }
  return tokens;
}

// Pads with zeros on the left and never cuts: with two digits, 5 gives "05" and 1990 stays "1990".
// Negative values are not padded.
void AppendNumber(std::string& out, int value, int minimumDigits) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
  if (value >= 0 && digits.size() < static_cast<std::size_t>(minimumDigits))
    out.append(static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
  out += digits;
}

std::string_view MonthText(int month, bool full) {
  // A month outside 1 to 12 gives an empty text instead of reading beyond the name tables.
  if (month < 1 || month > 12) return {};
  return full ? MonthNames[static_cast<std::size_t>(month - 1)]
              : MonthAbbreviations[static_cast<std::size_t>(month - 1)];
}

// ---- Reading ------------------------------------------------------------------------

// Takes the run of characters satisfying test from the front of text.
template <class Test>
std::string_view TakeWhile(std::string_view& text, Test test) {
  std::size_t n = 0;
  while (n < text.size() && test(text[n])) ++n;
  // The result is a view into the caller's text and is empty when the first character fails the
  // test.
  std::string_view taken = text.substr(0, n);
  text.remove_prefix(n);
  return taken;
}

// A number of minDigits to maxDigits digits, or nullopt.
std::optional<int> ParseDigits(std::string_view digits, std::size_t minDigits, std::size_t maxDigits) {
  // Callers pass runs of digits only, so the length is all there is to check. Their limit of four
  // digits keeps the value well within an int.
  if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// A year of one to four digits; one or two digits fall in 1930-2029.
std::optional<int> ParseYear(std::string_view digits) {
  std::optional<int> year = ParseDigits(digits, 1, 4);
  // The number of digits typed decides, not the value: "29" gives 2029, "30" gives 1930, but
  // "0030" stays the year 30.
  if (year && digits.size() <= 2) *year += *year < 30 ? 2000 : 1900;
  return year;
}

std::optional<int> ParseMonthName(std::string_view name) {
  for (std::size_t i = 0; i < 12; ++i)
    if (EqualsIgnoringCase(name, MonthAbbreviations[i]) || EqualsIgnoringCase(name, MonthNames[i]))
      return static_cast<int>(i) + 1;
  return std::nullopt;
}

std::optional<CivilDate> Checked(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
  if (!year || !month || !day) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year{*year},
                                   std::chrono::month{static_cast<unsigned>(*month)},
                                   std::chrono::day{static_cast<unsigned>(*day)}};
  // Checks the month and the length of that month, leap years included: 29 February passes for
  // 2000 and fails for 1990.
  if (!date.ok()) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

// "12/31/1990", "31-12-1990", "1990.12.31" and the like: three runs of digits with the
// same separator between them.
std::optional<CivilDate> ReadNumericDate(std::string_view text, DateOrder order) {
  std::array<std::string_view, 3> parts;
  char separator = '\0';
  auto isSeparator = [&separator](char c) {
    // The first separator found fixes the second, so "12/31-1990" is refused.
    return separator == '\0' ? c == '/' || c == '-' || c == '.' : c == separator;
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i] = TakeWhile(text, IsDigit);
    if (i == parts.size() - 1) break;
    if (text.empty() || !isSeparator(text.front())) return std::nullopt;
    separator = text.front();
    text.remove_prefix(1);
  }
  // Text after the third number, such as a time of day, refuses the whole date.
  if (!text.empty()) return std::nullopt;

  // Where year, month and day stand in each order.
  struct Places {
    std::size_t year, month, day;
  };
  // The rows follow the values of DateOrder. For month-day-year, "12/31/1990" takes the year from
  // part 2, the month from part 0 and the day from part 1.
  static constexpr std::array<Places, 3> places = {{{2, 0, 1}, {2, 1, 0}, {0, 1, 2}}};
  auto index = static_cast<std::size_t>(order);
  if (index >= places.size()) return std::nullopt;
  const Places& at = places[index];
  // The limit of two digits also catches a wrong order: "1990-12-31" read as month-day-year fails
  // because "1990" is too long for a month.
  return Checked(ParseYear(parts[at.year]), ParseDigits(parts[at.month], 1, 2),
                 ParseDigits(parts[at.day], 1, 2));
}

// "05 Jan 1990", "5 january 1990", and the year-first form "1990 Jan 05" that a
// year-first desktop's names files hold.
std::optional<CivilDate> ReadNamedDate(std::string_view text) {
  std::string_view first = TakeWhile(text, IsDigit);
  // At least one blank must stand on each side of the month, so "05Jan1990" is refused.
  if (TakeWhile(text, IsBlank).empty()) return std::nullopt;
  std::string_view month = TakeWhile(text, IsLetter);
  if (TakeWhile(text, IsBlank).empty()) return std::nullopt;
  std::string_view last = TakeWhile(text, IsDigit);
  if (!text.empty()) return std::nullopt;
  // Only three or more digits in front mark a year. A two-digit year is therefore understood only
  // at the end, as in "05 Jan 90".
  if (first.size() > 2) return Checked(ParseYear(first), ParseMonthName(month), ParseDigits(last, 1, 2));
  return Checked(ParseYear(last), ParseMonthName(month), ParseDigits(first, 1, 2));
}

}  // namespace

std::string FormatDateTime(const DateTime& dateTime, std::string_view mask) {
  std::vector<Token> tokens = Tokenize(mask);
  // The whole mask is searched before anything is written, because the AM/PM token usually follows
  // the hour it affects.
  bool twelveHour = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
    return t.field == Field::AmPmUpper || t.field == Field::AmPmLower;
  });
  int hour = dateTime.hour;
  // Hours 0 and 12 both become 12, and 14 becomes 2.
  if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
  // Taken from the 24-hour value, since the converted hour no longer tells morning from afternoon.
  bool afternoon = dateTime.hour >= 12;

  std::string out;
  for (const Token& token : tokens) {
    switch (token.field) {
      case Field::Literal:
        out += token.literal;
        break;
      case Field::Year4:
        // Not padded to four digits: the year 90 is written "90".
        AppendNumber(out, dateTime.year, 1);
        break;
      case Field::Year2:
        // The second remainder keeps the result in 0 to 99 for negative years too: -5 gives 95.
        AppendNumber(out, (dateTime.year % 100 + 100) % 100, 2);
        break;
      case Field::MonthName:
        out += MonthText(dateTime.month, true);
        break;
      case Field::MonthAbbreviation:
        out += MonthText(dateTime.month, false);
        break;
      case Field::Month2:
        AppendNumber(out, dateTime.month, 2);
        break;
      case Field::Month1:
        AppendNumber(out, dateTime.month, 1);
        break;
      case Field::Day2:
        AppendNumber(out, dateTime.day, 2);
        break;
      case Field::Day1:
        AppendNumber(out, dateTime.day, 1);
        break;
      case Field::Hour2:
        AppendNumber(out, hour, 2);
        break;
      case Field::Hour1:
        AppendNumber(out, hour, 1);
        break;
      case Field::Minute2:
        AppendNumber(out, dateTime.minute, 2);
        break;
      case Field::Minute1:
        AppendNumber(out, dateTime.minute, 1);
        break;
      case Field::Second2:
        AppendNumber(out, dateTime.second, 2);
        break;
      case Field::Second1:
        AppendNumber(out, dateTime.second, 1);
        break;
      case Field::AmPmUpper:
        out += afternoon ? "PM" : "AM";
        break;
      case Field::AmPmLower:
        out += afternoon ? "pm" : "am";
        break;
    }
  }
  return out;
}

std::optional<CivilDate> ReadDate(std::string_view text, DateOrder order) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // The order matters only to the numeric form. A date with a month name fails there at its first
  // blank and goes on to ReadNamedDate.
  if (std::optional<CivilDate> date = ReadNumericDate(text, order)) return date;
  return ReadNamedDate(text);
}

}  // namespace common
