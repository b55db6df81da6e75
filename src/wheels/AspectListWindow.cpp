#include "wheels/AspectListWindow.h"

#include "app/App.h"
#include "common/GlyphTable.h"
#include "shell/OptionsFiles.h"
#include "wheels/AspectRules.h"
#include "wheels/WheelsWindow.h"

namespace wheels {

namespace {

constexpr double kListFontSize = 12;

}  // namespace

AspectListWindow::AspectListWindow(App& app) : ui::Form(app.desktop, "CWAspect"), Text1(*this, "Text1"), app_(app) {
  SetCaption("Aspects");
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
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
  Show();
  Text1.SetText("");
  Text1.SetFont({common::kGlyphFace, kListFontSize, false, false, false});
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
  if (shell::ReadOrbFile(app)) return true;
  ui::ShowMessage(app.platform,
                  "The orb file " + app.shell.OrbFilePath +
                      " could not be read, or it ends before its last orb (line 16). " + consequence,
                  ui::MsgIcon::Exclamation, "Warning!");
  return false;
}

void ReopenAspectList(App& app) {
  app.aspectList.Unload();
  app.aspectList.Show();
}

}  // namespace wheels
