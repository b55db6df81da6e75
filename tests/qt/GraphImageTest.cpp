// The graph run's image drawn with the real font and written as a GIF: Qt reads it
// back at the window's client size, every pixel is a palette colour, and the plotted
// line stands where the graph puts it.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>

#include "common/Palette.h"
#include "qt/QtPlatform.h"
#include "support/TestSupport.h"
#include "wheels/GraphCapture.h"
#include "wheels/GraphWindow.h"

namespace {

TEST(GraphImageTest, TheGifHoldsThePlotInPaletteColours) {
  testing_support::TempFolder folder;
  testing_support::FillProgramFolder(folder.path());
  qtfront::QtPlatform platform;
  App app(platform, folder.path());
  comparison::ResultList& list = app.comparison.Results;
  list.ResultLines = {"  05 Mar 2024: 3", "  06 Mar 2024: -1", "  07 Mar 2024: 2", "  08 Mar 2024: 5", ""};
  list.ResultLineCount = 4;
  app.wheels.GraphRun = {3, 4, 0, 5};
  app.chart.NatalName = "Ann";
  wheels::GraphWindow& graph = app.graphWindow;
  graph.ShowGraph();
  ASSERT_TRUE(wheels::CaptureGraph(app, "t"));

  QImage image(QString::fromStdString((folder.path() / "REPORTS" / "Ann_t.gif").string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), std::lround(graph.ScaleWidth() / 15));
  EXPECT_EQ(image.height(), std::lround(graph.ScaleHeight() / 15));
  std::set<QRgb> palette;
  for (int k = 0; k < 16; ++k) {
    ui::Color c = common::PaletteColor(k);
    palette.insert(qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
  }
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) ASSERT_TRUE(palette.count(rgb.pixel(x, y) | 0xFF000000)) << x << "," << y;

  // The first point (3 of an axis from 0 to 10) stands at x 59 - 5, y 403 - 0.3 x 400
  // in the graph's units: x from -20 over 680 units, y from -30 over 510.
  auto px = [&](double x) { return static_cast<int>(std::lround((x + 20) / 680 * rgb.width())); };
  auto py = [&](double y) { return static_cast<int>(std::lround((y + 30) / 510 * rgb.height())); };
  ASSERT_EQ(app.graphWindow.Axis().AxisTop, 10);
  int blackNear = 0;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if ((rgb.pixel(px(54) + dx, py(283) + dy) & 0xFFFFFF) == 0) ++blackNear;
  EXPECT_GT(blackNear, 0) << "the line starts at the first point";
  EXPECT_EQ(rgb.pixel(px(300), py(-25)) & 0xFFFFFF, 0xFFFFFFu) << "white ground above the plot";
}

}  // namespace
