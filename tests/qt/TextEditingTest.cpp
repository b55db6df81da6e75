// Editing in real text widgets as a user does it: keys without a character (Delete,
// arrows, Home, End, page keys) edit or move in the widget and never reach the text
// as a character, while KeyPress still sees Backspace and the control characters; a
// click that gives a box the focus selects what its focus handler selects, a further
// click places the caret; Tab in a multi-line box moves the focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

namespace {

using testing_support::TestPlatform;

// A free box, a digits-only box and a multi-line box, each recording the key codes
// its KeyPress sees. The two single-line boxes select their text on the focus.
class EditForm : public ui::Form {
 public:
  explicit EditForm(ui::Desktop& desktop)
      : ui::Form(desktop, "EditForm"),
        txtName(*this, "txtName"),
        txtDigits(*this, "txtDigits"),
        txtMemo(*this, "txtMemo"),
        cmdSave(*this, "cmdSave") {
    SetCaption("Edit");
    SetGeometry({0, 0, 7200, 6000});
    txtName.Move(120, 120, 3000, 300);
    txtDigits.Move(120, 600, 3000, 300);
    txtMemo.Move(120, 1100, 4500, 2000);
    txtMemo.SetMultiLine(true);
    cmdSave.Move(120, 3300, 1200, 400);
    cmdSave.SetCaption("Save");
    txtDigits.onKeyPress = [this](int& key) {
      keys.push_back(key);
      if ((key < '0' || key > '9') && key != ui::kKeyBackspace) key = 0;
    };
    txtName.onKeyPress = [this](int& key) { keys.push_back(key); };
    txtMemo.onKeyPress = [this](int& key) { keys.push_back(key); };
    txtName.onGotFocus = [this] { txtName.SelectAll(); };
    txtDigits.onGotFocus = [this] { txtDigits.SelectAll(); };
  }

  ui::TextBox txtName;
  ui::TextBox txtDigits;
  ui::TextBox txtMemo;
  ui::CommandButton cmdSave;
  std::vector<int> keys;
};

class TextEditingTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  ui::Desktop desktop{platform};
  EditForm form{desktop};
  qtfront::FormRenderer renderer{desktop};

  TextEditingTest() {
    desktop.EndDesign();
    form.Show();
    Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
  }

  qtfront::FormWindow* Window() { return renderer.WindowOf(form); }
  QWidget* WidgetOf(const ui::Control& control) { return Window()->WidgetOf(control); }
  // The widget that takes the keys and clicks: a multi-line box's viewport.
  QWidget* Surface(const ui::TextBox& box) {
    QWidget* widget = WidgetOf(box);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->viewport();
    return widget;
  }
  QString WidgetText(const ui::TextBox& box) {
    QWidget* widget = WidgetOf(box);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
  }
  QString WidgetSelection(const ui::TextBox& box) {
    QWidget* widget = WidgetOf(box);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->selectedText();
    return qobject_cast<QPlainTextEdit*>(widget)->textCursor().selectedText();
  }
  // A key as the X keyboard delivers it: Delete carries the character 0x7F.
  static void Press(QWidget* widget, Qt::Key key) {
    QString text = key == Qt::Key_Delete ? QString(QChar(0x7F)) : QString();
    QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
  }
  void Focus(ui::TextBox& box) {
    WidgetOf(box)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WidgetOf(box)->hasFocus());
  }
};

TEST_F(TextEditingTest, KeysWithoutACharacterEditInTheWidgetAndNeverBecomeText) {
  for (ui::TextBox* box : {&form.txtName, &form.txtDigits, &form.txtMemo}) {
    SCOPED_TRACE(box->Name());
    box->SetText("12345");
    Focus(*box);
    form.keys.clear();
    QWidget* keys = WidgetOf(*box);
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home,
                        Qt::Key_Left, Qt::Key_Right, Qt::Key_Right}) {
      Press(keys, key);
    }
    EXPECT_EQ(box->Text(), "12345") << "moving the caret changes no text";
    Press(keys, Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "1245") << "Delete removes the character after the caret";
    EXPECT_EQ(WidgetText(*box), "1245");
    EXPECT_TRUE(form.keys.empty()) << "KeyPress saw " << form.keys.size() << " keys, first "
                                   << (form.keys.empty() ? 0 : form.keys.front());
    QTest::keyClicks(keys, "9");
    EXPECT_EQ(box->Text(), "12945") << "the caret stayed where Delete left it";
    QTest::keyClick(keys, Qt::Key_Backspace);
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.keys, (std::vector<int>{'9', ui::kKeyBackspace, ui::kKeyPaste}));
    EXPECT_EQ(box->Text().find('\x7f'), std::string::npos);
  }
}

TEST_F(TextEditingTest, ModelTextKeepsNoDeleteCharacter) {
  form.txtName.SetText("ab");
  form.txtName.UserSelect(1, 0);
  form.txtName.UserKey(127);
  EXPECT_EQ(form.txtName.Text(), "ab");
}

TEST_F(TextEditingTest, AClickThatGivesABoxTheFocusSelectsItsTextAFurtherClickPlacesTheCaret) {
  form.txtName.SetText("Ann");
  form.txtDigits.SetText("9");
  Focus(form.txtName);
  QTest::mouseClick(WidgetOf(form.txtDigits), Qt::LeftButton, {}, QPoint(60, 10));
  ASSERT_TRUE(WidgetOf(form.txtDigits)->hasFocus());
  EXPECT_EQ(WidgetSelection(form.txtDigits), "9");
  QTest::keyClicks(WidgetOf(form.txtDigits), "2");
  EXPECT_EQ(form.txtDigits.Text(), "2") << "the typed digit replaced the selected one";

  // Now focused: the click at the left edge puts the caret before the digit.
  QTest::mouseClick(WidgetOf(form.txtDigits), Qt::LeftButton, {}, QPoint(2, 10));
  EXPECT_EQ(WidgetSelection(form.txtDigits), "");
  QTest::keyClicks(WidgetOf(form.txtDigits), "7");
  EXPECT_EQ(form.txtDigits.Text(), "72");

  // A box whose focus selects nothing takes the caret where it was clicked.
  form.txtMemo.SetText("line");
  QTest::mouseClick(Surface(form.txtMemo), Qt::LeftButton, {}, QPoint(2, 8));
  ASSERT_TRUE(WidgetOf(form.txtMemo)->hasFocus());
  EXPECT_EQ(WidgetSelection(form.txtMemo), "");
  QTest::keyClicks(WidgetOf(form.txtMemo), "x");
  EXPECT_EQ(form.txtMemo.Text(), "xline");

  // Back to the first box by a click: its whole text is selected again.
  QTest::mouseClick(WidgetOf(form.txtName), Qt::LeftButton, {}, QPoint(4, 10));
  EXPECT_EQ(WidgetSelection(form.txtName), "Ann");
  EXPECT_EQ(form.txtName.SelLength(), 3);
}

TEST_F(TextEditingTest, TabInAMultiLineBoxMovesTheFocusAndInsertsNothing) {
  form.txtMemo.SetText("A 1\r\nB 2\r\n");
  Focus(form.txtMemo);
  QTest::keyClick(WidgetOf(form.txtMemo), Qt::Key_End);
  QTest::keyClick(WidgetOf(form.txtMemo), Qt::Key_Tab);
  EXPECT_EQ(form.txtMemo.Text(), "A 1\r\nB 2\r\n");
  EXPECT_FALSE(WidgetOf(form.txtMemo)->hasFocus()) << "Tab moved the focus on";
  Focus(form.txtMemo);
  QTest::keyClick(WidgetOf(form.txtMemo), Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClick(WidgetOf(form.txtMemo), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.txtMemo.Text().find('\t'), std::string::npos);
}

}  // namespace
