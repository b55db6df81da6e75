#include "shell/OptionsFiles.h"

#include <span>
#include <string>

#include "app/App.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "shell/ValueFiles.h"

namespace shell {

void ReadOptionsFile(App& app) {
  ReadValueLines(app.ProgramFile(kOptionsFileName), app.shell.OptionValues.slot);
}

namespace {

// An options file that ends before the last slot the program reads leaves the slots after
// it to the factory copy, so that none of them is 0 by accident; the file itself stays.
void FillShortOptionsFromFactory(App& app, std::size_t linesRead) {
  if (linesRead >= static_cast<std::size_t>(Slot::HighestRead)) return;
  common::OptionValues factory = app.shell.OptionValues;
  if (!ReadValueLines(app.ProgramFile(kDefaultOptionsFileName), factory.slot)) return;
  for (std::size_t k = linesRead + 1; k <= static_cast<std::size_t>(Slot::HighestRead); ++k)
    app.shell.OptionValues.slot[k] = factory.slot[k];
  ui::ShowMessage(app.platform,
                  linesRead == 0 ? "The options file OPTIONS.OPT holds no values. The factory settings of "
                                   "OPTIONS.MAS are used instead."
                                 : "The options file OPTIONS.OPT ends at line " + std::to_string(linesRead) +
                                       ". The factory settings of OPTIONS.MAS are used for the lines after it.",
                  ui::MsgIcon::Exclamation, "Warning!");
}

}  // namespace

void ReadOptionsAtStartUp(App& app) {
  if (std::optional<std::vector<std::string>> lines = common::ReadTextLines(app.ProgramFile(kOptionsFileName))) {
    FillShortOptionsFromFactory(app, ParseValueLines(*lines, app.shell.OptionValues.slot));
    return;
  }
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
