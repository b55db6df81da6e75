/*
 * Holds the state and focus rules common to all controls. Getters call Touch before reading, so a
 * value is read only after the first-touch rule has run; setters go through Assign and act further
 * only when it reports a change. The owner is kept as a plain pointer and used by nearly every
 * method, so the form must outlive its controls.
 */
#include "ui/Control.h"

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

Control::Control(Form& owner, std::string name, Control* container)
    : owner_(&owner), name_(std::move(name)), container_(container) {
  // The derived part is not built yet here, so AddControl must not call Kind or other virtual
  // functions that need it.
  owner.AddControl(*this);
}

bool Control::InDesign() const { return owner_->InDesign(); }

void Control::Touch() const { owner_->Touch(); }

void Control::Notify(Prop prop) {
  if (InDesign()) return;
  if (Observer* observer = owner_->desktop().observer()) observer->ControlChanged(*this, prop);
}

void Control::GuardPaint() const {
  Desktop& desktop = owner_->desktop();
  // This only reports: if the platform call returns, Assign carries on with the write.
  if (desktop.Painting())
    desktop.platform().ModelRuleBroken("a Paint handler wrote " + owner_->Name() + "." + name_);
}

bool Control::Visible() const {
  Touch();
  return common_.visible;
}
void Control::SetVisible(bool visible) {
  // Assign also returns false at design time, so the focus is left alone while the form is being
  // built.
  if (!Assign(common_.visible, visible, Prop::Visible)) return;
  if (!visible && HasFocus()) owner_->desktop().MoveFocus(nullptr);
  if (visible) owner_->ControlCanFocus();
}
bool Control::Enabled() const {
  Touch();
  return common_.enabled;
}
void Control::SetEnabled(bool enabled) {
  if (!Assign(common_.enabled, enabled, Prop::Enabled)) return;
  if (!enabled && HasFocus()) owner_->desktop().MoveFocus(nullptr);
  if (enabled) owner_->ControlCanFocus();
}
Rect Control::Geometry() const {
  Touch();
  return common_.geometry;
}
void Control::SetGeometry(const Rect& rect) { Assign(common_.geometry, rect, Prop::Geometry); }
Font Control::GetFont() const {
  Touch();
  return common_.font;
}
void Control::SetFont(const Font& font) { Assign(common_.font, font, Prop::Font); }
int Control::TabIndex() const {
  Touch();
  return common_.tabIndex;
}
void Control::SetTabIndex(int index) { Assign(common_.tabIndex, index, Prop::Style); }
const std::string& Control::Tag() const {
  Touch();
  return common_.tag;
}
void Control::SetTag(std::string tag) { Assign(common_.tag, std::move(tag), Prop::Style); }

bool Control::CanTakeFocus() const {
  if (!Focusable() || !owner_->IsShown()) return false;
  // The containers count as well: a visible, enabled button in a hidden frame takes no focus.
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return true;
}

void Control::SetFocus() {
  Touch();
  if (!CanTakeFocus()) return;
  // The form comes first, so its Activate handler has run before the focus settles on this
  // control.
  owner_->desktop().ActivateForm(owner_);
  owner_->desktop().MoveFocus(this);
}

bool Control::HasFocus() const { return owner_->desktop().FocusedControl() == this; }

void Control::UserMouseUp(MouseButton button) {
  Touch();
  if (Enabled() && onMouseUp) onMouseUp(button);
}

void Control::UserMouseDown(MouseButton button, int shift, double xTwips, double yTwips) {
  Touch();
  if (Enabled() && onMouseDown) onMouseDown(ScaledMouse(button, shift, xTwips, yTwips));
}

void Control::UserMouseMove(MouseButton button, int shift, double xTwips, double yTwips) {
  Touch();
  if (Enabled() && onMouseMove) onMouseMove(ScaledMouse(button, shift, xTwips, yTwips));
}

void Control::SaveDesign() { design_ = common_; }
// A plain copy that bypasses Assign, so restoring raises no event and sends no notification.
void Control::RestoreDesign() { common_ = design_; }

}  // namespace ui
