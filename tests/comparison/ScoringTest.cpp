// The comparison's scoring core on hand-made charts: parallels, the pair loop and its
// sums, the important factors and the side lists (the pair rules it shares with the
// cosmodynes engine are tested with them, under chart/).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "chart/ScoringRules.h"
#include "comparison/Scoring.h"
#include "support/TestSupport.h"

namespace {

using namespace comparison;
using namespace common;

using testing_support::AllInHouse;

void PutInHouse(ChartSet& chart, int body, int house) {
  std::string field = (house < 10 ? " " : "") + std::to_string(house);
  chart.HousePlacementText.replace(static_cast<std::size_t>(body - 1) * 10, 2, field);
}

// Two charts between which nothing meets: every chart-A point at 0 degrees and every
// chart-B point at 20 (a separation outside every aspect window), declinations 10
// degrees apart, all bodies angular. A test moves the points it needs: a chart-A point
// at 127 and a chart-B point at 37 stay clear of the other chart's points (107 and 37
// degrees) and meet each other in a square.
struct QuietCharts {
  ChartSet a;
  ChartSet b;
  QuietCharts() {
    a.HousePlacementText = AllInHouse(10);
    b.HousePlacementText = AllInHouse(10);
    for (int k = 1; k <= BodyCount; ++k) {
      b.Longitudes[static_cast<std::size_t>(k)] = 20;
      b.Declinations[static_cast<std::size_t>(k)] = 10;
    }
  }
};

ComparisonOptions PlainOptions() {
  ComparisonOptions o;
  o.AnglesOption = 2;
  o.ChartAPointCount = 15;
  o.ChartBPointCount = 15;
  o.IncludeMutualReceptions = false;
  return o;
}

TEST(ComparisonScoringTest, ANoonChartScoresWithoutItsAngles) {
  const struct {
    int angles;
    float time;
    const char* amPm;
    int count;
  } cases[] = {
      {0, 3.0f, "P.M.", 13},  {1, 3.0f, "P.M.", 14},  {2, 3.0f, "P.M.", 15},   {2, 12.0f, "P.M.", 13},
      {1, 12.0f, "P.M.", 13}, {2, 12.0f, "A.M.", 15}, {2, 12.01f, "P.M.", 15}, {0, 12.0f, "P.M.", 13},
      {5, 3.0f, "A.M.", 15},  {-3, 3.0f, "A.M.", 13},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoredPointCount(c.angles, c.time, c.amPm), c.count) << c.angles << " " << c.time << c.amPm;
  }
}

TEST(ComparisonScoringTest, ParallelsCompareTheMagnitudesOfTheDeclinations) {
  QuietCharts charts;
  ComparisonOptions o = PlainOptions();
  charts.a.Declinations[kMars] = 12.3;
  charts.b.Declinations[kVenus] = -12.8;  // contra-parallel counts alike
  PairScore score = ScorePair(charts.a, charts.b, kMars, kVenus, o);
  EXPECT_FALSE(score.aspect.Found());
  ASSERT_TRUE(score.parallel);
  EXPECT_NEAR(score.parallelPower, 0.5 * 12, 1e-12);
  EXPECT_NEAR(score.PairPower(), 6, 1e-12);

  charts.b.Declinations[kVenus] = 13.3;  // a gap of exactly 1
  EXPECT_FALSE(ScorePair(charts.a, charts.b, kMars, kVenus, o).parallel);
}

TEST(ComparisonScoringTest, AnAspectAndAParallelOfOnePairAddUp) {
  QuietCharts charts;
  ComparisonOptions o = PlainOptions();
  o.Rules.beneficsMalefics = false;
  charts.a.Longitudes[kSun] = 127;
  charts.b.Longitudes[kMoon] = 37;  // a square, 0 from exact: power 12
  charts.a.Declinations[kSun] = 5;
  charts.b.Declinations[kMoon] = 5.25;  // parallel: (1 - 0.25) x 15
  ComparisonRun run = ScoreComparison(charts.a, charts.b, o);
  EXPECT_DOUBLE_EQ(run.BodyAspectPower[kSun], 12 + 11.25);
  EXPECT_DOUBLE_EQ(run.SecondChartPower[kMoon], 12 + 11.25);
  EXPECT_FLOAT_EQ(run.PowerGrid[kSun][kMoon], 23.25f);
  EXPECT_DOUBLE_EQ(run.BodyDiscord[kSun], 12) << "the square's discord; the parallel adds none of its own";
  EXPECT_FLOAT_EQ(run.HarmonyGrid[kSun][kMoon], -12.0f);
}

TEST(ComparisonScoringTest, TheLoopSkipsTheNodesChironAndPairsOfOuterPoints) {
  // Every chart-A point conjunct every chart-B point: any pair scored shows in the grid.
  QuietCharts charts;
  for (auto& longitude : charts.b.Longitudes) longitude = 0;
  ComparisonOptions o = PlainOptions();
  auto scored = [&](const ComparisonOptions& options, int a, int b) {
    return ScoreComparison(charts.a, charts.b, options)
               .PowerGrid[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] > 0;
  };
  EXPECT_TRUE(scored(o, kUranus, kSun));
  EXPECT_FALSE(scored(o, kUranus, kPluto)) << "two outer points without \"Outer planets\"";
  EXPECT_FALSE(scored(o, kNorthNode, kSun));
  EXPECT_FALSE(scored(o, kSun, kSouthNode));
  EXPECT_FALSE(scored(o, kChiron, kSun));
  EXPECT_FALSE(scored(o, kSun, kChiron));
  o.OuterPlanets = true;
  o.UseChiron = true;
  EXPECT_TRUE(scored(o, kUranus, kPluto));
  EXPECT_TRUE(scored(o, kChiron, kNeptune));
  EXPECT_TRUE(scored(o, kSun, kChiron));
  EXPECT_FALSE(scored(o, kNorthNode, kChiron));

  // A noon chart A scores 13 points; chart B's angles still meet all of them.
  o.ChartAPointCount = 13;
  EXPECT_FALSE(scored(o, kAscendant, kSun));
  EXPECT_FALSE(scored(o, kMidheaven, kMidheaven));
  EXPECT_TRUE(scored(o, kSun, kMidheaven));
  EXPECT_TRUE(scored(o, kChiron, kAscendant));
}

TEST(ComparisonScoringTest, ChartBCanTakeTheHousesOfChartA) {
  QuietCharts charts;
  charts.a.HousePlacementText = AllInHouse(3);
  charts.b.HousePlacementText = AllInHouse(1);
  charts.a.Longitudes[kMars] = 97;  // 7 past a square with chart B's Mars at 0
  charts.b.Longitudes[kMars] = 0;
  ComparisonOptions o = PlainOptions();
  EXPECT_EQ(ScorePair(charts.a, charts.b, kMars, kMars, o).aspect.code, 4) << "chart B's angular orb of 10";
  o.HousesFromChartA = true;
  EXPECT_EQ(ScorePair(charts.a, charts.b, kMars, kMars, o).aspect.code, 1) << "both cadent: orb 6";
  // The angles stay angular whatever the houses.
  charts.a.Longitudes[kMars] = 90 + 10;
  charts.b.Longitudes[kAscendant] = 0;
  EXPECT_EQ(ScorePair(charts.a, charts.b, kMars, kAscendant, o).aspect.code, 4);
}

TEST(ComparisonScoringTest, ThePowerSumsOfEveryPointAgreeWithTheGrid) {
  // Spread the points so that many pairs meet in many ways.
  ChartSet a;
  ChartSet b;
  a.HousePlacementText = AllInHouse(2);
  b.HousePlacementText = AllInHouse(6);
  PutInHouse(a, kSun, 1);
  PutInHouse(b, kMercury, 12);
  for (std::size_t k = 1; k <= 15; ++k) {
    a.Longitudes[k] = std::fmod(37.3 * static_cast<double>(k), 360.0);
    b.Longitudes[k] = std::fmod(101.9 * static_cast<double>(k) + 3, 360.0);
    a.Declinations[k] = std::fmod(7.7 * static_cast<double>(k), 24.0) - 12;
    b.Declinations[k] = std::fmod(5.3 * static_cast<double>(k), 24.0) - 12;
  }
  ComparisonOptions o = PlainOptions();
  o.UseChiron = true;
  o.Rules.beneficsMalefics = true;
  o.Rules.oppositionRule = 2;
  ComparisonRun run = ScoreComparison(a, b, o);
  double totalA = 0;
  double totalB = 0;
  double gridTotal = 0;
  for (std::size_t p = 1; p <= 15; ++p) {
    double row = 0;
    double rowNet = 0;
    for (std::size_t q = 1; q <= 15; ++q) {
      row += run.PowerGrid[p][q];
      rowNet += run.HarmonyGrid[p][q];
      PairScore score = ScorePair(a, b, static_cast<int>(p), static_cast<int>(q), o);
      if (!chart::PairIsScored(static_cast<int>(p), static_cast<int>(q), o.UseChiron, o.OuterPlanets)) {
        EXPECT_EQ(run.PowerGrid[p][q], 0.0f);
        EXPECT_EQ(run.HarmonyGrid[p][q], 0.0f);
        continue;
      }
      EXPECT_NEAR(run.PowerGrid[p][q], score.PairPower(), 1e-5);
      EXPECT_NEAR(run.HarmonyGrid[p][q], score.NetHarmony(), 1e-5);
      EXPECT_GE(score.PairPower(), 0);
    }
    EXPECT_NEAR(run.BodyAspectPower[p], row, 1e-4) << p;
    EXPECT_NEAR(run.BodyHarmony[p] - run.BodyDiscord[p], rowNet, 1e-4) << p;
    totalA += run.BodyAspectPower[p];
    totalB += run.SecondChartPower[p];
    gridTotal += row;
  }
  EXPECT_GT(totalA, 100);
  EXPECT_NEAR(totalA, totalB, 1e-9);
  EXPECT_NEAR(totalA, gridTotal, 1e-3);
}

TEST(ComparisonScoringTest, TheImportantFactorsAreNamedPairs) {
  EXPECT_TRUE(IsImportantFactorPair(kMars, kVenus, false));
  EXPECT_TRUE(IsImportantFactorPair(kVenus, kMars, false));
  EXPECT_FALSE(IsImportantFactorPair(kMars, kMars, false));
  EXPECT_TRUE(IsImportantFactorPair(kAscendant, kAscendant, false));
  EXPECT_FALSE(IsImportantFactorPair(kMidheaven, kMidheaven, false));
  EXPECT_FALSE(IsImportantFactorPair(kChiron, kSun, false));
  EXPECT_TRUE(IsImportantFactorPair(kChiron, kSun, true));
  EXPECT_TRUE(IsImportantFactorPair(kJupiter, kChiron, true));
  EXPECT_FALSE(IsImportantFactorPair(kJupiter, kSun, true));
  int count = 0;
  for (int a = 1; a <= 15; ++a) {
    for (int b = 1; b <= 15; ++b) count += IsImportantFactorPair(a, b, true) ? 1 : 0;
  }
  EXPECT_EQ(count, 19);
}

TEST(ComparisonScoringTest, TheSideListsNameThePairsWorthNaming) {
  // Positions chosen so that only these pairs meet: chart A's Sun square chart B's
  // Moon (exact), chart A's Jupiter conjunct chart B's Neptune (0.4 apart), chart A's
  // Saturn square chart B's Uranus and Pluto (exactly 1 degree past and short of
  // exact), chart A's Moon parallel to chart B's Sun, and chart A's Sun parallel to
  // chart B's Ascendant.
  QuietCharts charts;
  charts.a.Longitudes[kSun] = 54.5;
  charts.b.Longitudes[kMoon] = 144.5;
  charts.a.Longitudes[kJupiter] = 37;
  charts.b.Longitudes[kNeptune] = 37.4;
  charts.a.Longitudes[kSaturn] = 345;
  charts.b.Longitudes[kUranus] = 76;
  charts.b.Longitudes[kPluto] = 74;
  charts.a.Declinations[kMoon] = 15;
  charts.b.Declinations[kSun] = 15.2;
  charts.a.Declinations[kSun] = 5;
  charts.b.Declinations[kAscendant] = 5.5;
  ComparisonOptions o = PlainOptions();
  o.AnglesOption = 1;
  o.ChartAPointCount = o.ChartBPointCount = 14;
  ComparisonRun run = ScoreComparison(charts.a, charts.b, o);
  EXPECT_EQ(run.ImportantFactorText,
            "  SUN       MOON        12.00     -12.00\r\n"
            "  MOON      SUN         12.00       0.00\r\n");
  // The Sun-Ascendant pair follows the exact square in the loop, but a parallel alone
  // is no aspect within a degree; a square exactly 1 degree from exact is not within.
  EXPECT_EQ(run.WithinOneDegreeText,
            "  SUN       MOON        12.00     -12.00\r\n"
            "  JUPITER   NEPTUNE     11.60       0.00 (conjunct)\r\n");
  for (auto [b, deviation] : {std::pair{kUranus, 1.0}, std::pair{kPluto, -1.0}}) {
    PairScore saturn = ScorePair(charts.a, charts.b, kSaturn, b, o);
    EXPECT_EQ(saturn.aspect.code, 4) << b;
    EXPECT_DOUBLE_EQ(saturn.aspect.deviation, deviation) << b;
    EXPECT_DOUBLE_EQ(run.PowerGrid[kSaturn][static_cast<std::size_t>(b)], 9) << "a pair with power " << b;
  }
  EXPECT_DOUBLE_EQ(run.BodyAspectPower[kSaturn], 18) << "Saturn meets no other point";
  EXPECT_TRUE(run.IndividualAspectLines.empty());
  EXPECT_TRUE(run.CompositeTexts.CompositeParallelsText.empty());
}

TEST(ComparisonScoringTest, AnImportantPairWithoutPowerIsNotListed) {
  QuietCharts charts;
  charts.a.Longitudes[kVenus] = 2.1;
  charts.b.Longitudes[kMars] = 102.1;  // a square at the edge of its orb of 10
  ComparisonRun run = ScoreComparison(charts.a, charts.b, PlainOptions());
  EXPECT_EQ(ScorePair(charts.a, charts.b, kVenus, kMars, PlainOptions()).aspect.code, 4);
  EXPECT_EQ(run.ImportantFactorText, "");
  EXPECT_EQ(run.BodyAspectPower[kVenus], 0);
}

TEST(ComparisonScoringTest, ReportedPointsLeaveOutTheNodesAndChironUnlessTicked) {
  EXPECT_EQ(chart::ReportedPoints(0, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(chart::ReportedPoints(1, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14}));
  EXPECT_EQ(chart::ReportedPoints(2, true), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}));
  EXPECT_EQ(chart::ReportedPoints(7, false).size(), 12u);
}

}  // namespace
