#include "comparison/Scoring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/AspectCodes.h"
#include "common/NumberText.h"
#include "common/ReceptionSignSets.h"
#include "common/Tables.h"
#include "comparison/ReportText.h"

namespace comparison {

using namespace common;

// ---- Points and their scoring values ------------------------------------------------

HouseClass ClassOfHouse(int house) {
  if (house < 1 || house > 12) return HouseClass::None;
  switch (house % 3) {
    case 1:
      return HouseClass::Angular;
    case 2:
      return HouseClass::Succedent;
    default:
      return HouseClass::Cadent;
  }
}

namespace {

struct ClassValues {
  std::array<int, 5> plain;     // orbs and powers of an ordinary point
  std::array<int, 5> luminary;  // orbs and powers of the Sun and the Moon
};

constexpr ClassValues kAngularValues = {{3, 5, 7, 10, 12}, {4, 6, 8, 12, 15}};
constexpr ClassValues kSuccedentValues = {{2, 4, 6, 8, 10}, {3, 5, 7, 10, 13}};
constexpr ClassValues kCadentValues = {{1, 3, 5, 6, 8}, {2, 4, 6, 8, 11}};

const ClassValues* ValuesOfClass(HouseClass houseClass) {
  switch (houseClass) {
    case HouseClass::Angular:
      return &kAngularValues;
    case HouseClass::Succedent:
      return &kSuccedentValues;
    case HouseClass::Cadent:
      return &kCadentValues;
    default:
      return nullptr;
  }
}

}  // namespace

ScoringValues PointScoringValues(int body, HouseClass houseClass) {
  if (body == kAscendant || body == kMidheaven) houseClass = HouseClass::Angular;
  const ClassValues* values = ValuesOfClass(houseClass);
  if (values == nullptr) return {};
  if (body == kSun || body == kMoon) return {values->luminary, values->luminary};
  if (body == kMercury) return {values->plain, values->luminary};
  return {values->plain, values->plain};
}

ScoringValues PairScoringValues(const ScoringValues& a, const ScoringValues& b) {
  ScoringValues pair;
  for (std::size_t k = 0; k < 5; ++k) {
    pair.orb[k] = std::max(a.orb[k], b.orb[k]);
    pair.power[k] = std::max(a.power[k], b.power[k]);
  }
  return pair;
}

int HouseOfBody(std::string_view housePlacementText, int body) {
  std::size_t start = static_cast<std::size_t>(body - 1) * 10;
  if (body < 1 || start >= housePlacementText.size()) return 0;
  // The labels the house placement writes (" 1" .. " 9", "10" .. "12") read at once;
  // anything else as a number.
  std::string_view field = housePlacementText.substr(start, 2);
  if (field.size() == 2 && (field[0] == ' ' || field[0] == '1') && field[1] >= '0' && field[1] <= '9') {
    int house = (field[0] == '1' ? 10 : 0) + (field[1] - '0');
    return house >= 1 && house <= 12 ? house : 0;
  }
  double house = LeadingNumber(field);
  return house >= 1 && house <= 12 && house == std::floor(house) ? static_cast<int>(house) : 0;
}

int ScoredPointCount(int anglesOption, float clockTime, std::string_view amPm) {
  int count = std::clamp(13 + anglesOption, 13, 15);
  if (anglesOption != 0 && clockTime == 12.0f && amPm == "P.M.") return 13;
  return count;
}

// ---- Aspects and parallels ----------------------------------------------------------

double FoldedSeparation(double longitudeA, double longitudeB) {
  double separation = std::fabs(longitudeA - longitudeB);
  return separation > 180 ? 360 - separation : separation;
}

double Aspect::Score() const { return maxPower - std::fabs(deviation); }

Aspect FindAspect(double s, const ScoringValues& pair) {
  const auto& orb = pair.orb;
  const auto& power = pair.power;
  auto near = [s](double angle, int orbOfAspect) {
    return angle - orbOfAspect <= s && s <= angle + orbOfAspect;
  };
  if (s <= orb[4]) return {AspectCode::Conjunction, static_cast<double>(power[4]), s};
  if (near(30, orb[0])) return {AspectCode::SemiSextile, static_cast<double>(power[0]), s - 30};
  if (near(45, orb[1])) return {AspectCode::SemiSquare, static_cast<double>(power[1]), s - 45};
  if (near(60, orb[2])) return {AspectCode::Sextile, static_cast<double>(power[2]), s - 60};
  if (near(90, orb[3])) return {AspectCode::Square, static_cast<double>(power[3]), s - 90};
  // A separation that both the trine's and the sesquiquadrate's window hold is split
  // at 130 degrees.
  if (near(120, orb[3]) && s <= 130) return {AspectCode::Trine, static_cast<double>(power[3]), s - 120};
  if (near(135, orb[1]) && s > 130) return {AspectCode::Sesquisquare, static_cast<double>(power[1]), s - 135};
  if (near(150, orb[0])) return {AspectCode::Quincunx, static_cast<double>(power[0]), s - 150};
  if (s >= 180 - orb[4]) return {AspectCode::Opposition, static_cast<double>(power[4]), s - 180};
  return {};
}

double ParallelGap(double declinationA, double declinationB) {
  return std::fabs(std::fabs(declinationA) - std::fabs(declinationB));
}

// ---- Pairs --------------------------------------------------------------------------

namespace {

bool IsOuterPoint(int point) {
  return point == kUranus || point == kNeptune || point == kPluto || point == kChiron;
}

}  // namespace

bool PointIsScored(int point, const ComparisonOptions& options) {
  if (point == kNorthNode || point == kSouthNode) return false;
  return point != kChiron || options.UseChiron;
}

bool PairIsScored(int a, int b, const ComparisonOptions& options) {
  if (!PointIsScored(a, options) || !PointIsScored(b, options)) return false;
  return options.OuterPlanets || !(IsOuterPoint(a) && IsOuterPoint(b));
}

namespace {

// The scoring values of a point of a chart whose houses are in housesText.
ScoringValues ValuesOfPoint(const std::string& housesText, int point) {
  return PointScoringValues(
      point, ClassOfHouse(point == kAscendant || point == kMidheaven ? 10 : HouseOfBody(housesText, point)));
}

PairScore ScorePairWith(const ChartSet& chartA, const ChartSet& chartB, int a, int b, const ScoringValues& pair,
                        const ComparisonOptions& options) {
  PairScore score;
  auto ia = static_cast<std::size_t>(a);
  auto ib = static_cast<std::size_t>(b);
  score.aspect = FindAspect(FoldedSeparation(chartA.Longitudes[ia], chartB.Longitudes[ib]), pair);
  if (score.aspect.Found()) {
    score.aspectRules = AspectRules(a, b, score.aspect.code, score.aspect.Score(), options.Rules);
  }
  double gap = ParallelGap(chartA.Declinations[ia], chartB.Declinations[ib]);
  if (gap < 1) {
    score.parallel = true;
    score.parallelPower = (1 - gap) * pair.power[4];
    score.parallelRules = ParallelRules(a, b, score.aspect.code, score.parallelPower, options.Rules);
  }
  return score;
}

const std::string& HousesOfChartB(const ChartSet& chartA, const ChartSet& chartB, const ComparisonOptions& options) {
  return options.HousesFromChartA ? chartA.HousePlacementText : chartB.HousePlacementText;
}

}  // namespace

PairScore ScorePair(const ChartSet& chartA, const ChartSet& chartB, int a, int b,
                    const ComparisonOptions& options) {
  ScoringValues pair = PairScoringValues(ValuesOfPoint(chartA.HousePlacementText, a),
                                         ValuesOfPoint(HousesOfChartB(chartA, chartB, options), b));
  return ScorePairWith(chartA, chartB, a, b, pair, options);
}

bool IsImportantFactorPair(int a, int b, bool useChiron) {
  struct Pair {
    int a;
    int b;
  };
  constexpr Pair kAlways[] = {{kMercury, kMercury},     {kSun, kMoon},   {kMoon, kSun},
                              {kVenus, kMars},          {kMars, kVenus}, {kVenus, kMoon},
                              {kMoon, kVenus},          {kSun, kVenus},  {kVenus, kSun},
                              {kAscendant, kAscendant}, {kMoon, kMoon}};
  constexpr Pair kWithChiron[] = {{kSun, kChiron},   {kChiron, kSun},     {kVenus, kChiron},
                                  {kChiron, kVenus}, {kJupiter, kChiron}, {kChiron, kJupiter},
                                  {kMoon, kChiron},  {kChiron, kMoon}};
  auto listed = [a, b](const auto& pairs) {
    return std::any_of(std::begin(pairs), std::end(pairs),
                       [a, b](const Pair& p) { return p.a == a && p.b == b; });
  };
  return listed(kAlways) || (useChiron && listed(kWithChiron));
}

// ---- The whole comparison -----------------------------------------------------------

namespace {

void AddToCell(PointGrid& grid, int a, int b, double amount) {
  float& cell = grid[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
  cell = static_cast<float>(static_cast<double>(cell) + amount);
}

// The running sums of one pair while the loop scores it.
struct PairTally {
  double power = 0;
  double netHarmony = 0;
};

class RunBuilder {
 public:
  RunBuilder(ComparisonRun& run, const ComparisonOptions& options) : run_(run), options_(options) {}

  void AddPower(int a, int b, double amount, PairTally& tally) {
    run_.BodyAspectPower[Slot(a)] += amount;
    AddToCell(run_.PowerGrid, a, b, amount);
    run_.SecondChartPower[Slot(b)] += amount;
    tally.power += amount;
  }

  void ApplyRules(int a, int b, const RuleAmounts& rules, PairTally& tally) {
    for (const RuleAmount& rule : rules) {
      if (rule.effect == Effect::Harmony) {
        run_.BodyHarmony[Slot(a)] += rule.amount;
        AddToCell(run_.HarmonyGrid, a, b, rule.amount);
        run_.SecondChartHarmony[Slot(b)] += rule.amount;
        tally.netHarmony += rule.amount;
      } else {
        run_.BodyDiscord[Slot(a)] += rule.amount;
        AddToCell(run_.HarmonyGrid, a, b, -rule.amount);
        run_.SecondChartDiscord[Slot(b)] += rule.amount;
        tally.netHarmony -= rule.amount;
      }
    }
  }

  void AspectSideLines(int a, int b, int code, const PairTally& tally) {
    if (!options_.IndividualAspects && !options_.CompositeDual) return;
    std::string line = PairLine(a, code, b, tally.power, tally.netHarmony);
    if (options_.IndividualAspects) run_.IndividualAspectLines.push_back(line);
    if (options_.CompositeDual && b == kVenus)
      AppendLine(run_.CompositeTexts.CompositeVenusAspectsText, line);
    if (options_.CompositeDual && code == AspectCode::Conjunction)
      AppendLine(run_.CompositeTexts.CompositeConjunctionsText, line);
  }

  // The individual listing shows the parallel's own power and its whole net harmony;
  // the composite texts show the pair's totals.
  void ParallelSideLines(int a, int b, const PairScore& score, const PairTally& tally) {
    constexpr int kParallel = 7;
    if (options_.IndividualAspects) {
      run_.IndividualAspectLines.push_back(
          PairLine(a, kParallel, b, score.parallelPower, score.parallelRules.Net()));
    }
    if (!options_.CompositeDual) return;
    std::string line = PairLine(a, kParallel, b, tally.power, tally.netHarmony);
    if (b == kVenus) AppendLine(run_.CompositeTexts.CompositeVenusAspectsText, line);
    AppendLine(run_.CompositeTexts.CompositeParallelsText, line);
  }

  // A pair with power enters the important factors when it is one of their pairs, and
  // the list of aspects within one degree when its aspect is that close to exact. A
  // pair with a parallel alone has no aspect and so no distance from one.
  void PairEndLines(int a, int b, const PairScore& score, const PairTally& tally) {
    if (!options_.FactorTexts || !(tally.power > 0)) return;
    std::string line = FactorLine(a, b, tally.power, tally.netHarmony);
    if (IsImportantFactorPair(a, b, options_.UseChiron)) AppendLine(run_.ImportantFactorText, line);
    if (score.aspect.Found() && std::fabs(score.aspect.deviation) < 1) {
      AppendLine(run_.WithinOneDegreeText,
                 score.aspect.code == AspectCode::Conjunction ? line + " (conjunct)" : line);
    }
  }

  void PointEndLine() {
    if (options_.IndividualAspects) run_.IndividualAspectLines.emplace_back();
  }

 private:
  static std::size_t Slot(int point) { return static_cast<std::size_t>(point); }
  static void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += CrLf;
  }

  ComparisonRun& run_;
  const ComparisonOptions& options_;
};

}  // namespace

ComparisonRun ScoreComparison(const ChartSet& chartA, const ChartSet& chartB,
                              const ComparisonOptions& options) {
  ComparisonRun run;
  run.ChartAPointCount = std::clamp(options.ChartAPointCount, 1, 15);
  run.ChartBPointCount = std::clamp(options.ChartBPointCount, 1, 15);
  RunBuilder builder(run, options);

  // Each point's values once, from its house; a pair takes the larger of its two.
  std::array<ScoringValues, 16> valuesA{};
  std::array<ScoringValues, 16> valuesB{};
  const std::string& housesOfB = HousesOfChartB(chartA, chartB, options);
  for (int p = 1; p <= 15; ++p) {
    valuesA[static_cast<std::size_t>(p)] = ValuesOfPoint(chartA.HousePlacementText, p);
    valuesB[static_cast<std::size_t>(p)] = ValuesOfPoint(housesOfB, p);
  }

  for (int a = 1; a <= run.ChartAPointCount; ++a) {
    if (!PointIsScored(a, options)) continue;
    for (int b = 1; b <= run.ChartBPointCount; ++b) {
      if (!PairIsScored(a, b, options)) continue;
      PairScore score = ScorePairWith(
          chartA, chartB, a, b,
          PairScoringValues(valuesA[static_cast<std::size_t>(a)], valuesB[static_cast<std::size_t>(b)]), options);
      PairTally tally;
      if (score.aspect.Found()) {
        builder.AddPower(a, b, score.aspect.Score(), tally);
        builder.ApplyRules(a, b, score.aspectRules, tally);
        builder.AspectSideLines(a, b, score.aspect.code, tally);
      }
      if (score.parallel) {
        builder.AddPower(a, b, score.parallelPower, tally);
        builder.ApplyRules(a, b, score.parallelRules, tally);
        builder.ParallelSideLines(a, b, score, tally);
      }
      builder.PairEndLines(a, b, score, tally);
    }
    builder.PointEndLine();
  }

  // Five points of harmony for each mutual reception, to both planets and the pair's
  // cell; the pair's own net harmony and the discord stay as they are.
  if (options.IncludeMutualReceptions) {
    run.Receptions = FindMutualReceptions(chartA.Longitudes, chartB.Longitudes);
    for (std::size_t b = 1; b <= 10; ++b) {
      for (std::size_t a = 1; a <= 10; ++a) {
        double bonus = 5 * run.Receptions.Matrix[a][b];
        run.BodyHarmony[a] += bonus;
        AddToCell(run.HarmonyGrid, static_cast<int>(a), static_cast<int>(b), bonus);
        run.SecondChartHarmony[b] += bonus;
      }
    }
  }
  return run;
}

// ---- Mutual receptions --------------------------------------------------------------

int SignOfLongitude(double longitude) {
  if (!(longitude >= 0 && longitude < 360)) return 0;
  return static_cast<int>(std::floor(longitude / 30)) + 1;
}

bool InMutualReception(int i, double longitudeA, int j, double longitudeB) {
  return i != j && IsReceptionSign(j, SignOfLongitude(longitudeA)) &&
         IsReceptionSign(i, SignOfLongitude(longitudeB));
}

MutualReceptions FindMutualReceptions(const std::array<double, kBodySlots>& longitudesA,
                                      const std::array<double, kBodySlots>& longitudesB) {
  MutualReceptions found;
  std::array<int, 11> signsA{};
  std::array<int, 11> signsB{};
  for (std::size_t k = 1; k <= 10; ++k) {
    signsA[k] = SignOfLongitude(longitudesA[k]);
    signsB[k] = SignOfLongitude(longitudesB[k]);
  }
  for (std::size_t i = 1; i <= 10; ++i) {
    for (std::size_t j = 1; j <= 10; ++j) {
      // InMutualReception, with each sign found once.
      if (i == j || !IsReceptionSign(static_cast<int>(j), signsA[i]) ||
          !IsReceptionSign(static_cast<int>(i), signsB[j]))
        continue;
      found.Matrix[i][j] += 1;
      found.Lines.push_back(ReceptionLine(static_cast<int>(i), static_cast<int>(j)));
    }
  }
  return found;
}

// ---- Totals -------------------------------------------------------------------------

std::vector<int> ReportedPoints(int anglesOption, bool useChiron) {
  std::vector<int> points;
  int count = std::clamp(13 + anglesOption, 13, 15);
  for (int point = 1; point <= count; ++point) {
    if (point == kNorthNode || point == kSouthNode) continue;
    if (point == kChiron && !useChiron) continue;
    points.push_back(point);
  }
  return points;
}

ChartTotals ChartATotals(const ComparisonRun& run, const std::vector<int>& reported) {
  ChartTotals totals;
  for (int point : reported) {
    auto p = static_cast<std::size_t>(point);
    totals.power += run.BodyAspectPower[p];
    totals.netHarmony += run.BodyHarmony[p] - run.BodyDiscord[p];
  }
  return totals;
}

}  // namespace comparison
