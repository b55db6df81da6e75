#pragma once
// The fixed-column lines of the comparison report, built from finished numbers: the
// pair and factor lines, the side-by-side table of both charts, the reception lines,
// the power and harmony grids and the headings.

#include <string>
#include <string_view>
#include <vector>

#include "comparison/State.h"

namespace comparison {

// A value by "#0.00" right-aligned in 7 characters (-999.99 .. 999.99; wider values
// widen the field).
std::string ScoreField(double value);

// ---- Pair lines ---------------------------------------------------------------------

// Two blanks, chart A's point, the aspect's first 10 characters, two blanks, chart B's
// point, the first number, four blanks, the second number.
std::string PairLine(int a, int aspectCode, int b, double first, double second);

// Two blanks, chart A's point, chart B's point, the pair's power, four blanks and its
// net harmony.
std::string FactorLine(int a, int b, double power, double netHarmony);

// 24 blanks, "Power", 5 blanks and "Harmony": the column line above the factor lists.
std::string FactorColumnLine();

// ---- The table of both charts -------------------------------------------------------

// The four columns of every point: chart A's power and net harmony, chart B's power
// and net harmony.
struct TableColumns {
  PointSums powerA{};
  PointSums netA{};
  PointSums powerB{};
  PointSums netB{};
};

// 1 plus the number of other reported points whose value is strictly greater: equal
// values share a rank and the ranks after them skip.
int PointRank(const PointSums& column, int point, const std::vector<int>& reported);

// Chart A's name as the table shows it: cut to 32 characters when it has 32 or more,
// or in the composite comparison to 16.
std::string TableChartAName(std::string_view name, bool compositeDual);

// 14 blanks, the name, blanks up to column 48 and chart B's label.
std::string TableNameLine(std::string_view chartAName, bool compositeDual, std::string_view chartBLabel);

struct TableTotals {
  double powerA = 0;
  double netA = 0;
  double powerB = 0;
  double netB = 0;
  double productA = 0;  // the sum of every point's power times its net harmony
  double productB = 0;
};

// The table: the name line, the column header, one row a reported point with its
// four values and ranks, the rule, the totals and the sums of power times harmony.
std::vector<std::string> TableLines(const TableColumns& columns, const std::vector<int>& reported,
                                    const std::string& nameLine, TableTotals* totals = nullptr);

// ---- Mutual receptions --------------------------------------------------------------

// Two blanks and the two planets' 10-character names.
std::string ReceptionLine(int planetA, int planetB);
// The line the report writes for a reception that earned no bonus.
inline constexpr std::string_view kReceptionWithoutBonusEnding =
    "- add 5 points harmony to each person's planet.";

// ---- Power and harmony grids --------------------------------------------------------

// The column header naming exactly the shown points.
std::string_view GridHeader(bool useChiron, int pointCount);
// Two blanks, the point's name in three letters ("Sun", "MC "), two blanks.
std::string GridRowLabel(int point);
// A cell of 7 characters: the value by "#0.00" aligned in 6 and a blank, or "  ---- "
// when it shows as zero.
std::string GridCell(float value);
// Title and rows of one grid ("POWER   " or "HARMONY ").
std::vector<std::string> GridLines(std::string_view word, const PointGrid& grid,
                                   const std::vector<int>& points, std::string_view header);

}  // namespace comparison
