#include "comparison/LeanScoring.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#include "chart/PairScoring.h"
#include "common/ReceptionSignSets.h"

namespace comparison {

namespace {

// The distinct values a point can have (by its body and house class), and the pair
// values of every two of them, made once from the point and pair rules.
class ValueKinds {
 public:
  ValueKinds() {
    constexpr chart::HouseClass kClasses[] = {chart::HouseClass::None, chart::HouseClass::Angular,
                                              chart::HouseClass::Succedent, chart::HouseClass::Cadent};
    for (int body = 1; body <= 15; ++body) {
      for (chart::HouseClass c : kClasses) KindOf(chart::PointScoringValues(body, c));
    }
    pairs_.resize(kinds_.size() * kinds_.size());
    for (std::size_t a = 0; a < kinds_.size(); ++a) {
      for (std::size_t b = 0; b < kinds_.size(); ++b)
        pairs_[a * kinds_.size() + b] = chart::PairScoringValues(kinds_[a], kinds_[b]);
    }
  }

  std::uint8_t KindOf(const chart::ScoringValues& values) {
    auto found = std::find(kinds_.begin(), kinds_.end(), values);
    if (found == kinds_.end()) found = kinds_.insert(kinds_.end(), values);
    return static_cast<std::uint8_t>(found - kinds_.begin());
  }
  std::uint8_t Find(const chart::ScoringValues& values) const {
    return static_cast<std::uint8_t>(std::find(kinds_.begin(), kinds_.end(), values) - kinds_.begin());
  }
  const chart::ScoringValues& Pair(std::uint8_t a, std::uint8_t b) const {
    return pairs_[a * kinds_.size() + b];
  }

 private:
  std::vector<chart::ScoringValues> kinds_;
  std::vector<chart::ScoringValues> pairs_;
};

const ValueKinds& Kinds() {
  static const ValueKinds kinds;
  return kinds;
}

// A rule's amount into the point's harmony or its discord, as the comparison keeps
// them apart until the totals.
void AddRules(const RuleAmounts& rules, double& harmony, double& discord) {
  for (const RuleAmount& rule : rules) (rule.effect == Effect::Harmony ? harmony : discord) += rule.amount;
}

}  // namespace

PersonPoints PersonPointsOf(const common::ChartSet& chart) {
  const ValueKinds& kinds = Kinds();
  PersonPoints points;
  for (std::size_t p = 1; p <= 15; ++p) {
    points.longitudes[p] = chart.Longitudes[p];
    points.declinations[p] = chart.Declinations[p];
    points.valueKinds[p] = kinds.Find(PointValuesByHouses(chart.HousePlacementText, static_cast<int>(p)));
  }
  // The reception test of FindMutualReceptions, split into each chart's half.
  const PlanetSigns signs = PlanetSignsOf(chart.Longitudes);
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      if (common::IsReceptionSign(j, signs[static_cast<std::size_t>(i)]))
        points.receivedAsA[static_cast<std::size_t>(i)] |= static_cast<std::uint16_t>(1u << j);
      if (common::IsReceptionSign(i, signs[static_cast<std::size_t>(j)]))
        points.receivesAsB[static_cast<std::size_t>(i)] |= static_cast<std::uint16_t>(1u << j);
    }
  }
  return points;
}

ChartTotals LeanPairTotals(const PersonPoints& a, const PersonPoints& b, const ComparisonOptions& options) {
  const ValueKinds& kinds = Kinds();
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
      const PairScore score =
          ScorePairAt(a.longitudes[ip], a.declinations[ip], b.longitudes[iq], b.declinations[iq], p, q,
                      kinds.Pair(a.valueKinds[ip], kindsB[iq]), options.Rules);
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
