/*
 * Turns drawing calls into command values handed to Emit, copying pen, colours and font from the
 * public fields at the moment of the call, so a later field change leaves earlier commands alone.
 * Coordinates pass through unconverted; a new scale travels as a command in the same stream, so
 * the order of commands matters to whoever interprets them. Shapes leave the current position at
 * their end point or centre, and Print starts from there.
 */
#include "ui/Canvas.h"

#include <utility>

namespace ui {

void Canvas::Scale(double left, double top, double right, double bottom) {
  // Extents keep their sign: Scale(0, 100, 200, 0) stores width 200 and height -100, so y runs up.
  scale_ = {left, top, right - left, bottom - top};
  HomePosition();
  Emit(scale_);
}

void Canvas::SetScaleSize(double width, double height) {
  Scale(scale_.left, scale_.top, scale_.left + width, scale_.top + height);
}

double Canvas::ScaleWidth() const { return scale_.width != 0 ? scale_.width : TargetWidthTwips(); }

double Canvas::ScaleHeight() const { return scale_.height != 0 ? scale_.height : TargetHeightTwips(); }

void Canvas::HomePosition() {
  currentX = scale_.left;
  currentY = scale_.top;
}

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor); }

void Canvas::Line(double x1, double y1, double x2, double y2, Color color) {
  Emit(DrawLine{x1, y1, x2, y2, color, drawWidth});
  currentX = x2;
  currentY = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  // A filled box is filled in its outline colour; the fillColor field goes along only when filled
  // is false.
  Emit(DrawBox{x1, y1, x2, y2, color, drawWidth, filled, filled ? color : fillColor});
  currentX = x2;
  currentY = y2;
}

void Canvas::Circle(double x, double y, double radius, Color color) {
  Emit(DrawCircle{x, y, radius, color, drawWidth, false, 0, 0, false, fillSolid, fillColor});
  currentX = x;
  currentY = y;
}

void Canvas::Arc(double x, double y, double radius, double start, double end, Color color) {
  Emit(DrawCircle{x, y, radius, color, drawWidth, true, start, end, false, false, fillColor});
  currentX = x;
  currentY = y;
}

void Canvas::Pie(double x, double y, double radius, double start, double end, Color color) {
  Emit(DrawCircle{x, y, radius, color, drawWidth, true, start, end, true, fillSolid, fillColor});
  currentX = x;
  currentY = y;
}

void Canvas::Print(const std::string& text) {
  Emit(DrawText{currentX, currentY, text, font, foreColor, fontTransparent, backColor});
  // In an upward scale TextHeight is negative, so adding it still moves down the target.
  currentY += TextHeight(text);
  currentX = scale_.left;
}

double Canvas::UnitsPerTwipX() const {
  double target = TargetWidthTwips();
  if (scale_.width == 0 || target <= 0) return 1.0;
  // With a scale 100 wide on a target of 2000 twips this is 0.05, so text of 400 twips measures 20
  // units.
  return scale_.width / target;
}

double Canvas::UnitsPerTwipY() const {
  double target = TargetHeightTwips();
  if (scale_.height == 0 || target <= 0) return 1.0;
  return scale_.height / target;
}

double Canvas::TextWidth(const std::string& text) const {
  return Measure(font, text).width * UnitsPerTwipX();
}

double Canvas::TextHeight(const std::string& text) const {
  return Measure(font, text).height * UnitsPerTwipY();
}

}  // namespace ui
