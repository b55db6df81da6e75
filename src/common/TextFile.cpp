#include "common/TextFile.h"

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

// Writes all of content to an open file and closes it; false when any step fails.
bool WriteAndClose(File file, std::string_view content) {
  bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
  written = std::fflush(file.get()) == 0 && written;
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

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string content;
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, count);
  if (std::ferror(file.get())) return std::nullopt;  // a folder, for one, opens but cannot be read
  return content;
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
  return file && WriteAndClose(std::move(file), content);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temp;
  File file = CreateTemporaryBeside(path, temp);
  if (!file) return false;
  std::error_code error;
  bool ok = WriteAndClose(std::move(file), content);
  if (ok) {
    std::filesystem::file_status old = std::filesystem::status(path, error);
    if (std::filesystem::exists(old)) std::filesystem::permissions(temp, old.permissions(), error);
    std::filesystem::rename(temp, path, error);
    ok = !error;
  }
  if (!ok) std::filesystem::remove(temp, error);
  return ok;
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
