#pragma once
// The one way from Qt into the model. Every control event, menu choice, timer tick,
// window event and the start-up the front end hands to the model goes through
// Deliver, which keeps a failing handler from ending the program and holds input back
// while a long run is in progress. It delivers only: where the user pressed last is
// kept by UserPresses.

#include <exception>
#include <string>

#include "ui/Desktop.h"

namespace qtfront {

enum class Entry {
  Start,   // the program's start-up
  Input,   // a user's key, click, edit, focus change or menu choice
  Close,   // the window's close box
  Timer,   // a timer's tick
  Window,  // a paint, move, resize or window-state change: delivered during a long run too
};

class Dispatcher {
 public:
  explicit Dispatcher(ui::Desktop& desktop) : desktop_(desktop) {}

  // Whether an entry of that kind reaches the model now: while a long run is in
  // progress, input, close requests and timers do not.
  bool Open(Entry entry) const {
    return entry == Entry::Start || entry == Entry::Window || !desktop_.LongRunActive();
  }

  // Runs the model's code for one entry. False when it was held back, or when it
  // failed: an exception is shown in a critical "Error!" box with its text, and the
  // program goes on.
  template <class F>
  bool Deliver(Entry entry, F&& run) {
    if (!Open(entry)) return false;
    try {
      run();
      return true;
    } catch (const std::exception& error) {
      ShowError(error.what());
    } catch (...) {
      ShowError("An unexpected error occurred.");
    }
    return false;
  }

 private:
  void ShowError(const std::string& text);
  ui::Desktop& desktop_;
};

}  // namespace qtfront
