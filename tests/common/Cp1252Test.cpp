#include <gtest/gtest.h>

#include <string>

#include "common/Cp1252.h"

namespace common {
namespace {

struct CharacterCase {
  std::string cp1252;
  std::string utf8;
};

// Bytes whose characters differ between the code page and Latin-1, plus its edges.
const CharacterCase Characters[] = {
    {"A", "A"},
    {std::string(1, '\0'), std::string(1, '\0')},
    {"\x7F", "\x7F"},
    {"\x80", "\xE2\x82\xAC"},  // euro sign
    {"\x81", "\xC2\x81"},      // undefined: U+0081
    {"\x82", "\xE2\x80\x9A"},  // single low quotation mark
    {"\x83", "\xC6\x92"},      // f with hook
    {"\x8A", "\xC5\xA0"},      // S with caron
    {"\x8D", "\xC2\x8D"},      // undefined
    {"\x8F", "\xC2\x8F"},      // undefined
    {"\x90", "\xC2\x90"},      // undefined
    {"\x91", "\xE2\x80\x98"},  // left single quotation mark
    {"\x96", "\xE2\x80\x93"},  // en dash
    {"\x99", "\xE2\x84\xA2"},  // trade mark sign
    {"\x9D", "\xC2\x9D"},      // undefined
    {"\x9F", "\xC5\xB8"},      // Y with diaeresis
    {"\xA0", "\xC2\xA0"},      // no-break space
    {"\xE9", "\xC3\xA9"},      // e with acute
    {"\xFF", "\xC3\xBF"},      // y with diaeresis
    {"M\xFCller \x96 Caf\xE9", "M\xC3\xBCller \xE2\x80\x93 Caf\xC3\xA9"},
};

TEST(Cp1252, ConvertsEachWay) {
  for (const CharacterCase& c : Characters) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, WritesAQuestionMarkForWhatItCannotConvert) {
  const CharacterCase cases[] = {
      {"?", "\xE2\x82\xB9"},      // U+20B9 rupee sign: not in the code page
      {"?", "\xC2\x80"},          // U+0080: byte 0x80 is the euro sign
      {"?", "\xF0\x9F\x98\x80"},  // outside the Basic Multilingual Plane
      {"a?b",
       "a\x80"
       "b"},                         // stray continuation byte
      {"?(", "\xC3("},               // lead byte followed by no continuation
      {"?", "\xC3"},                 // truncated at the end
      {"??", "\xC0\xAF"},            // overlong "/"
      {"???", "\xE0\x80\xAF"},       // overlong "/" in three bytes
      {"???", "\xED\xA0\x80"},       // surrogate
      {"????", "\xF4\x90\x80\x80"},  // beyond U+10FFFF
      {"?", "\xFF"},
  };
  for (const CharacterCase& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
}  // namespace common
