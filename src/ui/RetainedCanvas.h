#pragma once
// The retained drawing that forms and pictures keep: what is drawn stays as a list
// of commands that the front end replays when it paints, that the platform can
// render to an image file, and that tests read. Text is measured with the
// screen's font metrics.

#include <functional>
#include <string>
#include <vector>

#include "ui/Canvas.h"

namespace ui {

class RetainedCanvas : public Canvas {
 public:
  // changed: told after every command; measure: the screen's font metrics (twips).
  void Attach(std::function<void()> changed,
              std::function<TextExtent(const Font&, const std::string&)> measure);

  const std::vector<DrawCommand>& Commands() const { return commands_; }

  // The surface's own size in twips, to convert text sizes into the user scale.
  void SetSurfaceSize(double widthTwips, double heightTwips);

  // Everything drawn goes; the scale stays and CurrentX/CurrentY return to its corner.
  void Cls();

 protected:
  void Emit(DrawCommand command) override;
  TextExtent Measure(const Font& face, const std::string& text) const override;
  double TargetWidthTwips() const override { return surfaceWidth_; }
  double TargetHeightTwips() const override { return surfaceHeight_; }

 private:
  std::vector<DrawCommand> commands_;
  std::function<void()> changed_;
  std::function<TextExtent(const Font&, const std::string&)> measure_;
  double surfaceWidth_ = 0;
  double surfaceHeight_ = 0;
};

}  // namespace ui
