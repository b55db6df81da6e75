#pragma once
// Runs a part of a test as a user who is not root, so that the permissions of files
// count as they do for the program's users: root may write every file, read-only
// or not.

#include <filesystem>
#include <functional>
#include <vector>

namespace testing_support {

enum class ChildRun {
  Passed,      // the body ran as a user who is not root and added no failure
  Failed,      // it added failures (printed as they happened) or ended otherwise
  NoSuchUser,  // running as root, the child could not become another user
};

// Runs body in a child process (its failures are printed as GoogleTest prints them).
// When the tests run as root, the child first gives the folders, and everything in
// them, to the user and group 65534 (nobody) and becomes that user, so that it may
// write there; else it runs as the tests' own user. The test's own process is left
// as it was: what body changes in memory is lost with the child.
ChildRun RunAsUnprivilegedUser(const std::vector<std::filesystem::path>& folders,
                               const std::function<void()>& body);

}  // namespace testing_support
