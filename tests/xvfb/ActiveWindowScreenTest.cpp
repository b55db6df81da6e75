// The window the user sees gets the keys, on a desktop with a window manager and the
// program's real dialogs: after a wheel command F12 edits the orbs instead of ending
// the program, after Save As F7 changes the Data window's font, a refused OK leaves
// the main window active with no field focused, the aspect list leaves the keys with
// the wheel; after the start-up the main menu shows and the names list has the keys;
// Esc on the second of two boxes in a row closes it; a window the user minimised comes
// back when the program shows it or a page in it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "people/CitiesEditor.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/DeliverStartUp.h"
#include "qt/QtPlatform.h"
#include "shell/DataMenu.h"
#include "shell/DataWindow.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/PrintWindow.h"
#include "shell/ReportOutput.h"
#include "shell/SmallWindows.h"
#include "shell/TextFileEditor.h"
#include "support/TestSupport.h"
#include "wheels/AspectListWindow.h"
#include "wheels/WheelsWindow.h"
#include "xvfb/ScreenFixture.h"
#include "xvfb/ScreenWaits.h"
#include "xvfb/WindowManager.h"

namespace {

class ActiveWindowScreenTest : public testing_support::ScreenTest {
 protected:
  // The form's window is the active one, for the window manager and for the program.
  bool Active(const ui::Form& form) const {
    qtfront::FormWindow* window = Window(form);
    return window != nullptr && testing_support::ActiveOnScreen() == window->winId() && QApplication::activeWindow() == window;
  }
  ::testing::AssertionResult WaitActive(const ui::Form& form) {
    if (testing_support::WaitUntil([&] { return Active(form); })) return ::testing::AssertionSuccess();
    QWidget* active = QApplication::activeWindow();
    unsigned long focused = testing_support::ActiveOnScreen();
    QString onScreen = "another program's window";
    for (const ui::Form* other : app->desktop.Forms()) {
      if (Window(*other) != nullptr && Window(*other)->winId() == focused) onScreen = Window(*other)->objectName();
    }
    return ::testing::AssertionFailure()
           << "active: on the screen " << onScreen.toStdString() << ", for the toolkit "
           << (active == nullptr ? "none" : active->objectName().toStdString()) << ", in the model "
           << (app->desktop.ActiveForm() == nullptr ? "none" : app->desktop.ActiveForm()->Name());
  }
  // A key pressed on the keyboard, to the window that has the focus.
  static void Key(const char* key) {
    QProcess::execute("xdotool", {"key", key});
    QTest::qWait(50);
  }
  // A click of the left button in the middle of a control's widget.
  void ClickOn(const ui::Control& control) {
    QWidget* widget = Window(control.Owner())->WidgetOf(control);
    QPoint at = widget->mapToGlobal(widget->rect().center());
    QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    QTest::qWait(50);
  }
  // The window keeps the keys once the program has stopped asking for it, half a
  // second on.
  ::testing::AssertionResult KeepsTheKeys(const ui::Form& form) {
    if (!testing_support::WaitUntil([this] { return !renderer->ActivationPending(); }))
      return ::testing::AssertionFailure() << "the program never stopped asking for a window";
    if (testing_support::StillHoldsAfterAWhile([&] { return Active(form); })) return ::testing::AssertionSuccess();
    QWidget* active = QApplication::activeWindow();
    return ::testing::AssertionFailure() << form.Name() << " lost the keys within half a second to "
                                         << (active == nullptr ? "none" : active->objectName().toStdString());
  }
  // Every box or dialog that opens from now on is closed as the user would, once it
  // has the focus.
  void CloseDialogs() {
    auto* closer = new QTimer(QApplication::instance());
    QObject::connect(closer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || QApplication::activeWindow() != modal) return;
      ++dialogsClosed;
      modal->close();
    });
    closer->start(50);
    closer_.reset(closer);
  }

  // Every box that opens from now on is answered with Enter, once it has the keys.
  void AnswerDialogs() {
    auto* answerer = new QTimer(QApplication::instance());
    QObject::connect(answerer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || QApplication::activeWindow() != modal) return;
      ++dialogsClosed;
      Key("Return");
    });
    answerer->start(200);
    closer_.reset(answerer);
  }

  void Report() {
    shell::InputCommand(*app);
    app->inputD.cmdOK.Press();
  }

  // The user minimises the window with the window manager; the model learns it. The
  // program is first left to finish asking for the window it showed last: a minimise
  // made while that request is still being repeated would be undone. The minimise is
  // sent again now and then, for a window manager that lets one pass.
  ::testing::AssertionResult Minimise(const ui::Form& form) {
    qtfront::FormWindow* window = Window(form);
    if (!testing_support::WaitExposed(window)) return ::testing::AssertionFailure() << "not on the screen";
    if (!testing_support::WaitUntil([this] { return !renderer->ActivationPending(); }))
      return ::testing::AssertionFailure() << "the program never stopped asking for the window it showed";
    if (testing_support::AskUntil(
            [window] { QProcess::execute("xdotool", {"windowminimize", QString::number(window->winId())}); },
            [&] { return window->isMinimized() && form.GetWindowState() == ui::WindowState::Minimized; }, 2000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not minimised: for the toolkit " << window->isMinimized()
                                         << ", in the model " << static_cast<int>(form.GetWindowState());
  }
  // The window is on the screen again, restored for the toolkit and the model.
  ::testing::AssertionResult WaitRestored(const ui::Form& form) {
    qtfront::FormWindow* window = Window(form);
    if (testing_support::WaitUntil([&] {
          return !window->isMinimized() && window->windowHandle()->isExposed() &&
                 form.GetWindowState() == ui::WindowState::Normal;
        }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still minimised: for the toolkit " << window->isMinimized()
                                         << ", in the model " << static_cast<int>(form.GetWindowState());
  }

  // Where the main window's menu titles lie on the screen.
  QRect MenuTitlesOnScreen() const {
    QMenuBar* bar = Window(app->mainWindow)->menuBar();
    QRect titles;
    for (QAction* action : bar->actions()) {
      if (action->isVisible()) titles |= bar->actionGeometry(action);
    }
    return titles.translated(bar->mapToGlobal(QPoint(0, 0)));
  }

  testing_support::WindowManager windowManager;
  std::unique_ptr<QTimer> closer_;
  int dialogsClosed = 0;
};

TEST_F(ActiveWindowScreenTest, AfterEachWheelCommandTheWheelHasTheKeysAndF12EditsTheOrbs) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  // A second person, so that the composite wheel and Switch are offered.
  shell::InputCommand(*app);
  app->inputD1.chk2ndPerson.UserClick();
  app->names.NamesOnFile.UserClick(1);
  app->inputD.cmdOK.Press();
  ASSERT_TRUE(app->mainWindow.mnuWheelsSingleComposite.Enabled());
  AnswerDialogs();  // the composite wheel asks for the latitude
  // Every command of the main window's Wheels menu, then the wheel's own Switch.
  for (const char* command : {"F9", "F8", "ctrl+F1", "F11", "Switch"}) {
    SCOPED_TRACE(command);
    if (std::string(command) == "Switch") {
      ASSERT_TRUE(app->wheelsWindow.mnuSwitch.Visible());
      app->wheelsWindow.SetFocus();
      ASSERT_TRUE(WaitActive(app->wheelsWindow));
      const int switched = app->wheels.DualWheelSwitched;
      QMenuBar* bar = Window(app->wheelsWindow)->menuBar();
      QPoint at = bar->mapToGlobal(bar->actionGeometry(Window(app->wheelsWindow)->ActionOf(app->wheelsWindow.mnuSwitch)).center());
      QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
      ASSERT_TRUE(testing_support::WaitUntil([&] { return app->wheels.DualWheelSwitched != switched; }))
          << "the click did not switch the wheels";
    } else {
      app->mainWindow.SetFocus();
      ASSERT_TRUE(WaitActive(app->mainWindow));
      Key(command);
    }
    ASSERT_TRUE(WaitActive(app->wheelsWindow)) << "the wheel window does not have the keys";
    EXPECT_TRUE(KeepsTheKeys(app->wheelsWindow));
    Key("F12");
    EXPECT_TRUE(testing_support::WaitUntil([this] { return app->orbEditor.IsShown(); }));
    EXPECT_FALSE(app->shell.ProgramEnded) << "F12 ended the program";
    // The user closes the editor once it has the keys.
    EXPECT_TRUE(WaitActive(app->orbEditor));
    app->orbEditor.Unload();
  }
  // The aspect list stands in front of the wheel, which keeps the keys.
  app->wheelsWindow.SetFocus();
  ASSERT_TRUE(WaitActive(app->wheelsWindow));
  app->wheelsWindow.mnuAspects.UserClick();
  ASSERT_TRUE(testing_support::WaitExposed(Window(app->aspectList)));
  EXPECT_TRUE(testing_support::StillHoldsAfterAWhile([this] { return Active(app->wheelsWindow); }))
      << "the aspect list took the keys";
}

// The orb editor, closed by the window manager or by its Quit, gives the keys back to
// the wheel, where the next F12 opens the editor again.
TEST_F(ActiveWindowScreenTest, AfterTheOrbEditorClosesTheWheelHasTheKeysAndF12OpensItAgain) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  Report();
  app->mainWindow.SetFocus();
  ASSERT_TRUE(WaitActive(app->mainWindow));
  Key("F9");
  ASSERT_TRUE(WaitActive(app->wheelsWindow));
  for (const char* close : {"Alt+F4", "Quit", "Alt+F4 again"}) {
    SCOPED_TRACE(close);
    Key("F12");
    ASSERT_TRUE(testing_support::WaitUntil([this] { return app->orbEditor.IsShown(); })) << "F12 did not open it";
    ASSERT_TRUE(WaitActive(app->orbEditor));
    if (std::string(close) == "Quit") {
      ClickOn(app->orbEditor.btnQuit);
    } else {
      Key("alt+F4");
    }
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !app->orbEditor.IsShown(); })) << "still open";
    EXPECT_TRUE(WaitActive(app->wheelsWindow));
    EXPECT_TRUE(KeepsTheKeys(app->wheelsWindow));
    ASSERT_FALSE(app->shell.ProgramEnded) << "F12 ended the program";
  }
}

// The cities editor, the names editor and the Print window, closed by the window
// manager, give the keys back to the window that opened them.
TEST_F(ActiveWindowScreenTest, AClosedWindowGivesTheKeysBackToItsOpener) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  Report();
  const struct {
    const char* name;
    std::function<void()> showOpener;
    ui::Form& opener;
    std::function<void()> open;
    ui::Form& opened;
  } cases[] = {
      {"cities editor", [this] { people::ShowCitiesWindowAfresh(*app); }, app->geograph,
       [this] { ClickOn(app->geograph.cmdEditList); }, app->longLat},
      {"names editor", [this] { shell::InputCommand(*app); }, app->names,
       [this] { ClickOn(app->names.cmdEditList); }, app->namesEditor},
      {"Print window", [this] { Report(); }, app->dataWindow, [this] { app->dataWindow.mnuPrint.UserClick(); },
       app->printWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.showOpener();
    ASSERT_TRUE(WaitActive(c.opener));
    c.open();
    ASSERT_TRUE(WaitActive(c.opened));
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !renderer->ActivationPending(); }));
    // On a loaded desktop the window manager can drop a key; it is pressed again only
    // while the window it closes still has the keys, so it never reaches the opener.
    ASSERT_TRUE(testing_support::AskUntil(
        [&] {
          if (Active(c.opened)) Key("alt+F4");
        },
        [&] { return !c.opened.IsShown(); }, 3000))
        << "still open";
    EXPECT_TRUE(WaitActive(c.opener));
    EXPECT_TRUE(KeepsTheKeys(c.opener));
  }
}

// F2 opens the Data window, which takes the keys; the user at once clicks the main
// window's title bar: the main window keeps them.
TEST_F(ActiveWindowScreenTest, AClickOnTheMainWindowJustAfterF2LeavesItActive) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  Report();
  ASSERT_TRUE(testing_support::WaitExposed(Window(app->dataWindow)));
  bool clickedWhileAsking = false;
  for (int attempt = 1; attempt <= 3 && !clickedWhileAsking; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    app->mainWindow.SetFocus();
    ASSERT_TRUE(WaitActive(app->mainWindow));
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !renderer->ActivationPending(); }));
    Key("F2");
    ASSERT_TRUE(WaitActive(app->dataWindow));
    QRect frame = testing_support::FrameOnScreen(Window(app->mainWindow)->winId());
    int titleBottom = Window(app->mainWindow)->mapToGlobal(QPoint(0, 0)).y();
    // A slow machine may end the request before the click: the click then proves nothing.
    clickedWhileAsking = renderer->ActivationPending();
    QProcess::execute("xdotool", {"mousemove", QString::number(frame.left() + 60),
                                  QString::number((frame.top() + titleBottom) / 2), "click", "1"});
    QTest::qWait(1500);
    EXPECT_TRUE(Active(app->mainWindow)) << "the Data window took the keys back";
  }
  EXPECT_TRUE(clickedWhileAsking) << "the program had stopped asking for the Data window before each click";
}

TEST_F(ActiveWindowScreenTest, AfterSaveAsTheDataWindowHasTheKeysAndF7ChangesItsFont) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  Report();
  ASSERT_TRUE(WaitActive(app->dataWindow));
  CloseDialogs();
  Key("F6");
  ASSERT_TRUE(testing_support::WaitUntil([this] { return dialogsClosed == 1; })) << "no Save As dialog";
  ASSERT_TRUE(WaitActive(app->dataWindow)) << "the Data window lost the keys to the dialog";
  const double size = app->shell.DataFontSize;
  Key("F7");
  EXPECT_TRUE(testing_support::WaitUntil([&] { return app->shell.DataFontSize > size; }));
  EXPECT_FALSE(app->shell.ProgramEnded);
}

TEST_F(ActiveWindowScreenTest, ARefusedOkLeavesTheMainWindowActiveWithNoFieldFocused) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  shell::InputCommand(*app);
  ASSERT_TRUE(WaitActive(app->names));
  app->inputD.txtLatMin.SetText("75");
  app->inputD.txtLatMin.SetFocus();
  ASSERT_TRUE(WaitActive(app->inputD));
  CloseDialogs();
  app->inputD.cmdOK.Press();
  EXPECT_EQ(dialogsClosed, 1) << "the natal chart refused, chart 2 as its window shows it";
  EXPECT_TRUE(WaitActive(app->mainWindow));
  // The input windows come back behind it: it still has the keys half a second on.
  EXPECT_TRUE(KeepsTheKeys(app->mainWindow)) << "the input windows took the keys";
  EXPECT_EQ(app->desktop.FocusedControl(), nullptr);
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == nullptr || focus->window() == Window(app->mainWindow)) << "a field has the focus";
}

// The user clicks into the box the natal window last focused, while another window
// has the keys: the click selects its text, so what is typed replaces it.
TEST_F(ActiveWindowScreenTest, AClickIntoTheBoxAnInactiveWindowLastFocusedSelectsItsText) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  shell::InputCommand(*app);
  ui::TextBox& box = app->inputD.txtLatMin;
  box.SetText("75");
  box.SetFocus();
  ASSERT_TRUE(WaitActive(app->inputD));
  app->mainWindow.SetFocus();
  ASSERT_TRUE(WaitActive(app->mainWindow));
  QWidget* widget = Window(app->inputD)->WidgetOf(box);
  QPoint at = widget->mapToGlobal(widget->rect().center());
  QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  ASSERT_TRUE(WaitActive(app->inputD));
  Key("4");
  Key("3");
  EXPECT_TRUE(testing_support::WaitUntil([&] { return box.Text() == "43"; })) << box.Text();
}

TEST_F(ActiveWindowScreenTest, AfterTheStartUpNoFrameCoversTheMainMenuAndTheNamesListHasTheKeys) {
  ASSERT_TRUE(windowManager.Running());
  // The start-up waits in the title window until its OK is pressed: the user presses
  // Enter once the title window has the keys and shows its OK. Should Enter not press
  // it, the OK is pressed in the model after a while, so that the start-up ends. The
  // window manager is woken meanwhile, as the waits of these tests do.
  bool enterPressed = false;
  bool pressedForTheUser = false;
  QDeadlineTimer deadline(testing_support::kScreenWaitMs);
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    testing_support::WakeWindowManager();
    if (!app->titleWindow.IsShown()) return;
    if (deadline.hasExpired()) {
      pressedForTheUser = true;
      app->titleWindow.cmdOK.Press();
    } else if (!enterPressed && app->titleWindow.cmdOK.Visible() && Active(app->titleWindow)) {
      enterPressed = true;
      Key("Return");
    }
  });
  user.start(200);
  ASSERT_TRUE(qtfront::DeliverStartUp(*app, renderer->dispatcher()));
  user.stop();
  EXPECT_TRUE(enterPressed) << "the title window never had the keys";
  EXPECT_FALSE(pressedForTheUser) << "Enter did not press the title window's OK";

  EXPECT_TRUE(WaitActive(app->names));
  ASSERT_TRUE(testing_support::WaitExposed(Window(app->mainWindow)));
  std::vector<const ui::Form*> shown;
  for (const ui::Form* form : app->desktop.Forms()) {
    if (form == &app->mainWindow || !form->IsShown()) continue;
    shown.push_back(form);
    ASSERT_TRUE(testing_support::WaitExposed(Window(*form))) << form->Name();
  }
  ASSERT_FALSE(shown.empty());
  std::string covering;
  bool clear = testing_support::WaitUntil([&] {
    QRect titles = MenuTitlesOnScreen();
    covering.clear();
    for (const ui::Form* form : shown) {
      QRect frame = testing_support::FrameOnScreen(Window(*form)->winId());
      if (frame.isNull() || frame.intersects(titles)) covering += form->Name() + " ";
    }
    return !titles.isEmpty() && covering.empty();
  });
  EXPECT_TRUE(clear) << "over the menu titles: " << covering;
  EXPECT_TRUE(Active(app->names)) << "the names list lost the keys";
  EXPECT_EQ(app->desktop.ActiveForm(), &app->names);
}

// The user closes the title window with the window manager: the start-up goes on to
// the main and natal windows.
TEST_F(ActiveWindowScreenTest, TheTitleWindowClosedByTheWindowManagerLetsTheStartUpGoOn) {
  ASSERT_TRUE(windowManager.Running());
  bool closed = false;
  bool closedForTheUser = false;
  QDeadlineTimer deadline(testing_support::kScreenWaitMs);
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    testing_support::WakeWindowManager();
    if (deadline.hasExpired()) {
      // The start-up still waits: it is ended for the user, so that the test fails.
      closedForTheUser = true;
      app->shell.TitleAcknowledged = 1;
      return;
    }
    if (app->titleWindow.IsShown() && Active(app->titleWindow)) {
      closed = true;
      Key("alt+F4");
    }
  });
  user.start(200);
  ASSERT_TRUE(qtfront::DeliverStartUp(*app, renderer->dispatcher()));
  user.stop();
  EXPECT_TRUE(closed) << "the title window never had the keys";
  EXPECT_FALSE(closedForTheUser) << "the start-up still waited for the title window";
  EXPECT_FALSE(app->titleWindow.IsLoaded());
  EXPECT_FALSE(app->shell.ProgramEnded);
  EXPECT_TRUE(testing_support::WaitExposed(Window(app->mainWindow)));
  EXPECT_TRUE(testing_support::WaitExposed(Window(app->inputD)));
}

// Best Days for You asks for the starting year, then for the number of years. Esc on
// the second box, at any moment after it appears, closes it and nothing is computed:
// the window that was active before the first box, asked for again when that box
// closed, never takes the keys from the second.
TEST_F(ActiveWindowScreenTest, EscOnTheSecondPromptOfBestDaysForYouClosesItWhenever) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  shell::InputCommand(*app);
  app->names.NamesOnFile.UserClick(0);
  shell::AppendReportLine(*app, "kept");
  const int lines = app->shell.Report.DataLineCount;
  for (int delayMs : {100, 250, 400, 550, 700, 900, 1100, 1300, 1500, 1750, 2000}) {
    SCOPED_TRACE("Esc " + std::to_string(delayMs) + " ms after the second box appeared");
    ASSERT_TRUE(WaitActive(app->names));
    ASSERT_TRUE(testing_support::WaitUntil([this] { return !renderer->ActivationPending(); }));
    // The user, while the boxes wait: 1985 and Enter in the first once it has the
    // keys, Esc in the second the delay after it is on the screen.
    enum class Stage { FirstBox, SecondBox, Waiting, EscSent, Closed, Stuck } stage = Stage::FirstBox;
    QElapsedTimer clock;
    QElapsedTimer sinceWake;
    sinceWake.start();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      if (sinceWake.elapsed() >= 500) {
        testing_support::WakeWindowManager();
        sinceWake.restart();
      }
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      const QString title = box != nullptr ? box->windowTitle() : QString();
      switch (stage) {
        case Stage::FirstBox:
          if (title == "Starting Year" && QApplication::activeWindow() == box &&
              testing_support::ActiveOnScreen() == box->winId()) {
            QProcess::execute("xdotool", {"key", "ctrl+a", "type", "1985"});
            QProcess::execute("xdotool", {"key", "Return"});
            stage = Stage::SecondBox;
          }
          break;
        case Stage::SecondBox:
          if (title == "Number of Years" && box->windowHandle() != nullptr && box->windowHandle()->isExposed()) {
            clock.start();
            stage = Stage::Waiting;
          }
          break;
        case Stage::Waiting:
          if (clock.elapsed() >= delayMs) {
            QProcess::execute("xdotool", {"key", "Escape"});
            clock.restart();
            stage = Stage::EscSent;
          }
          break;
        case Stage::EscSent:
          if (box == nullptr) {
            stage = Stage::Closed;
          } else if (clock.elapsed() >= 3000) {
            // The Esc was lost: the box is closed for the user, so that the run ends.
            stage = Stage::Stuck;
            box->reject();
          }
          break;
        case Stage::Closed:
        case Stage::Stuck:
          break;
      }
    });
    user.start(20);
    ClickOn(app->names.Command3);
    ASSERT_TRUE(testing_support::WaitUntil([&] { return stage == Stage::Closed || stage == Stage::Stuck; }))
        << "the boxes never came: stage " << static_cast<int>(stage);
    user.stop();
    EXPECT_EQ(stage, Stage::Closed) << "Esc did not close the box";
    EXPECT_EQ(app->shell.Report.DataLineCount, lines) << "the run started";
    EXPECT_FALSE(app->dataWindow.IsShown()) << "a page was shown";
    EXPECT_TRUE(app->names.IsShown());
  }
}

TEST_F(ActiveWindowScreenTest, AMinimisedNatalWindowComesBackWithInput) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  shell::InputCommand(*app);
  // The user types into the natal window, then minimises it.
  app->inputD.SetFocus();
  ASSERT_TRUE(WaitActive(app->inputD));
  ASSERT_TRUE(Minimise(app->inputD));
  shell::InputCommand(*app);
  EXPECT_TRUE(WaitRestored(app->inputD));
  // The names list, shown last, has the keys, also once the window manager has
  // brought the natal window back.
  EXPECT_TRUE(WaitActive(app->names));
  EXPECT_TRUE(testing_support::WaitUntil([this] { return !renderer->ActivationPending(); }));
  EXPECT_TRUE(testing_support::StillHoldsAfterAWhile([this] { return Active(app->names); }))
      << "the names list lost the keys";
}

TEST_F(ActiveWindowScreenTest, AReportIntoAMinimisedDataWindowShowsThePage) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  Report();
  ASSERT_TRUE(Minimise(app->dataWindow));
  app->dataWindow.RichText1.SetText("");
  app->mainWindow.SetFocus();
  ASSERT_TRUE(WaitActive(app->mainWindow));
  ASSERT_EQ(app->dataWindow.GetWindowState(), ui::WindowState::Minimized);
  Key("F2");
  EXPECT_TRUE(WaitRestored(app->dataWindow));
  EXPECT_TRUE(testing_support::WaitUntil([this] { return !app->dataWindow.RichText1.Text().empty(); }))
      << "no page in the Data window";
}

// A client area that really has no height still shows no page.
TEST_F(ActiveWindowScreenTest, ADataWindowWithoutClientHeightShowsNoPage) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  Report();
  ASSERT_TRUE(testing_support::WaitExposed(Window(app->dataWindow)));
  app->dataWindow.RichText1.SetText("");
  ui::Rect outer = app->dataWindow.Geometry();
  app->dataWindow.PlatformGeometry(outer, outer.width, 0);
  shell::NatalDataCommand(*app);
  EXPECT_EQ(app->dataWindow.RichText1.Text(), "");
  EXPECT_EQ(app->dataWindow.GetWindowState(), ui::WindowState::Normal);
}

}  // namespace
