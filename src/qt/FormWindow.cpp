#include "qt/FormWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "qt/CanvasWidget.h"
#include "qt/Text.h"
#include "ui/Buttons.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/Static.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace qtfront {

namespace {

// Model texts keep CR LF line ends; the multi-line editor works with LF.
QString ToEditor(const std::string& text) {
  QString q = ToQt(text);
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

ui::MouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return ui::MouseButton::Right;
  if (button == Qt::MiddleButton) return ui::MouseButton::Middle;
  return ui::MouseButton::Left;
}

// Text boxes take characters only through the model's key handling: no paste by
// context menu, middle click or drag and drop, no input-method commits.
void LockDownTextInput(QWidget* widget) {
  widget->setContextMenuPolicy(Qt::NoContextMenu);
  widget->setAcceptDrops(false);
  widget->setAttribute(Qt::WA_InputMethodEnabled, false);
}

// The shape of a check box's model value in the widget.
Qt::CheckState CheckStateOf(int value) {
  if (value == 1) return Qt::Checked;
  if (value == 2) return Qt::PartiallyChecked;
  return Qt::Unchecked;
}

constexpr double kDecorationWidth = ui::Form::kFrameWidthTwips;
constexpr double kDecorationHeight = ui::Form::kFrameHeightTwips;

}  // namespace

FormWindow::FormWindow(ui::Form& form) : form_(form) {
  ++syncing_;
  setObjectName(QString::fromStdString(form.Name()));
  client_ = new CanvasWidget(form.canvas(), this);
  client_->installEventFilter(this);
  setCentralWidget(client_);
  for (ui::Control* control : form.Controls()) CreateWidget(*control);
  BuildMenus();
  if (!form.showInTaskbar) setWindowFlag(Qt::Tool, true);
  if (!form.minButton) setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  if (!form.maxButton) setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  if (!form.controlBox) setWindowFlag(Qt::WindowCloseButtonHint, false);
  client_->SetBackground(form.backColor);
  --syncing_;
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormWindow::ActionOf(const ui::MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

QWidget* FormWindow::CreateWidget(ui::Control& control) {
  if (QWidget* existing = WidgetOf(control)) return existing;
  if (dynamic_cast<ui::Timer*>(&control) != nullptr) return nullptr;
  QWidget* parent = client_;
  if (control.Container() != nullptr) parent = CreateWidget(*control.Container());
  if (parent == nullptr) parent = client_;

  QWidget* widget = nullptr;
  if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
    if (box->MultiLine()) {
      auto* edit = new QPlainTextEdit(parent);
      edit->setLineWrapMode(QPlainTextEdit::NoWrap);
      LockDownTextInput(edit);
      LockDownTextInput(edit->viewport());
      connect(edit, &QPlainTextEdit::textChanged, this, [this, box, edit] {
        if (syncing_ == 0) box->UserEdit(FromEditor(edit->toPlainText()));
      });
      edit->viewport()->installEventFilter(this);
      controlOf_[edit->viewport()] = &control;
      widget = edit;
    } else {
      auto* edit = new QLineEdit(parent);
      edit->setDragEnabled(false);
      LockDownTextInput(edit);
      connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        if (syncing_ == 0) box->UserEdit(FromQt(text));
      });
      widget = edit;
    }
  } else if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) {
    auto* w = new QCheckBox(parent);
    connect(w, &QCheckBox::clicked, this, [this, check, w] {
      check->UserClick();
      QSignalBlocker block(w);
      w->setCheckState(CheckStateOf(check->Value()));
    });
    widget = w;
  } else if (auto* option = dynamic_cast<ui::OptionButton*>(&control)) {
    auto* w = new QRadioButton(parent);
    w->setAutoExclusive(false);  // the model keeps the group exclusive
    connect(w, &QRadioButton::toggled, this, [this, option, w](bool on) {
      if (syncing_ != 0) return;
      if (on) option->UserClick();
      QSignalBlocker block(w);
      w->setChecked(option->Value());
    });
    widget = w;
  } else if (auto* button = dynamic_cast<ui::CommandButton*>(&control)) {
    auto* w = new QPushButton(parent);
    connect(w, &QPushButton::clicked, this, [button] { button->Press(); });
    widget = w;
  } else if (dynamic_cast<ui::Label*>(&control) != nullptr) {
    auto* w = new QLabel(parent);
    w->setWordWrap(true);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget = w;
  } else if (dynamic_cast<ui::Frame*>(&control) != nullptr) {
    widget = new QGroupBox(parent);
  } else if (auto* list = dynamic_cast<ui::ListBox*>(&control)) {
    auto* w = new QListWidget(parent);
    connect(w, &QListWidget::itemClicked, this, [this, list, w](QListWidgetItem* item) {
      if (syncing_ == 0) list->UserClick(w->row(item));
    });
    // The first click of a double click has raised Click already.
    connect(w, &QListWidget::itemDoubleClicked, this, [this, list] {
      if (syncing_ == 0 && list->Enabled() && list->onDblClick) list->onDblClick();
    });
    widget = w;
  } else if (auto* picture = dynamic_cast<ui::Picture*>(&control)) {
    widget = new CanvasWidget(picture->canvas(), parent);
  }
  if (widget == nullptr) return nullptr;
  widget->setObjectName(QString::fromStdString(control.Name()));
  widget->installEventFilter(this);
  widgets_[&control] = widget;
  controlOf_[widget] = &control;
  return widget;
}

void FormWindow::BuildMenus() {
  bool any = false;
  for (ui::MenuItem* item : form_.MenuBar()) {
    AddMenuItem(*item, nullptr);
    any = true;
  }
  if (!any) menuBar()->hide();
}

void FormWindow::AddMenuItem(ui::MenuItem& item, QWidget* parentMenu) {
  QAction* action = nullptr;
  if (!item.Items().empty()) {
    auto* menu = new QMenu(this);
    for (ui::MenuItem* child : item.Items()) AddMenuItem(*child, menu);
    action = menu->menuAction();
  } else if (item.IsSeparator()) {
    action = new QAction(this);
    action->setSeparator(true);
  } else {
    action = new QAction(this);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, &item] {
      item.UserClick();
      SyncMenu(item);
    });
  }
  if (parentMenu == nullptr) {
    menuBar()->addAction(action);
  } else {
    parentMenu->addAction(action);
  }
  actions_[&item] = action;
}

void FormWindow::SyncMenu(ui::MenuItem& item) {
  QAction* action = ActionOf(item);
  if (action == nullptr) return;
  ++updates_;
  ++syncing_;
  QString caption = ToQt(item.Caption());
  if (QMenu* menu = action->menu()) {
    menu->setTitle(caption);
  } else {
    action->setText(caption);
  }
  if (!item.IsSeparator() && action->menu() == nullptr) {
    action->setShortcut(QKeySequence(QString::fromStdString(item.Shortcut())));
    // Only a checked item shows its check mark.
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
  }
  action->setEnabled(item.Enabled());
  action->setVisible(item.Visible());
  --syncing_;
}

void FormWindow::SyncAll() {
  ++syncing_;
  SyncForm(ui::Prop::All);
  for (ui::Control* control : form_.Controls()) SyncControl(*control, ui::Prop::All);
  for (ui::MenuItem* item : form_.AllMenuItems()) SyncMenu(*item);
  --syncing_;
}

void FormWindow::SyncForm(ui::Prop prop) {
  ++syncing_;
  ++updates_;
  bool all = prop == ui::Prop::All;
  if (all || prop == ui::Prop::Caption) setWindowTitle(ToQt(form_.Caption()));
  if (all || prop == ui::Prop::Font) setFont(ToQtFont(form_.GetFont()));
  if ((all || prop == ui::Prop::Geometry) && fromPlatform_ == 0) ApplyGeometry();
  if (all || prop == ui::Prop::Drawing) client_->update();
  --syncing_;
}

void FormWindow::ApplyGeometry() {
  ui::Rect g = form_.Geometry();
  ui::WindowState state = form_.GetWindowState();
  move(ToPixels(g.left), ToPixels(g.top));
  resize(std::max(1, ToPixels(g.width - kDecorationWidth)),
         std::max(1, ToPixels(g.height - kDecorationHeight)));
  if (state == ui::WindowState::Minimized && !isMinimized()) showMinimized();
  if (state == ui::WindowState::Maximized && !isMaximized()) showMaximized();
}

void FormWindow::ReportGeometry() {
  if (!isVisible() || syncing_ != 0) return;
  ui::Rect outer{ToTwips(pos().x()), ToTwips(pos().y()), ToTwips(width()) + kDecorationWidth,
                 ToTwips(height()) + kDecorationHeight};
  ++fromPlatform_;
  form_.PlatformGeometry(outer, ToTwips(client_->width()), ToTwips(client_->height()));
  --fromPlatform_;
}

void FormWindow::SyncText(ui::TextBox& box, QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    QString text = ToQt(box.Text());
    if (line->text() != text) line->setText(text);
    line->setReadOnly(box.Locked());
    line->setMaxLength(box.MaxLength() > 0 ? box.MaxLength() : 32767);
    if (box.SelLength() > 0) {
      line->setSelection(box.SelStart(), box.SelLength());
    } else {
      line->setCursorPosition(box.SelStart());
    }
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
    QString text = ToEditor(box.Text());
    if (edit->toPlainText() != text) edit->setPlainText(text);
    edit->setReadOnly(box.Locked());
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(EditorPosition(box.Text(), box.SelStart()));
    cursor.setPosition(EditorPosition(box.Text(), box.SelStart() + box.SelLength()), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
}

void FormWindow::SyncList(ui::Control& control, QWidget* widget) {
  auto& list = static_cast<ui::ListBox&>(control);
  auto* w = static_cast<QListWidget*>(widget);
  if (!list.Redraw()) {
    listPending_[&control] = true;
    return;
  }
  listPending_[&control] = false;
  w->clear();
  QStringList rows;
  for (const ui::ListRow& row : list.Rows()) rows << ToQt(row.text);
  w->addItems(rows);
  w->setCurrentRow(list.ListIndex());
}

void FormWindow::SyncControl(ui::Control& control, ui::Prop prop) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return;
  ++syncing_;
  ++updates_;
  bool all = prop == ui::Prop::All;
  QSignalBlocker block(widget);
  if (all || prop == ui::Prop::Geometry) {
    widget->setGeometry(ToPixels(control.Geometry()));
  }
  if (all || prop == ui::Prop::Visible) widget->setVisible(control.Visible());
  if (all || prop == ui::Prop::Enabled) widget->setEnabled(control.Enabled());
  if (all || prop == ui::Prop::Font) widget->setFont(ToQtFont(control.GetFont()));

  if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
    if (all || prop == ui::Prop::Text || prop == ui::Prop::Selection || prop == ui::Prop::Style)
      SyncText(*box, widget);
  } else if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) {
    auto* w = static_cast<QCheckBox*>(widget);
    if (all || prop == ui::Prop::Caption) w->setText(ToQt(check->Caption()));
    if (all || prop == ui::Prop::Value) {
      w->setTristate(check->Value() == 2);
      w->setCheckState(CheckStateOf(check->Value()));
    }
  } else if (auto* option = dynamic_cast<ui::OptionButton*>(&control)) {
    auto* w = static_cast<QRadioButton*>(widget);
    if (all || prop == ui::Prop::Caption) w->setText(ToQt(option->Caption()));
    if (all || prop == ui::Prop::Value) w->setChecked(option->Value());
  } else if (auto* button = dynamic_cast<ui::CommandButton*>(&control)) {
    if (all || prop == ui::Prop::Caption) static_cast<QPushButton*>(widget)->setText(ToQt(button->Caption()));
  } else if (auto* label = dynamic_cast<ui::Label*>(&control)) {
    auto* w = static_cast<QLabel*>(widget);
    if (all || prop == ui::Prop::Caption) w->setText(ToQt(label->Caption()));
    if (all || prop == ui::Prop::Style) {
      Qt::Alignment h = label->GetAlignment() == ui::Alignment::Right    ? Qt::AlignRight
                        : label->GetAlignment() == ui::Alignment::Center ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft;
      w->setAlignment(h | Qt::AlignTop);
      w->setFrameShape(label->Bordered() ? QFrame::Box : QFrame::NoFrame);
      QPalette pal = w->palette();
      pal.setColor(QPalette::WindowText, ToQColor(label->ForeColor()));
      w->setPalette(pal);
    }
  } else if (auto* frame = dynamic_cast<ui::Frame*>(&control)) {
    if (all || prop == ui::Prop::Caption) static_cast<QGroupBox*>(widget)->setTitle(ToQt(frame->Caption()));
  } else if (dynamic_cast<ui::ListBox*>(&control) != nullptr) {
    auto& list = static_cast<ui::ListBox&>(control);
    auto* w = static_cast<QListWidget*>(widget);
    if (all || prop == ui::Prop::List || (prop == ui::Prop::Redraw && listPending_[&control]))
      SyncList(control, widget);
    if (prop == ui::Prop::ListIndex) w->setCurrentRow(list.ListIndex());
    if (prop == ui::Prop::Redraw) w->setUpdatesEnabled(list.Redraw());
  } else if (auto* picture = dynamic_cast<ui::Picture*>(&control)) {
    auto* w = static_cast<CanvasWidget*>(widget);
    if (all || prop == ui::Prop::Style) w->SetBackground(picture->BackColor());
    if (all || prop == ui::Prop::Drawing) w->update();
  }
  --syncing_;
}

void FormWindow::FocusControl(ui::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr || widget->hasFocus()) return;
  ++syncing_;
  activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
  --syncing_;
}

void FormWindow::RaisePaintLater() {
  QTimer::singleShot(0, this, [this] {
    if (!form_.IsShown()) return;
    form_.RaisePaint();
    for (ui::Control* control : form_.Controls()) {
      if (auto* picture = dynamic_cast<ui::Picture*>(control)) picture->RaisePaint();
    }
  });
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The model decides: its Unload may cancel, and a form is only ever hidden.
  event->ignore();
  if (form_.controlBox) form_.UserClose();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ReportGeometry();
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || syncing_ != 0) return;
  ui::WindowState state = isMinimized()   ? ui::WindowState::Minimized
                          : isMaximized() ? ui::WindowState::Maximized
                                          : ui::WindowState::Normal;
  ++fromPlatform_;
  form_.PlatformWindowState(state);
  --fromPlatform_;
}

void FormWindow::TakeSelection(ui::TextBox& box, QWidget* widget) {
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

bool FormWindow::HandleTextKey(ui::TextBox& box, QWidget* widget, QKeyEvent* event) {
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
  } else if (!event->text().isEmpty() && event->text()[0].unicode() >= 32 &&
             !(mods & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))) {
    code = KeyCodeOf(event->text()[0]);
    if (code < 0) return true;  // no such character in the code page: the key is eaten
  } else {
    return false;  // not a character key (arrows, Delete, Home): the widget moves or deletes
  }
  if (!box.HasFocus()) box.SetFocus();
  TakeSelection(box, widget);
  if (code == ui::kKeyEnter || code == ui::kKeyEscape) {
    form_.UserKey(code);
  } else {
    box.UserKey(code);
  }
  return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    if (event->type() == QEvent::Resize) {
      ReportGeometry();
      RaisePaintLater();
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (form_.onMouseUp) form_.onMouseUp(ButtonOf(mouse->button()));
      if (mouse->button() == Qt::LeftButton && form_.onClick) form_.onClick();
    }
    return QMainWindow::eventFilter(watched, event);
  }
  auto found = controlOf_.find(watched);
  if (found == controlOf_.end()) return QMainWindow::eventFilter(watched, event);
  ui::Control& control = *found->second;
  QWidget* widget = WidgetOf(control);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
        return HandleTextKey(*box, widget, static_cast<QKeyEvent*>(event));
      }
      if (auto* list = dynamic_cast<ui::ListBox*>(&control)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && key->text()[0].unicode() >= 32)
          list->UserKey(KeyCodeOf(key->text()[0]));
      }
      break;
    case QEvent::FocusIn:
      if (syncing_ == 0 && !control.HasFocus()) {
        ++fromPlatform_;
        control.SetFocus();
        --fromPlatform_;
      }
      break;
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // No middle-click paste into text boxes.
      if (mouse->button() == Qt::MiddleButton && dynamic_cast<ui::TextBox*>(&control) != nullptr) return true;
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::MiddleButton && dynamic_cast<ui::TextBox*>(&control) != nullptr) return true;
      control.UserMouseUp(ButtonOf(mouse->button()));
      if (mouse->button() == Qt::LeftButton) {
        if (auto* label = dynamic_cast<ui::Label*>(&control)) label->UserClick();
        if (auto* picture = dynamic_cast<ui::Picture*>(&control)) picture->UserClick();
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (auto* label = dynamic_cast<ui::Label*>(&control)) label->UserDblClick();
      if (auto* box = dynamic_cast<ui::TextBox*>(&control)) box->UserDblClick();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qtfront
