// The lean scoring of a batch pair against the whole comparison: chart A's totals and
// the texts made of them, pair by pair, over real charts and the options that steer
// the sums.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "chart/PersonChart.h"
#include "chart/ScoringRules.h"
#include "common/AspectCodes.h"
#include "common/ChartTypes.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/LeanScoring.h"
#include "comparison/Scoring.h"
#include "support/TestSupport.h"

namespace comparison {
namespace {

using common::BirthData;
using common::ChartSet;

struct ChartPerson {
  const char *month, *day, *year, *hour, *minute;
  bool am;
  const char *zone, *longDeg, *longMin;
  bool east;
  const char *latDeg, *latMin;
  bool south;
};

// Births spread over the years and the globe; two at 12:00 P.M., which score no
// angles, so that a noon chart meets charts with angles and another noon chart.
constexpr ChartPerson kPeople[] = {
    {"3", "14", "1960", "10", "30", true, "5", "74", "0", false, "40", "43", false},
    {"7", "4", "1985", "3", "15", false, "-1", "13", "24", true, "52", "31", false},
    {"12", "31", "1999", "11", "59", false, "8", "122", "25", false, "37", "46", false},
    {"2", "29", "1972", "6", "5", true, "-10", "151", "12", true, "33", "52", true},
    {"9", "23", "1944", "12", "0", false, "0", "0", "7", false, "51", "30", false},
    {"5", "1", "2010", "1", "40", true, "3", "46", "38", false, "23", "33", true},
    {"10", "10", "1931", "8", "20", false, "-5.5", "77", "13", true, "28", "37", false},
    {"1", "17", "1991", "4", "44", true, "-2", "28", "3", true, "64", "8", false},
    {"6", "21", "1977", "12", "0", false, "-9", "139", "41", true, "35", "41", false},
};

BirthData DataOf(const ChartPerson& p) {
  BirthData d;
  d.Month = p.month;
  d.Day = p.day;
  d.Year = p.year;
  d.Hour = p.hour;
  d.Minute = p.minute;
  d.AM = p.am;
  d.TimeZone = p.zone;
  d.LongitudeDegrees = p.longDeg;
  d.LongitudeMinutes = p.longMin;
  d.East = p.east;
  d.LatitudeDegrees = p.latDeg;
  d.LatitudeMinutes = p.latMin;
  d.South = p.south;
  return d;
}

struct OptionCase {
  const char* name;
  int angles;
  bool inclMR;
  float oppositionRule;
  bool chiron = false;
  bool outer = false;
  bool housesFromA = false;
  bool benefics = false;
  bool dayList = false;
};

const OptionCase kOptionCases[] = {
    {"no angles", 0, false, 0},
    {"Ascendant", 1, false, 0},
    {"Ascendant and MC", 2, false, 0},
    {"incl MR", 1, true, 0},
    {"incl MR, no angles", 0, true, 2},
    {"every opposition discord", 2, true, 1},
    {"the opposition table", 1, false, 2},
    {"the opposition table at 0.5", 2, true, 0.5f},
    {"Chiron and outer planets", 2, true, 2, true, true},
    {"houses of chart A", 1, true, 2, false, false, true},
    {"benefics and malefics", 2, true, 2, true, false, false, true},
    {"benefics and malefics, every opposition discord", 2, false, 1, true, true, false, true},
    {"benefics and malefics, no opposition rule", 1, true, 0, false, false, false, true},
    {"benefics and malefics in a day list", 1, false, 2, false, true, true, true, true},
};

ComparisonOptions OptionsOf(const OptionCase& c, const common::ChartInput& a, const common::ChartInput& b) {
  ComparisonOptions o;
  o.AnglesOption = c.angles;
  o.IncludeMutualReceptions = c.inclMR;
  o.Rules.oppositionRule = c.oppositionRule;
  o.Rules.beneficsMalefics = c.benefics;
  o.Rules.dayListMode = c.dayList;
  o.UseChiron = c.chiron;
  o.OuterPlanets = c.outer;
  o.HousesFromChartA = c.housesFromA;
  o.FactorTexts = false;
  return PairOptions(o, a, b);
}

ChartTotals FullTotals(const ChartSet& a, const ChartSet& b, const ComparisonOptions& o) {
  return ChartATotals(ScoreComparison(a, b, o), chart::ReportedPoints(o.AnglesOption, o.UseChiron));
}

class LeanScoringTest : public testing_support::AppTest {
 protected:
  LeanScoringTest() {
    for (const ChartPerson& p : kPeople) {
      charts.push_back(chart::ComputePersonChart(app->ephemeris, DataOf(p), 0, "P", app->chart.CurrentChart));
    }
  }
  std::vector<chart::PersonChart> charts;
};

TEST_F(LeanScoringTest, TotalsEqualTheWholeComparisonsPairByPair) {
  for (const chart::PersonChart& c : charts) ASSERT_TRUE(c.ok);
  std::vector<PersonPoints> points;
  for (const chart::PersonChart& c : charts) points.push_back(PersonPointsOf(c.current));
  int pairsWithReceptions = 0;
  // Under "Asc + MC": pairs in which one chart, or both, is a noon chart without its
  // angles.
  int noonAgainstAngles = 0;
  int noonAgainstNoon = 0;
  for (const OptionCase& c : kOptionCases) {
    const RulePlans plans(OptionsOf(c, charts[0].input, charts[0].input).Rules);
    for (std::size_t i = 0; i < charts.size(); ++i) {
      for (std::size_t j = 0; j < charts.size(); ++j) {
        if (i == j) continue;
        const ChartSet& a = charts[i].current;
        const ChartSet& b = charts[j].current;
        const ComparisonOptions o = OptionsOf(c, charts[i].input, charts[j].input);
        const ChartTotals full = FullTotals(a, b, o);
        const ChartTotals lean = LeanPairTotals(points[i], points[j], o, plans);
        // Bit for bit: the texts are made of these.
        EXPECT_EQ(lean.power, full.power) << c.name << ", pair " << i << "-" << j;
        EXPECT_EQ(lean.netHarmony, full.netHarmony) << c.name << ", pair " << i << "-" << j;
        if (c.inclMR && !FindMutualReceptions(a.Longitudes, b.Longitudes).Lines.empty())
          ++pairsWithReceptions;
        if (c.angles == 2) {
          const int noonCharts = (o.ChartAPointCount == 13 ? 1 : 0) + (o.ChartBPointCount == 13 ? 1 : 0);
          if (noonCharts == 1) ++noonAgainstAngles;
          if (noonCharts == 2) ++noonAgainstNoon;
        }
      }
    }
  }
  EXPECT_GT(pairsWithReceptions, 0) << "the charts should hold receptions for incl MR to count";
  EXPECT_GT(noonAgainstAngles, 0) << "a noon chart should meet a chart with its angles under Asc + MC";
  EXPECT_GT(noonAgainstNoon, 0) << "two noon charts should meet under Asc + MC";
}

TEST_F(LeanScoringTest, ABatchPairGivesTheTextsOfTheWholeComparison) {
  const std::string natalDate = "14 Mar 1960";
  const std::string diurnalDate = "04 Jul 1985";
  const std::string nameA = "M Person One";
  const std::string nameB = "F Person Two";
  const std::string email = "one@example.com";
  const BatchModes modeCases[] = {
      {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
      {false, false, true, false},  {false, false, false, true},
  };
  for (const OptionCase& c : kOptionCases) {
    const RulePlans plans(OptionsOf(c, charts[0].input, charts[0].input).Rules);
    for (std::size_t i = 0; i + 1 < charts.size(); ++i) {
      const chart::PersonChart& a = charts[i];
      const chart::PersonChart& b = charts[i + 1];
      const PersonPoints pointsA = PersonPointsOf(a.current);
      const PersonPoints pointsB = PersonPointsOf(b.current);
      const ComparisonOptions o = OptionsOf(c, a.input, b.input);
      for (const BatchModes& modes : modeCases) {
        const BatchPair pair{a.current,   b.current, a.input, b.input, c.angles, natalDate,
                             diurnalDate, nameA,     email,   true,    nameB,    email};
        BatchPair withPoints = pair;
        withPoints.pointsA = &pointsA;
        withPoints.pointsB = &pointsB;
        const ScoredPair full = ScoreBatchPairInFull(pair, o, modes);
        for (const BatchPair* p : std::initializer_list<const BatchPair*>{&pair, &withPoints}) {
          const ScoredPair lean = ScoreBatchPair(*p, o, modes, plans);
          SCOPED_TRACE(std::string(c.name) + ", pair " + std::to_string(i) +
                       (p == &pair ? "" : ", kept points"));
          EXPECT_EQ(lean.run, nullptr);
          EXPECT_EQ(lean.text, full.text);
          EXPECT_EQ(lean.resultLine, full.resultLine);
          EXPECT_EQ(lean.keepReceptions, full.keepReceptions);
          EXPECT_EQ(lean.totals.power, full.totals.power);
          EXPECT_EQ(lean.totals.netHarmony, full.totals.netHarmony);
          EXPECT_TRUE(lean.individualAspectLines.empty());
        }
      }
    }
  }
}

TEST_F(LeanScoringTest, IndividualAspectsAreScoredInFull) {
  const std::string date = "01 Jan 2000";
  const std::string name = "M Someone";
  ComparisonOptions o = OptionsOf(kOptionCases[3], charts[0].input, charts[1].input);
  o.IndividualAspects = true;
  const BatchPair pair{charts[0].current,
                       charts[1].current,
                       charts[0].input,
                       charts[1].input,
                       1,
                       date,
                       date,
                       name,
                       name,
                       true,
                       name,
                       name};
  const ScoredPair scored = ScoreBatchPair(pair, o, BatchModes{}, RulePlans(o.Rules));
  ASSERT_NE(scored.run, nullptr);
  EXPECT_FALSE(scored.individualAspectLines.empty());
  EXPECT_EQ(scored.text, ScoreBatchPairInFull(pair, o, BatchModes{}).text);
}

// Every pair of two charts at one whole-degree separation, over 0 to 180 degrees and
// each house class: the bounds of the aspects' windows, which hold their bound.
TEST(LeanScoringBoundsTest, WholeDegreeSeparationsScoreAsTheWholeComparison) {
  RuleSettings rules;
  rules.oppositionRule = 2;
  rules.beneficsMalefics = true;
  const RulePlans plans(rules);
  for (int house : {1, 2, 3, 0}) {
    for (int degrees = 0; degrees <= 180; ++degrees) {
      ChartSet a;
      ChartSet b;
      for (std::size_t k = 1; k <= 15; ++k) {
        a.Longitudes[k] = 100;
        b.Longitudes[k] = std::fmod(100.0 + degrees, 360.0);
        a.Declinations[k] = 5;
        b.Declinations[k] = 30;
      }
      a.HousePlacementText = testing_support::AllInHouse(house);
      b.HousePlacementText = testing_support::AllInHouse(house == 0 ? 2 : house);
      ComparisonOptions o;
      o.AnglesOption = 2;
      o.ChartAPointCount = 15;
      o.ChartBPointCount = 15;
      o.UseChiron = true;
      o.OuterPlanets = true;
      o.Rules = rules;
      const ChartTotals full = FullTotals(a, b, o);
      const ChartTotals lean = LeanPairTotals(PersonPointsOf(a), PersonPointsOf(b), o, plans);
      EXPECT_EQ(lean.power, full.power) << degrees << " degrees, house " << house;
      EXPECT_EQ(lean.netHarmony, full.netHarmony) << degrees << " degrees, house " << house;
    }
  }
}

// Small charts in which one or two pairs score and nothing else does, with the totals
// the comparison's rules give them worked out by hand: both scorings must reach them.
// Each case holds one of the rules that the two share (the pair's steps, a point's
// house class, the points reported and scored, the scored counts held to 1..15, the
// pairs scored, the receptions' harmony, the rules' shares), so that a fault in a rule
// shows even though both would follow it alike.
//
// Chart A's points all stand at 152 degrees with declination 0, chart B's at 172 with
// declination 20: 20 degrees apart (no aspect whatever the orbs), far from parallel, and
// all in Virgo, where only Mercury is received, so no reception either. The points a
// case moves stand where they meet only each other: chart A's at 8 or 100, chart B's
// at 10, 135, 190 or 308.5 degrees.
struct Placement {
  int point;
  double longitude;
  double declination;
};

struct RuleCase {
  const char* name;
  OptionCase options;
  int houseA, houseB;  // of every point of the chart
  std::vector<Placement> movedA, movedB;
  bool noonA, noonB;  // the chart's time is 12:00 P.M. (else 3:00 P.M.)
  std::vector<std::pair<int, int>> pairsWithPower;
  double power, netHarmony;  // chart A's totals
  // The two charts' scored point counts, in place of those their times give.
  std::optional<std::pair<int, int>> counts = std::nullopt;
};

ChartSet QuietChart(double longitude, double declination, int house, const std::vector<Placement>& moved) {
  ChartSet chart;
  for (std::size_t k = 1; k <= 15; ++k) {
    chart.Longitudes[k] = longitude;
    chart.Declinations[k] = declination;
  }
  for (const Placement& m : moved) {
    chart.Longitudes[static_cast<std::size_t>(m.point)] = m.longitude;
    chart.Declinations[static_cast<std::size_t>(m.point)] = m.declination;
  }
  chart.HousePlacementText = testing_support::AllInHouse(house);
  return chart;
}

common::ChartInput InputAt(bool noon) {
  common::ChartInput input;
  input.Time = noon ? 12.0f : 3.0f;
  input.AmPm = "P.M.";
  return input;
}

TEST(LeanScoringRulesTest, SmallChartsScoreTheirRulesTotalsOnBothPaths) {
  using namespace common;
  // Chart A's point at 8 degrees and chart B's at 10: a conjunction 2 degrees from
  // exact; at 190: an opposition 2 degrees from exact; at 308.5: a sextile 0.5 from
  // exact.
  const OptionCase plain{"", 2, false, 0};
  const OptionCase benefics{"", 2, false, 0, false, false, false, true};
  const OptionCase oppositionTable{"", 2, false, 2};
  const OptionCase inclMR{"", 2, true, 0};
  const OptionCase chiron{"", 2, false, 0, true};
  const OptionCase outerPlanets{"", 2, false, 0, false, true};
  const OptionCase chironAndOuterPlanets{"", 2, false, 0, true, true};
  const RuleCase cases[] = {
      // The pair's steps: the sextile's score (8 - 0.5) to the power and the harmony,
      // the parallel's (1 - 0.25) x Power5 15 to the power only.
      {"sextile and parallel", plain, 1, 1, {{kSun, 8, 10}}, {{kMoon, 308.5, -10.25}}, false, false,
       {{kSun, kMoon}}, 7.5 + 11.25, 7.5},
      // The parallel's rules see the conjunction: Jupiter conjunct Jupiter gives
      // Jupiter's share neither for the aspect (12 - 2) nor for the parallel (0.5 x 12)
      // outside the day lists, and both halves in them.
      {"Jupiter conjunct and parallel Jupiter", benefics, 1, 1, {{kJupiter, 8, 10}}, {{kJupiter, 10, -10.5}},
       false, false, {{kJupiter, kJupiter}}, 10 + 6, 0},
      {"Jupiter conjunct and parallel Jupiter in a day list", {"", 2, false, 0, false, false, false, true, true},
       1, 1, {{kJupiter, 8, 10}}, {{kJupiter, 10, -10.5}}, false, false, {{kJupiter, kJupiter}}, 10 + 6, 5 + 3},
      // A point's house class: chart A's Ascendant is angular though its text says the
      // 3rd house, with powers 12 against a cadent Mars's 8; chart B's MC in the 2nd
      // house's text likewise, against a succedent Mars's 10.
      {"the Ascendant as house 10", {"", 1, false, 0}, 3, 3, {{kAscendant, 8, 0}}, {{kMars, 10, 20}}, false,
       false, {{kAscendant, kMars}}, 10, 0},
      {"the MC of chart B as house 10", plain, 2, 2, {{kMars, 8, 0}}, {{kMidheaven, 10, 20}}, false, false,
       {{kMars, kMidheaven}}, 10, 0},
      {"a cadent point's own values", plain, 3, 3, {{kVenus, 8, 0}}, {{kMars, 10, 20}}, false, false,
       {{kVenus, kMars}}, 8 - 2, 0},
      // The points reported: chart A's MC with "Asc + MC" only.
      {"Asc + MC reports the MC", plain, 3, 3, {{kMidheaven, 8, 0}}, {{kVenus, 10, 20}}, false, false,
       {{kMidheaven, kVenus}}, 10, 0},
      {"Asc only leaves the MC out", {"", 1, false, 0}, 3, 3, {{kMidheaven, 8, 0}}, {{kVenus, 10, 20}}, false,
       false, {}, 0, 0},
      // A chart at 12:00 P.M. with "Asc + MC" scores no angles; the other chart's
      // angles still meet its points.
      {"a noon chart A's MC", plain, 3, 3, {{kMidheaven, 8, 0}}, {{kVenus, 10, 20}}, true, false, {}, 0, 0},
      {"a noon chart A's Mars and chart B's MC", plain, 2, 2, {{kMars, 8, 0}}, {{kMidheaven, 10, 20}}, true,
       false, {{kMars, kMidheaven}}, 10, 0},
      {"a noon chart B's MC", plain, 2, 2, {{kMars, 8, 0}}, {{kMidheaven, 10, 20}}, false, true, {}, 0, 0},
      // The scored counts held to 1..15: a count of 0 scores the Sun alone (its sextile,
      // angular: 8 - 0.5), one above 15 every point up to the MC.
      {"a count of 0 scores the Sun", plain, 1, 1, {{kSun, 8, 0}}, {{kSun, 308.5, 20}, {kMoon, 308.5, 20}}, false,
       false, {{kSun, kSun}}, 7.5, 7.5, std::pair{0, 0}},
      {"a count of 99 scores up to the MC", plain, 3, 3, {{kMidheaven, 8, 0}}, {{kMidheaven, 10, 20}}, false,
       false, {{kMidheaven, kMidheaven}}, 10, 0, std::pair{99, 99}},
      // The pairs scored: a node never, Chiron with "Use Chiron?" only, two outer
      // points with "Outer planets" only; each scored pair a sextile, angular: 7 - 0.5.
      {"a node is never scored", chironAndOuterPlanets, 1, 1, {{kNorthNode, 8, 0}}, {{kVenus, 308.5, 20}}, false,
       false, {}, 0, 0},
      {"a node of chart B is never scored", chironAndOuterPlanets, 1, 1, {{kVenus, 8, 0}},
       {{kSouthNode, 308.5, 20}}, false, false, {}, 0, 0},
      {"Chiron without Use Chiron", plain, 1, 1, {{kChiron, 8, 0}}, {{kVenus, 308.5, 20}}, false, false, {}, 0, 0},
      {"Chiron of chart B without Use Chiron", plain, 1, 1, {{kVenus, 8, 0}}, {{kChiron, 308.5, 20}}, false,
       false, {}, 0, 0},
      {"Chiron with Use Chiron", chiron, 1, 1, {{kChiron, 8, 0}}, {{kVenus, 308.5, 20}}, false, false,
       {{kChiron, kVenus}}, 6.5, 6.5},
      {"two outer points", chiron, 1, 1, {{kChiron, 8, 0}}, {{kUranus, 308.5, 20}}, false, false, {}, 0, 0},
      {"two outer points with Outer planets", outerPlanets, 1, 1, {{kUranus, 8, 0}}, {{kNeptune, 308.5, 20}},
       false, false, {{kUranus, kNeptune}}, 6.5, 6.5},
      {"an outer point and an inner one", plain, 1, 1, {{kPluto, 8, 0}}, {{kMars, 308.5, 20}}, false, false,
       {{kPluto, kMars}}, 6.5, 6.5},
      // The receptions' harmony: chart A's Sun in Cancer, chart B's Moon (and Jupiter)
      // in Leo: five points each, with "incl MR" only.
      {"one reception", inclMR, 1, 1, {{kSun, 100, 0}}, {{kMoon, 135, 20}}, false, false, {}, 0, 5},
      {"two receptions of one planet", inclMR, 1, 1, {{kSun, 100, 0}}, {{kMoon, 135, 20}, {kJupiter, 135, 20}},
       false, false, {}, 0, 10},
      {"a reception without incl MR", plain, 1, 1, {{kSun, 100, 0}}, {{kMoon, 135, 20}}, false, false, {}, 0, 0},
      // The rules' shares: the whole, halves, quarters and nothing of the score.
      {"Sun conjunct Jupiter", benefics, 1, 1, {{kSun, 8, 0}}, {{kJupiter, 10, 20}}, false, false,
       {{kSun, kJupiter}}, 13, 6.5 + 6.5},
      {"Venus opposite Saturn", {"", 2, false, 2, false, false, false, true}, 1, 1, {{kVenus, 8, 0}},
       {{kSaturn, 190, 20}}, false, false, {{kVenus, kSaturn}}, 10, 2.5 - 10 - 5},
      {"Saturn opposite Saturn", oppositionTable, 1, 1, {{kSaturn, 8, 0}}, {{kSaturn, 190, 20}}, false, false,
       {{kSaturn, kSaturn}}, 10, 0},
      {"Mercury opposite Venus", oppositionTable, 1, 1, {{kMercury, 8, 0}}, {{kVenus, 190, 20}}, false, false,
       {{kMercury, kVenus}}, 13, 3.25},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartSet a = QuietChart(152, 0, c.houseA, c.movedA);
    const ChartSet b = QuietChart(172, 20, c.houseB, c.movedB);
    ComparisonOptions o = OptionsOf(c.options, InputAt(c.noonA), InputAt(c.noonB));
    if (c.counts) std::tie(o.ChartAPointCount, o.ChartBPointCount) = *c.counts;
    // The fixture: power in the case's pairs and nowhere else.
    const ComparisonRun run = ScoreComparison(a, b, o);
    for (int p = 1; p <= 15; ++p) {
      for (int q = 1; q <= 15; ++q) {
        const bool expected = std::find(c.pairsWithPower.begin(), c.pairsWithPower.end(), std::pair{p, q}) !=
                              c.pairsWithPower.end();
        EXPECT_EQ(run.PowerGrid[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] > 0, expected)
            << "pair " << p << "-" << q;
      }
    }
    const ChartTotals full = FullTotals(a, b, o);
    const ChartTotals lean = LeanPairTotals(PersonPointsOf(a), PersonPointsOf(b), o, RulePlans(o.Rules));
    EXPECT_EQ(full.power, c.power);
    EXPECT_EQ(full.netHarmony, c.netHarmony);
    EXPECT_EQ(lean.power, c.power);
    EXPECT_EQ(lean.netHarmony, c.netHarmony);
  }
}

// The longitudes of charts with more than 21 receptions between them (the planets'
// signs, 1 Aries .. 12 Pisces, in body order).
ChartSet ChartInSigns(const int (&signs)[11]) {
  ChartSet chart;
  for (std::size_t k = 1; k <= 15; ++k) {
    chart.Longitudes[k] = 10.5 + 23.0 * static_cast<double>(k);
    chart.Declinations[k] = static_cast<double>(k) - 7.5;
  }
  for (std::size_t k = 1; k <= 10; ++k)
    chart.Longitudes[k] = 30.0 * (signs[k] - 1) + 12.25 + static_cast<double>(k);
  chart.HousePlacementText = testing_support::AllInHouse(4);
  return chart;
}

TEST(LeanScoringReceptionTest, MoreThanTwentyOneReceptionsEndAsTheWholeComparisonEnds) {
  const int signsA[] = {0, 2, 5, 11, 9, 11, 9, 5, 11, 2, 1};
  const int signsB[] = {0, 3, 12, 5, 2, 10, 12, 12, 10, 3, 5};
  const ChartSet a = ChartInSigns(signsA);
  const ChartSet b = ChartInSigns(signsB);
  ASSERT_EQ(FindMutualReceptions(a.Longitudes, b.Longitudes).Lines.size(), 22u);
  // Whatever the whole comparison does with the 22nd reception, a failure's text or
  // its totals, the lean scoring does the same.
  using Outcome = std::variant<std::string, std::pair<double, double>>;
  for (bool inclMR : {true, false}) {
    ComparisonOptions o;
    o.IncludeMutualReceptions = inclMR;
    o.Rules.oppositionRule = 2;
    auto outcome = [](auto score) -> Outcome {
      try {
        const ChartTotals t = score();
        return std::pair{t.power, t.netHarmony};
      } catch (const std::exception& failure) {
        return std::string(failure.what());
      }
    };
    const Outcome full = outcome([&] { return FullTotals(a, b, o); });
    const Outcome lean =
        outcome([&] { return LeanPairTotals(PersonPointsOf(a), PersonPointsOf(b), o, RulePlans(o.Rules)); });
    EXPECT_EQ(lean, full) << (inclMR ? "incl MR" : "without incl MR");
  }
}

}  // namespace
}  // namespace comparison
