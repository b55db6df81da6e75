#include "common/Mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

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

// The common masks of the reports: optional '#', one or more '0', a point and one or
// more '0' ("0.00", "#0.0", "###0.00"). Their text is the sign, the integer digits
// padded to the '0' places, the point and exactly that many rounded decimals.
struct FixedMask {
  int requiredIntegerDigits = 0;
  int decimals = 0;
};

std::optional<FixedMask> AsFixedMask(std::string_view mask) {
  std::size_t k = 0;
  while (k < mask.size() && mask[k] == '#') ++k;
  std::size_t zerosStart = k;
  while (k < mask.size() && mask[k] == '0') ++k;
  if (k == zerosStart || k >= mask.size() || mask[k] != '.') return std::nullopt;
  FixedMask fixed{static_cast<int>(k - zerosStart), 0};
  for (++k; k < mask.size(); ++k) {
    if (mask[k] != '0') return std::nullopt;
    ++fixed.decimals;
  }
  if (fixed.decimals == 0) return std::nullopt;
  return fixed;
}

// The same digits as the general path (the value written with the significant digits,
// then rounded half away from zero), built in one buffer.
template <class T>
std::string FormatFixed(T value, const FixedMask& fixed, int significantDigits) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific,
                              significantDigits - 1);
  char digits[40];
  int count = 0;
  const char* c = buffer;
  for (; c < result.ptr && *c != 'e'; ++c)
    if (*c != '.') digits[count++] = *c;
  int exponent = 0;
  const char* e = c + 1;
  if (e < result.ptr && *e == '+') ++e;
  std::from_chars(e, result.ptr, exponent);
  const int pointAt = exponent + 1;
  // The digit at place p of the written number (0 is the first digit).
  auto digitAt = [&](int place) { return place >= 0 && place < count ? digits[place] : '0'; };

  // Integer digits (none below 1), then the decimals, then the digit that decides.
  const int integerDigits = pointAt > 0 ? pointAt : 0;
  if (integerDigits > 330) return {};  // beyond a double; never reached
  char number[400];
  int length = 0;
  for (int p = 0; p < integerDigits; ++p) number[length++] = digitAt(p);
  if (pointAt == 1 && digitAt(0) == '0') length = 0;  // a zero shows no integer digit of its own
  const int integerLength = length;
  for (int k = 0; k < fixed.decimals; ++k) number[length++] = digitAt(pointAt + k);
  bool carry = digitAt(pointAt + fixed.decimals) >= '5';
  for (int k = length - 1; carry && k >= 0; --k) {
    if (number[k] == '9') {
      number[k] = '0';
    } else {
      ++number[k];
      carry = false;
    }
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(length + 4 + fixed.requiredIntegerDigits));
  bool zero = !carry;
  for (int k = 0; zero && k < length; ++k) zero = number[k] == '0';
  if (value < 0 && !zero) out += '-';
  int shownInteger = integerLength + (carry ? 1 : 0);
  for (int k = shownInteger; k < fixed.requiredIntegerDigits; ++k) out += '0';
  if (carry) out += '1';
  out.append(number, static_cast<std::size_t>(integerLength));
  out += '.';
  out.append(number + integerLength, static_cast<std::size_t>(fixed.decimals));
  return out;
}

template <class T>
std::string Format(T value, std::string_view mask, int significantDigits) {
  if (!std::isfinite(value)) return PlainNumberText(value);
  if (std::optional<FixedMask> fixed = AsFixedMask(mask)) return FormatFixed(value, *fixed, significantDigits);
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

std::string TwoDigits(int value) { return FormatNumber(static_cast<double>(value), "00"); }

}  // namespace common
