/*
 * Checks how numbers are read from plain text into fixed tables, and how edited text is turned
 * back into file content. Two formats are covered: one number per line, where line k fills slot k
 * and slot 0 stays alone, and a run of separated 16-bit items that fills from slot 0. The parsing
 * tests first fill the table with a marker value and then compare it, so a slot the parser skipped
 * can be told from one it set to 0. Most cases parse strings in memory; a few write real files in
 * a temporary folder to cover line ends, missing files and oversized input.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "shell/OptionsFiles.h"
#include "shell/ValueFiles.h"
#include "support/TestSupport.h"

namespace shell {
namespace {

// Must differ from every number the value-line cases expect to be read, or a skipped slot would
// look like a filled one. A small whole number is exact in a float, so plain equality works.
constexpr float kUntouched = 99;
constexpr std::int16_t kUntouchedItem = -999;

// Binary mode keeps CR and LF bytes exactly as given; text mode on Windows would turn each LF into
// CR LF and spoil the line-end tests. The stream closes on return, so the file is complete before
// it is read.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// The first line belongs to slot 1, so slot 0 is expected to keep the marker in each case.
struct ValueLinesCase {
  std::vector<std::string> lines;
  std::array<float, 6> slots;  // kUntouched: the slot keeps its value
};

TEST(ValueLines, ReadTheNumberInTheFirstSevenCharactersUntilAnEmptyLine) {
  const float U = kUntouched;
  // Blanks inside the seven-character field are dropped: "1 0    5" gives 10, because the 5 is the
  // eighth character. Seven blanks before a 5 likewise leave an empty field, which reads as 0. An
  // empty line stops the reading, while a line of blanks stores 0 and lets it go on.
  const ValueLinesCase cases[] = {
      {{"1", "2", "", "4", "5"}, {U, 1, 2, U, U, U}},
      {{"   2.5 comment"}, {U, 2.5f, U, U, U, U}},
      {{"1 0    5 is not part of it"}, {U, 10, U, U, U, U}},
      {{"abc 5"}, {U, 0, U, U, U, U}},
      {{"-7.25  Orb of the parallel", "30"}, {U, -7.25f, 30, U, U, U}},
      {{"       5"}, {U, 0, U, U, U, U}},
      {{"   ", "3"}, {U, 0, 3, U, U, U}},
      {{"", "3"}, {U, U, U, U, U, U}},
      {{}, {U, U, U, U, U, U}},
      // A value beyond single precision reads as 0, like a text without a number, and the
      // reading goes on.
      {{"1", "1E39", "3"}, {U, 1, 0, 3, U, U}},
      {{"x60", "nan", "-1E39  x"}, {U, 0, 0, 0, U, U}},
  };
  for (const ValueLinesCase& c : cases) {
    std::array<float, 6> slots;
    slots.fill(kUntouched);
    ParseValueLines(c.lines, slots);
    EXPECT_EQ(slots, c.slots) << ::testing::PrintToString(c.lines);
  }
}

bool EverySlotIsRead(int) { return true; }
bool OnlyOddSlotsAreRead(int slot) { return slot % 2 == 1; }

// Results are line numbers counted from 1. This tells apart what the slots alone can't: "abc" and
// "0" both store 0, but just the first is reported. 3.4E38 still fits single precision, whereas
// 1E39 does not and is listed.
TEST(ValueLines, TellTheLinesThatHoldNoNumberOfTheirOwn) {
  const struct {
    std::vector<std::string> lines;
    std::size_t lastLine;
    bool (*isRead)(int);
    std::vector<std::size_t> found;
  } cases[] = {
      {{"1", "abc", "3", "x60", "nan"}, 5, EverySlotIsRead, {2, 4, 5}},
      {{"1E39", "2", "-1E39", "&H"}, 4, EverySlotIsRead, {1, 3, 4}},
      // Read as numbers: a blank-only line (0), trailing text, blanks inside the number.
      {{"   ", "\t", "1O", "8x", "5\torb", "1 0", "0", "3.4E38"}, 8, EverySlotIsRead, {}},
      // A blank value field before a label holds no number.
      {{"       5 orb"}, 1, EverySlotIsRead, {1}},
      // Only up to lastLine, before the first empty line, and in read slots.
      {{"a", "b", "c"}, 2, EverySlotIsRead, {1, 2}},
      {{"a", "", "c"}, 3, EverySlotIsRead, {1}},
      {{"a", "b", "c", "d"}, 4, OnlyOddSlotsAreRead, {1, 3}},
      {{}, 5, EverySlotIsRead, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LinesWithoutNumber(c.lines, c.lastLine, c.isRead), c.found)
        << ::testing::PrintToString(c.lines);
  }
}

TEST(ValueLines, NeverFillMoreSlotsThanTheyHave) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 20; ++k) lines.push_back(std::to_string(k) + "      orb");
  std::array<float, 20> backing;
  backing.fill(kUntouched);
  ParseValueLines(lines, std::span<float>(backing).first(18));
  EXPECT_EQ(backing[0], kUntouched);
  for (std::size_t k = 1; k <= 17; ++k) EXPECT_EQ(backing[k], static_cast<float>(k)) << k;
  EXPECT_EQ(backing[18], kUntouched);
  EXPECT_EQ(backing[19], kUntouched);

  ParseValueLines(lines, std::span<float>());
  ParseValueLines(lines, std::span<float>(backing).first(1));
  EXPECT_EQ(backing[0], kUntouched);
}

TEST(ValueLines, AreReadFromAFileEndedByCrLfOrLf) {
  testing_support::TempFolder folder;
  std::filesystem::path file = folder.path() / "NATAL.ORB";
  // Line ends are mixed on purpose: the second line ends in LF, and the CR LF after it forms the
  // empty line that stops the reading before the 5.
  WriteBytes(file, "8      conjunction\r\n6      sextile\n\r\n5      ignored\r\n");
  std::array<float, 18> orbs;
  orbs.fill(kUntouched);
  ASSERT_TRUE(ReadValueLines(file, orbs));
  EXPECT_EQ(orbs[1], 8);
  EXPECT_EQ(orbs[2], 6);
  EXPECT_EQ(orbs[3], kUntouched);

  // A missing file is reported by the return value and must leave the caller's values as they
  // were.
  std::array<float, 18> unread;
  unread.fill(kUntouched);
  EXPECT_FALSE(ReadValueLines(folder.path() / "MISSING.ORB", unread));
  for (float slot : unread) EXPECT_EQ(slot, kUntouched);
}

using OptionsFileTest = testing_support::AppTest;

TEST_F(OptionsFileTest, AnOptionsFileWithCrOnlyLineEndsIsReadLineByLine) {
  WriteBytes(folder.path() / "OPTIONS.OPT",
             "8      conjunction\r6.5    sextile\r-2     trine\r\r5      ignored\r");
  // Marks the slot beforehand, so that the last check can show the 5 after the empty line was not
  // stored.
  app->shell.OptionValues.Set(4, kUntouched);
  shell::ReadOptionsFile(*app);
  EXPECT_EQ(app->shell.OptionValues[1], 8.0f);
  EXPECT_EQ(app->shell.OptionValues[2], 6.5f);
  EXPECT_EQ(app->shell.OptionValues[3], -2.0f);
  EXPECT_EQ(app->shell.OptionValues[4], kUntouched) << "the empty line ends the values";
}

// Unlike the value lines, the first item goes to slot 0.
struct ItemsCase {
  const char* text;
  std::array<std::int16_t, 5> slots;  // kUntouchedItem: not reached
};

TEST(IntegerItems, AreSeparatedByCommasBlanksAndLineEnds) {
  const std::int16_t U = kUntouchedItem;
  // Blanks and line ends around a comma merge with it into one separator, but two commas enclose
  // an empty item that reads as 0. Halves round to the even neighbour, so 2.5 gives 2 and 3.5
  // gives 4. By the same rule 32767.5 becomes 32768, which no longer fits and stops the reading.
  const ItemsCase cases[] = {
      {"1,2,3", {1, 2, 3, U, U}},
      {"1 2\r\n3\n4", {1, 2, 3, 4, U}},
      {"  1 ,  2,\r\n3\r\n\r\n4\r\n", {1, 2, 3, 4, U}},
      {"1,,2", {1, 0, 2, U, U}},
      {"1\t-2", {1, -2, U, U, U}},
      {"2.5,3.5,-2.5,0.5", {2, 4, -2, 0, U}},
      {"x,5", {0, 5, U, U, U}},
      {"&H10,-32768,32767", {16, -32768, 32767, U, U}},
      {"", {U, U, U, U, U}},
      {" \r\n ", {U, U, U, U, U}},
      // An item that does not fit 16 bits ends the reading.
      {"1,40000,3", {1, U, U, U, U}},
      {"1,32767.5,3", {1, U, U, U, U}},
      {"1 2 3 4 5 6 7", {1, 2, 3, 4, 5}},
  };
  for (const ItemsCase& c : cases) {
    std::array<std::int16_t, 5> slots;
    slots.fill(kUntouchedItem);
    ParseIntegerItems(c.text, slots);
    EXPECT_EQ(slots, c.slots) << '"' << c.text << '"';
  }
}

// What the reading met, for the start-up box: the items up to the end of the reading, the
// slots filled, the first item that is not wholly a number and the one too large for 16 bits.
TEST(IntegerItems, TellWhatTheReadingMet) {
  const struct {
    const char* text;
    std::size_t items;
    std::size_t stored;
    std::optional<IntegerItem> notANumber;
    std::optional<IntegerItem> tooLarge;
  } cases[] = {
      {"1,2,3", 3, 3, {}, {}},
      {"", 0, 0, {}, {}},
      {" \r\n ", 0, 0, {}, {}},
      {"&H10, -2.5, 1e2", 3, 3, {}, {}},
      {"1,x,3,y", 4, 4, IntegerItem{2, "x"}, {}},
      {"1 5x 3", 3, 3, IntegerItem{2, "5x"}, {}},
      {"1,,2", 3, 3, IntegerItem{2, ""}, {}},
      {"1 - 2", 3, 3, IntegerItem{2, "-"}, {}},
      {"1,40000,3", 2, 1, {}, IntegerItem{2, "40000"}},
      {"x,1e39", 2, 1, IntegerItem{1, "x"}, IntegerItem{2, "1e39"}},
      // Past the five slots the items are counted, not read: a letter there is not met.
      {"1 2 3 4 5 6 x 40000", 8, 5, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::array<std::int16_t, 5> slots;
    slots.fill(kUntouchedItem);
    const IntegerItemsRead read = ParseIntegerItems(c.text, slots);
    EXPECT_EQ(read.items, c.items);
    EXPECT_EQ(read.stored, c.stored);
    // Stops the test if just one side holds a value, since the block below dereferences both.
    ASSERT_EQ(read.notANumber.has_value(), c.notANumber.has_value());
    if (c.notANumber) {
      EXPECT_EQ(read.notANumber->number, c.notANumber->number);
      EXPECT_EQ(read.notANumber->text, c.notANumber->text);
    }
    ASSERT_EQ(read.tooLarge.has_value(), c.tooLarge.has_value());
    if (c.tooLarge) {
      EXPECT_EQ(read.tooLarge->number, c.tooLarge->number);
      EXPECT_EQ(read.tooLarge->text, c.tooLarge->text);
    }
  }
}

TEST(IntegerItems, AFileWithMoreItemsFillsOnlyTheTable) {
  testing_support::TempFolder folder;
  std::filesystem::path file = folder.path() / "HCDATA.DAT";
  std::string text;
  // Every tenth item ends its line and the others are followed by a comma and a blank, so both
  // separators occur. The largest value is 129 * 3 = 387, well within 16 bits.
  for (int k = 0; k < 130; ++k) text += std::to_string(k * 3) + (k % 10 == 9 ? "\r\n" : ", ");
  WriteBytes(file, text);

  std::array<std::int16_t, 125> backing;
  backing.fill(kUntouchedItem);
  // The view leaves four elements of the array outside as guards. All 130 items are still counted,
  // though 121 are stored.
  const std::optional<IntegerItemsRead> read =
      ReadIntegerItems(file, std::span<std::int16_t>(backing).first(121));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->items, 130u);
  EXPECT_EQ(read->stored, 121u);
  for (std::size_t k = 0; k < 121; ++k) EXPECT_EQ(backing[k], static_cast<std::int16_t>(k * 3)) << k;
  for (std::size_t k = 121; k < backing.size(); ++k) EXPECT_EQ(backing[k], kUntouchedItem) << k;

  // A file that does not exist gives an empty result, and the values from the previous read must
  // survive.
  EXPECT_FALSE(ReadIntegerItems(folder.path() / "RADIUS.DAT", backing));
  EXPECT_EQ(backing[0], 0);
  EXPECT_EQ(backing[1], 3);
}

// The last line gets its ending too, so an empty line in the list shows up as a bare CR LF and an
// empty list gives no text at all.
TEST(EditorText, EndsEveryLineWithCrLf) {
  EXPECT_EQ(EditorText({"8      conjunction", "", "6"}), "8      conjunction\r\n\r\n6\r\n");
  EXPECT_EQ(EditorText({}), "");
}

// The lists with trailing empty lines matter most: {"1", "", ""} must not shrink to {"1", ""}, and
// {""} must stay distinct from {}.
TEST(EditorFileContent, SavingAnUnchangedBoxRewritesTheSameLines) {
  const std::vector<std::vector<std::string>> files = {
      {"1      a", "2      b"}, {"x"}, {""}, {"1", ""}, {"1", "", ""}, {},
  };
  for (const std::vector<std::string>& lines : files)
    EXPECT_EQ(EditorFileContent(EditorText(lines)), common::JoinCrLf(lines))
        << ::testing::PrintToString(lines);
}

TEST(EditorFileContent, EndsTheTextWithExactlyOneCrLf) {
  const struct {
    const char* box;
    const char* file;
  } cases[] = {
      {"1\r\n2", "1\r\n2\r\n"},      // a last line without line end is written whole
      {"1\r\n2\r\n", "1\r\n2\r\n"},  // the box's own ending is not doubled
      {"1\r\n\r\n", "1\r\n\r\n"},    // only one ending is dropped
      {"", ""},
      {"7", "7\r\n"},  // one character is kept
      {"\r\n", "\r\n"},
      {"1\n", "1\n\r\n"},  // only CR LF counts as the ending
  };
  for (const auto& c : cases) EXPECT_EQ(EditorFileContent(c.box), c.file) << ::testing::PrintToString(c.box);
}

// The limits follow from rounding before the range check: -32768.5 ties to the even -32768 and
// fits, while -32768.51 goes to -32769 and is refused. The value -1e300 needs a range check made
// in double, because converting an out-of-range double to an integer is undefined.
TEST(RoundToInt16, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
  const struct {
    double value;
    std::optional<std::int16_t> whole;
  } cases[] = {
      {0.5, 0},      {1.5, 2},        {2.5, 2},    {-0.5, 0},         {-1.5, -2},
      {2.4999, 2},   {2.5001, 3},     {-2.6, -3},  {32767.49, 32767}, {-32768.5, -32768},
      {32767.5, {}}, {-32768.51, {}}, {40000, {}}, {-1e300, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToInt16(c.value), c.whole) << c.value;
}

}  // namespace
}  // namespace shell
