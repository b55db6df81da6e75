/*
 * Stores drawing commands in order and calls the attached callback after each change, so that the
 * owner can have the list replayed.
 */
#include "ui/RetainedCanvas.h"

#include <utility>

namespace ui {

void RetainedCanvas::Attach(std::function<void()> changed,
                            std::function<TextExtent(const Font&, const std::string&)> measure) {
  changed_ = std::move(changed);
  measure_ = std::move(measure);
}

void RetainedCanvas::SetSurfaceSize(double widthTwips, double heightTwips) {
  surfaceWidth_ = widthTwips;
  surfaceHeight_ = heightTwips;
}

void RetainedCanvas::Emit(DrawCommand command) {
  commands_.push_back(std::move(command));
  if (changed_) changed_();
}

TextExtent RetainedCanvas::Measure(const Font& face, const std::string& text) const {
  // Until Attach supplies a measure, text gets a default extent.
  return measure_ ? measure_(face, text) : TextExtent{};
}

void RetainedCanvas::Cls() {
  const DrawScale& scale = CurrentScale();
  commands_.clear();
  // The scale in force becomes the first command again, so later drawing replays in it.
  if (scale.width != 0 && scale.height != 0) commands_.push_back(scale);
  HomePosition();
  if (changed_) changed_();
}

}  // namespace ui
