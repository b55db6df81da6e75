#include "common/Mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/NumberText.h"

namespace common {
namespace {

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// The absolute value of a number as decimal digits: integer digits without leading
// zeros (possibly none) and fraction digits.
struct Decimal {
  std::string integer;
  std::string fraction;
};

// |value| with the given number of significant digits, written out without exponent.
template <class T>
Decimal ToDecimal(T value, int significantDigits) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific,
                              significantDigits - 1);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  // The point stands after digit number exponent + 1.
  Decimal decimal;
  int pointAt = exponent + 1;
  if (pointAt <= 0) {
    decimal.fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
    decimal.integer = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    decimal.integer = digits.substr(0, static_cast<std::size_t>(pointAt));
    decimal.fraction = digits.substr(static_cast<std::size_t>(pointAt));
  }
  if (decimal.integer == "0") decimal.integer.clear();
  return decimal;
}

// Adds one unit in the last place to a string of decimal digits; returns the carry.
bool Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

// Rounds to the given number of fraction digits, half away from zero.
void Round(Decimal& decimal, std::size_t fractionDigits) {
  bool up = decimal.fraction.size() > fractionDigits && decimal.fraction[fractionDigits] >= '5';
  decimal.fraction.resize(fractionDigits, '0');
  if (up && Increment(decimal.fraction) && Increment(decimal.integer))
    decimal.integer.insert(decimal.integer.begin(), '1');
}

bool IsZero(const Decimal& decimal) {
  auto zero = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
  };
  return zero(decimal.integer) && zero(decimal.fraction);
}

std::size_t CountPlaceholders(std::string_view mask) {
  return static_cast<std::size_t>(std::count_if(mask.begin(), mask.end(), IsPlaceholder));
}

// The integer part of the mask with its placeholders filled right to left. The places
// from the first '0' on are required; digits beyond the placeholders go where the first
// placeholder stands, or before the point when the mask has no placeholder.
std::string FillIntegerPart(std::string_view mask, std::string digits) {
  std::size_t placeholders = CountPlaceholders(mask);
  std::size_t firstZero = std::min(mask.find('0'), mask.size());
  std::size_t required = CountPlaceholders(mask.substr(firstZero));
  if (digits.size() < required) digits.insert(0, required - digits.size(), '0');

  std::size_t unused = placeholders > digits.size() ? placeholders - digits.size() : 0;
  std::size_t extra = digits.size() > placeholders ? digits.size() - placeholders : 0;
  std::string out;
  std::size_t place = 0;
  std::size_t next = 0;  // next digit to write
  for (char c : mask) {
    if (!IsPlaceholder(c)) {
      out += c;
    } else if (place++ >= unused) {
      std::size_t count = next == 0 ? extra + 1 : 1;
      out.append(digits, next, count);
      next += count;
    }
  }
  if (placeholders == 0) out += digits;
  return out;
}

// The fraction part of the mask filled left to right: as many digits as reach the last
// '0' placeholder or the last non-zero digit, whichever is further.
std::string FillFractionPart(std::string_view mask, const std::string& digits) {
  std::size_t throughLastZero = 0;
  for (std::size_t i = 0; i < mask.size(); ++i)
    if (mask[i] == '0') throughLastZero = CountPlaceholders(mask.substr(0, i + 1));
  std::size_t throughLastDigit = digits.find_last_not_of('0') + 1;  // npos + 1 is 0
  std::size_t written = std::max(throughLastZero, throughLastDigit);

  std::string out;
  std::size_t place = 0;
  for (char c : mask) {
    if (!IsPlaceholder(c))
      out += c;
    else if (place < written)
      out += digits[place++];
  }
  return out;
}

template <class T>
std::string Format(T value, std::string_view mask, int significantDigits) {
  if (!std::isfinite(value)) return PlainNumberText(value);
  std::size_t point = mask.find('.');
  std::string_view integerMask = mask.substr(0, point);
  std::string_view fractionMask =
      point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);

  Decimal decimal = ToDecimal(value, significantDigits);
  Round(decimal, CountPlaceholders(fractionMask));
  std::string out = (value < 0 && !IsZero(decimal)) ? "-" : "";
  out += FillIntegerPart(integerMask, decimal.integer);
  if (point != std::string_view::npos) out += '.' + FillFractionPart(fractionMask, decimal.fraction);
  return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view mask) { return Format(value, mask, 15); }
std::string FormatNumber(float value, std::string_view mask) { return Format(value, mask, 7); }

}  // namespace common
