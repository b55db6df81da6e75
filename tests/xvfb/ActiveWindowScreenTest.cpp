// The window the user sees gets the keys, on a desktop with a window manager and the
// program's real dialogs: after a wheel command F12 edits the orbs instead of ending
// the program, after Save As F7 changes the Data window's font, a refused OK leaves
// the main window active with no field focused, the aspect list leaves the keys with
// the wheel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/QtPlatform.h"
#include "shell/DataWindow.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/TextFileEditor.h"
#include "support/TestSupport.h"
#include "wheels/AspectListWindow.h"
#include "wheels/WheelsWindow.h"
#include "xvfb/WindowManager.h"
#include "xvfb/ScreenWaits.h"

namespace {

class ActiveWindowScreenTest : public ::testing::Test {
 protected:
  ActiveWindowScreenTest() {
    testing_support::FillProgramFolder(folder.path());
    app = std::make_unique<App>(platform, folder.path());
    renderer = std::make_unique<qtfront::FormRenderer>(app->desktop);
    platform.SetRenderer(renderer.get());
  }
  ~ActiveWindowScreenTest() override { platform.SetRenderer(nullptr); }

  qtfront::FormWindow* Window(const ui::Form& form) const { return renderer->WindowOf(form); }

  // The window the X server has the keyboard focus in.
  static unsigned long FocusedOnScreen() {
    QProcess process;
    process.start("xdotool", {"getactivewindow"});
    if (!process.waitForFinished(5000)) return 0;
    return process.readAllStandardOutput().trimmed().toULong();
  }
  // The form's window is the active one, for the window manager and for the program.
  bool Active(const ui::Form& form) const {
    qtfront::FormWindow* window = Window(form);
    return window != nullptr && FocusedOnScreen() == window->winId() && QApplication::activeWindow() == window;
  }
  ::testing::AssertionResult WaitActive(const ui::Form& form) {
    if (testing_support::WaitUntil([&] { return Active(form); })) return ::testing::AssertionSuccess();
    QWidget* active = QApplication::activeWindow();
    unsigned long focused = FocusedOnScreen();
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

  void Report() {
    shell::InputCommand(*app);
    app->inputD.cmdOK.Press();
  }

  testing_support::WindowManager windowManager;
  testing_support::TempFolder folder;
  qtfront::QtPlatform platform;
  std::unique_ptr<App> app;
  std::unique_ptr<qtfront::FormRenderer> renderer;
  std::unique_ptr<QTimer> closer_;
  int dialogsClosed = 0;
};

TEST_F(ActiveWindowScreenTest, AfterEachWheelCommandTheWheelHasTheKeysAndF12EditsTheOrbs) {
  ASSERT_TRUE(windowManager.Running());
  app->mainWindow.Show();
  Report();
  for (const char* command : {"F9", "F8", "F11"}) {
    SCOPED_TRACE(command);
    app->mainWindow.SetFocus();
    ASSERT_TRUE(WaitActive(app->mainWindow));
    Key(command);
    ASSERT_TRUE(WaitActive(app->wheelsWindow)) << "the wheel window does not have the keys";
    Key("F12");
    EXPECT_TRUE(testing_support::WaitUntil([this] { return app->orbEditor.IsShown(); }));
    EXPECT_FALSE(app->shell.ProgramEnded) << "F12 ended the program";
    app->orbEditor.Unload();
  }
  // The aspect list stands in front of the wheel, which keeps the keys.
  app->wheelsWindow.SetFocus();
  ASSERT_TRUE(WaitActive(app->wheelsWindow));
  app->wheelsWindow.mnuAspects.UserClick();
  ASSERT_TRUE(testing_support::WaitExposed(Window(app->aspectList)));
  QTest::qWait(500);
  EXPECT_TRUE(WaitActive(app->wheelsWindow));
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
  EXPECT_EQ(dialogsClosed, 1);
  EXPECT_TRUE(WaitActive(app->mainWindow));
  EXPECT_EQ(app->desktop.FocusedControl(), nullptr);
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == nullptr || focus->window() == Window(app->mainWindow)) << "a field has the focus";
}

}  // namespace
