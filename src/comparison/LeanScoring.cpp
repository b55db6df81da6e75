#include "comparison/LeanScoring.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#include "chart/AngleMath.h"
#include "chart/PairScoring.h"
#include "common/AspectCodes.h"
#include "common/ReceptionSignSets.h"
#include "comparison/ScoringRules.h"

namespace comparison {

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
    // PairIsScored and PointIsScored read "Use Chiron?" and "Outer planets" of the options.
    for (std::size_t k = 0; k < 4; ++k) {
      ComparisonOptions options;
      options.UseChiron = (k & 1) != 0;
      options.OuterPlanets = (k & 2) != 0;
      for (int p = 1; p <= 15; ++p) {
        for (int q = 1; q <= 15; ++q) {
          if (PairIsScored(p, q, options))
            scoredWith_[k][static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1u << q);
        }
        if (PointIsScored(p, options)) scoredPoints_[k] |= static_cast<std::uint16_t>(1u << p);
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
  // Bit q of the p-th: the pair of points p and q is scored by the options.
  const std::array<std::uint16_t, 16>& ScoredWith(const ComparisonOptions& options) const {
    return scoredWith_[OptionsKey(options)];
  }
  // Bit p: point p is scored by the options (PointIsScored).
  std::uint16_t ScoredPoints(const ComparisonOptions& options) const {
    return scoredPoints_[OptionsKey(options)];
  }
  // The planets whose reception sets hold the sign (bit by planet); none for no sign.
  std::uint16_t ReceiversOf(int sign) const {
    return sign >= 0 && sign <= 12 ? receiversOfSign_[static_cast<std::size_t>(sign)] : 0;
  }

 private:
  static std::size_t OptionsKey(const ComparisonOptions& options) {
    return (options.UseChiron ? 1u : 0u) | (options.OuterPlanets ? 2u : 0u);
  }

  std::array<std::array<std::uint8_t, 4>, 16> kindOf_{};
  std::size_t kindCount_ = 0;
  std::vector<AspectWindows> windows_;
  std::vector<const AspectWindows*> windowsByKinds_;  // by kind a and kind b, a's rows
  std::array<std::uint16_t, 13> receiversOfSign_{};
  std::array<std::array<std::uint16_t, 16>, 4> scoredWith_{};
  std::array<std::uint16_t, 4> scoredPoints_{};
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
  const RulePlans& plans;
  std::size_t pairAt;  // the pair's plans (RulePlans::PairIndex)
  double& power;
  RulePlans::Sums& sums;  // the harmony and the discord
};

}  // namespace

RulePlans::RulePlans(const RuleSettings& settings) : settings_(settings) {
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

RulePlans::Plan RulePlans::PlanOf(const RuleShares& shares) {
  Plan plan = 0;
  unsigned shift = 0;
  for (const RuleShare& rule : shares) {
    const Plan entry = 8u | (rule.effect == Effect::Harmony ? 4u : 0u) | static_cast<unsigned>(rule.share);
    plan |= entry << shift;
    shift += 8;
  }
  return plan;
}

RulePlans::QuickPlan RulePlans::QuickPlanOf(const RuleShares& shares) {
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
    points.valueKinds[p] = tables.KindOf(point, PointHouseClass(chart.HousePlacementText, point));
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
  const LeanTables& tables = Tables();
  const int countA = std::clamp(options.ChartAPointCount, 1, 15);
  const int countB = std::clamp(options.ChartBPointCount, 1, 15);
  const auto& kindsB = options.HousesFromChartA ? a.valueKinds : b.valueKinds;
  const auto& scoredWith = tables.ScoredWith(options);
  // Chart B's points 1..countB, and the reported points (ReportedPoints) 1..reported
  // that are scored.
  const unsigned pointsB = (2u << countB) - 2u;
  const int reported = ReportedPointCount(options.AnglesOption);
  const unsigned pointsA = tables.ScoredPoints(options) & ((2u << reported) - 2u);

  // The reported points in ascending order, each with its sums over its pairs in the
  // comparison's order: aspect then parallel, chart-B point ascending.
  ChartTotals totals;
  for (unsigned left = pointsA; left != 0; left &= left - 1) {
    const int p = std::countr_zero(left);
    const auto ip = static_cast<std::size_t>(p);
    double power = 0;
    RulePlans::Sums sums{0, 0};  // the harmony and the discord
    const double longitudeA = a.longitudes[ip];
    const double declinationA = a.declinations[ip];
    const AspectWindows* const* windowsByKindB = tables.WindowsRow(a.valueKinds[ip]);
    const unsigned partners = p <= countA ? scoredWith[ip] & pointsB : 0u;
    for (unsigned q = partners; q != 0; q &= q - 1) {
      const auto iq = static_cast<std::size_t>(std::countr_zero(q));
      const AspectWindows& windows = *windowsByKindB[kindsB[iq]];
      const double separation = chart::FoldedSeparation(longitudeA, b.longitudes[iq]);
      const std::size_t at = RulePlans::PairIndex(p, static_cast<int>(iq));
      int degree = 0;
      if (AspectWindows::Holds(separation, degree)) {
        LeanSteps<true> steps{plans, at, power, sums};
        ScorePairSteps(windows.AspectIn(degree, separation), declinationA, b.declinations[iq],
                       windows.ParallelPower(), steps);
      } else {
        LeanSteps<false> steps{plans, at, power, sums};
        ScorePairSteps(chart::FindAspect(separation, windows.Values()), declinationA, b.declinations[iq],
                       windows.ParallelPower(), steps);
      }
    }
    // The receptions' harmony of the planet with each other planet, after its pairs:
    // five points a reception, one after the other.
    if (options.IncludeMutualReceptions && p <= 10) {
      for (unsigned r = a.receivedAsA[ip] & b.receivesAsB[ip] & ~(1u << p); r != 0; r &= r - 1)
        sums[0] += ReceptionHarmony(1);
    }
    totals.power += power;
    totals.netHarmony += sums[0] - sums[1];
  }
  return totals;
}

}  // namespace comparison
