/*
 * Keeps one focused control and one active form, and stores the new state before it calls handlers
 * or the observer, so code that re-enters from them sees the new values.
 */
#include "ui/Desktop.h"

#include "ui/Control.h"
#include "ui/Form.h"

namespace ui {

void Desktop::EndDesign() {
  for (Form* form : forms_) form->EndDesign();
}

// Does not ask CanTakeFocus; Control::SetFocus does that before calling. Null takes the focus from
// every control.
void Desktop::MoveFocus(Control* control) {
  if (control == focused_) return;
  Control* old = focused_;
  focused_ = control;
  if (control != nullptr) control->Owner().lastFocused_ = control;
  if (old != nullptr && old->onLostFocus) old->onLostFocus();
  // LostFocus has already run, so the control reported here may no longer be the focused one.
  if (observer_ != nullptr) {
    if (old != nullptr) observer_->ControlChanged(*old, Prop::Focus);
    if (control != nullptr) observer_->ControlChanged(*control, Prop::Focus);
  }
  // The LostFocus handler may have moved the focus elsewhere already.
  if (control != nullptr && focused_ == control && control->onGotFocus) control->onGotFocus();
}

void Desktop::ActivateForm(Form* form) {
  if (form == activeForm_) return;
  activeForm_ = form;
  if (form == nullptr) return;
  if (observer_ != nullptr) observer_->FormChanged(*form, Prop::Focus);
  if (form->onActivate) form->onActivate();
}

void Desktop::ForgetForm(Form& form) {
  if (focused_ != nullptr && &focused_->Owner() == &form) focused_ = nullptr;
  if (activeForm_ == &form) activeForm_ = nullptr;
  form.lastFocused_ = nullptr;
}

void Desktop::FocusAfterDialog(Form* activeBefore) {
  if (activeBefore != nullptr && activeBefore->IsShown()) {
    activeBefore->SetFocus();
    return;
  }
  if (mainForm_ == nullptr || !mainForm_->IsShown()) return;
  mainForm_->SetFocus();
  MoveFocus(nullptr);
}

void Desktop::BeginPaint() {
  // Paints can nest: as the depth goes 0, 1, 2, 1, 0 the platform hears true once and false once.
  if (paintDepth_++ == 0) platform_.PaintingChanged(true);
}

void Desktop::EndPaint() {
  if (--paintDepth_ == 0) platform_.PaintingChanged(false);
}

}  // namespace ui
