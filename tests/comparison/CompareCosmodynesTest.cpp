// The comparison as the program runs it: the whole report for two fixed births with
// its clipboard copy, the report's variants, and the batch result line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/ChartDriver.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/ReportBufferRules.h"
#include "support/InputFixture.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

using testing_support::kNatalBirth;
using testing_support::kSecondBirth;

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class CompareCosmodynesTest : public InputTest {
 protected:
  CompareCosmodynesTest() {
    TypeNatal(kNatalBirth, "M John Smith");
    TypeDiurnal(kSecondBirth);
    app->shell.OptionValues.Set(238, 2);  // the shipped opposition rule
    app->inputD1.Option3.SetValue(true);    // Asc + MC
    app->inputD1.chkChiron.SetValue(1);
  }
  void TickSecondPerson() {
    app->inputD1.chk2ndPerson.SetValue(1);
    app->inputD1.chk2ndPerson.SetCaption("F Jane Roe");
  }
  // Both charts, computed without a report.
  void ComputeCharts() {
    app->shell.RunMode.BatchMode = 1;
    chart::CalcNatalAndDiurnalCharts(*app);
    app->shell.RunMode.BatchMode = 0;
  }
  // The lines one comparison adds to an empty page.
  std::vector<std::string> CompareOnNewPage() {
    shell::EmptyPageBuffer(app->shell.Report);
    comparison::CompareCosmodynes(*app);
    const common::ReportBuffer& r = app->shell.Report;
    return {r.PageLines.begin(), r.PageLines.begin() + r.PageLineCount};
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// The reference files hold the Data window's page and the clipboard text for two
// people with "Asc + MC", "Use Chiron?", "Benefics/Malefics?" and "incl MR" ticked.
// Checked by hand against the column layouts and the scoring rules, from the two
// charts' positions, houses and declinations:
// - the rows SUN, MERCURY, VENUS, ASC and MC of the table (all four values, their
//   column places, and the Sun's ranks), the TOTALS and Power*Harmony lines;
// - the grid corners: Sun-Sun (a trine 11.53 from exact, power 12 - 11.53), Sun-MC (a
//   quincunx, no rule), MC-Sun and MC-MC (an opposition 1.11 from exact plus a
//   parallel 0.38 apart, 10.89 + 7.40, no harmony), in both grids;
// - the five mutual receptions, by the signs of the twenty planets;
// - the order of the closing sections, the two notes, the single column line of the
//   clipboard's within-one-degree list and the blank lines the copy leaves.
TEST_F(CompareCosmodynesTest, TheWholeReportForTwoPeopleMatchesItsReference) {
  TickSecondPerson();
  platform.clipboard = "something else";
  app->inputD.cmdOK.Press();
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
  EXPECT_TRUE(testing_support::MatchesGoldenFile(app->dataWindow.RichText1.Text(),
                                                 "comparison/second-person-report.txt"));
  EXPECT_TRUE(
      testing_support::MatchesGoldenFile(platform.clipboard, "comparison/second-person-clipboard.txt"));
  EXPECT_NEAR(app->comparison.LastComparisonHarmony, -26.2943f, 1e-4);
}

TEST_F(CompareCosmodynesTest, ATransitComparisonNamesTheTransitsAndTheirDate) {
  app->inputD1.Option2.SetValue(true);
  app->inputD1.chkChiron.SetValue(0);
  ComputeCharts();
  std::vector<std::string> lines = CompareOnNewPage();
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[1], "  M John Smith's COSMODYNES vs TRANSITS (04 Jul 1985)");
  EXPECT_EQ(lines[3], "              M John Smith                     TRANSITS (04 Jul 1985)");
  EXPECT_TRUE(Has(lines, "  Mutual Receptions (1st planet is M John Smith's and 2nd planet is TRANSIT)"));
  EXPECT_TRUE(Has(lines, "  Important Factors In Synastry (11 total):"));
  EXPECT_TRUE(Has(lines, "  Planets across the top are transits on 04 Jul 1985."));
  EXPECT_TRUE(
      Has(lines, "  POWER   Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc"));
  // Ten planets and the Ascendant: 11 rows in the table and in each grid.
  std::size_t table = 5;
  EXPECT_EQ(lines[table + 11], "  ------     ------          ------           ------          ------");
}

TEST_F(CompareCosmodynesTest, WithoutInclMRTheReceptionsAreNamedButAddNothing) {
  TickSecondPerson();
  ComputeCharts();
  CompareOnNewPage();
  float withBonus = app->comparison.LastComparisonHarmony;
  comparison::MutualReceptions kept = app->comparison.Receptions;
  ASSERT_EQ(kept.Lines.size(), 5u);

  app->names.Check3.SetValue(0);
  app->comparison.Receptions.Lines.push_back("left from before");
  std::vector<std::string> lines = CompareOnNewPage();
  EXPECT_NEAR(app->comparison.LastComparisonHarmony, withBonus - 25, 1e-3)
      << "5 for each of chart A's planets";
  EXPECT_EQ(app->comparison.Receptions.Lines.size(), 6u) << "the state is left as it was";
  EXPECT_TRUE(Has(lines, "  MERCURY   JUPITER   - add 5 points harmony to each person's planet."));
  EXPECT_FALSE(Has(lines, "  MERCURY   JUPITER   "));
  EXPECT_FALSE(Has(lines, "  (mutual receptions not included in harmony column)"));
  std::vector<std::string> clipboard = SplitCrLf(platform.clipboard);
  EXPECT_TRUE(Has(clipboard, "  MOON      VENUS     - add 5 points harmony to each person's planet."));
}

TEST_F(CompareCosmodynesTest, IndividualAspectsListEveryAspectAndParallelInBlocks) {
  TickSecondPerson();
  ComputeCharts();
  app->shell.RunMode.IndividualAspectsMode = 1;
  std::vector<std::string> lines = CompareOnNewPage();
  app->shell.RunMode.IndividualAspectsMode = 0;
  // After the heading and its blank line, until the table's name line.
  std::size_t first = 3;
  std::size_t table = first;
  while (table < lines.size() && lines[table].rfind("              M John Smith", 0) != 0) ++table;
  ASSERT_LT(table, lines.size());
  int blocks = 0;
  bool parallelSeen = false;
  for (std::size_t i = first; i < table; ++i) {
    if (lines[i].empty()) {
      ++blocks;
      continue;
    }
    EXPECT_EQ(lines[i].size(), 52u) << lines[i];
    parallelSeen = parallelSeen || lines[i].find("PARALLEL") == 12;
  }
  EXPECT_EQ(blocks, 13) << "one block a scored chart-A point";
  EXPECT_TRUE(parallelSeen);
  EXPECT_EQ(lines[first], "  SUN       trine       SUN          0.47       0.47");
  // The MC-MC pair: the opposition's line with its own power, then the parallel's.
  EXPECT_TRUE(Has(lines, "  MC        opposite    MC          10.89       0.00"));
  EXPECT_TRUE(Has(lines, "  MC        PARALLEL    MC           7.40       0.00"));
}

TEST_F(CompareCosmodynesTest, TheCompositeRunsNameTheirPersonsAndCollectTheCompositeTexts) {
  TickSecondPerson();
  ComputeCharts();
  common::RunModeFlags& flags = app->shell.RunMode;
  flags.IndividualAspectsMode = 1;
  flags.CompositeDualMode = 1;
  flags.CompositePersonNumber = 2;
  std::vector<std::string> lines = CompareOnNewPage();
  EXPECT_EQ(lines[0], "  SUN       trine       SUN          0.47       0.47") << "no heading of its own";
  EXPECT_TRUE(Has(lines, "              F Jane Roe                       Composite chart"));
  EXPECT_TRUE(Has(lines, "  Mutual Receptions (1st planet is F Jane Roe's and 2nd planet is composite's)"));
  EXPECT_TRUE(Has(lines, "  Planets down left edge are F Jane Roe's planets."));
  EXPECT_TRUE(Has(lines, "  Planets across the top are composite's planets."));

  const comparison::CompositeAspectTexts& texts = app->comparison.CompositeTexts;
  std::vector<std::string> venus = SplitCrLf(texts.CompositeVenusAspectsText);
  std::vector<std::string> conjunctions = SplitCrLf(texts.CompositeConjunctionsText);
  std::vector<std::string> parallels = SplitCrLf(texts.CompositeParallelsText);
  ASSERT_FALSE(venus.empty());
  ASSERT_FALSE(conjunctions.empty());
  ASSERT_FALSE(parallels.empty());
  for (const std::string& line : venus) EXPECT_EQ(line.substr(24, 10), "VENUS     ") << line;
  for (const std::string& line : conjunctions) EXPECT_EQ(line.substr(12, 10), "conjunct  ") << line;
  for (const std::string& line : parallels) EXPECT_EQ(line.substr(12, 10), "PARALLEL  ") << line;
  // In the composite texts a parallel shows the pair's totals: MC-MC 10.89 + 7.40.
  EXPECT_TRUE(Has(parallels, "  MC        PARALLEL    MC          18.29       0.00"));

  flags.CompositePersonNumber = 1;
  lines = CompareOnNewPage();
  EXPECT_TRUE(Has(lines, "              M John Smith                     Composite chart"));
  EXPECT_TRUE(
      Has(lines, "  Mutual Receptions (1st planet is M John Smith's and 2nd planet is composite chart's)"));
  flags = {};
  lines = CompareOnNewPage();
  EXPECT_TRUE(app->comparison.CompositeTexts.CompositeParallelsText.empty()) << "emptied by every run";
}

TEST_F(CompareCosmodynesTest, ABatchComparisonStoresItsResultLineAndAddsToTheTotals) {
  TickSecondPerson();
  app->inputD.txtEmail.SetText("john@example.org");
  ComputeCharts();
  common::RunModeFlags& flags = app->shell.RunMode;
  flags.BatchMode = 1;
  flags.BatchFullDetails = 1;
  platform.clipboard = "untouched";
  comparison::State& s = app->comparison;

  std::vector<std::string> page = CompareOnNewPage();
  const std::string prefix = "  M John (14 Mar 1960, john@example.org) and F Jane (04 Jul 1985, )";
  ASSERT_EQ(s.Results.ResultLineCount, 1);
  ASSERT_EQ(s.Results.ResultLines.size(), 2u);
  const std::string line = s.Results.ResultLines[0];
  EXPECT_EQ(line.size(), 168u);
  EXPECT_EQ(line.substr(0, prefix.size()), prefix);
  EXPECT_EQ(line.find_first_not_of(' ', prefix.size()), 125u);
  EXPECT_EQ(line.substr(125, 10), "P = 558.99");
  EXPECT_EQ(line.substr(161), " -26.29");
  ASSERT_EQ(page.size(), 1u) << "only the short line reaches the report";
  EXPECT_EQ(page[0].substr(0, prefix.size() + 18), prefix + "   558.99,-26.29,-");
  EXPECT_EQ(s.Totals.BatchPairCount, 1);
  EXPECT_NEAR(s.Totals.BatchPowerSum, 558.9889, 1e-3);
  EXPECT_NEAR(s.Totals.BatchHarmonySum, -26.2943, 1e-3);
  EXPECT_EQ(platform.clipboard, "untouched");

  // The search and day-list modes leave their text in the line being built.
  flags.MagiSearchMode = 1;
  EXPECT_TRUE(CompareOnNewPage().empty());
  EXPECT_EQ(app->shell.Report.OutputLine.substr(0, 13), "558.99,-26.29");
  flags.MagiSearchMode = 0;
  flags.PairSearchMode = 1;
  EXPECT_TRUE(CompareOnNewPage().empty());
  EXPECT_EQ(app->shell.Report.OutputLine, page[0] + "\r\n");
  EXPECT_EQ(s.Results.ResultLineCount, 3);
  flags.DayListMode = 1;
  EXPECT_TRUE(CompareOnNewPage().empty());
  EXPECT_EQ(s.Results.ResultLineCount, 3) << "a day list stores nothing";
  // The score part alone, with its leading blanks; a day list scores oppositions its own way.
  const std::string& scores = app->shell.Report.OutputLine;
  EXPECT_EQ(scores.size(), 125 - prefix.size() + 43);
  EXPECT_EQ(scores.find("P = 558.99"), 125 - prefix.size());
  EXPECT_EQ(s.Totals.BatchPairCount, 4) << "yet the totals grow";
}

TEST_F(CompareCosmodynesTest, AFullResultListEndsTheRunWithAClearError) {
  TickSecondPerson();
  ComputeCharts();
  app->shell.RunMode.BatchMode = 1;
  comparison::ResultList& list = app->comparison.Results;
  list.ResultLineCount = comparison::kMaxResultLines;
  list.ResultLines.resize(static_cast<std::size_t>(comparison::kMaxResultLines) + 1);
  try {
    comparison::CompareCosmodynes(*app);
    ADD_FAILURE() << "the comparison stored a line beyond the list's limit";
  } catch (const comparison::ComparisonError& error) {
    EXPECT_STREQ(error.what(), comparison::kResultListFullMessage);
  }
  EXPECT_EQ(list.ResultLineCount, comparison::kMaxResultLines);
  EXPECT_EQ(app->comparison.Totals.BatchPairCount, 0) << "the refused comparison adds nothing";
}

TEST_F(CompareCosmodynesTest, TheOptionsAreReadFromTheWindowsAndTheFlags) {
  ComputeCharts();
  app->inputD1.chkCheck2.SetValue(2);  // greyed counts as clear
  app->params.Check21.SetValue(1);
  app->inputD1.ChkOuterP.SetValue(1);
  app->shell.RunMode.DayListMode = 1;
  comparison::ComparisonOptions o = comparison::ReadComparisonOptions(*app);
  EXPECT_FALSE(o.Rules.beneficsMalefics);
  EXPECT_TRUE(o.HousesFromChartA);
  EXPECT_TRUE(o.OuterPlanets);
  EXPECT_TRUE(o.UseChiron);
  EXPECT_TRUE(o.IncludeMutualReceptions) << "\"incl MR\" is ticked when the names window loads";
  EXPECT_TRUE(o.Rules.dayListMode);
  EXPECT_EQ(o.Rules.oppositionRule, 2.0f);
  EXPECT_EQ(o.ChartAPointCount, 15);

  // A chart at exactly noon scores without its angles.
  app->inputD.txtBirthHour.SetText("12");
  app->inputD.txtBirthMinute.SetText("00");
  app->inputD.optPM.SetValue(true);
  ComputeCharts();
  EXPECT_EQ(comparison::ReadComparisonOptions(*app).ChartAPointCount, 13);
  EXPECT_EQ(comparison::ReadComparisonOptions(*app).ChartBPointCount, 15);
}

}  // namespace
