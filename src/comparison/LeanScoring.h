#pragma once
// A pair's totals without the whole comparison: what a batch pair's result needs of
// the scores (chart A's power and net harmony over the reported points, with the
// receptions' bonus under "incl MR"), from values of each person's chart made once
// per person. The sums are added in the comparison's own order, so the totals equal
// ChartATotals of ScoreComparison to the last bit.

#include <array>

#include "chart/PairScoring.h"
#include "common/ChartTypes.h"
#include "comparison/Scoring.h"

namespace comparison {

// What the pair scoring reads of one chart: the points' positions, each point's
// orbs and powers by the house of the chart's own house placement, and the planets'
// signs. They depend on the chart alone; a pair with "Cosmodynes put in natal
// chart?" reads chart B's points with chart A's values.
struct PersonPoints {
  std::array<double, 16> longitudes{};
  std::array<double, 16> declinations{};
  std::array<chart::ScoringValues, 16> values{};
  PlanetSigns signs{};
};

PersonPoints PersonPointsOf(const common::ChartSet& chart);

// Chart A's totals of the comparison of two charts by the options (the pair's point
// counts in them, PairOptions), the same as ChartATotals(ScoreComparison(...),
// ReportedPoints(...)) with IndividualAspects off.
ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options);

}  // namespace comparison
