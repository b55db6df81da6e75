#include "comparison/LeanScoring.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

#include "chart/PairScoring.h"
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
    if (!(separation > 0 && separation < 180) || separation == std::floor(separation)) {
      return chart::FindAspect(separation, values_);
    }
    const Step& step = steps_[window_[static_cast<std::size_t>(separation)]];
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
      const AspectWindows& windows = tables.Windows(a.valueKinds[ip], kindsB[iq]);
      const PairScore score = ScorePairWithAspect(
          windows.AspectAt(chart::FoldedSeparation(a.longitudes[ip], b.longitudes[iq])), a.declinations[ip],
          b.declinations[iq], p, q, windows.ParallelPower(), options.Rules);
      if (score.aspect.Found()) {
        power += score.aspect.Score();
        AddRules(score.aspectRules, harmony, discord);
      }
      if (score.parallel) {
        power += score.parallelPower;
        AddRules(score.parallelRules, harmony, discord);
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
