#pragma once
// A retained drawing surface: what a form or picture draws is kept as a list of
// commands that the front end replays when it paints and that tests read.
// Coordinates are in the user scale set by Scale (twips until then).

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "ui/Geometry.h"
#include "ui/Platform.h"

namespace ui {

struct DrawScale {
  double left, top, width, height;  // the user scale: top-left corner and extent
  bool operator==(const DrawScale&) const = default;
};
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
// A circle, an arc (start and end angles in radians, counter-clockwise from east)
// or a pie (an arc with its two radii drawn).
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
  bool operator==(const DrawText&) const = default;
};
using DrawCommand = std::variant<DrawScale, DrawLine, DrawBox, DrawCircle, DrawText>;

class Canvas {
 public:
  // changed: told after every command; measure: the platform's font metrics (twips).
  void Attach(std::function<void()> changed,
              std::function<TextExtent(const Font&, const std::string&)> measure);

  const std::vector<DrawCommand>& Commands() const { return commands_; }

  // The surface's own size in twips, to convert text sizes into the user scale.
  void SetSurfaceSize(double widthTwips, double heightTwips);

  void Scale(double left, double top, double right, double bottom);
  void Cls();
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, Color color);
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled);
  void Circle(double x, double y, double radius, Color color);
  void Arc(double x, double y, double radius, double start, double end, Color color);
  void Pie(double x, double y, double radius, double start, double end, Color color);
  // Writes text at CurrentX/CurrentY and moves CurrentY down one line.
  void Print(const std::string& text);

  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;

  double currentX = 0;
  double currentY = 0;
  Color foreColor = kBlack;
  Color fillColor = kBlack;
  bool fillSolid = false;
  int drawWidth = 1;
  bool fontTransparent = true;
  Font font;

 private:
  void Add(DrawCommand command);
  double UnitsPerTwipX() const;
  double UnitsPerTwipY() const;

  std::vector<DrawCommand> commands_;
  std::function<void()> changed_;
  std::function<TextExtent(const Font&, const std::string&)> measure_;
  DrawScale scale_{0, 0, 0, 0};  // zero extent: twips
  double surfaceWidth_ = 0;
  double surfaceHeight_ = 0;
};

}  // namespace ui
