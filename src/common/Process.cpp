/*
 * Spawns an outside program as a child process and collects its end through waitpid. Start returns
 * an object holding the pid; Ended polls it and Wait blocks on it, both passing a collected status
 * to Reaped. A child can be reaped only once, so ended_ stops later calls from waiting again.
 */
#include "common/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace common {

std::optional<ChildProcess> ChildProcess::Start(const std::string& program,
                                                const std::vector<std::string>& arguments) {
  if (program.empty()) return std::nullopt;
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // The pointers lead into the strings of words, which must stay unchanged until the spawn
  // returns; the null ends the list.
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program gets the standard three descriptors and no other of ours.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  bool searched = program.find('/') == std::string::npos;
  int result = searched ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                        : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return std::nullopt;
  ChildProcess child(pid);
  // glibc reports a failed exec as exit code 127 of the child; that is no start.
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) {
    // Marks the child ended first, so that its destructor does not wait again on the return below.
    child.Reaped(status);
    if (child.exitStatus_ == 127) return std::nullopt;
  }
  return child;
}

void ChildProcess::Reaped(int status) {
  ended_ = true;
  if (WIFEXITED(status)) exitStatus_ = WEXITSTATUS(status);
}

bool ChildProcess::Ended() {
  if (ended_ || pid_ <= 0) return true;
  int status = 0;
  pid_t result = waitpid(pid_, &status, WNOHANG);
  if (result == pid_) Reaped(status);
  // No such child is left to wait for: it counts as ended, without an exit status.
  if (result < 0 && errno == ECHILD) ended_ = true;
  return ended_;
}

void ChildProcess::Wait() {
  while (!ended_ && pid_ > 0) {
    int status = 0;
    pid_t result = waitpid(pid_, &status, 0);
    if (result == pid_) Reaped(status);
    // An interrupted wait is tried again; any other error ends the loop, which would otherwise
    // spin.
    if (result < 0 && errno != EINTR) ended_ = true;
  }
}

ChildProcess::~ChildProcess() { Wait(); }

}  // namespace common
