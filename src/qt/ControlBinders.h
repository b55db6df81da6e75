#pragma once
// One binder per kind of model control: it makes the control's widget, binds the
// user's changes on the widget to the model, and brings the widget up to the model.
// The window does what every control shares (geometry, visibility, enabled state,
// font, focus, mouse presses and moves); a new kind of control is one more binder.

#include <QRect>
#include <functional>

#include "qt/Dispatch.h"
#include "ui/Control.h"
#include "ui/Observer.h"

class QKeyEvent;
class QObject;
class QWidget;

namespace qtfront {

// What a binder needs from the window that holds its widgets.
class BinderHost {
 public:
  virtual ~BinderHost() = default;
  // True while the window writes widgets from the model: a widget's signal then
  // is no user's change.
  virtual bool Syncing() const = 0;
  // Hands one entry to the model (see Dispatcher::Deliver).
  virtual bool Deliver(Entry entry, const std::function<void()>& run) = 0;
  // A key meant for the form as a whole (Enter and Esc).
  virtual void FormKey(int keyAscii) = 0;
  // An inner widget (a viewport) whose events count as the control's own.
  virtual void AddPart(QObject* part, ui::Control& control) = 0;
};

class ControlBinder {
 public:
  virtual ~ControlBinder() = default;
  // Makes the control's widget, or nothing for a control without one (a timer).
  virtual QWidget* Create(ui::Control& control, QWidget* parent, BinderHost& host) const = 0;
  // Brings the kind's own properties of the widget up to the model for one
  // property (All: every one).
  virtual void Sync(ui::Control& control, QWidget* widget, ui::Prop prop) const = 0;
  // Where the widget stands in its parent, in pixels.
  virtual QRect Placement(ui::Control& control) const;
  // A key pressed on the widget; true when the binder took it (the widget then
  // never sees it). Enter and Esc go to the form.
  virtual bool KeyPress(ui::Control& control, QWidget* widget, QKeyEvent* event, BinderHost& host) const;
  // True when the widget must never see a middle-button press (no paste by it).
  virtual bool BlocksMiddleButton() const { return false; }
  // A left click the widget itself does not signal, after the control's MouseUp.
  virtual void Click(ui::Control&) const {}
  virtual void DoubleClick(ui::Control&) const {}
};

// Enter (either key) or Esc pressed without Ctrl, Alt or Meta, as the model's key
// code; -1 for any other key.
int FormKeyOf(const QKeyEvent* event);

// The binder for a kind of control.
const ControlBinder& BinderFor(ui::ControlKind kind);

}  // namespace qtfront
