#pragma once
// The process's limit of open files and the descriptors it holds: how many workers of
// a run fit beside the window system, and the limit raised as far as the system lets
// the program raise it.

#include <cstdint>
#include <optional>
#include <string>

namespace common {

// The descriptors a run leaves free for the window system (its connection, the shared
// memory of its images, fonts) beside what is open at the run's start: with fewer the
// program's thread blocks inside the window system's calls while the workers hold the
// rest.
inline constexpr int kWindowSystemDescriptors = 16;

// How many of `requested` workers (at least 1) fit when the soft limit of open files
// is `softLimit`, `open` descriptors are open and each worker's files take
// `perWorker`: (softLimit - open - kWindowSystemDescriptors) / perWorker of them at
// most, `requested` at most. 0 when not even one fits.
int WorkersWithinOpenFileLimit(std::uint64_t softLimit, int open, int perWorker, int requested);

// The soft limit of open files; nothing when there is none (unlimited) or it cannot
// be read.
std::optional<std::uint64_t> SoftOpenFileLimit();

// The descriptors the process holds now (the listing's own left out); nothing when
// they cannot be listed.
std::optional<int> OpenDescriptorCount();

// Raises the soft limit of open files to the hard limit, which needs no privilege;
// the soft limit afterwards (nothing when it cannot be read).
std::optional<std::uint64_t> RaiseOpenFileLimitToHard();

// The box of a run that does not start because not even one worker fits the limit.
std::string OpenFileLimitTooLowMessage(std::uint64_t softLimit);

}  // namespace common
