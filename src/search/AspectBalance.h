#pragma once
// The quick aspect balance of one day: every pair of the two charts' points within a
// fixed six-degree window of a sextile or a trine counts one up, of a square, an
// opposition or a conjunction one down.

#include <array>

#include "common/ChartTypes.h"

namespace search {

// Points 1..15 of chart 1 against points 1..15 of chart 2, Chiron (13) left out on
// both sides: 196 pairs, so the score lies between -196 and 196.
int ScoreAspectBalance(const std::array<double, common::kBodySlots>& chart1Longitudes,
                       const std::array<double, common::kBodySlots>& chart2Longitudes);

}  // namespace search
