// GUI smoke tests: model forms shown as real Qt widgets on the offscreen platform.
// A user's click or key reaches the model's handler (a filtered key is eaten), a
// model write reaches the widget without echoing back, and writes to a hidden
// window cost no widget update.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/QtPlatform.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "shell/ReportOutput.h"
#include "search/ParamsWindow.h"
#include "wheels/AspectListWindow.h"
#include "wheels/WheelsWindow.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace {

using testing_support::AppTest;
using testing_support::TestPlatform;

// Drives ui::Form models and the Qt widgets made from them in both directions: clicks and keys
// sent to a widget must arrive at the model's handlers, and writes to the model must show in the
// widget. The first tests use a small form whose handlers only count their calls, held by a
// fixture with its own desktop and renderer; the later ones show the application's own windows. A
// form has to be shown before its widgets are looked up, since the lookup goes through the window
// the renderer holds for it. Modal boxes block their caller, so the tests queue a zero-delay timer
// first, which answers the box from inside its own event loop.
class DigitsForm : public ui::Form {
 public:
  explicit DigitsForm(ui::Desktop& desktop)
      : ui::Form(desktop, "DigitsForm"),
        txtDigits(*this, "txtDigits"),
        chkOn(*this, "chkOn"),
        optA(*this, "optA"),
        optB(*this, "optB"),
        cmdGo(*this, "cmdGo"),
        mnuRun(*this, "mnuRun") {
    SetCaption("Digits");
    SetGeometry({0, 0, 6000, 4000});
    txtDigits.Move(120, 120, 2400, 300);
    chkOn.Move(120, 600, 2400, 300);
    chkOn.SetCaption("On");
    optA.Move(120, 1000, 1200, 300);
    optA.SetValue(true);
    optB.Move(1400, 1000, 1200, 300);
    cmdGo.Move(120, 1500, 1200, 400);
    cmdGo.SetCaption("Go");
    mnuRun.SetCaption("&Run");
    mnuRun.SetShortcut("F9");
    // The key arrives by reference, and setting it to 0 eats it before the text changes. Backspace
    // has to be let through by name, because it is not a digit and would otherwise be eaten too.
    // The count goes up before the filter, so refused keys are counted as well.
    txtDigits.onKeyPress = [this](int& key) {
      ++keyPresses;
      if ((key < '0' || key > '9') && key != ui::kKeyBackspace) key = 0;
    };
    // Counts each Change the model raises, whether typing or a SetText call caused it; a widget
    // that echoed a write back would show up here as an extra count.
    txtDigits.onChange = [this] { ++changes; };
    chkOn.onClick = [this] { ++checkClicks; };
    optB.onClick = [this] { ++optionClicks; };
    cmdGo.onClick = [this] { ++goClicks; };
    mnuRun.onClick = [this] { ++menuClicks; };
  }

  ui::TextBox txtDigits;
  ui::CheckBox chkOn;
  ui::OptionButton optA;
  ui::OptionButton optB;
  ui::CommandButton cmdGo;
  ui::MenuItem mnuRun;
  int keyPresses = 0, changes = 0, checkClicks = 0, optionClicks = 0, goClicks = 0, menuClicks = 0;
};

// The order of the members matters: the desktop is built from the platform, and the form and the
// renderer from the desktop. They are destroyed in reverse, so the renderer goes before the form
// and the desktop it works on.
class FrontEndTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  ui::Desktop desktop{platform};
  DigitsForm form{desktop};
  qtfront::FormRenderer renderer{desktop};

  // Design ends only after the form with all its controls and the renderer exist, and before a
  // test body shows anything.
  FrontEndTest() { desktop.EndDesign(); }

  qtfront::FormWindow* Window() { return renderer.WindowOf(form); }
  // Gives null when the control's widget is of another class than W, so a null check on the result
  // also checks the kind of widget. The window itself is not checked here, so the form must have
  // been shown first.
  template <class W>
  W* Widget(const ui::Control& control) {
    return qobject_cast<W*>(Window()->WidgetOf(control));
  }
};

TEST_F(FrontEndTest, AFormsControlsAndMenusRenderAsWidgets) {
  form.Show();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->windowTitle(), "Digits");
  auto* box = Widget<QLineEdit>(form.txtDigits);
  ASSERT_NE(box, nullptr);
  // Left and top are 120 / 15 = 8, the width 2400 / 15 = 160 and the height 300 / 15 = 20.
  EXPECT_EQ(box->geometry(), QRect(8, 8, 160, 20)) << "twips become pixels at 15 a pixel";
  ASSERT_NE(Widget<QCheckBox>(form.chkOn), nullptr);
  EXPECT_EQ(Widget<QCheckBox>(form.chkOn)->text(), "On");
  EXPECT_TRUE(Widget<QRadioButton>(form.optA)->isChecked());
  EXPECT_EQ(Widget<QPushButton>(form.cmdGo)->text(), "Go");
  QAction* run = Window()->ActionOf(form.mnuRun);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->text(), "&Run");
  EXPECT_EQ(run->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(platform.messages.size(), 0u);
}

TEST_F(FrontEndTest, UserInputReachesTheModelsHandlersAndFilteredKeysAreEaten) {
  form.Show();
  auto* box = Widget<QLineEdit>(form.txtDigits);
  box->setFocus();
  // The handler runs for all three characters, but the "a" becomes 0, so the count is 3 while the
  // text is "12".
  QTest::keyClicks(box, "1a2");
  EXPECT_EQ(form.keyPresses, 3);
  EXPECT_EQ(form.txtDigits.Text(), "12");
  EXPECT_EQ(box->text(), "12") << "the eaten key never reached the widget";
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(form.txtDigits.Text(), "1");
  // With the caret in front of the "1", the 9 typed next gives "91"; a model that merely appended
  // characters would hold "19".
  QTest::keyClick(box, Qt::Key_Home);  // not a character: the widget moves its caret
  QTest::keyClicks(box, "9");
  EXPECT_EQ(form.txtDigits.Text(), "91");

  QTest::mouseClick(Widget<QPushButton>(form.cmdGo), Qt::LeftButton);
  EXPECT_EQ(form.goClicks, 1);
  // The point is near the left edge, over the box's mark. The default is the widget's centre, here
  // x = 80 of 160 pixels, which lies beyond the short caption, where a check box does not take the
  // click.
  QTest::mouseClick(Widget<QCheckBox>(form.chkOn), Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(form.checkClicks, 1);
  EXPECT_EQ(form.chkOn.Value(), 1);
  // optA starts out chosen, so this one click must both raise optB's Click and clear optA, in the
  // model and in its widget.
  QTest::mouseClick(Widget<QRadioButton>(form.optB), Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(form.optionClicks, 1);
  EXPECT_FALSE(form.optA.Value());
  EXPECT_FALSE(Widget<QRadioButton>(form.optA)->isChecked())
      << "the model's group exclusion reaches the widgets";
  Window()->ActionOf(form.mnuRun)->trigger();
  EXPECT_EQ(form.menuClicks, 1);
}

TEST_F(FrontEndTest, AModelWriteReachesTheWidgetWithoutEchoingBack) {
  form.Show();
  // SetText raises Change by itself, so one is the right count: 0 would mean the write went
  // unnoticed, 2 that the widget reported it back.
  form.txtDigits.SetText("345");
  EXPECT_EQ(Widget<QLineEdit>(form.txtDigits)->text(), "345");
  EXPECT_EQ(form.changes, 1) << "the widget's update raised no second Change";
  // A write to the value raises Click just as a user's click does, again exactly once.
  form.chkOn.SetValue(1);
  EXPECT_TRUE(Widget<QCheckBox>(form.chkOn)->isChecked());
  EXPECT_EQ(form.checkClicks, 1);
  form.cmdGo.SetCaption("Stop");
  EXPECT_EQ(Widget<QPushButton>(form.cmdGo)->text(), "Stop");
  form.mnuRun.SetEnabled(false);
  EXPECT_FALSE(Window()->ActionOf(form.mnuRun)->isEnabled());
}

// The form is shown once before it is hidden, so its widgets exist and could be updated. The 1002
// writes that follow must leave the renderer's update count unchanged, and the next Show must
// bring over the last state only: "999" from the loop, the tick and the caption.
TEST_F(FrontEndTest, WritesToAHiddenWindowCostNoWidgetUpdateUntilItIsShown) {
  form.Show();
  form.Hide();
  long before = renderer.WidgetUpdates();
  for (int i = 0; i < 1000; ++i) form.txtDigits.SetText(std::to_string(i));
  form.chkOn.SetValue(1);
  form.SetCaption("Later");
  EXPECT_EQ(renderer.WidgetUpdates(), before);
  form.Show();
  EXPECT_EQ(Widget<QLineEdit>(form.txtDigits)->text(), "999");
  EXPECT_TRUE(Widget<QCheckBox>(form.chkOn)->isChecked());
  EXPECT_EQ(Window()->windowTitle(), "Later");
}

TEST_F(FrontEndTest, ClosingTheWindowUnloadsTheForm) {
  form.Show();
  form.txtDigits.SetText("77");
  Window()->close();
  EXPECT_FALSE(form.IsLoaded());
  // The window is still looked up and used after the form is unloaded, so the renderer has to keep
  // it beyond the close.
  EXPECT_FALSE(Window()->isVisible());
}

// A window whose close box only hides it keeps what the user set for its next show.
TEST_F(FrontEndTest, ClosingAWindowWhoseCloseBoxHidesItKeepsWhatWasSet) {
  // This flag is the one difference from the test before: the same close then leaves the form
  // loaded, and the text survives until the next Show.
  form.closeBoxHides = true;
  form.Show();
  form.txtDigits.SetText("77");
  Window()->close();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_FALSE(form.IsShown());
  EXPECT_FALSE(Window()->isVisible());
  form.Show();
  EXPECT_EQ(Widget<QLineEdit>(form.txtDigits)->text(), "77");
}

TEST_F(FrontEndTest, NoInputCloseRequestOrTimerTickReachesTheModelDuringALongRun) {
  ui::Form ticking(desktop, "Ticking");
  ui::Timer tmrTick(ticking, "tmrTick");
  // The fixture ended the design before this form existed, so the form has to end its own.
  ticking.EndDesign();
  int ticks = 0;
  tmrTick.onTimer = [&ticks] { ++ticks; };
  form.Show();
  Window()->activateWindow();
  // The F9 shortcut works only in an active window. Without this wait, the check that F9 does
  // nothing during the run would pass for the wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  auto* box = Widget<QLineEdit>(form.txtDigits);
  box->setFocus();

  desktop.BeginLongRun();
  // Set only once the run has begun, so no tick can come before it and spoil the count of zero.
  tmrTick.SetInterval(1);
  QTest::keyClicks(box, "12");
  QTest::mouseClick(Widget<QPushButton>(form.cmdGo), Qt::LeftButton);
  QTest::keyClick(Window(), Qt::Key_F9);
  Window()->close();
  // A timer started after the model's, with the same interval: once it has ticked a
  // few times, the model's timer would have too.
  int witnessTicks = 0;
  QTimer witness;
  QObject::connect(&witness, &QTimer::timeout, [&witnessTicks] { ++witnessTicks; });
  witness.start(1);
  // The wait also runs the event loop, so input that was merely queued would have its chance to
  // arrive before the checks below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return witnessTicks >= 3; }, 5000));
  EXPECT_EQ(form.keyPresses, 0);
  EXPECT_EQ(form.txtDigits.Text(), "");
  EXPECT_EQ(form.goClicks, 0);
  EXPECT_EQ(form.menuClicks, 0);
  EXPECT_TRUE(form.IsShown()) << "the close request was refused";
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(ticks, 0);
  desktop.EndLongRun();

  // Input from the run must have been dropped, not held back: if it were replayed now, the text
  // would be "1212" and the button's count 2.
  QTest::keyClicks(box, "12");
  EXPECT_EQ(form.txtDigits.Text(), "12");
  QTest::mouseClick(Widget<QPushButton>(form.cmdGo), Qt::LeftButton);
  EXPECT_EQ(form.goClicks, 1);
  QTest::keyClick(Window(), Qt::Key_F9);
  EXPECT_EQ(form.menuClicks, 1);
  // The timer ticks now without its interval being set again, so the run only held it back.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
  ticking.Unload();
}

TEST_F(FrontEndTest, EndingTheProgramStopsTheEventLoopThoughWindowsRefuseToClose) {
  qtfront::QtPlatform desktopPlatform;
  form.Show();
  // Queued rather than called directly, because a request to quit has an effect only once exec()
  // is running. The exit code tells the two ways out apart: 0 from EndProgram, 1 from the
  // five-second fallback.
  QTimer::singleShot(0, [&] { desktopPlatform.EndProgram(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // the test's own way out
  EXPECT_EQ(QApplication::exec(), 0);
}

// Adds nothing to the application fixture; each test builds the renderer, platform or dispatcher
// it needs.
class ProgramWindowsTest : public AppTest {};

TEST_F(ProgramWindowsTest, FocusSettlesBetweenSeveralWindows) {
  // A focus change that the window system reports is not sent back to it: windows
  // shown together must not hand the activation to and fro for ever.
  qtfront::FormRenderer renderer(app->desktop);
  int activations = 0;
  // The casts give the three different window classes one common pointer type, which a braced list
  // in a for loop needs.
  for (ui::Form* form : {static_cast<ui::Form*>(&app->inputD), static_cast<ui::Form*>(&app->inputD1),
                         static_cast<ui::Form*>(&app->names)}) {
    form->onActivate = [&activations] { ++activations; };
  }
  app->inputD.Show();
  app->names.SetFocus();
  qtfront::FormWindow* names = renderer.WindowOf(app->names);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == names; }, 5000));
  // Once the window system has delivered what is pending, the activations stop: more
  // passes of the event loop add none, and the window the model chose stays active.
  auto deliverPending = [] {
    // Handling one event can post another, so a single pass is not enough; two windows passing the
    // activation between them would raise the count with every pass.
    for (int pass = 0; pass < 50; ++pass) QApplication::processEvents(QEventLoop::AllEvents);
  };
  deliverPending();
  // Only the difference between two rounds is checked, as the number of activations needed to
  // settle depends on the window system.
  const int settled = activations;
  deliverPending();
  EXPECT_EQ(activations, settled) << "the windows still hand the activation to and fro";
  EXPECT_EQ(QApplication::activeWindow(), names);
}

TEST_F(ProgramWindowsTest, MenuItemsCaptionedWithADashAreBareSeparators) {
  qtfront::FormRenderer renderer(app->desktop);
  app->mainWindow.Show();
  qtfront::FormWindow* main = renderer.WindowOf(app->mainWindow);
  int separators = 0;
  for (ui::MenuItem* item : app->mainWindow.AllMenuItems()) {
    if (item->Caption() != "-") continue;
    ++separators;
    QAction* action = main->ActionOf(*item);
    ASSERT_NE(action, nullptr) << item->Name();
    EXPECT_TRUE(action->isSeparator()) << item->Name();
    EXPECT_TRUE(action->text().isEmpty()) << item->Name() << ": a separator's text is drawn beside it";
  }
  // Without a lower bound the test would pass even if no item matched and the loop checked
  // nothing.
  EXPECT_GE(separators, 3);
}

TEST_F(ProgramWindowsTest, BoxesOpenCentredOverTheWindowTheUserWorksInNeverOverTheMenuBar) {
  qtfront::FormRenderer renderer(app->desktop);
  qtfront::QtPlatform desktopPlatform;
  desktopPlatform.SetRenderer(&renderer);
  app->mainWindow.Show();
  app->inputD.Show();
  QWidget* main = renderer.WindowOf(app->mainWindow);
  QWidget* input = renderer.WindowOf(app->inputD);
  // The natal window, shown last, takes the keys; then the user goes to the main window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(input));
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  // A click on a label of the natal window, which takes no focus: the main window stays active.
  QTest::mouseClick(renderer.WindowOf(app->inputD)->WidgetOf(app->inputD.lblName), Qt::LeftButton);
  const std::function<void()> boxes[] = {
      [&] {
        desktopPlatform.MessageBox({"Please fill in a value for birth hour.", "Warning!", ui::MsgButtons::OK,
                                    ui::MsgIcon::Information, std::nullopt});
      },
      [&] { desktopPlatform.InputBox("Enter the complete path", "Where?", ""); },
  };
  for (const auto& show : boxes) {
    QRect box;
    // Queued before the box is shown, since show() returns only when the box is closed. It notes
    // the box's frame and then closes it; if no modal box is found, the rectangle stays null and
    // the assertion below fails.
    QTimer::singleShot(0, [&box] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      box = modal->frameGeometry();
      modal->close();
    });
    show();
    ASSERT_FALSE(box.isNull());
    EXPECT_FALSE(box.intersects(main->frameGeometry())) << "over the main window's menu bar";
    // A box that fits wholly inside the natal window must be centred on it; otherwise the centre
    // of that window's screen is expected.
    QRect centredOn =
        input->frameGeometry().contains(box) ? input->frameGeometry() : input->screen()->availableGeometry();
    // Integer centres can be off by a pixel in each direction, which adds up to a distance of 2.
    EXPECT_LE((box.center() - centredOn.center()).manhattanLength(), 2);
  }
}

// The desktop's input box tells Cancel and its close box from an OK with an empty text.
TEST_F(ProgramWindowsTest, TheInputBoxTellsCancelFromAnEmptyOk) {
  qtfront::QtPlatform desktopPlatform;
  struct Case {
    const char* what;
    const char* typed;
    bool accept;
    bool close;
    ui::InputAnswer answer;
  };
  // An OK with a cleared text and a Cancel both give an empty text, so only the cancelled flag
  // tells them apart. Cancel must return neither the typed "1985" nor the offered "2026".
  const Case cases[] = {
      {"OK with a year", "1985", true, false, {"1985", false}},
      {"OK with the text cleared", "", true, false, {"", false}},
      {"Cancel over a year", "1985", false, false, {"", true}},
      {"the close box", "", false, true, {"", true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool found = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      found = true;
      box->setTextValue(QString::fromLatin1(c.typed));
      if (c.close) {
        box->close();
      } else if (c.accept) {
        box->accept();
      } else {
        box->reject();
      }
    });
    const ui::InputAnswer answer = desktopPlatform.InputBox("Enter starting year:", "Starting Year", "2026");
    EXPECT_TRUE(found);
    EXPECT_EQ(answer.text, c.answer.text);
    EXPECT_EQ(answer.cancelled, c.answer.cancelled);
  }
}

TEST_F(ProgramWindowsTest, TheMainWindowAndADataPageShow) {
  qtfront::FormRenderer renderer(app->desktop);
  app->mainWindow.Show();
  ASSERT_NE(renderer.WindowOf(app->mainWindow), nullptr);
  EXPECT_EQ(renderer.WindowOf(app->mainWindow)->objectName(), "KOUPLERA");

  // The line is first set in the report state, then appended to the output, and only then is the
  // page shown; the widget must have all of it, with the blank lines at its end.
  app->shell.Report.OutputLine = "Chart data";
  shell::AppendOutputLine(*app);
  shell::ShowOutputPage(*app);
  qtfront::FormWindow* data = renderer.WindowOf(app->dataWindow);
  ASSERT_NE(data, nullptr);
  auto* view = qobject_cast<QPlainTextEdit*>(data->WidgetOf(app->dataWindow.RichText1));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->toPlainText(), "Chart data\n\n\n");
  EXPECT_EQ(data->windowTitle(), "KoupLera (Tropical zodiac) - Data");
}

// A names file chosen with Change List while the names window is shown: its rows come
// into the list at once with its redraw off, and the widget shows them in the model's
// order as soon as the list draws again; a row picked then loads its own record.
TEST_F(ProgramWindowsTest, ANamesFileChosenWithChangeListShowsInTheListAtOnce) {
  qtfront::FormRenderer renderer(app->desktop);
  const char* const names[] = {"M Bob", "f ann", "F Bob", "m bob", "F Ann", "M BOB", "M Bob"};
  std::string file;
  for (int k = 0; k < 7; ++k) {
    // The third field numbers the records from 1.05 to 7.05, so the birth hour tells which record
    // was loaded even where the names are equal.
    file += std::string(names[k]) + ",05 Mar 1960," + std::to_string(k + 1) + ".05,P,5,74.00,40.43,\r\n";
  }
  // Binary mode keeps the "\r\n" line ends exactly as written on every platform.
  std::ofstream(folder.path() / "REPEATS.FIL", std::ios::binary) << file;
  app->names.Show();
  ui::ListBox& list = app->names.NamesOnFile;
  auto* widget = qobject_cast<QListWidget*>(renderer.WindowOf(app->names)->WidgetOf(list));
  ASSERT_NE(widget, nullptr);
  // The answer is arranged before the press, because the chooser opens and closes within Press().
  PickInChooserWhenAsked("REPEATS.FIL");
  app->names.cmdNewFileList.Press();
  ASSERT_EQ(list.ListCount(), 7);
  // Letter case does not count in the order, so record 2, "f ann", stays ahead of record 5, "F
  // Ann". After them come record 3 and then the men in file order: 1, 4, 6 and 7.
  EXPECT_EQ(list.List(0), "f ann") << "equal names keep their file order";
  EXPECT_TRUE(widget->updatesEnabled());
  ASSERT_EQ(widget->count(), list.ListCount());
  for (int i = 0; i < list.ListCount(); ++i) {
    EXPECT_EQ(widget->item(i)->text().toStdString(), list.List(i)) << i;
  }
  EXPECT_EQ(widget->currentRow(), list.ListIndex());
  // The last of the four men named Bob in some letter case is the file's last record.
  list.SetListIndex(6);
  EXPECT_EQ(widget->currentRow(), 6);
  // Row 6 holds record 7, whose time field 7.05 gives the hour 7; a list that mixed up rows and
  // records would load another hour.
  EXPECT_EQ(app->inputD.txtBirthHour.Text(), "7");
}

TEST_F(ProgramWindowsTest, EachTitleBarAsksForTheButtonsItsWindowHasAndKeepsTitleAndCloseBox) {
  // The windows are built directly, without a renderer, and are never shown, as only their flags
  // are read. These three objects are declared outside the loop so that they outlive each window
  // that uses them.
  qtfront::Dispatcher dispatcher(app->desktop);
  qtfront::UserPresses presses;
  qtfront::KnownFrame frame;
  app->shell.OrbFilePath = app->ProgramFile("NATAL.ORB").string();  // the aspect list's load reads it
  // The buttons are given by customised hints: the window manager shows only those.
  const struct {
    ui::Form& form;
    bool min, max, close;
  } cases[] = {
      {app->wheelsWindow, false, true, true},
      {app->aspectList, false, false, true},
      {app->dataWindow, false, true, true},
      {app->inputD, false, false, true},
      {app->mainWindow, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form.Name());
    qtfront::FormWindow window(c.form, dispatcher, presses, frame);
    Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.min);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.max);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
  }
}

TEST_F(ProgramWindowsTest, TheParametersWindowsThresholdBoxesCentreTheirNumbers) {
  qtfront::FormRenderer renderer(app->desktop);
  app->params.Show();
  for (ui::TextBox* box : {&app->params.txtHarmonyNeeded, &app->params.Text1}) {
    SCOPED_TRACE(box->Name());
    EXPECT_EQ(box->GetAlignment(), ui::Alignment::Center);
    auto* edit = qobject_cast<QLineEdit*>(renderer.WindowOf(app->params)->WidgetOf(*box));
    ASSERT_NE(edit, nullptr);
    // The widget's alignment also carries a vertical part, which has to be masked off before
    // comparing.
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  }
  // A box that stays left-aligned shows that centring is set for the two threshold boxes and is
  // not simply what every text box has.
  EXPECT_EQ(app->inputD.txtName.GetAlignment(), ui::Alignment::Left);
}

}  // namespace
