/*
 * Polls for window states and drives xprop and xdotool as child processes. The exposure,
 * activation and request waits all end in WaitUntil, whose pauses run Qt's event loop, so
 * conditions and requests are called on the caller's thread between events. The window waits
 * return false at once for a null window.
 */
#include "xvfb/ScreenWaits.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QWindow>

namespace testing_support {

namespace {

constexpr int kPollMs = 20;
constexpr int kWakeEveryMs = 500;

}  // namespace

void WakeWindowManager() {
  static int count = 0;
  // Bounded, as every wait here: a tool that does not end is ended, and the waits
  // around it run out with their own messages.
  QProcess process;
  process.start("xprop", {"-root", "-f", "_TEST_WAKE", "32c", "-set", "_TEST_WAKE", QString::number(++count)});
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(1000);
  }
}

bool WaitUntil(const std::function<bool()>& condition, int boundMs) {
  QDeadlineTimer deadline(boundMs);
  QDeadlineTimer nextWake(kWakeEveryMs);
  // The condition is looked at before the deadline, so a bound of 0 still gives one look. The
  // bound is not checked during a look or a wake, so a slow one can overrun it.
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    if (nextWake.hasExpired()) {
      WakeWindowManager();
      nextWake.setRemainingTime(kWakeEveryMs);
    }
    QTest::qWait(kPollMs);
  }
  return true;
}

bool WaitExposed(QWidget* window, int boundMs) {
  return window != nullptr && WaitUntil([window] {
           return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
         }, boundMs);
}

bool WaitActive(QWidget* window, int boundMs) {
  return window != nullptr && WaitUntil([window] {
           return window->windowHandle() != nullptr && window->windowHandle()->isActive();
         }, boundMs);
}

bool AskUntil(const std::function<void()>& ask, const std::function<bool()>& condition, int everyMs,
              int boundMs) {
  // Already expired, so the first request goes out at once unless the condition holds; with
  // everyMs 3000 the next follows about 3 s later.
  QDeadlineTimer nextRequest(0);
  return WaitUntil([&] {
    if (condition()) return true;
    if (nextRequest.hasExpired()) {
      ask();
      nextRequest.setRemainingTime(everyMs);
    }
    return false;
  }, boundMs);
}

bool MakeActive(QWidget* window, int boundMs) {
  return window != nullptr &&
         AskUntil([window] { window->activateWindow(); },
                  [window] { return window->windowHandle() != nullptr && window->windowHandle()->isActive(); },
                  1000, boundMs);
}

unsigned long ActiveOnScreen() {
  QProcess process;
  process.start("xdotool", {"getactivewindow"});
  if (!process.waitForFinished(5000)) return 0;
  // Output that is not a decimal number also gives 0.
  return process.readAllStandardOutput().trimmed().toULong();
}

bool StillHoldsAfterAWhile(const std::function<bool()>& condition) {
  if (!condition()) return false;
  QTest::qWait(500);
  // Only the two ends are looked at; a change undone within the pause goes unnoticed.
  return condition();
}

}  // namespace testing_support
