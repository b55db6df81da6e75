#include "common/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <exception>
#include <thread>
#include <random>
#include <system_error>
#include <utility>

namespace common {
namespace {

// The test's watch on the saves, while one is installed.
const SaveWatch*& Watch() {
  static const SaveWatch* watch = nullptr;
  return watch;
}

void Record(SaveStep step, const std::filesystem::path& path, const std::filesystem::path& to = {}) {
  if (const SaveWatch* watch = Watch()) watch->Record(SaveCall{step, path, to});
}

int Sync(const SaveCall& call, int fd) {
  const SaveWatch* watch = Watch();
  return watch != nullptr ? watch->Sync(call, fd) : SystemSync(call, fd);
}

// An open file, closed with the object unless Close() closed it already.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// Whether the bytes of an open file (or a folder's entries) reached the disk; a file
// system that cannot be asked (EINVAL) keeps what it was given.
bool SyncToDisk(int fd, const std::filesystem::path& path, SaveStep step) {
  errno = 0;
  return Sync(SaveCall{step, path, {}}, fd) == 0 || errno == EINVAL;
}

// The bytes written in full, going on after a short write from where it stopped.
bool WriteBytes(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = ::write(fd, content.data(), content.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
  if (!WriteBytes(fd, content)) return false;
  Record(SaveStep::Write, path);
  return true;
}

// Opens a new file under this name for writing (access: O_WRONLY, or O_RDWR to read it
// back too): made here and now, never a file that stood there already nor a link's
// target; -1 when the name is taken.
int CreateExclusively(const std::filesystem::path& path, int access = O_WRONLY) {
  const int fd = ::open(path.c_str(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd >= 0) Record(SaveStep::Create, path);
  return fd;
}

// The permission bits of a file (a link's target), when it is there.
std::optional<mode_t> ModeOf(const std::filesystem::path& path) {
  struct stat info;
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
  return info.st_mode & 07777;
}

// The permission bits of the regular file standing under a name, never a link's target.
std::optional<mode_t> ModeOfRegularFile(const std::filesystem::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info.st_mode & 07777;
}

// Writes the bytes to an open file (writeBytes(fd, path) writes them all) and closes
// it, with durable: true only once the bytes are on the disk; false when any step
// fails.
template <class WriteBytesTo>
bool WriteBytesAndClose(Fd& fd, const WriteBytesTo& writeBytes, const std::filesystem::path& path, bool durable) {
  bool written = writeBytes(fd.get(), path);
  if (durable) written = written && SyncToDisk(fd.get(), path, SaveStep::SyncFile);
  return fd.Close() && written;
}

bool WriteAndClose(Fd& fd, std::string_view content, const std::filesystem::path& path, bool durable) {
  return WriteBytesAndClose(
      fd, [content](int file, const std::filesystem::path& at) { return WriteAll(file, content, at); }, path,
      durable);
}

// Creates a new file beside target under a name no other file has; the name goes to temp.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temp,
                          int access = O_WRONLY) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, entropy(), 16);
    temp = target;
    temp += "." + std::string(digits, result.ptr) + ".tmp";
    errno = 0;
    const int fd = CreateExclusively(temp, access);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  return -1;
}

// The temporary file beside the target, then a rename over it; with durable, the
// bytes reach the disk before the rename and the rename after it, so that a crash
// leaves the old or the new file, never an empty one. throughLink: a link standing
// under the name leads to the file written (a file the user owns); else the name
// itself is replaced, whatever stands there (a file the program names).
template <class WriteBytesTo>
SaveResult ReplaceFileWith(const std::filesystem::path& given, const WriteBytesTo& writeBytes, bool durable,
                           bool throughLink) {
  const std::filesystem::path path = throughLink ? SaveTarget(given) : given;
  // A file the user may not write stays: a rename in its folder would replace it all the same.
  if (throughLink && !UserMayReplace(path)) return SaveResult::Outcome::NotWritten;
  std::filesystem::path temp;
  Fd file(CreateTemporaryBeside(path, temp));
  if (!file) return SaveResult::Outcome::NotWritten;
  if (std::optional<mode_t> mode = throughLink ? ModeOf(path) : ModeOfRegularFile(path)) {
    ::fchmod(file.get(), *mode);
  }
  if (!WriteBytesAndClose(file, writeBytes, temp, durable) || !RenameFile(temp, path)) {
    ::unlink(temp.c_str());
    return SaveResult::Outcome::NotWritten;
  }
  if (durable && !SyncFolderOf(path)) return SaveResult::Outcome::NotConfirmed;
  return SaveResult::Outcome::OnTheDisk;
}

SaveResult ReplaceFile(const std::filesystem::path& given, std::string_view content, bool durable,
                       bool throughLink) {
  return ReplaceFileWith(
      given, [content](int file, const std::filesystem::path& at) { return WriteAll(file, content, at); }, durable,
      throughLink);
}

// A new file under a fixed name: what stands under the name goes first (a file, or a
// link without its target; a folder stays and the create fails), so that the bytes
// can only land in a file made here; it keeps the permissions of modeOf or else of
// the file it replaces.
bool WriteFresh(const std::filesystem::path& path, std::string_view content, bool durable,
                const std::filesystem::path& modeOf) {
  std::optional<mode_t> mode = ModeOf(modeOf);
  struct stat info;
  if (!mode && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) mode = info.st_mode & 07777;
  ::unlink(path.c_str());
  Fd file(CreateExclusively(path));
  if (!file) return false;
  if (mode) ::fchmod(file.get(), *mode);
  return WriteAndClose(file, content, path, durable);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  // Opened without waiting, so that a named pipe or a device in the file's place
  // cannot hold the program; only a regular file (or a link to one) is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // a regular file is read as always
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) return content;
    if (count > 0) {
      content.append(buffer, static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
  std::optional<std::string> content = ReadWholeFile(path);
  if (!content) return std::nullopt;
  return SplitTextLines(*content);
}

std::vector<std::string> SplitTextLines(std::string_view rest) {
  std::vector<std::string> lines;
  while (!rest.empty()) {
    std::size_t end = rest.find_first_of("\r\n");
    lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    // CR LF is one line end, not two.
    std::size_t endLength = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1;
    rest.remove_prefix(end + endLength);
  }
  return lines;
}

bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return WriteTextFileBytes(path, JoinCrLf(lines));
}

bool WriteTextFileBytes(const std::filesystem::path& path, std::string_view content) {
  return WriteFresh(path, content, false, {});
}

bool WriteFileToDisk(const std::filesystem::path& path, std::string_view content,
                     const std::filesystem::path& modeOf) {
  return WriteFresh(path, content, true, modeOf);
}

bool LinkFile(const std::filesystem::path& existing, const std::filesystem::path& newName) {
  if (::linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, newName.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  Record(SaveStep::Link, existing, newName);
  return true;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, bool replace) {
  const unsigned flags = replace ? 0 : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) != 0) return false;
  Record(SaveStep::Rename, from, to);
  return true;
}

bool SyncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd && SyncToDisk(fd.get(), folder, SaveStep::SyncFolder);
}

std::filesystem::path SaveTarget(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  std::error_code error;
  // As the system follows links, at most 40 in a row; a relative link leads from its
  // own folder.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

int SystemSync(const SaveCall&, int fd) { return ::fsync(fd); }

SaveWatch::SaveWatch(std::function<void(const SaveCall&)> record, SyncCall sync)
    : covered_(Watch()), record_(std::move(record)), sync_(std::move(sync)) {
  Watch() = this;
}

SaveWatch::~SaveWatch() { Watch() = covered_; }

std::string NotConfirmedMessage(const std::filesystem::path& file) {
  return "The file " + file.string() +
         " was written, but the system could not confirm that it reached the disk; it may be lost if the "
         "power fails.";
}

SaveResult WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  return ReplaceFile(path, content, true, true);
}

SaveResult WriteProgramFileAtomically(const std::filesystem::path& path, std::string_view content) {
  return ReplaceFile(path, content, true, false);
}

bool WriteScratchFileAtomically(const std::filesystem::path& path, std::string_view content) {
  return static_cast<bool>(ReplaceFile(path, content, false, false));
}

bool WriteScratchFileAtomicallyWith(const std::filesystem::path& path, const std::function<bool(int)>& writeBytes) {
  auto write = [&writeBytes](int file, const std::filesystem::path& at) {
    if (!writeBytes(file)) return false;
    Record(SaveStep::Write, at);
    return true;
  };
  return static_cast<bool>(ReplaceFileWith(path, write, false, false));
}

bool WriteAllTo(int fd, std::string_view bytes) { return WriteBytes(fd, bytes); }

int OpenTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temp) {
  return CreateTemporaryBeside(target, temp, O_RDWR);
}

bool SyncOpenFileToDisk(int fd, const std::filesystem::path& file) {
  return SyncToDisk(fd, file, SaveStep::SyncFile);
}

bool UserMayReplace(const std::filesystem::path& path) {
  // After the links, as the save writes; a file not there yet is made.
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

std::string JoinCrLf(std::vector<std::string>::const_iterator first,
                     std::vector<std::string>::const_iterator last) {
  std::string text;
  std::size_t size = 0;
  for (auto line = first; line != last; ++line) size += line->size() + 2;
  text.reserve(size);
  for (auto line = first; line != last; ++line) {
    text += *line;
    text += "\r\n";
  }
  return text;
}

bool JoinCrLfIntoScratchFile(std::string& text, const std::filesystem::path& path,
                             std::vector<std::string>::const_iterator first,
                             std::vector<std::string>::const_iterator last,
                             const ThreadStarter& startThread) {
  text.clear();
  std::size_t size = 0;
  for (auto line = first; line != last; ++line) size += line->size() + 2;
  text.reserve(size);
  // How much of the text stands joined: the writer writes up to it and waits for more.
  // The text's room is reserved, so the joining never moves what the writer reads.
  std::atomic<std::size_t> joined{0};
  auto writeJoined = [&text, &joined, size](int file, const std::filesystem::path& at) {
    for (std::size_t done = 0; done < size;) {
      joined.wait(done, std::memory_order_acquire);
      const std::size_t ready = joined.load(std::memory_order_acquire);
      if (!WriteBytes(file, std::string_view(text.data() + done, ready - done))) return false;
      done = ready;
    }
    Record(SaveStep::Write, at);
    return true;
  };
  bool written = false;
  std::exception_ptr thrown;  // the writer's, thrown here after the join
  std::jthread writing;
  try {
    writing = StartThread(startThread, ThreadKind::PageWriter, [&path, &writeJoined, &written, &thrown] {
      try {
        written = static_cast<bool>(ReplaceFileWith(path, writeJoined, false, false));
      } catch (...) {
        thrown = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
  }
  // Published a piece at a time, so that the writer follows a piece behind.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  std::size_t published = 0;
  for (auto line = first; line != last; ++line) {
    text += *line;
    text += "\r\n";
    if (text.size() - published >= kPiece || line + 1 == last) {
      published = text.size();
      joined.store(published, std::memory_order_release);
      joined.notify_one();
    }
  }
  if (!writing.joinable()) return WriteScratchFileAtomically(path, text);
  writing.join();
  if (thrown) std::rethrow_exception(thrown);
  return written;
}


}  // namespace common
