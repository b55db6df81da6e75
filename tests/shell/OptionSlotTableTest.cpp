// The slot table of the options file: every slot the program reads has a row with the
// factory file's value and a range holding it, and the reading keeps every value as the
// file gives it but for the held slots; the slots read two ways are read by each
// reader in its own way.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "chart/AspectReports.h"
#include "common/OptionReads.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "people/InputWindows.h"
#include "shell/OptionsFiles.h"
#include "shell/ValueFiles.h"
#include "support/TestSupport.h"
#include "wheels/WheelCommands.h"

namespace {

std::vector<std::string> ShippedLines(const char* name) {
  auto lines = common::ReadTextLines(std::filesystem::path(PROGRAM_DATA_DIR) / name);
  return lines.value_or(std::vector<std::string>{});
}

TEST(OptionSlotTableTest, EveryReadSlotHasARowWithTheFactoryLineAsItsValue) {
  // The slots the program reads: the natal orbs and the quintile switch, the home place,
  // the house system, the wheel's order of labels, the page lengths, the search
  // switches, the pair order, the aspect lines, the search, composite and synastry
  // orbs, the wheel's pads, sizes and colours (60 to 116), the longest line, the
  // printout's blocks and grid (174 to 191), the digit steps, "Sidereal", the data
  // buffer, the outer ring, the oppositions and the printed offsets.
  std::set<int> read;
  for (auto [first, last] : std::initializer_list<std::pair<int, int>>{
           {1, 16}, {18, 24}, {27, 28}, {30, 30}, {33, 34}, {36, 36}, {45, 45}, {47, 47}, {50, 58},
           {60, 117}, {174, 191}, {193, 196}, {198, 198}, {211, 211}, {216, 216}, {238, 238}, {243, 244}}) {
    for (int k = first; k <= last; ++k) read.insert(k);
  }
  std::set<int> rows;
  for (const Slot::Entry& entry : Slot::kTable) rows.insert(entry.slot);
  EXPECT_EQ(rows, read);
  EXPECT_EQ(Slot::HighestRead, 244);

  std::vector<std::string> factory = ShippedLines("OPTIONS.MAS");
  ASSERT_EQ(factory.size(), 244u);
  std::array<float, common::kOptionSlotCount> values{};
  ASSERT_EQ(shell::ParseValueLines(factory, values), 244u);
  for (const Slot::Entry& entry : Slot::kTable) {
    SCOPED_TRACE(std::string(entry.name) + ", line " + std::to_string(entry.slot) + ": " + factory[entry.slot - 1]);
    EXPECT_EQ(entry.factory, values[entry.slot]);
    EXPECT_TRUE(entry.range.Holds(entry.factory));
    EXPECT_LE(entry.range.low, entry.range.high);
    // The kinds that share a rule share its range; only sizes and page lengths are held.
    if (entry.kind == Slot::Kind::Colour) {
      EXPECT_EQ(entry.range.high, Slot::kColours.high);
    }
    if (entry.kind == Slot::Kind::FontSize) {
      EXPECT_EQ(entry.range.high, Slot::kFontSizes.high);
    }
    if (entry.heldWhenRead) {
      EXPECT_TRUE(entry.kind == Slot::Kind::FontSize || entry.range.high == Slot::kPageLines.high);
    }
  }
  // The orbs of the natal grid, one row for each aspect code after None.
  for (int code = AspectCode::Conjunction; code <= AspectCode::BiQuintile; ++code) {
    ASSERT_NE(Slot::EntryOf(Slot::NatalOrbOf(code)), nullptr) << code;
    EXPECT_EQ(Slot::EntryOf(Slot::NatalOrbOf(code))->range.high, Slot::kOrbs.high);
  }
  // The home zone's range is that of the birth-data checks.
  EXPECT_EQ(Slot::EntryOf(Slot::HomeTimeZone)->range.low, -13);
  EXPECT_EQ(Slot::EntryOf(Slot::HomeTimeZone)->range.high, 12);
}

class OptionsReadingTest : public testing_support::AppTest {
 protected:
  // OPTIONS.OPT as shipped, with the given lines in place of its own.
  void WriteOptions(const std::vector<std::pair<int, std::string>>& lines) {
    std::vector<std::string> file = ShippedLines("OPTIONS.OPT");
    for (const auto& [k, text] : lines) file[static_cast<std::size_t>(k - 1)] = text;
    std::ofstream(folder.path() / "OPTIONS.OPT", std::ios::binary) << common::JoinCrLf(file);
  }
};

TEST_F(OptionsReadingTest, ValuesAreKeptAsTheFileGivesThemButForTheHeldSlots) {
  const struct {
    int slot;
    const char* line;
    float value;
  } cases[] = {
      {Slot::AllVsAllOrderedPairs, "2      both orders, sorted", 2},  // read as "not 0" and as "not 1"
      {Slot::QuintileFamily, "2", 2},
      {Slot::OppositionRule, "5", 5},
      {Slot::HomeTimeZone, "15", 15},  // out of range: only the editor refuses it
      {Slot::HomeLatitudeSouth, "-1", -1},
      {Slot::HouseSystem, "0", 0},
      {Slot::WindowLegendColour, "17", 17},  // the palette takes it modulo 16
      {Slot::GridColours + 6, "-3", -3},
      {Slot::WindowGlyphCellPadWidth, "-40000", -40000},
      {Slot::SynastryOrb, "1E30", 1E30f},
      {Slot::WindowDigitShrinkFrom, "5000", 5000},  // compared with a size, never a size itself
      {Slot::WindowBodyGlyphSize, "2000", 1000},    // held: a type size within 0 to 1000
      {Slot::PrinterLegendSize, "-3", 0},
      {Slot::AddressSize, "12.5", 12.5f},
      {Slot::GridSizeDual, "1E30", 1000},
      {Slot::PrintedPageLines, "-60", -60},    // 0 or negative: never a new page
      {Slot::SavedPageLines, "1E9", 9999999},  // held: a page length within 0 to 9999999
      {Slot::SavedPageLines, "-60", 0},
      {Slot::SavedPageLines, "60.5", 60.5f},
  };
  const std::function<void()> readers[] = {[this] { shell::ReadOptionsFile(*app); },
                                           [this] { shell::ReadOptionsAtStartUp(*app); }};
  for (const auto& read : readers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.slot) + ": " + c.line);
      WriteOptions({{c.slot, c.line}});
      read();
      EXPECT_EQ(app->shell.OptionValues[c.slot], c.value);
      EXPECT_EQ(app->shell.OptionValues[Slot::HomeLatitudeDegrees], 40) << "the other lines as they are";
    }
  }
}

// The slots that two readers read two ways, at values on both sides of each meaning:
// -1, 0, 0.5, 1, 2 and 17.
constexpr float kTwoWayValues[] = {-1, 0, 0.5f, 1, 2, 17};
constexpr bool kNotZero[] = {true, false, true, true, true, true};
constexpr bool kExactlyOne[] = {false, false, false, true, false, false};
constexpr bool kNotOne[] = {true, true, true, false, true, true};
constexpr bool kExactlyMinusOne[] = {true, false, false, false, false, false};

TEST(OptionSlotReadingsTest, EachReadingOfASlotReadTwoWaysHasItsOwnMeaning) {
  const struct {
    Slot::Switch reading;
    int slot;
    const bool* on;
  } cases[] = {
      {Slot::Switch::QuintilesTested, Slot::QuintileFamily, kExactlyOne},
      {Slot::Switch::QuintileLegendPrinted, Slot::QuintileFamily, kNotZero},
      {Slot::Switch::HomeSouth, Slot::HomeLatitudeSouth, kNotZero},
      {Slot::Switch::CompositePromptSouth, Slot::HomeLatitudeSouth, kExactlyMinusOne},
      {Slot::Switch::OrderedPairs, Slot::AllVsAllOrderedPairs, kNotZero},
      {Slot::Switch::SortedPairList, Slot::AllVsAllOrderedPairs, kNotOne},
      {Slot::Switch::OppositionRules, Slot::OppositionRule, kNotZero},
      {Slot::Switch::EveryOppositionDiscord, Slot::OppositionRule, kExactlyOne},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Slot::SwitchOf(c.reading).slot, c.slot);
    for (std::size_t k = 0; k < std::size(kTwoWayValues); ++k) {
      common::OptionValues options;
      options.Set(c.slot, kTwoWayValues[k]);
      EXPECT_EQ(Slot::On(options, c.reading), c.on[k]) << c.slot << " at " << kTwoWayValues[k];
      EXPECT_EQ(Slot::IsOn(c.reading, kTwoWayValues[k]), c.on[k]) << c.slot << " at " << kTwoWayValues[k];
    }
  }
}

// Each reader of those slots, at the same values: the natal grid tests the quintile
// family only at exactly 1 but prints its legend at any value but 0; the input
// windows start South at any value but 0, the composite wheel's prompt only at -1.
class SlotReadersTest : public testing_support::AppTest {};

TEST_F(SlotReadersTest, EachReaderOfASlotReadTwoWaysReadsItsOwnMeaning) {
  const std::string quintileLegend =
      "   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile";
  const struct {
    const char* reader;
    int slot;
    const bool* on;
    std::function<bool()> read;
  } readers[] = {
      {"the natal grid's quintile tests", Slot::QuintileFamily, kExactlyOne,
       [this] {
         const chart::AspectRuleTable rules = chart::NatalGridRules(app->shell.OptionValues);
         return std::any_of(rules.rules.begin(), rules.rules.end(),
                            [](const chart::AspectRule& r) { return r.code == AspectCode::Quintile; });
       }},
      {"the natal grid's quintile legend", Slot::QuintileFamily, kNotZero,
       [&] {
         const std::vector<std::string> lines =
             chart::NatalAspectGridLines(common::ChartSet{}, app->shell.OptionValues);
         return std::find(lines.begin(), lines.end(), quintileLegend) != lines.end();
       }},
      {"the natal input window's South", Slot::HomeLatitudeSouth, kNotZero,
       [this] {
         app->inputD.optNorth.SetValue(true);
         app->inputD.cmdNow_Click();
         return app->inputD.optSouth.Value();
       }},
      {"the second input window's South", Slot::HomeLatitudeSouth, kNotZero,
       [this] {
         app->inputD1.optDiurnalNorth.SetValue(true);
         people::SetDiurnalToNow(*app);
         return app->inputD1.optDiurnalSouth.Value();
       }},
      {"the composite wheel's latitude prompt", Slot::HomeLatitudeSouth, kExactlyMinusOne,
       [this] {
         platform.ExpectInputCancel();
         wheels::SingleCompositeWheelCommand(*app);
         return !platform.inputDefaults.empty() && platform.inputDefaults.back().starts_with("-");
       }},
  };
  app->shell.OptionValues.Set(Slot::HomeLatitudeDegrees, 40);
  for (const auto& r : readers) {
    for (std::size_t k = 0; k < std::size(kTwoWayValues); ++k) {
      app->shell.OptionValues.Set(r.slot, kTwoWayValues[k]);
      EXPECT_EQ(r.read(), r.on[k]) << r.reader << " at " << kTwoWayValues[k];
    }
  }
}

}  // namespace
