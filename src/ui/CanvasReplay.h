#pragma once
// A recorded drawing played again on another canvas: the window's picture printed at
// the top of a page.

#include <string>
#include <vector>

#include "ui/Canvas.h"

namespace ui {

// The recorded drawing replayed at the top of a page: the same picture scaled to the
// page's width (type sizes with it), from a drawing made on a surface sourceWidthTwips
// wide. Text in the face leftOutFace is left out: scaled with the picture it would
// shrink to a few points, so the caller writes it in the page's own size.
void ReplayAtTopOfPage(const std::vector<DrawCommand>& commands, double sourceWidthTwips, Canvas& page,
                       const std::string& leftOutFace);

}  // namespace ui
