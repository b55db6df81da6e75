#pragma once
// Stand-ins for the system's threads (common::ThreadStarter) that refuse starts as the
// system does at its thread limit (std::system_error, EAGAIN).

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "common/Threads.h"

namespace testing_support {

// Starts the descriptor probes and the first `workers` pool workers (counted over the
// starter's copies); refuses every other start, the page follower and writer included.
inline common::ThreadStarter RefusingAfterWorkers(int workers) {
  auto started = std::make_shared<std::atomic<int>>(0);
  return [workers, started](common::ThreadKind kind, std::function<void()> body) {
    const bool allowed = kind == common::ThreadKind::DescriptorProbe ||
                         (kind == common::ThreadKind::PoolWorker && started->fetch_add(1) < workers);
    if (!allowed) throw std::system_error(EAGAIN, std::generic_category());
    return common::StartThread({}, kind, std::move(body));
  };
}

// Refuses every start.
inline common::ThreadStarter RefusingEveryThread() {
  return [](common::ThreadKind, std::function<void()>) -> std::jthread {
    throw std::system_error(EAGAIN, std::generic_category());
  };
}

// The text of the system's refusal, as a run's failure path shows it.
inline std::string RefusedThreadText() { return std::system_error(EAGAIN, std::generic_category()).what(); }

}  // namespace testing_support
