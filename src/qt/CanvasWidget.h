#pragma once
// A widget that replays a form's or picture's retained drawing.

#include <QWidget>

#include "qt/Drawing.h"
#include "ui/RetainedCanvas.h"

namespace qtfront {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(const ui::RetainedCanvas& canvas, QWidget* parent);
  void SetBackground(ui::Color color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ui::RetainedCanvas& canvas_;
};

}  // namespace qtfront
