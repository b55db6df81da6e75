#include "chart/ColumnAlign.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>

#include "common/CharClass.h"

namespace chart {

namespace {

using common::IsDigit;

// Leading blanks, an optional sign, digits, an optional point and more digits; reading
// stops at the first character that does not fit. No digits at all reads as 0.
double ReadPlainDecimal(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  // "0" in front keeps ".5" readable; a trailing point is left out.
  std::string number = "0";
  bool anyDigit = false;
  while (pos < text.size() && IsDigit(text[pos])) {
    number += text[pos++];
    anyDigit = true;
  }
  if (pos < text.size() && text[pos] == '.') {
    std::string fraction;
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) fraction += text[pos++];
    if (!fraction.empty()) {
      number += '.';
      number += fraction;
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0.0;

  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

std::string Prefixed(std::size_t blanks, std::string_view text) {
  std::string result(blanks, ' ');
  result += text;
  return result;
}

// How many whole digits a value of this size shows, counted up to the field width
// (a wider value counts as filling the field).
int WholeDigits(double magnitude, int width) {
  int digits = 1;
  for (double limit = 10; magnitude >= limit && digits < width; limit *= 10) ++digits;
  return digits;
}

// Right-aligns the integer part, with its sign, in a field of the given width.
// Values wider than the field keep one blank when positive and none when negative.
// A text beginning "-0," (a decimal comma) is negative although it reads as 0.
std::string PadSigned(std::string_view text, int width) {
  if (text.starts_with("-0,")) return Prefixed(static_cast<std::size_t>(width - 2), text);
  const double v = ReadPlainDecimal(text);
  if (v >= 0) return Prefixed(static_cast<std::size_t>(std::max(1, width - WholeDigits(v, width))), text);
  return Prefixed(static_cast<std::size_t>(std::max(0, width - 1 - WholeDigits(-v, width))), text);
}

// The same for values that are never negative: a negative value counts as one digit.
std::string PadUnsigned(std::string_view text, int width) {
  const double v = ReadPlainDecimal(text);
  return Prefixed(static_cast<std::size_t>(width - WholeDigits(v >= 0 ? v : 0, width)), text);
}

}  // namespace

std::string PadNumberText(std::string_view text) { return PadSigned(text, 6); }
std::string PadSignedTo4(std::string_view text) { return PadSigned(text, 4); }
std::string PadSignedTo3(std::string_view text) { return PadSigned(text, 3); }
std::string PadTo3(std::string_view text) { return PadUnsigned(text, 3); }
std::string PadTo2(std::string_view text) { return PadUnsigned(text, 2); }

}  // namespace chart
