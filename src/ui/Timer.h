#pragma once
// A timer control: while enabled with a positive interval, the front end calls
// Fire every interval milliseconds.

#include <functional>

#include "ui/Control.h"

namespace ui {

struct TimerProps {
  int interval = 0;  // milliseconds
};

class Timer : public ControlWith<TimerProps> {
 public:
  ControlKind Kind() const override { return ControlKind::Timer; }
  using ControlWith::ControlWith;
  int Interval() const { return Read().interval; }
  void SetInterval(int ms) { Assign(p_.interval, ms, Prop::Timer); }
  bool Focusable() const override { return false; }

  std::function<void()> onTimer;

  // One tick: runs the handler when the timer is enabled and has an interval.
  void Fire() {
    if (Enabled() && Interval() > 0 && onTimer) onTimer();
  }
};

}  // namespace ui
