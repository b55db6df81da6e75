#pragma once
// One model form shown as a real top-level window: a widget per control at its
// twips geometry, the form's menus, and the binding both ways. A user's edit goes
// to the model as a user action (and so raises the model's events); a model write
// updates the widget without echoing back.

#include <QMainWindow>
#include <QMargins>
#include <functional>
#include <map>
#include <memory>

#include "qt/ControlBinders.h"
#include "qt/Dispatch.h"
#include "ui/Form.h"

class QAction;
class QMenu;
class QMouseEvent;
class QShowEvent;

namespace ui {
class Control;
class MenuItem;
}  // namespace ui

namespace qtfront {

class CanvasWidget;
class UserPresses;

// The frame the window manager draws around the program's windows, once one window
// has shown it: a window shown for the first time is placed with it at once.
struct KnownFrame {
  QMargins margins;
  bool known = false;
};

// Every call into the model goes through the dispatcher, and every key and mouse press
// is noted in the user's presses. The model's place and size of a window are its
// frame's; the window puts its client area inside that frame.
class FormWindow : public QMainWindow, private BinderHost {
 public:
  FormWindow(ui::Form& form, Dispatcher& dispatcher, UserPresses& presses, KnownFrame& knownFrame);

  ui::Form& form() const { return form_; }

  // Brings every widget up to the model (after the form was hidden or unloaded).
  void SyncAll();
  void SyncForm(ui::Prop prop);
  void SyncControl(ui::Control& control, ui::Prop prop);
  void SyncMenu(ui::MenuItem& item);
  // The model moved the focus to this control.
  void FocusControl(ui::Control& control);

  QWidget* WidgetOf(const ui::Control& control) const;
  QAction* ActionOf(const ui::MenuItem& item) const;
  // True while the window hands a user's or the window manager's change to the model,
  // so that the model's echo of it (a focus or activation change) is not sent back.
  bool HandlingPlatformEvent() const { return fromPlatform_ > 0; }
  // Called when the window system makes this window the active one, before the model hears of it.
  std::function<void()> onActivated;
  // How many widget properties the model has written, for the tests.
  long WidgetUpdates() const { return updates_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A key no widget took goes to the form's own key handler, when it has one.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // BinderHost
  bool Syncing() const override { return syncing_ != 0; }
  bool Deliver(Entry entry, const std::function<void()>& run) override {
    return dispatcher_.Deliver(entry, run);
  }
  void FormKey(int keyAscii) override { form_.UserKey(keyAscii); }
  void AddPart(QObject* part, ui::Control& control) override;

  QWidget* CreateWidget(ui::Control& control);
  void BuildMenus();
  void AddMenuItem(ui::MenuItem& item, QWidget* parentMenu);
  // Places the window where the model has it: at once while it is hidden, else once
  // the model's writes of this turn are done (a Load sets height, width, top and left
  // one by one, and the window must not pass through those places).
  void ApplyGeometry();
  void PlaceWindow();
  // Tells the model where the window manager has the window now.
  void ReportGeometry();
  // Tells the model the client size of a maximised window.
  void ReportMaximisedClient();
  // Tells the model how far the menu bar's captions reach from the frame's left edge.
  void ReportMenuBarReach();
  // The frame around the client area: the window manager's once it has put one
  // around a window, else the room the model reckons with.
  QMargins FrameMargins() const;
  // True when the window manager's frame turned out other than the one the window
  // was placed with: the window is then placed again inside its model frame.
  bool PlacedWithOtherFrame();
  // Once a window just shown has its frame (or a window without a window manager
  // has waited long enough), what the window system reports of it is read back.
  void AwaitFrame(int tries);
  static constexpr int kFrameTries = 20;
  static constexpr int kFrameWaitMs = 25;
  void RaisePaintLater();
  bool ClientMouse(QMouseEvent* mouse);
  bool ControlMouse(ui::Control& control, QWidget* watched, QMouseEvent* mouse);
  void ControlFocusIn(ui::Control& control, Qt::FocusReason reason);
  // True when a control's widget (or a part of one) has the keyboard focus.
  bool FocusInAControl() const;
  bool KeepsFocusSelection(ui::Control& control, QMouseEvent* mouse);

  ui::Form& form_;
  Dispatcher& dispatcher_;
  UserPresses& presses_;
  KnownFrame& knownFrame_;
  QMargins placedWith_;        // the frame the last placing reckoned with
  QRect placedOuter_;          // the outer rectangle the last placing gave
  bool awaitingFrame_ = false;  // shown, and not yet on the screen
  bool placePending_ = false;   // a placing waits for the model's writes to end
  CanvasWidget* client_;
  std::map<const ui::Control*, QWidget*> widgets_;
  std::map<QObject*, ui::Control*> controlOf_;
  std::map<const ui::MenuItem*, QAction*> actions_;
  int syncing_ = 0;
  int fromPlatform_ = 0;
  // A click that gives a control the focus: the model's GotFocus may select the
  // control's text, and then the press must not put the caret where it landed.
  ui::Control* focusing_ = nullptr;      // the control whose GotFocus runs now
  bool focusSelected_ = false;           // that GotFocus wrote the text or selection
  ui::Control* clickFocused_ = nullptr;  // focused by the press now being delivered
  ui::Control* pressHeld_ = nullptr;     // the widget sees no press, drag or release until all buttons are up
  long updates_ = 0;
};

// The windows of the forms shown so far, one a form.
using FormWindows = std::map<const ui::Form*, std::unique_ptr<FormWindow>>;

}  // namespace qtfront
