/*
 * Forks a child that sheds root when it has it, runs the test body and reports through its exit
 * code. The parent only waits and turns that code into a ChildRun. Handing over the folders has to
 * come before the change of user, since it needs root's rights.
 */
#include "support/UnprivilegedUser.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace testing_support {

namespace {

constexpr uid_t kNobody = 65534;
// Differs from the 0 and 1 that a finished body gives, so the parent can tell the cases apart.
constexpr int kNoSuchUserExit = 77;

// Gives the folder and all in it to nobody; links themselves, never where they lead.
bool GiveToNobody(const std::filesystem::path& folder) {
  if (::lchown(folder.c_str(), kNobody, kNobody) != 0) return false;
  std::error_code error;
  // The iterator does not enter linked directories by default, so the walk stays inside the
  // folder.
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    if (::lchown(entry->path().c_str(), kNobody, kNobody) != 0) return false;
  }
  return !error;
}

bool BecomeNobody(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) {
    if (!GiveToNobody(folder)) return false;
  }
  // The user goes last: once root is given up, the groups could no longer be changed.
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return false;
  for (const std::filesystem::path& folder : folders) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;  // a folder above it is closed
  }
  return ::geteuid() == kNobody;
}

}  // namespace

ChildRun RunAsUnprivilegedUser(const std::vector<std::filesystem::path>& folders,
                               const std::function<void()>& body) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child < 0) return ChildRun::Failed;
  if (child == 0) {
    int code = kNoSuchUserExit;
    // A run that is not root skips BecomeNobody and goes straight to the body.
    if (::geteuid() != 0 || BecomeNobody(folders)) {
      // The child never returns into the test runner, whatever body throws.
      try {
        body();
        code = ::testing::Test::HasFailure() ? 1 : 0;
      } catch (...) {
        std::fputs("the child's part of the test threw\n", stderr);
        code = 1;
      }
    }
    // _exit does not flush the stdio buffers, so the body's messages would be lost without this.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(code);
  }
  int status = 0;
  // A signal may interrupt the wait; only other errors end it.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return ChildRun::Failed;
  }
  // A child killed by a signal, as in a crash, has no exit code and counts as failed.
  if (!WIFEXITED(status)) return ChildRun::Failed;
  if (WEXITSTATUS(status) == kNoSuchUserExit) return ChildRun::NoSuchUser;
  return WEXITSTATUS(status) == 0 ? ChildRun::Passed : ChildRun::Failed;
}

}  // namespace testing_support
