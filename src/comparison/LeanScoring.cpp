#include "comparison/LeanScoring.h"

#include <algorithm>
#include <cstddef>

namespace comparison {

namespace {

// A rule's amount into the point's harmony or its discord, as the comparison keeps
// them apart until the totals.
void AddRules(const RuleAmounts& rules, double& harmony, double& discord) {
  for (const RuleAmount& rule : rules) (rule.effect == Effect::Harmony ? harmony : discord) += rule.amount;
}

}  // namespace

PersonPoints PersonPointsOf(const common::ChartSet& chart) {
  PersonPoints points;
  for (std::size_t p = 1; p <= 15; ++p) {
    points.longitudes[p] = chart.Longitudes[p];
    points.declinations[p] = chart.Declinations[p];
    points.values[p] = PointValuesByHouses(chart.HousePlacementText, static_cast<int>(p));
  }
  points.signs = PlanetSignsOf(chart.Longitudes);
  return points;
}

ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options) {
  const int countA = std::clamp(options.ChartAPointCount, 1, 15);
  const int countB = std::clamp(options.ChartBPointCount, 1, 15);
  const auto& valuesB = options.HousesFromChartA ? a.values : b.values;
  MutualReceptions receptions;
  if (options.IncludeMutualReceptions) receptions = ReceptionsOfSigns(a.signs, b.signs, false);

  // The reported points (ReportedPoints) in ascending order, each with its sums over
  // its pairs in the comparison's order: aspect then parallel, chart-B point ascending.
  ChartTotals totals;
  const int reported = std::clamp(13 + options.AnglesOption, 13, 15);
  for (int p = 1; p <= reported; ++p) {
    if (!PointIsScored(p, options)) continue;
    const auto ip = static_cast<std::size_t>(p);
    double power = 0;
    double harmony = 0;
    double discord = 0;
    for (int q = 1; p <= countA && q <= countB; ++q) {
      if (!PairIsScored(p, q, options)) continue;
      const auto iq = static_cast<std::size_t>(q);
      const PairScore score =
          ScorePairAt(a.longitudes[ip], a.declinations[ip], b.longitudes[iq], b.declinations[iq], p, q,
                      chart::PairScoringValues(a.values[ip], valuesB[iq]), options.Rules);
      if (score.aspect.Found()) {
        power += score.aspect.Score();
        AddRules(score.aspectRules, harmony, discord);
      }
      if (score.parallel) {
        power += score.parallelPower;
        AddRules(score.parallelRules, harmony, discord);
      }
    }
    // Five points of harmony for each reception of the planet, after its pairs.
    if (options.IncludeMutualReceptions && p <= 10) {
      for (std::size_t q = 1; q <= 10; ++q) harmony += 5 * receptions.Matrix[ip][q];
    }
    totals.power += power;
    totals.netHarmony += harmony - discord;
  }
  return totals;
}

}  // namespace comparison
