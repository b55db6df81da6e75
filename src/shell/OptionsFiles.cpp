#include "shell/OptionsFiles.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/App.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "shell/ValueFiles.h"

namespace shell {

namespace {

// Reads value lines into the options, each slot kept as the options keep a value read;
// slots after the last line read keep their values. Gives the number of lines read.
std::size_t ReadOptionLines(const std::vector<std::string>& lines, common::OptionValues& options) {
  std::array<float, common::kOptionSlotCount> read{};
  for (int k = 0; k < common::kOptionSlotCount; ++k) read[static_cast<std::size_t>(k)] = options[k];
  const std::size_t count = ParseValueLines(lines, read);
  for (std::size_t k = 1; k <= count; ++k) options.Set(static_cast<int>(k), read[k]);
  return count;
}

// The same from a file; false (and nothing changed) when it cannot be read.
bool ReadOptionLines(const std::filesystem::path& file, common::OptionValues& options) {
  std::optional<std::vector<std::string>> lines = common::ReadTextLines(file);
  if (!lines) return false;
  ReadOptionLines(*lines, options);
  return true;
}

}  // namespace

void ReadOptionsFile(App& app) { ReadOptionLines(app.ProgramFile(kOptionsFileName), app.shell.OptionValues); }

namespace {

// An options file that ends before the last slot the program reads leaves the slots after
// it to the factory copy, so that none of them is 0 by accident; the file itself stays.
void FillShortOptionsFromFactory(App& app, std::size_t linesRead) {
  if (linesRead >= static_cast<std::size_t>(Slot::HighestRead)) return;
  common::OptionValues factory = app.shell.OptionValues;
  if (!ReadOptionLines(app.ProgramFile(kDefaultOptionsFileName), factory)) return;
  for (int k = static_cast<int>(linesRead) + 1; k <= Slot::HighestRead; ++k)
    app.shell.OptionValues.Set(k, factory[k]);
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
    FillShortOptionsFromFactory(app, ReadOptionLines(*lines, app.shell.OptionValues));
    return;
  }
  if (ReadOptionLines(app.ProgramFile(kDefaultOptionsFileName), app.shell.OptionValues)) {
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
