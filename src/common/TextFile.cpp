#include "common/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <random>

namespace common {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Whether the file's bytes reached the disk; a file system that cannot be asked
// (EINVAL) keeps what it was given.
bool SyncToDisk(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

// Writes all of content to an open file and closes it, with durable: true only once
// the bytes are on the disk; false when any step fails.
bool WriteAndClose(File file, std::string_view content, bool durable) {
  bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
  written = std::fflush(file.get()) == 0 && written;
  if (durable) written = written && SyncToDisk(::fileno(file.get()));
  return std::fclose(file.release()) == 0 && written;
}

// Creates a new file beside target under a name no other file has; the name goes to temp.
File CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temp) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, entropy(), 16);
    temp = target;
    temp += "." + std::string(digits, result.ptr) + ".tmp";
    errno = 0;
    if (File file{std::fopen(temp.c_str(), "wbx")}) return file;
    if (errno != EEXIST) break;
  }
  return nullptr;
}

// The temporary file beside the target, then a rename over it; with durable, the
// bytes reach the disk before the rename and the rename after it, so that a crash
// leaves the old or the new file, never an empty one.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content, bool durable) {
  std::filesystem::path temp;
  File file = CreateTemporaryBeside(path, temp);
  if (!file) return false;
  std::error_code error;
  bool ok = WriteAndClose(std::move(file), content, durable);
  if (ok) {
    std::filesystem::file_status old = std::filesystem::status(path, error);
    if (std::filesystem::exists(old)) std::filesystem::permissions(temp, old.permissions(), error);
    std::filesystem::rename(temp, path, error);
    ok = !error;
  }
  if (!ok) std::filesystem::remove(temp, error);
  if (ok && durable) SyncFolderOf(path);
  return ok;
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
  File file(std::fopen(path.c_str(), "wb"));
  return file && WriteAndClose(std::move(file), content, false);
}

bool WriteFileToDisk(const std::filesystem::path& path, std::string_view content) {
  File file(std::fopen(path.c_str(), "wb"));
  return file && WriteAndClose(std::move(file), content, true);
}

bool SyncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = SyncToDisk(fd);
  ::close(fd);
  return synced;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  return ReplaceFile(path, content, true);
}

bool WriteScratchFileAtomically(const std::filesystem::path& path, std::string_view content) {
  return ReplaceFile(path, content, false);
}

std::optional<std::filesystem::path> ReserveTemporaryBeside(const std::filesystem::path& target) {
  std::filesystem::path temp;
  File file = CreateTemporaryBeside(target, temp);
  if (!file || std::fclose(file.release()) != 0) return std::nullopt;
  return temp;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace common
