#pragma once
// One model form shown as a real top-level window: a widget per control at its
// twips geometry, the form's menus, and the binding both ways. A user's edit goes
// to the model as a user action (and so raises the model's events); a model write
// updates the widget without echoing back.

#include <QMainWindow>
#include <map>

#include "ui/Form.h"

class QAction;
class QMenu;

namespace ui {
class Control;
class MenuItem;
class TextBox;
}  // namespace ui

namespace qtfront {

class CanvasWidget;

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(ui::Form& form);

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
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* CreateWidget(ui::Control& control);
  void BuildMenus();
  void AddMenuItem(ui::MenuItem& item, QWidget* parentMenu);
  void ApplyGeometry();
  void ReportGeometry();
  void SyncText(ui::TextBox& box, QWidget* widget);
  void SyncList(ui::Control& control, QWidget* widget);
  bool HandleTextKey(ui::TextBox& box, QWidget* widget, class QKeyEvent* event);
  void TakeSelection(ui::TextBox& box, QWidget* widget);
  void RaisePaintLater();

  ui::Form& form_;
  CanvasWidget* client_;
  std::map<const ui::Control*, QWidget*> widgets_;
  std::map<QObject*, ui::Control*> controlOf_;
  std::map<const ui::MenuItem*, QAction*> actions_;
  std::map<const ui::Control*, bool> listPending_;
  int syncing_ = 0;
  int fromPlatform_ = 0;
  long updates_ = 0;
};

}  // namespace qtfront
