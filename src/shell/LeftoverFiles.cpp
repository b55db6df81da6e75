#include "shell/LeftoverFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/App.h"
#include "common/TextFile.h"
#include "people/NamesFile.h"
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

// Removes the file when it is a regular file (a link or a folder of that name is no
// leftover) last written more than kLeftoverAge before now.
void RemoveIfOld(const std::filesystem::directory_entry& entry, std::filesystem::file_time_type now) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(entry.symlink_status(error))) return;
  std::filesystem::file_time_type written = entry.last_write_time(error);
  if (error || now - written <= kLeftoverAge) return;
  std::filesystem::remove(entry.path(), error);
}

// Removes the old leftovers of folder whose target name passes isOurs.
template <typename IsOurs>
void RemoveOldLeftovers(const std::filesystem::path& folder, std::filesystem::file_time_type now,
                        IsOurs isOurs) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string fileName = entry.path().filename().string();
    std::optional<std::string_view> target = LeftoverTarget(fileName);
    if (target && isOurs(*target)) RemoveIfOld(entry, now);
  }
}

// Removes the old files of folder whose name passes isOurs.
template <typename IsOurs>
void RemoveOldFilesNamed(const std::filesystem::path& folder, std::filesystem::file_time_type now,
                         IsOurs isOurs) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (isOurs(entry.path().filename().string())) RemoveIfOld(entry, now);
  }
}

// The folder of a file, "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// What a names save killed midway leaves: its scratch file, and the backup under the
// name it has while it is made (NAMES.OLD.new for NAMES.FIL). The program folder's
// names files are "*.FIL", so any backup of theirs is theirs; in the folder of the
// names file in use only that file's; the scratch file lies beside the file the
// names file's link points to, when it is one.
void RemoveNamesSaveLeftovers(App& app, std::filesystem::file_time_type now) {
  RemoveOldFilesNamed(app.ProgramFolder, now, [](const std::string& name) {
    return name == people::kNamesTempFileName || MatchesPattern(name, "*.OLD.new");
  });
  if (app.people.NamesFilePath.empty()) return;
  const std::filesystem::path names = app.people.NamesFilePath;
  const std::string newBackup = people::NamesNewBackupPath(names).filename().string();
  RemoveOldFilesNamed(FolderOf(names), now, [&newBackup](const std::string& name) {
    return name == people::kNamesTempFileName || name == newBackup;
  });
  RemoveOldFilesNamed(FolderOf(common::SaveTarget(names)), now,
                      [](const std::string& name) { return name == people::kNamesTempFileName; });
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
  RemoveOldLeftovers(FolderOf(file), now, [&name](std::string_view target) { return target == name; });
}

void RemoveLeftoverFiles(App& app) {
  const auto now = std::filesystem::file_time_type::clock::now();
  RemoveLeftovers(app.ProgramFolder, false, now);
  RemoveLeftovers(app.ProgramFile("REPORTS"), true, now);
  RemoveNamesSaveLeftovers(app, now);
}

}  // namespace shell
