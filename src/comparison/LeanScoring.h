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
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "common/AspectCodes.h"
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
// one.
class RulePlans {
 public:
  explicit RulePlans(const RuleSettings& settings);

  const RuleSettings& Settings() const { return settings_; }

  // The amounts of the rules of an aspect (code 2..11) of score s between chart-A
  // point a and chart-B point b (1..15), into the harmony or the discord.
  void AddAspect(int a, int b, int code, double s, double& harmony, double& discord) const {
    Add(aspect_[Index(a, b, code)], s, harmony, discord);
  }
  // The same for a parallel of score q; code is the pair's aspect (1 for none).
  void AddParallel(int a, int b, int code, double q, double& harmony, double& discord) const {
    Add(parallel_[Index(a, b, code)], q, harmony, discord);
  }

 private:
  // One byte a rule, the first in the lowest byte, up to the first zero byte: bit 3
  // always set, bit 2 set for harmony, bits 0..1 the Share.
  using Plan = std::uint64_t;
  static_assert(kMostRulesOfOnePair * 8 <= 64, "a plan holds every rule of a pair");
  static constexpr int kLastCode = AspectCode::Quincunx;
  using Plans = std::array<Plan, 16 * 16 * (kLastCode + 1)>;

  static std::size_t Index(int a, int b, int code) {
    assert(a >= 0 && a <= 15 && b >= 0 && b <= 15 && code >= AspectCode::None && code <= kLastCode);
    return (static_cast<std::size_t>(a) * 16 + static_cast<std::size_t>(b)) * (kLastCode + 1) +
           static_cast<std::size_t>(code);
  }
  static Plan PlanOf(const RuleShares& shares);
  static void Add(Plan plan, double score, double& harmony, double& discord) {
    for (; plan != 0; plan >>= 8) {
      (plan & 4u ? harmony : discord) += AmountOf(static_cast<Share>(plan & 3u), score);
    }
  }

  RuleSettings settings_;
  Plans aspect_{};
  Plans parallel_{};
};

// Chart A's totals of the comparison of two charts by the options (the pair's point
// counts in them, PairOptions), the same as ChartATotals(ScoreComparison(...),
// ReportedPoints(...)) with IndividualAspects off. `plans` are those of the options'
// rules.
ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options,
                           const RulePlans& plans);

}  // namespace comparison
