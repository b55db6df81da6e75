#pragma once
// How a run's pool starts each of its worker threads.

#include <functional>
#include <thread>

namespace common {

// Starts one thread that runs `body`, or throws as std::jthread does when the system
// refuses it (std::system_error). Empty: a std::jthread. Another starter can stand in
// for the system, one that refuses, say, to see a run go on without the thread.
using ThreadStarter = std::function<std::jthread(std::function<void()> body)>;

}  // namespace common
