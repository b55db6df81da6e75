#pragma once
// Turns every model form into a real window when it is first shown and keeps the
// windows in step with the model. Writes to a hidden form only mark its window out
// of date; it catches up when it is shown.

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "qt/Dispatch.h"
#include "qt/FormWindow.h"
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
  bool ActivationPending() const { return activation_.form != nullptr; }

 private:
  FormWindow& EnsureWindow(ui::Form& form);
  // Links a window with an owner to its owner's window, so that it stays in front of it.
  void KeepInFrontOfOwner(ui::Form& form, FormWindow& window);
  // The model made a window the active one: the window system is asked once the
  // event being handled is done (a key that opened the window must not reach it),
  // and only for the last window the model activated meanwhile.
  void ActivateLater(const ui::Form& form);
  void ActivateRequested();
  // Whether the request is done: the window has kept the keys, the user pressed in
  // another window once it had them, or the request's bounds have passed.
  bool ActivationDone(FormWindow& window);
  // The window system made one of the program's windows the active one: once the
  // window asked for has had the keys, the user's activation of a window that was on
  // the screen already ends the request.
  void WindowActivated(FormWindow& window);
  void NoteKeys();
  void EndActivation();
  void SyncTimers(ui::Form& form);
  void SyncTimer(ui::Timer& timer);

  ui::Desktop& desktop_;
  Dispatcher dispatcher_;
  KnownFrame knownFrame_;
  std::map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
  std::set<const ui::Form*> outOfDate_;
  std::map<const ui::Timer*, std::unique_ptr<QTimer>> timers_;
  std::set<const ui::Form*> awaitingFirstPaint_;
  std::unique_ptr<RunInputGate> inputGate_;
  // A request to make a window the active one, asked of the window system again and
  // again: the window manager ignores a request for a window it has not mapped yet,
  // and gives the keys to a window it maps or brings back from the minimised state
  // itself. So the request waits until the other windows the same command showed are
  // on the screen, then asks until the window is active and has stayed so a while,
  // unless the user activates another of the windows that were up already.
  struct Activation {
    const ui::Form* form = nullptr;
    bool started = false;
    std::vector<QPointer<QWidget>> shownWith;  // other windows the same command showed
    std::vector<QPointer<QWidget>> onScreen;   // the others on the screen when it began
    int tries = 0;                             // asks left once the window is on the screen
    QDeadlineTimer bound;                      // the whole request
    QDeadlineTimer othersBound;                // waiting for the other windows
    QDeadlineTimer settle;                     // keeping the keys, once all are on the screen
    bool settling = false;
    bool hadKeys = false;
    long pressesWithKeys = 0;  // the user's presses so far when it first had the keys
  };
  Activation activation_;
  std::vector<QPointer<QWidget>> shownSinceActivation_;  // each window once
  std::unique_ptr<QTimer> activationTimer_;
  static constexpr int kActivationTries = 80;
  static constexpr int kActivationWaitMs = 50;
  static constexpr int kActivationBoundMs = 30000;
  static constexpr int kOthersBoundMs = 4000;
  static constexpr int kSettleMs = 500;
};

}  // namespace qtfront
