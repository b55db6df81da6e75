#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "common/OpenFileLimit.h"
#include "support/SoftFileLimit.h"

namespace {

// (soft limit - open - 16) / per worker, within 1 and the workers asked for; 0 when
// not even one fits.
TEST(OpenFileLimitTest, WorkersFitBesideTheOpenFilesAndTheWindowSystemsShare) {
  struct Row {
    std::uint64_t soft;
    int open, perWorker, requested;
    int expected;
  };
  const Row rows[] = {
      {1024, 20, 3, 8, 8},  // plenty: as asked
      {20, 12, 3, 8, 0},    // the limit leaves less than the window system's share
      {24, 15, 3, 8, 0},
      {36, 20, 3, 8, 0},  // exactly the window system's share left
      {38, 20, 3, 8, 0},  // room for two descriptors, a worker takes three
      {39, 20, 3, 8, 1},  // room for one worker
      {44, 20, 3, 8, 2},
      {50, 20, 3, 8, 4},
      {60, 20, 3, 8, 8},   // room for eight exactly
      {60, 20, 3, 12, 8},  // fewer than asked
      {60, 20, 3, 1, 1},   // one asked, one given
      {60, 20, 4, 8, 6},   // the count a worker takes divides
      {10, 20, 3, 8, 0},   // more open than the limit allows (lowered since)
      {std::numeric_limits<std::uint64_t>::max(), 20, 3, 8, 8},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(common::WorkersWithinOpenFileLimit(row.soft, row.open, row.perWorker, row.requested),
              row.expected)
        << "soft " << row.soft << ", open " << row.open << ", " << row.perWorker << " a worker, "
        << row.requested << " asked for";
  }
}

TEST(OpenFileLimitTest, TheOpenDescriptorsAreCountedAsTheyOpenAndClose) {
  const std::optional<int> before = common::OpenDescriptorCount();
  ASSERT_TRUE(before);
  const int first = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int second = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_EQ(common::OpenDescriptorCount(), *before + 2);
  ::close(first);
  ::close(second);
  EXPECT_EQ(common::OpenDescriptorCount(), before);
}

// The program's start-up raises its soft limit to the hard one.
TEST(OpenFileLimitTest, TheSoftLimitIsRaisedToTheHardLimit) {
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const std::uint64_t hard = limit.rlim_max;
  const std::optional<int> open = common::OpenDescriptorCount();
  ASSERT_TRUE(open);
  const std::uint64_t lowered = static_cast<std::uint64_t>(*open) + 8;
  if (hard <= lowered) GTEST_SKIP() << "the hard limit " << hard << " leaves nothing to raise";
  testing_support::SoftFileLimit low(lowered);
  EXPECT_EQ(common::SoftOpenFileLimit(), lowered);
  EXPECT_EQ(common::RaiseOpenFileLimitToHard(), hard);
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  EXPECT_EQ(static_cast<std::uint64_t>(limit.rlim_cur), hard);
  EXPECT_EQ(static_cast<std::uint64_t>(limit.rlim_max), hard);
}

}  // namespace
