// The synastry aspect grid and the synastry parallel grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/SynastryReports.h"
#include "common/Tables.h"

namespace {

using chart::ClassifySeparation;
using chart::SynastryGridRules;

// Fills the orb slots that the grid tests vary, in degrees: 55 for ordinary pairs, 56 for pairs
// with a node, 57 for pairs with the Sun or Moon, 58 for the minor aspects.
common::OptionValues SynastryOrbs(float general, float nodes, float lights, float minor) {
  common::OptionValues options;
  options.Set(55, general);
  options.Set(56, nodes);
  options.Set(57, lights);
  options.Set(58, minor);
  return options;
}

// A window reaches the orb to either side of the exact angle, bounds included: with an orb of 8
// the sextile starts at 60 - 8 = 52, and 51.99 is outside. Where windows overlap, the aspect
// tested last gives the code. With a minor orb of 8, 142 lies in the quincunx window (142 to 158)
// and in the sesquisquare window (127 to 143), and the result is 10.
TEST(SynastryAspectGridTest, WindowsOrbsByPairAndTheLaterTestWinning) {
  using common::kMars, common::kMoon, common::kNorthNode, common::kSaturn, common::kSouthNode, common::kSun,
      common::kUranus;
  // With these orbs the choice of slot shows in the result. A node pair reaches 60 + 12 = 72 for
  // the sextile, while a light's pair reaches only 70, so Sun to North Node at 71 gives no aspect
  // although the nodes' orb would have allowed it.
  const common::OptionValues o = SynastryOrbs(8, 12, 10, 2);
  const struct {
    const char* what;
    int natalBody, secondBody;
    common::OptionValues options;
    double separation;
    // Code 1 stands for no aspect; the other codes are named by the cases below.
    int code;
  } cases[] = {
      {"sextile on the bound", kMars, kSaturn, o, 52, 3},
      {"a hundredth outside", kMars, kSaturn, o, 51.99, 1},
      {"square", kMars, kSaturn, o, 98, 4},
      {"trine", kMars, kSaturn, o, 112, 5},
      {"opposition from 180 - orb", kMars, kSaturn, o, 172, 6},
      {"just short", kMars, kSaturn, o, 171.99, 1},
      {"conjunction on the orb", kMars, kSaturn, o, 8, 2},
      {"conjunction a hundredth outside", kMars, kSaturn, o, 8.01, 1},
      {"semi-sextile", kMars, kSaturn, o, 32, 8},
      {"semi-square", kMars, kSaturn, o, 43, 9},
      {"sesquisquare", kMars, kSaturn, o, 137, 10},
      {"quincunx", kMars, kSaturn, o, 148, 11},
      {"quincunx a hundredth outside", kMars, kSaturn, o, 147.99, 1},
      {"quincunx and sesquisquare: the later test wins", kMars, kSaturn, SynastryOrbs(8, 12, 10, 8), 142, 10},
      {"semi-square and semi-sextile overlap: the later wins", kMars, kSaturn, SynastryOrbs(8, 12, 10, 8), 37, 8},
      {"semi-sextile then conjunction", kMars, kSaturn, SynastryOrbs(25, 12, 10, 8), 22, 2},
      {"nodes' orb", kNorthNode, kMars, o, 72, 3},
      {"South Node across", kMars, kSouthNode, o, 72, 3},
      {"Sun-North Node: the lights' orb, not the nodes'", kSun, kNorthNode, o, 71, 1},
      {"Moon across with the South Node", kSouthNode, kMoon, o, 70, 3},
      {"outer planets' quincunx takes slot 58 though slot 55 is larger", kSaturn, kUranus,
       SynastryOrbs(10, 12, 10, 2), 145, 1},
      {"and matches within it", kSaturn, kUranus, SynastryOrbs(10, 12, 10, 2), 151, 11},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifySeparation(c.separation, SynastryGridRules(c.natalBody, c.secondBody, c.options)).code,
              c.code)
        << c.what;
  }
}

// The sums leave a remainder far smaller than a float can hold near 32. Rounded to single
// precision the first value is exactly 32 and still falls in the semi-sextile window of 30 + 2,
// while the second, compared as a double, stays above the orb of 8. Changing either comparison's
// type changes a code here.
TEST(SynastryAspectGridTest, MinorWindowsCompareInSinglePrecisionTheOthersInDouble) {
  const common::OptionValues o = SynastryOrbs(8, 12, 10, 2);
  const double semiSextile = (32.02 + 32.0) - 32.02;  // a hair above 32
  const double conjunction = (10.1 + 8.0) - 10.1;     // a hair above 8
  // Without a remainder above the bound the two checks below would prove nothing, so the test
  // stops here if the arithmetic comes out exact.
  ASSERT_GT(semiSextile, 32.0);
  ASSERT_GT(conjunction, 8.0);
  EXPECT_EQ(ClassifySeparation(semiSextile, SynastryGridRules(4, 6, o)).code, 8);
  EXPECT_EQ(ClassifySeparation(conjunction, SynastryGridRules(4, 6, o)).code, 1);
}

// The first two names differ so that the test can tell them apart: the title takes the first, the
// "Dn" line the second.
const chart::SynastryNames kNames{"M John Smith (typed)", "M John Smith", "F Jane Roe"};

TEST(SynastryAspectGridTest, TitlesRowsOfTwentyCellsAndLegend) {
  common::ChartSet natal;
  common::ChartSet second;
  // The separation is taken the short way round the circle: from 359.5 to 59.5 is 60, not 300.
  natal.Longitudes[common::kSun] = 359.5;  // near slot 20's 0 degrees
  second.Longitudes[common::kMoon] = 59.5;
  second.Longitudes[common::kSouthNode] = 179.5;
  const std::vector<std::string> lines =
      chart::SynastryAspectGridLines(natal, second, SynastryOrbs(8, 4, 10, 2), kNames);
  // Five heading lines, twenty rows and four legend lines; row b therefore stands at index 4 + b.
  ASSERT_EQ(lines.size(), 5u + 20u + 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "  M John Smith (typed)'s NATAL PLANET ASPECTS TO F Jane Roe's NATAL PLANETS");
  EXPECT_EQ(lines[2], "  (Dn = M John Smith, Across = F Jane Roe)");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], common::SynastryGridHeader);
  // Each row has a label of 7 characters and twenty cells of 5: 7 + 20 * 5 = 107.
  for (int b = 1; b <= 20; ++b) EXPECT_EQ(lines[static_cast<std::size_t>(4 + b)].size(), 107u) << b;
  const std::string& sun = lines[5];
  EXPECT_EQ(sun.substr(7 + 5 * 9, 5), " 60  ") << "Sun to the second person's Moon";
  EXPECT_EQ(sun.substr(7 + 5 * 11, 5), "180  ") << "the South Node column is filled";
  EXPECT_EQ(sun.substr(7 + 5 * 19, 5), "---  ") << "no conjunction with the empty slot";
  // Row 20 belongs to the empty slot. Its longitude of 0 would make conjunctions with the other
  // bodies left at 0, so the dashes show that the slot is passed over, not merely out of orb.
  const std::string& unused = lines[24];
  for (int a = 1; a <= 20; ++a)
    EXPECT_EQ(unused.substr(static_cast<std::size_t>(2 + 5 * a), 5), "---  ") << a;
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[26], "    0  = conjunction       60 = sextile          90 = square         120 = trine");
  EXPECT_EQ(lines[27], "  180  = opposition        30 = semi-sextile    150 = quincunx");
  EXPECT_EQ(lines[28], "   45  = semi-square      135 = sesquisquare");
}

// The distances from the equator are compared without their signs, and a difference of exactly 1
// still counts: 10.5 and -11.5 match, 10.5 and 11.51 do not. The signs then choose between P and
// CP. A declination of 0 counts as positive, so 0 with -0.5 is contra-parallel.
TEST(SynastryParallelGridTest, WithinOneDegreeParallelOrContraParallel) {
  const struct {
    double natal, second;
    const char* cell;
  } cases[] = {{10.5, 11.5, " P   "},   {-10.5, 11.5, " CP  "}, {10.5, -11.5, " CP  "},
               {-10.5, -11.5, " P   "}, {10.5, 11.51, "---  "}, {0.0, -0.5, " CP  "},
               {0.0, 0.5, " P   "}};
  for (const auto& c : cases) {
    common::ChartSet natal;
    common::ChartSet second;
    natal.Declinations[common::kVenus] = c.natal;
    second.Declinations[common::kMars] = c.second;
    const std::vector<std::string> lines = chart::SynastryParallelGridLines(natal, second);
    // The first person's body picks the row, after the blank line and the heading; the second
    // person's picks the column, here the fourth.
    EXPECT_EQ(lines[1 + common::kVenus].substr(7 + 5 * 3, 5), c.cell) << c.natal << " " << c.second;
  }
}

TEST(SynastryParallelGridTest, HeadingRowsAndTheEmptySlot) {
  // Every declination 0: all pairs parallel but those with slot 20.
  const std::vector<std::string> lines =
      chart::SynastryParallelGridLines(common::ChartSet{}, common::ChartSet{});
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], common::SynastryGridHeader);
  for (int b = 1; b <= 20; ++b) {
    const std::string& row = lines[static_cast<std::size_t>(1 + b)];
    ASSERT_EQ(row.size(), 107u) << b;
    for (int a = 1; a <= 20; ++a) {
      const bool empty = a == 20 || b == 20;
      EXPECT_EQ(row.substr(static_cast<std::size_t>(2 + 5 * a), 5), empty ? "---  " : " P   ")
          << b << " " << a;
    }
  }
  EXPECT_EQ(lines[13].substr(0, 7), "  S.N  ");
}

}  // namespace
