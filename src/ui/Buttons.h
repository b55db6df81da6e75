#pragma once
// Check boxes, option buttons and command buttons.

#include <functional>
#include <string>

#include "ui/Control.h"

namespace ui {

struct CheckBoxProps {
  std::string caption;
  int value = 0;
};

// Value 0 unchecked, 1 checked, 2 greyed. A change of value raises Click.
class CheckBox : public ControlWith<CheckBoxProps> {
 public:
  ControlKind Kind() const override { return ControlKind::CheckBox; }
  using ControlWith::ControlWith;
  const std::string& Caption() const { return Read().caption; }
  void SetCaption(std::string caption) { Assign(p_.caption, std::move(caption), Prop::Caption); }
  int Value() const { return Read().value; }
  void SetValue(int value);
  bool Checked() const { return Value() == 1; }

  std::function<void()> onClick;

  // A user's click toggles between checked and unchecked.
  void UserClick();
};

struct OptionButtonProps {
  std::string caption;
  bool value = false;
};

// Option buttons with the same container exclude each other. Becoming selected
// raises Click; writing true to a selected button raises nothing.
class OptionButton : public ControlWith<OptionButtonProps> {
 public:
  ControlKind Kind() const override { return ControlKind::OptionButton; }
  using ControlWith::ControlWith;
  const std::string& Caption() const { return Read().caption; }
  void SetCaption(std::string caption) { Assign(p_.caption, std::move(caption), Prop::Caption); }
  bool Value() const { return Read().value; }
  void SetValue(bool value);

  std::function<void()> onClick;
  std::function<void()> onDblClick;

  void UserClick();

 private:
  void ClearSiblings();
};

struct CommandButtonProps {
  std::string caption;
};

class CommandButton : public ControlWith<CommandButtonProps> {
 public:
  ControlKind Kind() const override { return ControlKind::CommandButton; }
  using ControlWith::ControlWith;
  const std::string& Caption() const { return Read().caption; }
  void SetCaption(std::string caption) { Assign(p_.caption, std::move(caption), Prop::Caption); }

  std::function<void()> onClick;

  // A click by the user, by Enter or Esc, or by code: nothing when the button is
  // hidden or disabled.
  void Press();
};

}  // namespace ui
