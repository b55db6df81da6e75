#pragma once
// The two-chart comparison's scoring, as functions of the two charts and the options:
// every pair made of a point of chart A and a point of chart B gets the one aspect
// that joins them (if any) and its parallel (if any), each with a power from the two
// points' house classes and a harmony or discord from the rules; the powers and
// harmonies are summed per point and per pair, and the pairs worth naming are
// collected as text for the report.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/AspectCodes.h"
#include "common/ChartTypes.h"
#include "chart/PairScoring.h"
#include "chart/ScoringRules.h"
#include "comparison/HarmonyRules.h"
#include "comparison/State.h"

namespace comparison {

// ---- Points -------------------------------------------------------------------------

// The points a chart scores: chart::PointCount of the angles option, except that a
// chart at exactly 12:00 P.M. scores no angles: a noon chart is the usual stand-in for
// an unknown birth time.
int ScoredPointCount(int anglesOption, float clockTime, std::string_view amPm);

// ---- Pairs --------------------------------------------------------------------------

struct ComparisonOptions {
  int AnglesOption = 1;  // 0 none, 1 Ascendant, 2 Ascendant and MC
  int ChartAPointCount = 14;
  int ChartBPointCount = 14;
  bool UseChiron = false;               // "Use Chiron?"
  bool OuterPlanets = false;            // "Outer planets": pairs of two outer points are scored
  bool HousesFromChartA = false;        // "Cosmodynes put in natal chart?"
  bool IncludeMutualReceptions = true;  // "incl MR"
  RuleSettings Rules;
  bool IndividualAspects = false;  // list every aspect and parallel in the report
  bool CompositeDual = false;      // chart B is the composite chart: collect the composite texts
  bool FactorTexts = true;         // collect the important factors and the aspects within 1 degree
};

struct PairScore {
  chart::Aspect aspect;
  double aspectPower = 0;  // the aspect's score; 0 without an aspect
  RuleAmounts aspectRules;
  bool parallel = false;
  double parallelPower = 0;
  RuleAmounts parallelRules;

  double AspectPower() const { return aspectPower; }
  double PairPower() const { return AspectPower() + parallelPower; }
  double NetHarmony() const { return aspectRules.Net() + parallelRules.Net(); }
};

// The score of one pair, whether or not the pair loop would skip it.
PairScore ScorePair(const common::ChartSet& chartA, const common::ChartSet& chartB, int a, int b,
                    const ComparisonOptions& options);

// The same from the two points' positions and the pair's values (PairScoringValues of
// the two points' own).
PairScore ScorePairAt(double longitudeA, double declinationA, double longitudeB, double declinationB, int a, int b,
                      const chart::ScoringValues& pair, const RuleSettings& rules);

// The same with the pair's aspect found already (FindAspect of the two longitudes'
// folded separation) and the pair's parallel power (its values' power[4]).
PairScore ScorePairWithAspect(const chart::Aspect& aspect, double declinationA, double declinationB, int a, int b,
                              int parallelPower, const RuleSettings& rules);

// A point's own values by its house class (chart::PointHouseClass) in a chart's house
// placement text.
chart::ScoringValues PointValuesByHouses(std::string_view housePlacementText, int point);

// ---- The whole comparison -----------------------------------------------------------

struct ComparisonRun {
  int ChartAPointCount = 0;
  int ChartBPointCount = 0;
  // Chart A's points, then chart B's: power, harmony and discord over all their pairs.
  PointSums BodyAspectPower{};
  PointSums BodyHarmony{};
  PointSums BodyDiscord{};
  PointSums SecondChartPower{};
  PointSums SecondChartHarmony{};
  PointSums SecondChartDiscord{};
  PointGrid PowerGrid{};
  PointGrid HarmonyGrid{};
  // The individual aspect listing in report order, an empty text a blank line; filled
  // only with IndividualAspects.
  std::vector<std::string> IndividualAspectLines;
  // Filled only with CompositeDual.
  CompositeAspectTexts CompositeTexts;
  // Factor lines, each ending in CR LF.
  std::string ImportantFactorText;
  std::string WithinOneDegreeText;
  // The receptions that earned their bonus; empty without "incl MR".
  MutualReceptions Receptions;
};

ComparisonRun ScoreComparison(const common::ChartSet& chartA, const common::ChartSet& chartB,
                              const ComparisonOptions& options);

// Whether (a, b) is one of the pairs that the important factors name: 11 pairs, and 8
// more with Chiron when "Use Chiron?" is ticked.
bool IsImportantFactorPair(int a, int b, bool useChiron);

// ---- Mutual receptions --------------------------------------------------------------

// The sign of a longitude, 1 (Aries) .. 12 (Pisces); outside 0..360 it is no sign.
int SignOfLongitude(double longitude);

// Planet i of chart A and a different planet j of chart B are in mutual reception when
// each stands in a sign of the other's reception set.
bool InMutualReception(int i, double longitudeA, int j, double longitudeB);

// Every reception between the ten planets of the two charts, chart-A planet outer.
MutualReceptions FindMutualReceptions(const std::array<double, common::kBodySlots>& longitudesA,
                                      const std::array<double, common::kBodySlots>& longitudesB);

// The signs of a chart's ten planets (SignOfLongitude), slots 1..10.
using PlanetSigns = std::array<int, 11>;
PlanetSigns PlanetSignsOf(const std::array<double, common::kBodySlots>& longitudes);

// ---- Totals -------------------------------------------------------------------------

struct ChartTotals {
  double power = 0;       // P
  double netHarmony = 0;  // H
};

// Chart A's totals over the reported points (chart::ReportedPoints), in ascending order.
ChartTotals ChartATotals(const ComparisonRun& run, const std::vector<int>& reported);

}  // namespace comparison
