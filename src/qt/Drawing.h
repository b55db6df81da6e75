#pragma once
// The one routine that turns the model's drawing commands into QPainter calls, for
// every target: a window's or picture's widget, a printer page (printer or PDF)
// and an image. Each target's density comes from its own paint device, so that
// twips, type and pen widths come out the same physical size on all of them.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <vector>

#include "ui/Canvas.h"

class QPaintDevice;

namespace qtfront {

QColor ToQColor(ui::Color color);

// The Qt font for a model font on a device: the faces drawn at a fixed screen pixel
// size are scaled to the device's density, point sizes need no help.
QFont FontOn(const ui::Font& font, const QPaintDevice& device);

// Replays commands one at a time onto an active painter whose drawing area is
// size device pixels. It keeps the user scale the commands set.
class DrawingReplay {
 public:
  // Without antialiasing every pixel is one of the drawing's own colours.
  DrawingReplay(QPainter& painter, QSizeF size, bool antialias = true);
  void Apply(const ui::DrawCommand& command);

 private:
  QPointF Map(double x, double y) const { return {(x - left_) * sx_, (y - top_) * sy_}; }
  void UseTwips();

  QPainter& painter_;
  QSizeF size_;
  double twipsPerPixelX_;
  double twipsPerPixelY_;
  double density_;  // device pixels per screen pixel
  double left_ = 0, top_ = 0, sx_ = 1, sy_ = 1;
  bool antialias_;
};

void ReplayDrawing(QPainter& painter, const std::vector<ui::DrawCommand>& commands, QSizeF size);

// An image of widthPx x heightPx pixels at the screen's density, filled with
// background, with the drawing replayed on it.
QImage RenderDrawing(const std::vector<ui::DrawCommand>& commands, int widthPx, int heightPx, bool antialias,
                     ui::Color background);

// A canvas that draws straight onto a painter (a printer page, an image) through
// the same replay, measuring text with the font metrics of the painter's device.
class PainterCanvas : public ui::Canvas {
 public:
  PainterCanvas(QPainter& painter, QSizeF sizePx);
  // A new page: CurrentX/CurrentY go back to the scale's corner.
  void PageStarted() { HomePosition(); }

 protected:
  void Emit(ui::DrawCommand command) override;
  ui::TextExtent Measure(const ui::Font& face, const std::string& text) const override;
  double TargetWidthTwips() const override;
  double TargetHeightTwips() const override;

 private:
  QPainter& painter_;
  QSizeF size_;
  DrawingReplay replay_;
};

}  // namespace qtfront
