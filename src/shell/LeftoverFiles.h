#pragma once
// The temporary files that a save leaves behind when the program is killed before
// it renames them: "<name>.<hex digits>.tmp" beside the file <name> it was writing,
// and the names save's own scratch and backup files.

#include <chrono>
#include <filesystem>
#include <string>

class App;

namespace shell {

// A temporary file younger than this may still be written by a second copy.
inline constexpr std::chrono::minutes kLeftoverAge{10};

// Whether fileName is "<name>.<hex digits>.tmp" and <name> is one of the files the
// program writes into the program folder (reports: true, into REPORTS), matched
// without regard to case.
bool IsLeftoverName(const std::string& fileName, bool reports);

// Removes the leftovers of folder that were last written more than kLeftoverAge
// before now; nothing else is touched, and a file that cannot be removed stays.
void RemoveLeftovers(const std::filesystem::path& folder, bool reports, std::filesystem::file_time_type now);

// The leftovers of one file in its own folder, written for exactly its name more than
// kLeftoverAge before now: a save into a folder of the user's choice clears what an
// earlier save there left, which start-up never looks at.
void RemoveLeftoversOf(const std::filesystem::path& file, std::filesystem::file_time_type now);

// Start-up: the leftovers of the program folder and of REPORTS, and those of a names
// save (its scratch file, its backup's new name) there and beside the names file in
// use.
void RemoveLeftoverFiles(App& app);

}  // namespace shell
