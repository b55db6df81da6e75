/*
 * Turns model drawing commands into QPainter calls, in device pixels. A replay reads its painter's
 * density once, when built, then takes commands in order, because a scale command changes how
 * later coordinates are mapped. Widget drawing and images replay a whole list, while the canvas
 * passes on each command as it is emitted and measures text with the same font and density, so
 * measured and drawn sizes agree.
 */
#include "qt/Drawing.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "qt/Text.h"

namespace qtfront {

namespace {

// There are 1440 twips to the inch, so 15 twips per pixel gives 96 dpi.
double ScreenDpi() { return 1440.0 / TwipsPerPixel(); }
// A painter that is not active has no device: it counts as the screen.
double DpiX(const QPaintDevice* device) {
  return device != nullptr && device->logicalDpiX() > 0 ? device->logicalDpiX() : ScreenDpi();
}
double DpiY(const QPaintDevice* device) {
  return device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : ScreenDpi();
}

}  // namespace

// Red is the lowest byte: 0xFF8000 becomes red 0, green 128, blue 255.
QColor ToQColor(ui::Color color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

QFont FontOn(const ui::Font& font, const QPaintDevice& device) {
  QFont q = ToQtFont(font);
  // Qt reports -1 here for a font sized in points, which is left alone. At 600 dpi against a 96
  // dpi screen, 13 pixels become 81.
  if (q.pixelSize() > 0) {
    double density = DpiY(&device) / ScreenDpi();
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(q.pixelSize() * density))));
  }
  return q;
}

DrawingReplay::DrawingReplay(QPainter& painter, QSizeF size, bool antialias)
    : painter_(painter),
      size_(size),
      twipsPerPixelX_(1440.0 / DpiX(painter.device())),
      twipsPerPixelY_(1440.0 / DpiY(painter.device())),
      density_(DpiX(painter.device()) / ScreenDpi()),
      antialias_(antialias) {
  UseTwips();
}

void DrawingReplay::UseTwips() {
  left_ = top_ = 0;
  sx_ = 1.0 / twipsPerPixelX_;
  sy_ = 1.0 / twipsPerPixelY_;
}

void DrawingReplay::Apply(const ui::DrawCommand& command) {
  painter_.setRenderHint(QPainter::Antialiasing, antialias_);
  painter_.setRenderHint(QPainter::TextAntialiasing, antialias_);
  if (const auto* s = std::get_if<ui::DrawScale>(&command)) {
    // A zero width or height would divide by zero, so it selects twips instead. A negative one is
    // valid and flips that axis.
    if (s->width != 0 && s->height != 0) {
      left_ = s->left;
      top_ = s->top;
      sx_ = size_.width() / s->width;
      sy_ = size_.height() / s->height;
    } else {
      UseTwips();
    }
  } else if (const auto* l = std::get_if<ui::DrawLine>(&command)) {
    painter_.setPen(QPen(ToQColor(l->color), l->penWidth * density_));
    painter_.drawLine(Map(l->x1, l->y1), Map(l->x2, l->y2));
  } else if (const auto* b = std::get_if<ui::DrawBox>(&command)) {
    painter_.setPen(QPen(ToQColor(b->color), b->penWidth * density_));
    painter_.setBrush(b->filled ? QBrush(ToQColor(b->fillColor)) : Qt::NoBrush);
    // Corners given in reverse, or a flipped axis, would make a rectangle of negative size.
    painter_.drawRect(QRectF(Map(b->x1, b->y1), Map(b->x2, b->y2)).normalized());
  } else if (const auto* c = std::get_if<ui::DrawCircle>(&command)) {
    painter_.setPen(QPen(ToQColor(c->color), c->penWidth * density_));
    painter_.setBrush(c->filled ? QBrush(ToQColor(c->fillColor)) : Qt::NoBrush);
    QPointF centre = Map(c->x, c->y);
    // The radius follows the horizontal scale alone, so the circle stays round when the two scales
    // differ.
    double r = c->radius * std::abs(sx_);
    QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    if (!c->arc) {
      painter_.drawEllipse(box);
      return;
    }
    // Qt's angles run counter-clockwise on the device in sixteenths of a degree.
    double startDeg = c->start * 180.0 / std::numbers::pi;
    double spanDeg = (c->end - c->start) * 180.0 / std::numbers::pi;
    // An arc may cross zero: from 270 to 90 degrees the span is -180, which becomes 180, or 2880
    // sixteenths.
    if (spanDeg < 0) spanDeg += 360.0;
    int a = static_cast<int>(std::lround(startDeg * 16));
    int span = static_cast<int>(std::lround(spanDeg * 16));
    if (c->pie) {
      painter_.drawPie(box, a, span);
    } else {
      painter_.drawArc(box, a, span);
    }
  } else if (const auto* t = std::get_if<ui::DrawText>(&command)) {
    QFont font = FontOn(t->font, *painter_.device());
    if (!antialias_) font.setStyleStrategy(QFont::NoAntialias);
    painter_.setFont(font);
    painter_.setPen(ToQColor(t->color));
    painter_.setBackgroundMode(t->transparent ? Qt::TransparentMode : Qt::OpaqueMode);
    painter_.setBackground(QBrush(ToQColor(t->background)));
    QPointF at = Map(t->x, t->y);
    QFontMetricsF metrics(font, painter_.device());
    // Qt places text by its baseline, so adding the ascent makes the mapped point the top of the
    // text.
    painter_.drawText(QPointF(at.x(), at.y() + metrics.ascent()), TextFor(t->font, t->text));
  }
}

void ReplayDrawing(QPainter& painter, const std::vector<ui::DrawCommand>& commands, QSizeF size) {
  DrawingReplay replay(painter, size);
  for (const ui::DrawCommand& command : commands) replay.Apply(command);
}

QImage RenderDrawing(const std::vector<ui::DrawCommand>& commands, int widthPx, int heightPx, bool antialias,
                     ui::Color background) {
  QImage image(std::max(1, widthPx), std::max(1, heightPx), QImage::Format_RGB32);
  // Set before the painter exists, since the replay takes its density from the image: 96 dpi is
  // 3780 dots per metre.
  int dotsPerMeter = static_cast<int>(std::lround(ScreenDpi() / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(ToQColor(background));
  QPainter painter(&image);
  DrawingReplay replay(painter, QSizeF(image.size()), antialias);
  for (const ui::DrawCommand& command : commands) replay.Apply(command);
  painter.end();
  return image;
}

// The painter should already be active here, or the replay keeps the screen's density.
PainterCanvas::PainterCanvas(QPainter& painter, QSizeF sizePx)
    : painter_(painter), size_(sizePx), replay_(painter, sizePx) {}

void PainterCanvas::Emit(ui::DrawCommand command) {
  // Commands for an inactive painter are dropped, scale changes included.
  if (painter_.isActive()) replay_.Apply(command);
}

ui::TextExtent PainterCanvas::Measure(const ui::Font& face, const std::string& text) const {
  QPaintDevice* device = painter_.device();
  // Without a device there are no metrics, so the extent is empty.
  if (device == nullptr) return {};
  QFontMetricsF metrics(FontOn(face, *device), device);
  return {metrics.horizontalAdvance(TextFor(face, text)) * 1440.0 / DpiX(device),
          metrics.height() * 1440.0 / DpiY(device)};
}

double PainterCanvas::TargetWidthTwips() const { return size_.width() * 1440.0 / DpiX(painter_.device()); }

double PainterCanvas::TargetHeightTwips() const { return size_.height() * 1440.0 / DpiY(painter_.device()); }

}  // namespace qtfront
