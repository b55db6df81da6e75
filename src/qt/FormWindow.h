#pragma once
// One model form shown as a real top-level window: a widget per control at its
// twips geometry, the form's menus, and the binding both ways. A user's edit goes
// to the model as a user action (and so raises the model's events); a model write
// updates the widget without echoing back.

#include <QMainWindow>
#include <map>

#include "qt/ControlBinders.h"
#include "qt/Dispatch.h"
#include "ui/Form.h"

class QAction;
class QMenu;
class QMouseEvent;

namespace ui {
class Control;
class MenuItem;
}  // namespace ui

namespace qtfront {

class CanvasWidget;

// Every call into the model goes through the dispatcher.
class FormWindow : public QMainWindow, private BinderHost {
 public:
  FormWindow(ui::Form& form, Dispatcher& dispatcher);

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
  // How many widget properties the model has written, for the tests.
  long WidgetUpdates() const { return updates_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A key no widget took goes to the form's own key handler, when it has one.
  void keyPressEvent(QKeyEvent* event) override;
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
  void ApplyGeometry();
  void ReportGeometry();
  void RaisePaintLater();
  bool ClientMouse(QMouseEvent* mouse);
  bool ControlMouse(ui::Control& control, QWidget* watched, QMouseEvent* mouse);
  void ControlFocusIn(ui::Control& control, Qt::FocusReason reason);
  bool KeepsFocusSelection(ui::Control& control, QMouseEvent* mouse);

  ui::Form& form_;
  Dispatcher& dispatcher_;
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

}  // namespace qtfront
