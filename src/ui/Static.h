#pragma once
// Controls that show rather than take input: labels and frames.

#include <functional>
#include <optional>
#include <string>

#include "ui/Control.h"

namespace ui {

struct LabelProps {
  std::string caption;
  Alignment alignment = Alignment::Left;
  Color foreColor = kBlack;
  std::optional<Color> backColor;  // none: transparent, the container shows through
  bool bordered = false;
};

class Label : public ControlWith<LabelProps> {
 public:
  ControlKind Kind() const override { return ControlKind::Label; }
  using ControlWith::ControlWith;
  const std::string& Caption() const { return Read().caption; }
  void SetCaption(std::string caption) { Assign(p_.caption, std::move(caption), Prop::Caption); }
  Alignment GetAlignment() const { return Read().alignment; }
  void SetAlignment(Alignment alignment) { Assign(p_.alignment, alignment, Prop::Style); }
  Color ForeColor() const { return Read().foreColor; }
  void SetForeColor(Color color) { Assign(p_.foreColor, color, Prop::Style); }
  // The label's own ground, or none when it is transparent.
  std::optional<Color> BackColor() const { return Read().backColor; }
  void SetBackColor(Color color) { Assign(p_.backColor, std::optional<Color>(color), Prop::Style); }
  bool Bordered() const { return Read().bordered; }
  void SetBordered(bool bordered) { Assign(p_.bordered, bordered, Prop::Style); }

  std::function<void()> onClick;
  std::function<void()> onDblClick;

  void UserClick() {
    if (Enabled() && onClick) onClick();
  }
  void UserDblClick() {
    if (Enabled() && onDblClick) onDblClick();
  }
  bool Focusable() const override { return false; }
};

struct FrameProps {
  std::string caption;
};

// A frame groups controls; option buttons inside one frame exclude each other.
class Frame : public ControlWith<FrameProps> {
 public:
  ControlKind Kind() const override { return ControlKind::Frame; }
  using ControlWith::ControlWith;
  const std::string& Caption() const { return Read().caption; }
  void SetCaption(std::string caption) { Assign(p_.caption, std::move(caption), Prop::Caption); }
  bool Focusable() const override { return false; }
};

}  // namespace ui
