/*
 * Works out how many workers fit under the soft limit of open files, from figures the caller
 * passes in; the other functions read or raise that limit and count the descriptors in use, and
 * keep no state between calls.
 */
#include "common/OpenFileLimit.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

namespace common {

int WorkersWithinOpenFileLimit(std::uint64_t softLimit, int open, int perWorker, int requested) {
  // With a limit of 1024, 40 open and 10 per worker, 1024 - 56 leaves 968, so 96 fit.
  const std::int64_t taken = static_cast<std::int64_t>(std::max(open, 0)) + kWindowSystemDescriptors;
  // Tested before the subtraction, which is unsigned and would wrap round to a huge room.
  if (softLimit <= static_cast<std::uint64_t>(taken)) return 0;
  const std::uint64_t room = softLimit - static_cast<std::uint64_t>(taken);
  const std::uint64_t fit = room / static_cast<std::uint64_t>(std::max(perWorker, 1));
  return static_cast<int>(std::min<std::uint64_t>(fit, static_cast<std::uint64_t>(std::max(requested, 1))));
}

std::optional<std::uint64_t> SoftOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

std::optional<int> OpenDescriptorCount() {
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return std::nullopt;
  // The open listing holds a descriptor that shows up in itself, so it is remembered and left out.
  const int own = dirfd(folder);
  int count = 0;
  while (const dirent* entry = readdir(folder)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0') continue;  // "." and ".."
    if (fd != own) ++count;
  }
  closedir(folder);
  return count;
}

std::optional<std::uint64_t> RaiseOpenFileLimitToHard() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::nullopt;
  if (limit.rlim_cur != limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // If the raise is refused, limit keeps the old values and the unchanged soft limit is
    // returned.
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

std::string OpenFileLimitTooLowMessage(std::uint64_t softLimit) {
  return "The limit of open files (" + std::to_string(softLimit) +
         ") is too low for this run. Raise the limit and start the run again.";
}

}  // namespace common
