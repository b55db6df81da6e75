#include "ui/MousePosition.h"


namespace ui {

MouseEvent MouseInScale(const Canvas& canvas, double surfaceWidth, double surfaceHeight, MouseButton button,
                        int shift, double xTwips, double yTwips) {
  MouseEvent event{button, shift, xTwips, yTwips};
  // The scale in force (twips, from the top-left corner, while none is set).
  double width = canvas.ScaleWidth();
  double height = canvas.ScaleHeight();
  if (width != 0 && height != 0 && surfaceWidth > 0 && surfaceHeight > 0) {
    event.x = canvas.ScaleLeft() + xTwips * width / surfaceWidth;
    event.y = canvas.ScaleTop() + yTwips * height / surfaceHeight;
  }
  return event;
}

}  // namespace ui
