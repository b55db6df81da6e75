#pragma once
// While a long run is in progress the model's windows take no input: mouse buttons
// and moves, the wheel, keys, shortcuts, context menus, drags and close requests are
// dropped before Qt hands them to a widget or a window. Windows that are not the
// model's (a message box shown during the run) still take input. Outside a run it
// counts the user's key and mouse presses on the model's windows.

#include <QObject>
#include <QPointer>

namespace ui {
class Desktop;
}

namespace qtfront {

class RunInputGate : public QObject {
 public:
  // Watches every object of the application from now on.
  explicit RunInputGate(ui::Desktop& desktop);
  ~RunInputGate() override;

  // The key and mouse presses on the model's windows so far, and the window of the last.
  long Presses() const { return presses_; }
  const QWidget* LastPressed() const { return lastPressed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The model's window an object belongs to, or null.
  QWidget* ModelWindowOf(QObject* watched) const;

  ui::Desktop& desktop_;
  long presses_ = 0;
  QPointer<QWidget> lastPressed_;
};

}  // namespace qtfront
