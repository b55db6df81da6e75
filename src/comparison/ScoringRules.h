#pragma once
// The rules of the comparison's scores that both of its scorings follow: the whole
// comparison (Scoring.h) and the lean totals of a batch pair (LeanScoring.h). Each is
// written once, here, so that the two cannot drift apart, and inline, as the lean
// totals run them in their inner loop.

#include <algorithm>
#include <cassert>
#include <string_view>

#include "chart/AngleMath.h"
#include "chart/PairScoring.h"
#include "common/ChartTypes.h"

namespace comparison {

// The points the report shows and the totals sum run from 1 to this count (without the
// nodes, and without Chiron unless "Use Chiron?" is ticked): 13 plus the angles option,
// held to 13..15.
constexpr int ReportedPointCount(int anglesOption) { return std::clamp(13 + anglesOption, 13, 15); }

// The house class a point scores by: the Ascendant and the MC as house 10, every other
// point by the house that its chart's house placement text gives it.
inline chart::HouseClass PointHouseClass(std::string_view housePlacementText, int point) {
  return chart::ClassOfHouse(point == common::kAscendant || point == common::kMidheaven
                                 ? 10
                                 : chart::HouseOfBody(housePlacementText, point));
}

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
inline void ScorePairSteps(const chart::Aspect& aspect, double declinationA, double declinationB,
                           int parallelMaxPower, Pair& pair) {
  if constexpr (requires { Pair::kTakesPairsWithoutAspect; }) {
    assert(aspect.Found() || aspect.Score() == 0);
    pair.Aspect(aspect.code, aspect.Score());
  } else if (aspect.Found()) {
    pair.Aspect(aspect.code, aspect.Score());
  }
  const double gap = chart::ParallelGap(declinationA, declinationB);
  if (gap < 1) pair.Parallel(aspect.code, (1 - gap) * parallelMaxPower);
}

}  // namespace comparison
