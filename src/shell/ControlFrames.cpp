/*
 * Draws sunken frames as nested rectangles of single lines, shadow on the left and top, highlight
 * on the right and bottom. DrawControlFrame rounds a control's geometry to whole twips and passes
 * it to DrawSunkenFrame with the screen's twips per pixel.
 */
#include "shell/ControlFrames.h"

#include <cmath>

#include "ui/Control.h"
#include "ui/Desktop.h"
#include "ui/Form.h"

namespace shell {

void DrawSunkenFrame(ui::Canvas& canvas, SunkenFrame f, double twipsPerPixelX, double twipsPerPixelY) {
  int sx = static_cast<int>(std::lround(twipsPerPixelX));
  int sy = static_cast<int>(std::lround(twipsPerPixelY));
  // A step of zero would keep the loops below from ever ending. With a step of 15, a width of 30
  // draws at offsets 15 and 30.
  if (sx <= 0 || sy <= 0) return;
  if (f.widthAcross < sx) f.widthAcross = sx;
  if (f.widthDown < sy) f.widthDown = sy;
  for (int d = sx; d <= f.widthAcross; d += sx) {
    canvas.Line(f.left - d, f.top - d, f.left - d, f.bottom + d, f.shadow);
    canvas.Line(f.right + d, f.top - d, f.right + d, f.bottom + d, f.highlight);
  }
  for (int d = sy; d <= f.widthDown; d += sy) {
    canvas.Line(f.left - d, f.top - d, f.right + d, f.top - d, f.shadow);
    canvas.Line(f.left - d, f.bottom + d, f.right + d, f.bottom + d, f.highlight);
  }
}

void DrawControlFrame(ui::Form& window, const ui::Control& control) {
  ui::Rect r = control.Geometry();
  SunkenFrame frame;
  frame.left = static_cast<std::int32_t>(std::lround(r.left));
  frame.top = static_cast<std::int32_t>(std::lround(r.top));
  frame.right = frame.left + static_cast<std::int32_t>(std::lround(r.width));
  frame.bottom = frame.top + static_cast<std::int32_t>(std::lround(r.height));
  ui::ScreenMetrics screen = window.desktop().platform().Screen();
  DrawSunkenFrame(window.canvas(), frame, screen.twipsPerPixelX, screen.twipsPerPixelY);
}

}  // namespace shell
