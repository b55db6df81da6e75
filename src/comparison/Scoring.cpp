/*
 * Scores each admitted pair of a chart A point and a chart B point and books the result in one
 * ComparisonRun. Values by house are found once a point, combined for the pair, and turned into a
 * PairScore by a chain of functions that ends in chart::ScorePairSteps. RunBuilder then adds the
 * pair's aspect and afterwards its parallel to the point sums, the grids and a running tally,
 * writing report lines from that tally between the steps, so the order of its calls decides what
 * the lines show. Reception bonuses are added after all pairs. ChartATotals reads the finished
 * sums.
 */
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
using chart::Aspect;
using chart::FindAspect;
using chart::FoldedSeparation;
using chart::PairScoringValues;
using chart::PointScoringValues;
using chart::ScoringValues;

// ---- Points -------------------------------------------------------------------------

int ScoredPointCount(int anglesOption, float clockTime, std::string_view amPm) {
  const int count = chart::PointCount(anglesOption);
  // The match is exact: only a clock time of 12.0 with the text "P.M." counts as noon, so 12.5 or
  // "A.M." keeps the normal count. With the angles option at 0 the count is left as it is.
  if (anglesOption != 0 && clockTime == 12.0f && amPm == "P.M.") return 13;
  return count;
}

// ---- Pairs --------------------------------------------------------------------------

ScoringValues PointValuesByHouses(std::string_view housePlacementText, int point) {
  return PointScoringValues(point, chart::PointHouseClass(housePlacementText, point));
}

namespace {

// The pair's steps into its score, with the amounts of the rules.
struct ScoreOfSteps {
  // Called back by chart::ScorePairSteps when the pair has an aspect to score. The same score is
  // both the stored power and the base from which the rules work out harmony and discord.
  void Aspect(int code, double score) {
    to.aspectPower = score;
    to.aspectRules = AspectRules(a, b, code, score, rules);
  }
  // The flag is set apart from the power so that the loop can tell that a parallel exists without
  // judging by its amount. The rules also take the aspect code handed over with it.
  void Parallel(int aspectCode, double power) {
    to.parallel = true;
    to.parallelPower = power;
    to.parallelRules = ParallelRules(a, b, aspectCode, power, rules);
  }
  // Written through a reference, so the PairScore must outlive this object; it is used only within
  // one scoring call.
  PairScore& to;
  int a;
  int b;
  const RuleSettings& rules;
};

}  // namespace

PairScore ScorePairWithAspect(const Aspect& aspect, double declinationA, double declinationB, int a, int b,
                              int parallelPower, const RuleSettings& rules) {
  PairScore score;
  // Stored even when no aspect was found, because later steps ask it through Found(). Parts for
  // which no step is called keep their zero defaults.
  score.aspect = aspect;
  ScoreOfSteps steps{score, a, b, rules};
  chart::ScorePairSteps(aspect, declinationA, declinationB, parallelPower, steps);
  return score;
}

PairScore ScorePairAt(double longitudeA, double declinationA, double longitudeB, double declinationB, int a, int b,
                      const ScoringValues& pair, const RuleSettings& rules) {
  // The aspect is sought with the pair's combined values, and element 4 of their power serves as
  // the parallel's power.
  return ScorePairWithAspect(FindAspect(FoldedSeparation(longitudeA, longitudeB), pair), declinationA, declinationB,
                             a, b, pair.power[4], rules);
}

namespace {

// Takes the pair's values ready made, so that the full comparison can reuse each point's values
// over all its pairs while ScorePair works them out for a single one.
PairScore ScorePairWith(const ChartSet& chartA, const ChartSet& chartB, int a, int b, const ScoringValues& pair,
                        const ComparisonOptions& options) {
  auto ia = static_cast<std::size_t>(a);
  auto ib = static_cast<std::size_t>(b);
  return ScorePairAt(chartA.Longitudes[ia], chartA.Declinations[ia], chartB.Longitudes[ib], chartB.Declinations[ib],
                     a, b, pair, options.Rules);
}

const std::string& HousesOfChartB(const ChartSet& chartA, const ChartSet& chartB, const ComparisonOptions& options) {
  // Only the house placements are exchanged; chart B's longitudes and declinations are still its
  // own.
  return options.HousesFromChartA ? chartA.HousePlacementText : chartB.HousePlacementText;
}

}  // namespace

PairScore ScorePair(const ChartSet& chartA, const ChartSet& chartB, int a, int b,
                    const ComparisonOptions& options) {
  // The first point is always looked up in chart A's houses; the second in whichever houses the
  // option picks for chart B.
  ScoringValues pair = PairScoringValues(PointValuesByHouses(chartA.HousePlacementText, a),
                                         PointValuesByHouses(HousesOfChartB(chartA, chartB, options), b));
  return ScorePairWith(chartA, chartB, a, b, pair, options);
}

bool IsImportantFactorPair(int a, int b, bool useChiron) {
  struct Pair {
    int a;
    int b;
  };
  // The test is on ordered pairs, a from chart A and b from chart B, so unlike points are entered
  // both ways round. Venus with Mars and Mars with Venus are both listed; Sun with Sun is not and
  // gives false.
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
  // The addition is done in double and rounded to float on storing, once for each amount, so a
  // cell can differ slightly from a sum kept in double.
  cell = static_cast<float>(static_cast<double>(cell) + amount);
}

// The running sums of one pair while the loop scores it.
struct PairTally {
  // Starts at zero for each pair and grows as its aspect and then its parallel are booked.
  double power = 0;
  double netHarmony = 0;
};

class RunBuilder {
 public:
  // Keeps references only; the run and the options must stay alive as long as the builder.
  RunBuilder(ComparisonRun& run, const ComparisonOptions& options) : run_(run), options_(options) {}

  // One amount goes to four places: chart A's point, chart B's point, the pair's cell and the
  // tally. They must change together, or the grid would no longer agree with the sums of either
  // chart.
  void AddPower(int a, int b, double amount, PairTally& tally) {
    run_.BodyAspectPower[Slot(a)] += amount;
    AddToCell(run_.PowerGrid, a, b, amount);
    run_.SecondChartPower[Slot(b)] += amount;
    tally.power += amount;
  }

  void ApplyRules(int a, int b, const RuleAmounts& rules, PairTally& tally) {
    for (const RuleAmount& rule : rules) {
      // Harmony and discord have separate point sums, but the grid and the tally hold the net. A
      // harmony of 3 and a discord of 5 add 3 to one sum and 5 to the other, and leave the cell
      // and the tally at -2.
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

  // Has to be called after the aspect is booked and before the parallel is, since it prints the
  // tally, which then holds the aspect alone.
  void AspectSideLines(int a, int b, int code, const PairTally& tally) {
    if (!options_.IndividualAspects && !options_.CompositeDual) return;
    std::string line = PairLine(a, code, b, tally.power, tally.netHarmony);
    if (options_.IndividualAspects) run_.IndividualAspectLines.push_back(line);
    // The two composite texts are chosen independently: a conjunction with chart B's Venus is
    // written to both.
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
    // Example: with an aspect of power 6 and net 2, then a parallel of power 4 and net 1, the
    // individual line shows 4 and 1, while this one shows 10 and 3.
    std::string line = PairLine(a, kParallel, b, tally.power, tally.netHarmony);
    if (b == kVenus) AppendLine(run_.CompositeTexts.CompositeVenusAspectsText, line);
    AppendLine(run_.CompositeTexts.CompositeParallelsText, line);
  }

  // A pair with power enters the important factors when it is one of their pairs, and
  // the list of aspects within one degree when its aspect is that close to exact. A
  // pair with a parallel alone has no aspect and so no distance from one.
  void PairEndLines(int a, int b, const PairScore& score, const PairTally& tally) {
    // Expects the finished tally, so it comes last for a pair. A pair with neither aspect nor
    // parallel has power 0 and leaves here.
    if (!options_.FactorTexts || !(tally.power > 0)) return;
    std::string line = FactorLine(a, b, tally.power, tally.netHarmony);
    if (IsImportantFactorPair(a, b, options_.UseChiron)) AppendLine(run_.ImportantFactorText, line);
    // The deviation may lie on either side of exact: -0.4 qualifies, and exactly 1 does not.
    if (score.aspect.Found() && std::fabs(score.aspect.deviation) < 1) {
      AppendLine(run_.WithinOneDegreeText,
                 score.aspect.code == AspectCode::Conjunction ? line + " (conjunct)" : line);
    }
  }

  void PointEndLine() {
    // The empty entry separates one chart A point's lines from the next, and is added even when
    // the point had none.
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
  // The loops below run to these held counts and not to the numbers in the options, and the run
  // passes them on to its readers.
  run.ChartAPointCount = chart::HeldPointCount(options.ChartAPointCount);
  run.ChartBPointCount = chart::HeldPointCount(options.ChartBPointCount);
  RunBuilder builder(run, options);

  // Each point's values once, from its house; a pair takes the larger of its two.
  std::array<ScoringValues, 16> valuesA{};
  std::array<ScoringValues, 16> valuesB{};
  const std::string& housesOfB = HousesOfChartB(chartA, chartB, options);
  // Slots are numbered like the points, from 1, so slot 0 stays unused. All 15 are filled whatever
  // the counts are, and the pair loop picks what it needs.
  for (int p = 1; p <= 15; ++p) {
    valuesA[static_cast<std::size_t>(p)] = PointValuesByHouses(chartA.HousePlacementText, p);
    valuesB[static_cast<std::size_t>(p)] = PointValuesByHouses(housesOfB, p);
  }

  for (int a = 1; a <= run.ChartAPointCount; ++a) {
    // A point left out here gets no pairs and no blank line in the individual listing.
    if (!chart::PointIsScored(a, options.UseChiron)) continue;
    for (int b = 1; b <= run.ChartBPointCount; ++b) {
      if (!chart::PairIsScored(a, b, options.UseChiron, options.OuterPlanets)) continue;
      PairScore score = ScorePairWith(
          chartA, chartB, a, b,
          PairScoringValues(valuesA[static_cast<std::size_t>(a)], valuesB[static_cast<std::size_t>(b)]), options);
      // Must be new for each pair; carried over, it would add one pair's power and harmony to the
      // lines of the next.
      PairTally tally;
      // Aspect before parallel: the aspect's line needs a tally without the parallel, and the
      // parallel's composite line needs both.
      if (score.aspect.Found()) {
        builder.AddPower(a, b, score.AspectPower(), tally);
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
    // Done after the pair loop, so the lines collected there do not show the bonus, while the
    // point sums and the harmony grid do.
    run.Receptions = FindMutualReceptions(chartA.Longitudes, chartB.Longitudes);
    for (std::size_t b = 1; b <= 10; ++b) {
      for (std::size_t a = 1; a <= 10; ++a) {
        // The matrix is indexed by chart A's planet first, although chart B's planet is the outer
        // loop here.
        double bonus = chart::ReceptionHarmony(run.Receptions.Matrix[a][b]);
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
  // Written as a negated range test so that NaN also gives 0 and is never converted to int. 360
  // itself is outside.
  if (!(longitude >= 0 && longitude < 360)) return 0;
  // Each sign spans 30 degrees from its start: 29.99 gives 1, 30 gives 2 and 359.9 gives 12.
  return static_cast<int>(std::floor(longitude / 30)) + 1;
}

bool InMutualReception(int i, double longitudeA, int j, double longitudeB) {
  // The sets are crossed: the sign where planet i stands is looked up in planet j's set, and the
  // other way round. The same planet in both charts never counts.
  return i != j && IsReceptionSign(j, SignOfLongitude(longitudeA)) &&
         IsReceptionSign(i, SignOfLongitude(longitudeB));
}

PlanetSigns PlanetSignsOf(const std::array<double, kBodySlots>& longitudes) {
  PlanetSigns signs{};
  // Only planets 1 to 10 are read from the longitudes; slot 0 stays 0.
  for (std::size_t k = 1; k <= 10; ++k) signs[k] = SignOfLongitude(longitudes[k]);
  return signs;
}

MutualReceptions FindMutualReceptions(const std::array<double, kBodySlots>& longitudesA,
                                      const std::array<double, kBodySlots>& longitudesB) {
  MutualReceptions found;
  // Each planet's sign is worked out once up front, since the loops below test it against all the
  // planets of the other chart.
  const PlanetSigns signsA = PlanetSignsOf(longitudesA);
  const PlanetSigns signsB = PlanetSignsOf(longitudesB);
  for (std::size_t i = 1; i <= 10; ++i) {
    for (std::size_t j = 1; j <= 10; ++j) {
      // InMutualReception, with each sign found once.
      if (i == j || !IsReceptionSign(static_cast<int>(j), signsA[i]) ||
          !IsReceptionSign(static_cast<int>(i), signsB[j]))
        continue;
      // Each ordered pair is visited once, so a cell rises by at most 1. Planet 1 with 2 and
      // planet 2 with 1 are separate receptions, each with its own cell and line.
      found.Matrix[i][j] += 1;
      found.Lines.push_back(ReceptionLine(static_cast<int>(i), static_cast<int>(j)));
    }
  }
  return found;
}

// ---- Totals -------------------------------------------------------------------------

ChartTotals ChartATotals(const ComparisonRun& run, const std::vector<int>& reported) {
  ChartTotals totals;
  // The sums are read just for the listed points, so an empty list gives zeros and a point listed
  // twice would count twice.
  for (int point : reported) {
    auto p = static_cast<std::size_t>(point);
    totals.power += run.BodyAspectPower[p];
    // Harmony less discord, with any reception bonus already in the harmony: 12 against 4.5 adds
    // 7.5.
    totals.netHarmony += run.BodyHarmony[p] - run.BodyDiscord[p];
  }
  return totals;
}

}  // namespace comparison
