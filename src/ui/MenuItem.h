#pragma once
// A menu item of a form: a top-level menu, an item of a menu, or a separator
// (caption "-"). Shortcuts are written like "F5" or "Ctrl+P".

#include <functional>
#include <string>
#include <vector>

#include "ui/Observer.h"

namespace ui {

class Form;

class MenuItem {
 public:
  // A top-level menu when parent is null.
  MenuItem(Form& owner, std::string name, MenuItem* parent = nullptr);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  Form& Owner() const { return *owner_; }
  MenuItem* Parent() const { return parent_; }
  const std::vector<MenuItem*>& Items() const { return items_; }
  bool IsSeparator() const { return p_.caption == "-"; }

  const std::string& Caption() const;
  void SetCaption(std::string caption);
  const std::string& Shortcut() const;
  void SetShortcut(std::string shortcut);
  bool Checked() const;
  void SetChecked(bool checked);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);

  std::function<void()> onClick;

  // The user picks the item (or presses its shortcut): nothing when it or a menu
  // above it is hidden or disabled.
  void UserClick();

  void SaveDesign() { design_ = p_; }
  void RestoreDesign() { p_ = design_; }

 private:
  friend class Form;
  struct Props {
    std::string caption;
    std::string shortcut;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool operator==(const Props&) const = default;
  };
  template <class T, class U>
  void Assign(T& field, U&& value, Prop prop);

  Form* owner_;
  std::string name_;
  MenuItem* parent_;
  std::vector<MenuItem*> items_;
  Props p_;
  Props design_;
};

}  // namespace ui
