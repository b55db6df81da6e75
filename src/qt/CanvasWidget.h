#pragma once
// A widget that replays a model canvas's retained drawing commands.

#include <QWidget>

#include "ui/Canvas.h"

namespace qtfront {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(const ui::Canvas& canvas, QWidget* parent);
  void SetBackground(ui::Color color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ui::Canvas& canvas_;
};

// Replays commands onto a painter whose device is width x height pixels.
void ReplayDrawing(const std::vector<ui::DrawCommand>& commands, QPainter& painter, double widthPx,
                   double heightPx);

QColor ToQColor(ui::Color color);

}  // namespace qtfront
