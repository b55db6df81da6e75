#pragma once
// Size of the chart-wheel window and the Data window's font step by screen class.

namespace common {

struct WheelWindowLayout {
  double WheelScaleWidth;    // wheel scale units
  double WheelScaleHeight;   // wheel scale units
  double WheelWindowWidth;   // twips, outer size
  double WheelWindowHeight;  // twips, outer size
  double DataFontStep;       // step by which the Data window changes its font size
};

// Picks the layout from the screen width in twips and the horizontal twips per pixel.
// The screen's pixel width (twips / twips per pixel, rounded) selects the class: 640,
// 800 (with 12 twips a pixel getting a smaller window), or anything else (with 15
// twips a pixel getting a larger window).
WheelWindowLayout ClassifyScreen(double screenWidthTwips, double twipsPerPixelX);

}  // namespace common
