#pragma once
// A picture box: a control with its own retained drawing surface and Paint event.

#include <functional>

#include "ui/Control.h"
#include "ui/RetainedCanvas.h"

namespace ui {

struct PictureProps {
  Color backColor = kWhite;
  bool autoRedraw = false;
};

class Picture : public ControlWith<PictureProps> {
 public:
  ControlKind Kind() const override { return ControlKind::Picture; }
  Picture(Form& owner, std::string name, Control* container = nullptr);

  RetainedCanvas& canvas() { return canvas_; }
  Color BackColor() const { return Read().backColor; }
  // The canvas's background (behind opaque text) follows the picture's.
  void SetBackColor(Color color) {
    canvas_.backColor = color;
    Assign(p_.backColor, color, Prop::Style);
  }
  bool AutoRedraw() const { return Read().autoRedraw; }
  void SetAutoRedraw(bool on) { Assign(p_.autoRedraw, on, Prop::Style); }
  bool Focusable() const override { return false; }

  std::function<void()> onPaint;
  std::function<void()> onClick;

  // Runs the Paint handler under the paint rule.
  void RaisePaint();
  void UserClick() {
    if (Enabled() && onClick) onClick();
  }

  void RestoreDesign() override;

 protected:
  // In the user scale of the picture's canvas, over the picture's whole size.
  MouseEvent ScaledMouse(MouseButton button, int shift, double xTwips, double yTwips) const override;

 private:
  RetainedCanvas canvas_;
};

}  // namespace ui
