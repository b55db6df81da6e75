/*
 * Checks FormatNumber, which rounds a number to the decimals its mask has, sets the digits into
 * the places marked 0 and #, and copies the mask's other characters. The tests take these steps in
 * turn: whole places, decimals, rounding, sign and copied text. Floats have a table of their own
 * because they are rounded from a shorter decimal text than doubles.
 */
#include <gtest/gtest.h>

#include "common/Mask.h"

namespace common {
namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

// A 0 writes a digit even where the number has none, a # only where there is one. After the first
// 0, a later # before the point is filled too: 5 by "#0#" gives 05. Digits beyond the mask's
// places are kept, not cut off.
TEST(FormatNumber, FillsIntegerPlaces) {
  const MaskCase cases[] = {
      {5, "##0.00", "5.00"},
      {0.5, "#0.00", "0.50"},
      {0.5, "#.00", ".50"},
      {7, "00", "07"},
      {123, "0", "123"},
      {123, "#0", "123"},
      {12345, "##0", "12345"},
      {0, "#0", "0"},
      {0, "##0", "0"},
      {0.4, "#", ""},
      {0, "#.##", "."},
      {7, "000", "007"},
      {1e20, "0", "100000000000000000000"},
      {5.5, ".00", "5.50"},
      {5, "#0#", "05"},
      // The plain fixed masks of the reports, with their required places and carries.
      {9.999, "00.00", "10.00"},
      {0.04, "000.0", "000.0"},
      {0, "00.00", "00.00"},
      {0.996, "0.00", "1.00"},
      {999.995, "###0.00", "1000.00"},
      {1e20, "0.00", "100000000000000000000.00"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " by " << c.mask;
}

// Trailing zeros fall away only at # places with no 0 after them, so 5.1 by "0.#0" keeps both
// decimals. The point stays even when no decimal follows it.
TEST(FormatNumber, FillsFractionPlaces) {
  const MaskCase cases[] = {
      {5, "#.##", "5."},           {5.1, "0.##", "5.1"},   {5.25, "0.##", "5.25"}, {5.001, "0.##", "5."},
      {5, "0.0#", "5.0"},          {5.06, "0.0#", "5.06"}, {5.1, "0.#0", "5.10"},  {0.05, "0.#0", "0.05"},
      {3.14159, "0.000", "3.142"}, {2.5, "0.00", "2.50"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " by " << c.mask;
}

// The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
// 2.67. Rounding starts from the decimal text instead and gives 2.68.
TEST(FormatNumber, RoundsTheDecimalTextHalfAwayFromZero) {
  const MaskCase cases[] = {
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {-2.675, "0.00", "-2.68"},
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {9.995, "0.00", "10.00"},
      {99.96, "#0.0", "100.0"},
      {0.96, "#.0", "1.0"},
      {0.04, "#.0", ".0"},
      {2.4999999, "0", "2"},
      {1234567.891, "##0.00", "1234567.89"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " by " << c.mask;
}

// The sign is settled after rounding: -0.004 becomes zero and loses it, -0.005 becomes -0.01 and
// keeps it. The minus goes before copied characters, as in -$5.
TEST(FormatNumber, WritesAMinusOnlyForANonZeroResult) {
  const MaskCase cases[] = {
      {-0.001, "0.00", "0.00"}, {-0.5, "#0.0", "-0.5"}, {-0.4, "0", "0"},          {-0.0, "0.0", "0.0"},
      {-12, "##0", "-12"},      {-0.004, "#.##", "."},  {-0.005, "0.00", "-0.01"}, {-5, "$0", "-$5"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " by " << c.mask;
}

TEST(FormatNumber, CopiesOtherMaskCharactersWhereTheyStand) {
  const MaskCase cases[] = {
      {5, "(0)", "(5)"},      {5.5, "0.0%", "5.5%"}, {12.5, "x0.0y", "x12.5y"},
      {1234, "0 0", "123 4"}, {5, "0.0.0", "5.0.0"}, {5, "abc", "abc5"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " by " << c.mask;
}

struct FloatMaskCase {
  float value;
  const char* mask;
  const char* expected;
};

// 123456789 has more digits than the seven kept, so it becomes 123456800.
TEST(FormatNumber, RoundsFloatsOnTheirSevenDigitText) {
  const FloatMaskCase cases[] = {
      {0.125f, "0.00", "0.13"},         {2.675f, "0.00", "2.68"},     {0.1f, "0.0000000000", "0.1000000000"},
      {-0.5f, "#0.0", "-0.5"},          {12.345f, "##0.00", "12.35"}, {1234567.0f, "0.0", "1234567.0"},
      {123456789.0f, "0", "123456800"},
  };
  for (const FloatMaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " by " << c.mask;
}

}  // namespace
}  // namespace common
