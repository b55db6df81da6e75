#include "search/AspectBalance.h"

#include <cstddef>

#include "chart/AngleMath.h"

namespace search {

namespace {

// +1 for a sextile or a trine, -1 for a square, an opposition or a conjunction, 0 for
// none; the windows are tested in this order and a later one that holds wins.
int PairBalance(double separation) {
  int balance = 0;
  if (separation >= 54 && separation <= 66) balance = 1;
  if (separation >= 84 && separation <= 96) balance = -1;
  if (separation >= 114 && separation <= 126) balance = 1;
  if (separation >= 174) balance = -1;
  if (separation <= 6) balance = -1;
  return balance;
}

}  // namespace

int ScoreAspectBalance(const std::array<double, common::kBodySlots>& chart1Longitudes,
                       const std::array<double, common::kBodySlots>& chart2Longitudes) {
  int score = 0;
  for (std::size_t i = 1; i <= 15; ++i) {
    if (i == common::kChiron) continue;
    for (std::size_t j = 1; j <= 15; ++j) {
      if (j == common::kChiron) continue;
      score += PairBalance(chart::FoldedSeparation(chart1Longitudes[i], chart2Longitudes[j]));
    }
  }
  return score;
}

}  // namespace search
