#include "comparison/LeanScoring.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/AngleMath.h"
#include "chart/PairScoring.h"
#include "chart/ScoringRules.h"
#include "common/AspectCodes.h"
#include "common/ReceptionSignSets.h"

namespace comparison {

// The plans of one setting of the rules, by pair of points and code.
class RulePlans::Layout {
 public:
  explicit Layout(const RuleSettings& settings);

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

  Plans aspect_{};
  Plans parallel_{};
  QuickPlans aspectQuick_{};
  QuickPlans parallelQuick_{};
};

namespace {

using chart::Aspect;
using chart::HouseClass;
using chart::ScoringValues;

constexpr HouseClass kClasses[] = {HouseClass::None, HouseClass::Angular, HouseClass::Succedent,
                                   HouseClass::Cadent};

// The aspects of one pair's values over the separations: every condition of
// FindAspect is a bound at a whole degree, so between two whole degrees the aspect is
// the same, its deviation the separation less the same angle. Made from FindAspect
// itself at each degree's middle; a whole degree, or a separation outside 0..180, is
// left to FindAspect.
class AspectWindows {
 public:
  explicit AspectWindows(const ScoringValues& values) : values_(values) {
    for (int n = 0; n < 180; ++n) {
      const double middle = n + 0.5;
      const Aspect found = chart::FindAspect(middle, values);
      const Step step{found.code, found.maxPower, found.Found() ? middle - found.deviation : 0.0,
                      found.Found() ? 1.0 : 0.0};
      const auto end = steps_.begin() + static_cast<std::ptrdiff_t>(stepCount_);
      auto same = std::find_if(steps_.begin(), end, [&](const Step& s) {
        return s.code == step.code && s.maxPower == step.maxPower && s.angle == step.angle;
      });
      if (same == end) {
        // One step an aspect code at most, and one for none.
        assert(stepCount_ < steps_.size());
        *same = step;
        ++stepCount_;
      }
      window_[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(same - steps_.begin());
    }
  }

  // Whether the window tells the aspect of this separation (AspectIn): it lies above 0
  // and below 180 and is no whole degree, `degree` being the whole degree below it.
  static bool Holds(double separation, int& degree) {
    if (!(separation > 0 && separation < 180)) return false;
    degree = static_cast<int>(separation);
    return separation != static_cast<double>(degree);
  }
  // FindAspect(separation, Values()) of a separation the window holds.
  Aspect AspectIn(int degree, double separation) const {
    const Step& step = steps_[window_[static_cast<std::size_t>(degree)]];
    return {step.code, step.maxPower, (separation - step.angle) * step.scale};
  }
  const ScoringValues& Values() const { return values_; }
  int ParallelPower() const { return values_.power[4]; }

 private:
  struct Step {
    int code;
    double maxPower;
    double angle;
    // 1 for an aspect; 0 for none, whose deviation is then 0 and, its power being 0
    // too, its score 0, as the none aspect's is.
    double scale;
  };
  ScoringValues values_;
  std::array<std::uint8_t, 180> window_{};
  std::array<Step, AspectCode::Quincunx + 1> steps_{};
  std::size_t stepCount_ = 0;
};

// The distinct values a point can have (by its body and house class), the aspect
// windows of every two of them, and which planets' reception sets hold each sign,
// made once from the point, pair and reception rules.
class LeanTables {
 public:
  LeanTables() {
    std::vector<ScoringValues> kinds;
    for (int body = 1; body <= 15; ++body) {
      for (std::size_t c = 0; c < 4; ++c) {
        const ScoringValues values = chart::PointScoringValues(body, kClasses[c]);
        auto found = std::find(kinds.begin(), kinds.end(), values);
        if (found == kinds.end()) found = kinds.insert(kinds.end(), values);
        kindOf_[static_cast<std::size_t>(body)][c] = static_cast<std::uint8_t>(found - kinds.begin());
      }
    }
    kindCount_ = kinds.size();
    std::vector<ScoringValues> pairs;
    std::vector<std::size_t> pairOf;
    for (const ScoringValues& a : kinds) {
      for (const ScoringValues& b : kinds) {
        const ScoringValues values = chart::PairScoringValues(a, b);
        auto found = std::find(pairs.begin(), pairs.end(), values);
        if (found == pairs.end()) {
          found = pairs.insert(pairs.end(), values);
          windows_.emplace_back(values);
        }
        pairOf.push_back(static_cast<std::size_t>(found - pairs.begin()));
      }
    }
    // Once every pair's windows stand, where they stay.
    for (const std::size_t pair : pairOf) windowsByKinds_.push_back(&windows_[pair]);
    for (const bool useChiron : {false, true}) {
      for (const bool outerPlanets : {false, true}) {
        auto& scoredWith = scoredWith_[OptionsKey(useChiron, outerPlanets)];
        for (int p = 1; p <= 15; ++p) {
          for (int q = 1; q <= 15; ++q) {
            if (chart::PairIsScored(p, q, useChiron, outerPlanets))
              scoredWith[static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1u << q);
          }
        }
      }
      for (int p = 1; p <= 15; ++p) {
        if (chart::PointIsScored(p, useChiron))
          scoredPoints_[useChiron ? 1 : 0] |= static_cast<std::uint16_t>(1u << p);
      }
    }
    for (int sign = 0; sign <= 12; ++sign) {
      for (int planet = 1; planet <= 10; ++planet) {
        if (common::IsReceptionSign(planet, sign))
          receiversOfSign_[static_cast<std::size_t>(sign)] |= static_cast<std::uint16_t>(1u << planet);
      }
    }
  }

  std::uint8_t KindOf(int body, HouseClass houseClass) const {
    const auto c = static_cast<std::size_t>(std::find(std::begin(kClasses), std::end(kClasses), houseClass) -
                                            std::begin(kClasses));
    return kindOf_[static_cast<std::size_t>(body)][c];
  }
  // The windows of a pair of points of kinds a and b, by b: the a-th row.
  const AspectWindows* const* WindowsRow(std::uint8_t a) const {
    return windowsByKinds_.data() + static_cast<std::size_t>(a) * kindCount_;
  }
  // Bit q of the p-th: the pair of points p and q is scored (chart::PairIsScored).
  const std::array<std::uint16_t, 16>& ScoredWith(bool useChiron, bool outerPlanets) const {
    return scoredWith_[OptionsKey(useChiron, outerPlanets)];
  }
  // Bit p: point p is scored (chart::PointIsScored).
  std::uint16_t ScoredPoints(bool useChiron) const { return scoredPoints_[useChiron ? 1 : 0]; }
  // The planets whose reception sets hold the sign (bit by planet); none for no sign.
  std::uint16_t ReceiversOf(int sign) const {
    return sign >= 0 && sign <= 12 ? receiversOfSign_[static_cast<std::size_t>(sign)] : 0;
  }

 private:
  static std::size_t OptionsKey(bool useChiron, bool outerPlanets) {
    return (useChiron ? 1u : 0u) | (outerPlanets ? 2u : 0u);
  }

  std::array<std::array<std::uint8_t, 4>, 16> kindOf_{};
  std::size_t kindCount_ = 0;
  std::vector<AspectWindows> windows_;
  std::vector<const AspectWindows*> windowsByKinds_;  // by kind a and kind b, a's rows
  std::array<std::uint16_t, 13> receiversOfSign_{};
  std::array<std::array<std::uint16_t, 16>, 4> scoredWith_{};
  std::array<std::uint16_t, 2> scoredPoints_{};
};

const LeanTables& Tables() {
  static const LeanTables tables;
  return tables;
}

// The pair's steps into chart A's point's sums: the power, and the rules' amounts by
// the pair's plans. kFiniteAspects: every aspect's score is finite, as it is for the
// separations the windows hold (a parallel's always is: its gap lies below 1).
//
// It takes the steps of a pair without an aspect too (kTakesPairsWithoutAspect), as
// an aspect of code 1 and score 0, which changes no sum: 0 added to the power, and
// the code's plan has no rule. The loop then has no branch on whether the pair has
// an aspect, which two random charts' pairs have about half the time.
template <bool kFiniteAspects>
struct LeanSteps {
  static constexpr bool kTakesPairsWithoutAspect = true;
  void Aspect(int code, double score) {
    power += score;
    const std::size_t at = pairAt + static_cast<std::size_t>(code);
    if constexpr (kFiniteAspects) {
      plans.AddAspect(at, score, sums);
    } else {
      plans.AddAspectInOrder(at, score, sums);
    }
  }
  void Parallel(int aspectCode, double parallelPower) {
    power += parallelPower;
    plans.AddParallel(pairAt + static_cast<std::size_t>(aspectCode), parallelPower, sums);
  }
  const RulePlans::Layout& plans;
  std::size_t pairAt;  // the pair's plans (RulePlans::Layout::PairIndex)
  double& power;
  RulePlans::Layout::Sums& sums;  // the harmony and the discord
};

}  // namespace

RulePlans::RulePlans(const RuleSettings& settings)
    : settings_(settings), plans_(std::make_shared<const Layout>(settings)) {}

RulePlans::Layout::Layout(const RuleSettings& settings) {
  for (int a = 1; a <= 15; ++a) {
    for (int b = 1; b <= 15; ++b) {
      for (int code = AspectCode::None; code <= kLastCode; ++code) {
        const std::size_t k = Index(a, b, code);
        if (code != AspectCode::None) {
          const RuleShares shares = AspectRuleShares(a, b, code, settings);
          aspect_[k] = PlanOf(shares);
          aspectQuick_[k] = QuickPlanOf(shares);
        }
        const RuleShares shares = ParallelRuleShares(a, b, code, settings);
        parallel_[k] = PlanOf(shares);
        parallelQuick_[k] = QuickPlanOf(shares);
      }
    }
  }
}

RulePlans::Layout::Plan RulePlans::Layout::PlanOf(const RuleShares& shares) {
  Plan plan = 0;
  unsigned shift = 0;
  for (const RuleShare& rule : shares) {
    const Plan entry = 8u | (rule.effect == Effect::Harmony ? 4u : 0u) | static_cast<unsigned>(rule.share);
    plan |= entry << shift;
    shift += 8;
  }
  return plan;
}

RulePlans::Layout::QuickPlan RulePlans::Layout::QuickPlanOf(const RuleShares& shares) {
  unsigned quick = 0;
  int harmony = 0;
  int discord = 0;
  for (const RuleShare& rule : shares) {
    int& count = rule.effect == Effect::Harmony ? harmony : discord;
    if (count == 2) return kInOrder;
    const unsigned shift = (rule.effect == Effect::Harmony ? 0u : 3u) + 6u * static_cast<unsigned>(count);
    quick |= (static_cast<unsigned>(rule.share) + 1) << shift;
    ++count;
  }
  return static_cast<QuickPlan>(quick);
}

PersonPoints PersonPointsOf(const common::ChartSet& chart) {
  const LeanTables& tables = Tables();
  PersonPoints points;
  for (std::size_t p = 1; p <= 15; ++p) {
    points.longitudes[p] = chart.Longitudes[p];
    points.declinations[p] = chart.Declinations[p];
    const int point = static_cast<int>(p);
    points.valueKinds[p] = tables.KindOf(point, chart::PointHouseClass(chart.HousePlacementText, point));
  }
  // The reception test of FindMutualReceptions, split into each chart's half.
  const PlanetSigns signs = PlanetSignsOf(chart.Longitudes);
  for (std::size_t j = 1; j <= 10; ++j) {
    const std::uint16_t receivers = tables.ReceiversOf(signs[j]);
    points.receivedAsA[j] = receivers;
    for (std::size_t i = 1; i <= 10; ++i) {
      if ((receivers >> i) & 1u) points.receivesAsB[i] |= static_cast<std::uint16_t>(1u << j);
    }
  }
  return points;
}

ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options,
                           const RulePlans& plans) {
  assert(plans.Settings() == options.Rules);
  const RulePlans::Layout& layout = plans.Plans();
  const LeanTables& tables = Tables();
  const int countA = chart::HeldPointCount(options.ChartAPointCount);
  const int countB = chart::HeldPointCount(options.ChartBPointCount);
  const auto& kindsB = options.HousesFromChartA ? a.valueKinds : b.valueKinds;
  const auto& scoredWith = tables.ScoredWith(options.UseChiron, options.OuterPlanets);
  // Chart B's points 1..countB, and the reported points (chart::ReportedPoints):
  // 1..reported that are scored.
  const unsigned pointsB = (2u << countB) - 2u;
  const int reported = chart::PointCount(options.AnglesOption);
  const unsigned pointsA = tables.ScoredPoints(options.UseChiron) & ((2u << reported) - 2u);

  // The reported points in ascending order, each with its sums over its pairs in the
  // comparison's order: aspect then parallel, chart-B point ascending.
  ChartTotals totals;
  for (unsigned left = pointsA; left != 0; left &= left - 1) {
    const int p = std::countr_zero(left);
    const auto ip = static_cast<std::size_t>(p);
    double power = 0;
    RulePlans::Layout::Sums sums{0, 0};  // the harmony and the discord
    const double longitudeA = a.longitudes[ip];
    const double declinationA = a.declinations[ip];
    const AspectWindows* const* windowsByKindB = tables.WindowsRow(a.valueKinds[ip]);
    const unsigned partners = p <= countA ? scoredWith[ip] & pointsB : 0u;
    for (unsigned q = partners; q != 0; q &= q - 1) {
      const auto iq = static_cast<std::size_t>(std::countr_zero(q));
      const AspectWindows& windows = *windowsByKindB[kindsB[iq]];
      const double separation = chart::FoldedSeparation(longitudeA, b.longitudes[iq]);
      const std::size_t at = RulePlans::Layout::PairIndex(p, static_cast<int>(iq));
      int degree = 0;
      if (AspectWindows::Holds(separation, degree)) {
        LeanSteps<true> steps{layout, at, power, sums};
        chart::ScorePairSteps(windows.AspectIn(degree, separation), declinationA, b.declinations[iq],
                              windows.ParallelPower(), steps);
      } else {
        LeanSteps<false> steps{layout, at, power, sums};
        chart::ScorePairSteps(chart::FindAspect(separation, windows.Values()), declinationA,
                              b.declinations[iq], windows.ParallelPower(), steps);
      }
    }
    // The receptions' harmony of the planet with each other planet, after its pairs:
    // five points a reception, one after the other.
    if (options.IncludeMutualReceptions && p <= 10) {
      for (unsigned r = a.receivedAsA[ip] & b.receivesAsB[ip] & ~(1u << p); r != 0; r &= r - 1)
        sums[0] += chart::ReceptionHarmony(1);
    }
    totals.power += power;
    totals.netHarmony += sums[0] - sums[1];
  }
  return totals;
}

}  // namespace comparison
