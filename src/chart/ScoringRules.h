#pragma once
// The rules of the scores that more than one scoring follows: the points a chart's
// scores count and report (the comparison's whole scoring, its lean totals of a batch
// pair and the cosmodynes engine), which pairs of two charts' points the comparison
// scores, the house class a point scores by, the receptions' harmony and the steps of
// one pair. Each is written once, here, so that the scorings cannot drift apart; the
// ones the lean totals run in their inner loop are inline.

#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

#include "chart/AngleMath.h"
#include "chart/PairScoring.h"
#include "common/ChartTypes.h"

namespace chart {

// ---- Points -------------------------------------------------------------------------

// The points a chart's scores run over and its reports show, 1 to this count: 13 plus
// the angles option (0 none, 1 the Ascendant, 2 the Ascendant and the MC), held to
// 13..15.
constexpr int PointCount(int anglesOption) { return std::clamp(13 + anglesOption, 13, 15); }

// A chart's scored point count as a scoring takes it: held to 1..15, the points there
// are.
constexpr int HeldPointCount(int count) { return std::clamp(count, 1, 15); }

// Whether a point is scored at all: never a node, Chiron only with "Use Chiron?".
constexpr bool PointIsScored(int point, bool useChiron) {
  if (point == common::kNorthNode || point == common::kSouthNode) return false;
  return point != common::kChiron || useChiron;
}

// The outer points: Uranus, Neptune, Pluto and Chiron.
constexpr bool IsOuterPoint(int point) {
  return point == common::kUranus || point == common::kNeptune || point == common::kPluto ||
         point == common::kChiron;
}

// Whether the comparison scores the pair of chart A's point a and chart B's point b:
// both points scored (PointIsScored), and two outer points only with "Outer planets".
constexpr bool PairIsScored(int a, int b, bool useChiron, bool outerPlanets) {
  if (!PointIsScored(a, useChiron) || !PointIsScored(b, useChiron)) return false;
  return outerPlanets || !(IsOuterPoint(a) && IsOuterPoint(b));
}

// The points the comparison's report shows and its totals sum, in ascending order:
// 1 .. PointCount(anglesOption) that are scored (PointIsScored).
std::vector<int> ReportedPoints(int anglesOption, bool useChiron);

// The house class a point scores by: the house that its chart's house placement text
// gives it (PointScoringValues makes the Ascendant and the MC angular whatever it is).
inline HouseClass PointHouseClass(std::string_view housePlacementText, int point) {
  return ClassOfHouse(HouseOfBody(housePlacementText, point));
}

// ---- Pairs --------------------------------------------------------------------------

// The harmony a planet of chart A gains from its mutual receptions with one planet of
// chart B: five points each.
constexpr double ReceptionHarmony(double receptions) { return 5 * receptions; }

// The steps of one pair. An aspect found gives its score (its maximum power less its
// distance from exact) to the pair's power and to the aspect's rules; then, when the
// magnitudes of the two declinations lie less than 1 degree apart, a parallel gives
// (1 - gap) times the pair's parallel power (its Power5) to the power and to the
// parallel's rules, which see the code of the aspect found (1 for none). `pair` takes
// them as pair.Aspect(code, score) and pair.Parallel(aspectCode, power).
//
// A pair that declares kTakesPairsWithoutAspect is given the aspect step of a pair
// without an aspect too, as code 1 (None) and the none aspect's score, 0 (its power
// and deviation are 0), so that its caller need not branch on the aspect; such a
// pair's step of code 1 must change nothing (the lean totals': 0 added, no rules).
template <typename Pair>
inline void ScorePairSteps(const Aspect& aspect, double declinationA, double declinationB,
                           int parallelMaxPower, Pair& pair) {
  if constexpr (requires { Pair::kTakesPairsWithoutAspect; }) {
    assert(aspect.Found() || aspect.Score() == 0);
    pair.Aspect(aspect.code, aspect.Score());
  } else if (aspect.Found()) {
    pair.Aspect(aspect.code, aspect.Score());
  }
  const double gap = ParallelGap(declinationA, declinationB);
  if (gap < 1) pair.Parallel(aspect.code, (1 - gap) * parallelMaxPower);
}

}  // namespace chart
