#pragma once
// A small file system of the test's own, mounted over a folder for the object's
// life: a disk that fills up, or one that cannot be written at all. Mounting needs
// the right to mount (root, as the test machines run); without it Mounted() is false
// and the test skips.

#include <cstddef>
#include <filesystem>

namespace testing_support {

class SmallFileSystem {
 public:
  enum class Access { Writable, ReadOnly };
  // Mounts an empty file system of about bytes over folder, which must exist; what
  // folder held is hidden until the object goes.
  SmallFileSystem(const std::filesystem::path& folder, std::size_t bytes, Access access = Access::Writable);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  // Writes a filler file until not one more byte fits: the disk is full.
  void Fill();
  // Removes the filler: the disk has room again.
  void Free();
  // Mounts the file system again read-only, keeping what it holds: a folder that no
  // one, root included, can write; false when the system refuses.
  bool MakeReadOnly();

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace testing_support

// Skips the test when the file system could not be mounted.
#define SKIP_UNLESS_MOUNTED(fs) \
  if (!(fs).Mounted()) GTEST_SKIP() << "this process may not mount a file system"
