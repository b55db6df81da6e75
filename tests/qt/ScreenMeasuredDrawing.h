#pragma once
// Drawings measured with the screen's real font metrics (the offscreen platform's),
// for the tests that check where the wheel's characters land.

#include <QFontMetricsF>
#include <string>

#include "qt/Text.h"
#include "ui/RetainedCanvas.h"

namespace testing_support {

// A text's size in twips in that font on the screen.
inline ui::TextExtent MeasureOnScreen(const ui::Font& font, const std::string& text) {
  QFontMetricsF metrics(qtfront::ToQtFont(font));
  const double twips = qtfront::TwipsPerPixel();
  return ui::TextExtent{metrics.horizontalAdvance(qtfront::TextFor(font, text)) * twips, metrics.height() * twips};
}

// A retained drawing whose texts are measured on the screen.
class MeasuredDrawing : public ui::RetainedCanvas {
 public:
  MeasuredDrawing(double widthTwips, double heightTwips) {
    Attach([] {}, MeasureOnScreen);
    SetSurfaceSize(widthTwips, heightTwips);
  }
  // Drawing units per twip of the surface.
  double UnitsPerTwip() const { return ScaleWidth() / TargetWidthTwips(); }
};

}  // namespace testing_support
