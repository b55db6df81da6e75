#include "common/PageFollower.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <utility>

#include "common/TextFile.h"

namespace common {

namespace {

// The regular file standing under a name, opened for reading only (never a link's
// target, a pipe or a device); -1 when there is none.
int OpenRegularFileToHold(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

PageFollower::PageFollower(const std::vector<std::string>& lines, std::string text, std::filesystem::path path,
                           const ThreadStarter& startThread)
    : lines_(lines.data()), text_(std::move(text)), path_(std::move(path)) {
  text_.clear();
  thread_ = StartThread(startThread, ThreadKind::PageFollower, [this] { Run(); });
}

PageFollower::~PageFollower() {
  if (!thread_.joinable()) return;
  told_.fetch_or(kEnded, std::memory_order_release);
  told_.notify_one();
}

void PageFollower::Wake(std::size_t count) {
  nextWake_ = count + kPieceLines;
  told_.store(count, std::memory_order_release);
  told_.notify_one();
}

bool PageFollower::Finish(std::size_t count, std::string& text) {
  told_.store(count | kFinal, std::memory_order_release);
  told_.notify_one();
  done_.wait(false, std::memory_order_acquire);
  text.swap(text_);
  return written_;
}

void PageFollower::Run() {
  bool whole = false;
  const bool written = WriteScratchFileAtomicallyWith(path_, [this, &whole](int fd) {
    whole = Follow(fd);
    // The file about to be replaced stays open here, so that its bytes are freed when
    // this thread closes it, after the rename.
    if (whole) replaced_ = OpenRegularFileToHold(path_);
    return whole;
  });
  // No file could be made, or a write failed: the page is still joined for its window.
  if (!whole) Follow(-1);
  written_ = written;
  done_.store(true, std::memory_order_release);
  done_.notify_one();
  if (replaced_ >= 0) ::close(replaced_);
}

bool PageFollower::Follow(int fd) {
  bool writes = fd >= 0;
  std::size_t sent = text_.size();  // the bytes of the text in the file
  for (;;) {
    const std::uint64_t told = told_.load(std::memory_order_acquire);
    if ((told & kEnded) != 0) return false;
    const std::size_t count = static_cast<std::size_t>(told & kCountBits);
    if (count == joined_ && (told & kFinal) == 0) {
      told_.wait(told, std::memory_order_acquire);
      continue;
    }
    for (; joined_ < count; ++joined_) {
      text_ += lines_[joined_];
      text_ += "\r\n";
    }
    if (writes) {
      writes = WriteAllTo(fd, std::string_view(text_).substr(sent));
      sent = text_.size();
    }
    if ((told & kFinal) != 0) return writes || fd < 0;
  }
}

}  // namespace common
