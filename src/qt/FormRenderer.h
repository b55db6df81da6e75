#pragma once
// The model's desktop on the screen: turns every model form into a real window when
// it is first shown and keeps the windows in step with the model (writes to a hidden
// form only mark its window out of date; it catches up when it is shown), runs the
// model's timers on Qt timers, repaints a window at once when the model asks, hands
// the model's activation of a window to WindowActivation, and holds the dispatcher
// every window calls the model through and the user's presses they note.

#include <map>
#include <memory>
#include <set>

#include "qt/Dispatch.h"
#include "qt/FormWindow.h"
#include "qt/UserPresses.h"
#include "qt/WindowActivation.h"
#include "ui/Desktop.h"
#include "ui/Observer.h"

class QTimer;

namespace ui {
class Timer;
}

namespace qtfront {

class FormWindow;
class RunInputGate;

class FormRenderer : public ui::Observer {
 public:
  explicit FormRenderer(ui::Desktop& desktop);
  ~FormRenderer() override;
  FormRenderer(const FormRenderer&) = delete;
  FormRenderer& operator=(const FormRenderer&) = delete;

  void FormChanged(ui::Form& form, ui::Prop prop) override;
  void ControlChanged(ui::Control& control, ui::Prop prop) override;
  void MenuChanged(ui::MenuItem& item, ui::Prop prop) override;
  // Drops the input the user gave during the run that is ending, before the model
  // could see it.
  void LongRunEnding() override;

  // The window of a form, or null when it was never shown.
  FormWindow* WindowOf(const ui::Form& form) const;
  // The Qt timer that runs a model timer, or null when it never ran.
  QTimer* TimerOf(const ui::Timer& timer) const;
  // The way every window and timer calls into the model.
  Dispatcher& dispatcher() { return dispatcher_; }
  // Where and how often the user pressed in the program's windows.
  const UserPresses& presses() const { return presses_; }
  ui::Desktop& desktop() const { return desktop_; }
  // Repaints a form's window at once and lets the window system catch up (map,
  // expose, paint; never input). A window shown since its last repaint is first
  // waited for until it is on the screen.
  void RepaintNow(ui::Form& form);
  // True when the form was shown and RepaintNow has not painted it since.
  bool AwaitingFirstPaint(const ui::Form& form) const { return awaitingFirstPaint_.contains(&form); }
  long WidgetUpdates() const;
  // True while the program still asks the window system to make the window it showed
  // last the active one.
  bool ActivationPending() const { return activation_.Pending(); }
  // A box opens: it keeps the keys while it is up (WindowActivation::BoxOpens).
  void BoxOpens() { activation_.BoxOpens(); }

 private:
  FormWindow& EnsureWindow(ui::Form& form);
  // Links a window with an owner to its owner's window, so that it stays in front of it.
  void KeepInFrontOfOwner(ui::Form& form, FormWindow& window);
  void SyncTimers(ui::Form& form);
  void SyncTimer(ui::Timer& timer);

  ui::Desktop& desktop_;
  Dispatcher dispatcher_;
  UserPresses presses_;
  KnownFrame knownFrame_;
  FormWindows windows_;
  std::set<const ui::Form*> outOfDate_;
  std::map<const ui::Timer*, std::unique_ptr<QTimer>> timers_;
  std::set<const ui::Form*> awaitingFirstPaint_;
  std::unique_ptr<RunInputGate> inputGate_;
  WindowActivation activation_;  // after the windows it looks at
};

}  // namespace qtfront
