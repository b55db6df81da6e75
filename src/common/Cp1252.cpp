#include "common/Cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace common {
namespace {

// The characters of bytes 0x80..0x9F; every other byte is the character of the same number.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? HighControlRange[byte - 0x80u] : byte;
}

std::optional<char> ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < HighControlRange.size(); ++i)
    if (HighControlRange[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c) {
  auto byte = [&out](std::uint32_t b) { out += static_cast<char>(b); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else {  // the table has nothing beyond the Basic Multilingual Plane
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

// The length of the UTF-8 sequence that a byte starts, or 0 when it cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;  // continuation byte or overlong two-byte form
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;
}

// Decodes the UTF-8 character at the front of text and removes it; a malformed
// sequence (stray continuation byte, truncation, overlong form, surrogate, beyond
// U+10FFFF) yields nullopt and removes only its first byte.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
  static constexpr std::array<char32_t, 5> leadBits = {0, 0x7F, 0x1F, 0x0F, 0x07};
  static constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
  auto lead = static_cast<unsigned char>(text.front());
  std::size_t length = SequenceLength(lead);
  bool valid = length != 0 && text.size() >= length;
  char32_t c = lead & leadBits[length];
  for (std::size_t i = 1; valid && i < length; ++i) {
    auto next = static_cast<unsigned char>(text[i]);
    valid = (next & 0xC0) == 0x80;
    c = (c << 6) | (next & 0x3Fu);
  }
  valid = valid && c >= smallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
  text.remove_prefix(valid ? length : 1);
  if (!valid) return std::nullopt;
  return c;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char byte : text) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(byte)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    std::optional<char32_t> c = TakeUtf8(text);
    out += c ? ByteOf(*c).value_or('?') : '?';
  }
  return out;
}

}  // namespace common
