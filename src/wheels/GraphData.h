#pragma once
// The graph of a day list: the running total of the days' values, its date labels,
// the vertical scale, and the drawing of axes, gridlines, dates and the series in the
// graph's user units (x from -20, y from -30 downward; plot box x 59..639, y 3..403).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Canvas;
}

namespace wheels {

inline constexpr int kGraphMaxPoints = 32767;

struct GraphData {
  int PointCount = 0;                  // the run's last day index
  std::vector<double> Series;          // points 1..kGraphMaxPoints; slot 0 unused
  std::vector<std::string> DateLabels; // "mm/dd/yyyy", same slots
  int FirstPoint = 1;
  int LastPoint = 1;                   // PointCount + 1: the run's last day
  std::string Title = "Y_AxisTitle";
};

struct GraphAxis {
  int AxisStep = 1;
  std::int32_t AxisTop = 0;
  std::int32_t AxisBottom = 0;
  double Range = 0;
  double GridStep = 0;
  double PixelsPerDay = 0;  // divided in single precision
};

// The first 11 characters of a day-list line without its leading blanks, a date
// "dd mmm yyyy", as "mm/dd/yyyy"; a text that is no date stays as it is.
std::string GraphDateLabel(std::string_view line);

// The points of a day list: point i (1 to pointCount + 1, the run's last day index
// plus one) is the running total of the values of lines 0..i-1. Lines longer than 21 characters (judged from the second line) carry their
// value after the "=" that follows "P*H", up to the next ")"; shorter ones after the
// first ":". A missing line or marker counts 0.
GraphData ParseGraphDataLines(const std::vector<std::string>& lines, int pointCount);

// The vertical scale over the visible points; the range always takes in 0.
GraphAxis ScaleGraphData(const GraphData& data);

// Everything below the labels: gridlines with their values, the axis lines, the
// stacked dates with their ticks, the series and the vertical title; xShift moves
// every x of the plot left by its value.
void DrawGraph(ui::Canvas& canvas, const GraphData& data, const GraphAxis& axis, int xShift);

// The read-out at the pointer (x, y rounded to whole units): the value at its height
// and, right of the axis and up to the last point, the date and number of the point
// under it.
std::string GraphReadout(const GraphData& data, const GraphAxis& axis, int x, int y, int xShift);

// The point at or just right of x.
int GraphPointAt(const GraphData& data, const GraphAxis& axis, int x, int xShift);

// |first - second| of two click heights as a value of the axis.
std::string GraphDifference(const GraphAxis& axis, double firstHeight, double secondHeight);

}  // namespace wheels
