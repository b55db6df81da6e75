// The graph of a day list: its points, scale, drawing and read-out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/RetainedCanvas.h"
#include "wheels/GraphData.h"

namespace {

using namespace wheels;

// A recording canvas of 640 x 480 units with text 6 units wide a character and 10 high.
struct Recorder {
  ui::RetainedCanvas canvas;
  Recorder() {
    // The surface is 9600 by 7200 for a scale of 640 by 480 units, 15 to a unit both ways, so 90
    // and 150 come out as 6 and 10 units.
    canvas.Attach([] {}, [](const ui::Font&, const std::string& t) {
      return ui::TextExtent{90.0 * static_cast<double>(t.size()), 150.0};
    });
    canvas.SetSurfaceSize(9600, 7200);
    canvas.Scale(-20, -30, 620, 450);
  }
  // Keeps the drawing order, so front() and back() in the tests are the first and last line drawn
  // in that colour.
  std::vector<ui::DrawLine> Lines(ui::Color color) const {
    std::vector<ui::DrawLine> lines;
    for (const auto& c : canvas.Commands())
      if (const auto* l = std::get_if<ui::DrawLine>(&c); l && l->color == color) lines.push_back(*l);
    return lines;
  }
  std::vector<ui::DrawText> Texts() const {
    std::vector<ui::DrawText> texts;
    for (const auto& c : canvas.Commands())
      if (const auto* t = std::get_if<ui::DrawText>(&c)) texts.push_back(*t);
    return texts;
  }
};

GraphData WithSeries(const std::vector<double>& values) {
  // Parsing no lines gives a series with room for the count; the values then go in from index 1 as
  // finished totals, not as daily amounts to be summed.
  GraphData data = ParseGraphDataLines({}, static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) data.Series[i + 1] = values[i];
  return data;
}

TEST(GraphData, ShortAndLongLinesGiveRunningTotals) {
  GraphData shortKind = ParseGraphDataLines({"  05 Mar 2024: 3", "  06 Mar 2024: -1", "  07 Mar 2024: 2", ""}, 3);
  EXPECT_EQ(shortKind.Series[1], 3);
  EXPECT_EQ(shortKind.Series[2], 2);
  EXPECT_EQ(shortKind.Series[3], 4);
  EXPECT_EQ(shortKind.DateLabels[1], "03/05/2024");
  EXPECT_EQ(shortKind.DateLabels[3], "03/07/2024");
  // The last point is one past the count of 3; here it falls on the empty line.
  EXPECT_EQ(shortKind.LastPoint, 4);

  const std::string longLine = "  05 Mar 2024: P = 100.00   (P*H =    12.34)   H =   0.12";
  GraphData longKind = ParseGraphDataLines({"  04 Mar 2024: x = 9 P*H = 1.5) H", longLine, ""}, 2);
  EXPECT_EQ(longKind.Series[1], 1.5) << "the = after P*H, not the one before";
  // 1.5 + 12.34: the P = 100.00 and H = 0.12 of the long line stay out of the total.
  EXPECT_DOUBLE_EQ(longKind.Series[2], 13.84);
  // Without a date the label is the 11 characters after the two blanks, the width of "05 Mar
  // 2024", so the final e is cut.
  EXPECT_EQ(GraphDateLabel("  no date here"), "no date her");
}

TEST(GraphData, AxisStepsAndBounds) {
  const struct {
    std::vector<double> values;
    // Top is a multiple of step above the largest value: 230 goes to 240, 12 to 15, 7.3 to 8.
    // Bottom is 0 when no value is negative, even if the smallest is 50.
    int step, top, bottom;
    // A fifth of the span from bottom to top: 240 / 5 = 48, (15 + 35) / 5 = 10, 8 / 5 = 1.6.
    double gridStep;
  } cases[] = {
      {{100, 230, 50}, 20, 240, 0, 48},
      {{-35, 12, 3}, 5, 15, -35, 10},
      {{7.3, 2}, 1, 8, 0, 1.6},
  };
  for (const auto& c : cases) {
    GraphAxis axis = ScaleGraphData(WithSeries(c.values));
    EXPECT_EQ(axis.AxisStep, c.step);
    EXPECT_EQ(axis.AxisTop, c.top);
    EXPECT_EQ(axis.AxisBottom, c.bottom);
    EXPECT_DOUBLE_EQ(axis.GridStep, c.gridStep);
  }
}

TEST(GraphDrawing, GridLabelsAndMinorDivisions) {
  Recorder r;
  GraphData data = WithSeries({100, 230, 50});
  DrawGraph(r.canvas, data, ScaleGraphData(data), -15);
  std::vector<std::string> labels;
  for (const auto& t : r.Texts()) labels.push_back(t.text);
  // Majors 240 .. 48 (0 by "####" is empty), then four divisions of the first interval.
  const std::vector<std::string> expected = {"240", "192", "144", "96", "48", "", "228", "216", "204"};
  // Stops the test before the loop can index past the labels; more texts may follow these nine.
  ASSERT_GE(labels.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(labels[k], expected[k]) << k;
  // Gridlines start at 56 - s and end at 639 - s.
  std::vector<ui::DrawLine> grey = r.Lines(0x808080);
  // With s = -15 the ends are 56 + 15 = 71 and 639 + 15 = 654.
  EXPECT_EQ(grey.front().x1, 71);
  EXPECT_EQ(grey.front().x2, 654);
  // Six gridlines bound five intervals, each cut in four by 3 minor lines, and two more grey lines
  // make 23.
  EXPECT_EQ(grey.size(), 6u + 5 * 3 + 2);
}

TEST(GraphDrawing, DatesEveryFifteenthPointOfAYear) {
  std::vector<std::string> lines;
  // An amount of 1 on every line makes each total equal to its point number.
  for (int d = 0; d < 366; ++d) lines.push_back("  01 Jan 2024: 1");
  GraphData data = ParseGraphDataLines(lines, 365);
  EXPECT_EQ(data.Series[366], 366) << "the last day's line is a point too";
  Recorder r;
  GraphAxis axis = ScaleGraphData(data);
  DrawGraph(r.canvas, data, axis, 5);
  // Ticks come in pairs; 366 points give dated points 16, 31, ... 361.
  std::vector<ui::DrawLine> black = r.Lines(0x000000);
  std::vector<double> tickXs;
  for (const auto& l : black)
    if (l.y1 == 403 && l.y2 == 407) tickXs.push_back(l.x1);
  ASSERT_EQ(tickXs.size(), 24u);
  // Point 16 lies 15 days right of the axis at 59; the sum is rounded before the shift of 5 is
  // taken off.
  EXPECT_EQ(tickXs[0], std::nearbyint(15 * axis.PixelsPerDay + 59) - 5);
  // The series: 365 segments, the last one ending on the right border.
  EXPECT_EQ(black.size() - 2 * tickXs.size(), 365u);
  EXPECT_EQ(black.back().x2, 639 - 5);
}

TEST(GraphReadout, PointUnderThePointerAndTheDifference) {
  GraphData data = ParseGraphDataLines({"  05 Mar 2024: 3", "  06 Mar 2024: -1", "  07 Mar 2024: 2", ""}, 3);
  GraphAxis axis = ScaleGraphData(data);
  const int s = -15;
  EXPECT_EQ(GraphPointAt(data, axis, 59 - s, s), 1);
  EXPECT_EQ(GraphPointAt(data, axis, static_cast<int>(59 - s + axis.PixelsPerDay), s), 2);
  EXPECT_EQ(GraphReadout(data, axis, 59 - s, 403, s), ".00  03/05/2024 - 1");
  EXPECT_EQ(GraphReadout(data, axis, 0, 3, s), "5.00") << "left of the axis: the value only";
  EXPECT_EQ(GraphReadout(data, axis, 700, 3, s), "5.00") << "past the last point: the value only";
  // The 400 units from y = 3 to 403 stand for 5, so 3.4 to 403 comes to 4.995, expected as 5.00.
  EXPECT_EQ(GraphDifference(axis, 3.4, 403), "5.00");
}

}  // namespace
