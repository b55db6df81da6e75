#pragma once
// Memory that a long run keeps for its whole length (what it made of each person it
// met, with the person's chart), taken from the system in blocks of its own and given
// back to the system whole when the run ends.
//
// A run's workers allocate on their own threads, each thread from a heap of its own
// (the allocator's arena for that thread), and the charts they made stood there among
// the report lines the run keeps. Freed at the run's end, they left holes between those
// lines, in the heaps of threads that had ended: the allocator keeps such holes for
// itself, and the next run's workers, who get other heaps, took new memory for their
// charts. Each run then raised the process's resident memory by the size of its
// persons. Kept apart here, they leave neither holes nor memory behind.
//
// Any thread may allocate. Nothing is freed before the storage ends, so it holds only
// what is made once a run; whoever builds an object here destroys it before then.

#include <cstddef>
#include <mutex>
#include <vector>

namespace common {

class RunStorage {
 public:
  RunStorage() = default;
  // The blocks go back to the system.
  ~RunStorage();
  RunStorage(const RunStorage&) = delete;
  RunStorage& operator=(const RunStorage&) = delete;

  // Room for `bytes` at `alignment` (a power of two, at most a page); throws
  // std::bad_alloc when the system has none.
  void* Allocate(std::size_t bytes, std::size_t alignment);
  // Whether `p` lies in one of the blocks.
  bool Holds(const void* p) const;
  // The blocks' bytes taken from the system so far.
  std::size_t BlockBytes() const;

  // An allocator over the storage (std::allocate_shared); what it frees stays in the
  // storage until the storage ends.
  template <class T>
  struct Allocator {
    using value_type = T;
    RunStorage* storage;
    explicit Allocator(RunStorage& s) : storage(&s) {}
    template <class U>
    Allocator(const Allocator<U>& other) : storage(other.storage) {}  // NOLINT(google-explicit-constructor)
    T* allocate(std::size_t n) { return static_cast<T*>(storage->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) {}
    template <class U>
    bool operator==(const Allocator<U>& other) const {
      return storage == other.storage;
    }
  };

 private:
  struct Block {
    std::byte* start;
    std::size_t size;
  };
  // Each block this size, or larger for an allocation that does not fit one.
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

  mutable std::mutex mutex_;
  std::vector<Block> blocks_;
  std::byte* next_ = nullptr;  // the free room of the last block
  std::byte* end_ = nullptr;
};

}  // namespace common
