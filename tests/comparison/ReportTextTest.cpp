// The fixed-column lines of the comparison report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/ScoringRules.h"
#include "common/ChartTypes.h"
#include "common/Tables.h"
#include "comparison/ReportText.h"
#include "comparison/Scoring.h"

namespace {

using namespace comparison;
using namespace common;

// The expected ranks are one plus the number of reported points with a strictly greater sum. Mars
// has 20 and 20 above it and so ranks 3, the zeros have three greater sums and rank 4, and Pluto
// has nine and ranks 10. If the node's 99 counted, each of these ranks would be one higher.
TEST(ComparisonReportTextTest, RanksShareTiesAndSkipAfterThem) {
  std::vector<int> reported = chart::ReportedPoints(0, false);
  PointSums column{};
  column[kSun] = 20;
  column[kMoon] = 20;
  column[kMars] = 7;
  column[kPluto] = -3;
  column[kNorthNode] = 99;  // not reported: never counts
  EXPECT_EQ(PointRank(column, kSun, reported), 1);
  EXPECT_EQ(PointRank(column, kMoon, reported), 1);
  EXPECT_EQ(PointRank(column, kMars, reported), 3);
  EXPECT_EQ(PointRank(column, kVenus, reported), 4);  // one of six zeros
  EXPECT_EQ(PointRank(column, kJupiter, reported), 4);
  EXPECT_EQ(PointRank(column, kPluto, reported), 10);
}

// The name starts behind 14 blanks and the label at index 47, which leaves 33 places: at most 32
// for the name and one blank to part the two. A composite's name of 32 characters or more is cut
// to 16, while one of 31 stays whole.
TEST(ComparisonReportTextTest, TheNameLinePutsChartBsLabelAtColumn48) {
  const std::string name31(31, 'n');
  // The two halves use different letters, so the composite case shows that the first 16 characters
  // are the ones kept.
  const std::string name32 = std::string(16, 'a') + std::string(16, 'b');
  const std::string name40 = std::string(32, 'x') + "yyyyyyyy";
  const struct {
    std::string name;
    bool composite;
    std::string shown;
  } cases[] = {
      {"M John Smith", false, "M John Smith"},
      {name31, false, name31},
      {name40, false, name40.substr(0, 32)},
      {name32, false, name32},
      {name31, true, name31},
      {name32, true, name32.substr(0, 16)},
      {name40, true, name40.substr(0, 16)},
  };
  for (const auto& c : cases) {
    std::string line = TableNameLine(c.name, c.composite, "F Jane Roe");
    EXPECT_EQ(line.substr(0, 14), std::string(14, ' '));
    EXPECT_EQ(line.substr(14, c.shown.size()), c.shown);
    // Searching from the end of the shown name also proves that nothing of a cut name is left over
    // between it and the label.
    EXPECT_EQ(line.find_first_not_of(' ', 14 + c.shown.size()), 47u) << c.name;
    EXPECT_EQ(line.substr(47), "F Jane Roe");
  }
}

// Sun and Moon carry all the values, so the other eleven points are zeros that take part in the
// ranks: the Sun's harmony of -6.60 lies below twelve zeros and ranks 13.
TEST(ComparisonReportTextTest, TableRowsKeepTheirColumns) {
  std::vector<int> reported = chart::ReportedPoints(2, true);
  TableColumns c;
  c.powerA[kSun] = 39.555;
  c.netA[kSun] = -6.6;
  c.powerB[kSun] = 163.78;
  c.netB[kSun] = -110.314;
  c.powerA[kMoon] = 50;
  std::vector<std::string> lines = TableLines(c, reported, "name line");
  // Two heading lines, one row for each of the 13 reported points, then the rule, the totals and
  // the products. Rows follow the order of the reported list, so the Moon, tenth in it, stands at
  // index 2 + 9 = 11.
  ASSERT_EQ(lines.size(), 2 + 13 + 3u);
  EXPECT_EQ(lines[1], "              Power          Harmony           Power          Harmony");
  EXPECT_EQ(lines[2], "  SUN         39.56 ( 2)      -6.60 (13)      163.78 ( 1)    -110.31 (13)");
  EXPECT_EQ(lines[11], "  MOON        50.00 ( 1)       0.00 ( 1)        0.00 ( 2)       0.00 ( 1)");
  EXPECT_EQ(lines[12].substr(0, 12), "  CHIRON    ");
  EXPECT_EQ(lines[14].substr(0, 12), "  MC        ");
  EXPECT_EQ(lines[15], "  ------     ------          ------           ------          ------");
  EXPECT_EQ(lines[16], "  TOTALS      89.56           -6.60           163.78         -110.31");
  // The products are sums over the points, not the product of the totals.
  EXPECT_EQ(lines[17], "  Power*Harmony =    -261.06                         -18067.23");
}

TEST(ComparisonReportTextTest, AnAllZeroTableRanksEveryPointFirst) {
  // An empty name line still takes its place at index 0, so the rows start at index 2 here too.
  std::vector<std::string> lines = TableLines(TableColumns{}, chart::ReportedPoints(0, false), "");
  ASSERT_EQ(lines.size(), 2 + 10 + 3u);
  for (std::size_t row = 2; row < 12; ++row) {
    EXPECT_EQ(lines[row].substr(12), "   0.00 ( 1)       0.00 ( 1)        0.00 ( 1)       0.00 ( 1)") << row;
  }
}

TEST(ComparisonReportTextTest, PairAndFactorLines) {
  EXPECT_EQ(PairLine(kMars, 4, kVenus, 9.5, -9.5), "  MARS      square      VENUS        9.50      -9.50");
  EXPECT_EQ(PairLine(kSun, 7, kMidheaven, 0.25, 0), "  SUN       PARALLEL    MC           0.25       0.00");
  // This aspect name fills its field of ten characters completely; the field starts at index 12,
  // behind two blanks and the ten places of the first point's name.
  EXPECT_EQ(PairLine(kSun, 10, kMoon, 1, 2).substr(12, 10), "ses.square");
  EXPECT_EQ(FactorLine(kAscendant, kAscendant, 1.755, -101.5), "  ASC       ASC          1.76    -101.50");
  EXPECT_EQ(FactorColumnLine(), "                        Power     Harmony");
}

TEST(ComparisonReportTextTest, GridCellsShowTwoDecimalsOrDashes) {
  const struct {
    float value;
    const char* cell;
  } cases[] = {
      {5.25f, "  5.25 "},  {12.25f, " 12.25 "}, {-2.5f, " -2.50 "},
      {-12.0f, "-12.00 "}, {0.001f, "  ---- "}, {-0.001f, "  ---- "},
      {0.0f, "  ---- "},   {2.675f, "  2.68 "}, {100.5f, " 100.50 "},  // one character wider
  };
  for (const auto& c : cases) EXPECT_EQ(GridCell(c.value), c.cell) << c.value;
}

TEST(ComparisonReportTextTest, GridsNameExactlyTheirShownPoints) {
  EXPECT_EQ(GridHeader(false, 13), PointGridHeader);
  EXPECT_EQ(GridHeader(false, 15), PointGridHeaderAscMC);
  EXPECT_EQ(GridHeader(true, 14), PointGridHeaderChironAsc);
  EXPECT_EQ(GridRowLabel(kSun), "  Sun  ");
  EXPECT_EQ(GridRowLabel(kChiron), "  Chi  ");
  EXPECT_EQ(GridRowLabel(kAscendant), "  Asc  ");
  EXPECT_EQ(GridRowLabel(kMidheaven), "  MC   ");

  // The two mirrored cells hold different values, so a grid printed with rows and columns
  // exchanged would fail.
  PointGrid grid{};
  grid[kSun][kMidheaven] = 3.5f;
  grid[kMidheaven][kSun] = -1.25f;
  std::vector<int> points = chart::ReportedPoints(2, true);
  std::vector<std::string> lines = GridLines("POWER   ", grid, points, GridHeader(true, 15));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(
      lines[0],
      "  POWER   Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Chi    Asc    MC");
  EXPECT_EQ(
      lines[1],
      "  Sun    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   3.50 ");
  EXPECT_EQ(lines[13].substr(0, 14), "  MC    -1.25 ");
  // A row is its label of seven characters and 13 cells of seven, 98 in all, with the blank that
  // ends the last cell kept.
  EXPECT_EQ(lines[13].size(), 7 + 13 * 7u);
  // Both titles are passed padded to eight characters, which keeps the first column name at index
  // 10 in either grid.
  EXPECT_EQ(GridLines("HARMONY ", grid, points, GridHeader(true, 15))[0].substr(0, 13), "  HARMONY Sun");
}

}  // namespace
