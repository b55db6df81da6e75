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

  // The plans of chart-A point a (1..15) and chart-B point b (0..15) start at this
  // index, one for each code from it on: those of an aspect of that code (2..11; code
  // 1 has none), and those of a parallel whose pair's aspect has that code (1 for
  // none).
  static std::size_t PairIndex(int a, int b) { return Index(a, b, 0); }
  static constexpr std::size_t kCodes = AspectCode::Quincunx + 1;

  // A point's harmony ([0]) and discord ([1]) side by side, so that one instruction
  // adds to both: each adds on its own, exactly as a double of its own would.
  __extension__ typedef double Sums __attribute__((vector_size(16)));

  // The amounts of the rules of plan `at` (PairIndex + code) of score s into the
  // harmony and the discord. s is finite, and neither sum is -0, which a sum begun
  // at +0 never is (a sum of two numbers is -0 only when both are).
  void AddAspect(std::size_t at, double s, Sums& sums) const { Add(aspectQuick_[at], aspect_[at], s, sums); }
  void AddParallel(std::size_t at, double s, Sums& sums) const {
    Add(parallelQuick_[at], parallel_[at], s, sums);
  }
  // The same for any s (and sums) of an aspect, rule by rule.
  void AddAspectInOrder(std::size_t at, double s, Sums& sums) const { AddInOrder(aspect_[at], s, sums); }

 private:
  // One byte a rule, the first in the lowest byte, up to the first zero byte: bit 3
  // always set, bit 2 set for harmony, bits 0..1 the Share.
  using Plan = std::uint64_t;
  static_assert(kMostRulesOfOnePair * 8 <= 64, "a plan holds every rule of a pair");
  // A plan in 12 bits, for the plans whose harmony and discord take two rules each at
  // most (all but a few, under every setting): bits 0..2 the harmony's first rule,
  // 3..5 the discord's first, 6..8 the harmony's second and 9..11 the discord's
  // second, each as its Share + 1 (0 for none); any other plan is kInOrder.
  using QuickPlan = std::uint16_t;
  static constexpr QuickPlan kInOrder = 0x1000;
  static constexpr int kLastCode = AspectCode::Quincunx;
  using Plans = std::array<Plan, 16 * 16 * kCodes>;
  using QuickPlans = std::array<QuickPlan, 16 * 16 * kCodes>;
  // By a quick plan's rule: its share of the score (nothing for none).
  static constexpr std::array<double, 8> kQuickFactors = {
      0, kShareFactors[0], kShareFactors[1], kShareFactors[2], kShareFactors[3], 0, 0, 0};
  // By six bits of a quick plan (a harmony rule and a discord rule): their shares.
  struct alignas(16) FactorPair {
    double harmony;
    double discord;
  };
  static constexpr std::array<FactorPair, 64> kQuickFactorPairs = [] {
    std::array<FactorPair, 64> pairs{};
    for (std::size_t k = 0; k < pairs.size(); ++k) pairs[k] = {kQuickFactors[k & 7u], kQuickFactors[k >> 3]};
    return pairs;
  }();
  static Sums FactorsOf(unsigned rules) {
    const FactorPair& pair = kQuickFactorPairs[rules & 63u];
    return Sums{pair.harmony, pair.discord};
  }

  static std::size_t Index(int a, int b, int code) {
    assert(a >= 0 && a <= 15 && b >= 0 && b <= 15 && code >= 0 && code <= kLastCode);
    return (static_cast<std::size_t>(a) * 16 + static_cast<std::size_t>(b)) * kCodes +
           static_cast<std::size_t>(code);
  }
  static Plan PlanOf(const RuleShares& shares);
  static QuickPlan QuickPlanOf(const RuleShares& shares);

  // Each sum's amounts in the rules' order: what the rules' amounts add (AmountOf).
  static void AddInOrder(Plan plan, double s, Sums& sums) {
    for (; plan != 0; plan >>= 8) {
      const double amount = AmountOf(static_cast<Share>(plan & 3u), s);
      if (plan & 4u) {
        sums[0] += amount;
      } else {
        sums[1] += amount;
      }
    }
  }
  // The same from the quick plan without a branch on it: each sum is added its
  // rule's amount, or s times 0 for none, which leaves it as it was (s finite, the sum
  // not -0).
  static void Add(QuickPlan quick, Plan plan, double s, Sums& sums) {
    if (quick & kInOrder) {
      AddInOrder(plan, s, sums);
      return;
    }
    const Sums score{s, s};
    sums += score * FactorsOf(quick);
    sums += score * FactorsOf(quick >> 6u);
  }

  RuleSettings settings_;
  Plans aspect_{};
  Plans parallel_{};
  QuickPlans aspectQuick_{};
  QuickPlans parallelQuick_{};
};

// Chart A's totals of the comparison of two charts by the options (the pair's point
// counts in them, PairOptions), the same as ChartATotals(ScoreComparison(...),
// ReportedPoints(...)) with IndividualAspects off. `plans` are those of the options'
// rules.
ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options,
                           const RulePlans& plans);

}  // namespace comparison
