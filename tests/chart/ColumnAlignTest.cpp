/*
 * Checks the functions that put blanks in front of a number's text so that the integer parts line
 * up in a column. Each function reads the text as a number and picks the blank count from its size
 * and sign, leaving the text itself unchanged. The tests hand tables of texts and expected blank
 * counts to one shared helper, which works with any of the functions because they have the same
 * signature.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart/ColumnAlign.h"

namespace {

using PadFunction = std::string (*)(std::string_view);

// The text must not be null, since it is turned into a string view and appended to a string.
struct PadCase {
  const char* text;
  std::size_t blanks;
};

void ExpectPadding(const char* name, PadFunction pad, std::initializer_list<PadCase> cases) {
  for (const PadCase& c : cases) {
    EXPECT_EQ(pad(c.text), std::string(c.blanks, ' ') + c.text) << name << "(\"" << c.text << "\")";
  }
}

// Blanks plus sign and integer digits fill six columns: "10.00" takes 4 + 2 and "-10.00" takes 3 +
// 3. Text that reads as no number counts as 0 and gets 5 blanks.
TEST(ColumnAlignTest, PadNumberTextAlignsSixColumns) {
  ExpectPadding("PadNumberText", chart::PadNumberText,
                {
                    {"-0,50", 4},  // negative though it reads as 0
                    {"-0.50", 4},
                    {"-5.25", 4},
                    {"0,50", 5},
                    {"0.00", 5},
                    {"9.99", 5},
                    {"10.00", 4},
                    {"99.99", 4},
                    {"100.00", 3},
                    {"999.99", 3},
                    {"1000.00", 2},
                    {"9999.99", 2},
                    {"10000", 1},
                    {"123456.00", 1},  // wider than the field: still one blank
                    {"-9.99", 4},
                    {"-10.00", 3},  // negative thresholds are exclusive
                    {"-99.99", 3},
                    {"-100.00", 2},
                    {"-1000.00", 1},
                    {"-9999.99", 1},
                    {"-10000", 0},
                    {"-123456.00", 0},
                    {"12,75", 4},  // the comma ends the number: reads as 12
                    {"", 5},
                    {"abc", 5},
                    {" -0,50", 5},    // a blank in front: not the "-0," row, reads as
                                      // 0
                    {"   -12.5", 3},  // leading blanks are skipped when reading
                    {"+12.5", 4},
                    {"-.5", 4},
                    {"-", 5},
                });
}

// 400 nines exceed the largest double, about 1.8e308, yet must land in the same rows as other very
// large values: one blank if positive, none if negative.
TEST(ColumnAlignTest, PadNumberTextCopesWithDigitRunsBeyondDoubleRange) {
  const std::string huge(400, '9');
  EXPECT_EQ(chart::PadNumberText(huge), " " + huge);
  EXPECT_EQ(chart::PadNumberText("-" + huge), "-" + huge);
}

// Positive values keep at least one blank, so "1000.00" runs one column past the field, while
// "-100.00" fills it with none.
TEST(ColumnAlignTest, PadSignedTo4AlignsFourColumns) {
  ExpectPadding("PadSignedTo4", chart::PadSignedTo4,
                {
                    {"5.50", 3},
                    {"0.00", 3},
                    {"-5.50", 2},
                    {"-0,50", 2},
                    {"9.99", 3},
                    {"10", 2},
                    {"99.99", 2},
                    {"100.00", 1},
                    {"1000.00", 1},
                    {"-9.99", 2},
                    {"-10", 1},
                    {"-99.99", 1},
                    {"-100.00", 0},
                    {"", 3},
                });
}

// The one-blank minimum for positive values already applies from 10 up, so "15.5" and "150.25" are
// padded alike.
TEST(ColumnAlignTest, PadSignedTo3AlignsThreeColumns) {
  ExpectPadding("PadSignedTo3", chart::PadSignedTo3,
                {
                    {"5.5", 2},
                    {"0.00", 2},
                    {"-5.5", 1},
                    {"15.5", 1},
                    {"150.25", 1},
                    {"-0,5", 1},
                    {"9.99", 2},
                    {"10", 1},
                    {"-9.99", 1},
                    {"-10", 0},
                    {"-15.5", 0},
                    {"", 2},
                });
}

// Any negative value falls below the first threshold, 10, so "-500" gets the same two blanks as
// "7" and sticks out of the column.
TEST(ColumnAlignTest, UnsignedPaddingTreatsNegativesAsSmall) {
  ExpectPadding("PadTo3", chart::PadTo3,
                {
                    {"7", 2},
                    {"42", 1},
                    {"99", 1},
                    {"100", 0},
                    {"123", 0},
                    {"-5", 2},
                    {"-500", 2},
                    {"", 2},
                });
  ExpectPadding("PadTo2", chart::PadTo2,
                {
                    {"9", 1},
                    {"10", 0},
                    {"99", 0},
                    {"-3", 1},
                    {"-0,5", 1},  // no "-0," row here
                    {"", 1},
                });
}

}  // namespace
