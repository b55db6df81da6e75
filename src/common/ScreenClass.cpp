#include "common/ScreenClass.h"

#include <cmath>

namespace common {

WheelWindowLayout ClassifyScreen(double screenWidthTwips, double twipsPerPixelX) {
  // Kept as a double: a zero or odd metric gives inf or NaN, which simply matches
  // no special width.
  const double pixelWidth = std::round(screenWidthTwips / twipsPerPixelX);

  if (pixelWidth == 640.0) return {640, 480, 8490, 7200, 1.5};
  if (pixelWidth == 800.0) {
    if (twipsPerPixelX == 12.0) return {800, 600, 8400, 7200, 1.2};
    return {800, 600, 10725, 8940, 1.5};
  }
  if (twipsPerPixelX == 15.0) return {1024, 768, 14050, 11505, 1.5};
  return {1024, 768, 10970, 9204, 1.2};
}

}  // namespace common
