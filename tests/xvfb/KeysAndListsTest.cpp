// Keys and lists in real widgets of this window system: the text widgets' own
// Ctrl+letter edits (Ctrl+D, Ctrl+K, Ctrl+H, Ctrl+U, Ctrl+W) change nothing in the
// program's boxes while copy and paste still work, every character typed over a
// selected text stays, and a row of a list reached by the keyboard is clicked in the
// model as a row clicked with the mouse. The About window closes on a click on its
// text as on its empty part, and on Esc.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>
#include <string_view>

#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "shell/DataWindow.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/SmallWindows.h"
#include "support/InputFixture.h"
#include "support/TestSupport.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "xvfb/ScreenFixture.h"
#include "xvfb/ScreenWaits.h"

namespace {

using testing_support::AppTest;
using testing_support::InputTest;

class KeysAndListsTest : public testing_support::OnScreen<AppTest> {
 protected:
  QWidget* WidgetOf(const ui::Control& control) {
    return renderer->WindowOf(control.Owner())->WidgetOf(control);
  }
  QString WidgetText(const ui::TextBox& box) {
    QWidget* widget = WidgetOf(box);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
  }
  int Caret(const ui::TextBox& box) {
    QWidget* widget = WidgetOf(box);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->cursorPosition();
    return qobject_cast<QPlainTextEdit*>(widget)->textCursor().position();
  }
};

TEST_F(KeysAndListsTest, TheToolkitsCtrlLetterEditsChangeNoBoxWhileCopyAndPasteWork) {
  app->mainWindow.Show();
  app->dataWindow.Show();
  app->inputD.Show();
  app->namesEditor.Show();
  // The names editor, shown last, takes the keys before the user goes elsewhere.
  ASSERT_TRUE(QTest::qWaitForWindowActive(renderer->WindowOf(app->namesEditor), testing_support::kScreenWaitMs));
  // The main window's Ctrl+D and Ctrl+K act there only, not in the other windows.
  int mainKeys = 0;
  app->mainWindow.mnuDataCosmodynes.onClick = [&mainKeys] { ++mainKeys; };
  app->mainWindow.mnuDataCosmodynesEveryMinute.onClick = [&mainKeys] { ++mainKeys; };
  struct Case {
    const char* name;
    ui::TextBox& box;
    std::string text;
  };
  const Case cases[] = {
      {"Data window", app->dataWindow.RichText1, "abc\r\ndef\r\n"},
      {"input box", app->inputD.txtName, "abcdef"},
      {"names editor", app->namesEditor.txtContent, "abc\r\ndef\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* widget = WidgetOf(c.box);
    ASSERT_TRUE(testing_support::MakeActive(widget->window()));
    widget->setFocus(Qt::OtherFocusReason);
    c.box.SetText(c.text);
    c.box.SetSelStart(1);
    c.box.SetSelLength(0);
    const QString shown = WidgetText(c.box);
    for (Qt::Key key : {Qt::Key_D, Qt::Key_K, Qt::Key_H, Qt::Key_U, Qt::Key_W}) {
      SCOPED_TRACE(QKeySequence(key | Qt::ControlModifier).toString().toStdString());
      QTest::keyClick(widget, key, Qt::ControlModifier);
      EXPECT_EQ(c.box.Text(), c.text);
      EXPECT_EQ(WidgetText(c.box), shown);
      EXPECT_EQ(Caret(c.box), 1);
    }
    // Copy the second character, then paste it after the third.
    c.box.SetSelStart(1);
    c.box.SetSelLength(1);
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform.ClipboardText(), "b");
    c.box.SetSelLength(0);
    c.box.SetSelStart(3);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.box.Text(), "abcb" + c.text.substr(3));
  }
  EXPECT_EQ(mainKeys, 0);
}

class TypingTest : public testing_support::OnScreen<InputTest> {
 protected:
  QWidget* WidgetOf(const ui::Control& control) {
    return renderer->WindowOf(control.Owner())->WidgetOf(control);
  }
  // Gives the box the focus with a click on it, or with Tab from the widget before it.
  void Focus(ui::TextBox& box, bool byClick) {
    QWidget* widget = WidgetOf(box);
    if (byClick) {
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    } else {
      QWidget* before = widget->previousInFocusChain();
      while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled())
        before = before->previousInFocusChain();
      before->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(before, Qt::Key_Tab);
    }
    ASSERT_TRUE(widget->hasFocus());
  }
};

TEST_F(TypingTest, EveryCharacterTypedOverTheSelectedTextStays) {
  people::NatalInputWindow& w = app->inputD;
  const auto cases = testing_support::TypingOverSelectionCases(w);
  QWidget* window = renderer->WindowOf(w);
  ASSERT_TRUE(testing_support::MakeActive(window));
  platform.clipboard = "A";
  for (bool byClick : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (byClick ? ", focused by a click" : ", focused by Tab"));
      c.box.SetText(c.before);
      int changes = 0;
      auto rule = c.box.onChange;
      c.box.onChange = [&] {
        ++changes;
        if (rule) rule();
      };
      WidgetOf(w.txtEmail)->setFocus(Qt::OtherFocusReason);
      Focus(c.box, byClick);
      auto* line = qobject_cast<QLineEdit*>(WidgetOf(c.box));
      ASSERT_EQ(line->selectedText().toStdString(), c.before);
      for (std::string_view rest = c.typed; !rest.empty();) {
        if (rest.substr(0, 2) == "^V") {
          QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
          rest.remove_prefix(2);
        } else {
          QTest::keyClick(line, rest[0]);
          rest.remove_prefix(1);
        }
      }
      EXPECT_EQ(c.box.Text(), c.after);
      EXPECT_EQ(line->text().toStdString(), c.after);
      EXPECT_FALSE(line->hasSelectedText());
      EXPECT_EQ(line->cursorPosition(), static_cast<int>(std::string(c.after).size()));
      EXPECT_EQ(changes, c.changes);
      c.box.onChange = rule;
    }
  }
}

TEST_F(KeysAndListsTest, TheFirstDownInTheNamesListLoadsTheFirstPerson) {
  shell::InputCommand(*app);
  ui::ListBox& list = app->names.NamesOnFile;
  ASSERT_GT(list.ListCount(), 1);
  ASSERT_EQ(list.ListIndex(), -1);
  auto* widget = qobject_cast<QListWidget*>(WidgetOf(list));
  QWidget* window = widget->window();
  ASSERT_TRUE(testing_support::MakeActive(window));
  // The list is reached with Tab from the button above it.
  WidgetOf(app->names.Command1)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(WidgetOf(app->names.Command1), Qt::Key_Tab);
  ASSERT_TRUE(widget->hasFocus());
  QTest::keyClick(widget, Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(widget->currentRow(), 0);
  EXPECT_NE(list.SelectedText().find(app->inputD.txtName.Text()), std::string::npos)
      << list.SelectedText() << " / " << app->inputD.txtName.Text();
}

TEST_F(KeysAndListsTest, ARowReachedByTheKeyboardLoadsItsPersonAndAClickLoadsOnce) {
  shell::InputCommand(*app);
  ui::ListBox& list = app->names.NamesOnFile;
  ASSERT_GT(list.ListCount(), 3);
  int clicks = 0;
  auto pick = list.onClick;
  list.onClick = [&] {
    ++clicks;
    pick();
  };
  auto* widget = qobject_cast<QListWidget*>(WidgetOf(list));
  ASSERT_NE(widget, nullptr);
  widget->setFocus(Qt::OtherFocusReason);
  auto loaded = [&] { return list.SelectedText().find(app->inputD.txtName.Text()) != std::string::npos; };

  const struct {
    const char* keys;
    Qt::Key key;
  } moves[] = {{"Down", Qt::Key_Down}, {"Down", Qt::Key_Down}, {"End", Qt::Key_End},
               {"Up", Qt::Key_Up},     {"Home", Qt::Key_Home}, {"Page Down", Qt::Key_PageDown}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.keys);
    int before = clicks;
    int row = list.ListIndex();
    QTest::keyClick(widget, move.key);
    EXPECT_EQ(widget->currentRow(), list.ListIndex()) << "the highlight and the list's index differ";
    if (list.ListIndex() != row) {
      EXPECT_EQ(clicks, before + 1);
      EXPECT_TRUE(loaded()) << list.SelectedText() << " / " << app->inputD.txtName.Text();
    }
  }

  // Type-ahead finds a row by its first letters.
  QTest::qWait(1000);  // a new search, not the continuation of a former one
  QTest::keyClicks(widget, "F Mabel");
  EXPECT_EQ(list.SelectedText().rfind("F Mabel", 0), 0u) << list.SelectedText();
  EXPECT_EQ(widget->currentRow(), list.ListIndex());
  EXPECT_TRUE(loaded());

  // A click loads once, also on the row already selected.
  QListWidgetItem* item = widget->item(1);
  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    int before = clicks;
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(item).center());
    EXPECT_EQ(clicks, before + 1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(loaded());
  }
}

TEST_F(KeysAndListsTest, AClickOnTheAboutWindowsTextOrEscClosesIt) {
  app->mainWindow.Show();
  shell::AboutWindow& about = app->aboutWindow;
  for (bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc" : "a click on the text");
    about.Show();
    QWidget* window = renderer->WindowOf(about);
    ASSERT_TRUE(testing_support::MakeActive(window));
    if (esc) {
      QTest::keyClick(window, Qt::Key_Escape);
    } else {
      QWidget* label = WidgetOf(about.lblNotice1);
      QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    }
    EXPECT_TRUE(testing_support::WaitUntil([&] { return !about.IsLoaded(); }));
    EXPECT_TRUE(testing_support::WaitUntil([&] { return !window->isVisible(); }));
  }
}

}  // namespace
