/*
 * Hands out memory by moving next_ forward through blocks mapped from the system, which the
 * destructor unmaps together. Allocate serves from the newest block alone; when a request does not
 * fit, it maps another and leaves the old remainder unused. One mutex guards the block list and
 * both pointers.
 */
#include "common/RunStorage.h"

#include <sys/mman.h>

#include <cstdint>
#include <functional>
#include <new>
#include <utility>

namespace common {

RunStorage::~RunStorage() {
  for (const Block& block : blocks_) munmap(block.start, block.size);
}

void* RunStorage::Allocate(std::size_t bytes, std::size_t alignment) {
  std::lock_guard lock(mutex_);
  auto fits = [&](std::byte* at) {
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    // Rounds up to a multiple of the alignment: address 13 at alignment 8 gives 20 & ~7 = 16.
    const std::uintptr_t aligned = (address + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
    return std::pair{reinterpret_cast<std::byte*>(aligned),
                     next_ != nullptr && aligned + bytes <= reinterpret_cast<std::uintptr_t>(end_)};
  };
  auto [at, fit] = fits(next_);
  if (!fit) {
    // A block of its own, straight from the system: the heap's allocator would keep it
    // once freed. Its pages take memory only once they are written.
    const std::size_t size = bytes + alignment > kBlockBytes ? bytes + alignment : kBlockBytes;
    // Growing the list before mapping means push_back cannot throw and lose a fresh mapping.
    blocks_.reserve(blocks_.size() + 1);
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    blocks_.push_back({static_cast<std::byte*>(start), size});
    next_ = static_cast<std::byte*>(start);
    end_ = next_ + size;
    at = fits(next_).first;
  }
  next_ = at + bytes;
  return at;
}

bool RunStorage::Holds(const void* p) const {
  std::lock_guard lock(mutex_);
  const auto* byte = static_cast<const std::byte*>(p);
  for (const Block& block : blocks_) {
    // std::less orders pointers into unrelated blocks, which the plain operators do not guarantee.
    if (std::less_equal<>()(block.start, byte) && std::less<>()(byte, block.start + block.size)) return true;
  }
  return false;
}

std::size_t RunStorage::BlockBytes() const {
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const Block& block : blocks_) bytes += block.size;
  return bytes;
}

}  // namespace common
