#pragma once
// Whole-file reading and writing of the program's single-byte text files, which end
// their lines with CR LF. Paths are used as they are, never converted.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Threads.h"

namespace common {

// The lines of a file, without their endings, as SplitTextLines splits them. nullopt
// when the file cannot be read or is no regular file, as for ReadWholeFile.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// Creates the file afresh with every line followed by CR LF, as WriteTextFileBytes
// does; false on failure.
[[nodiscard]] bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// What a save that waits for the disk achieved. As a truth value: whether the file
// now holds the new bytes, confirmed on the disk or not.
class SaveResult {
 public:
  enum class Outcome {
    NotWritten,    // the file is as it was
    OnTheDisk,     // written, its bytes and its name on the disk
    NotConfirmed,  // written, but the sync of its folder failed: its new name may be
                   // lost if the power fails
  };
  constexpr SaveResult(Outcome outcome) : outcome_(outcome) {}
  explicit operator bool() const { return outcome_ != Outcome::NotWritten; }
  bool NotConfirmed() const { return outcome_ == Outcome::NotConfirmed; }
  Outcome outcome() const { return outcome_; }

 private:
  Outcome outcome_;
};

// The warning of a save whose file was written but not confirmed on the disk.
std::string NotConfirmedMessage(const std::filesystem::path& file);

// Writes content to a new temporary file in the target's folder, then renames it over
// the target, so the target holds either the old or the new content, never a part. The
// target keeps its permissions. The temporary file is removed on failure; NotWritten
// then. The bytes are on the disk before the rename, and the rename after it, so that
// a crash of the system cannot leave the target empty either. For the files the user
// owns or picked: a target that is a symbolic link stays one, and the file it points
// to is written (see SaveTarget); a target the user may not write is not replaced
// (see UserMayReplace): NotWritten, and nothing is made.
[[nodiscard]] SaveResult WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// As WriteFileAtomically, for a file whose name the program chooses: never written
// through a link. The temporary file is made beside the name itself and renamed over
// it, so that whatever stands under the name (a file, a link, a dangling link) is
// replaced and a link's target is never touched; a folder standing there stays, and
// the save fails. A regular file replaced leaves the new one its permissions.
[[nodiscard]] SaveResult WriteProgramFileAtomically(const std::filesystem::path& path,
                                                    std::string_view content);

// As WriteProgramFileAtomically, without waiting for the disk: for the scratch files
// the program rewrites all the time and can lose without harm; false on failure.
[[nodiscard]] bool WriteScratchFileAtomically(const std::filesystem::path& path, std::string_view content);

// The same with the bytes written by writeBytes(fd) (with WriteAllTo, say), which
// returns false when it could not write them all.
[[nodiscard]] bool WriteScratchFileAtomicallyWith(const std::filesystem::path& path,
                                                  const std::function<bool(int)>& writeBytes);

// Writes all the bytes to an open file, going on after a short write; false on failure.
[[nodiscard]] bool WriteAllTo(int fd, std::string_view bytes);

// Creates a file afresh with these bytes, as WriteTextFileBytes does, and returns once
// they are on the disk; false on failure. With modeOf, the new file takes the
// permissions of that file (when it is there) before its bytes are written.
[[nodiscard]] bool WriteFileToDisk(const std::filesystem::path& path, std::string_view content,
                                   const std::filesystem::path& modeOf = {});

// Gives a file a second name, so that both names are the same file; false when the
// new name is taken or its folder takes no such name (another file system).
bool LinkFile(const std::filesystem::path& existing, const std::filesystem::path& newName);

// Renames a file over another, as the last step of a save; false on failure. With
// replace false, a file already named to stays and the rename fails.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, bool replace = true);

// The file that a save into path writes: path itself, or, when path is a symbolic
// link (or a chain of them), the file the link points to, so that a save keeps the
// link and puts the new text where it leads.
std::filesystem::path SaveTarget(const std::filesystem::path& path);

// Makes the changes to a file's folder entry (a rename, a new name) durable; false
// when the folder cannot be opened or synced.
bool SyncFolderOf(const std::filesystem::path& file);

// Creates a new empty file beside target, named as the temporary files of the atomic
// write are ("<target>.<hex digits>.tmp"), and opens it for reading and writing, for a
// writer of its own to fill through the descriptor and the caller to rename; the name
// goes to temp. -1 when the folder takes no new file.
int OpenTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temp);

// Waits until the bytes written to an open file (named file) are on the disk, as a
// save's sync does; false when they could not be synced.
bool SyncOpenFileToDisk(int fd, const std::filesystem::path& file);

// Whether a save may replace the file the user owns or picked under path: no file
// stands there yet, or the user may write the file that stands there (a link's
// target). A file the user may not write (made read-only) is left as it is, although
// a rename in its folder could replace it.
bool UserMayReplace(const std::filesystem::path& path);

// The lines of a text: a line ends at CR LF, at LF or at a CR alone, so that files
// written with any of the three read alike; a last line without an ending counts; no
// line after a final ending.
std::vector<std::string> SplitTextLines(std::string_view text);

// Creates a file afresh with these bytes; false on failure. A file or a symbolic link
// already standing under the name is removed first (a link's target is never touched)
// and the new file is created exclusively, never through a link; a file it replaces
// leaves it its permissions. When the exclusive create fails (a folder of that name,
// another writer), nothing is written.
[[nodiscard]] bool WriteTextFileBytes(const std::filesystem::path& path, std::string_view content);

// A whole file's bytes; nothing when it cannot be read or is no regular file (a
// folder, a named pipe, a device), so that nothing in a file's place can make the
// read wait. A link to a regular file is read as that file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Every line from first up to last followed by CR LF.
std::string JoinCrLf(std::vector<std::string>::const_iterator first,
                     std::vector<std::string>::const_iterator last);
// The same into `text`, whose room is used again, the text being written meanwhile to
// a scratch file (as WriteScratchFileAtomically) by a thread of its own that follows
// the joining a piece behind, so that a long text costs about the time of one of the
// two; false when the file could not be written. The thread is started through
// `startThread` (the page writer of common/Threads.h); without it, the file is written
// after the join.
[[nodiscard]] bool JoinCrLfIntoScratchFile(std::string& text, const std::filesystem::path& path,
                                           std::vector<std::string>::const_iterator first,
                                           std::vector<std::string>::const_iterator last,
                                           const ThreadStarter& startThread = {});
inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  return JoinCrLf(lines.begin(), lines.end());
}

// The steps of a save on the disk, as this layer takes them.
enum class SaveStep {
  Create,      // a new file made for the save (path)
  Write,       // all of the save's bytes written to it (path)
  SyncFile,    // the file's bytes on the disk (path)
  Rename,      // path renamed over to
  Link,        // the file path given the second name to
  SyncFolder,  // the folder's entries on the disk (path: the folder)
};

struct SaveCall {
  SaveStep step;
  std::filesystem::path path;
  std::filesystem::path to;
};

// How a save's bytes (SyncFile) or its folder's entries (SyncFolder) reach the disk:
// called with the step and the open file, it returns as ::fsync does (-1 with errno
// set on failure).
using SyncCall = std::function<int(const SaveCall& call, int fd)>;

// The system's sync: ::fsync itself.
int SystemSync(const SaveCall& call, int fd);

// The seam for tests, installed for its scope (the one it covers stands again when it
// ends). While it lives, each step of a save that succeeded but for the syncs is
// handed to `record` as it ends, in order; a recorder that throws ends the save there,
// as a kill of the program would. Every sync a save makes is made by `sync` (empty:
// SystemSync), so that a test sees the syncs where they are made and can make one
// fail. Made and ended while no other thread saves.
class SaveWatch {
 public:
  explicit SaveWatch(std::function<void(const SaveCall&)> record, SyncCall sync = {});
  ~SaveWatch();
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  void Record(const SaveCall& call) const {
    if (record_) record_(call);
  }
  int Sync(const SaveCall& call, int fd) const { return sync_ ? sync_(call, fd) : SystemSync(call, fd); }

 private:
  const SaveWatch* covered_;
  std::function<void(const SaveCall&)> record_;
  SyncCall sync_;
};

}  // namespace common
