#include "qt/FormWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "qt/CanvasWidget.h"
#include "qt/Text.h"
#include "qt/UserPresses.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"

namespace qtfront {

namespace {

ui::MouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return ui::MouseButton::Right;
  if (button == Qt::MiddleButton) return ui::MouseButton::Middle;
  return ui::MouseButton::Left;
}

// The button held during a move: the first of left, right and middle.
ui::MouseButton HeldButton(Qt::MouseButtons buttons) {
  if (buttons & Qt::LeftButton) return ui::MouseButton::Left;
  if (buttons & Qt::RightButton) return ui::MouseButton::Right;
  if (buttons & Qt::MiddleButton) return ui::MouseButton::Middle;
  return ui::MouseButton::None;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ui::kShiftKey;
  if (modifiers & Qt::ControlModifier) shift |= ui::kCtrlKey;
  if (modifiers & Qt::AltModifier) shift |= ui::kAltKey;
  return shift;
}

// The room a window's frame takes out of its outer width. The fixed dialogs are laid
// out for a thin frame of 3 pixels a side: their controls leave the same margin on
// the right as on the left of that client area, and a wider frame would cut them.
double DecorationWidth(const ui::Form& form) {
  constexpr double kFixedFrameTwips = 3 * ui::kTwipsPerPixelAt96Dpi * 2;
  return form.resizable ? ui::Form::kFrameWidthTwips : kFixedFrameTwips;
}

constexpr double kDecorationHeight = ui::Form::kFrameHeightTwips;

// The frame the model reckons with, until a window manager shows its own: the
// decoration's width split evenly between the sides, the rest of its height on top.
QMargins ReckonedFrame(const ui::Form& form) {
  int side = ToPixels(DecorationWidth(form) / 2);
  return {side, ToPixels(kDecorationHeight) - side, side, side};
}

// A window's outer rectangle moved, as little as it takes, so that the whole frame
// lies inside the available area; a window wider or higher than the area keeps its
// size with its left edge or its title bar at the area's left or top.
QRect WholeInside(QRect outer, const QRect& area) {
  int left = std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
  int top = std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
  outer.moveTo(left, top);
  return outer;
}

// The window's kind and the buttons of its title bar. The window manager shows the
// buttons the flags name only when the hints are customised, and customised hints
// without the title and the system menu drop the title bar and the close box too.
Qt::WindowFlags WindowFlagsOf(const ui::Form& form) {
  Qt::WindowFlags flags = form.showInTaskbar ? Qt::Window : Qt::Tool;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (form.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (form.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  if (form.controlBox) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

// One more on a counter while a scope lasts, and one less on every way out of it, an
// exception included: a window that hands the model a change of the window system's
// is marked so only while it does.
class CountedScope {
 public:
  explicit CountedScope(int& count) : count_(count) { ++count_; }
  ~CountedScope() { --count_; }
  CountedScope(const CountedScope&) = delete;
  CountedScope& operator=(const CountedScope&) = delete;

 private:
  int& count_;
};

}  // namespace

FormWindow::FormWindow(ui::Form& form, Dispatcher& dispatcher, UserPresses& presses, KnownFrame& knownFrame)
    : form_(form), dispatcher_(dispatcher), presses_(presses), knownFrame_(knownFrame) {
  ++syncing_;
  setObjectName(QString::fromStdString(form.Name()));
  client_ = new CanvasWidget(form.canvas(), this);
  client_->setMouseTracking(true);  // moves without a button held reach MouseMove
  client_->installEventFilter(this);
  setCentralWidget(client_);
  for (ui::Control* control : form.Controls()) CreateWidget(*control);
  BuildMenus();
  setWindowFlags(WindowFlagsOf(form));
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

void FormWindow::AddPart(QObject* part, ui::Control& control) {
  part->installEventFilter(this);
  controlOf_[part] = &control;
}

QWidget* FormWindow::CreateWidget(ui::Control& control) {
  if (QWidget* existing = WidgetOf(control)) return existing;
  QWidget* parent = client_;
  if (control.Container() != nullptr) parent = CreateWidget(*control.Container());
  if (parent == nullptr) parent = client_;
  QWidget* widget = BinderFor(control.Kind()).Create(control, parent, *this);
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
      dispatcher_.Deliver(Entry::Input, [&item] { item.UserClick(); });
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
  } else if (!item.IsSeparator()) {
    // A separator's "-" is no text: a separator with a text draws it at its left.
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
  if (item.Parent() == nullptr) ReportMenuBarReach();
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
  if (all || prop == ui::Prop::Font) {
    setFont(ToQtFont(form_.GetFont()));
    ReportMenuBarReach();
  }
  if ((all || prop == ui::Prop::Geometry) && fromPlatform_ == 0) ApplyGeometry();
  if (all || prop == ui::Prop::Drawing) client_->update();
  --syncing_;
}

void FormWindow::ApplyGeometry() {
  if (!isVisible()) {
    PlaceWindow();
    return;
  }
  if (placePending_) return;
  placePending_ = true;
  QTimer::singleShot(0, this, [this] {
    placePending_ = false;
    PlaceWindow();
  });
}

void FormWindow::PlaceWindow() {
  ui::Rect g = form_.Geometry();
  ui::WindowState state = form_.GetWindowState();
  QMargins frame = FrameMargins();
  placedWith_ = frame;
  if (state == ui::WindowState::Normal) {
    QRect outer(ToPixels(g.left), ToPixels(g.top), ToPixels(g.width), ToPixels(g.height));
    QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) outer = WholeInside(outer, screen->availableGeometry());
    placedOuter_ = outer;
    QRect client = outer.marginsRemoved(frame);
    setGeometry(client.x(), client.y(), std::max(1, client.width()), std::max(1, client.height()));
  }
  // The model's window is back from the minimised state: so is this one.
  if (state != ui::WindowState::Minimized && isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (state == ui::WindowState::Minimized && !isMinimized()) showMinimized();
  if (state == ui::WindowState::Maximized && !isMaximized()) showMaximized();
}

QMargins FormWindow::FrameMargins() const {
  QWindow* handle = windowHandle();
  if (handle != nullptr && isVisible()) {
    QMargins margins = handle->frameMargins();
    if (!margins.isNull()) {
      knownFrame_ = {margins, true};
      return margins;
    }
  }
  if (knownFrame_.known) return knownFrame_.margins;
  return ReckonedFrame(form_);
}

bool FormWindow::PlacedWithOtherFrame() {
  if (placePending_) return true;
  if (FrameMargins() == placedWith_) return false;
  ApplyGeometry();
  return true;
}

void FormWindow::ReportGeometry() {
  if (!isVisible() || syncing_ != 0) return;
  if (isMaximized()) {
    ReportMaximisedClient();
    return;
  }
  if (PlacedWithOtherFrame()) return;
  QRect outer = geometry().marginsAdded(placedWith_);
  // Until the window manager has framed a window just shown, the window system may
  // report passing places of it: the window is where it was placed.
  if (awaitingFrame_) outer.moveTo(placedOuter_.topLeft());
  ui::Rect place{ToTwips(outer.x()), ToTwips(outer.y()), ToTwips(outer.width()), ToTwips(outer.height())};
  {
    CountedScope fromPlatform(fromPlatform_);
    dispatcher_.Deliver(Entry::Window, [&] {
      form_.PlatformGeometry(place, ToTwips(client_->width()), ToTwips(client_->height()));
    });
  }
  ReportMenuBarReach();
}

void FormWindow::ReportMaximisedClient() {
  // The window manager frames a maximised window its own way (often without side
  // borders), so the frame differs from the one the window was placed with; that is
  // no reason to place it again. The model keeps the place the window comes back to
  // and learns the client area it now draws in.
  if (!isVisible()) return;
  const ui::Rect place = form_.Geometry();
  {
    CountedScope fromPlatform(fromPlatform_);
    dispatcher_.Deliver(Entry::Window, [&] {
      form_.PlatformGeometry(place, ToTwips(client_->width()), ToTwips(client_->height()));
    });
  }
  ReportMenuBarReach();
}

void FormWindow::ReportMenuBarReach() {
  if (!isVisible()) return;
  int reach = 0;
  QMenuBar* bar = menuBar();
  for (QAction* action : bar->actions()) {
    if (action->isVisible()) reach = std::max(reach, bar->actionGeometry(action).right() + 1);
  }
  if (reach > 0 && bar->isVisible()) form_.PlatformMenuBarWidth(ToTwips(placedWith_.left() + bar->x() + reach));
}

void FormWindow::SyncControl(ui::Control& control, ui::Prop prop) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return;
  ++syncing_;
  ++updates_;
  const ControlBinder& binder = BinderFor(control.Kind());
  bool all = prop == ui::Prop::All;
  QSignalBlocker block(widget);
  if (&control == focusing_ && (prop == ui::Prop::Selection || prop == ui::Prop::Text)) focusSelected_ = true;
  if (all || prop == ui::Prop::Geometry) widget->setGeometry(binder.Placement(control));
  if (all || prop == ui::Prop::Visible) widget->setVisible(control.Visible());
  if (all || prop == ui::Prop::Enabled) widget->setEnabled(control.Enabled());
  if (all || prop == ui::Prop::Font) widget->setFont(ToQtFont(control.GetFont()));
  binder.Sync(control, widget, prop);
  --syncing_;
}

void FormWindow::FocusControl(ui::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr || widget->hasFocus()) return;
  // The widget becomes its window's focus; the window itself is activated by the
  // renderer, once the event being handled is done.
  ++syncing_;
  widget->setFocus(Qt::OtherFocusReason);
  --syncing_;
}

void FormWindow::RaisePaintLater() {
  QTimer::singleShot(0, this, [this] {
    if (!form_.IsShown()) return;
    dispatcher_.Deliver(Entry::Window, [this] { form_.RaisePaint(); });
    for (ui::Control* control : form_.Controls()) {
      if (control->Kind() != ui::ControlKind::Picture) continue;
      dispatcher_.Deliver(Entry::Window, [control] { static_cast<ui::Picture*>(control)->RaisePaint(); });
    }
  });
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The model decides: its Unload may cancel, and a form is only ever hidden.
  event->ignore();
  if (form_.controlBox) dispatcher_.Deliver(Entry::Close, [this] { form_.UserClose(); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc reach the form's default and cancel buttons here when no control
  // has the focus; a control's binder hands them to the form itself, and one its
  // widget passes up was meant for the widget alone. Other keys only a form with a
  // key handler of its own takes.
  int code = FormKeyOf(event);
  if (code >= 0 && FocusInAControl()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  if (code < 0 && form_.onKeyPress && !event->text().isEmpty()) code = KeyCodeOf(event->text().at(0));
  if (code < 0) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  dispatcher_.Deliver(Entry::Input, [&] { form_.UserKey(code); });
  event->accept();
}

bool FormWindow::FocusInAControl() const {
  for (QObject* at = QApplication::focusWidget(); at != nullptr && at != this; at = at->parent()) {
    if (controlOf_.contains(at)) return true;
  }
  return false;
}

void FormWindow::AwaitFrame(int tries) {
  if (!isVisible() || !awaitingFrame_) return;
  // The window manager tells its frame a moment after it has put the window up.
  if (windowHandle()->frameMargins().isNull() && tries > 0) {
    QTimer::singleShot(kFrameWaitMs, this, [this, tries] { AwaitFrame(tries - 1); });
    return;
  }
  awaitingFrame_ = false;
  ReportGeometry();
}

void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  awaitingFrame_ = true;
  windowHandle()->installEventFilter(this);
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ReportGeometry();
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (onActivated) onActivated();
    CountedScope fromPlatform(fromPlatform_);
    dispatcher_.Deliver(Entry::Window, [this] { form_.PlatformActivated(); });
    return;
  }
  if (event->type() != QEvent::WindowStateChange || syncing_ != 0) return;
  ui::WindowState state = isMinimized()   ? ui::WindowState::Minimized
                          : isMaximized() ? ui::WindowState::Maximized
                                          : ui::WindowState::Normal;
  {
    CountedScope fromPlatform(fromPlatform_);
    dispatcher_.Deliver(Entry::Window, [&] { form_.PlatformWindowState(state); });
  }
  // The client area may have taken its maximised size before the state was known.
  if (state == ui::WindowState::Maximized) ReportMaximisedClient();
}

namespace {

// A mouse position in twips.
double InTwips(qreal pixels) { return pixels * TwipsPerPixel(); }

// Mouse events that a child widget passes up to its parent are the child's.
bool FromAChild(QWidget* widget, QMouseEvent* mouse) {
  return widget->childAt(mouse->position().toPoint()) != nullptr;
}

}  // namespace

bool FormWindow::ClientMouse(QMouseEvent* mouse) {
  if (FromAChild(client_, mouse)) return false;
  double x = InTwips(mouse->position().x());
  double y = InTwips(mouse->position().y());
  int shift = ShiftOf(mouse->modifiers());
  switch (mouse->type()) {
    case QEvent::MouseButtonPress:
      dispatcher_.Deliver(Entry::Input, [&] { form_.UserMouseDown(ButtonOf(mouse->button()), shift, x, y); });
      break;
    case QEvent::MouseMove:
      dispatcher_.Deliver(Entry::Input,
                          [&] { form_.UserMouseMove(HeldButton(mouse->buttons()), shift, x, y); });
      break;
    case QEvent::MouseButtonRelease:
      dispatcher_.Deliver(Entry::Input, [&] { form_.UserMouseUp(ButtonOf(mouse->button())); });
      break;
    default:
      break;
  }
  return false;
}

bool FormWindow::ControlMouse(ui::Control& control, QWidget* watched, QMouseEvent* mouse) {
  const ControlBinder& binder = BinderFor(control.Kind());
  // No middle-click paste into text boxes.
  if (mouse->button() == Qt::MiddleButton && binder.BlocksMiddleButton()) return true;
  if (FromAChild(watched, mouse)) return false;
  QPoint corner = watched->mapTo(WidgetOf(control), QPoint(0, 0));
  double x = InTwips(mouse->position().x() + corner.x());
  double y = InTwips(mouse->position().y() + corner.y());
  int shift = ShiftOf(mouse->modifiers());
  switch (mouse->type()) {
    case QEvent::MouseButtonPress:
      dispatcher_.Deliver(Entry::Input,
                          [&] { control.UserMouseDown(ButtonOf(mouse->button()), shift, x, y); });
      break;
    case QEvent::MouseMove:
      dispatcher_.Deliver(Entry::Input,
                          [&] { control.UserMouseMove(HeldButton(mouse->buttons()), shift, x, y); });
      break;
    case QEvent::MouseButtonRelease:
      dispatcher_.Deliver(Entry::Input, [&] {
        control.UserMouseUp(ButtonOf(mouse->button()));
        if (mouse->button() == Qt::LeftButton) binder.Click(control);
      });
      break;
    case QEvent::MouseButtonDblClick:
      dispatcher_.Deliver(Entry::Input, [&] { binder.DoubleClick(control); });
      break;
    default:
      break;
  }
  return false;
}

void FormWindow::ControlFocusIn(ui::Control& control, Qt::FocusReason reason) {
  if (syncing_ != 0 || control.HasFocus()) return;
  ++fromPlatform_;
  focusing_ = &control;
  focusSelected_ = false;
  dispatcher_.Deliver(Entry::Input, [&control] { control.SetFocus(); });
  focusing_ = nullptr;
  --fromPlatform_;
  // The window system gives the focus on a press just before it delivers the press;
  // a click into an inactive window first gives the focus back to the control that
  // last had it there, which may be the one clicked.
  bool byClick = reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason;
  if (byClick && focusSelected_) {
    clickFocused_ = &control;
    QTimer::singleShot(0, this, [this] { clickFocused_ = nullptr; });
  }
}

bool FormWindow::KeepsFocusSelection(ui::Control& control, QMouseEvent* mouse) {
  if (mouse->type() == QEvent::MouseButtonPress) {
    // Only the press that gave the focus is held back; a release lost elsewhere does not carry over.
    pressHeld_ = clickFocused_ == &control ? &control : nullptr;
    clickFocused_ = nullptr;
  }
  if (pressHeld_ != &control) return false;
  if (mouse->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) pressHeld_ = nullptr;
  return mouse->type() != QEvent::MouseButtonDblClick;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // A window shown is exposed once the window manager has framed it.
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && awaitingFrame_ && windowHandle()->isExposed()) AwaitFrame(kFrameTries);
    return QMainWindow::eventFilter(watched, event);
  }
  bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
               event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonDblClick;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) presses_.Pressed(this);
  if (watched == client_) {
    if (event->type() == QEvent::Resize) {
      ReportGeometry();
      RaisePaintLater();
    }
    if (mouse && ClientMouse(static_cast<QMouseEvent*>(event))) return true;
    return QMainWindow::eventFilter(watched, event);
  }
  auto found = controlOf_.find(watched);
  if (found == controlOf_.end()) return QMainWindow::eventFilter(watched, event);
  ui::Control& control = *found->second;
  if (mouse) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (ControlMouse(control, static_cast<QWidget*>(watched), press)) return true;
    // The model has seen the press; the widget must not undo the selection its focus made.
    if (KeepsFocusSelection(control, press)) return true;
  }
  switch (event->type()) {
    case QEvent::KeyPress:
      if (BinderFor(control.Kind())
              .KeyPress(control, WidgetOf(control), static_cast<QKeyEvent*>(event), *this))
        return true;
      break;
    case QEvent::FocusIn:
      ControlFocusIn(control, static_cast<QFocusEvent*>(event)->reason());
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qtfront
