/*
 * Draws a canvas's stored commands afresh at each paint, over a palette-coloured ground.
 */
#include "qt/CanvasWidget.h"

#include <QPainter>

namespace qtfront {

CanvasWidget::CanvasWidget(const ui::RetainedCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  // Qt then fills the Window colour SetBackground sets before paintEvent runs.
  setAutoFillBackground(true);
}

void CanvasWidget::SetBackground(ui::Color color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(color));
  setPalette(pal);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ReplayDrawing(painter, canvas_.Commands(), size());
}

}  // namespace qtfront
