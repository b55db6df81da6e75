#include "qt/FormRenderer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>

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
      activationTimer_(std::make_unique<QTimer>()) {
  activationTimer_->setSingleShot(true);
  QObject::connect(activationTimer_.get(), &QTimer::timeout, [this] { ActivateRequested(); });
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
    window = std::make_unique<FormWindow>(form, dispatcher_, knownFrame_);
    FormWindow* made = window.get();
    made->onActivated = [this, made] { WindowActivated(*made); };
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
    if (std::find(shownSinceActivation_.begin(), shownSinceActivation_.end(), &window) ==
        shownSinceActivation_.end())
      shownSinceActivation_.emplace_back(&window);
    if (form.ShownBehind()) {
      // The active window comes to the front again and keeps the keys.
      if (const ui::Form* active = desktop_.ActiveForm(); active != nullptr && active->IsShown())
        ActivateLater(*active);
    }
    return;
  }
  FormWindow* window = WindowOf(form);
  if (window == nullptr || !form.IsShown()) {
    outOfDate_.insert(&form);
    return;
  }
  if (prop == ui::Prop::Focus) {
    if (!window->HandlingPlatformEvent()) ActivateLater(form);
    return;
  }
  window->SyncForm(prop);
}

void FormRenderer::ActivateLater(const ui::Form& form) {
  activation_ = Activation{};
  activation_.form = &form;
  activationTimer_->start(0);
}

void FormRenderer::EndActivation() {
  activation_ = Activation{};
  activationTimer_->stop();
}

void FormRenderer::ActivateRequested() {
  const ui::Form* form = activation_.form;
  FormWindow* window = form != nullptr && form->IsShown() ? WindowOf(*form) : nullptr;
  if (window == nullptr || !window->isVisible()) return EndActivation();
  if (!activation_.started) {
    // The command that asked is done: the windows it showed besides are known.
    activation_.started = true;
    for (QPointer<QWidget>& shown : shownSinceActivation_) {
      if (shown != nullptr && shown != window) activation_.shownWith.push_back(shown);
    }
    shownSinceActivation_.clear();
    for (const auto& [other, otherWindow] : windows_) {
      QWidget* up = otherWindow.get();
      if (up == window || !up->isVisible() || up->isMinimized()) continue;
      if (std::find(activation_.shownWith.begin(), activation_.shownWith.end(), up) == activation_.shownWith.end())
        activation_.onScreen.emplace_back(up);
    }
    activation_.tries = kActivationTries;
    activation_.bound.setRemainingTime(kActivationBoundMs);
    activation_.othersBound.setRemainingTime(kOthersBoundMs);
  }
  if (ActivationDone(*window)) return EndActivation();
  QWindow* handle = window->windowHandle();
  bool othersOnScreen = std::all_of(activation_.shownWith.begin(), activation_.shownWith.end(), [](auto& other) {
    return other == nullptr || !other->isVisible() ||
           (other->windowHandle() != nullptr && other->windowHandle()->isExposed() && !other->isMinimized());
  });
  bool ready = handle != nullptr && handle->isExposed() && (othersOnScreen || activation_.othersBound.hasExpired());
  if (ready && !activation_.settling) {
    activation_.settling = true;
    activation_.settle.setRemainingTime(kSettleMs);
  }
  if (ready && !window->isActiveWindow()) {
    if (activation_.tries-- <= 0) return EndActivation();
    window->raise();
    window->activateWindow();
  }
  activationTimer_->start(kActivationWaitMs);
}

void FormRenderer::NoteKeys() {
  if (activation_.hadKeys) return;
  activation_.hadKeys = true;
  activation_.pressesWithKeys = dispatcher_.Inputs();
}

void FormRenderer::WindowActivated(FormWindow& window) {
  if (activation_.form == nullptr || !activation_.started) return;
  if (WindowOf(*activation_.form) == &window) return NoteKeys();
  if (!activation_.hadKeys) return;
  if (std::find(activation_.onScreen.begin(), activation_.onScreen.end(), &window) != activation_.onScreen.end())
    EndActivation();
}

bool FormRenderer::ActivationDone(FormWindow& window) {
  if (activation_.bound.hasExpired()) return true;
  if (window.isActiveWindow()) {
    NoteKeys();
    return activation_.settling && activation_.settle.hasExpired();
  }
  // The user went on in another window once this one had had the keys.
  return activation_.hadKeys && dispatcher_.Inputs() > activation_.pressesWithKeys &&
         dispatcher_.InputWindow() != &window;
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
