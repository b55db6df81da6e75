#include "shell/LeftoverFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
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

}  // namespace

bool IsLeftoverName(const std::string& fileName, bool reports) {
  constexpr std::string_view kSuffix = ".tmp";
  std::string_view name = fileName;
  if (!name.ends_with(kSuffix)) return false;
  name.remove_suffix(kSuffix.size());
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
  std::string_view digits = name.substr(dot + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return false;
  const std::string target(name.substr(0, dot));
  auto matches = [&target](const char* pattern) { return MatchesPattern(target, pattern); };
  return reports ? std::any_of(kReportsFiles.begin(), kReportsFiles.end(), matches)
                 : std::any_of(kProgramFolderFiles.begin(), kProgramFolderFiles.end(), matches);
}

void RemoveLeftovers(const std::filesystem::path& folder, bool reports, std::filesystem::file_time_type now) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code fileError;
    // A link named like a leftover is not one: only a regular file is removed.
    if (!std::filesystem::is_regular_file(entry.symlink_status(fileError)) ||
        !IsLeftoverName(entry.path().filename().string(), reports))
      continue;
    std::filesystem::file_time_type written = entry.last_write_time(fileError);
    if (fileError || now - written <= kLeftoverAge) continue;
    std::filesystem::remove(entry.path(), fileError);
  }
}

void RemoveLeftoverFiles(App& app) {
  const auto now = std::filesystem::file_time_type::clock::now();
  RemoveLeftovers(app.ProgramFolder, false, now);
  RemoveLeftovers(app.ProgramFile("REPORTS"), true, now);
}

}  // namespace shell
