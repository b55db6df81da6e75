#pragma once
// An action that a scope owes the program on every way out: run at once with Now(), or
// by the destructor when the scope ends without it, an exception included.

#include <functional>
#include <utility>

namespace shell {

class OnExit {
 public:
  explicit OnExit(std::function<void()> action) : action_(std::move(action)) {}
  // The destructor may run while an exception unwinds the stack, when a second one
  // would end the program; and what it puts back is a control's or a chart's value,
  // whose failure the run's own exception (or the run's end) already covers. So it
  // swallows what the action throws. Now() lets it through.
  ~OnExit() {
    try {
      Now();
    } catch (...) {
    }
  }
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;

  // Runs the action now, once; the destructor then has nothing left to do.
  void Now() {
    if (!action_) return;
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    action();
  }

 private:
  std::function<void()> action_;
};

}  // namespace shell
