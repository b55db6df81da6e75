#include "ui/Canvas.h"

#include <utility>

namespace ui {

void Canvas::Attach(std::function<void()> changed,
                    std::function<TextExtent(const Font&, const std::string&)> measure) {
  changed_ = std::move(changed);
  measure_ = std::move(measure);
}

void Canvas::SetSurfaceSize(double widthTwips, double heightTwips) {
  surfaceWidth_ = widthTwips;
  surfaceHeight_ = heightTwips;
}

void Canvas::Add(DrawCommand command) {
  commands_.push_back(std::move(command));
  if (changed_) changed_();
}

void Canvas::Scale(double left, double top, double right, double bottom) {
  scale_ = {left, top, right - left, bottom - top};
  currentX = left;
  currentY = top;
  Add(scale_);
}

void Canvas::Cls() {
  // The scale stays; everything drawn goes.
  commands_.clear();
  if (scale_.width != 0 && scale_.height != 0) commands_.push_back(scale_);
  currentX = scale_.left;
  currentY = scale_.top;
  if (changed_) changed_();
}

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor); }

void Canvas::Line(double x1, double y1, double x2, double y2, Color color) {
  Add(DrawLine{x1, y1, x2, y2, color, drawWidth});
  currentX = x2;
  currentY = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  Add(DrawBox{x1, y1, x2, y2, color, drawWidth, filled, filled ? color : fillColor});
  currentX = x2;
  currentY = y2;
}

void Canvas::Circle(double x, double y, double radius, Color color) {
  Add(DrawCircle{x, y, radius, color, drawWidth, false, 0, 0, false, fillSolid, fillColor});
  currentX = x;
  currentY = y;
}

void Canvas::Arc(double x, double y, double radius, double start, double end, Color color) {
  Add(DrawCircle{x, y, radius, color, drawWidth, true, start, end, false, false, fillColor});
  currentX = x;
  currentY = y;
}

void Canvas::Pie(double x, double y, double radius, double start, double end, Color color) {
  Add(DrawCircle{x, y, radius, color, drawWidth, true, start, end, true, fillSolid, fillColor});
  currentX = x;
  currentY = y;
}

void Canvas::Print(const std::string& text) {
  Add(DrawText{currentX, currentY, text, font, foreColor, fontTransparent});
  currentY += TextHeight(text);
  currentX = scale_.left;
}

double Canvas::UnitsPerTwipX() const {
  if (scale_.width == 0 || surfaceWidth_ <= 0) return 1.0;
  return scale_.width / surfaceWidth_;
}

double Canvas::UnitsPerTwipY() const {
  if (scale_.height == 0 || surfaceHeight_ <= 0) return 1.0;
  return scale_.height / surfaceHeight_;
}

double Canvas::TextWidth(const std::string& text) const {
  if (!measure_) return 0;
  return measure_(font, text).width * UnitsPerTwipX();
}

double Canvas::TextHeight(const std::string& text) const {
  if (!measure_) return 0;
  return measure_(font, text).height * UnitsPerTwipY();
}

}  // namespace ui
