#pragma once
// One run mode flag set for a scope and put back as it was on every exit.

#include "common/RunModeFlags.h"

namespace shell {

// A field of RunModeFlags.
using RunFlag = int common::RunModeFlags::*;

class ScopedFlag {
 public:
  ScopedFlag(common::RunModeFlags& flags, RunFlag flag, int value = 1)
      : flag_(flags.*flag), before_(flag_) {
    flag_ = value;
  }
  // A plain store: nothing to throw, so the exception path is the normal one.
  ~ScopedFlag() { flag_ = before_; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  int& flag_;
  int before_;
};

}  // namespace shell
