// Mutual receptions between the planets of two charts, and the bonus they earn.

#include <gtest/gtest.h>

#include <vector>

#include "common/ChartTypes.h"
#include "common/ReceptionSignSets.h"
#include "comparison/Scoring.h"

namespace {

using namespace comparison;
using namespace common;

using ReceptionLongitudes = std::array<double, kBodySlots>;

// The middle of a sign.
double In(int sign) { return (sign - 1) * 30.0 + 15; }

// Every planet of both charts in Virgo, which only Mercury's set holds: no reception,
// since a planet is never paired with its namesake. A test moves what it needs.
struct Placements {
  ReceptionLongitudes a{};
  ReceptionLongitudes b{};
  Placements() {
    a.fill(In(6));
    b.fill(In(6));
  }
};

TEST(ComparisonReceptionTest, EachPlanetMustStandInASignOfTheOthersSet) {
  Placements p;
  EXPECT_EQ(FindMutualReceptions(p.a, p.b).LastIndex(), -1);

  const struct {
    int i;
    double longitudeA;
    int j;
    double longitudeB;
    bool reception;
  } cases[] = {
      {kSun, 100, kMoon, 130, true},        // Sun in Cancer, Moon in Leo
      {kMoon, 130, kSun, 100, true},        // and the other way round
      {kVenus, In(1), kMars, In(2), true},  // Venus in Aries, Mars in Taurus
      {kMars, In(2), kVenus, In(1), true},   {kMercury, In(11), kUranus, In(6), true},
      {kSun, In(1), kMars, In(1), true},      // one sign for both
      {kSun, In(5), kSun, In(5), false},      // never a planet with its namesake
      {kSaturn, In(1), kMars, In(4), false},  // only one of the two stands right
      {kMoon, 30, kVenus, 100, true},         // 30 is Taurus
      {kMoon, 29.999, kVenus, 100, false},    // still Aries
      {kSun, 360, kMoon, 130, false},         // no sign outside 0..360
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InMutualReception(c.i, c.longitudeA, c.j, c.longitudeB), c.reception)
        << c.i << " at " << c.longitudeA << ", " << c.j << " at " << c.longitudeB;
  }
}

TEST(ComparisonReceptionTest, ReceptionsAreListedChartAPlanetFirstWithTheirCells) {
  Placements p;
  p.a[kSun] = 100;   // Cancer
  p.b[kMoon] = 130;  // Leo
  p.a[kMoon] = 130;
  p.b[kSun] = 100;
  MutualReceptions found = FindMutualReceptions(p.a, p.b);
  ASSERT_EQ(found.LastIndex(), 1);
  EXPECT_EQ(found.Lines[0], "  SUN       MOON      ");
  EXPECT_EQ(found.Lines[1], "  MOON      SUN       ");
  EXPECT_EQ(found.Matrix[kSun][kMoon], 1);
  EXPECT_EQ(found.Matrix[kMoon][kSun], 1);
  double sum = 0;
  for (const auto& row : found.Matrix) {
    for (double cell : row) sum += cell;
  }
  EXPECT_EQ(sum, 2);
}

TEST(ComparisonReceptionTest, EveryReceptionIsKeptBeyondTwentyOne) {
  const int signsA[] = {0, 2, 5, 11, 9, 11, 9, 5, 11, 2, 1};
  const int signsB[] = {0, 3, 12, 5, 2, 10, 12, 12, 10, 3, 5};
  ReceptionLongitudes a{};
  ReceptionLongitudes b{};
  for (std::size_t k = 1; k <= 10; ++k) {
    a[k] = In(signsA[k]);
    b[k] = In(signsB[k]);
  }
  MutualReceptions found = FindMutualReceptions(a, b);
  ASSERT_EQ(found.Lines.size(), 22u);
  EXPECT_EQ(found.LastIndex(), 21);
  EXPECT_EQ(found.Lines.front(), "  SUN       VENUS     ");
  EXPECT_EQ(found.Lines.back(), "  MOON      MARS      ");
}

TEST(ComparisonReceptionTest, InclMRAddsFiveToBothPlanetsAndTheirCellOnly) {
  ChartSet a;
  ChartSet b;
  for (std::size_t k = 1; k <= 15; ++k) {
    a.Longitudes[k] = 150.5;
    b.Longitudes[k] = 170.5;  // both in Virgo: no receptions
    b.Declinations[k] = 10;
  }
  a.Longitudes[kVenus] = 100;  // Venus in Cancer, chart B's Moon in Taurus
  b.Longitudes[kMoon] = 45;
  ComparisonOptions o;
  o.IncludeMutualReceptions = false;
  ComparisonRun without = ScoreComparison(a, b, o);
  o.IncludeMutualReceptions = true;
  ComparisonRun with = ScoreComparison(a, b, o);
  ASSERT_EQ(with.Receptions.Lines.size(), 1u);
  EXPECT_TRUE(without.Receptions.Lines.empty());
  EXPECT_DOUBLE_EQ(with.BodyHarmony[kVenus] - without.BodyHarmony[kVenus], 5);
  EXPECT_DOUBLE_EQ(with.SecondChartHarmony[kMoon] - without.SecondChartHarmony[kMoon], 5);
  EXPECT_FLOAT_EQ(with.HarmonyGrid[kVenus][kMoon] - without.HarmonyGrid[kVenus][kMoon], 5.0f);
  EXPECT_EQ(with.BodyDiscord, without.BodyDiscord);
  EXPECT_EQ(with.BodyAspectPower, without.BodyAspectPower);
  EXPECT_EQ(with.ImportantFactorText, without.ImportantFactorText)
      << "the factor lines show the pairs' own harmony";
}

}  // namespace
