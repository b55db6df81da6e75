#pragma once
// Waits for what the X server and the window manager do. Each wait ends as soon as
// its condition holds; its bound is generous, since a loaded machine slows the window
// system many times over, and a wait that runs out is a failure, never a pass.

#include <QWidget>
#include <functional>

namespace testing_support {

constexpr int kScreenWaitMs = 30000;

// Lets the program handle its events until the condition holds or the bound has
// passed; true when it holds. Meanwhile the window manager is woken now and then
// (a property of the root window changes): it may hold a request it has read, a
// window to map, until its next event comes.
bool WaitUntil(const std::function<bool()>& condition, int boundMs = kScreenWaitMs);

// Changes a property of the root window, which wakes the window manager.
void WakeWindowManager();

// The window is on the screen (mapped and exposed).
bool WaitExposed(QWidget* window, int boundMs = kScreenWaitMs);
// The window is the toolkit's active window.
bool WaitActive(QWidget* window, int boundMs = kScreenWaitMs);
// Makes a request of the window system, and again every everyMs, until the condition
// holds (on a loaded machine a single request can be lost); true once it holds.
bool AskUntil(const std::function<void()>& ask, const std::function<bool()>& condition, int everyMs,
              int boundMs = kScreenWaitMs);
// Asks the window system to make the window the active one until it is.
bool MakeActive(QWidget* window, int boundMs = kScreenWaitMs);
// The window the X server has the keyboard focus in, as xdotool reads it (0: none).
unsigned long ActiveOnScreen();
// The condition holds now and still holds after the window manager has had half a
// second to take it back.
bool StillHoldsAfterAWhile(const std::function<bool()>& condition);

}  // namespace testing_support
