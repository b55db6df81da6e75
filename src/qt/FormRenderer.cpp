#include "qt/FormRenderer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "qt/FormWindow.h"
#include "qt/RunInputGate.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/Timer.h"

namespace qtfront {

FormRenderer::FormRenderer(ui::Desktop& desktop)
    : desktop_(desktop),
      dispatcher_(desktop),
      inputGate_(std::make_unique<RunInputGate>(desktop)),
      activation_(windows_, presses_) {
  desktop_.SetObserver(this);
  // Forms the model loaded before the renderer existed still get their timers.
  for (ui::Form* form : desktop_.Forms()) {
    if (form->IsLoaded()) SyncTimers(*form);
    if (form->IsShown()) FormChanged(*form, ui::Prop::Visible);
  }
}

FormRenderer::~FormRenderer() {
  if (desktop_.observer() == this) desktop_.SetObserver(nullptr);
}

FormWindow* FormRenderer::WindowOf(const ui::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

QTimer* FormRenderer::TimerOf(const ui::Timer& timer) const {
  auto it = timers_.find(&timer);
  return it == timers_.end() ? nullptr : it->second.get();
}

FormWindow& FormRenderer::EnsureWindow(ui::Form& form) {
  auto& window = windows_[&form];
  if (!window) {
    window = std::make_unique<FormWindow>(form, dispatcher_, presses_, knownFrame_);
    FormWindow* made = window.get();
    made->onActivated = [this, made] { activation_.Activated(*made); };
    outOfDate_.insert(&form);
  }
  return *window;
}

long FormRenderer::WidgetUpdates() const {
  long total = 0;
  for (const auto& [form, window] : windows_) total += window->WidgetUpdates();
  return total;
}

void FormRenderer::SyncTimers(ui::Form& form) {
  for (ui::Control* control : form.Controls()) {
    if (control->Kind() == ui::ControlKind::Timer) SyncTimer(static_cast<ui::Timer&>(*control));
  }
}

void FormRenderer::SyncTimer(ui::Timer& timer) {
  auto& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    QObject::connect(qtimer.get(), &QTimer::timeout,
                     [this, &timer] { dispatcher_.Deliver(Entry::Timer, [&timer] { timer.Fire(); }); });
  }
  bool run = timer.Owner().IsLoaded() && timer.Enabled() && timer.Interval() > 0;
  if (!run) {
    qtimer->stop();
    return;
  }
  if (qtimer->interval() != timer.Interval() || !qtimer->isActive()) qtimer->start(timer.Interval());
}

void FormRenderer::FormChanged(ui::Form& form, ui::Prop prop) {
  if (prop == ui::Prop::Loaded) {
    // A loaded form's timers start, an unloaded form's stop.
    SyncTimers(form);
    if (form.IsLoaded()) return;
    if (FormWindow* window = WindowOf(form)) window->hide();
    outOfDate_.insert(&form);
    return;
  }
  if (prop == ui::Prop::Visible) {
    if (!form.IsShown()) {
      if (FormWindow* window = WindowOf(form)) window->hide();
      return;
    }
    FormWindow& window = EnsureWindow(form);
    if (outOfDate_.erase(&form) > 0) window.SyncAll();
    window.setWindowModality(form.ShownModal() ? Qt::ApplicationModal : Qt::NonModal);
    KeepInFrontOfOwner(form, window);
    if (!window.isVisible()) awaitingFirstPaint_.insert(&form);
    // A window that does not take the keys when shown must not take them from the
    // window manager either; one shown behind the active window stays behind it.
    window.setAttribute(Qt::WA_ShowWithoutActivating, !form.activatesOnShow || form.ShownBehind());
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    if (!form.ShownBehind()) window.raise();
    activation_.Shown(window);
    if (form.ShownBehind()) {
      // The active window comes to the front again and keeps the keys.
      if (const ui::Form* active = desktop_.ActiveForm(); active != nullptr && active->IsShown())
        activation_.Request(*active);
    }
    return;
  }
  FormWindow* window = WindowOf(form);
  if (window == nullptr || !form.IsShown()) {
    outOfDate_.insert(&form);
    return;
  }
  if (prop == ui::Prop::Focus) {
    if (!window->HandlingPlatformEvent()) activation_.Request(form);
    return;
  }
  window->SyncForm(prop);
}

void FormRenderer::KeepInFrontOfOwner(ui::Form& form, FormWindow& window) {
  if (form.owner == nullptr) return;
  FormWindow& owner = EnsureWindow(*form.owner);
  owner.winId();  // both windows need their window-system windows for the link
  window.winId();
  if (window.windowHandle() != nullptr && window.windowHandle()->transientParent() != owner.windowHandle())
    window.windowHandle()->setTransientParent(owner.windowHandle());
}

void FormRenderer::ControlChanged(ui::Control& control, ui::Prop prop) {
  if (control.Kind() == ui::ControlKind::Timer) {
    SyncTimer(static_cast<ui::Timer&>(control));
    return;
  }
  ui::Form& form = control.Owner();
  FormWindow* window = WindowOf(form);
  if (window == nullptr || !form.IsShown()) {
    outOfDate_.insert(&form);
    return;
  }
  if (prop == ui::Prop::Focus) {
    if (control.HasFocus() && !window->HandlingPlatformEvent()) window->FocusControl(control);
    return;
  }
  window->SyncControl(control, prop);
}

void FormRenderer::MenuChanged(ui::MenuItem& item, ui::Prop) {
  ui::Form& form = item.Owner();
  FormWindow* window = WindowOf(form);
  if (window == nullptr || !form.IsShown()) {
    outOfDate_.insert(&form);
    return;
  }
  window->SyncMenu(item);
}

namespace {

// Lets the window system's events other than input through until the window is on
// the screen, or a generous bound has passed (a window manager may hold it back).
void WaitUntilExposed(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->isExposed()) return;
  QDeadlineTimer deadline(2000);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (handle->isExposed() || deadline.hasExpired()) loop.quit();
  });
  poll.start(5);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void FormRenderer::RepaintNow(ui::Form& form) {
  FormWindow* window = WindowOf(form);
  if (window == nullptr || !form.IsShown()) return;
  if (awaitingFirstPaint_.erase(&form) > 0) WaitUntilExposed(*window);
  window->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FormRenderer::LongRunEnding() {
  // The desktop still reports the run, so the input gate drops every click and key
  // the window system has queued, up to a round trip with it.
  if (QCoreApplication::instance() != nullptr) QGuiApplication::sync();
}

}  // namespace qtfront
