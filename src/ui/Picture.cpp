#include "ui/Picture.h"

#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

Picture::Picture(Form& owner, std::string name, Control* container)
    : ControlWith(owner, std::move(name), container) {
  Platform& platform = owner.desktop().platform();
  canvas_.Attach(
      [this] { Notify(Prop::Drawing); },
      [&platform](const Font& font, const std::string& text) { return platform.MeasureText(font, text); });
}

void Picture::RaisePaint() {
  Touch();
  Desktop& desktop = Owner().desktop();
  desktop.BeginPaint();
  if (onPaint) onPaint();
  desktop.EndPaint();
}

void Picture::RestoreDesign() {
  ControlWith::RestoreDesign();
  canvas_.backColor = p_.backColor;
  canvas_.Cls();
}

}  // namespace ui
