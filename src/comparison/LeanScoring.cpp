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
      Step step{found.code, found.maxPower, found.Found() ? middle - found.deviation : 0.0};
      auto same = std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) {
        return s.code == step.code && s.maxPower == step.maxPower && s.angle == step.angle;
      });
      if (same == steps_.end()) same = steps_.insert(steps_.end(), step);
      window_[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(same - steps_.begin());
    }
  }

  Aspect AspectAt(double separation) const {
    if (!(separation > 0 && separation < 180)) return chart::FindAspect(separation, values_);
    // Above 0 the conversion is the whole degree below.
    const auto degree = static_cast<std::size_t>(separation);
    if (separation == static_cast<double>(degree)) return chart::FindAspect(separation, values_);
    const Step& step = steps_[window_[degree]];
    if (step.code == AspectCode::None) return {};
    return {step.code, step.maxPower, separation - step.angle};
  }
  int ParallelPower() const { return values_.power[4]; }

 private:
  struct Step {
    int code;
    double maxPower;
    double angle;
  };
  ScoringValues values_;
  std::vector<Step> steps_;
  std::array<std::uint8_t, 180> window_{};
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
    for (const ScoringValues& a : kinds) {
      for (const ScoringValues& b : kinds) {
        const ScoringValues values = chart::PairScoringValues(a, b);
        auto found = std::find(pairs.begin(), pairs.end(), values);
        if (found == pairs.end()) {
          found = pairs.insert(pairs.end(), values);
          windows_.emplace_back(values);
        }
        pairOf_.push_back(static_cast<std::size_t>(found - pairs.begin()));
      }
    }
    // PairIsScored reads "Use Chiron?" and "Outer planets" of the options.
    for (std::size_t k = 0; k < 4; ++k) {
      ComparisonOptions options;
      options.UseChiron = (k & 1) != 0;
      options.OuterPlanets = (k & 2) != 0;
      for (int p = 1; p <= 15; ++p) {
        for (int q = 1; q <= 15; ++q) {
          if (PairIsScored(p, q, options))
            scoredWith_[k][static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1u << q);
        }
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
  const AspectWindows& Windows(std::uint8_t a, std::uint8_t b) const {
    return windows_[pairOf_[a * kindCount_ + b]];
  }
  // Bit q of the p-th: the pair of points p and q is scored by the options.
  const std::array<std::uint16_t, 16>& ScoredWith(const ComparisonOptions& options) const {
    return scoredWith_[(options.UseChiron ? 1u : 0u) | (options.OuterPlanets ? 2u : 0u)];
  }
  // The planets whose reception sets hold the sign (bit by planet); none for no sign.
  std::uint16_t ReceiversOf(int sign) const {
    return sign >= 0 && sign <= 12 ? receiversOfSign_[static_cast<std::size_t>(sign)] : 0;
  }

 private:
  std::array<std::array<std::uint8_t, 4>, 16> kindOf_{};
  std::size_t kindCount_ = 0;
  std::vector<std::size_t> pairOf_;
  std::vector<AspectWindows> windows_;
  std::array<std::uint16_t, 13> receiversOfSign_{};
  std::array<std::array<std::uint16_t, 16>, 4> scoredWith_{};
};

const LeanTables& Tables() {
  static const LeanTables tables;
  return tables;
}

// The pair's steps into chart A's point's sums: the power, and the rules' amounts by
// the plans.
struct LeanSteps {
  void Aspect(int code, double score) {
    power += score;
    plans.AddAspect(a, b, code, score, harmony, discord);
  }
  void Parallel(int aspectCode, double parallelPower) {
    power += parallelPower;
    plans.AddParallel(a, b, aspectCode, parallelPower, harmony, discord);
  }
  const RulePlans& plans;
  int a;
  int b;
  double& power;
  double& harmony;
  double& discord;
};

}  // namespace

RulePlans::RulePlans(const RuleSettings& settings) : settings_(settings) {
  for (int a = 1; a <= 15; ++a) {
    for (int b = 1; b <= 15; ++b) {
      for (int code = AspectCode::None; code <= kLastCode; ++code) {
        const std::size_t k = Index(a, b, code);
        if (code != AspectCode::None) aspect_[k] = PlanOf(AspectRuleShares(a, b, code, settings));
        parallel_[k] = PlanOf(ParallelRuleShares(a, b, code, settings));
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

  // The reported points (ReportedPoints) in ascending order, each with its sums over
  // its pairs in the comparison's order: aspect then parallel, chart-B point ascending.
  ChartTotals totals;
  const int reported = ReportedPointCount(options.AnglesOption);
  for (int p = 1; p <= reported; ++p) {
    if (!PointIsScored(p, options)) continue;
    const auto ip = static_cast<std::size_t>(p);
    double power = 0;
    double harmony = 0;
    double discord = 0;
    for (int q = 1; p <= countA && q <= countB; ++q) {
      if (!((scoredWith[ip] >> q) & 1u)) continue;
      const auto iq = static_cast<std::size_t>(q);
      const AspectWindows& windows = tables.Windows(a.valueKinds[ip], kindsB[iq]);
      const Aspect aspect = windows.AspectAt(chart::FoldedSeparation(a.longitudes[ip], b.longitudes[iq]));
      LeanSteps steps{plans, p, q, power, harmony, discord};
      ScorePairSteps(aspect, a.declinations[ip], b.declinations[iq], windows.ParallelPower(), steps);
    }
    // The receptions' harmony of the planet with each other planet, after its pairs.
    if (options.IncludeMutualReceptions && p <= 10) {
      const unsigned receptions = a.receivedAsA[ip] & b.receivesAsB[ip] & ~(1u << p);
      for (int n = std::popcount(receptions); n > 0; --n) harmony += ReceptionHarmony(1);
    }
    totals.power += power;
    totals.netHarmony += harmony - discord;
  }
  return totals;
}

}  // namespace comparison
