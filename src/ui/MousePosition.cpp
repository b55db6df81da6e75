#include "ui/MousePosition.h"

#include <variant>

namespace ui {

MouseEvent MouseInScale(const Canvas& canvas, double surfaceWidth, double surfaceHeight, MouseButton button,
                        int shift, double xTwips, double yTwips) {
  MouseEvent event{button, shift, xTwips, yTwips};
  const std::vector<DrawCommand>& commands = canvas.Commands();
  // The scale in force is the last one set; clearing the surface keeps it first.
  for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
    const auto* scale = std::get_if<DrawScale>(&*it);
    if (scale == nullptr) continue;
    if (scale->width == 0 || scale->height == 0 || surfaceWidth <= 0 || surfaceHeight <= 0) break;
    event.x = scale->left + xTwips * scale->width / surfaceWidth;
    event.y = scale->top + yTwips * scale->height / surfaceHeight;
    break;
  }
  return event;
}

}  // namespace ui
