// The shared aspect engine, the fixed-window classifier of the aspect lists, the orb
// sign rule and the parallel rules.

#include <gtest/gtest.h>

#include "chart/AspectClassifier.h"

namespace {

using chart::AspectRule;
using chart::AspectRuleTable;
using chart::ClassifySeparation;
using chart::ParallelKind;
using chart::Precision;
using chart::WindowReach;

// A plain difference above 180 is taken from 360: 350 and 10 lie 340 apart one way, so the result
// is 20.
TEST(AspectClassifierTest, SeparationIsTakenAlongTheShorterArc) {
  const struct {
    double a, b, separation;
  } cases[] = {{10, 20, 10}, {350, 10, 20}, {10, 350, 20}, {0, 180, 180}, {100, 290, 170}, {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(chart::FoldedSeparation(c.a, c.b), c.separation) << c.a << " " << c.b;
}

// The window is tested on the unrounded separation: 58.99 is 1.01 short of 60 and gets code 1,
// although its orb would round to -1.0. Code 1 means no aspect, and the orb field then carries the
// separation, so a reader must look at the code first. The angles 36, 72 and 144 have no window
// here.
TEST(AspectClassifierTest, FixedWindowsOfOneDegreeWithTheOrbRoundedToATenth) {
  const struct {
    double separation;
    int code;
    double orb;  // the returned AspectSeparation: the orb, or the separation for no aspect
  } cases[] = {
      {61.0, 3, 1.0},    {61.05, 1, 61.05},   {60.96, 3, 1.0},  {59.0, 3, -1.0},     {58.99, 1, 58.99},
      {179.0, 6, -1.0},  {178.99, 1, 178.99}, {180.0, 6, 0.0},  {179.2, 6, -0.8},    {1.0, 2, 1.0},
      {1.01, 1, 1.01},   {0.04, 2, 0.0},      {0.0, 2, 0.0},    {31.5, 1, 31.5},     {29.0, 8, -1.0},
      {44.53, 9, -0.5},  {135.25, 10, 0.3},   {151.0, 11, 1.0}, {151.01, 1, 151.01}, {90.0, 4, 0.0},
      {120.5, 5, 0.5},   {36.0, 1, 36.0},     {72.0, 1, 72.0},  {144.0, 1, 144.0},   {89.75, 4, -0.2},
      {119.25, 5, -0.7},  // halves go up below zero too: -0.25 gives -0.2, -0.75 gives -0.7
  };
  for (const auto& c : cases) {
    const chart::AspectWork work = chart::ClassifyAspect(c.separation);
    EXPECT_EQ(work.SignOrAspectCode, c.code) << c.separation;
    EXPECT_NEAR(work.AspectSeparation, c.orb, 1e-9) << c.separation;
    // The copy keeps the unrounded separation whether or not an aspect was found.
    EXPECT_EQ(work.AspectSeparationCopy, c.separation);
  }
}

// A difference of zero or more reverses the sign and a negative one does not, until its size
// reaches 180, where the answer flips: 179.99 reverses, 180 does not, and -180 does.
TEST(AspectClassifierTest, TheOrbSignFollowsTheDirectionOfTheDifference) {
  const struct {
    double difference;
    bool reversed;
  } cases[] = {{0, true},      {60.4, true}, {179.99, true},   {180, false}, {300, false},
               {-0.01, false}, {-60, false}, {-179.99, false}, {-180, true}, {-300, true}};
  for (const auto& c : cases) EXPECT_EQ(chart::ReversesOrbSign(c.difference), c.reversed) << c.difference;
}

// Builds a window of the given orb around the exact angle of the aspect code. The defaults test
// both ends in double precision; the further limits atMost and above stay as AspectRule sets them.
AspectRule Rule(int code, float orb, WindowReach reach = WindowReach::Both,
                Precision precision = Precision::Double) {
  AspectRule rule;
  rule.code = code;
  rule.orb = orb;
  rule.reach = reach;
  rule.precision = precision;
  return rule;
}

TEST(AspectClassifierTest, FirstOrLastMatchWinsByTheTable) {
  // The semi-sextile window 5..55 and the conjunction window up to 10 overlap at 8.
  AspectRuleTable table{chart::WinningMatch::First, true, {Rule(8, 25), Rule(2, 10, WindowReach::OpenBelow)}};
  EXPECT_EQ(ClassifySeparation(8, table).code, 8);
  // The deviation is measured from the exact angle of the winning rule: 8 - 30 = -22 for the
  // semi-sextile, and 8 - 0 = 8 once the conjunction wins.
  EXPECT_DOUBLE_EQ(ClassifySeparation(8, table).deviation, -22);
  table.winner = chart::WinningMatch::Last;
  EXPECT_EQ(ClassifySeparation(8, table).code, 2);
  EXPECT_DOUBLE_EQ(ClassifySeparation(8, table).deviation, 8);
  // 56 lies past both windows, so there is no aspect and the deviation is 0, not the distance to
  // the nearest rule.
  EXPECT_EQ(ClassifySeparation(56, table).code, 1);
  EXPECT_DOUBLE_EQ(ClassifySeparation(56, table).deviation, 0);
}

// An open end is not tested at all, so 180 and 0 keep their aspects even when bounds are excluded.
// The closed end still obeys the flag: 172 = 180 - 8 is an opposition only when bounds are
// included.
TEST(AspectClassifierTest, BoundsIncludedOrExcludedAndOpenEnds) {
  const AspectRule rules[] = {Rule(3, 5), Rule(6, 8, WindowReach::OpenAbove),
                              Rule(2, 8, WindowReach::OpenBelow)};
  const struct {
    double separation;
    int included, excluded;
  } cases[] = {{55, 3, 1},  {65, 3, 1},     {55.01, 3, 3}, {54.99, 1, 1}, {65.01, 1, 1}, {172, 6, 1},
               {180, 6, 6}, {171.99, 1, 1}, {8, 2, 1},     {0, 2, 2},     {8.01, 1, 1}};
  for (const auto& c : cases) {
    const AspectRuleTable included{chart::WinningMatch::First, true, {std::begin(rules), std::end(rules)}};
    const AspectRuleTable excluded{chart::WinningMatch::First, false, {std::begin(rules), std::end(rules)}};
    EXPECT_EQ(ClassifySeparation(c.separation, included).code, c.included) << c.separation;
    EXPECT_EQ(ClassifySeparation(c.separation, excluded).code, c.excluded) << c.separation;
  }
}

TEST(AspectClassifierTest, SinglePrecisionWindowsForgiveTheLastBitsOfADoubleSeparation) {
  const double separation = (10.1 + 8.0) - 10.1;  // a hair above 8 in double precision
  // Guards the premise: if the subtraction gave exactly 8, the two tables could not differ.
  ASSERT_GT(separation, 8.0);
  const AspectRuleTable single{
      chart::WinningMatch::First, true, {Rule(2, 8, WindowReach::OpenBelow, Precision::Single)}};
  const AspectRuleTable dual{chart::WinningMatch::First, true, {Rule(2, 8, WindowReach::OpenBelow)}};
  // In single precision the excess of a few 1e-15 rounds away and the separation equals the orb of
  // 8.
  EXPECT_EQ(ClassifySeparation(separation, single).code, 2);
  EXPECT_EQ(ClassifySeparation(separation, dual).code, 1);
}

// The trine reaches from 108 to 132 and the sesquisquare from 129 to 141. The limits divide the
// overlap at 130, which itself stays with the trine because atMost includes its value and above
// does not. At 131 the trine comes first and would win without its limit.
TEST(AspectClassifierTest, FurtherConditionsSplitOverlappingWindows) {
  AspectRule trine = Rule(5, 12);
  trine.atMost = 130;
  AspectRule sesquisquare = Rule(10, 6);
  sesquisquare.above = 130;
  const AspectRuleTable table{chart::WinningMatch::First, false, {trine, sesquisquare}};
  EXPECT_EQ(ClassifySeparation(130, table).code, 5);
  EXPECT_EQ(ClassifySeparation(130.01, table).code, 10);
  EXPECT_EQ(ClassifySeparation(131, table).code, 10);
}

// Bodies 1 and 10 are the lights, 11 and 12 the nodes. The lights are decided first, so 1 with 11
// gets 10 rather than 12, and the order of the two bodies makes no difference.
TEST(AspectClassifierTest, PairOrbsLightsWinOverNodes) {
  const float general = 8, nodes = 12, lights = 10;
  const struct {
    int body1, body2;
    float orb;
  } cases[] = {{1, 10, lights}, {10, 1, lights}, {1, 11, lights}, {12, 10, lights},  {11, 12, nodes},
               {4, 11, nodes},  {12, 7, nodes},  {4, 3, general}, {14, 15, general}, {13, 20, general}};
  for (const auto& c : cases)
    EXPECT_EQ(chart::PairOrb(c.body1, c.body2, general, nodes, lights), c.orb) << c.body1 << "-" << c.body2;
}

// The gap compares distances from the equator without their signs: 10.2 and -10.5 are 0.3 apart,
// not 20.7. The side is a separate question and says nothing about whether the gap is small
// enough. A declination of 0 counts as north, so 0 with -0.1 is a contra-parallel.
TEST(AspectClassifierTest, ParallelsByTheDistancesFromTheEquator) {
  EXPECT_NEAR(chart::ParallelGap(10.2, -10.5), 0.3, 1e-12);
  EXPECT_NEAR(chart::ParallelGap(-10.5, 10.2), 0.3, 1e-12);
  EXPECT_NEAR(chart::ParallelGap(-3, -5), 2, 1e-12);
  const struct {
    double d1, d2;
    ParallelKind kind;
  } sides[] = {{10.2, 10.5, ParallelKind::Parallel},    {-1, -2, ParallelKind::Parallel},
               {0, 0, ParallelKind::Parallel},          {10.2, -10.5, ParallelKind::ContraParallel},
               {0, -0.1, ParallelKind::ContraParallel}, {-0.1, 0, ParallelKind::ContraParallel}};
  for (const auto& c : sides) EXPECT_EQ(chart::ParallelSide(c.d1, c.d2), c.kind) << c.d1 << " " << c.d2;
}

}  // namespace
