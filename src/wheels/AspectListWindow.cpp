#include "wheels/AspectListWindow.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "common/GlyphTable.h"
#include "shell/OptionsFiles.h"
#include "wheels/AspectRules.h"
#include "wheels/WheelsWindow.h"

namespace wheels {

namespace {

constexpr double kListFontSize = 12;

// What the text box takes of its width besides its text: its frame and the text's
// margins at both sides, and the vertical scroll bar that a long list shows.
constexpr double kTextMarginsTwips = 14 * ui::kTwipsPerPixelAt96Dpi;
constexpr double kScrollBarTwips = 20 * ui::kTwipsPerPixelAt96Dpi;
// What the title bar takes besides the caption: the window's icon and its buttons.
constexpr double kTitleBarRoomTwips = 4 * 20 * ui::kTwipsPerPixelAt96Dpi;

ui::Font ListFont() { return {common::kListGlyphFace, kListFontSize, false, false, false}; }

}  // namespace

std::string WidestAspectListLine(ui::Platform& platform) {
  const ui::Font font = ListFont();
  auto widest = [&](int first, int last) {
    int code = first;
    for (int c = first; c <= last; ++c) {
      if (platform.MeasureText(font, std::string(1, static_cast<char>(c))).width >
          platform.MeasureText(font, std::string(1, static_cast<char>(code))).width)
        code = c;
    }
    return std::string(1, static_cast<char>(code));
  };
  const std::string body = widest(common::BodyGlyphCode(1), common::BodyGlyphCode(15));
  const std::string aspect = widest(common::AspectGlyphCode(2), common::kContraParallelGlyphCode);
  return "  " + body + " " + aspect + " " + body;
}

double AspectListWidth(ui::Platform& platform, const std::string& caption) {
  const ui::Font font = ListFont();
  double line = platform.MeasureText(font, WidestAspectListLine(platform)).width + kTextMarginsTwips + kScrollBarTwips;
  double title = platform.MeasureText(font, caption).width + kTitleBarRoomTwips;
  return std::ceil(std::max(line, title) + ui::Form::kFrameWidthTwips);
}

AspectListWindow::AspectListWindow(App& app) : ui::Form(app.desktop, "CWAspect"), Text1(*this, "Text1"), app_(app) {
  SetCaption("Aspects");
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  activatesOnShow = false;  // it stands in front of the wheel, which keeps the keys
  SetGeometry({60, 1350, 1560, 5790});
  Text1.SetMultiLine(true);
  Text1.SetLocked(true);
  // The whole client area (the Resize handler keeps it so).
  Text1.SetGeometry({0, 0, 1560 - kFrameWidthTwips, 5790 - kFrameHeightTwips});
  onLoad = [this] { Form_Load(); };
  onResize = [this] { Form_Resize(); };
}

void AspectListWindow::Form_Load() {
  app_.platform.SetPointer(ui::Pointer::Hourglass);
  // It describes the wheel: the wheel drawn again or clicked does not cover it.
  owner = &app_.wheelsWindow;
  // Its place and height are the design's; its width takes the widest line there can be.
  SetWidth(AspectListWidth(app_.platform, Caption()));
  Show();
  Text1.SetText("");
  Text1.SetFont(ListFont());
  if (ReadOrbFileOrWarn(app_, "No aspects are listed.")) {
    FillAspectList();
  } else {
    Text1.SetText("\r\n");
  }
  app_.platform.SetPointer(ui::Pointer::Default);
}

void AspectListWindow::Form_Resize() { Text1.SetGeometry({0, 0, ScaleWidth(), ScaleHeight()}); }

void AspectListWindow::FillAspectList() {
  const State& w = app_.wheels;
  AspectListInput in;
  in.wheelCount = w.WheelCount;
  in.longitudes = w.WheelLongitudes;
  for (size_t i = 1; i <= 15; ++i) in.innerLongitudes[i] = w.DiurnalWheelLongitudes[i];
  in.natalDeclinations = app_.chart.NatalChart.Declinations;
  in.diurnalDeclinations = app_.chart.DiurnalChart.Declinations;
  in.legendLine1 = w.WheelLegendLines.size() > 1 ? w.WheelLegendLines[1] : std::string();
  in.legendLine3 = w.WheelLegendLines.size() > 3 ? w.WheelLegendLines[3] : std::string();
  in.orbs = app_.shell.OrbValues;
  Text1.SetText(AspectListText(in));
}

bool ReadOrbFileOrWarn(App& app, const std::string& consequence) {
  const shell::OrbFileRead read = shell::ReadOrbFile(app);
  if (read.complete) return true;
  const std::string why =
      read.lineWithoutOrb
          ? " holds no orb in line " + std::to_string(*read.lineWithoutOrb) + ": \"" + read.lineText + "\". "
          : " could not be read, or it ends before its last orb (line 16). ";
  ui::ShowMessage(app.platform, "The orb file " + app.shell.OrbFilePath + why + consequence,
                  ui::MsgIcon::Exclamation, "Warning!");
  return false;
}

void ReopenAspectList(App& app) {
  app.aspectList.Unload();
  app.aspectList.Show();
}

}  // namespace wheels
