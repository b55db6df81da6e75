#include "qt/CanvasWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "qt/Text.h"

namespace qtfront {

QColor ToQColor(ui::Color color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

CanvasWidget::CanvasWidget(const ui::Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAutoFillBackground(true);
}

void CanvasWidget::SetBackground(ui::Color color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(color));
  setPalette(pal);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ReplayDrawing(canvas_.Commands(), painter, width(), height());
}

namespace {

// Maps the user scale onto pixels; without a scale, coordinates are twips.
struct Mapping {
  double left = 0, top = 0, sx = 1, sy = 1;
  QPointF Map(double x, double y) const { return {(x - left) * sx, (y - top) * sy}; }
  double Length(double r) const { return r * std::abs(sx); }
};

}  // namespace

void ReplayDrawing(const std::vector<ui::DrawCommand>& commands, QPainter& painter, double widthPx,
                   double heightPx) {
  Mapping map;
  map.sx = map.sy = 1.0 / TwipsPerPixel();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const ui::DrawCommand& command : commands) {
    if (const auto* s = std::get_if<ui::DrawScale>(&command)) {
      if (s->width != 0 && s->height != 0) map = {s->left, s->top, widthPx / s->width, heightPx / s->height};
    } else if (const auto* l = std::get_if<ui::DrawLine>(&command)) {
      painter.setPen(QPen(ToQColor(l->color), l->penWidth));
      painter.drawLine(map.Map(l->x1, l->y1), map.Map(l->x2, l->y2));
    } else if (const auto* b = std::get_if<ui::DrawBox>(&command)) {
      painter.setPen(QPen(ToQColor(b->color), b->penWidth));
      painter.setBrush(b->filled ? QBrush(ToQColor(b->fillColor)) : Qt::NoBrush);
      painter.drawRect(QRectF(map.Map(b->x1, b->y1), map.Map(b->x2, b->y2)).normalized());
    } else if (const auto* c = std::get_if<ui::DrawCircle>(&command)) {
      painter.setPen(QPen(ToQColor(c->color), c->penWidth));
      painter.setBrush(c->filled ? QBrush(ToQColor(c->fillColor)) : Qt::NoBrush);
      QPointF centre = map.Map(c->x, c->y);
      double r = map.Length(c->radius);
      QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
      if (!c->arc) {
        painter.drawEllipse(box);
        continue;
      }
      double startDeg = c->start * 180.0 / M_PI;
      double spanDeg = (c->end - c->start) * 180.0 / M_PI;
      if (spanDeg < 0) spanDeg += 360.0;
      int a = static_cast<int>(std::lround(startDeg * 16));
      int span = static_cast<int>(std::lround(spanDeg * 16));
      if (c->pie) {
        painter.drawPie(box, a, span);
      } else {
        painter.drawArc(box, a, span);
      }
    } else if (const auto* t = std::get_if<ui::DrawText>(&command)) {
      QFont font = ToQtFont(t->font);
      painter.setFont(font);
      painter.setPen(ToQColor(t->color));
      painter.setBackgroundMode(t->transparent ? Qt::TransparentMode : Qt::OpaqueMode);
      QPointF at = map.Map(t->x, t->y);
      QFontMetricsF metrics(font);
      painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), ToQt(t->text));
    }
  }
}

}  // namespace qtfront
