#include "shell/LeftoverFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/App.h"
#include "shell/FileChooser.h"
#include "shell/OptionsFiles.h"
#include "shell/Settings.h"

namespace shell {

namespace {

// The files the program writes through a temporary file, as patterns of their names.
// The program folder: the options and orb files, the settings, the print file, names
// and cities files, the minute tables.
constexpr std::array<const char*, 8> kProgramFolderFiles = {
    kOptionsFileName, kDefaultOptionsFileName, "*.ORB", kSettingsFileName, "PRNTFILE.XXX",
    "*.FIL",          "*.LL",                  "????????_minute_cosmodynes.csv"};
// REPORTS: the page file, the printouts and the graph images.
constexpr std::array<const char*, 3> kReportsFiles = {"LASTPAGE.TXT", "PRINT_*.PDF", "*.gif"};

// The name of the file a temporary file "<name>.<hex digits>.tmp" was written for;
// nothing for any other name.
std::optional<std::string_view> LeftoverTarget(std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (!name.ends_with(kSuffix)) return std::nullopt;
  name.remove_suffix(kSuffix.size());
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return std::nullopt;
  std::string_view digits = name.substr(dot + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return name.substr(0, dot);
}

// Whether the program writes a file of this name into the program folder (reports:
// false) or into REPORTS (true) through a temporary file.
bool IsWrittenThroughATemporary(std::string_view name, bool reports) {
  const std::string target(name);
  auto matches = [&target](const char* pattern) { return MatchesPattern(target, pattern); };
  return reports ? std::any_of(kReportsFiles.begin(), kReportsFiles.end(), matches)
                 : std::any_of(kProgramFolderFiles.begin(), kProgramFolderFiles.end(), matches);
}

// Removes the old leftovers of folder whose target name passes isOurs.
template <typename IsOurs>
void RemoveOldLeftovers(const std::filesystem::path& folder, std::filesystem::file_time_type now,
                        IsOurs isOurs) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code fileError;
    // A link named like a leftover is not one: only a regular file is removed.
    if (!std::filesystem::is_regular_file(entry.symlink_status(fileError))) continue;
    const std::string fileName = entry.path().filename().string();
    std::optional<std::string_view> target = LeftoverTarget(fileName);
    if (!target || !isOurs(*target)) continue;
    std::filesystem::file_time_type written = entry.last_write_time(fileError);
    if (fileError || now - written <= kLeftoverAge) continue;
    std::filesystem::remove(entry.path(), fileError);
  }
}

}  // namespace

bool IsLeftoverName(const std::string& fileName, bool reports) {
  std::optional<std::string_view> target = LeftoverTarget(fileName);
  return target && IsWrittenThroughATemporary(*target, reports);
}

void RemoveLeftovers(const std::filesystem::path& folder, bool reports, std::filesystem::file_time_type now) {
  RemoveOldLeftovers(folder, now, [reports](std::string_view target) {
    return IsWrittenThroughATemporary(target, reports);
  });
}

void RemoveLeftoversOf(const std::filesystem::path& file, std::filesystem::file_time_type now) {
  const std::string name = file.filename().string();
  const std::filesystem::path folder =
      file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  RemoveOldLeftovers(folder, now, [&name](std::string_view target) { return target == name; });
}

void RemoveLeftoverFiles(App& app) {
  const auto now = std::filesystem::file_time_type::clock::now();
  RemoveLeftovers(app.ProgramFolder, false, now);
  RemoveLeftovers(app.ProgramFile("REPORTS"), true, now);
}

}  // namespace shell
