// The process runner with a real child: a small shell script that reports what it
// was given.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Process.h"
#include "support/TestSupport.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

// dup2 silently closes whatever already holds this number, so the test process must not be using
// it for anything else.
constexpr int kOurDescriptor = 57;

TEST(ProcessTest, ArgumentsArriveAsTheyAreAndNoDescriptorOfOursIsInherited) {
  TempFolder folder;
  std::filesystem::path program = folder.path() / "a folder" / "report.sh";
  std::filesystem::create_directories(program.parent_path());
  // The temporary stream is flushed and closed when this statement ends; Linux can refuse to
  // execute a file that is still open for writing.
  std::ofstream(program) << "#!/bin/sh\n"
                            "out=\"$1\"; shift\n"
                            "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out\"; done\n"
                            "if [ -e /proc/self/fd/"
                         << kOurDescriptor
                         << " ]; then echo inherited >> \"$out\"; fi\n"
                            "exit 3\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  // A descriptor the parent holds open without close-on-exec.
  int fd = open(program.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // The copy dup2 makes has close-on-exec off, so it would reach the child unless the runner
  // closes it; it stays open here until the child has ended.
  ASSERT_EQ(dup2(fd, kOurDescriptor), kOurDescriptor);
  std::filesystem::path out = folder.path() / "out.txt";

  // A shell would split the second argument, expand the third and fourth and drop an unquoted
  // empty one.
  auto child = common::ChildProcess::Start(program.string(), {out.string(), "two words", "*", "$HOME", ""});
  ASSERT_TRUE(child.has_value());
  child->Wait();
  close(kOurDescriptor);
  close(fd);
  EXPECT_TRUE(child->Ended());
  // 3 is the script's last command, so it shows that the script ran to its end.
  EXPECT_EQ(child->ExitStatus(), 3);
  EXPECT_EQ(ReadFileBytes(out), "[two words]\n[*]\n[$HOME]\n[]\n") << "no shell between us and the program";
}

TEST(ProcessTest, AProgramThatIsNotThereDoesNotStart) {
  TempFolder folder;
  // The failure must show in the returned optional, not as a child that ends at once with an error
  // status.
  EXPECT_FALSE(common::ChildProcess::Start((folder.path() / "missing").string()).has_value());
  EXPECT_FALSE(common::ChildProcess::Start("").has_value());
}

}  // namespace
