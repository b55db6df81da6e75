#pragma once
// The drawing surface every drawing procedure takes. A procedure draws through a
// Canvas& and never knows whether it draws on a window, a picture, a printer page
// or an image: the targets differ only in where the commands go and in how text is
// measured. Coordinates are in the user scale set by Scale (twips until then);
// the scale may run with y up (bottom below top) or down.

#include <string>
#include <variant>
#include <vector>

#include "ui/Geometry.h"

namespace ui {

// A text's extent on a target, in twips.
struct TextExtent {
  double width = 0;
  double height = 0;
};

// The user scale: top-left corner and extent (a negative height runs y upward).
// A zero extent means twips from the top-left corner.
struct DrawScale {
  double left, top, width, height;
  bool operator==(const DrawScale&) const = default;
};
// Pen widths are pixels of the screen; a denser target widens them to match.
struct DrawLine {
  double x1, y1, x2, y2;
  Color color;
  int penWidth;
  bool operator==(const DrawLine&) const = default;
};
struct DrawBox {
  double x1, y1, x2, y2;
  Color color;
  int penWidth;
  bool filled;
  Color fillColor;
  bool operator==(const DrawBox&) const = default;
};
// A circle, an arc (start and end angles in radians, counter-clockwise from east
// as seen on the target, whatever the scale's direction) or a pie (an arc with its
// two radii drawn). The radius is in units of the horizontal scale.
struct DrawCircle {
  double x, y, radius;
  Color color;
  int penWidth;
  bool arc;
  double start, end;
  bool pie;
  bool filled;
  Color fillColor;
  bool operator==(const DrawCircle&) const = default;
};
struct DrawText {
  double x, y;  // top-left corner of the text
  std::string text;
  Font font;
  Color color;
  bool transparent;
  Color background;  // behind the text when it is not transparent
  bool operator==(const DrawText&) const = default;
};
using DrawCommand = std::variant<DrawScale, DrawLine, DrawBox, DrawCircle, DrawText>;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Sets the user scale from its edges; CurrentX/CurrentY move to its top-left.
  void Scale(double left, double top, double right, double bottom);
  // Keeps the top-left corner and sets the extent (the scale width and height).
  void SetScaleSize(double width, double height);
  double ScaleLeft() const { return scale_.left; }
  double ScaleTop() const { return scale_.top; }
  // The extent in user units (the target's size in twips while no scale is set).
  double ScaleWidth() const;
  double ScaleHeight() const;

  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, Color color);
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled);
  void Circle(double x, double y, double radius, Color color);
  void Arc(double x, double y, double radius, double start, double end, Color color);
  void Pie(double x, double y, double radius, double start, double end, Color color);
  // Writes text at CurrentX/CurrentY and moves CurrentY down one line.
  void Print(const std::string& text);

  // Text sizes on this target in user units. A height measured in a scale whose y
  // runs upward is negative.
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;

  double currentX = 0;
  double currentY = 0;
  Color foreColor = kBlack;
  Color backColor = kWhite;
  Color fillColor = kBlack;
  bool fillSolid = false;
  int drawWidth = 1;
  bool fontTransparent = true;
  Font font;

 protected:
  // Where a command goes.
  virtual void Emit(DrawCommand command) = 0;
  // The font metrics of the target, in twips.
  virtual TextExtent Measure(const Font& face, const std::string& text) const = 0;
  // The target's drawing area in twips.
  virtual double TargetWidthTwips() const = 0;
  virtual double TargetHeightTwips() const = 0;

  const DrawScale& CurrentScale() const { return scale_; }
  // CurrentX/CurrentY back to the scale's top-left corner.
  void HomePosition();

 private:
  double UnitsPerTwipX() const;
  double UnitsPerTwipY() const;

  DrawScale scale_{0, 0, 0, 0};
};

}  // namespace ui
