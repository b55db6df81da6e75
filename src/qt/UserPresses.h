#pragma once
// The user's key and mouse presses in the program's windows, as far as the front end
// needs to know them: how many there were, and the window the last one went to. The
// windows note every press; the boxes open over that window, and a request to make a
// window the active one ends when the user goes on in another.

#include <QPointer>
#include <QWidget>

namespace qtfront {

class UserPresses {
 public:
  // The user pressed a key or a mouse button in the window.
  void Pressed(QWidget* window) {
    lastWindow_ = window;
    ++count_;
  }
  // The window the user pressed a key or a mouse button in last: the window he is
  // working in, over which boxes open. Null when it is gone or hidden.
  QWidget* LastWindow() const {
    return lastWindow_ != nullptr && lastWindow_->isVisible() ? lastWindow_.data() : nullptr;
  }
  // How many key and mouse presses the user has made in the program's windows so far.
  long Count() const { return count_; }

 private:
  QPointer<QWidget> lastWindow_;
  long count_ = 0;
};

}  // namespace qtfront
