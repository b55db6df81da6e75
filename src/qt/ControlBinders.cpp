#include "qt/ControlBinders.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "qt/CanvasWidget.h"
#include "qt/Text.h"
#include "ui/Buttons.h"
#include "ui/Line.h"
#include "ui/ListBox.h"
#include "ui/Picture.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

namespace qtfront {

QRect ControlBinder::Placement(ui::Control& control) const { return ToPixels(control.Geometry()); }

int FormKeyOf(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return ui::kKeyEnter;
  if (event->key() == Qt::Key_Escape) return ui::kKeyEscape;
  return -1;
}

bool ControlBinder::KeyPress(ui::Control& control, QWidget*, QKeyEvent* event, BinderHost& host) const {
  // Enter and Esc belong to the window (its default and cancel buttons), whatever
  // control has the focus; the widget never sees them.
  int code = FormKeyOf(event);
  if (code < 0) return false;
  host.Deliver(Entry::Input, [&] {
    if (!control.HasFocus()) control.SetFocus();
    host.FormKey(code);
  });
  return true;
}

namespace {

// Model texts keep CR LF line ends; the multi-line editor works with LF. A box in the
// glyph face shows the glyph table's characters for its glyph codes.
QString ToEditor(const std::string& text, const ui::Font& font) {
  QString q = TextFor(font, text);
  q.replace("\r\n", "\n");
  return q;
}

std::string FromEditor(const QString& text) {
  QString q = text;
  q.replace("\n", "\r\n");
  return FromQt(q);
}

// A caret position in a multi-line editor (LF) as a model position (CR LF), and back.
int ModelPosition(const QString& editorText, int position) {
  return position + static_cast<int>(editorText.left(position).count('\n'));
}

int EditorPosition(const std::string& modelText, int position) {
  position = std::clamp(position, 0, static_cast<int>(modelText.size()));
  return position - static_cast<int>(std::count(modelText.begin(), modelText.begin() + position, '\r'));
}

// Text boxes take characters only through the model's key handling: no paste by
// context menu, middle click or drag and drop, no input-method commits.
void LockDownTextInput(QWidget* widget) {
  widget->setContextMenuPolicy(Qt::NoContextMenu);
  widget->setAcceptDrops(false);
  widget->setAttribute(Qt::WA_InputMethodEnabled, false);
}

// The horizontal alignment of a label's caption or a text box's text.
Qt::Alignment HorizontalOf(ui::Alignment alignment) {
  if (alignment == ui::Alignment::Right) return Qt::AlignRight;
  if (alignment == ui::Alignment::Center) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

// The shape of a check box's model value in the widget.
Qt::CheckState CheckStateOf(int value) {
  if (value == 1) return Qt::Checked;
  if (value == 2) return Qt::PartiallyChecked;
  return Qt::Unchecked;
}

class TextBoxBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, BinderHost& host) const override {
    auto& box = static_cast<ui::TextBox&>(control);
    if (box.MultiLine()) {
      auto* edit = new QPlainTextEdit(parent);
      edit->setLineWrapMode(QPlainTextEdit::NoWrap);
      // Tab moves on to the next control, as in every other box: the files these
      // editors hold have no tab characters.
      edit->setTabChangesFocus(true);
      LockDownTextInput(edit);
      LockDownTextInput(edit->viewport());
      QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, &box, &host, edit] {
        if (host.Syncing()) return;
        QString text = edit->toPlainText();
        QTextCursor cursor = edit->textCursor();
        int start = ModelPosition(text, cursor.selectionStart());
        int end = ModelPosition(text, cursor.selectionEnd());
        if (!host.Deliver(Entry::Input, [&] { box.UserEdit(FromEditor(text), start, end - start); }))
          SyncText(box, edit);
      });
      host.AddPart(edit->viewport(), control);
      return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setDragEnabled(false);
    LockDownTextInput(edit);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &box, &host, edit](const QString& text) {
      if (host.Syncing()) return;
      int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      int length = static_cast<int>(edit->selectedText().size());
      if (!host.Deliver(Entry::Input, [&] { box.UserEdit(FromQt(text), start, length); }))
        SyncText(box, edit);
    });
    return edit;
  }

  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    if (prop == ui::Prop::All || prop == ui::Prop::Text || prop == ui::Prop::Selection ||
        prop == ui::Prop::Style || prop == ui::Prop::Font)
      SyncText(static_cast<ui::TextBox&>(control), widget);
  }

  bool BlocksMiddleButton() const override { return true; }
  void DoubleClick(ui::Control& control) const override { static_cast<ui::TextBox&>(control).UserDblClick(); }

  bool KeyPress(ui::Control& control, QWidget* widget, QKeyEvent* event, BinderHost& host) const override {
    auto& box = static_cast<ui::TextBox&>(control);
    int code = -1;
    Qt::KeyboardModifiers mods = event->modifiers();
    if (event->matches(QKeySequence::Paste)) {
      code = ui::kKeyPaste;
    } else if (event->matches(QKeySequence::Copy)) {
      code = ui::kKeyCopy;
    } else if (event->matches(QKeySequence::Cut)) {
      code = ui::kKeyCut;
    } else if (event->key() == Qt::Key_Backspace) {
      code = ui::kKeyBackspace;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      code = ui::kKeyEnter;
    } else if (event->key() == Qt::Key_Escape) {
      code = ui::kKeyEscape;
    } else if (IsPrintable(event) && !(mods & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))) {
      code = KeyCodeOf(event->text()[0]);
      if (code < 0) return true;  // no such character in the code page: the key is eaten
    } else if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event->key() >= Qt::Key_A &&
               event->key() <= Qt::Key_Z) {
      // The toolkit's own Ctrl+letter edits (Ctrl+D, Ctrl+K, Ctrl+H, Ctrl+U, Ctrl+W and
      // their kin) are none of this program's keys: only select-all and undo are left
      // to the box.
      return event->key() != Qt::Key_A && event->key() != Qt::Key_Z;
    } else if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && box.MultiLine() &&
               (mods & (Qt::ControlModifier | Qt::AltModifier))) {
      // Tab and Shift+Tab move the focus; with Ctrl or Alt held the editor would
      // take them as a tab character.
      return true;
    } else {
      // Not a character (arrows, Home, End, page keys, and Delete, whose key carries
      // the character 127 on X): the widget moves or deletes.
      return false;
    }
    host.Deliver(Entry::Input, [&] {
      if (!box.HasFocus()) box.SetFocus();
      TakeSelection(box, widget);
      if (code == ui::kKeyEnter || code == ui::kKeyEscape) {
        host.FormKey(code);
      } else {
        box.UserKey(code);
      }
    });
    return true;
  }

 private:
  static void SyncText(ui::TextBox& box, QWidget* widget) {
    QSignalBlocker block(widget);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      QString text = ToQt(box.Text());
      if (line->text() != text) line->setText(text);
      line->setReadOnly(box.Locked());
      line->setMaxLength(box.MaxLength() > 0 ? box.MaxLength() : 32767);
      line->setAlignment(HorizontalOf(box.GetAlignment()) | Qt::AlignVCenter);
      if (box.SelLength() > 0) {
        line->setSelection(box.SelStart(), box.SelLength());
      } else {
        line->setCursorPosition(box.SelStart());
      }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      QString text = ToEditor(box.Text(), box.GetFont());
      if (edit->toPlainText() != text) edit->setPlainText(text);
      edit->setReadOnly(box.Locked());
      QTextCursor cursor = edit->textCursor();
      // A glyph can take more than one character of the editor: keep the caret inside.
      const int length = static_cast<int>(text.size());
      cursor.setPosition(std::min(length, EditorPosition(box.Text(), box.SelStart())));
      cursor.setPosition(std::min(length, EditorPosition(box.Text(), box.SelStart() + box.SelLength())),
                         QTextCursor::KeepAnchor);
      edit->setTextCursor(cursor);
    }
  }

  // A key whose character is a printable one (not a control character nor DEL).
  static bool IsPrintable(const QKeyEvent* event) {
    if (event->text().isEmpty()) return false;
    char16_t c = event->text()[0].unicode();
    return c >= 32 && c != 127;
  }

  // The widget's caret and selection into the model before a key reaches it.
  static void TakeSelection(ui::TextBox& box, QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      if (line->hasSelectedText()) {
        box.UserSelect(line->selectionStart(), static_cast<int>(line->selectedText().size()));
      } else {
        box.UserSelect(line->cursorPosition(), 0);
      }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      QString text = edit->toPlainText();
      QTextCursor cursor = edit->textCursor();
      int start = ModelPosition(text, cursor.selectionStart());
      int end = ModelPosition(text, cursor.selectionEnd());
      box.UserSelect(start, end - start);
    }
  }
};

// A check box's caption broken at blanks into the lines that fit beside its box,
// when the box is tall enough for more than one line (as a two-line box wraps its
// caption); otherwise the caption as it stands.
QString WrappedCaption(const QString& caption, QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  int room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
  QFontMetrics metrics(box->font());
  if (box->height() < 2 * metrics.lineSpacing() || metrics.horizontalAdvance(caption) <= room) return caption;
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  lines << line;
  return lines.join(QLatin1Char('\n'));
}

class CheckBoxBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, BinderHost& host) const override {
    auto& check = static_cast<ui::CheckBox&>(control);
    auto* w = new QCheckBox(parent);
    QObject::connect(w, &QCheckBox::clicked, w, [&check, &host, w] {
      host.Deliver(Entry::Input, [&] { check.UserClick(); });
      QSignalBlocker block(w);
      w->setCheckState(CheckStateOf(check.Value()));
    });
    return w;
  }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    auto& check = static_cast<ui::CheckBox&>(control);
    auto* w = static_cast<QCheckBox*>(widget);
    bool all = prop == ui::Prop::All;
    if (all || prop == ui::Prop::Caption || prop == ui::Prop::Geometry || prop == ui::Prop::Font)
      w->setText(WrappedCaption(ToQt(check.Caption()), w));
    if (all || prop == ui::Prop::Value) {
      w->setTristate(check.Value() == 2);
      w->setCheckState(CheckStateOf(check.Value()));
    }
  }
};

class OptionButtonBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, BinderHost& host) const override {
    auto& option = static_cast<ui::OptionButton&>(control);
    auto* w = new QRadioButton(parent);
    w->setAutoExclusive(false);  // the model keeps the group exclusive
    QObject::connect(w, &QRadioButton::toggled, w, [&option, &host, w](bool on) {
      if (host.Syncing()) return;
      if (on) host.Deliver(Entry::Input, [&] { option.UserClick(); });
      QSignalBlocker block(w);
      w->setChecked(option.Value());
    });
    return w;
  }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    auto& option = static_cast<ui::OptionButton&>(control);
    auto* w = static_cast<QRadioButton*>(widget);
    if (prop == ui::Prop::All || prop == ui::Prop::Caption) w->setText(ToQt(option.Caption()));
    if (prop == ui::Prop::All || prop == ui::Prop::Value) w->setChecked(option.Value());
  }
};

class CommandButtonBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, BinderHost& host) const override {
    auto& button = static_cast<ui::CommandButton&>(control);
    auto* w = new QPushButton(parent);
    QObject::connect(w, &QPushButton::clicked, w,
                     [&button, &host] { host.Deliver(Entry::Input, [&] { button.Press(); }); });
    return w;
  }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    if (prop == ui::Prop::All || prop == ui::Prop::Caption)
      static_cast<QPushButton*>(widget)->setText(ToQt(static_cast<ui::CommandButton&>(control).Caption()));
  }
};

class LabelBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control&, QWidget* parent, BinderHost&) const override {
    auto* w = new QLabel(parent);
    w->setWordWrap(true);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return w;
  }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    auto& label = static_cast<ui::Label&>(control);
    auto* w = static_cast<QLabel*>(widget);
    bool all = prop == ui::Prop::All;
    if (all || prop == ui::Prop::Caption) w->setText(ToQt(label.Caption()));
    if (all || prop == ui::Prop::Style) {
      w->setAlignment(HorizontalOf(label.GetAlignment()) | Qt::AlignTop);
      w->setFrameShape(label.Bordered() ? QFrame::Box : QFrame::NoFrame);
      QPalette pal = w->palette();
      pal.setColor(QPalette::WindowText, ToQColor(label.ForeColor()));
      // A label with a ground of its own paints it; one without lets its container show.
      std::optional<ui::Color> ground = label.BackColor();
      if (ground) pal.setColor(QPalette::Window, ToQColor(*ground));
      w->setAutoFillBackground(ground.has_value());
      w->setPalette(pal);
    }
  }
  void Click(ui::Control& control) const override { static_cast<ui::Label&>(control).UserClick(); }
  void DoubleClick(ui::Control& control) const override { static_cast<ui::Label&>(control).UserDblClick(); }
};

class FrameBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control&, QWidget* parent, BinderHost&) const override { return new QGroupBox(parent); }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    if (prop == ui::Prop::All || prop == ui::Prop::Caption)
      static_cast<QGroupBox*>(widget)->setTitle(ToQt(static_cast<ui::Frame&>(control).Caption()));
  }
};

// A list that tells when the user puts the highlight on a row: a key that moves it
// (arrows, page keys, Home, End, type-ahead), or a left click, also on the row that
// was highlighted already. The release that ends a double click is no further click.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // onRow: the user chose a row (a key that moved, a click on a row); false for a
  // release beside the rows, which may still have moved the highlight by a drag.
  std::function<void(bool onRow)> userChose;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && userChose) userChose(true);
  }
  void focusInEvent(QFocusEvent* event) override {
    // The view makes its first row the current one when it gets the focus with none
    // selected; the list has no row then, so the first Down must reach the first row.
    int before = currentRow();
    QListWidget::focusInEvent(event);
    if (currentRow() != before) {
      QSignalBlocker block(this);
      setCurrentRow(before);
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // A second press on another row counts as a new press, and its release as a click.
    endsDoubleClick_ = indexAt(event->position().toPoint()) == currentIndex();
    QListWidget::mouseDoubleClickEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (std::exchange(endsDoubleClick_, false)) return;
    if (userChose) userChose(indexAt(event->position().toPoint()).isValid());
  }

 private:
  bool endsDoubleClick_ = false;
};

class ListBoxBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, BinderHost& host) const override {
    auto& list = static_cast<ui::ListBox&>(control);
    auto* w = new ListWidget(parent);
    // The highlighted row and the list's index never differ: every row the user
    // reaches is clicked in the model.
    w->userChose = [&list, &host, w](bool onRow) {
      if (host.Syncing() || w->currentRow() < 0) return;
      if (!onRow && w->currentRow() == list.ListIndex()) return;
      if (!host.Deliver(Entry::Input, [&] { list.UserClick(w->currentRow()); }) ||
          w->currentRow() != list.ListIndex()) {
        QSignalBlocker block(w);
        w->setCurrentRow(list.ListIndex());
      }
    };
    // The first click of a double click has raised Click already.
    QObject::connect(w, &QListWidget::itemDoubleClicked, w, [&list, &host] {
      if (host.Syncing()) return;
      host.Deliver(Entry::Input, [&] {
        if (list.Enabled() && list.onDblClick) list.onDblClick();
      });
    });
    return w;
  }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    auto& list = static_cast<ui::ListBox&>(control);
    auto* w = static_cast<QListWidget*>(widget);
    // Rows changed while the list's redraw was off wait for it to come back on.
    bool pending = w->property(kPending).toBool();
    if (prop == ui::Prop::All || prop == ui::Prop::List || (prop == ui::Prop::Redraw && pending)) {
      if (!list.Redraw()) {
        w->setProperty(kPending, true);
      } else {
        w->setProperty(kPending, false);
        w->clear();
        QStringList rows;
        for (const ui::ListRow& row : list.Rows()) rows << ToQt(row.text);
        w->addItems(rows);
        w->setCurrentRow(list.ListIndex());
      }
    }
    if (prop == ui::Prop::ListIndex) w->setCurrentRow(list.ListIndex());
    if (prop == ui::Prop::Redraw) w->setUpdatesEnabled(list.Redraw());
  }
  bool KeyPress(ui::Control& control, QWidget* widget, QKeyEvent* key, BinderHost& host) const override {
    if (ControlBinder::KeyPress(control, widget, key, host)) return true;
    if (!key->text().isEmpty() && key->text()[0].unicode() >= 32) {
      int code = KeyCodeOf(key->text()[0]);
      host.Deliver(Entry::Input, [&] { static_cast<ui::ListBox&>(control).UserKey(code); });
    }
    return false;
  }

 private:
  static constexpr const char* kPending = "rowsPending";
};

class PictureBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, BinderHost&) const override {
    auto* w = new CanvasWidget(static_cast<ui::Picture&>(control).canvas(), parent);
    w->setMouseTracking(true);  // moves without a button held reach MouseMove
    return w;
  }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    auto* w = static_cast<CanvasWidget*>(widget);
    if (prop == ui::Prop::All || prop == ui::Prop::Style)
      w->SetBackground(static_cast<ui::Picture&>(control).BackColor());
    if (prop == ui::Prop::All || prop == ui::Prop::Drawing) w->update();
  }
  void Click(ui::Control& control) const override { static_cast<ui::Picture&>(control).UserClick(); }
};

// The timer has no widget: the renderer runs it.
class TimerBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control&, QWidget*, BinderHost&) const override { return nullptr; }
  void Sync(ui::Control&, QWidget*, ui::Prop) const override {}
};

// A line drawn on a widget just large enough to hold it; it takes no mouse input.
class LineWidget : public QWidget {
 public:
  LineWidget(ui::Line& line, QWidget* parent) : QWidget(parent), line_(line) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

  // The widget's place: the box around both ends, widened by the pen.
  static QRect Around(const ui::Line& line) {
    int pen = std::max(1, line.BorderWidth());
    int x1 = ToPixels(line.X1()), y1 = ToPixels(line.Y1()), x2 = ToPixels(line.X2()),
        y2 = ToPixels(line.Y2());
    QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    return box.adjusted(-pen, -pen, pen, pen);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(ToQColor(line_.BorderColor()));
    pen.setWidth(std::max(1, line_.BorderWidth()));
    painter.setPen(pen);
    QPoint origin = Around(line_).topLeft();
    painter.drawLine(QPoint(ToPixels(line_.X1()), ToPixels(line_.Y1())) - origin,
                     QPoint(ToPixels(line_.X2()), ToPixels(line_.Y2())) - origin);
  }

 private:
  ui::Line& line_;
};

class LineBinder : public ControlBinder {
 public:
  QWidget* Create(ui::Control& control, QWidget* parent, BinderHost&) const override {
    return new LineWidget(static_cast<ui::Line&>(control), parent);
  }
  void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const override {
    if (prop == ui::Prop::All || prop == ui::Prop::Geometry || prop == ui::Prop::Style) {
      widget->setGeometry(Placement(control));
      widget->update();
    }
  }
  QRect Placement(ui::Control& control) const override {
    return LineWidget::Around(static_cast<ui::Line&>(control));
  }
};

}  // namespace

const ControlBinder& BinderFor(ui::ControlKind kind) {
  static const TextBoxBinder textBox;
  static const CheckBoxBinder checkBox;
  static const OptionButtonBinder optionButton;
  static const CommandButtonBinder commandButton;
  static const LabelBinder label;
  static const FrameBinder frame;
  static const ListBoxBinder listBox;
  static const PictureBinder picture;
  static const TimerBinder timer;
  static const LineBinder line;
  switch (kind) {
    case ui::ControlKind::TextBox:
      return textBox;
    case ui::ControlKind::CheckBox:
      return checkBox;
    case ui::ControlKind::OptionButton:
      return optionButton;
    case ui::ControlKind::CommandButton:
      return commandButton;
    case ui::ControlKind::Label:
      return label;
    case ui::ControlKind::Frame:
      return frame;
    case ui::ControlKind::ListBox:
      return listBox;
    case ui::ControlKind::Picture:
      return picture;
    case ui::ControlKind::Timer:
      return timer;
    case ui::ControlKind::Line:
      return line;
  }
  return timer;
}

}  // namespace qtfront
