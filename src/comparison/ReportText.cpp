/*
 * Builds the report's text lines from values already worked out: pair and factor lines, the ranked
 * table of both charts, and the point grids. Numbers are turned into text and padded by small
 * field helpers, which the line builders join with fixed runs of blanks. Columns line up only
 * while those blanks, the headings and the field widths agree, so a change to one needs the others
 * checked. Nothing is kept between calls.
 */
#include "comparison/ReportText.h"

#include <algorithm>
#include <cstddef>

#include "chart/ColumnAlign.h"
#include "common/FixedPoint.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/Tables.h"

namespace comparison {

using namespace common;

// The shared two-decimal number field; changing its width moves the columns of pair lines, factor
// lines and the table alike.
std::string ScoreField(double value) { return chart::PadSignedTo4(FixedPointText(value, 2)); }

// ---- Pair lines ---------------------------------------------------------------------

std::string PairLine(int a, int aspectCode, int b, double first, double second) {
  std::string line = "  ";
  line += BodyNameField(a);
  // Cuts a longer aspect name to ten characters; a shorter one is not padded here.
  line += AspectNameField(aspectCode).substr(0, 10);
  line += "  ";
  line += BodyNameField(b);
  line += ScoreField(first);
  line += "    ";
  line += ScoreField(second);
  return line;
}

std::string FactorLine(int a, int b, double power, double netHarmony) {
  std::string line = "  ";
  line += BodyNameField(a);
  line += BodyNameField(b);
  line += ScoreField(power);
  line += "    ";
  line += ScoreField(netHarmony);
  return line;
}

// Puts Power at offset 24 and Harmony at offset 34, to stand over the two scores of FactorLine.
std::string FactorColumnLine() { return std::string(24, ' ') + "Power" + std::string(5, ' ') + "Harmony"; }

// ---- The table of both charts -------------------------------------------------------

int PointRank(const PointSums& column, int point, const std::vector<int>& reported) {
  double value = column[static_cast<std::size_t>(point)];
  int rank = 1;
  for (int other : reported) {
    // Only strictly greater values push the rank down, so ties share one and the next is skipped:
    // 5, 3, 3, 1 rank 1, 2, 2, 4. The sign counts, so a negative harmony ranks below zero.
    if (other != point && column[static_cast<std::size_t>(other)] > value) ++rank;
  }
  return rank;
}

std::string TableChartAName(std::string_view name, bool compositeDual) {
  // The cut starts at 32 characters: a longer or equal name drops to 16 for a composite dual and
  // to 32 otherwise, while one of 31 stays whole in both cases.
  if (name.size() >= 32) return std::string(name.substr(0, compositeDual ? 16 : 32));
  return std::string(name);
}

std::string TableNameLine(std::string_view chartAName, bool compositeDual, std::string_view chartBLabel) {
  std::string name = TableChartAName(chartAName, compositeDual);
  std::string line(14, ' ');
  line += name;
  // The name is at most 32 long after the cut, so at least one blank remains; a longer one would
  // wrap this unsigned subtraction to a huge count. Chart B's label thus starts at offset 47.
  line += std::string(33 - name.size(), ' ');
  line += chartBLabel;
  return line;
}

namespace {

std::string RankField(int rank) {
  // Five characters when the rank takes two; the blanks in the totals line count on that.
  return " (" + chart::PadTo2(FormatNumber(static_cast<double>(rank), "#0")) + ")";
}

std::string TableRow(const TableColumns& c, int point, const std::vector<int>& reported) {
  auto p = static_cast<std::size_t>(point);
  std::string row = "  ";
  row += BodyNameField(point);
  // Each of the four columns is ranked on its own, among the reported points.
  row += ScoreField(c.powerA[p]) + RankField(PointRank(c.powerA, point, reported));
  row += "    ";
  row += ScoreField(c.netA[p]) + RankField(PointRank(c.netA, point, reported));
  row += "     ";
  row += ScoreField(c.powerB[p]) + RankField(PointRank(c.powerB, point, reported));
  row += "    ";
  row += ScoreField(c.netB[p]) + RankField(PointRank(c.netB, point, reported));
  return row;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace

std::vector<std::string> TableLines(const TableColumns& c, const std::vector<int>& reported,
                                    const std::string& nameLine, TableTotals* totalsOut) {
  std::vector<std::string> lines;
  // The result has five lines besides one row for each reported point: names, headings, rule,
  // totals and products.
  lines.push_back(nameLine);
  lines.push_back(Blanks(14) + "Power          Harmony           Power          Harmony");
  TableTotals t;
  for (int point : reported) {
    auto p = static_cast<std::size_t>(point);
    lines.push_back(TableRow(c, point, reported));
    t.powerA += c.powerA[p];
    t.netA += c.netA[p];
    t.powerB += c.powerB[p];
    t.netB += c.netB[p];
  }
  // Points that are not reported hold zeros, so they add nothing to the products.
  for (int point : reported) {
    auto p = static_cast<std::size_t>(point);
    // A sum of products by point, not the product of the totals: powers 4 and 5 with harmonies 2
    // and 3 give 8 + 15 = 23, not 9 * 5 = 45.
    t.productA += c.netA[p] * c.powerA[p];
    t.productB += c.netB[p] * c.powerB[p];
  }
  lines.push_back("  ------" + Blanks(5) + "------" + Blanks(10) + "------" + Blanks(11) + "------" +
                  Blanks(10) + "------");
  // Totals have no rank, so each gap is the row's gap plus the five characters of a rank field: 4
  // + 5 = 9 within a chart, 5 + 5 = 10 between the charts.
  lines.push_back("  TOTALS    " + ScoreField(t.powerA) + Blanks(9) + ScoreField(t.netA) + Blanks(10) +
                  ScoreField(t.powerB) + Blanks(9) + ScoreField(t.netB));
  lines.push_back("  Power*Harmony =    " + ScoreField(t.productA) + Blanks(25) + ScoreField(t.productB));
  if (totalsOut != nullptr) *totalsOut = t;
  return lines;
}

// ---- Mutual receptions --------------------------------------------------------------

std::string ReceptionLine(int planetA, int planetB) {
  std::string line = "  ";
  line += BodyNameField(planetA);
  line += BodyNameField(planetB);
  return line;
}

// ---- Power and harmony grids --------------------------------------------------------

std::string_view GridHeader(bool useChiron, int pointCount) {
  // A count below 13 gets the plain header, and one above 15 the header with both Asc and MC.
  int c = std::clamp(pointCount, 13, 15);
  if (useChiron) {
    return c == 13 ? PointGridHeaderChiron
                   : (c == 14 ? PointGridHeaderChironAsc : PointGridHeaderChironAscMC);
  }
  return c == 13 ? PointGridHeader : (c == 14 ? PointGridHeaderAsc : PointGridHeaderAscMC);
}

std::string GridRowLabel(int point) {
  std::string name(BodyNames[static_cast<std::size_t>(point)].substr(0, 3));
  // MC keeps its capitals; in other names, capitals after the first letter are lowered, so SUN
  // would show as Sun.
  if (name != "MC ") {
    for (std::size_t k = 1; k < name.size(); ++k) {
      if (name[k] >= 'A' && name[k] <= 'Z') name[k] = static_cast<char>(name[k] - 'A' + 'a');
    }
  }
  return "  " + name + "  ";
}

std::string GridCell(float value) {
  std::string text = chart::PadSignedTo3(FormatNumber(value, "#0.00"));
  // Tests the rounded text, not the value, so 0.004 shows as dashes rather than as 0.00.
  if (LeadingNumber(text) == 0) return "  ---- ";
  return text + " ";
}

std::vector<std::string> GridLines(std::string_view word, const PointGrid& grid,
                                   const std::vector<int>& points, std::string_view header) {
  std::vector<std::string> lines;
  std::size_t first = header.find_first_not_of(' ');
  std::string title = "  ";
  title += word;
  // The header's leading blanks are dropped and its names follow the word directly, so their
  // alignment over the cells rests on the width of the word passed in. A blank header leaves the
  // word alone.
  if (first != std::string_view::npos) title += header.substr(first);
  lines.push_back(title);
  // The same list gives rows and columns, so the header must name these points in this order.
  for (int row : points) {
    std::string line = GridRowLabel(row);
    for (int column : points)
      line += GridCell(grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace comparison
