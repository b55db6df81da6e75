/*
 * Clicks and code writes both end in a value write through Assign, and its true result, given only
 * for a real change after design time, is what lets Click run inside the write.
 */
#include "ui/Buttons.h"

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

void CheckBox::SetValue(int value) {
  if (Assign(p_.value, value, Prop::Value) && onClick) onClick();
}

void CheckBox::UserClick() {
  if (!Enabled()) return;
  // Only 1 goes to 0, so a greyed box (2) becomes checked.
  SetValue(Value() == 1 ? 0 : 1);
}

void OptionButton::ClearSiblings() {
  for (Control* control : Owner().Controls()) {
    auto* other = dynamic_cast<OptionButton*>(control);
    if (other == nullptr || other == this || other->Container() != Container()) continue;
    other->Assign(other->p_.value, false, Prop::Value);
  }
}

void OptionButton::SetValue(bool value) {
  if (!value) {
    Assign(p_.value, false, Prop::Value);
    return;
  }
  if (InDesign()) {
    ClearSiblings();
    p_.value = true;
    return;
  }
  if (Value()) return;
  // The others go off first, so onClick already finds them cleared.
  ClearSiblings();
  Assign(p_.value, true, Prop::Value);
  if (onClick) onClick();
}

void OptionButton::UserClick() {
  if (Enabled()) SetValue(true);
}

void CommandButton::Press() {
  if (!Visible() || !Enabled()) return;
  Owner().desktop().NoteCommand();
  if (onClick) onClick();
}

}  // namespace ui
