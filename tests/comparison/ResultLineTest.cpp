// The result line of a batch comparison, its sort key, the result list and the totals.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "comparison/ResultLine.h"

namespace {

using namespace comparison;

// What the sorted list reads as a line's score: its last 7 characters.
double SortKey(const std::string& line) { return common::LeadingNumber(line.substr(line.size() - 7)); }

// A blank in the second place does not end the word, so a leading letter stays with the name
// behind it: in "M John Smith" the blank at index 1 is passed over and the one at index 6 ends the
// word. In "Jo Smith" the blank is already the third character and counts.
TEST(ComparisonResultLineTest, TheFirstWordEndsAtABlankFromTheThirdCharacterOn) {
  EXPECT_EQ(comparison::FirstWord("M John Smith"), "M John");
  EXPECT_EQ(comparison::FirstWord("Jo Smith"), "Jo");
  EXPECT_EQ(comparison::FirstWord("J Smith"), "J Smith");
  EXPECT_EQ(comparison::FirstWord("Prince"), "Prince");
  EXPECT_EQ(comparison::FirstWord(""), "");
}

// The same fields are reused and one flag is changed at a time. Full details add the bracket of
// the first chart; without a second person, TRANSITS replaces the name and the bracket keeps the
// date alone. An empty last text still leaves its comma and blank.
TEST(ComparisonResultLineTest, ThePrefixNamesBothChartsAsTheRunAsks) {
  PrefixFields f{"M John Smith", "14 Mar 1960", "john@example.org", true, "F Jane Roe", "04 Jul 1985", "",
                 false};
  EXPECT_EQ(ResultPrefix(f), "  M John and F Jane (04 Jul 1985, )");
  f.fullDetails = true;
  EXPECT_EQ(ResultPrefix(f), "  M John (14 Mar 1960, john@example.org) and F Jane (04 Jul 1985, )");
  f.secondPerson = false;
  EXPECT_EQ(ResultPrefix(f), "  M John (14 Mar 1960, john@example.org) and TRANSITS (04 Jul 1985)");
}

// The score part takes 43 characters from the width on, its last seven being the harmony, so the
// lengths are 80 + 43 and 125 + 43. A harmony of 1234.56 needs one more, but its last seven
// characters still read as the full number.
TEST(ComparisonResultLineTest, TheLineIs123Or168CharactersAndEndsInItsKey) {
  const std::string prefix = "  M John and F Jane (04 Jul 1985, )";
  const struct {
    int width;
    double power;
    double harmony;
    std::size_t length;
  } cases[] = {
      {80, 558.99, -26.29, 123}, {125, 558.99, -26.29, 168}, {80, 0, 0, 123},
      {80, 12.5, -5.5, 123},     {80, 99.99, -999.99, 123},  {80, 30, 1234.56, 124},
  };
  for (const auto& c : cases) {
    std::string line = prefix + ScorePart(c.power, c.harmony, prefix.size(), c.width);
    EXPECT_EQ(line.size(), c.length) << c.harmony;
    EXPECT_EQ(line.substr(static_cast<std::size_t>(c.width), 3), "P =");
    // The key can hold no more than the two printed decimals, so the expected value is rounded to
    // hundredths first.
    EXPECT_DOUBLE_EQ(SortKey(line), std::round(c.harmony * 100) / 100) << c.harmony;
  }
  std::string line = prefix + ScorePart(558.99, -26.29, prefix.size(), 80);
  EXPECT_EQ(line.substr(80), "P = 558.99   (P*H = -14695.85)   H = -26.29");
  EXPECT_EQ((prefix + ScorePart(1, 0, prefix.size(), 80)).substr(116), "   0.00");
  EXPECT_EQ((prefix + ScorePart(1, -5.5, prefix.size(), 80)).substr(116), "  -5.50");
}

// With two decimals, -1000.50 would take eight characters, and its last seven would read as plus
// 1000.50. Such values are therefore written as whole numbers, -1000.5 giving the key -1001. The
// limits differ by sign: -999.99 and 9999.99 both fill seven characters and keep their decimals.
TEST(ComparisonResultLineTest, AHarmonyBeyondTheFieldKeepsAReadableKey) {
  for (double harmony : {-1000.5, -25000.0, 10000.0, 123456.0}) {
    std::string field = HarmonyKeyField(harmony);
    EXPECT_DOUBLE_EQ(SortKey(field), std::round(harmony)) << harmony;
  }
  EXPECT_EQ(HarmonyKeyField(-999.99), "-999.99");
  EXPECT_EQ(HarmonyKeyField(9999.99), " 9999.99");
}

// The score part aligns its numbers from the shapes the writer told; read back from
// the texts (shapes not told), every column must come out the same.
TEST(ComparisonResultLineTest, TheNumbersAlignedFromTheirShapesAlignAsTheirTextsRead) {
  // The values lie on both sides of the places where rounding adds a digit or drops a sign, such
  // as 9.994 and 9.995, or -0.004 and -0.005. With 1e300 in both roles the product exceeds the
  // range of a double, and the two ways must agree there as well.
  const double values[] = {0,      0.004,   -0.004,  0.005,    -0.005,  5.5,     -5.5,      9.994,
                           9.995,  -9.995,  99.99,   -99.995,  999.99,  -999.99, 999.995,   1000,
                           -1000,  9999.99, 12345.6, -12345.6, 99999.5, -1e5,    123456.78, -1234567.8,
                           1e9,    -1e12,   1e15,    -2.5e16,  1e300};
  for (double power : values) {
    for (double harmony : values) {
      const ScoreTexts told = ScoreTextsOf(power, harmony);
      ScoreTexts read = told;
      read.powerShape = read.harmonyShape = read.productShape = common::FixedPointShape{};
      EXPECT_EQ(ScorePart(told, 40, 80), ScorePart(read, 40, 80)) << power << " " << harmony;
    }
  }
}

TEST(ComparisonResultLineTest, APrefixLongerThanTheWidthIsKeptWholeAndTheKeyStaysH) {
  // There is no blank after the second character, so the first-word rule keeps all 200 characters
  // and the prefix exceeds both widths.
  const std::string longName = "M " + std::string(198, 'x');
  PrefixFields f{longName, "14 Mar 1960", "a@example.org", true, "F Jane Roe", "04 Jul 1985", "", true};
  const std::string prefix = ResultPrefix(f);
  ASSERT_GT(prefix.size(), 125u);
  for (int width : {80, 125}) {
    std::string line = ResultLineOf(prefix, 10, -2.5, width);
    ASSERT_TRUE(line.starts_with(prefix)) << width;
    EXPECT_NE(line.find("and F Jane (04 Jul 1985, )"), std::string::npos);
    // With no room for padding, the score part follows the prefix directly; cutting the prefix
    // instead would lose the second chart's name and date.
    EXPECT_EQ(line.substr(prefix.size(), 3), "P =") << width;
    EXPECT_DOUBLE_EQ(SortKey(line), -2.5) << width;
  }
  // A prefix that fits is padded to the width.
  EXPECT_EQ(ResultLineOf("  short", 10, 2, 80).substr(7, 73), std::string(73, ' '));
  EXPECT_EQ(ResultLineOf("  short", 10, 2, 80).substr(80, 3), "P =");
}

// The product is taken from the unrounded scores: 558.994 x -26.295 gives -14698.75, while the two
// printed numbers would give -14701.44. A value that rounds to zero loses its minus sign.
TEST(ComparisonResultLineTest, TheShortLineAndTheSearchText) {
  EXPECT_EQ(ShortResultLine("  M John and F Jane (04 Jul 1985, )  ", 558.994, -26.295),
            "  M John and F Jane (04 Jul 1985, )   558.99,-26.30,-14698.75");
  EXPECT_EQ(SearchText(0, -0.001), "0.00,0.00,0.00");
}

TEST(ComparisonResultLineTest, TheListEndsWithAnEmptyEntryAndRefusesTheLineBeyondItsLimit) {
  ResultList list;
  StoreResultLine(list, "one");
  StoreResultLine(list, "two");
  EXPECT_EQ(list.ResultLineCount, 2);
  EXPECT_EQ(list.ResultLines, (std::vector<std::string>{"one", "two", ""}));

  // Count and entries are set by hand to a full list, including the closing empty entry, which
  // spares storing lines up to the limit. The refused line must leave the count as it was.
  list.ResultLineCount = kMaxResultLines;
  list.ResultLines.resize(static_cast<std::size_t>(kMaxResultLines) + 1);
  EXPECT_TRUE(ResultListFull(list));
  EXPECT_THROW(StoreResultLine(list, "three"), ComparisonError);
  EXPECT_EQ(list.ResultLineCount, kMaxResultLines);

  EmptyResultList(list);
  EXPECT_EQ(list.ResultLineCount, 0);
  EXPECT_EQ(list.ResultLines, std::vector<std::string>{""});
}

// The count starts at 32767, the greatest signed 16-bit number, so the two additions would
// overflow such a type. The last sum adds the products pair by pair, 10 x -2 + 20 x 3 = 40, where
// the product of the sums would be 30.
TEST(ComparisonResultLineTest, TheBatchTotalsCountPastSixteenBits) {
  BatchTotals totals;
  totals.BatchPairCount = 32767;
  AddToBatchTotals(totals, 10, -2);
  AddToBatchTotals(totals, 20, 3);
  EXPECT_EQ(totals.BatchPairCount, 32769);
  EXPECT_DOUBLE_EQ(totals.BatchPowerSum, 30);
  EXPECT_DOUBLE_EQ(totals.BatchHarmonySum, 1);
  EXPECT_DOUBLE_EQ(totals.BatchPowerHarmonySum, 40);
}

}  // namespace
