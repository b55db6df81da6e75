#pragma once
// The soft limit of open files of the test's own process set for a while and put back
// (the soft limit may go up again to the hard limit without privilege): the real
// system refuses descriptors beyond it.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>

namespace testing_support {

class SoftFileLimit {
 public:
  explicit SoftFileLimit(std::uint64_t soft) {
    EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &before_), 0);
    rlimit lowered = before_;
    lowered.rlim_cur = static_cast<rlim_t>(soft);
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  }
  ~SoftFileLimit() { setrlimit(RLIMIT_NOFILE, &before_); }
  SoftFileLimit(const SoftFileLimit&) = delete;
  SoftFileLimit& operator=(const SoftFileLimit&) = delete;

 private:
  rlimit before_{};
};

}  // namespace testing_support
