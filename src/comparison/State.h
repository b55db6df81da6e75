#pragma once
// The chart comparison's share of the program-wide state: what the last comparison
// left for the report commands, the grids and the searches, the result list of the
// batch runs and their running totals.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace comparison {

// Point slots 0..15 by body index (slot 0 stays empty): the scores of one chart.
using PointSums = std::array<double, 16>;
// Cells [chart-A point][chart-B point], 0..15 each, single precision.
using PointGrid = std::array<std::array<float, 16>, 16>;

// The mutual receptions between the ten planets of two charts.
struct MutualReceptions {
  // [chart-A planet][chart-B planet], 0..10 each: 1 for a reception, else 0.
  std::array<std::array<double, 11>, 11> Matrix{};
  // One line a reception, chart-A planet outer, chart-B planet inner. Every
  // reception found is kept (a sign receives at most three planets, so at most 30).
  std::vector<std::string> Lines;
  // The index of the last line, -1 when there is none.
  int LastIndex() const { return static_cast<int>(Lines.size()) - 1; }
};

// The lines of the batch runs, each ending in its 7-character sort key. The list
// always ends with one empty entry behind the last line; the count is the index of
// that entry and never passes kMaxResultLines.
struct ResultList {
  std::vector<std::string> ResultLines{""};
  std::int16_t ResultLineCount = 0;
  // The score a line was stored with when its last 7 characters do not hold it (a
  // quick score's bare whole number); the sorted list reads the line's end otherwise.
  std::vector<std::optional<double>> ResultScores;
};
inline constexpr std::int16_t kMaxResultLines = 32767;

// The running sums over every comparison made in batch mode; All vs All zeroes them
// at its start and prints their averages at its end.
struct BatchTotals {
  double BatchPowerSum = 0;
  double BatchHarmonySum = 0;
  double BatchPowerHarmonySum = 0;
  std::int64_t BatchPairCount = 0;  // wide enough for scans and searches that never reset it
};

// The three texts the composite command prints after each comparison against the
// composite chart: lines each ending in CR LF.
struct CompositeAspectTexts {
  std::string CompositeVenusAspectsText;
  std::string CompositeConjunctionsText;
  std::string CompositeParallelsText;
};

struct State {
  // Chart A's scores of the last comparison (power, harmony, discord per point) and
  // the two pair grids. No data passes through these between a comparison and a
  // cosmodynes run.
  PointSums BodyAspectPower{};
  PointSums BodyHarmony{};
  PointSums BodyDiscord{};
  PointGrid ComparisonPowerGrid{};
  PointGrid ComparisonHarmonyGrid{};
  CompositeAspectTexts CompositeTexts;

  // Filled only by comparisons with "incl MR" ticked; the others leave them as they are.
  MutualReceptions Receptions;

  ResultList Results;
  BatchTotals Totals;
  // Net harmony total of chart A in the last comparison, batch or not.
  float LastComparisonHarmony = 0;
};

}  // namespace comparison
