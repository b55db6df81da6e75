#pragma once
// While a long run is in progress the model's windows take no input: mouse buttons
// and moves, the wheel, keys, shortcuts, context menus, drags and close requests are
// dropped before Qt hands them to a widget or a window. Windows that are not the
// model's (a message box shown during the run) still take input.

#include <QObject>

namespace ui {
class Desktop;
}

namespace qtfront {

class RunInputGate : public QObject {
 public:
  // Watches every object of the application from now on.
  explicit RunInputGate(ui::Desktop& desktop);
  ~RunInputGate() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool BelongsToTheModel(QObject* watched) const;

  ui::Desktop& desktop_;
};

}  // namespace qtfront
