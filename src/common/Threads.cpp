/*
 * Starts a thread through the caller's starter, or directly without one.
 */
#include "common/Threads.h"

#include <utility>

namespace common {

std::jthread StartThread(const ThreadStarter& starter, ThreadKind kind, std::function<void()> body) {
  if (starter) return starter(kind, std::move(body));
  // The kind is dropped here; only a starter receives it.
  return std::jthread(std::move(body));
}

}  // namespace common
