// One drawing procedure on every target: a window's retained canvas and a printer
// page draw the same commands in their own scales, and each target measures text
// with its own metrics.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "support/TestSupport.h"
#include "ui/RetainedCanvas.h"

namespace {

using testing_support::TestPlatform;

constexpr double kPi = std::numbers::pi;

struct Edges {
  double left, top, right, bottom;
};

// A small wheel in a y-up scale centred on the origin, as the wheel procedures
// draw: rings, a filled sector, spokes, a box and a label.
void DrawSample(ui::Canvas& canvas, Edges e) {
  canvas.Scale(e.left, e.top, e.right, e.bottom);
  canvas.drawWidth = 2;
  canvas.Circle(0, 0, 200, 0x0000FF);
  canvas.Arc(0, 0, 180, kPi / 2, kPi, 0x00FF00);
  canvas.fillSolid = true;
  canvas.fillColor = 0x808080;
  canvas.Pie(0, 0, 120, 0, kPi / 6, ui::kBlack);
  canvas.fillSolid = false;
  canvas.drawWidth = 1;
  for (int spoke = 0; spoke < 12; ++spoke) {
    double a = spoke * kPi / 6;
    canvas.Line(120 * std::cos(a), 120 * std::sin(a), 200 * std::cos(a), 200 * std::sin(a));
  }
  canvas.Box(-20, 20, 20, -20, 0xFF0000, false);
  canvas.font = {"Arial", 14, true, false, false};
  canvas.fontTransparent = false;
  canvas.backColor = 0xFFFF00;
  canvas.currentX = -190;
  canvas.currentY = 215;
  canvas.Print("ASC");
}

std::vector<ui::DrawCommand> WithoutScale(const std::vector<ui::DrawCommand>& commands) {
  std::vector<ui::DrawCommand> rest;
  for (const ui::DrawCommand& command : commands) {
    if (!std::holds_alternative<ui::DrawScale>(command)) rest.push_back(command);
  }
  return rest;
}

// A window's canvas as a form keeps it: its client size, the screen's metrics.
ui::RetainedCanvas WindowCanvas(ui::Platform& platform, double widthTwips, double heightTwips) {
  ui::RetainedCanvas canvas;
  canvas.Attach(nullptr, [&platform](const ui::Font& font, const std::string& text) {
    return platform.MeasureText(font, text);
  });
  canvas.SetSurfaceSize(widthTwips, heightTwips);
  return canvas;
}

TEST(CanvasTest, OneProcedureDrawsTheSameOnAWindowAndOnAPageApartFromTheScale) {
  TestPlatform platform;
  ui::RetainedCanvas window = WindowCanvas(platform, 9000, 6750);
  DrawSample(window, {-300, 225, 300, -225});

  auto job = platform.StartPrintJob({"wheel", {}}).job;
  ASSERT_NE(job, nullptr);
  DrawSample(job->Page(), {-251.0875, 260.799375, 251.0875, -366.919375});
  (void)job->EndDocument();

  const ui::RecordedPrintJob& printed = platform.printJobs.at(0);
  ASSERT_EQ(printed.drawings.size(), 1u);
  const std::vector<ui::DrawCommand>& page = printed.drawings[0];
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(std::get<ui::DrawScale>(window.Commands().front()), (ui::DrawScale{-300, 225, 600, -450}));
  EXPECT_EQ(std::get<ui::DrawScale>(page.front()),
            (ui::DrawScale{-251.0875, 260.799375, 251.0875 - -251.0875, -366.919375 - 260.799375}));
  EXPECT_EQ(WithoutScale(page), WithoutScale(window.Commands()));
  EXPECT_EQ(WithoutScale(page).size(), 17u);
  EXPECT_EQ(std::get<ui::DrawText>(WithoutScale(page).back()),
            (ui::DrawText{-190, 215, "ASC", {"Arial", 14, true, false, false}, ui::kBlack, false, 0xFFFF00}));
  EXPECT_TRUE(printed.pages.at(0).empty()) << "drawing prints no lines";
}

// The fake metrics give 14-point "Mars" 4 * 0.6 * 280 = 672 twips wide and a line
// 1.2 * 280 = 336 twips high, on the screen and on the printer alike; the target's
// size turns them into user units.
TEST(CanvasTest, TextIsMeasuredOnItsTargetInItsScale) {
  TestPlatform platform;
  platform.printerPageWidthTwips = 12000;
  platform.printerPageHeightTwips = 16000;
  auto job = platform.StartPrintJob({"text", {}}).job;
  ASSERT_NE(job, nullptr);
  ui::RetainedCanvas window = WindowCanvas(platform, 6000, 4000);

  struct Case {
    const char* what;
    ui::Canvas& canvas;
    std::optional<Edges> scale;
    double width, height;  // of "Mars" in user units
  };
  const Case cases[] = {
      {"window in twips", window, std::nullopt, 672, 336},
      {"window, y down", window, Edges{0, 0, 600, 400}, 67.2, 33.6},
      {"window, y up", window, Edges{-300, 200, 300, -200}, 67.2, -33.6},
      {"page in twips", job->Page(), std::nullopt, 672, 336},
      {"page, y down", job->Page(), Edges{0, 0, 600, 400}, 33.6, 8.4},
      {"page, y up", job->Page(), Edges{-300, 200, 300, -200}, 33.6, -8.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.scale) c.canvas.Scale(c.scale->left, c.scale->top, c.scale->right, c.scale->bottom);
    c.canvas.font = {"Arial", 14, false, false, false};
    EXPECT_NEAR(c.canvas.TextWidth("Mars"), c.width, 1e-9);
    EXPECT_NEAR(c.canvas.TextHeight("Mars"), c.height, 1e-9);
    // Print moves down one line and back to the left edge, whichever way y runs.
    double left = c.canvas.ScaleLeft();
    c.canvas.currentX = left + 10;
    c.canvas.currentY = 50;
    c.canvas.Print("Mars");
    EXPECT_NEAR(c.canvas.currentY, 50 + c.height, 1e-9);
    EXPECT_EQ(c.canvas.currentX, left);
  }
  EXPECT_EQ(job->Page().ScaleWidth(), 600);
  (void)job->EndDocument();
}

TEST(CanvasTest, APageDrawsOnThePageTheLinesHaveReached) {
  TestPlatform platform;
  platform.printerLinesPerPage = 2;
  auto job = platform.StartPrintJob({"pages", {}}).job;
  ASSERT_NE(job, nullptr);
  ui::Canvas& page = job->Page();
  page.Scale(0, 0, 100, 100);
  page.Line(0, 0, 10, 10);
  for (const char* line : {"one", "two", "three"}) job->PrintLine(line);  // the third starts page 2
  page.currentX = 40;
  page.currentY = 60;
  page.Line(1, 1, 2, 2);
  job->NewPage();
  EXPECT_EQ(page.currentX, 0) << "a new page starts at the scale's corner";
  EXPECT_EQ(page.currentY, 0);
  page.Box(5, 5, 6, 6, ui::kBlack, true);
  (void)job->EndDocument();

  const ui::RecordedPrintJob& printed = platform.printJobs.at(0);
  ASSERT_EQ(printed.pages.size(), 3u);
  ASSERT_EQ(printed.drawings.size(), 3u) << "one drawing per page";
  EXPECT_EQ(printed.drawings[0].size(), 2u) << "the scale and the first line";
  ASSERT_EQ(printed.drawings[1].size(), 1u);
  EXPECT_EQ(std::get<ui::DrawLine>(printed.drawings[1][0]).x2, 2);
  ASSERT_EQ(printed.drawings[2].size(), 1u);
  EXPECT_TRUE(std::holds_alternative<ui::DrawBox>(printed.drawings[2][0]));
  EXPECT_EQ(printed.pages[1], std::vector<std::string>{"three"});
}

TEST(CanvasTest, ClearingAWindowKeepsItsScale) {
  TestPlatform platform;
  ui::RetainedCanvas window = WindowCanvas(platform, 6000, 4000);
  window.Scale(-300, 200, 300, -200);
  window.Line(0, 0, 100, 100);
  window.Cls();
  ASSERT_EQ(window.Commands().size(), 1u);
  EXPECT_EQ(std::get<ui::DrawScale>(window.Commands()[0]), (ui::DrawScale{-300, 200, 600, -400}));
  EXPECT_EQ(window.currentX, -300);
  EXPECT_EQ(window.currentY, 200);
  window.SetScaleSize(800, 600);
  EXPECT_EQ(window.ScaleHeight(), 600);
  EXPECT_NEAR(window.TextHeight("x"), 0.15 * 8.25 * 1.2 * 20, 1e-9) << "y now runs down, 0.15 units a twip";
}

}  // namespace
