#include "common/OrderedWork.h"

#include <sched.h>

namespace common {

namespace {

// The cores this process may run on: its affinity mask (taskset narrows it), which
// std::thread::hardware_concurrency does not read; that count when the mask cannot be
// read, and 1 when neither can tell.
std::size_t UsableCores() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) == 0 && CPU_COUNT(&mask) > 0) {
    return static_cast<std::size_t>(CPU_COUNT(&mask));
  }
  return std::max(std::thread::hardware_concurrency(), 1U);
}

}  // namespace

int WorkerCount(std::size_t items, int requested) {
  const std::size_t wanted = requested > 0 ? static_cast<std::size_t>(requested) : UsableCores();
  return static_cast<int>(std::max<std::size_t>(1, std::min(wanted, items)));
}

}  // namespace common
