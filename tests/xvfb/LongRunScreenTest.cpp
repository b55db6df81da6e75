// A long run on a real X screen: the progress window first shown inside the run
// reaches the screen and grows with the run, and a click the user makes during the
// run is dropped instead of being delivered once the run ends.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/QtPlatform.h"
#include "shell/LongRun.h"
#include "shell/SmallWindows.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "xvfb/ScreenFixture.h"
#include "xvfb/ScreenWaits.h"

namespace {

using namespace std::chrono_literals;

constexpr int kItems = 30;

class LongRunScreenTest : public testing_support::ScreenTest {
 protected:
  // The pixels of a widget as the X screen shows them (not as the widget would paint).
  static QImage OnScreen(QWidget& widget) {
    QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height())
        .toImage();
  }
  static int RedPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
      }
    }
    return red;
  }
};

TEST_F(LongRunScreenTest, TheProgressBarIsOnTheScreenAndGrowsThroughARunStartedInsideOneEvent) {
  // Each item takes a fifth of a second on the repaint clock, so every report passes
  // the rate limit; the run itself gives the window system no other chance.
  std::chrono::steady_clock::time_point now{};
  platform.SetRepaintClock([&now] { return now; });
  struct Sample {
    int item;
    int red;
    int expected;
  };
  std::vector<Sample> samples;
  bool finished = false;
  QTimer::singleShot(0, [&] {
    shell::LongRun run(*app);
    for (int item = 1; item <= kItems; ++item) {
      now += 200ms;
      run.Progress().Report(item, kItems);
      if (item != 2 && item != 15 && item != kItems) continue;
      QWidget* bar = renderer->WindowOf(app->progressWindow)->WidgetOf(app->progressWindow.Picture2);
      samples.push_back({item, RedPixels(OnScreen(*bar)), bar->width() * item / kItems * bar->height()});
    }
    finished = true;
  });
  ASSERT_TRUE(testing_support::WaitUntil([&] { return finished; }));
  ASSERT_EQ(samples.size(), 3u);
  for (const Sample& sample : samples) {
    SCOPED_TRACE("item " + std::to_string(sample.item));
    EXPECT_GT(sample.red, 0);
    // The bar's width, give or take a few columns of rounding at its right edge.
    EXPECT_NEAR(sample.red, sample.expected, 3 * 17);
  }
  EXPECT_FALSE(app->progressWindow.IsLoaded());
  EXPECT_FALSE(renderer->WindowOf(app->progressWindow)->isVisible());
}

// A window with one button that starts a run, as "All vs All" does.
class BatchForm : public ui::Form {
 public:
  explicit BatchForm(ui::Desktop& desktop) : ui::Form(desktop, "BatchForm"), cmdBatch(*this, "cmdBatch") {
    SetCaption("Batch");
    SetGeometry({0, 0, 4500, 3000});
    cmdBatch.Move(120, 120, 1800, 450);
    cmdBatch.SetCaption("All vs All");
    EndDesign();
  }
  ui::CommandButton cmdBatch;
};

TEST_F(LongRunScreenTest, InputMadeDuringARunIsDroppedAndNotDeliveredAfterIt) {
  BatchForm form(app->desktop);
  int runs = 0;
  int finished = 0;
  QPushButton* button = nullptr;
  // A real click through the X server: the pointer moves over the button and clicks.
  auto clickButton = [&] {
    QPoint centre = button->mapToGlobal(button->rect().center());
    return QProcess::execute(
        "xdotool", {"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
  };
  bool running = false;
  form.cmdBatch.onClick = [&] {
    ++runs;
    if (running) return;  // a click that got through during the run starts nothing more
    running = true;
    shell::LongRun run(*app);
    for (int item = 1; item <= kItems; ++item) {
      run.Progress().Report(item, kItems);
      if (item != 10) continue;
      EXPECT_EQ(clickButton(), 0);
      // Input handed to the windows by other means: a click and a close request.
      QCoreApplication::postEvent(
          button, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5),
                                                          button->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
      QCoreApplication::postEvent(renderer->WindowOf(form), new QCloseEvent);
    }
    running = false;
    ++finished;
  };
  form.Show();
  qtfront::FormWindow* window = renderer->WindowOf(form);
  ASSERT_NE(window, nullptr);
  button = qobject_cast<QPushButton*>(window->WidgetOf(form.cmdBatch));
  ASSERT_TRUE(testing_support::WaitExposed(window));

  ASSERT_EQ(clickButton(), 0);
  ASSERT_TRUE(testing_support::WaitUntil([&] { return finished == 1; }));
  QGuiApplication::sync();  // everything the window system still holds is delivered now
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1) << "a click during the run started another run";
  EXPECT_TRUE(form.IsShown()) << "a close request during the run reached the form";

  // The same click after the run reaches the button.
  ASSERT_EQ(clickButton(), 0);
  ASSERT_TRUE(testing_support::WaitUntil([&] { return finished == 2; }));
  QGuiApplication::sync();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(form.IsShown());
}

}  // namespace
