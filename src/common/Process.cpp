#include "common/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace common {

std::optional<ChildProcess> ChildProcess::Start(const std::string& program) {
  if (program.empty()) return std::nullopt;
  std::vector<char> name(program.begin(), program.end());
  name.push_back('\0');
  char* argv[] = {name.data(), nullptr};
  pid_t pid = 0;
  // The program gets the standard three descriptors and no other of ours.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  bool searched = program.find('/') == std::string::npos;
  int result = searched ? posix_spawnp(&pid, name.data(), &actions, nullptr, argv, environ)
                        : posix_spawn(&pid, name.data(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return std::nullopt;
  ChildProcess child(pid);
  // glibc reports a failed exec as exit code 127 of the child; that is no start.
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) {
    child.ended_ = true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return std::nullopt;
  }
  return child;
}

bool ChildProcess::Ended() {
  if (ended_ || pid_ <= 0) return true;
  int status = 0;
  pid_t result = waitpid(pid_, &status, WNOHANG);
  if (result == pid_ || (result < 0 && errno == ECHILD)) ended_ = true;
  return ended_;
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !ended_) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

}  // namespace common
