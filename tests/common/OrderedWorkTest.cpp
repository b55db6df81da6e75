#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "common/OrderedWork.h"

namespace {

using namespace std::chrono_literals;

// A worker's context that notes the threads it was made and destroyed in.
struct Context {
  struct Log {
    std::mutex mutex;
    std::vector<std::thread::id> made, destroyed;
  };
  explicit Context(Log& log) : log(log) {
    std::lock_guard lock(log.mutex);
    log.made.push_back(std::this_thread::get_id());
  }
  ~Context() {
    std::lock_guard lock(log.mutex);
    log.destroyed.push_back(std::this_thread::get_id());
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  Log& log;
};

struct OrderCase {
  std::size_t items;
  int workers;
};

class OrderedWorkOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Items that finish out of order (every seventh is slow) still arrive in item order,
// each worker's context is made and destroyed in that worker's own thread, never in
// the program's.
TEST_P(OrderedWorkOrderTest, ResultsArriveInItemOrderAndContextsStayInTheirThreads) {
  const auto [items, workers] = GetParam();
  Context::Log log;
  std::vector<std::string> taken;
  {
    common::OrderedWork<std::string> work(
        items, workers, [&log] { return Context(log); },
        [](Context&, std::size_t item) {
          if (item % 7 == 0) std::this_thread::sleep_for(2ms);
          return "item " + std::to_string(item);
        });
    for (std::size_t k = 0; k < items; ++k) taken.push_back(work.Take(k));
  }
  ASSERT_EQ(taken.size(), items);
  for (std::size_t k = 0; k < items; ++k) EXPECT_EQ(taken[k], "item " + std::to_string(k));
  ASSERT_EQ(log.made.size(), static_cast<std::size_t>(workers));
  EXPECT_EQ(std::multiset(log.made.begin(), log.made.end()),
            std::multiset(log.destroyed.begin(), log.destroyed.end()));
  EXPECT_EQ(std::set(log.made.begin(), log.made.end()).size(), log.made.size());
  EXPECT_EQ(std::count(log.made.begin(), log.made.end(), std::this_thread::get_id()), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrderedWorkOrderTest,
                         ::testing::Values(OrderCase{1, 1}, OrderCase{5, 2}, OrderCase{300, 1}, OrderCase{300, 2},
                                           OrderCase{3000, 8}),
                         [](const auto& info) {
                           return std::to_string(info.param.items) + "ItemsOn" + std::to_string(info.param.workers);
                         });

// A worker's exception is thrown at its item's turn: the items before it arrive first.
TEST(OrderedWorkTest, AWorkersExceptionIsThrownAtItsItemsTurn) {
  common::OrderedWork<int> work(
      100, 4, [] { return 0; },
      [](int&, std::size_t item) {
        if (item == 40) throw std::runtime_error("item 40 failed");
        return static_cast<int>(item);
      });
  for (std::size_t k = 0; k < 40; ++k) ASSERT_EQ(work.Take(k), static_cast<int>(k));
  EXPECT_THROW(work.Take(40), std::runtime_error);
}

// A run that stops early ends its workers at once, having worked only a window past
// the last item taken.
TEST(OrderedWorkTest, ARunThatStopsEarlyWorksOnlyAWindowAhead) {
  std::atomic<long> worked = 0;
  {
    common::OrderedWork<int> work(
        1000000, 8, [] { return 0; },
        [&worked](int&, std::size_t item) {
          ++worked;
          return static_cast<int>(item);
        });
    for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(work.Take(k), static_cast<int>(k));
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_GE(worked.load(), 3);
  EXPECT_LT(worked.load(), 10000);
}

// What the slots still hold when the pool goes (the last window's results, read in
// place, and what the taker gave back in exchange) is freed by the workers, never by
// the program's thread, whether the run took every item or stopped early with chunks
// at work.
TEST(OrderedWorkTest, TheWorkersFreeWhatTheSlotsHoldWhenThePoolGoes) {
  struct Log {
    std::mutex mutex;
    std::vector<std::thread::id> freedOn;
  };
  // A result that notes the thread that frees it.
  struct Noted {
    Log* log = nullptr;
    Noted() = default;
    explicit Noted(Log* log) : log(log) {}
    Noted(Noted&& other) noexcept : log(std::exchange(other.log, nullptr)) {}
    Noted& operator=(Noted&& other) noexcept {
      Free();
      log = std::exchange(other.log, nullptr);
      return *this;
    }
    ~Noted() { Free(); }
    void Free() {
      if (log == nullptr) return;
      std::lock_guard lock(log->mutex);
      log->freedOn.push_back(std::this_thread::get_id());
      log = nullptr;
    }
  };
  struct Case {
    std::size_t items, taken;
    int workers;
    bool exchanged;
  };
  for (const Case c : {Case{3000, 3000, 3, false}, Case{3000, 3000, 1, true}, Case{200000, 700, 4, true}}) {
    SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.taken) + " taken, " +
                 std::to_string(c.workers) + " workers");
    Log log;
    Noted kept;
    {
      common::OrderedWork<Noted> work(c.items, c.workers, [] { return 0; },
                                      [&log](int&, std::size_t) { return Noted(&log); });
      for (std::size_t k = 0; k < c.taken; ++k) {
        if (c.exchanged) {
          work.Take(k, kept);
        } else {
          ASSERT_NE(work.TakeInPlace(k).log, nullptr);
        }
      }
    }
    kept = Noted();  // the taker's own last result
    std::lock_guard lock(log.mutex);
    const auto onThisThread = std::count(log.freedOn.begin(), log.freedOn.end(), std::this_thread::get_id());
    EXPECT_EQ(onThisThread, c.exchanged ? 1 : 0) << log.freedOn.size() << " freed";
    EXPECT_GE(log.freedOn.size(), c.taken);
  }
}

// The first items, each far dearer than the rest, go to the workers one at a time:
// item 0 waits for item 1 to start, which it cannot while item 1 shares item 0's
// chunk; taken alone, item 1 starts on the other worker. The results are read in
// place, in order.
TEST(OrderedWorkTest, TheDearItemsAtTheHeadAreTakenOneAtATime) {
  for (const std::size_t oneByOne : {std::size_t{0}, std::size_t{2}}) {
    SCOPED_TRACE("one by one: " + std::to_string(oneByOne));
    std::atomic<bool> secondStarted = false;
    std::atomic<bool> firstSawIt = false;
    {
      common::OrderedWork<std::size_t> work(
          1000, 2, [] { return 0; },
          [&](int&, std::size_t item) {
            if (item == 1) secondStarted = true;
            if (item == 0) {
              const auto until = std::chrono::steady_clock::now() + 2s;
              while (!secondStarted && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
              firstSawIt = secondStarted.load();
            }
            return item;
          },
          {}, oneByOne);
      for (std::size_t k = 0; k < 1000; ++k) ASSERT_EQ(work.TakeInPlace(k), k);
    }
    EXPECT_EQ(firstSawIt.load(), oneByOne > 0);
  }
}

// A work that takes a chunk's start is told each chunk once, in the worker that then
// works its items, before any of them; the chunks cover the items, each once, in order
// within each worker. A start that throws leaves the items' results as they are.
TEST(OrderedWorkTest, EachChunkIsToldToItsWorkerBeforeItsItems) {
  struct Work {
    struct Seen {
      std::mutex mutex;
      std::vector<common::ChunkStart> chunks;
    };
    Seen* seen;
    bool throwAtStart;
    std::string operator()(std::vector<std::size_t>& told, std::size_t item) const {
      // The item lies in the chunk its worker was told last.
      const bool inTold = told.size() == 2 && item >= told[0] && item < told[1];
      return std::to_string(item) + (inTold ? "" : " outside its chunk");
    }
    void operator()(std::vector<std::size_t>& told, common::ChunkStart chunk) const {
      told = {chunk.first, chunk.end};
      {
        std::lock_guard lock(seen->mutex);
        seen->chunks.push_back(chunk);
      }
      if (throwAtStart) throw std::runtime_error("ahead failed");
    }
  };
  for (const bool throwAtStart : {false, true}) {
    for (const int workers : {1, 3}) {
      SCOPED_TRACE(std::to_string(workers) + " workers" + (throwAtStart ? ", the start throws" : ""));
      Work::Seen seen;
      {
        common::OrderedWork<std::string> work(
            5000, workers, [] { return std::vector<std::size_t>(); }, Work{&seen, throwAtStart}, {}, 3);
        for (std::size_t k = 0; k < 5000; ++k) ASSERT_EQ(work.Take(k), std::to_string(k));
      }
      std::sort(seen.chunks.begin(), seen.chunks.end(),
                [](const common::ChunkStart& a, const common::ChunkStart& b) { return a.first < b.first; });
      std::size_t next = 0;
      for (const common::ChunkStart& chunk : seen.chunks) {
        ASSERT_EQ(chunk.first, next);
        ASSERT_LT(chunk.first, chunk.end);
        next = chunk.end;
      }
      EXPECT_EQ(next, 5000u);
      ASSERT_GE(seen.chunks.size(), 4u);
      for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(seen.chunks[c].end - seen.chunks[c].first, 1u);
      EXPECT_GT(seen.chunks[3].end - seen.chunks[3].first, 1u);
    }
  }
}

// While the item in turn is slow, the program's thread is called back to paint.
TEST(OrderedWorkTest, TheProgramsThreadIsCalledBackWhileItWaits) {
  common::OrderedWork<int> work(
      2, 2, [] { return 0; },
      [](int&, std::size_t item) {
        if (item == 0) std::this_thread::sleep_for(300ms);
        return static_cast<int>(item);
      });
  int calls = 0;
  EXPECT_EQ(work.Take(0, [&calls] { ++calls; }, 20ms), 0);
  EXPECT_EQ(work.Take(1, [&calls] { ++calls; }, 20ms), 1);
  EXPECT_GE(calls, 5);
}

// A thread starter that starts the first `allowed` threads and then refuses, as the
// system does at its thread limit.
common::ThreadStarter RefusingAfter(int allowed, int& started) {
  return [allowed, &started](common::ThreadKind kind, std::function<void()> body) {
    if (started == allowed) throw std::system_error(EAGAIN, std::generic_category());
    ++started;
    return common::StartThread({}, kind, std::move(body));
  };
}

// A thread the system refuses: the run goes on with the workers that started, over
// more items than their window holds, every result in its order.
TEST(OrderedWorkTest, ARefusedThreadLeavesTheRunToTheWorkersThatStarted) {
  for (int allowed : {1, 3}) {
    std::atomic<int> contexts = 0;
    int started = 0;
    constexpr std::size_t kItems = 20000;  // the window of 8 workers holds 4096
    std::size_t inOrder = 0;
    {
      common::OrderedWork<int> work(
          kItems, 8, [&contexts] { return ++contexts; },
          [](int&, std::size_t item) { return static_cast<int>(item); }, RefusingAfter(allowed, started));
      for (std::size_t k = 0; k < kItems; ++k) inOrder += work.Take(k) == static_cast<int>(k) ? 1 : 0;
    }
    EXPECT_EQ(inOrder, kItems) << allowed << " started";
    EXPECT_EQ(started, allowed);
    EXPECT_EQ(contexts.load(), allowed);
  }
}

// No thread at all: the pool says so with the system's reason, and nothing waits.
TEST(OrderedWorkTest, NoThreadStartedEndsTheRunWithTheSystemsReason) {
  int started = 0;
  try {
    common::OrderedWork<int> work(
        100, 4, [] { return 0; }, [](int&, std::size_t item) { return static_cast<int>(item); },
        RefusingAfter(0, started));
    ADD_FAILURE() << "the pool started without a worker";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code(), std::errc::resource_unavailable_try_again);
    const std::string text = e.what();
    EXPECT_NE(text.find("worker threads could not be started"), std::string::npos) << text;
    EXPECT_NE(text.find(std::generic_category().message(EAGAIN)), std::string::npos) << text;
  }
}

TEST(OrderedWorkTest, WorkerCountIsTheOneAskedForWithinOneAndTheItems) {
  struct Row {
    std::size_t items;
    int requested;
    int expected;
  } rows[] = {{100, 8, 8}, {100, 1, 1}, {3, 8, 3}, {0, 8, 1}, {1, 0, 1}};
  for (const Row& row : rows) {
    EXPECT_EQ(common::WorkerCount(row.items, row.requested), row.expected)
        << row.items << " items, " << row.requested << " asked for";
  }
  EXPECT_GE(common::WorkerCount(1000), 1);
}

#ifdef KOUPLERA_CHECKED_BUILD
// The checked builds (the sanitizers' and the thread checker's, both of which build
// this file) keep the asserts on, so that the preconditions the code asserts are
// checked as the tests run: a pool asked for no worker stops the program at once.
// With the asserts off it would throw its no-worker error instead.
TEST(OrderedWorkDeathTest, TheCheckedBuildsStopAPoolAskedForNoWorker) {
#ifdef NDEBUG
  ADD_FAILURE() << "this checked build compiles with NDEBUG: its asserts check nothing";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the thread checker dislikes a bare fork
  EXPECT_DEATH((common::OrderedWork<int>(
                   1, 0, [] { return 0; }, [](int&, std::size_t) { return 0; })),
               "a pool needs at least one worker");
}
#endif

}  // namespace
