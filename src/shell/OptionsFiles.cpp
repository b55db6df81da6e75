#include "shell/OptionsFiles.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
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

namespace {

// A wheel layout table: its file, how many of its values the wheels read, and what the
// wheels draw where a value is missing (it stays 0, the wheel's centre).
struct WheelLayoutFile {
  const char* name;
  std::size_t valuesRead;
  const char* missingValuesDrawn;
};
// The cusp labels read values 0 to 119 (ten a label, twelve labels); slot 120 is room the table
// has. The outer ring reads a radius for each display angle rounded to a whole degree, 0 to 360.
constexpr WheelLayoutFile kCuspLabelFile{
    "HCDATA.DAT", 120,
    "The cusp label characters that it does not place are drawn at the centre of the wheel."};
constexpr WheelLayoutFile kRadiusFile{
    "RADIUS.DAT", 361,
    "The outer-ring bodies at the angles that it gives no radius are drawn at the centre of the wheel."};

// Reads one table from its file and gives the sentences on what the file lacked for the wheels,
// empty when it gave every value they read: the file first named in full, then by its name.
std::string ReadWheelLayoutFile(App& app, const WheelLayoutFile& table, std::span<std::int16_t> slots) {
  const std::filesystem::path file = app.ProgramFile(table.name);
  const std::string named = std::string("the wheel layout file ") + table.name;
  std::vector<std::string> told;
  auto subject = [&](bool startsSentence) {
    if (!told.empty()) return std::string(table.name);
    return startsSentence ? "T" + named.substr(1) : named;
  };
  const std::optional<IntegerItemsRead> read = ReadIntegerItems(file, slots);
  if (!read) {
    std::error_code ignored;
    told.push_back(subject(true) +
                   (std::filesystem::exists(file, ignored) ? " could not be read." : " was not found."));
  } else {
    if (read->notANumber) {
      const IntegerItem& item = *read->notANumber;
      told.push_back("Item " + std::to_string(item.number) + " of " + subject(false) +
                     " is not a number: \"" + item.text + "\". It reads " +
                     std::to_string(slots[item.number - 1]) + ".");
    }
    if (read->tooLarge) {
      const IntegerItem& item = *read->tooLarge;
      told.push_back("Item " + std::to_string(item.number) + " of " + subject(false) +
                     " holds a number too large to keep: \"" + item.text +
                     "\". The items from it on are not read.");
    } else if (read->items > slots.size()) {
      told.push_back(subject(true) + " holds " + std::to_string(read->items) + " items, more than the " +
                     std::to_string(slots.size()) + " of its table; those after item " +
                     std::to_string(slots.size()) + " are not read.");
    }
    if (read->stored < table.valuesRead) {
      told.push_back(subject(true) + " gives " + (read->stored == 0 ? "none" : std::to_string(read->stored)) +
                     " of the " + std::to_string(table.valuesRead) + " values the wheels read.");
    }
  }
  if (!read || read->stored < table.valuesRead) told.push_back(table.missingValuesDrawn);
  std::string text;
  for (const std::string& sentence : told) text += (text.empty() ? "" : " ") + sentence;
  return text;
}

}  // namespace

std::string LoadWheelLayoutTables(App& app) {
  std::string told = ReadWheelLayoutFile(app, kCuspLabelFile, app.shell.CuspLabelPositions);
  const std::string radius = ReadWheelLayoutFile(app, kRadiusFile, app.shell.RadiusTable);
  if (!radius.empty()) told += (told.empty() ? "" : " ") + radius;
  return told;
}

}  // namespace shell
