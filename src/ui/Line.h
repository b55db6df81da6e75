#pragma once
// A line control: a straight line drawn between two points of its container (the
// form's client area, or the frame or picture it stands in), in twips.

#include "ui/Control.h"

namespace ui {

struct LineProps {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  Color borderColor = kBlack;
  int borderWidth = 1;  // pixels
  bool operator==(const LineProps&) const = default;
};

class Line : public ControlWith<LineProps> {
 public:
  using ControlWith::ControlWith;
  ControlKind Kind() const override { return ControlKind::Line; }
  bool Focusable() const override { return false; }

  double X1() const { return Read().x1; }
  double Y1() const { return Read().y1; }
  double X2() const { return Read().x2; }
  double Y2() const { return Read().y2; }
  void SetX1(double x) { Assign(p_.x1, x, Prop::Geometry); }
  void SetY1(double y) { Assign(p_.y1, y, Prop::Geometry); }
  void SetX2(double x) { Assign(p_.x2, x, Prop::Geometry); }
  void SetY2(double y) { Assign(p_.y2, y, Prop::Geometry); }
  // Both ends at once: one change for the front end.
  void SetEnds(double x1, double y1, double x2, double y2) {
    LineProps moved = p_;
    moved.x1 = x1;
    moved.y1 = y1;
    moved.x2 = x2;
    moved.y2 = y2;
    Assign(p_, moved, Prop::Geometry);
  }

  Color BorderColor() const { return Read().borderColor; }
  void SetBorderColor(Color color) { Assign(p_.borderColor, color, Prop::Style); }
  int BorderWidth() const { return Read().borderWidth; }
  void SetBorderWidth(int width) { Assign(p_.borderWidth, width, Prop::Style); }
};

}  // namespace ui
