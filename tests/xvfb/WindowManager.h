#pragma once
// A window manager (openbox) on the test's own X screen, for the tests that need
// frames, title bars and focus as on a desktop. It runs from the construction to
// the destruction of this object and is ended by its process id.

#include <sys/types.h>

#include <QRect>
#include <QString>
#include <vector>

namespace testing_support {

class WindowManager {
 public:
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // True once the window manager has taken the screen.
  bool Running() const { return running_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
};

// A window's frame on the screen as the X server and the window manager have it:
// the client area's place widened by the frame extents the window manager gives.
// Null when the window is not framed.
QRect FrameOnScreen(unsigned long window);

// The program's windows the window manager holds, bottom to top (its stacking list).
std::vector<unsigned long> StackingOrder();

// A press on the screen at from, a drag to to and the release, as a user's hand
// makes them (the pointer passes through points between).
void Drag(QPoint from, QPoint to);

}  // namespace testing_support
