#pragma once
// A pair's totals without the whole comparison: what a batch pair's result needs of
// the scores (chart A's power and net harmony over the reported points, with the
// receptions' bonus under "incl MR"), from values of each person's chart made once
// per person. The sums are added in the comparison's own order, so the totals equal
// ChartATotals of ScoreComparison to the last bit.
//
// A run that keeps its persons' charts makes PersonPointsOf(chart.current) once per
// person and sets BatchPair::pointsA and pointsB to them; ScoreBatchPair makes them
// for a pair that carries none. The rules' plans are made once per run, from the
// settings the run read (PairScorer).

#include <array>
#include <cstdint>
#include <memory>

#include "common/ChartTypes.h"
#include "comparison/HarmonyRules.h"
#include "comparison/Scoring.h"

namespace comparison {

// What the pair scoring reads of one chart: the points' positions, each point's
// orbs and powers by the house of the chart's own house placement (as an index of
// the few distinct values there are), and each planet's receptions as chart A's
// planet and as chart B's. They depend on the chart alone; a pair with "Cosmodynes
// put in natal chart?" reads chart B's points with chart A's values.
struct PersonPoints {
  std::array<double, 16> longitudes{};
  std::array<double, 16> declinations{};
  std::array<std::uint8_t, 16> valueKinds{};
  // Bit j of receivedAsA[i]: planet j of the other chart receives this chart's
  // planet i by its sign; bit j of receivesAsB[i]: this chart's planet j, by its sign,
  // is received by the other chart's planet i. Planets 1..10, bit 0 unused.
  std::array<std::uint16_t, 11> receivedAsA{};
  std::array<std::uint16_t, 11> receivesAsB{};
};

PersonPoints PersonPointsOf(const common::ChartSet& chart);

// The rules' shares (AspectRuleShares, ParallelRuleShares) of every pair of points and
// every aspect code under one setting of the rules, made once for a run by the one who
// reads its settings: a pair's amounts are then its shares of its score, in the rules'
// order, as the rules' own amounts are. Read-only once made, so a run's workers share
// one; copies share the plans too. How the plans are laid out is the lean totals' own
// (LeanScoring.cpp).
class RulePlans {
 public:
  explicit RulePlans(const RuleSettings& settings);

  const RuleSettings& Settings() const { return settings_; }

  class Layout;
  const Layout& Plans() const { return *plans_; }

 private:
  RuleSettings settings_;
  std::shared_ptr<const Layout> plans_;
};

// Chart A's totals of the comparison of two charts by the options (the pair's point
// counts in them, PairOptions), the same as ChartATotals(ScoreComparison(...),
// ReportedPoints(...)) with IndividualAspects off. `plans` are those of the options'
// rules.
ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options,
                           const RulePlans& plans);

}  // namespace comparison
