#include "shell/OptionsFiles.h"

#include <span>

#include "app/App.h"
#include "common/TextFile.h"
#include "shell/ValueFiles.h"

namespace shell {

void ReadOptionsFile(App& app) {
  ReadValueLines(app.ProgramFile(kOptionsFileName), app.shell.OptionValues.slot);
}

void ReadOptionsAtStartUp(App& app) {
  if (ReadValueLines(app.ProgramFile(kOptionsFileName), app.shell.OptionValues.slot)) return;
  if (ReadValueLines(app.ProgramFile(kDefaultOptionsFileName), app.shell.OptionValues.slot)) {
    ui::ShowMessage(
        app.platform,
        "The options file OPTIONS.OPT was not found. The factory settings of OPTIONS.MAS are used "
        "instead.",
        ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  ui::ShowMessage(
      app.platform,
      "Neither the options file OPTIONS.OPT nor its factory copy OPTIONS.MAS was found. Every option "
      "is 0 until an options file is restored.",
      ui::MsgIcon::Exclamation, "Warning!");
}

bool ReadOrbFile(App& app) {
  std::optional<std::vector<std::string>> lines = common::ReadTextLines(app.shell.OrbFilePath);
  if (!lines) return false;
  return ParseValueLines(*lines, app.shell.OrbValues) >= kOrbLinesUsed;
}

void LoadWheelLayoutTables(App& app) {
  ReadIntegerItems(app.ProgramFile("HCDATA.DAT"), app.shell.CuspLabelPositions);
  ReadIntegerItems(app.ProgramFile("RADIUS.DAT"), app.shell.RadiusTable);
}

}  // namespace shell
