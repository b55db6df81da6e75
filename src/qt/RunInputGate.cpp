#include "qt/RunInputGate.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

#include "qt/FormWindow.h"
#include "ui/Desktop.h"

namespace qtfront {

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

RunInputGate::RunInputGate(ui::Desktop& desktop) : desktop_(desktop) {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

RunInputGate::~RunInputGate() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool RunInputGate::BelongsToTheModel(QObject* watched) const {
  QWidget* widget = nullptr;
  if (auto* window = qobject_cast<QWindow*>(watched)) {
    // The window system's events reach a widget's native window first.
    if (window->handle() != nullptr) widget = QWidget::find(window->winId());
  } else {
    // A widget, or an action or other helper owned by one.
    for (QObject* object = watched; object != nullptr && widget == nullptr; object = object->parent())
      widget = qobject_cast<QWidget*>(object);
  }
  if (widget == nullptr) return false;
  QWidget* top = widget->window();
  // A form's drop-down menus are windows of their own, owned by the form's window.
  while (qobject_cast<QMenu*>(top) != nullptr && top->parentWidget() != nullptr)
    top = top->parentWidget()->window();
  auto* formWindow = dynamic_cast<FormWindow*>(top);
  return formWindow != nullptr && &formWindow->form().desktop() == &desktop_;
}

bool RunInputGate::eventFilter(QObject* watched, QEvent* event) {
  if (!desktop_.LongRunActive() || !IsInput(event->type()) || !BelongsToTheModel(watched)) return false;
  // A refused close request must read as refused, or the window would close.
  if (event->type() == QEvent::Close) event->ignore();
  return true;
}

}  // namespace qtfront
