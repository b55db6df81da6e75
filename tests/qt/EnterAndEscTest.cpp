// Enter and Esc in real widgets: in a window with a default button Enter presses it
// from whatever holds the focus (a text box, a list, a check box, an option button,
// the window itself) but another command button, which takes Enter itself; Esc
// presses the cancel button where there is one and nothing where there is none; a
// multi-line editor keeps Enter for its line breaks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/TimeZoneList.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "search/ParamsWindow.h"
#include "shell/FileChooser.h"
#include "shell/SmallWindows.h"
#include "shell/TextFileEditor.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

namespace {

using testing_support::AppTest;

class EnterAndEscTest : public AppTest {
 protected:
  qtfront::FormRenderer renderer{app->desktop};
  std::vector<std::string> pressed;

  // Shows the window with each of its command buttons telling its presses only.
  qtfront::FormWindow& ShowCounting(ui::Form& form) {
    form.Show();
    for (ui::Control* control : form.Controls()) {
      if (auto* button = dynamic_cast<ui::CommandButton*>(control))
        button->onClick = [this, button] { pressed.push_back(button->Name()); };
    }
    qtfront::FormWindow& window = *renderer.WindowOf(form);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
  }

  // Puts the focus on the control's widget, or on the window itself (nullptr), and
  // returns the widget that then takes the keys.
  QWidget* Focus(qtfront::FormWindow& window, ui::Control* control) {
    if (control == nullptr) {
      if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
      app->desktop.MoveFocus(nullptr);
      return &window;
    }
    QWidget* widget = window.WidgetOf(*control);
    widget->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(widget->hasFocus());
    EXPECT_TRUE(control->HasFocus());
    return widget;
  }

  // The buttons pressed by one key.
  std::vector<std::string> Press(QWidget* target, Qt::Key key) {
    pressed.clear();
    QTest::keyClick(target, key);
    return pressed;
  }
};

using Names = std::vector<std::string>;

TEST_F(EnterAndEscTest, EnterAndEscPressTheirButtonsFromEveryKindOfControl) {
  app->titleWindow.cmdOK.SetVisible(true);  // as the start-up shows it
  shell::FileChooser& chooser = app->fileChooser;
  const struct {
    ui::Form& form;
    const char* enter;
    const char* esc;  // "": no cancel button, Esc presses nothing
    std::vector<ui::Control*> focus;
    ui::CommandButton* other;  // a button that takes Enter itself
  } cases[] = {
      {app->titleWindow, "cmdOK", "", {nullptr}, nullptr},
      {app->tipWindow, "cmdOK", "cmdOK", {nullptr}, &app->tipWindow.cmdNextTip},
      {app->inputD,
       "cmdOK",
       "",
       {&app->inputD.txtName, &app->inputD.optPM, &app->inputD.optAM, nullptr},
       &app->inputD.cmdNow},
      {app->names,
       "cmdNewFileList",
       "",
       {&app->names.NamesOnFile, &app->names.Check1, &app->names.Text2, nullptr},
       &app->names.cmdEditList},
      {app->geograph,
       "cmdNewFileList",
       "",
       {&app->geograph.CitiesOnFile, nullptr},
       &app->geograph.cmdEditList},
      {app->timeZone, "Command1", "Command1", {&app->timeZone.lstTimeZones, nullptr}, nullptr},
      {chooser,
       "cmdSelect",
       "cmdCancel",
       {&chooser.drvList, &chooser.dirList, &chooser.filList, nullptr},
       &chooser.cmdCancel},
      {app->params,
       "Command1",
       "",
       {&app->params.Text1, &app->params.Check(5), &app->params.optSame, nullptr},
       &app->params.Command2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form.Name());
    qtfront::FormWindow& window = ShowCounting(c.form);
    for (ui::Control* control : c.focus) {
      SCOPED_TRACE(control == nullptr ? std::string("the window itself") : control->Name());
      EXPECT_EQ(Press(Focus(window, control), Qt::Key_Return), Names{c.enter});
      EXPECT_EQ(Press(Focus(window, control), Qt::Key_Enter), Names{c.enter}) << "the keypad's Enter";
      EXPECT_EQ(Press(Focus(window, control), Qt::Key_Escape), *c.esc ? Names{c.esc} : Names{});
    }
    if (c.other != nullptr) {
      SCOPED_TRACE(c.other->Name());
      EXPECT_EQ(Press(Focus(window, c.other), Qt::Key_Return), Names{c.other->Name()});
      EXPECT_EQ(Press(Focus(window, c.other), Qt::Key_Escape), *c.esc ? Names{c.esc} : Names{});
    }
    c.form.Hide();
  }
}

TEST_F(EnterAndEscTest, EnterInTheNamesEditorBreaksTheLine) {
  qtfront::FormWindow& window = ShowCounting(app->namesEditor);
  ui::TextBox& box = app->namesEditor.txtContent;
  box.SetText("ab");
  QWidget* widget = Focus(window, &box);
  box.SetSelStart(1);
  EXPECT_EQ(Press(widget, Qt::Key_Return), Names{});
  EXPECT_EQ(box.Text(), "a\r\nb");
}

}  // namespace
