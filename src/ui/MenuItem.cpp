/*
 * Keeps a menu item's state and tells the front end when it changes. The getters here touch the
 * owning form before they read. The setters all go through Assign, which stores silently while the
 * form is in design and otherwise touches it and notifies the desktop's observer.
 */
#include "ui/MenuItem.h"

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

MenuItem::MenuItem(Form& owner, std::string name, MenuItem* parent)
    : owner_(&owner), name_(std::move(name)), parent_(parent) {
  // The parent stores this item's address, so the item must stay alive as long as the parent's
  // list is used.
  if (parent_ != nullptr) parent_->items_.push_back(this);
  owner.AddMenuItem(*this, parent_ == nullptr);
}

template <class T, class U>
void MenuItem::Assign(T& field, U&& value, Prop prop) {
  if (owner_->InDesign()) {
    field = std::forward<U>(value);
    return;
  }
  // Runs before the comparison, so writing an equal value still touches the form, though it
  // notifies nobody.
  owner_->Touch();
  if (field == value) return;
  field = std::forward<U>(value);
  if (Observer* observer = owner_->desktop().observer()) observer->MenuChanged(*this, prop);
}

const std::string& MenuItem::Caption() const {
  owner_->Touch();
  return p_.caption;
}
void MenuItem::SetCaption(std::string caption) { Assign(p_.caption, std::move(caption), Prop::Caption); }
const std::string& MenuItem::Shortcut() const {
  owner_->Touch();
  return p_.shortcut;
}
void MenuItem::SetShortcut(std::string shortcut) { Assign(p_.shortcut, std::move(shortcut), Prop::Style); }
bool MenuItem::Checked() const {
  owner_->Touch();
  return p_.checked;
}
void MenuItem::SetChecked(bool checked) { Assign(p_.checked, checked, Prop::Checked); }
bool MenuItem::Enabled() const {
  owner_->Touch();
  return p_.enabled;
}
void MenuItem::SetEnabled(bool enabled) { Assign(p_.enabled, enabled, Prop::Enabled); }
bool MenuItem::Visible() const {
  owner_->Touch();
  return p_.visible;
}
void MenuItem::SetVisible(bool visible) { Assign(p_.visible, visible, Prop::Visible); }

void MenuItem::UserClick() {
  // The walk starts at the item itself and stops silently at the first hidden or disabled level.
  for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
    if (!item->Enabled() || !item->Visible()) return;
  }
  Owner().desktop().NoteCommand();
  if (onClick) onClick();
}

}  // namespace ui
