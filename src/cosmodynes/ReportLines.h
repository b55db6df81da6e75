#pragma once
// The fixed-column lines of the single-chart cosmodynes reports, built from finished
// numbers: the ranking of points, signs and houses, the three blocks of tables with
// their TOTALS lines, the group sums and hemispheres, and the copy's heading line.

#include <array>
#include <string>
#include <string_view>

#include "common/ChartTypes.h"

namespace cosmodynes {

// ---- Ranking ------------------------------------------------------------------------

// At most fifteen entries, numbered from 1; slot 0 unused.
inline constexpr int kMaxRanked = 15;

struct RankedList {
  std::array<double, kMaxRanked + 1> RankedValues{};
  std::array<int, kMaxRanked + 1> RankedBodies{};
  int Count = 0;
};

// Entries 1..n ranked by key, largest first, in one pass of exchanges: for i = 1..n-1
// and j = i+1..n, entries i and j change places when the key of j is strictly greater.
// Equal keys follow that exchange sequence: keys 5, 5, 7 end as entries 3, 2, 1.
// keys[k] is the key of entry k.
template <std::size_t N>
RankedList RankByKey(const std::array<double, N>& keys, int n) {
  RankedList list;
  list.Count = n;
  for (int k = 1; k <= n; ++k) {
    list.RankedValues[static_cast<std::size_t>(k)] = keys[static_cast<std::size_t>(k)];
    list.RankedBodies[static_cast<std::size_t>(k)] = k;
  }
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      auto a = static_cast<std::size_t>(i);
      auto b = static_cast<std::size_t>(j);
      if (list.RankedValues[b] > list.RankedValues[a]) {
        std::swap(list.RankedValues[a], list.RankedValues[b]);
        std::swap(list.RankedBodies[a], list.RankedBodies[b]);
      }
    }
  }
  return list;
}

// ---- Fields -------------------------------------------------------------------------

// A score by "###0.00", right-aligned in 7 characters (a wider value widens it).
std::string ValueField(double value);

// value x 100 / total by "#0.0", right-aligned in 4 characters; a zero total shows
// " 0.0", so that an empty column never prints "nan" or "inf".
std::string PercentField(double value, double total);

// ---- Table lines --------------------------------------------------------------------

enum class Block { Planet, Sign, House };

// The 19 characters in front of a row's numbers: a point's 10-character name, a sign's
// three letters or a house number right-aligned in 6.
std::string RowLabel(Block block, int entry);

// The heading line of a block in the report, and its shorter form in the copy.
std::string HeadingLine(Block block);
std::string CopyHeadingLine(Block block);

struct RowValues {
  double power = 0;
  double harmony = 0;
  double discord = 0;
  double HarDisc() const { return harmony - discord; }
};

struct BlockTotals {
  double power = 0;
  double harDisc = 0;
  double harmony = 0;
  double discord = 0;
  double positiveHarDisc = 0;  // the Har/Disc of the rows at 0 or above
  double negativeHarDisc = 0;  // minus the Har/Disc of the rows below 0
  void Add(const RowValues& row);
};

// Label, power and its share, Har/Disc, harmony and its share, discord and its share.
std::string PowerRankedRow(const std::string& label, const RowValues& row, const BlockTotals& totals);

// Label, power, Har/Disc, harmony and discord in the power-ranked row's columns.
std::string HarDiscRankedRow(const std::string& label, const RowValues& row);

// The same with the Har/Disc share after Har/Disc, taken against the positive or the
// negative Har/Disc total by the row's sign (the relationship report's form).
std::string HarDiscRankedRowWithShare(const std::string& label, const RowValues& row,
                                      const BlockTotals& totals);

std::string TotalsLine(const BlockTotals& totals);

// The natal report's batch line: power and Har/Disc totals of the Planet block; its
// last 7 characters read back as the Har/Disc total (as a whole number when the total
// would not fit them).
std::string BatchSummaryText(const BlockTotals& planetTotals);

// The copy's first line: name, date, zone, time and place of the chart's person.
std::string CopyHeadingText(std::string_view name, const common::ChartInput& input, int dateOrder);

// ---- Group sums ---------------------------------------------------------------------

// "  Signs" or "  House" with the Power and Har/Disc column titles.
std::string GroupHeader(std::string_view word);

// Label padded to 19, the power and, 13 blanks on, the net harmony.
std::string GroupLine(std::string_view label, double power, double net);

// Both halves' powers as one "a / b" field, then both halves' net harmonies.
std::string HemisphereLine(std::string_view label, double power1, double power2, double net1,
                           double net2);

}  // namespace cosmodynes
