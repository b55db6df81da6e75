#include "shell/SettingsFile.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "common/NumberText.h"
#include "shell/ValueFiles.h"

namespace shell {
namespace {

// A value that does not fit its type leaves the setting as it is and only its own
// line is lost: the file is rewritten at every exit, so stopping the reading here
// would silently reset every later setting.
void TakeSingle(double number, float& setting) {
  if (std::fabs(number) <= std::numeric_limits<float>::max()) setting = static_cast<float>(number);
}

void TakeInt16(double number, std::int16_t& setting) {
  if (std::optional<std::int16_t> whole = RoundToInt16(number)) setting = *whole;
}

void TakeText(std::string_view text, std::string& setting) {
  if (!text.empty()) setting = std::string(text);
}

}  // namespace

void ParseSettingsLines(const std::vector<std::string>& lines, SettingsValues& values) {
  SettingsValues& v = values;
  for (const std::string& line : lines) {
    std::string_view text = ValueText(line);
    // The acceptance tests look at the number as read; a taken value is then converted.
    double number = common::LeadingNumber(text);
    // A key matches the start of the line, exactly and case-sensitively; no key is a
    // prefix of another, so at most one of these takes a line.
    auto is = [&line](std::string_view key) { return std::string_view(line).starts_with(key); };
    if (is("FontSize") && number >= 7.75) v.FontSize = number;
    if (is("FontBold")) v.FontBold = number;
    if (is("FontItalic")) v.FontItalic = number;
    if (is("KOUPLERATop")) TakeSingle(number, v.MainTop);
    if (is("KOUPLERALeft")) TakeSingle(number, v.MainLeft);
    if (is("KOUPLERAHeight") && number > 0) TakeSingle(number, v.MainHeight);
    if (is("KOUPLERAWidth") && number > 0) TakeSingle(number, v.MainWidth);
    if (is("DataTop") && number > 0) TakeInt16(number, v.DataTop);
    if (is("DataLeft")) TakeInt16(number, v.DataLeft);
    if (is("DataHeight") && number > 0) TakeInt16(number, v.DataHeight);
    if (is("DataWidth") && number > 0) TakeInt16(number, v.DataWidth);
    if (is("DataFile")) TakeText(text, v.DataFile);
    if (is("GeoDataFile")) TakeText(text, v.GeoDataFile);
    if (is("AtlasDir")) TakeText(text, v.AtlasDir);
    if (is("StartScale")) TakeInt16(number, v.StartScale);
    if (is("TypeChart")) TakeInt16(number, v.TypeChart);
  }
}

std::vector<std::string> SettingsFileLines(const SettingsValues& values) {
  using common::SignedNumberText;
  auto whole = [](std::int16_t value) { return SignedNumberText(static_cast<double>(value)); };
  std::vector<std::string> lines = {
      kSettingsHeader,
      "FontSize=" + SignedNumberText(values.FontSize),
      "FontBold=" + SignedNumberText(values.FontBold),
      "FontItalic=" + SignedNumberText(values.FontItalic),
      "KOUPLERATop=" + SignedNumberText(values.MainTop),
      "KOUPLERALeft=" + SignedNumberText(values.MainLeft),
      "KOUPLERAHeight=" + SignedNumberText(values.MainHeight),
      "KOUPLERAWidth=" + SignedNumberText(values.MainWidth),
      "DataTop=" + whole(values.DataTop),
      "DataLeft=" + whole(values.DataLeft),
      "DataHeight=" + whole(values.DataHeight),
      "DataWidth=" + whole(values.DataWidth),
      "DataFile=" + values.DataFile,
      "GeoDataFile=" + values.GeoDataFile,
  };
  if (!values.AtlasDir.empty()) lines.push_back("AtlasDir=" + values.AtlasDir);
  lines.push_back("StartScale=" + whole(values.StartScale));
  lines.push_back("TypeChart=" + whole(values.TypeChart));
  return lines;
}

}  // namespace shell
