#include "shell/OptionsFiles.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/App.h"
#include "common/NumberText.h"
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

const char* const kFactoryForTheRest =
    " The factory settings of OPTIONS.MAS are used for the lines after it.";

// The sentence on a read line that gives its slot no value.
std::string LineWithoutNumberText(const std::string& line, std::size_t k, bool factoryRead) {
  const bool tooLarge = common::LeadingNumberIfAny(ValueField(line)).has_value();
  return "Line " + std::to_string(k) + " of OPTIONS.OPT " +
         (tooLarge ? "holds a number too large to keep: \"" : "holds no number: \"") + line + "\"." +
         (factoryRead ? " The factory settings of OPTIONS.MAS are used for every line that holds no number "
                        "the options can keep."
                      : " Such lines read 0, as the factory copy OPTIONS.MAS could not be read.");
}

// The sentence on values that end before the last slot the program reads.
std::string EarlyEndText(const std::vector<std::string>& lines, std::size_t linesRead) {
  if (lines.empty())
    return "The options file OPTIONS.OPT holds no values. The factory settings of OPTIONS.MAS are used "
           "instead.";
  if (linesRead < lines.size())  // the values stop only at an empty line or the end of the file
    return "Line " + std::to_string(linesRead + 1) + " of OPTIONS.OPT is empty, so the values end there." +
           kFactoryForTheRest;
  return "The options file OPTIONS.OPT ends at line " + std::to_string(linesRead) + "." + kFactoryForTheRest;
}

// The read lines of the options file that give their slot no value (no number, or one too large
// for single precision), and the slots after an early end of the values, take the factory copy's
// values, so that none of them is 0 by accident; one warning names the first such line and the
// end. The file itself stays. The lines of slots that nothing reads are left as read.
void FillMissingOptionsFromFactory(App& app, const std::vector<std::string>& lines, std::size_t linesRead) {
  const std::vector<std::size_t> withoutNumber = LinesWithoutNumber(lines, Slot::HighestRead, Slot::IsRead);
  const bool endsEarly = linesRead < static_cast<std::size_t>(Slot::HighestRead);
  if (withoutNumber.empty() && !endsEarly) return;
  common::OptionValues factory = app.shell.OptionValues;
  const bool factoryRead = ReadOptionLines(app.ProgramFile(kDefaultOptionsFileName), factory);
  std::string told;
  if (!withoutNumber.empty()) {
    if (factoryRead) {
      for (std::size_t k : withoutNumber)
        app.shell.OptionValues.Set(static_cast<int>(k), factory[static_cast<int>(k)]);
    }
    told = LineWithoutNumberText(lines[withoutNumber.front() - 1], withoutNumber.front(), factoryRead);
  }
  if (endsEarly && factoryRead) {
    for (int k = static_cast<int>(linesRead) + 1; k <= Slot::HighestRead; ++k)
      app.shell.OptionValues.Set(k, factory[k]);
    told += (told.empty() ? "" : " ") + EarlyEndText(lines, linesRead);
  }
  if (!told.empty()) ui::ShowMessage(app.platform, told, ui::MsgIcon::Exclamation, "Warning!");
}

}  // namespace

void ReadOptionsAtStartUp(App& app) {
  if (std::optional<std::vector<std::string>> lines = common::ReadTextLines(app.ProgramFile(kOptionsFileName))) {
    FillMissingOptionsFromFactory(app, *lines, ReadOptionLines(*lines, app.shell.OptionValues));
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

namespace {
bool EveryOrbLineIsRead(int) { return true; }
}  // namespace

OrbFileRead ReadOrbFile(App& app) {
  OrbFileRead read;
  std::optional<std::vector<std::string>> lines = common::ReadTextLines(app.shell.OrbFilePath);
  if (!lines) return read;
  const bool reachesLastOrb = ParseValueLines(*lines, app.shell.OrbValues) >= kOrbLinesUsed;
  const std::vector<std::size_t> withoutNumber =
      LinesWithoutNumber(*lines, kOrbLinesUsed, EveryOrbLineIsRead);
  if (!withoutNumber.empty()) {
    read.lineWithoutOrb = withoutNumber.front();
    read.lineText = (*lines)[withoutNumber.front() - 1];
  }
  read.complete = reachesLastOrb && withoutNumber.empty();
  return read;
}

void LoadWheelLayoutTables(App& app) {
  ReadIntegerItems(app.ProgramFile("HCDATA.DAT"), app.shell.CuspLabelPositions);
  ReadIntegerItems(app.ProgramFile("RADIUS.DAT"), app.shell.RadiusTable);
}

}  // namespace shell
