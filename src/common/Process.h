#pragma once
// Starting an outside program by its path with its arguments as they are (no shell,
// no descriptors beyond the standard three) and telling when it has ended.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace common {

class ChildProcess {
 public:
  // Starts the program; a path without a folder is looked up the system's way.
  // Nothing when it cannot be started.
  static std::optional<ChildProcess> Start(const std::string& program,
                                           const std::vector<std::string>& arguments = {});

  ChildProcess(ChildProcess&& other) noexcept
      : pid_(other.pid_), ended_(other.ended_), exitStatus_(other.exitStatus_) {
    other.pid_ = -1;
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess& operator=(ChildProcess&&) = delete;
  // Waits for a program still running, so that no process is left behind.
  ~ChildProcess();

  // True once the program has ended (it is then reaped).
  bool Ended();
  // Waits for the end.
  void Wait();
  // The exit code once the program has ended normally; nothing while it runs or
  // when a signal ended it.
  std::optional<int> ExitStatus() const { return exitStatus_; }
  // Lets the program run on without this object waiting for it.
  void Release() { pid_ = -1; }

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  void Reaped(int status);
  pid_t pid_;
  bool ended_ = false;
  std::optional<int> exitStatus_;
};

}  // namespace common
