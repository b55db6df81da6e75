#pragma once
// Whole-file reading and writing of the program's single-byte text files, which end
// their lines with CR LF. Paths are used as they are, never converted.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The lines of a file, without their endings, as SplitTextLines splits them. nullopt
// when the file cannot be read or is no regular file, as for ReadWholeFile.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// Creates or overwrites the file with every line followed by CR LF; false on failure.
[[nodiscard]] bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Writes content to a new temporary file in the target's folder, then renames it over
// the target, so the target holds either the old or the new content, never a part. The
// target keeps its permissions. The temporary file is removed on failure; false then.
// The bytes are on the disk before the rename, and the rename after it, so that a
// crash of the system cannot leave the target empty either.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// As WriteFileAtomically, without waiting for the disk: for the scratch files the
// program rewrites all the time and can lose without harm.
[[nodiscard]] bool WriteScratchFileAtomically(const std::filesystem::path& path, std::string_view content);

// Creates or overwrites a file with these bytes and returns once they are on the
// disk; false on failure.
[[nodiscard]] bool WriteFileToDisk(const std::filesystem::path& path, std::string_view content);

// Makes the changes to a file's folder entry (a rename, a new name) durable; false
// when the folder cannot be synced.
bool SyncFolderOf(const std::filesystem::path& file);

// Creates a new empty file beside target, named as the temporary files of the atomic
// write are ("<target>.<hex digits>.tmp"), for a writer of its own to fill and rename;
// nothing when the folder takes no new file.
std::optional<std::filesystem::path> ReserveTemporaryBeside(const std::filesystem::path& target);

// The lines of a text: a line ends at CR LF, at LF or at a CR alone, so that files
// written with any of the three read alike; a last line without an ending counts; no
// line after a final ending.
std::vector<std::string> SplitTextLines(std::string_view text);

// Creates or overwrites a file with these bytes; false on failure.
[[nodiscard]] bool WriteTextFileBytes(const std::filesystem::path& path, std::string_view content);

// A whole file's bytes; nothing when it cannot be read or is no regular file (a
// folder, a named pipe, a device), so that nothing in a file's place can make the
// read wait. A link to a regular file is read as that file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Every line followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

}  // namespace common
