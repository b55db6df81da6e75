// The one replay of the model's drawings: known commands replayed onto an image
// and checked pixel by pixel (the scale's direction, arcs and pies counter-clockwise
// from east, text placed by its top-left corner); a page canvas drawing straight
// onto a painter gives the same image as the retained drawing; a printer page is
// measured with the printer's metrics; a drawing written to an image file.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "qt/Drawing.h"
#include "qt/QtPlatform.h"
#include "qt/Text.h"
#include "support/TestSupport.h"
#include "ui/RetainedCanvas.h"

namespace {

using testing_support::TempFolder;

constexpr double kPi = std::numbers::pi;
constexpr int kSide = 200;  // pixels of the test image
constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kGreen = 0x00FF00;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kYellow = 0x00FFFF;

struct Probe {
  int x, y;
  ui::Color expected;
};

struct ReplayCase {
  const char* what;
  std::function<void(ui::Canvas&)> draw;
  std::vector<Probe> probes;
  // Where the first pixel that is not white must be, when the case says.
  std::optional<QPoint> inkTopLeft = std::nullopt;
};

// The top-left corner of everything not white.
QPoint InkTopLeft(const QImage& image) {
  int left = image.width(), top = image.height();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != Qt::white) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
  }
  return {left, top};
}

// A y-up scale of 100 x 100 units over the 200-pixel image: a unit is two pixels,
// (50, 50) is the centre pixel (100, 100), and a radius of 40 is 80 pixels.
void YUp(ui::Canvas& c) { c.Scale(0, 100, 100, 0); }

const ReplayCase kCases[] = {
    {"a box in a y-up scale lies near the bottom",
     [](ui::Canvas& c) {
       YUp(c);
       c.Box(10, 10, 30, 30, kRed, true);
     },
     {{40, 160, kRed}, {40, 40, ui::kWhite}}},
    {"a quarter arc runs counter-clockwise from east to north",
     [](ui::Canvas& c) {
       YUp(c);
       c.drawWidth = 4;
       c.Arc(50, 50, 40, 0, kPi / 2, kBlue);
     },
     {{157, 43, kBlue}, {157, 157, ui::kWhite}, {43, 43, ui::kWhite}, {100, 20, kBlue}}},
    {"an arc from south to north passes east, not west",
     [](ui::Canvas& c) {
       YUp(c);
       c.drawWidth = 4;
       c.Arc(50, 50, 40, 3 * kPi / 2, kPi / 2, kBlue);
     },
     {{180, 100, kBlue}, {20, 100, ui::kWhite}, {100, 180, kBlue}}},
    {"a filled pie covers its own quarter only",
     [](ui::Canvas& c) {
       YUp(c);
       c.fillSolid = true;
       c.fillColor = kGreen;
       c.Pie(50, 50, 40, kPi / 2, kPi, ui::kBlack);
     },
     {{70, 70, kGreen}, {130, 70, ui::kWhite}, {70, 130, ui::kWhite}, {130, 130, ui::kWhite}}},
    {"a circle's radius follows the horizontal scale",
     [](ui::Canvas& c) {
       c.Scale(0, 0, 50, 100);  // four pixels a unit across, two down
       c.fillSolid = true;
       c.fillColor = kGreen;
       c.Circle(25, 50, 20, kGreen);  // 80 pixels round, not 40
     },
     {{100, 100, kGreen}, {100, 30, kGreen}, {100, 15, ui::kWhite}}},
    {"opaque text fills its cell from its top-left corner",
     [](ui::Canvas& c) {
       c.font = {"Arial", 20, false, false, false};
       c.fontTransparent = false;
       c.backColor = kYellow;
       c.currentX = 50 * 15;  // twips: no scale set
       c.currentY = 60 * 15;
       c.Print("W");
     },
     {{51, 61, kYellow}, {49, 61, ui::kWhite}, {51, 59, ui::kWhite}},
     QPoint(50, 60)},
    {"text in a y-up scale still hangs down from its corner",
     [](ui::Canvas& c) {
       YUp(c);
       c.font = {"Arial", 20, false, false, false};
       c.fontTransparent = false;
       c.backColor = kYellow;
       c.currentX = 25;
       c.currentY = 70;
       c.Print("W");
     },
     {{51, 61, kYellow}, {51, 59, ui::kWhite}},
     QPoint(50, 60)},
    {"transparent text leaves its background alone",
     [](ui::Canvas& c) {
       c.font = {"Arial", 20, false, false, false};
       c.backColor = kYellow;
       c.currentX = 50 * 15;
       c.currentY = 60 * 15;
       c.Print(".");
     },
     {{51, 61, ui::kWhite}, {60, 70, ui::kWhite}}},
};

// A window's canvas over the test image, measured with the screen's metrics.
ui::RetainedCanvas ImageCanvas(qtfront::QtPlatform& platform) {
  ui::RetainedCanvas canvas;
  canvas.Attach(nullptr, [&platform](const ui::Font& font, const std::string& text) {
    return platform.MeasureText(font, text);
  });
  canvas.SetSurfaceSize(qtfront::ToTwips(kSide), qtfront::ToTwips(kSide));
  return canvas;
}

TEST(DrawingReplayTest, KnownCommandsLandOnTheirPixels) {
  ASSERT_DOUBLE_EQ(qtfront::TwipsPerPixel(), 15.0) << "the offscreen screen has 96 dots an inch";
  qtfront::QtPlatform platform;
  for (const ReplayCase& c : kCases) {
    SCOPED_TRACE(c.what);
    ui::RetainedCanvas canvas = ImageCanvas(platform);
    c.draw(canvas);
    QImage image = qtfront::RenderDrawing(canvas.Commands(), kSide, kSide, true, ui::kWhite);
    for (const Probe& p : c.probes) {
      EXPECT_EQ(image.pixelColor(p.x, p.y), qtfront::ToQColor(p.expected))
          << "at " << p.x << "," << p.y << ": " << image.pixelColor(p.x, p.y).name().toStdString();
    }
    if (c.inkTopLeft) {
      QPoint ink = InkTopLeft(image);
      EXPECT_LE(std::abs(ink.x() - c.inkTopLeft->x()), 1) << ink.x();
      EXPECT_LE(std::abs(ink.y() - c.inkTopLeft->y()), 1) << ink.y();
    }
  }
}

// What a procedure draws on a page canvas straight onto a painter is what the
// widget shows of the same procedure's retained drawing.
TEST(DrawingReplayTest, APainterCanvasDrawsWhatTheRetainedDrawingShows) {
  qtfront::QtPlatform platform;
  auto procedure = [](ui::Canvas& c) {
    c.Scale(-100, 100, 100, -100);
    c.drawWidth = 2;
    c.Circle(0, 0, 80, kBlue);
    c.fillSolid = true;
    c.fillColor = kGreen;
    c.Pie(0, 0, 60, kPi / 4, kPi, ui::kBlack);
    c.font = {"Arial", 10, true, false, false};
    c.currentX = -c.TextWidth("Mid") / 2;  // centred by the target's own metrics
    c.currentY = 90;
    c.Print("Mid");
    c.Print("Next line");  // placed by the target's own line height
  };
  ui::RetainedCanvas retained = ImageCanvas(platform);
  procedure(retained);
  QImage fromRetained = qtfront::RenderDrawing(retained.Commands(), kSide, kSide, true, ui::kWhite);

  QImage direct = qtfront::RenderDrawing({}, kSide, kSide, true, ui::kWhite);
  {
    QPainter painter(&direct);
    qtfront::PainterCanvas page(painter, QSizeF(kSide, kSide));
    procedure(page);
  }
  EXPECT_EQ(direct, fromRetained);
  EXPECT_NE(direct, qtfront::RenderDrawing({}, kSide, kSide, true, ui::kWhite)) << "something was drawn";
}

TEST(DrawingReplayTest, APrinterPageIsMeasuredWithThePrintersMetrics) {
  TempFolder folder;
  qtfront::QtPlatform platform;
  platform.SetPrintToFile(true);
  std::unique_ptr<ui::PrintJob> job = platform.StartPrintJob({"page", folder.path()}).job;
  ASSERT_NE(job, nullptr);
  ui::Canvas& page = job->Page();
  // Ten monospaced 12-point characters are 72 points, an inch: 1440 twips on any
  // device, though the printer has many more dots to the inch than the screen.
  page.font = {"Courier New", 12, false, false, false};
  EXPECT_NEAR(page.TextWidth("MMMMMMMMMM"), 1440, 1440 * 0.02);
  EXPECT_NEAR(page.TextHeight("M"), platform.MeasureText(page.font, "M").height, 20);
  // The dialog face is set in screen pixels; on the page it keeps its size on paper.
  ui::Font dialog{"MS Sans Serif", 8.25, false, false, false};
  page.font = dialog;
  double onScreen = platform.MeasureText(dialog, "Completed").width;
  EXPECT_NEAR(page.TextWidth("Completed") / onScreen, 1, 0.1);
  page.font = {"Courier New", 12, false, false, false};
  double pageWidth = page.ScaleWidth();
  EXPECT_GT(pageWidth, 10000) << "a printable width of letter or A4 paper in twips";
  EXPECT_LT(pageWidth, 13000);
  // In a scale of its own the same text is a share of the page.
  page.Scale(0, 0, 1000, 1000);
  EXPECT_NEAR(page.TextWidth("MMMMMMMMMM"), 1440 * 1000 / pageWidth, 1000 * 0.02);

  page.Circle(500, 500, 400, ui::kBlack);
  job->PrintLine("a line over the drawing");
  job->NewPage();
  job->PrintLine("page two");
  ui::PrintOutcome outcome = job->EndDocument();
  EXPECT_TRUE(outcome.printed);
}

TEST(DrawingReplayTest, ADrawingIsWrittenAsAnImageInTheFormatOfItsExtension) {
  TempFolder folder;
  qtfront::QtPlatform platform;
  ui::RetainedCanvas canvas = ImageCanvas(platform);
  canvas.Box(0, 0, 10 * 15, 10 * 15, kRed, true);
  struct Case {
    const char* name;
    QByteArray format;
  };
  for (const Case& c : {Case{"WHEEL.BMP", "bmp"}, Case{"wheel.png", "png"}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::path file = folder.path() / c.name;
    ASSERT_TRUE(platform.RenderDrawingToImage(canvas.Commands(), 40, 30, kGreen, file));
    QImageReader reader(qtfront::PathToQt(file));
    EXPECT_EQ(reader.format(), c.format);
    QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixelColor(5, 5), qtfront::ToQColor(kRed));
    EXPECT_EQ(image.pixelColor(30, 20), qtfront::ToQColor(kGreen));
  }
  EXPECT_FALSE(platform.RenderDrawingToImage(canvas.Commands(), 40, 30, kGreen,
                                             folder.path() / "missing" / "WHEEL.BMP"));
}

}  // namespace
