#include "comparison/LeanScoring.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

#include "chart/AngleMath.h"
#include "chart/PairScoring.h"
#include "common/AspectCodes.h"
#include "common/ReceptionSignSets.h"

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

// A rule's amount into the point's harmony or its discord, as the comparison keeps
// them apart until the totals.
void AddRules(const RuleAmounts& rules, double& harmony, double& discord) {
  for (const RuleAmount& rule : rules) (rule.effect == Effect::Harmony ? harmony : discord) += rule.amount;
}

// What AspectRules and ParallelRules give every pair of points and aspect code under
// one setting of the rules, made from them once: the rules' amounts are the score
// divided by 1, 2 or 4, or nothing at all, so each amount is kept as its effect and
// that share, in the rules' order, and the pair's amounts are the shares of its score.
// A score divided by 1, 2 or 4 equals it times 1, 0.5 or 0.25 to the last bit. A
// plan whose amounts are not such shares of the score is left to the rules
// themselves.
class RulePlans {
 public:
  explicit RulePlans(const RuleSettings& settings) : settings_(settings) {
    for (int a = 1; a <= 15; ++a) {
      for (int b = 1; b <= 15; ++b) {
        for (int code = AspectCode::None; code <= kLastCode; ++code) {
          const std::size_t k = Index(a, b, code);
          if (code != AspectCode::None) {
            aspect_[k] = PlanOf([&](double s) { return AspectRules(a, b, code, s, settings); });
          }
          parallel_[k] = PlanOf([&](double s) { return ParallelRules(a, b, code, s, settings); });
        }
      }
    }
  }

  bool Holds(const RuleSettings& settings) const {
    return settings.oppositionRule == settings_.oppositionRule &&
           settings.dayListMode == settings_.dayListMode &&
           settings.beneficsMalefics == settings_.beneficsMalefics;
  }

  // The rules' amounts of an aspect (code 2..11) of score s between the points into
  // the harmony or the discord.
  void AddAspect(int a, int b, int code, double s, double& harmony, double& discord) const {
    AddPlanned(aspect_, a, b, code, s, harmony, discord,
               [&] { return AspectRules(a, b, code, s, settings_); });
  }
  // The same for a parallel of score q; code is the pair's aspect (1 for none).
  void AddParallel(int a, int b, int code, double q, double& harmony, double& discord) const {
    AddPlanned(parallel_, a, b, code, q, harmony, discord,
               [&] { return ParallelRules(a, b, code, q, settings_); });
  }

 private:
  // One byte an amount, the first in the lowest byte, up to the first zero byte: bit
  // 2 set for harmony, bits 0..1 the share's index in kShares (3: nothing), bit 3
  // always set.
  using Plan = std::uint64_t;
  static constexpr Plan kByTheRules = ~Plan{0};
  static constexpr int kLastCode = AspectCode::Quincunx;
  static constexpr double kShares[] = {1.0, 0.5, 0.25};

  static std::size_t Index(int a, int b, int code) {
    return (static_cast<std::size_t>(a) * 16 + static_cast<std::size_t>(b)) * (kLastCode + 1) +
           static_cast<std::size_t>(code);
  }

  template <typename Rules>
  static Plan PlanOf(const Rules& rules) {
    // Two scores tell a share of the score from an amount of its own.
    const RuleAmounts one = rules(1.0);
    const RuleAmounts three = rules(3.0);
    if (one.size() != three.size() || one.size() > 7) return kByTheRules;
    Plan plan = 0;
    for (std::size_t n = 0; n < one.size(); ++n) {
      const RuleAmount& r = one.begin()[n];
      const RuleAmount& t = three.begin()[n];
      if (r.effect != t.effect) return kByTheRules;
      unsigned share = 3;  // nothing
      if (r.amount != 0 || t.amount != 0) {
        share = 4;
        for (unsigned i = 0; i < 3; ++i) {
          if (r.amount == kShares[i] && t.amount == 3.0 * kShares[i]) share = i;
        }
        if (share == 4) return kByTheRules;
      }
      const Plan entry = 8u | (r.effect == Effect::Harmony ? 4u : 0u) | share;
      plan |= entry << (8 * n);
    }
    return plan;
  }

  static void Add(Plan plan, double s, double& harmony, double& discord) {
    for (; plan != 0; plan >>= 8) {
      const unsigned share = plan & 3u;
      (plan & 4u ? harmony : discord) += share == 3 ? 0.0 : s * kShares[share];
    }
  }

  using Plans = std::array<Plan, 16 * 16 * (kLastCode + 1)>;

  // A pair's amounts by its plan, or by the rules themselves where no plan holds them.
  template <typename Rules>
  static void AddPlanned(const Plans& plans, int a, int b, int code, double s, double& harmony,
                         double& discord, const Rules& rules) {
    if (code < AspectCode::None || code > kLastCode) return AddRules(rules(), harmony, discord);
    const Plan plan = plans[Index(a, b, code)];
    if (plan == kByTheRules) return AddRules(rules(), harmony, discord);
    Add(plan, s, harmony, discord);
  }

  RuleSettings settings_;
  Plans aspect_{};
  Plans parallel_{};
};

// The plans of the rules' settings last used on this thread: a run keeps one setting.
const RulePlans& PlansFor(const RuleSettings& settings) {
  thread_local std::unique_ptr<RulePlans> plans;
  if (!plans || !plans->Holds(settings)) plans = std::make_unique<RulePlans>(settings);
  return *plans;
}

}  // namespace

PersonPoints PersonPointsOf(const common::ChartSet& chart) {
  const LeanTables& tables = Tables();
  PersonPoints points;
  for (std::size_t p = 1; p <= 15; ++p) {
    points.longitudes[p] = chart.Longitudes[p];
    points.declinations[p] = chart.Declinations[p];
    // The house class as PointValuesByHouses reads it.
    const int point = static_cast<int>(p);
    const int house = point == common::kAscendant || point == common::kMidheaven
                          ? 10
                          : chart::HouseOfBody(chart.HousePlacementText, point);
    points.valueKinds[p] = tables.KindOf(point, chart::ClassOfHouse(house));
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

ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options) {
  const LeanTables& tables = Tables();
  const int countA = std::clamp(options.ChartAPointCount, 1, 15);
  const int countB = std::clamp(options.ChartBPointCount, 1, 15);
  const auto& kindsB = options.HousesFromChartA ? a.valueKinds : b.valueKinds;
  const RulePlans& plans = PlansFor(options.Rules);
  const auto& scoredWith = tables.ScoredWith(options);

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
      if (!((scoredWith[ip] >> q) & 1u)) continue;
      const auto iq = static_cast<std::size_t>(q);
      const AspectWindows& windows = tables.Windows(a.valueKinds[ip], kindsB[iq]);
      // The pair as ScorePairWithAspect scores it, its rules' amounts by the plans.
      const Aspect aspect = windows.AspectAt(chart::FoldedSeparation(a.longitudes[ip], b.longitudes[iq]));
      if (aspect.Found()) {
        const double score = aspect.Score();
        power += score;
        plans.AddAspect(p, q, aspect.code, score, harmony, discord);
      }
      const double gap = chart::ParallelGap(a.declinations[ip], b.declinations[iq]);
      if (gap < 1) {
        const double parallelPower = (1 - gap) * windows.ParallelPower();
        power += parallelPower;
        plans.AddParallel(p, q, aspect.code, parallelPower, harmony, discord);
      }
    }
    // Five points of harmony for each reception of the planet with another planet,
    // after its pairs.
    if (options.IncludeMutualReceptions && p <= 10) {
      const unsigned receptions = a.receivedAsA[ip] & b.receivesAsB[ip] & ~(1u << p);
      for (int n = std::popcount(receptions); n > 0; --n) harmony += 5.0;
    }
    totals.power += power;
    totals.netHarmony += harmony - discord;
  }
  return totals;
}

}  // namespace comparison
