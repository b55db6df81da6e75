#pragma once
// CWAspect, the aspect list window ("Aspects"): the aspects between the bodies of
// the wheel's chart or charts, one a line in glyphs, built afresh from the current
// orb file each time the window loads. It only shows the list.

#include <string>

#include "ui/Form.h"
#include "ui/Platform.h"
#include "ui/TextBox.h"

class App;

namespace wheels {

class AspectListWindow : public ui::Form {
 public:
  explicit AspectListWindow(App& app);

  ui::TextBox Text1;

  // Builds the list from the wheel's charts and the orbs read and sets it as the
  // box's text in one step.
  void FillAspectList();

 private:
  void Form_Load();
  void Form_Resize();

  App& app_;
};

// The widest line the list can hold (a two-letter stand-in on both sides of a
// two-letter aspect), in glyph codes, and the window's outer width in twips at which
// that line and the caption fit beside the scroll bar, in the list's font.
std::string WidestAspectListLine(ui::Platform& platform);
double AspectListWidth(ui::Platform& platform, const std::string& caption);

// Reads the orb file for an aspect procedure. When the file cannot be read, ends before
// its last orb or holds no orb in one of its lines up to that one, shows a "Warning!" that
// names the file (and that line) and says what is left out, and gives false: the orbs
// must not be used.
bool ReadOrbFileOrWarn(App& app, const std::string& consequence);

}  // namespace wheels
