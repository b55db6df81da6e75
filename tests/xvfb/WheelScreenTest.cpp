// The chart wheel on the screen it opens on, with a window manager: after F9 the
// wheel window's frame lies whole inside the screen's available area, and every item
// of its drawing lies inside its client area, round, at the size it opens with and
// maximised by the window manager. The test also runs on a 1024x600 and a 1280x800
// screen, where the window's own size does not fit or just fits.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/ScreenClass.h"
#include "people/InputWindows.h"
#include "qt/Drawing.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/QtPlatform.h"
#include "qt/Text.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "support/TestSupport.h"
#include "wheels/WheelsWindow.h"
#include "xvfb/ScreenFixture.h"
#include "xvfb/ScreenWaits.h"
#include "xvfb/WindowManager.h"

namespace {

// What of a drawing lies outside a client area of the given size in pixels, as the
// front end replays it there: one line per item, and a line when its units are not
// square (circles would come out as the horizontal scale gives them, and cut).
std::string OutsideTheClientArea(const std::vector<ui::DrawCommand>& commands, const QWidget& client) {
  const double w = client.width(), h = client.height();
  constexpr double kSlack = 1.5;  // pixels: a pen's width and the rounding
  double left = 0, top = 0, sx = 1 / qtfront::TwipsPerPixel(), sy = sx;
  bool squareChecked = false;
  std::ostringstream out;
  auto at = [&](double x, double y) { return QPointF((x - left) * sx, (y - top) * sy); };
  auto check = [&](const char* what, QRectF r) {
    if (r.left() >= -kSlack && r.top() >= -kSlack && r.right() <= w + kSlack && r.bottom() <= h + kSlack)
      return;
    out << what << " at (" << r.left() << "," << r.top() << ")-(" << r.right() << "," << r.bottom() << ")\n";
  };
  for (const ui::DrawCommand& command : commands) {
    if (const auto* s = std::get_if<ui::DrawScale>(&command)) {
      if (s->width == 0 || s->height == 0) continue;
      left = s->left;
      top = s->top;
      sx = w / s->width;
      sy = h / s->height;
      squareChecked = false;
      continue;
    }
    // The units of the scale an item is drawn in (a cleared drawing keeps the scale
    // it had, which the next drawing replaces at once).
    if (!squareChecked && std::abs(std::abs(sx) - std::abs(sy)) > 0.01 * std::abs(sx))
      out << "units of " << std::abs(sx) << " by " << std::abs(sy) << " pixels\n";
    squareChecked = true;
    if (const auto* l = std::get_if<ui::DrawLine>(&command)) {
      check("line", QRectF(at(l->x1, l->y1), at(l->x2, l->y2)).normalized());
    } else if (const auto* b = std::get_if<ui::DrawBox>(&command)) {
      check("box", QRectF(at(b->x1, b->y1), at(b->x2, b->y2)).normalized());
    } else if (const auto* c = std::get_if<ui::DrawCircle>(&command)) {
      const QPointF centre = at(c->x, c->y);
      const double r = c->radius * std::abs(sx);
      check("circle", QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    } else if (const auto* t = std::get_if<ui::DrawText>(&command)) {
      const QFontMetricsF metrics(qtfront::FontOn(t->font, client), &client);
      const QPointF corner = at(t->x, t->y);
      check(("text \"" + t->text + "\"").c_str(),
            QRectF(corner,
                   QSizeF(metrics.horizontalAdvance(qtfront::TextFor(t->font, t->text)), metrics.height())));
    }
  }
  return out.str();
}

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

class WheelScreenTest : public testing_support::ScreenTest {
 protected:
  WheelScreenTest() {
    // What the start-up does for the wheel: the options, the layout tables, and the
    // window's size for this screen.
    shell::ReadOptionsFile(*app);
    shell::LoadWheelLayoutTables(*app);
    const ui::ScreenMetrics screen = platform.Screen();
    app->shell.WheelWindowLayout = common::ClassifyScreen(screen.widthTwips, screen.twipsPerPixelX);
  }
  static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // The window's frame once the window manager has framed it and it has stood still
  // over a few looks in a row.
  QRect Frame(const ui::Form& form) {
    qtfront::FormWindow* window = Window(form);
    if (!testing_support::WaitExposed(window)) return {};
    QRect last;
    int same = 0;
    bool settled = testing_support::WaitUntil([&] {
      testing_support::WakeWindowManager();
      QTest::qWait(100);
      QRect now = testing_support::FrameOnScreen(window->winId());
      same = !now.isNull() && now == last ? same + 1 : 0;
      last = now;
      return same >= 3;
    });
    return settled ? last : QRect();
  }

  // Every item of the wheel's drawing inside its window's client area, once the
  // drawing has followed the area's size; what lies outside when it never does.
  ::testing::AssertionResult DrawnInsideTheClientArea() {
    const QWidget& client = *Window(app->wheelsWindow)->centralWidget();
    std::string outside;
    const bool inside = testing_support::WaitUntil([&] {
      QTest::qWait(50);
      outside = OutsideTheClientArea(app->wheelsWindow.canvas().Commands(), client);
      return !app->wheelsWindow.canvas().Commands().empty() && outside.empty();
    });
    if (inside) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "in a client area of " << client.width() << "x" << client.height() << ":\n"
           << outside.substr(0, 2000);
  }

  testing_support::WindowManager windowManager;
};

TEST_F(WheelScreenTest, AfterF9TheWheelWindowAndItsWheelLieWholeOnTheScreenAlsoMaximised) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  shell::InputCommand(*app);
  app->inputD.cmdOK.Press();
  ASSERT_EQ(app->chart.InputErrorFlag, 0);
  // F9 on the main window.
  app->mainWindow.SetFocus();
  ASSERT_TRUE(testing_support::MakeActive(Window(app->mainWindow)));
  QProcess::execute("xdotool", {"key", "F9"});
  ASSERT_TRUE(testing_support::WaitUntil([this] { return app->wheelsWindow.IsShown(); }))
      << "F9 showed no wheel";

  const QRect area = Available();
  const QRect opened = Frame(app->wheelsWindow);
  ASSERT_FALSE(opened.isNull());
  EXPECT_TRUE(area.contains(opened)) << "frame " << Describe(opened) << " on " << Describe(area);
  EXPECT_TRUE(DrawnInsideTheClientArea()) << "as opened";

  // The user maximises the window: a double click on its title bar.
  qtfront::FormWindow* window = Window(app->wheelsWindow);
  const int titleHeight = window->mapToGlobal(QPoint(0, 0)).y() - opened.top();
  const QPoint title(opened.center().x(), opened.top() + titleHeight / 2);
  ASSERT_TRUE(testing_support::AskUntil(
      [&] {
        // Once the window manager has it maximised, a second double click would restore it.
        if (window->isMaximized()) return;
        QProcess::execute("xdotool", {"mousemove", QString::number(title.x()), QString::number(title.y()),
                                      "click", "--repeat", "2", "--delay", "80", "1"});
      },
      [&] {
        return window->isMaximized() && app->wheelsWindow.GetWindowState() == ui::WindowState::Maximized;
      },
      3000))
      << "the window manager did not maximise the window";
  const QRect maximised = Frame(app->wheelsWindow);
  ASSERT_FALSE(maximised.isNull());
  EXPECT_TRUE(area.contains(maximised)) << "frame " << Describe(maximised) << " on " << Describe(area);
  EXPECT_TRUE(DrawnInsideTheClientArea()) << "maximised";

  // Restored, the window is back where it opened, its wheel drawn for that size.
  const QPoint maximisedTitle(maximised.center().x(), maximised.top() + titleHeight / 2);
  ASSERT_TRUE(testing_support::AskUntil(
      [&] {
        if (!window->isMaximized()) return;
        QProcess::execute(
            "xdotool", {"mousemove", QString::number(maximisedTitle.x()), QString::number(maximisedTitle.y()),
                        "click", "--repeat", "2", "--delay", "80", "1"});
      },
      [&] { return !window->isMaximized() && app->wheelsWindow.GetWindowState() == ui::WindowState::Normal; },
      3000))
      << "the window manager did not restore the window";
  const QRect restored = Frame(app->wheelsWindow);
  EXPECT_EQ(restored, opened) << Describe(restored);
  EXPECT_TRUE(DrawnInsideTheClientArea()) << "restored";
}

}  // namespace
