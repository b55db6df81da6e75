#pragma once
// Mouse positions in a drawing surface's scale units.

#include "ui/Canvas.h"
#include "ui/Geometry.h"

namespace ui {

// A mouse event at (xTwips, yTwips) from the top-left corner of a surface of the
// given size, with the position in the canvas's user scale (the last scale set, y up
// or down), or in twips when no scale is set or the surface has no size.
MouseEvent MouseInScale(const Canvas& canvas, double surfaceWidth, double surfaceHeight, MouseButton button,
                        int shift, double xTwips, double yTwips);

}  // namespace ui
