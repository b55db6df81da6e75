// The rules that the comparison's two scorings and the cosmodynes engine share: the
// points counted and reported, which points and pairs are scored, a point's house
// class, the receptions' harmony and the steps of one pair. Both scorings are run on
// these rules in tests/comparison/LeanScoringTest.cpp.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "chart/ScoringRules.h"
#include "common/AspectCodes.h"
#include "common/ChartTypes.h"
#include "support/TestSupport.h"

namespace {

using namespace chart;
using namespace common;

TEST(ScoringRulesTest, PointCountsAreHeldToThePointsThereAre) {
  const struct {
    int value;
    int pointCount;  // PointCount of the value as an angles option
    int held;        // HeldPointCount of the value as a scored count
  } cases[] = {{-3, 13, 1},  {0, 13, 1},   {1, 14, 1},   {2, 15, 2},   {3, 15, 3},
               {13, 15, 13}, {14, 15, 14}, {15, 15, 15}, {16, 15, 15}, {99, 15, 15}};
  for (const auto& c : cases) {
    EXPECT_EQ(PointCount(c.value), c.pointCount) << c.value;
    EXPECT_EQ(HeldPointCount(c.value), c.held) << c.value;
  }
}

TEST(ScoringRulesTest, PointsAndPairsScoredLeaveOutTheNodesChironAndTwoOuterPoints) {
  // By point 1..15: scored without and with "Use Chiron?", and an outer point.
  const struct {
    int point;
    bool scored, scoredWithChiron, outer;
  } points[] = {
      {kSun, true, true, false},    {kMoon, true, true, false},        {kMercury, true, true, false},
      {kVenus, true, true, false},  {kMars, true, true, false},        {kJupiter, true, true, false},
      {kSaturn, true, true, false}, {kUranus, true, true, true},       {kNeptune, true, true, true},
      {kPluto, true, true, true},   {kNorthNode, false, false, false}, {kSouthNode, false, false, false},
      {kChiron, false, true, true}, {kAscendant, true, true, false},   {kMidheaven, true, true, false},
  };
  for (const auto& p : points) {
    EXPECT_EQ(PointIsScored(p.point, false), p.scored) << p.point;
    EXPECT_EQ(PointIsScored(p.point, true), p.scoredWithChiron) << p.point;
    EXPECT_EQ(IsOuterPoint(p.point), p.outer) << p.point;
  }
  const struct {
    int a, b;
    bool useChiron, outerPlanets, scored;
  } pairs[] = {
      {kSun, kSun, false, false, true},       {kUranus, kNeptune, false, false, false},
      {kUranus, kNeptune, false, true, true}, {kPluto, kVenus, false, false, true},
      {kVenus, kPluto, false, false, true},   {kChiron, kVenus, false, true, false},
      {kChiron, kVenus, true, false, true},   {kChiron, kPluto, true, false, false},
      {kChiron, kPluto, true, true, true},    {kMars, kNorthNode, true, true, false},
      {kSouthNode, kMars, true, true, false}, {kAscendant, kMidheaven, false, false, true},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(PairIsScored(p.a, p.b, p.useChiron, p.outerPlanets), p.scored)
        << p.a << "-" << p.b << (p.useChiron ? ", Chiron" : "") << (p.outerPlanets ? ", outer planets" : "");
  }
  EXPECT_EQ(ReportedPoints(-1, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ReportedPoints(0, true), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}));
  EXPECT_EQ(ReportedPoints(3, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15}));
}

TEST(ScoringRulesTest, APointScoresByTheHouseItsPlacementTextGivesIt) {
  // Each body's field of 10 characters, in body order.
  auto field = [](int body) { return static_cast<std::size_t>(body - 1) * 10; };
  std::string text = testing_support::AllInHouse(3);
  text.replace(field(kMoon), 2, "10");
  text.replace(field(kMercury), 2, " 5");
  text.replace(field(kVenus), 2, "--");  // no house
  EXPECT_EQ(PointHouseClass(text, kSun), HouseClass::Cadent);
  EXPECT_EQ(PointHouseClass(text, kMoon), HouseClass::Angular);
  EXPECT_EQ(PointHouseClass(text, kMercury), HouseClass::Succedent);
  EXPECT_EQ(PointHouseClass(text, kVenus), HouseClass::None);
  // The angles' own values are angular whatever their text says (PointScoringValues).
  EXPECT_EQ(PointHouseClass(text, kAscendant), HouseClass::Cadent);
  EXPECT_EQ(PointScoringValues(kAscendant, PointHouseClass(text, kAscendant)),
            PointScoringValues(kAscendant, HouseClass::Angular));
  EXPECT_EQ(PointHouseClass("", kSun), HouseClass::None);
}

TEST(ScoringRulesTest, EachReceptionGivesFivePointsOfHarmony) {
  EXPECT_EQ(ReceptionHarmony(0), 0);
  EXPECT_EQ(ReceptionHarmony(1), 5);
  EXPECT_EQ(ReceptionHarmony(3), 15);
}

// What a pair's steps hand it, in order: "A code score" and "P code power".
struct RecordedSteps {
  void Aspect(int code, double score) { steps.push_back("A " + std::to_string(code) + " " + Number(score)); }
  void Parallel(int aspectCode, double power) {
    steps.push_back("P " + std::to_string(aspectCode) + " " + Number(power));
  }
  static std::string Number(double x) {
    std::string text = std::to_string(x);
    return text.substr(0, text.find('.') + 3);
  }
  std::vector<std::string> steps;
};

struct StepsOfEveryPair : RecordedSteps {
  static constexpr bool kTakesPairsWithoutAspect = true;
};

TEST(ScoringRulesTest, APairsStepsAreItsAspectThenItsParallel) {
  const Aspect sextile{AspectCode::Sextile, 8, -0.5};
  const Aspect none{};
  const struct {
    const char* name;
    const Aspect* aspect;
    double declinationA, declinationB;
    std::vector<std::string> steps, stepsOfEveryPair;
  } cases[] = {
      {"an aspect alone", &sextile, 0, 20, {"A 3 7.50"}, {"A 3 7.50"}},
      // (1 - 0.25) x the parallel power 12, seeing the sextile (code 3).
      {"an aspect and a parallel", &sextile, 10, -10.25, {"A 3 7.50", "P 3 9.00"}, {"A 3 7.50", "P 3 9.00"}},
      {"a parallel alone", &none, -3, 3.5, {"P 1 6.00"}, {"A 1 0.00", "P 1 6.00"}},
      {"declinations 1 degree apart make no parallel", &none, 4, 5, {}, {"A 1 0.00"}},
  };
  for (const auto& c : cases) {
    RecordedSteps steps;
    ScorePairSteps(*c.aspect, c.declinationA, c.declinationB, 12, steps);
    EXPECT_EQ(steps.steps, c.steps) << c.name;
    StepsOfEveryPair every;
    ScorePairSteps(*c.aspect, c.declinationA, c.declinationB, 12, every);
    EXPECT_EQ(every.steps, c.stepsOfEveryPair) << c.name;
  }
}

}  // namespace
