// Every window of the program, rendered as real widgets: each control's caption or
// text shows whole in its widget at the default font, and the lists show their
// rows without scrolling sideways.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/TimeZoneList.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/Text.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Static.h"

namespace {

using testing_support::AppTest;

// A caption as a button shows it: "&" marks the access key, "&&" is one "&".
QString Shown(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) shown += QLatin1Char('&');
      ++i;
      if (i >= caption.size()) break;
      if (caption[i] == QLatin1Char('&')) continue;
    }
    shown += caption[i];
  }
  return shown;
}

// Where a button's text goes, as the widget's style lays it out.
QRect ButtonTextRoom(QAbstractButton* button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.iconSize = button->iconSize();
  return button->style()->subElementRect(element, &option, button);
}

// Why a widget does not show its text whole, or "" when it does.
std::string Misfit(QWidget* widget) {
  QFontMetrics metrics = widget->fontMetrics();
  auto tooSmall = [&](const QString& text, int need, const QRect& room) -> std::string {
    if (need <= room.width() && metrics.height() <= room.height()) return {};
    return "\"" + text.toStdString() + "\" needs " + std::to_string(need) + "x" +
           std::to_string(metrics.height()) + " px, has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
  };
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    // A tall box may show its caption on several lines.
    QStringList lines = Shown(check->text()).split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest == 0) return {};
    QRect room = ButtonTextRoom(check, QStyle::SE_CheckBoxContents);
    int tall = static_cast<int>(lines.size()) * metrics.lineSpacing();
    if (widest <= room.width() && tall <= room.height()) return {};
    return "\"" + check->text().toStdString() + "\" needs " + std::to_string(widest) + "x" +
           std::to_string(tall) + " px, has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
  }
  if (auto* option = qobject_cast<QRadioButton*>(widget)) {
    QString text = Shown(option->text());
    if (text.isEmpty()) return {};
    return tooSmall(text, metrics.horizontalAdvance(text),
                    ButtonTextRoom(option, QStyle::SE_RadioButtonContents));
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QString text = Shown(button->text());
    if (text.isEmpty()) return {};
    return tooSmall(text, metrics.horizontalAdvance(text),
                    ButtonTextRoom(button, QStyle::SE_PushButtonContents));
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QString text = edit->text();
    if (text.isEmpty()) return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    room.adjust(2, 1, -2, -1);  // the line edit's own margin around its text
    // The caret stands after the last character.
    return tooSmall(text, metrics.horizontalAdvance(text) + 1, room);
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    QString text = label->text();
    if (text.isEmpty()) return {};
    int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    Qt::Alignment align = label->alignment();
    if (indent > 0) {
      if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
      if (align & Qt::AlignRight) room.setRight(room.right() - indent);
      if (align & Qt::AlignTop) room.setTop(room.top() + indent);
      if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    int flags = static_cast<int>(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QRect need = metrics.boundingRect(room, flags, text);
    if (need.width() <= room.width() && need.height() <= room.height()) return {};
    return "\"" + text.toStdString() + "\" needs " + std::to_string(need.width()) + "x" +
           std::to_string(need.height()) + " px, has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
  }
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    QString text = Shown(frame->title());
    if (text.isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    QRect label =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    return tooSmall(text, metrics.horizontalAdvance(text), label.intersected(frame->rect()));
  }
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    // Every row whole in the list's viewport, beside its vertical scroll bar.
    int room = list->viewport()->width();
    int widest = 0;
    QString widestRow;
    for (int row = 0; row < list->count(); ++row) {
      QString text = list->item(row)->text();
      int need = list->visualItemRect(list->item(row)).left() < 0
                     ? 0
                     : metrics.horizontalAdvance(text) +
                           2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
      if (need > widest) {
        widest = need;
        widestRow = text;
      }
    }
    if (widest <= room && list->horizontalScrollBar()->maximum() == 0) return {};
    return "row \"" + widestRow.toStdString() + "\" needs " + std::to_string(widest) + " px, has " +
           std::to_string(room) + " (sideways scroll " +
           std::to_string(list->horizontalScrollBar()->maximum()) + ")";
  }
  return {};
}

class LayoutFitTest : public AppTest {
 protected:
  // Every control of a shown form that does not show its text whole, one line each.
  std::vector<std::string> Offenders(qtfront::FormRenderer& renderer, ui::Form& form) {
    std::vector<std::string> offenders;
    qtfront::FormWindow* window = renderer.WindowOf(form);
    if (window == nullptr) return {form.Name() + ": no window"};
    QApplication::processEvents();
    for (ui::Control* control : form.Controls()) {
      QWidget* widget = window->WidgetOf(*control);
      if (widget == nullptr) continue;
      std::string why = Misfit(widget);
      // A control that reaches past its window or frame is cut by it.
      QWidget* parent = widget->parentWidget();
      if (why.empty() && control->Kind() != ui::ControlKind::Line && parent != nullptr &&
          !parent->rect().contains(widget->geometry()))
        why = "reaches past its container";
      if (!why.empty()) offenders.push_back(form.Name() + "." + control->Name() + ": " + why);
    }
    return offenders;
  }

  static std::string Listed(const std::vector<std::string>& offenders) {
    std::string text;
    for (const std::string& line : offenders) text += "\n  " + line;
    return text;
  }
};

TEST_F(LayoutFitTest, EveryCaptionAndBoxOfEveryWindowShowsWhole) {
  qtfront::FormRenderer renderer(app->desktop);
  // The second person's name is the caption of "2nd Person", and the e-mail box
  // shows the person's address: the shipped file's longest name, with its address,
  // must show whole.
  app->inputD1.Show();
  app->inputD1.chk2ndPerson.SetValue(1);
  const std::vector<ui::ListRow>& rows = app->names.NamesOnFile.Rows();
  auto longest = std::max_element(rows.begin(), rows.end(), [](const ui::ListRow& a, const ui::ListRow& b) {
    return a.text.size() < b.text.size();
  });
  ASSERT_NE(longest, rows.end());
  app->names.NamesOnFile.SetListIndex(static_cast<int>(longest - rows.begin()));
  ASSERT_EQ(app->inputD1.chk2ndPerson.Caption(), "F Leonie Marchetti");
  ASSERT_EQ(app->inputD1.txtDiurnalEmail.Text(), "leonie.m@example.org");
  // The aspect list reads the orb file that start-up names.
  app->shell.OrbFilePath = app->ProgramFile("NATAL.ORB").string();
  std::vector<std::string> offenders;
  for (ui::Form* form : app->desktop.Forms()) {
    form->Show();
    for (const std::string& line : Offenders(renderer, *form)) offenders.push_back(line);
    form->Hide();
  }
  EXPECT_TRUE(offenders.empty()) << offenders.size()
                                 << " controls do not show their text whole:" << Listed(offenders);
}

}  // namespace

TEST_F(LayoutFitTest, WindowsShownSideBySideLeaveEachOtherUncovered) {
  qtfront::FormRenderer renderer(app->desktop);
  app->inputD.Show();           // its load shows the names and the second-chart windows
  app->names.Command1.Press();  // the cities window takes the names window's turn
  ASSERT_TRUE(app->geograph.IsShown());
  std::vector<ui::Form*> shown = {&app->inputD, &app->inputD1, &app->geograph};
  QApplication::processEvents();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      QRect a = renderer.WindowOf(*shown[i])->frameGeometry();
      QRect b = renderer.WindowOf(*shown[j])->frameGeometry();
      EXPECT_FALSE(a.intersects(b)) << shown[i]->Name() << " and " << shown[j]->Name() << " overlap";
    }
  }
  app->geograph.Command1.Press();  // and back to the names window
  ASSERT_TRUE(app->names.IsShown());
  EXPECT_FALSE(renderer.WindowOf(app->names)
                   ->frameGeometry()
                   .intersects(renderer.WindowOf(app->inputD1)->frameGeometry()));
  EXPECT_FALSE(renderer.WindowOf(app->names)
                   ->frameGeometry()
                   .intersects(renderer.WindowOf(app->inputD)->frameGeometry()));
}

TEST_F(LayoutFitTest, TheLinksOfBothInputWindowsShowTheirGrayGround) {
  qtfront::FormRenderer renderer(app->desktop);
  app->inputD.Show();
  for (ui::Form* form : {static_cast<ui::Form*>(&app->inputD), static_cast<ui::Form*>(&app->inputD1)}) {
    for (const char* name : {"Label1", "Label2"}) {
      ui::Control* link = nullptr;
      for (ui::Control* control : form->Controls()) {
        if (control->Name() == name) link = control;
      }
      ASSERT_NE(link, nullptr);
      QWidget* widget = renderer.WindowOf(*form)->WidgetOf(*link);
      QImage image = widget->grab().toImage();
      // Inside the border, clear of the centred text.
      EXPECT_EQ(image.pixelColor(3, image.height() / 2), QColor(0xC0, 0xC0, 0xC0))
          << form->Name() << "." << name;
    }
  }
  // A label without a ground of its own shows the window's.
  QWidget* plain = renderer.WindowOf(app->inputD)->WidgetOf(app->inputD.lblName);
  EXPECT_FALSE(plain->autoFillBackground());
}
