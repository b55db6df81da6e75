#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "common/CharClass.h"

namespace common {
namespace {

// Value of c as a digit in the given radix, or -1.
int DigitValue(char c, int radix) {
  int value = -1;
  if (IsDigit(c))
    value = c - '0';
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  return value < radix ? value : -1;
}

// Walks through a text one character at a time; when blanks are ignorable it steps
// over blanks and tabs, so that they never reach the parser.
class Cursor {
 public:
  Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) { SkipBlanks(); }
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool PeekIs(char upper) const { return Peek() == upper || Peek() == upper - 'A' + 'a'; }
  void Next() {
    ++pos_;
    SkipBlanks();
  }
  std::size_t Position() const { return pos_; }

 private:
  void SkipBlanks() {
    while (skipBlanks_ && pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  bool skipBlanks_;
  std::size_t pos_ = 0;
};

// Moves every decimal digit at the cursor into out; returns how many there were.
int TakeDigits(Cursor& cursor, std::string& out) {
  int count = 0;
  for (; IsDigit(cursor.Peek()); cursor.Next(), ++count) out += cursor.Peek();
  return count;
}

// "&H1F", "&O17" or "&17", the cursor on the "&". Values that fit 16 bits are signed
// 16-bit, larger ones signed 32-bit; more than 32 bits is out of range.
std::optional<double> ReadRadixNumber(Cursor& cursor) {
  cursor.Next();
  int radix = 8;
  if (cursor.PeekIs('H')) {
    radix = 16;
    cursor.Next();
  } else if (cursor.PeekIs('O')) {
    cursor.Next();
  }
  std::uint64_t value = 0;
  bool any = false;
  for (int digit; (digit = DigitValue(cursor.Peek(), radix)) >= 0; cursor.Next()) {
    any = true;
    if (value <= 0xFFFFFFFFu)  // beyond that it is out of range anyway; stop growing
      value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
  }
  if (!any || value > 0xFFFFFFFFu) return std::nullopt;
  if (value <= 0xFFFFu) return static_cast<std::int16_t>(value);
  return static_cast<std::int32_t>(value);
}

// [sign] digits [. digits] [E|D [sign] digits]; at least one mantissa digit. An
// exponent letter without digits after it is left unread.
std::optional<double> ReadDecimalNumber(Cursor& cursor) {
  std::string number;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    if (cursor.Peek() == '-') number += '-';
    cursor.Next();
  }
  int digits = TakeDigits(cursor, number);
  if (cursor.Peek() == '.') {
    number += '.';
    cursor.Next();
    digits += TakeDigits(cursor, number);
  }
  if (digits == 0) return std::nullopt;
  if (cursor.PeekIs('E') || cursor.PeekIs('D')) {
    Cursor afterLetter = cursor;
    std::string exponent = "e";
    afterLetter.Next();
    if (afterLetter.Peek() == '+' || afterLetter.Peek() == '-') {
      exponent += afterLetter.Peek();
      afterLetter.Next();
    }
    if (TakeDigits(afterLetter, exponent) > 0) {
      number += exponent;
      cursor = afterLetter;
    }
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
  return value + 0.0;  // no negative zero
}

// Reads the longest number at the cursor; nullopt when there is none or it is out of range.
std::optional<double> ReadNumber(Cursor& cursor) {
  if (cursor.Peek() == '&') return ReadRadixNumber(cursor);
  return ReadDecimalNumber(cursor);
}

template <class T>
std::string Plain(T value, int precision) {
  if (value == 0) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

template <class T>
std::string Signed(T value, int precision) {
  std::string text = Plain(value, precision);
  return text.front() == '-' ? text : ' ' + text;
}

}  // namespace

double LeadingNumber(std::string_view text) { return LeadingNumberIfAny(text).value_or(0.0); }

std::optional<double> LeadingNumberIfAny(std::string_view text) {
  Cursor cursor(text, true);
  return ReadNumber(cursor);
}

std::optional<double> WholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  Cursor cursor(text, false);
  std::optional<double> value = ReadNumber(cursor);
  if (cursor.Position() != text.size()) return std::nullopt;
  return value;
}

std::optional<double> WholeNumberBlanksInside(std::string_view text) {
  Cursor cursor(text, true);
  std::optional<double> value = ReadNumber(cursor);
  if (cursor.Position() != text.size()) return std::nullopt;  // the cursor skips blanks after the number
  return value;
}

std::optional<double> NumberBoxValue(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), IsBlank)) return 0.0;
  return WholeNumber(text);
}

std::string PlainNumberText(float value) { return Plain(value, 7); }
std::string PlainNumberText(double value) { return Plain(value, 15); }
std::string SignedNumberText(float value) { return Signed(value, 7); }
std::string SignedNumberText(double value) { return Signed(value, 15); }

}  // namespace common
