#include "wheels/GraphData.h"

#include <cmath>
#include <cstddef>

#include "common/ChartTypes.h"
#include "common/DateText.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/Palette.h"
#include "ui/Canvas.h"

namespace wheels {

namespace {

using common::At;

// The graph's colours: numbers 0 and 8 of the 16-colour palette.
const ui::Color kGraphBlack = common::PaletteColor(0);
const ui::Color kGraphGrey = common::PaletteColor(8);

// To the nearest whole number, halves to the even one.
double Round(double v) { return std::nearbyint(v); }

bool IsWhole(double v) { return std::floor(v) == v; }

std::string AxisLabel(const GraphAxis& axis, double value) {
  return common::FormatNumber(value, axis.AxisTop >= 100 ? "####" : "##.00");
}

void PrintAt(ui::Canvas& canvas, double x, double y, const std::string& text) {
  canvas.currentX = x;
  canvas.currentY = y;
  canvas.Print(text);
}

// A label whose right end stands at x.
void PrintRightAligned(ui::Canvas& canvas, double right, double top, const std::string& text) {
  PrintAt(canvas, right - canvas.TextWidth(text), top, text);
}

// A date label's month, day and year digits stacked under the axis.
void PrintStackedDate(ui::Canvas& canvas, double x, const std::string& label) {
  auto piece = [&](std::size_t from) { return from < label.size() ? label.substr(from, 2) : std::string(); };
  PrintAt(canvas, x, 408, piece(0));
  PrintAt(canvas, x, 418, piece(3));
  PrintAt(canvas, x, 428, piece(8));
}

double ValueOfLine(const std::string& line, bool longKind) {
  std::size_t start = 0;
  std::size_t length = std::string::npos;
  if (longKind) {
    std::size_t p1 = line.find("P*H");
    std::size_t p2 = p1 == std::string::npos ? std::string::npos : line.find('=', p1);
    std::size_t p3 = p2 == std::string::npos ? std::string::npos : line.find(')', p2);
    if (p3 == std::string::npos) return 0;
    start = p2 + 1;
    length = p3 - p2 - 1;
  } else {
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) return 0;
    start = colon + 1;
  }
  return common::LeadingNumber(std::string_view(line).substr(start, length));
}

}  // namespace

std::string GraphDateLabel(std::string_view line) {
  std::size_t first = line.find_first_not_of(' ');
  std::string_view text = first == std::string_view::npos ? std::string_view() : line.substr(first, 11);
  std::optional<common::CivilDate> date = common::ReadDate(text, common::DateOrder::MonthDayYear);
  if (!date) return std::string(text);
  return common::FormatDateTime({date->year, date->month, date->day, 0, 0, 0}, "mm/dd/yyyy");
}

GraphData ParseGraphDataLines(const std::vector<std::string>& lines, int pointCount) {
  GraphData data;
  data.PointCount = pointCount;
  data.Series.assign(At(kGraphMaxPoints + 1), 0.0);
  data.DateLabels.assign(At(kGraphMaxPoints + 1), std::string());
  const bool longKind = lines.size() > 1 && lines[1].size() > 21;
  double total = 0;
  // Every day of the run is a point, the last one included: point i from line i - 1.
  for (int i = 1; i <= pointCount + 1 && i <= kGraphMaxPoints; ++i) {
    const std::string empty;
    const std::string& line = At(i - 1) < lines.size() ? lines[At(i - 1)] : empty;
    data.DateLabels[At(i)] = GraphDateLabel(line);
    total += ValueOfLine(line, longKind);
    data.Series[At(i)] = total;
  }
  data.FirstPoint = 1;
  data.LastPoint = pointCount + 1;
  return data;
}

GraphAxis ScaleGraphData(const GraphData& data) {
  // The range always takes in 0.
  double max = 0;
  double min = 0;
  for (int i = data.FirstPoint; i <= data.LastPoint && i <= kGraphMaxPoints; ++i) {
    double v = data.Series[At(i)];
    if (v > max) max = v;
    if (v < min) min = v;
  }
  GraphAxis axis;
  const double d = (max - min) / 5;
  constexpr int kSteps[] = {100, 50, 20, 10, 5, 3, 2};
  axis.AxisStep = 1;
  for (int step : kSteps) {
    if (d >= step) {
      axis.AxisStep = step;
      break;
    }
  }
  axis.AxisTop = static_cast<std::int32_t>((std::floor(max / axis.AxisStep) + 1) * axis.AxisStep);
  axis.AxisBottom = static_cast<std::int32_t>(std::floor(min / axis.AxisStep) * axis.AxisStep);
  if (axis.AxisBottom == 0) axis.AxisBottom = static_cast<std::int32_t>(std::trunc(min));
  axis.Range = static_cast<double>(axis.AxisTop) - axis.AxisBottom;
  axis.GridStep = axis.Range / 5;
  // A run of one day has no width to spread; it is drawn as if it had two.
  int span = data.LastPoint - data.FirstPoint;
  axis.PixelsPerDay = static_cast<double>(580.0f / static_cast<float>(span > 0 ? span : 1));
  return axis;
}

void DrawGraph(ui::Canvas& canvas, const GraphData& data, const GraphAxis& axis, int xShift) {
  const double s = xShift;
  canvas.foreColor = kGraphBlack;

  // Major gridlines with their values.
  for (int k = 0; k <= 5; ++k) {
    canvas.Line(56 - s, 3 + 80 * k, 639 - s, 3 + 80 * k, kGraphGrey);
    PrintRightAligned(canvas, 52 - s, 80 * k - 1, AxisLabel(axis, axis.AxisTop - k * axis.GridStep));
  }
  // Minor gridlines: as many divisions as divide the grid step into whole numbers.
  int divisions = IsWhole(axis.GridStep / 5) ? 5 : IsWhole(axis.GridStep / 4) ? 4 : IsWhole(axis.GridStep / 3) ? 3 : 2;
  for (int i = 0; i <= 4; ++i) {
    for (int j = 1; j < divisions; ++j) {
      float exact = static_cast<float>(j * 80) / static_cast<float>(divisions) + static_cast<float>(80 * i + 3);
      double y = Round(exact);
      canvas.Line(56 - s, y, 639 - s, y, kGraphGrey);
      double row = Round((y - 3) / 8 + 1);
      double value = axis.AxisTop - (j * axis.GridStep / divisions + i * axis.GridStep);
      PrintRightAligned(canvas, 52 - s, 8 * row - 9, AxisLabel(axis, value));
    }
  }
  canvas.Line(59 - s, 3, 59 - s, 407, kGraphGrey);
  canvas.Line(639 - s, 3, 639 - s, 403, kGraphGrey);

  // Dates: the first point's, then every (F + 1)-th point's with two ticks.
  const int first = data.FirstPoint;
  const int last = data.LastPoint;
  if (first >= 1 && first <= kGraphMaxPoints) PrintStackedDate(canvas, 54 - s, data.DateLabels[At(first)]);
  const int every = static_cast<int>(std::trunc(static_cast<float>(last - first) / 25.0f));
  int counter = 0;
  for (int i = first + 1; i <= last - 1 && i <= kGraphMaxPoints; ++i) {
    if (++counter <= every) continue;
    counter = 0;
    double x = Round((i - first) * axis.PixelsPerDay + 59);
    canvas.Line(x - s, 403, x - s, 407, kGraphBlack);
    canvas.Line(x - s, 0, x - s, 3, kGraphBlack);
    PrintStackedDate(canvas, x - 5 - s, data.DateLabels[At(i)]);
  }

  // The series as fractions of the axis (the smoothing's weight is 1, so the values
  // are the running totals themselves), joined point to point.
  auto yOf = [&](int i) {
    double f = (data.Series[At(i)] - axis.AxisBottom) / (static_cast<double>(axis.AxisTop) - axis.AxisBottom);
    double y = Round(403 - f * 400);
    return y < 3 ? 3.0 : (y >= 403 ? 403.0 : y);
  };
  for (int i = first + 1; i <= last && i <= kGraphMaxPoints; ++i) {
    double x1 = Round((i - 1 - first) * axis.PixelsPerDay + 59);
    double x2 = Round((i - first) * axis.PixelsPerDay + 59);
    if (x1 < 59 || x1 > 639 || x2 < 59 || x2 > 639) continue;
    canvas.Line(x1 - s, yOf(i - 1), x2 - s, yOf(i), kGraphBlack);
  }

  // The vertical title, a letter a line.
  canvas.font.bold = true;
  canvas.currentY = 130;
  for (char letter : std::string("Cosmodynes")) {
    canvas.currentX = -12;
    canvas.Print(std::string(1, letter));
  }
  canvas.font.bold = false;
}

int GraphPointAt(const GraphData& data, const GraphAxis& axis, int x, int xShift) {
  return static_cast<int>(std::floor((x + xShift - 60) / axis.PixelsPerDay)) + data.FirstPoint + 1;
}

std::string GraphReadout(const GraphData& data, const GraphAxis& axis, int x, int y, int xShift) {
  std::string text = common::FormatNumber(axis.AxisBottom + (403.0 - y) / 400 * axis.Range, "####.00");
  if (x >= 59 - xShift) {
    int n = GraphPointAt(data, axis, x, xShift);
    // Past the last of the points there is no day to name.
    if (n >= 1 && n <= data.LastPoint && n <= kGraphMaxPoints)
      text += "  " + data.DateLabels[At(n)] + " - " + std::to_string(n);
  }
  return text;
}

std::string GraphDifference(const GraphAxis& axis, double firstHeight, double secondHeight) {
  return common::FormatNumber(std::fabs(Round(firstHeight) - Round(secondHeight)) / 400 * axis.Range, "####.00");
}

}  // namespace wheels
