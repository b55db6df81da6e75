/*
 * Checks the conversions between numbers and text in both directions. LeadingNumber and
 * LeadingNumberIfAny take the number a text starts with, differing in whether a missing one reads
 * as 0 or as nothing; WholeNumber and WholeNumberBlanksInside accept the text only if nothing else
 * stands in it. PlainNumberText and SignedNumberText write numbers back. The last test repeats a
 * sample under a locale with a decimal comma, which must change none of the results.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <string>

#include "common/Mask.h"
#include "common/NumberText.h"
#include "support/GermanLocale.h"

namespace common {
namespace {

struct NumberReadCase {
  const char* text;
  double expected;
};

// Blanks inside the number are skipped, so "1 000" is 1000, and reading stops at the first
// character that cannot continue it. An exponent may be marked e or d, but without digits it is
// left out: "1e+" is 1. Hexadecimal values up to FFFF are read as signed 16-bit numbers and longer
// ones as signed 32-bit: &HFFFF is -1, while &H10000 is 65536. A & with or without O starts an
// octal number, which ends before an 8.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  const NumberReadCase cases[] = {
      {"5", 5},
      {"  \t 42", 42},
      {"-5", -5},
      {"+7", 7},
      {"- 5", -5},
      {"1 000", 1000},
      {"3.25", 3.25},
      {".5", 0.5},
      {"5.", 5},
      {"-.5", -0.5},
      {"1e5", 1e5},
      {"1E-2", 0.01},
      {"1D2", 100},
      {"2d+3", 2000},
      {"1 e 3", 1000},
      {"12,75", 12},
      {"1.2.3", 1.2},
      {"1e", 1},
      {"1e+", 1},
      {"1ex", 1},
      {"5abc", 5},
      {"30\r\n", 30},
      {"007", 7},
      {"&H1F", 31},
      {"&h1f", 31},
      {"&HFFFF", -1},
      {"&H7FFF", 32767},
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H80000000", -2147483648.0},
      {"&O17", 15},
      {"&o17", 15},
      {"&17", 15},
      {"&178", 15},
      {"&H1G", 1},
      {"&H 1 F", 31},
  };
  for (const NumberReadCase& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(LeadingNumberIfAny(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Numbers too large or too small for a double, and hexadecimal ones beyond 32 bits, count as no
// number at all rather than as infinity or zero.
TEST(LeadingNumber, ReadsZeroWhenThereIsNoNumber) {
  for (const char* text : {"", "   ", "abc", "-", "+", ".", "--5", "+-5", "e5", "&", "&H", "&O", "&8", "&HG",
                           "-&H10", ",5", "1e400", "1e-400", "&H100000000"}) {
    double value = LeadingNumber(text);
    EXPECT_EQ(value, 0.0) << '"' << text << '"';
    // Minus zero compares equal to zero, so the check above would let it through; the sign has to
    // be tested on its own.
    EXPECT_FALSE(std::signbit(value)) << '"' << text << '"';
    EXPECT_FALSE(LeadingNumberIfAny(text).has_value()) << '"' << text << '"';
  }
  EXPECT_FALSE(std::signbit(LeadingNumber("-0")));
  // A written zero is a number, unlike a text without one.
  for (const char* text : {"0", "-0", " 0 GMT", "0.0", "&H0"}) {
    std::optional<double> value = LeadingNumberIfAny(text);
    ASSERT_TRUE(value.has_value()) << '"' << text << '"';
    EXPECT_EQ(*value, 0.0) << '"' << text << '"';
    EXPECT_FALSE(std::signbit(*value)) << '"' << text << '"';
  }
}

// Blanks and tabs are allowed around the number but not inside it, where LeadingNumber skips them.
TEST(WholeNumber, ReadsANumberStandingAlone) {
  const NumberReadCase cases[] = {
      {"5", 5},     {"  5  ", 5}, {"\t-5.5\t", -5.5}, {"+3", 3},
      {".5", 0.5},  {"5.", 5},    {"1e5", 1e5},       {"1E-2", 0.01},
      {"1D2", 100}, {"0", 0},     {"&H1F", 31},       {"&HFFFF", -1},
      {"&O17", 15}, {"&17", 15},  {"007", 7},         {"123456789012345", 123456789012345.0},
  };
  for (const NumberReadCase& c : cases) {
    std::optional<double> value = WholeNumber(c.text);
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.expected) << '"' << c.text << '"';
  }
}

// A text such as "12,75" or "5abc", from which LeadingNumber takes the first part, is refused here
// as a whole. Even a carriage return left at the end makes it fail.
TEST(WholeNumber, FailsOnAnythingElse) {
  for (const char* text : {"",     "   ",  "-",   "+",     ".",     "-.",          "1,000", "12,75", "1 000",
                           "- 5",  "5abc", "abc", "1.2.3", "1e",    "1e+",         "e5",    "&H",    "&HG",
                           "&H1G", "&8",   "--5", "5-",    "1e400", "&H100000000", "5\r"}) {
    EXPECT_FALSE(WholeNumber(text).has_value()) << '"' << text << '"';
  }
}

// This reader agrees with LeadingNumberIfAny on the value and differs only in refusing a text with
// something left over. The first loop checks the agreement, the second the refusal, as for "1O",
// where a letter follows the 1.
TEST(WholeNumberBlanksInside, TakesBlanksAroundAndInsideTheNumberAndNothingElse) {
  const NumberReadCase numbers[] = {
      {"5", 5},       {"1 0", 10},    {"  1 0  ", 10},  {"5\t", 5}, {"- 5", -5},
      {"1 e 5", 1e5}, {"&H 1 F", 31}, {"7.5    ", 7.5}, {"0", 0},   {"-0 ", 0},
  };
  for (const NumberReadCase& c : numbers) {
    // An empty optional is unequal to any number, so a refused text fails this comparison without
    // a separate test for a value.
    EXPECT_EQ(WholeNumberBlanksInside(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(LeadingNumberIfAny(c.text), c.expected) << "read alike: \"" << c.text << '"';
  }
  // Each of these has a leading number, but something follows it.
  for (const char* text :
       {"1O", "8x", "5\torb", "5 orb", "12,75", "5E", "1e+", "&178", "5-", "1.2.3", "5\r"}) {
    EXPECT_TRUE(LeadingNumberIfAny(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(WholeNumberBlanksInside(text).has_value()) << '"' << text << '"';
  }
  for (const char* text : {"", "   ", "abc", "x60", "nan", "-", "1e400"}) {
    EXPECT_FALSE(WholeNumberBlanksInside(text).has_value()) << '"' << text << '"';
  }
}

struct DoubleTextCase {
  double value;
  const char* plain;
};

// Sixteen whole digits are one more than the text holds, so 1234567890123456 is rounded and
// written with an exponent, while fifteen digits are written out. Small numbers change form
// between 0.0001 and 1E-05. The exponent has a sign and at least two digits, and minus zero loses
// its sign.
TEST(PlainNumberText, WritesDoublesWithFifteenDigits) {
  const DoubleTextCase cases[] = {
      {5, "5"},
      {-5.5, "-5.5"},
      {30, "30"},
      {0.25, "0.25"},
      {0, "0"},
      {-0.0, "0"},
      {1.0 / 3, "0.333333333333333"},
      {0.1, "0.1"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, "1E+100"},
  };
  for (const DoubleTextCase& c : cases) EXPECT_EQ(PlainNumberText(c.value), c.plain) << c.value;
}

struct FloatTextCase {
  float value;
  const char* plain;
};

// A float must not pass through the fifteen-digit form: 0.1f widened to a double would come out as
// 0.100000001490116 instead of 0.1.
TEST(PlainNumberText, WritesFloatsWithSevenDigits) {
  const FloatTextCase cases[] = {
      {5.0f, "5"},
      {-5.5f, "-5.5"},
      {0.1f, "0.1"},
      {1.0f / 3, "0.3333333"},
      {-0.0f, "0"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.00001f, "1E-05"},
      {2.675f, "2.675"},
  };
  for (const FloatTextCase& c : cases) EXPECT_EQ(PlainNumberText(c.value), c.plain) << c.value;
}

// The blank stands where a minus would, so 5 and -5 take the same width. Minus zero gets the blank
// too.
TEST(SignedNumberText, PutsABlankBeforeZeroAndPositiveValues) {
  EXPECT_EQ(SignedNumberText(5.0), " 5");
  EXPECT_EQ(SignedNumberText(-5.0), "-5");
  EXPECT_EQ(SignedNumberText(0.0), " 0");
  EXPECT_EQ(SignedNumberText(-0.0), " 0");
  EXPECT_EQ(SignedNumberText(0.5f), " 0.5");
  EXPECT_EQ(SignedNumberText(-0.5f), "-0.5");
  EXPECT_EQ(SignedNumberText(-0.0f), " 0");
  EXPECT_EQ(SignedNumberText(12345678.0f), " 1.234568E+07");
}

TEST(NumberTextLocale, WritesAndReadsPointsUnderAGermanLocale) {
  testing_support::GermanLocale german;
  if (!german.Active()) GTEST_SKIP() << "no German locale installed";
  // Confirms that the C library really uses the comma now; otherwise the checks below would pass
  // without testing anything.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  EXPECT_EQ(PlainNumberText(-5.5), "-5.5");
  EXPECT_EQ(PlainNumberText(0.25f), "0.25");
  EXPECT_EQ(PlainNumberText(1234567890123456.0), "1.23456789012346E+15");
  EXPECT_EQ(SignedNumberText(2.5), " 2.5");
  EXPECT_EQ(SignedNumberText(-2.5f), "-2.5");
  EXPECT_EQ(FormatNumber(1234.5, "##0.00"), "1234.50");
  EXPECT_EQ(FormatNumber(-0.5f, "#0.0"), "-0.5");
  EXPECT_EQ(LeadingNumber("12.75"), 12.75);
  // The comma ends the number even where the locale makes it the decimal sign, so the result is 12
  // and not 12.75.
  EXPECT_EQ(LeadingNumber("12,75"), 12);
  EXPECT_EQ(WholeNumber("3.5"), 3.5);
  EXPECT_FALSE(WholeNumber("3,5").has_value());
}

}  // namespace
}  // namespace common
