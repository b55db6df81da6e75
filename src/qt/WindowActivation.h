#pragma once
// Makes the window the model made the active one the active one on the screen too.
// The window manager ignores a request for a window it has not mapped yet, and gives
// the keys itself to a window it maps or brings back from the minimised state; so one
// request goes through phases, looked at again every few milliseconds: it waits until
// the other windows the same command showed are on the screen, then asks until the
// window has the keys and has kept them a while, unless the user goes on in another
// of the windows that were up already.

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "qt/FormWindow.h"

class QTimer;

namespace ui {
class Form;
}

namespace qtfront {

class UserPresses;

// What one look at the screen found of the window asked for.
struct ActivationLook {
  bool onScreen = false;        // the window is mapped and exposed
  bool othersOnScreen = false;  // so is every other window the same command showed
  bool active = false;          // the window has the keys
  long presses = 0;             // the user's presses so far
  bool lastPressHere = false;   // the last of them went to this window
};

// One request's phases and the bounds that end them, apart from the window system:
// the caller looks at the screen and gives the time.
class ActivationPhases {
 public:
  using Clock = std::chrono::steady_clock;

  enum class Phase {
    Done,              // no request, or the request is over
    Queued,            // asked for while the command that asked is still running
    WaitingForOthers,  // the window or another the same command showed is not on the screen yet
    Asking,            // the window system is asked at each look until the window has the keys
    Settling,          // the window has the keys and keeps them until the settle deadline
  };
  // What the caller does after a look.
  enum class Move {
    Wait,  // look again later
    Ask,   // ask the window system to make the window the active one, then look again
    End,   // the request is over
  };

  // Between two looks.
  static constexpr std::chrono::milliseconds kLookEvery{50};
  // The whole request, from its first look.
  static constexpr std::chrono::milliseconds kWholeBound{30000};
  // Waiting for the other windows the command showed; then the window is asked for alone.
  static constexpr std::chrono::milliseconds kOthersBound{4000};
  // How long the window keeps the keys, counted from the first look that found it and
  // the others on the screen: a window the window manager is slow to activate has
  // spent it when it gets the keys, and the next look that finds it active ends the
  // request.
  static constexpr std::chrono::milliseconds kSettle{500};
  // The asks, once the window is on the screen.
  static constexpr int kAsks = 80;

  Phase phase() const { return phase_; }
  // A new request, replacing any other.
  void Queue();
  // The command that asked is done: the request's first look follows at once.
  void Begin(Clock::time_point now);
  // One look at the screen. The request ends when the whole bound or the asks have
  // run out, when the window has the keys at the settle deadline or later, or when
  // the user pressed in another window after it had had them.
  Move Look(const ActivationLook& look, Clock::time_point now);
  // The window system made a window the active one: the window asked for, or another
  // that was on the screen when the request began (upAlready), or another still. Once
  // the window asked for has had the keys, the user's activation of a window that was
  // up already ends the request.
  Move Activated(bool theWindow, bool upAlready, long presses);
  void End();

 private:
  bool Begun() const { return phase_ != Phase::Done && phase_ != Phase::Queued; }
  Move Over();  // ends the request
  // The window has the keys: from now on the user's presses elsewhere end the request.
  void HadKeys(long presses);

  Phase phase_ = Phase::Done;
  Clock::time_point wholeDeadline_;
  Clock::time_point othersDeadline_;
  Clock::time_point settleDeadline_;  // set on entering Asking
  int asksLeft_ = 0;
  std::optional<long> pressesWithKeys_;  // the user's presses when the window first had the keys
};

// One request at a time, for the window of a form, looked at on a timer of its own.
class WindowActivation {
 public:
  WindowActivation(const FormWindows& windows, const UserPresses& presses);
  ~WindowActivation();
  WindowActivation(const WindowActivation&) = delete;
  WindowActivation& operator=(const WindowActivation&) = delete;

  // The model made the form's window the active one. The window system is asked once
  // the event being handled is done (a key that opened the window must not reach it),
  // and only for the last window the model activated meanwhile.
  void Request(const ui::Form& form);
  // A window was shown: the windows shown since the last request began are the ones
  // the next request waits for.
  void Shown(QWidget& window);
  // The window system made one of the program's windows the active one.
  void Activated(const FormWindow& window);
  // A box (a message box, an input box, a file dialog) opens and takes the keys: the
  // request from before it ends, so that the window system is no longer asked for a
  // window the box blocks, which would take the keys from the box now and then and
  // drop what the user types meanwhile. The box's close makes a request of its own.
  void BoxOpens() { End(); }
  // True while the window system is still asked (or about to be) for a window.
  bool Pending() const { return phases_.phase() != ActivationPhases::Phase::Done; }

 private:
  FormWindow* WindowOf(const ui::Form& form) const;
  void LookAgain();
  void Begin(const FormWindow& window);
  ActivationLook LookAt(const FormWindow& window) const;
  void End();

  const FormWindows& windows_;
  const UserPresses& presses_;
  const ui::Form* form_ = nullptr;
  ActivationPhases phases_;
  std::vector<QPointer<QWidget>> shownSinceBegun_;  // each window once
  std::vector<QPointer<QWidget>> shownWith_;        // other windows the same command showed
  std::vector<QPointer<QWidget>> upAlready_;        // the others on the screen when it began
  std::unique_ptr<QTimer> timer_;
};

}  // namespace qtfront
