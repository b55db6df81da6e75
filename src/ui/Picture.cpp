/*
 * Ties a picture's retained canvas to its control: canvas changes go out as Prop::Drawing, and
 * mouse positions come back in the canvas's scale.
 */
#include "ui/Picture.h"

#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/MousePosition.h"

namespace ui {

Picture::Picture(Form& owner, std::string name, Control* container)
    : ControlWith(owner, std::move(name), container) {
  Platform& platform = owner.desktop().platform();
  // The measuring callback holds a reference, so the platform must outlive this canvas.
  canvas_.Attach(
      [this] { Notify(Prop::Drawing); },
      [&platform](const Font& font, const std::string& text) { return platform.MeasureText(font, text); });
}

void Picture::RaisePaint() {
  Touch();
  PaintScope painting(Owner().desktop());
  if (onPaint) onPaint();
}

MouseEvent Picture::ScaledMouse(MouseButton button, int shift, double xTwips, double yTwips) const {
  Rect size = Geometry();
  return MouseInScale(canvas_, size.width, size.height, button, shift, xTwips, yTwips);
}

void Picture::RestoreDesign() {
  ControlWith::RestoreDesign();
  // Set before Cls, whose notification then finds the restored background.
  canvas_.backColor = p_.backColor;
  canvas_.Cls();
}

}  // namespace ui
