#pragma once
// Thin sunken three-dimensional frames around controls: grey on the top and left,
// white on the bottom and right, one pixel a step outward.

#include <cstdint>

#include "ui/Canvas.h"

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace shell {

struct SunkenFrame {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t widthAcross = 15;
  std::int32_t widthDown = 15;
  ui::Color shadow = 0x808080;
  ui::Color highlight = 0xFFFFFF;
};

// Draws the frame around its rectangle; the steps are the twips of one pixel.
void DrawSunkenFrame(ui::Canvas& canvas, SunkenFrame frame, double twipsPerPixelX, double twipsPerPixelY);
// Draws the standard frame just outside a control, on its window.
void DrawControlFrame(ui::Form& window, const ui::Control& control);

}  // namespace shell
