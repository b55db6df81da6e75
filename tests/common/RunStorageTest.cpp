// A run's storage: room from any thread, each piece its own and aligned, in blocks
// taken from the system, and the blocks given back to the system when it ends.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "common/RunStorage.h"

namespace {

using common::RunStorage;

// Whether the page of `p` is mapped in the process: msync refuses an address that
// no mapping holds.
bool Mapped(const void* p) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  void* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) & ~(page - 1));
  if (msync(start, page, MS_ASYNC) == 0) return true;
  return errno != ENOMEM;
}

struct Piece {
  std::byte* at;
  std::size_t bytes;
};

TEST(RunStorageTest, PiecesFromManyThreadsAreAlignedHeldAndApart) {
  constexpr int kThreads = 8;
  constexpr int kPieces = 2000;
  // Sizes and alignments as the runs ask (records with locks, charts), and one piece
  // larger than a block.
  const std::size_t sizes[] = {1, 24, 560, 1536, 3 << 20};
  const std::size_t alignments[] = {1, 8, 16, 64};
  RunStorage storage;
  std::vector<std::vector<Piece>> pieces(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int k = 0; k < kPieces; ++k) {
          const std::size_t bytes = sizes[static_cast<std::size_t>(k + t) % (k == 7 ? 5 : 4)];
          const std::size_t alignment = alignments[static_cast<std::size_t>(k) % 4];
          auto* at = static_cast<std::byte*>(storage.Allocate(bytes, alignment));
          ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u);
          // Written whole: a piece shared with another thread would be found below.
          std::memset(at, t + 1, bytes);
          pieces[static_cast<std::size_t>(t)].push_back({at, bytes});
        }
      });
    }
  }
  std::vector<Piece> all;
  for (int t = 0; t < kThreads; ++t) {
    for (const Piece& piece : pieces[static_cast<std::size_t>(t)]) {
      EXPECT_TRUE(storage.Holds(piece.at));
      EXPECT_TRUE(storage.Holds(piece.at + piece.bytes - 1));
      EXPECT_EQ(piece.at[0], static_cast<std::byte>(t + 1));
      EXPECT_EQ(piece.at[piece.bytes - 1], static_cast<std::byte>(t + 1));
      all.push_back(piece);
    }
  }
  std::sort(all.begin(), all.end(), [](const Piece& a, const Piece& b) { return a.at < b.at; });
  for (std::size_t k = 1; k < all.size(); ++k) ASSERT_LE(all[k - 1].at + all[k - 1].bytes, all[k].at) << k;
  EXPECT_FALSE(storage.Holds(&storage));
  EXPECT_GE(storage.BlockBytes(), std::size_t{3} << 20);
}

TEST(RunStorageTest, EndingGivesItsBlocksBackToTheSystem) {
  std::vector<void*> pieces;
  {
    RunStorage storage;
    EXPECT_EQ(storage.BlockBytes(), 0u);  // nothing taken before the first piece
    for (std::size_t bytes : {std::size_t{64}, std::size_t{5} << 20, std::size_t{700000}, std::size_t{700000}}) {
      pieces.push_back(storage.Allocate(bytes, 16));
      std::memset(pieces.back(), 1, bytes);
    }
    for (void* p : pieces) ASSERT_TRUE(Mapped(p));
  }
  for (void* p : pieces) EXPECT_FALSE(Mapped(p));
}

TEST(RunStorageTest, SharedObjectsLiveInTheStorage) {
  RunStorage storage;
  auto text = std::allocate_shared<std::vector<int>>(RunStorage::Allocator<std::vector<int>>(storage), 3, 7);
  EXPECT_TRUE(storage.Holds(text.get()));
  EXPECT_EQ(*text, (std::vector<int>{7, 7, 7}));
  text.reset();  // destroyed; its room stays in the storage until the storage ends
  EXPECT_GT(storage.BlockBytes(), 0u);
}

}  // namespace
