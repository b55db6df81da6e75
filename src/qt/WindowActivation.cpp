/*
 * Carries a request to activate a form's window through repeated timed looks at the screen until
 * it is over. Request only queues it and starts a zero timer; the first LookAgain sorts the other
 * windows in Begin, and each look hands an ActivationLook to the phases, which answer wait, ask or
 * end. Activated feeds the same phases from outside the timer. The phases touch no window, so when
 * they answer End, WindowActivation::End must follow to drop the form, the lists and the timer.
 */
#include "qt/WindowActivation.h"

#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "qt/UserPresses.h"
#include "ui/Form.h"

namespace qtfront {

void ActivationPhases::Queue() {
  *this = ActivationPhases{};
  phase_ = Phase::Queued;
}

void ActivationPhases::Begin(Clock::time_point now) {
  phase_ = Phase::WaitingForOthers;
  asksLeft_ = kAsks;
  wholeDeadline_ = now + kWholeBound;
  othersDeadline_ = now + kOthersBound;
}

void ActivationPhases::End() { *this = ActivationPhases{}; }

ActivationPhases::Move ActivationPhases::Over() {
  End();
  return Move::End;
}

void ActivationPhases::HadKeys(long presses) {
  // Only the first count is kept: if it was 7, an eighth press made in another window ends the
  // request at the next look that finds this one inactive.
  if (!pressesWithKeys_) pressesWithKeys_ = presses;
}

ActivationPhases::Move ActivationPhases::Look(const ActivationLook& look, Clock::time_point now) {
  if (now >= wholeDeadline_) return Over();
  if (look.active) {
    HadKeys(look.presses);
  } else if (pressesWithKeys_ && look.presses > *pressesWithKeys_ && !look.lastPressHere) {
    // The user went on in another window once this one had had the keys.
    return Over();
  }
  // Past the others' deadline only the window itself still has to be exposed.
  bool ready = look.onScreen && (look.othersOnScreen || now >= othersDeadline_);
  switch (phase_) {
    case Phase::WaitingForOthers:
      if (!ready) return Move::Wait;
      // Set once, on the way out of this phase, so losing and regaining the keys does not extend
      // it.
      settleDeadline_ = now + kSettle;
      break;
    case Phase::Asking:
    case Phase::Settling:
      if (look.active && now >= settleDeadline_) return Over();
      break;
    case Phase::Queued:
    case Phase::Done:
      return Move::Wait;
  }
  // A window that loses the keys while settling goes back to Asking, with the asks it has left.
  phase_ = look.active ? Phase::Settling : Phase::Asking;
  if (look.active || !ready) return Move::Wait;
  // Only a look that would ask uses one up: 80 asks go out and the 81st ends the request, about
  // four seconds at 50 ms a look.
  if (asksLeft_-- <= 0) return Over();
  return Move::Ask;
}

ActivationPhases::Move ActivationPhases::Activated(bool theWindow, bool upAlready, long presses) {
  if (!Begun()) return Move::Wait;
  if (theWindow) {
    HadKeys(presses);
    return Move::Wait;
  }
  if (pressesWithKeys_ && upAlready) return Over();
  return Move::Wait;
}

WindowActivation::WindowActivation(const FormWindows& windows, const UserPresses& presses)
    : windows_(windows), presses_(presses), timer_(std::make_unique<QTimer>()) {
  timer_->setSingleShot(true);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { LookAgain(); });
}

WindowActivation::~WindowActivation() = default;

FormWindow* WindowActivation::WindowOf(const ui::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

// The zero timer fires once control is back in the event loop, and a second request before that
// replaces the first. shownSinceBegun_ is left alone, because windows the command showed before
// this call still belong to it.
void WindowActivation::Request(const ui::Form& form) {
  phases_.Queue();
  form_ = &form;
  shownWith_.clear();
  upAlready_.clear();
  timer_->start(0);
}

void WindowActivation::Shown(QWidget& window) {
  if (std::find(shownSinceBegun_.begin(), shownSinceBegun_.end(), &window) == shownSinceBegun_.end())
    shownSinceBegun_.emplace_back(&window);
}

void WindowActivation::End() {
  phases_.End();
  form_ = nullptr;
  shownWith_.clear();
  upAlready_.clear();
  timer_->stop();
}

void WindowActivation::Begin(const FormWindow& window) {
  // The command that asked is done: the windows it showed besides are known.
  for (QPointer<QWidget>& shown : shownSinceBegun_) {
    if (shown != nullptr && shown != &window) shownWith_.push_back(shown);
  }
  shownSinceBegun_.clear();
  // Runs after shownWith_ is filled, since a window in that list must not count as up already: its
  // activation would otherwise end the request.
  for (const auto& [other, otherWindow] : windows_) {
    QWidget* up = otherWindow.get();
    if (up == &window || !up->isVisible() || up->isMinimized()) continue;
    if (std::find(shownWith_.begin(), shownWith_.end(), up) == shownWith_.end()) upAlready_.emplace_back(up);
  }
  phases_.Begin(ActivationPhases::Clock::now());
}

ActivationLook WindowActivation::LookAt(const FormWindow& window) const {
  ActivationLook look;
  QWindow* handle = window.windowHandle();
  look.onScreen = handle != nullptr && handle->isExposed();
  look.othersOnScreen = std::all_of(shownWith_.begin(), shownWith_.end(), [](const QPointer<QWidget>& other) {
    // A window destroyed or hidden since then no longer holds the request up.
    return other == nullptr || !other->isVisible() ||
           (other->windowHandle() != nullptr && other->windowHandle()->isExposed() && !other->isMinimized());
  });
  look.active = window.isActiveWindow();
  look.presses = presses_.Count();
  look.lastPressHere = presses_.LastWindow() == &window;
  return look;
}

void WindowActivation::LookAgain() {
  // Looked up afresh each time, as the form may have been hidden between two looks. form_ is a
  // plain pointer, so the form must outlive its request.
  FormWindow* window = form_ != nullptr && form_->IsShown() ? WindowOf(*form_) : nullptr;
  if (window == nullptr || !window->isVisible()) return End();
  if (phases_.phase() == ActivationPhases::Phase::Queued) Begin(*window);
  switch (phases_.Look(LookAt(*window), ActivationPhases::Clock::now())) {
    case ActivationPhases::Move::End:
      return End();
    case ActivationPhases::Move::Ask:
      window->raise();
      window->activateWindow();
      break;
    case ActivationPhases::Move::Wait:
      break;
  }
  // The timer is single-shot, so it is started again after both Wait and Ask.
  timer_->start(ActivationPhases::kLookEvery);
}

void WindowActivation::Activated(const FormWindow& window) {
  if (form_ == nullptr) return;
  bool theWindow = WindowOf(*form_) == &window;
  bool upAlready = std::find(upAlready_.begin(), upAlready_.end(), &window) != upAlready_.end();
  if (phases_.Activated(theWindow, upAlready, presses_.Count()) == ActivationPhases::Move::End) End();
}

}  // namespace qtfront
