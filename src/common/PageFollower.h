#pragma once
// A long page joined and written while it grows. A thread of its own joins the page's
// lines, each followed by CR LF, as its owner tells it how many stand, and writes the
// joined bytes to a scratch file beside the page file. Showing the page at the end of
// a run then waits only for the last lines, and the file is renamed over the page file
// (as WriteScratchFileAtomically does) once the whole page is in it.
//
// The follower reads the lines where they stand, without a lock: its rule is in the
// table of threads in common/Threads.h.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/Threads.h"

namespace common {

class PageFollower {
 public:
  // Follows `lines` (kept where they stand, as above) into the storage of `text`; the
  // file goes to `path`. Throws std::system_error when no thread can be started.
  PageFollower(const std::vector<std::string>& lines, std::string text, std::filesystem::path path,
               const ThreadStarter& startThread = {});
  // Without Finish: the thread stops and the scratch file is removed.
  ~PageFollower();
  PageFollower(const PageFollower&) = delete;
  PageFollower& operator=(const PageFollower&) = delete;

  // Lines [0, count) of the list stand and will not change while the follower lives.
  // The thread is woken only once a piece more stands.
  void Tell(std::size_t count) {
    if (count >= nextWake_) Wake(count);
  }

  // Lines [0, count) are the whole page: they are joined into `text` (its old text
  // gone) and the file is renamed over the path. False when the file could not be
  // written; the text holds the whole page all the same. Called once. The file it
  // replaced is still held open by the thread, which then closes it and ends: the
  // system frees the old file's bytes there, not in the rename (a long file takes it
  // milliseconds), and the follower is best kept until the next page is shown.
  bool Finish(std::size_t count, std::string& text);

 private:
  void Wake(std::size_t count);
  // The thread: the file written as the lines are joined, then, when the file could
  // not be made or written, the rest joined all the same.
  void Run();
  // Joins the lines as they are told, writing each new piece to `fd` (none when -1);
  // returns once the whole page is joined (true when every write succeeded) or, with
  // the follower ended, at once (false).
  bool Follow(int fd);

  static constexpr std::uint64_t kFinal = std::uint64_t{1} << 62;
  static constexpr std::uint64_t kEnded = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kCountBits = kFinal - 1;
  static constexpr std::size_t kPieceLines = 1024;

  const std::string* lines_;  // the list's entries, which stay where they are
  std::string text_;          // the thread's until Finish has joined it
  const std::filesystem::path path_;
  std::size_t joined_ = 0;  // the lines joined so far: the thread's
  int replaced_ = -1;       // the thread's: the file that stood under the path, held open
  bool written_ = false;    // set by the thread before it tells that the page stands
  std::atomic<bool> done_{false};  // the page is joined and the file renamed (or not written)
  // The lines told, with kFinal once they are the whole page, or kEnded.
  std::atomic<std::uint64_t> told_{0};
  std::size_t nextWake_ = kPieceLines;  // the owner's: the count at which Tell wakes the thread
  std::jthread thread_;                 // last: started when the rest stands
};

}  // namespace common
