/*
 * Mounts a tmpfs of limited size over a folder and fills, frees or locks it through a single
 * filler file and a remount. Whether the mount succeeded decides what the destructor and
 * MakeReadOnly do.
 */
#include "support/SmallFileSystem.h"

#include <sys/mount.h>

#include <cstdio>
#include <string>
#include <system_error>

namespace testing_support {

namespace {

constexpr const char* kFillerName = ".filler";

}  // namespace

SmallFileSystem::SmallFileSystem(const std::filesystem::path& folder, std::size_t bytes, Access access)
    : folder_(folder) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
  mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", flags, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  // A detached unmount succeeds even while files on it are still open.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallFileSystem::Fill() {
  // Append mode lets a second Fill go on from where the first stopped.
  std::FILE* file = std::fopen((folder_ / kFillerName).c_str(), "ab");
  if (file == nullptr) return;
  std::setvbuf(file, nullptr, _IONBF, 0);  // each write meets the disk at once
  static const char block[4096] = {};
  // Whole blocks go first for speed, then single bytes take up what is left.
  while (std::fwrite(block, 1, sizeof block, file) == sizeof block) {
  }
  while (std::fwrite(block, 1, 1, file) == 1) {
  }
  std::fclose(file);
}

bool SmallFileSystem::MakeReadOnly() {
  return mounted_ && ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void SmallFileSystem::Free() {
  std::error_code ignored;
  // A filler that does not exist is no error.
  std::filesystem::remove(folder_ / kFillerName, ignored);
}

}  // namespace testing_support
