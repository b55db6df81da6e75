// The program's windows on a desktop with a window manager: a window's frame stays
// where it is through any number of shows, a place off the screen is pulled inside
// it, a place and size the user gave the Data window come back, also after a
// restart, and a window shown for the user comes to the front.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/Text.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/HelpPages.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/Settings.h"
#include "shell/TextFileEditor.h"
#include "support/TestSupport.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"
#include "xvfb/ScreenFixture.h"
#include "xvfb/ScreenWaits.h"
#include "xvfb/WindowManager.h"

namespace {

using testing_support::AppTest;

class WindowPlacesTest : public testing_support::OnScreen<AppTest> {
 protected:
  WindowPlacesTest() {
    // The model sees the real screen.
    const double twips = qtfront::ToTwips(1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area = Available();
    platform.screen.widthTwips = screen.width() * twips;
    platform.screen.heightTwips = screen.height() * twips;
    platform.screen.availableTwips = {area.x() * twips, area.y() * twips, area.width() * twips,
                                      area.height() * twips};
  }

  // The window's frame on the screen, once the window manager has framed it and
  // neither the frame nor the place the program last asked for has changed over a
  // few looks in a row, the window manager woken before each. Both waits share one
  // bound; when it runs out the failure says what was waited for and the frame is null.
  QRect Frame(const ui::Form& form) {
    QDeadlineTimer deadline(testing_support::kScreenWaitMs);
    qtfront::FormWindow* window = Window(form);
    if (!testing_support::WaitExposed(window, Remaining(deadline))) {
      ADD_FAILURE() << "the window " << form.Caption() << " was not exposed within "
                    << testing_support::kScreenWaitMs << " ms";
      return {};
    }
    QRect last, lastAsked;
    int same = 0;
    bool settled = testing_support::WaitUntil([&] {
      testing_support::WakeWindowManager();
      QTest::qWait(100);
      QRect now = testing_support::FrameOnScreen(window->winId());
      QRect asked = window->geometry();
      same = !now.isNull() && now == last && asked == lastAsked ? same + 1 : 0;
      last = now;
      lastAsked = asked;
      return same >= 3;
    }, Remaining(deadline));
    if (!settled) {
      ADD_FAILURE() << "the frame of " << form.Caption() << " did not settle within "
                    << testing_support::kScreenWaitMs << " ms: last frame " << Text(last) << ", last asked "
                    << Text(lastAsked);
      return {};
    }
    return last;
  }
  static int Remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
  }
  static std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  }

  static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The title bar's height: the frame's top above the client area.
  int TitleHeight(const ui::Form& form, const QRect& frame) {
    return Window(form)->mapToGlobal(QPoint(0, 0)).y() - frame.top();
  }
  // The frame's title bar lies on the screen.
  bool TitleBarOnScreen(const ui::Form& form, const QRect& frame) {
    return Available().contains(QRect(frame.topLeft(), QSize(frame.width(), TitleHeight(form, frame))));
  }

  void Report() { app->inputD.cmdOK.Press(); }

  testing_support::WindowManager windowManager;
};

TEST_F(WindowPlacesTest, FiveShowsByTheProgramsCommandsLeaveEachWindowsFrameWhereItIs) {
  ASSERT_TRUE(windowManager.Running());
  struct Case {
    std::string name;
    ui::Form& form;
    std::function<void()> show;
    std::function<void()> hide;
  };
  const Case cases[] = {
      {"Data", app->dataWindow, [this] { Report(); }, [this] { shell::InputCommand(*app); }},
      {"input", app->inputD, [this] { shell::InputCommand(*app); }, [this] { Report(); }},
      {"names", app->names, [this] { shell::InputCommand(*app); }, [this] { Report(); }},
      {"wheel", app->wheelsWindow, [this] { wheels::SingleNatalWheelCommand(*app); }, [] {}},
      {"Parameters", app->params, [this] { app->names.cmdParams.Press(); }, [this] { Report(); }},
  };
  shell::InputCommand(*app);
  Report();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    QRect first = Frame(c.form);
    ASSERT_FALSE(first.isNull());
    const ui::Rect placeAtFirst = c.form.Geometry();
    for (int show = 2; show <= 5; ++show) {
      SCOPED_TRACE("show " + std::to_string(show));
      c.hide();
      c.show();
      QRect frame = Frame(c.form);
      EXPECT_EQ(frame, first);
      EXPECT_TRUE(TitleBarOnScreen(c.form, frame)) << "the title bar leaves the screen";
    }
    // The model holds the frame's place and size.
    ui::Rect place = c.form.Geometry();
    EXPECT_EQ(QRect(qtfront::ToPixels(place.left), qtfront::ToPixels(place.top), qtfront::ToPixels(place.width),
                    qtfront::ToPixels(place.height)),
              first)
        << "the model held " << qtfront::ToPixels(placeAtFirst.left) << "," << qtfront::ToPixels(placeAtFirst.top)
        << " " << qtfront::ToPixels(placeAtFirst.width) << "x" << qtfront::ToPixels(placeAtFirst.height)
        << " when the first frame was read";
  }
  // The wheel window's frame stands at the top of the screen.
  EXPECT_EQ(Frame(app->wheelsWindow).top(), Available().top());
}

TEST_F(WindowPlacesTest, AStoredPlaceOffTheScreenIsPulledInsideIt) {
  ASSERT_TRUE(windowManager.Running());
  const struct {
    double left, top;
  } places[] = {{-3000, 660}, {60000, 660}, {0, 30000}, {-60000, 30000}};
  for (const auto& place : places) {
    SCOPED_TRACE(std::to_string(place.left) + ", " + std::to_string(place.top));
    shell::InputCommand(*app);
    app->shell.DataWindowLeft = static_cast<std::int16_t>(std::clamp(place.left, -32768.0, 32767.0));
    app->shell.DataWindowTop = static_cast<std::int16_t>(std::clamp(place.top, -32768.0, 32767.0));
    Report();
    QRect frame = Frame(app->dataWindow);
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(TitleBarOnScreen(app->dataWindow, frame)) << frame.x() << "," << frame.y();
  }
}

TEST_F(WindowPlacesTest, TheDataWindowComesBackWhereTheUserMovedAndSizedItAlsoAfterARestart) {
  ASSERT_TRUE(windowManager.Running());
  shell::InputCommand(*app);
  Report();
  QRect opened = Frame(app->dataWindow);
  ASSERT_FALSE(opened.isNull());
  // The user drags the title bar, then the bottom right corner.
  QPoint title(opened.center().x(), opened.top() + TitleHeight(app->dataWindow, opened) / 2);
  testing_support::Drag(title, title + QPoint(90, 140));
  QRect moved = Frame(app->dataWindow);
  ASSERT_EQ(moved.topLeft(), opened.topLeft() + QPoint(90, 140)) << "the drag did not move the window";
  testing_support::Drag(moved.bottomRight() - QPoint(2, 2), moved.bottomRight() + QPoint(78, 58));
  QRect sized = Frame(app->dataWindow);
  ASSERT_EQ(sized.size(), moved.size() + QSize(80, 60)) << "the drag did not size the window";
  ASSERT_EQ(sized.topLeft(), moved.topLeft());

  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    shell::InputCommand(*app);
    Report();
    EXPECT_EQ(Frame(app->dataWindow), sized);
  }

  // The settings file carries the place and size to the next run of the program.
  shell::SaveSettingsFile(*app);
  renderer.reset();
  app.reset();
  app = std::make_unique<App>(platform, folder.path());
  shell::LoadSettingsFile(*app);
  renderer = std::make_unique<qtfront::FormRenderer>(app->desktop);
  for (int run = 1; run <= 5; ++run) {
    SCOPED_TRACE("after the restart, run " + std::to_string(run));
    shell::InputCommand(*app);
    Report();
    EXPECT_EQ(Frame(app->dataWindow), sized);
  }
}

// The main window low on the screen (as 601,520 on a 1600x1000 screen): the windows
// that keep clear of its menu titles still lie whole on the screen, where Search,
// Save and Quit can be reached. The test runs on a 1280x1024, a 1600x1000 and a
// 1280x800 screen.
TEST_F(WindowPlacesTest, WithTheMainWindowLowTheWindowsLieWholeOnTheScreen) {
  ASSERT_TRUE(windowManager.Running());
  const QRect area = Available();
  app->mainWindow.Show();
  ASSERT_FALSE(Frame(app->mainWindow).isNull());
  const double twips = app->platform.Screen().twipsPerPixelX;
  app->mainWindow.SetLeft(601 * twips);
  app->mainWindow.SetTop((area.bottom() + 1 - 480) * twips);
  // One bound for the move: each look reads the frame once, without a wait of its own.
  const int lowTop = area.bottom() + 1 - 480;
  QRect seen;
  ASSERT_TRUE(testing_support::WaitUntil([&] {
    seen = testing_support::FrameOnScreen(Window(app->mainWindow)->winId());
    return seen.top() == lowTop;
  })) << "the main window did not move to the top " << lowTop << ": its frame is " << Text(seen);
  ASSERT_EQ(Frame(app->mainWindow).top(), lowTop);
  shell::InputCommand(*app);
  const struct {
    const char* name;
    ui::Form& form;
    std::function<void()> show;
  } cases[] = {
      {"Data", app->dataWindow, [this] { Report(); }},
      {"Parameters", app->params, [this] {
         shell::InputCommand(*app);
         app->names.cmdParams.Press();
       }},
      {"names editor", app->namesEditor, [this] { app->names.cmdEditList.Press(); }},
      {"orb editor", app->orbEditor, [this] {
         Report();
         wheels::SingleNatalWheelCommand(*app);
         app->wheelsWindow.mnuOrbsEdit.UserClick();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    QRect frame = Frame(c.form);
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << " on " << area.width() << "x" << area.height();
    // The model holds the place the window got.
    EXPECT_EQ(qtfront::ToPixels(c.form.Geometry().top), frame.top());
  }
}

TEST_F(WindowPlacesTest, AHelpPageComesToTheFrontOverTheWheel) {
  ASSERT_TRUE(windowManager.Running());
  shell::InputCommand(*app);
  Report();
  wheels::SingleNatalWheelCommand(*app);
  ASSERT_FALSE(Frame(app->wheelsWindow).isNull());
  ASSERT_FALSE(Frame(app->dataWindow).isNull());
  auto above = [this] {
    std::vector<unsigned long> order = testing_support::StackingOrder();
    auto data = std::find(order.begin(), order.end(), Window(app->dataWindow)->winId());
    auto wheel = std::find(order.begin(), order.end(), Window(app->wheelsWindow)->winId());
    return data != order.end() && wheel != order.end() && data > wheel;
  };
  ASSERT_FALSE(above()) << "the wheel opened behind the Data window";
  shell::ShowHelpPage(*app, "\\WHEELS.HLP");
  EXPECT_TRUE(testing_support::WaitUntil(above)) << "the help page stays behind the wheel";
}

}  // namespace
