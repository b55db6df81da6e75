#pragma once
// Starting an outside program by its path (no shell, no arguments of its own, no
// descriptors beyond the standard three) and telling when it has ended.

#include <sys/types.h>

#include <optional>
#include <string>

namespace common {

class ChildProcess {
 public:
  // Starts the program; a path without a folder is looked up the system's way.
  // Nothing when it cannot be started.
  static std::optional<ChildProcess> Start(const std::string& program);

  ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_), ended_(other.ended_) { other.pid_ = -1; }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess& operator=(ChildProcess&&) = delete;
  // Waits for a program still running, so that no process is left behind.
  ~ChildProcess();

  // True once the program has ended (it is then reaped).
  bool Ended();

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  pid_t pid_;
  bool ended_ = false;
};

}  // namespace common
