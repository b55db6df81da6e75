#pragma once
// The settings file's contents: reading its lines into values and writing values as
// its lines. The file itself is read and written by Settings.cpp.

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kSettingsHeader = "[KOUPLERA] - Do NOT change the order of these variables.";

// Every setting with its default. Window places and sizes are in twips.
struct SettingsValues {
  double FontSize = 10;
  double FontBold = 0;
  double FontItalic = 0;
  float MainTop = 0;
  float MainLeft = 0;
  float MainHeight = 675;
  float MainWidth = 8550;
  std::int16_t DataTop = 660;
  std::int16_t DataLeft = 0;
  std::int16_t DataHeight = 6540;
  std::int16_t DataWidth = 9600;
  std::string DataFile;  // the caller sets their defaults (program-folder paths)
  std::string GeoDataFile;
  std::string AtlasDir;  // empty: no line written
  std::int16_t StartScale = 287;
  std::int16_t TypeChart = 0;

  bool operator==(const SettingsValues&) const = default;
};

// Reads the lines of a settings file (the header line included, which matches no key) into values,
// which hold the defaults on entry.
void ParseSettingsLines(const std::vector<std::string>& lines, SettingsValues& values);

// The whole file as lines: header, then the keys in their fixed order (AtlasDir only when set).
std::vector<std::string> SettingsFileLines(const SettingsValues& values);

}  // namespace shell
