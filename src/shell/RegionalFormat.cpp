#include "shell/RegionalFormat.h"

#include <string_view>

#include "common/NumberText.h"
#include "shell/ValueFiles.h"

namespace shell {
namespace {

// Binary values are read into a cell of this many bytes; longer ones are refused.
constexpr std::size_t kBinaryCellBytes = 4;

// The first five characters of a line in lower case (ASCII only, whatever the locale).
std::string KeyStart(std::string_view line) {
  std::string start(line.substr(0, 5));
  for (char& c : start)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return start;
}

// The international value's number; a missing value reads 0. A number that does not fit
// 16 bits also gives 0, the value of a missing setting, rather than a wrong date order.
std::int16_t RegistryNumber(const std::function<std::optional<ui::RegistryValue>(const std::string&)>& lookup,
                            const std::string& name) {
  std::optional<std::string> text = RegistryValueText(lookup(name));
  if (!text) return 0;
  return RoundToInt16(common::LeadingNumber(*text)).value_or(0);
}

}  // namespace

std::optional<std::string> RegistryValueText(const std::optional<ui::RegistryValue>& value) {
  if (!value) return std::nullopt;
  if (value->type == ui::kRegistryText) return value->data.substr(0, value->data.find('\0'));
  if (value->type == ui::kRegistryBinary && value->data.size() <= kBinaryCellBytes) {
    unsigned char cell[kBinaryCellBytes] = {};
    for (std::size_t i = 0; i < value->data.size(); ++i) cell[i] = static_cast<unsigned char>(value->data[i]);
    auto low = static_cast<std::int16_t>(static_cast<std::uint16_t>(cell[0] | (cell[1] << 8)));
    return std::to_string(low);
  }
  return std::nullopt;
}

RegionalFormat ReadRegionalDateTimeFormat(
    const std::optional<std::vector<std::string>>& settingsFileLines,
    const std::function<std::optional<ui::RegistryValue>(const std::string&)>& lookup) {
  RegionalFormat format;
  bool dateFound = false;
  bool timeFound = false;
  if (settingsFileLines) {
    // Every matching line is taken, the last one winning; a value outside 16 bits ends
    // the reading of the file and keeps what is already set.
    for (const std::string& line : *settingsFileLines) {
      std::string key = KeyStart(line);
      if (key != "idate" && key != "itime") continue;
      std::optional<std::int16_t> value = RoundToInt16(common::LeadingNumber(ValueText(line)));
      if (!value) break;
      if (key == "idate") {
        format.DateOrder = *value;
        dateFound = true;
      } else {
        format.TwentyFourHourClock = *value;
        timeFound = true;
      }
    }
  }
  if (!dateFound) format.DateOrder = RegistryNumber(lookup, "iDate");
  if (!timeFound) format.TwentyFourHourClock = RegistryNumber(lookup, "iTime");
  return format;
}

}  // namespace shell
