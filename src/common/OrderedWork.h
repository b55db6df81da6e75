#pragma once
// The items of a long run worked on by a few threads of their own, the results handed
// to the program's thread one at a time in the items' order.
//
// Each worker thread makes its own context first (a door to the ephemeris with its
// files open, say) and destroys it before it ends, so that whatever the context holds
// per thread is given back in that same thread. The threads live exactly as long as
// the object: they start in the constructor and are joined in the destructor.
//
// Workers take consecutive items in small chunks and run at most a window of items
// ahead of the program's thread, so that a run that stops at an item (a refusal, a
// full report) computes only a little past it and no more results wait than fit the
// window. A worker's exception travels with its item and is thrown by Take on the
// program's thread when that item's turn comes, not before. When the pool is
// destroyed, its workers free what the slots still hold before they end.
//
// A work that can also be called with a ChunkStart is told each chunk first, in the
// worker that took it, so that it can do ahead, in the order that suits it, what the
// chunk's items will need (the persons' charts in date order, say); the items' results
// must not depend on it.
//
// What a worker reads and writes, who joins it and what a refused start does: the
// table of threads in common/Threads.h. The pool is therefore its owner's last member,
// and at least one worker is asked for; the items are taken in order, each once.

#include <algorithm>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/Threads.h"

namespace common {

// The size of a cache line here: data that one thread writes often and others read
// is kept on lines of its own.
inline constexpr std::size_t kCacheLine = 64;

// The items [first, end) one worker has just taken, told to a work that takes it
// before their results are asked for.
struct ChunkStart {
  std::size_t first = 0;
  std::size_t end = 0;
};

// How many workers a run of `items` items uses: `requested` when it is above 0, else
// one per core the process may use; at least 1, at most one per item.
int WorkerCount(std::size_t items, int requested = 0);

// Result is default-constructible and movable (a pointer to a large result keeps the
// program's thread from copying it).
template <class Result>
class OrderedWork {
 public:
  // `makeContext()` runs at the start of each worker, in that worker; `work(context,
  // item)` gives one item's result.
  // The first `oneByOne` items are taken one at a time: each of them costs far more
  // than the items after it (the persons' charts are made there), and a chunk of them
  // would leave the other workers waiting on the one that took it.
  template <class MakeContext, class Work>
  OrderedWork(std::size_t items, int workers, MakeContext makeContext, Work work,
              const ThreadStarter& startThread = {}, std::size_t oneByOne = 0)
      : items_(items),
        chunk_(ChunkSize(items, workers)),
        window_(chunk_ * static_cast<std::size_t>(workers) * 8),
        oneByOne_(oneByOne),
        slots_(window_) {
    assert(workers >= 1 && "a pool needs at least one worker");
    threads_.reserve(static_cast<std::size_t>(workers));
    std::exception_ptr refusal;
    for (int w = 0; w < workers; ++w) {
      std::function<void()> body = [this, makeContext, work] { WorkerLoop(makeContext, work); };
      try {
        threads_.push_back(StartThread(startThread, ThreadKind::PoolWorker, std::move(body)));
      } catch (...) {
        // The system refuses threads for a while (a limit reached): the next ones would
        // be refused too. The workers that started carry the whole run.
        refusal = std::current_exception();
        break;
      }
    }
    if (threads_.empty()) ThrowNoWorker(refusal);
  }

  ~OrderedWork() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
      clearing_ = true;
    }
    roomFree_.notify_all();
    threads_.clear();  // joins every worker before the slots go
  }
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  std::size_t Items() const { return items_; }
  // The workers that started.
  int Workers() const { return static_cast<int>(threads_.size()); }
  // How many items the workers may take past those the program's thread has taken.
  std::size_t Window() const { return window_; }
  // The most items the workers had taken (at work or waiting) past those the program's
  // thread had taken, so far: never more than the window.
  std::size_t FarthestLead() const {
    std::lock_guard lock(mutex_);
    return farthestLead_;
  }

  // The result of `item`; items are taken in order, each once. While it waits,
  // `waiting` is called about every `interval` (the progress window keeps painting).
  //
  // The lock is taken only to wait for an item the program's thread has not seen
  // ready, and every quarter of a window to tell the workers how far it has taken:
  // each time it counts the ready items that follow, which it takes without the lock
  // (a ready slot is the taker's until it is taken).
  Result Take(std::size_t item, const std::function<void()>& waiting = {},
              std::chrono::milliseconds interval = std::chrono::milliseconds(50)) {
    Result result{};
    Take(item, result, waiting, interval);
    return result;
  }
  // The same into `result`, exchanged with what it held (a large result then moves
  // once). The taker's previous result goes into the slot in exchange: the worker that
  // puts a later item's result there frees it, so that the program's thread frees
  // nothing the workers made.
  void Take(std::size_t item, Result& result, const std::function<void()>& waiting = {},
            std::chrono::milliseconds interval = std::chrono::milliseconds(50)) {
    std::swap(result, TakeInPlace(item, waiting, interval));
  }

  // The result of `item` where it stands, read in place: valid until the next Take,
  // after which a worker may put a later item's result there (and frees what the
  // taker left in it). Items are taken in order, each once, as with Take.
  Result& TakeInPlace(std::size_t item, const std::function<void()>& waiting = {},
                      std::chrono::milliseconds interval = std::chrono::milliseconds(50)) {
    assert(item == takenHere_ && item < items_ && "items are taken in order, each once");
    if (item >= seenReady_) {
      WaitUntilReady(item, waiting, interval);
    } else if (item >= tellAt_) {
      TellTaken(item);
    }
    Slot& slot = slots_[item % window_];
    std::exception_ptr error = std::move(slot.error);
    slot.ready = false;
    takenHere_ = item + 1;
    if (error) std::rethrow_exception(error);
    return slot.result;
  }

 private:
  struct Slot {
    Result result{};
    std::exception_ptr error;
    bool ready = false;
    int filledBy = -1;  // the worker that put the result there last
  };

  // No thread could be started: the system's reason, said as the run's failure.
  [[noreturn]] static void ThrowNoWorker(const std::exception_ptr& refusal) {
    try {
      if (refusal) std::rethrow_exception(refusal);
    } catch (const std::system_error& e) {
      throw std::system_error(e.code(), "The run's worker threads could not be started");
    }
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "The run's worker threads could not be started");
  }

  // Under the lock: the items taken so far are told to the workers, then the wait
  // lasts until `item` is ready; the ready items from it on are counted. A wait that
  // cannot be spared lasts until four chunks more are ready too (half of what one
  // worker may run ahead), and the workers wake the program's thread only for those
  // two items: it is woken about once for every four chunks, not for every chunk
  // that any worker ends, and each wake costs it a sleep and a switch.
  void WaitUntilReady(std::size_t item, const std::function<void()>& waiting, std::chrono::milliseconds interval) {
    std::unique_lock lock(mutex_);
    taken_ = item;
    // One waiting worker is woken once a whole chunk fits (it wakes the next).
    if (workersWaiting_ > 0 && RoomForAChunk()) roomFree_.notify_one();
    if (!slots_[item % window_].ready) {
      awaited_ = {item, std::min(item + 4 * chunk_, items_ - 1)};
      auto isReady = [this] {
        return slots_[awaited_.first % window_].ready && slots_[awaited_.second % window_].ready;
      };
      auto nextCall = std::chrono::steady_clock::now() + interval;
      while (!isReady()) {
        if (workerFailure_) std::rethrow_exception(workerFailure_);
        if (resultReady_.wait_until(lock, nextCall) == std::cv_status::timeout) {
          if (waiting && !isReady()) {
            lock.unlock();
            waiting();
            lock.lock();
          }
          nextCall = std::chrono::steady_clock::now() + interval;
        }
      }
      awaited_ = kNoneAwaited;
    }
    CountReady(item);
  }

  // Under the lock, without waiting: the items taken so far are told to the workers,
  // so that they go on filling the window while the program's thread takes the items
  // it has seen ready (else they would stop at the window's end until its next wait),
  // and the ready items from `item` on are counted again.
  void TellTaken(std::size_t item) {
    std::lock_guard lock(mutex_);
    taken_ = item;
    if (workersWaiting_ > 0 && RoomForAChunk()) roomFree_.notify_one();
    CountReady(item);
  }

  // Under the lock: the end of the ready items from `item` on, and where the program's
  // thread next tells the workers how far it has taken (a quarter of the window on).
  void CountReady(std::size_t item) {
    std::size_t ready = std::max(seenReady_, item + 1);
    while (ready < items_ && ready < item + window_ && slots_[ready % window_].ready) ++ready;
    seenReady_ = ready;
    tellAt_ = item + std::max<std::size_t>(window_ / 4, 1);
  }

  // Whether the window has room for the next chunk (or for all the items left).
  bool RoomForAChunk() const { return next_ + std::min(chunk_, items_ - next_) <= taken_ + window_; }

  // Small enough that the program's thread seldom waits behind a chunk, large enough
  // that the workers seldom meet at the lock.
  static std::size_t ChunkSize(std::size_t items, int workers) {
    const std::size_t perWorker = items / (static_cast<std::size_t>(std::max(workers, 1)) * 16);
    return std::clamp<std::size_t>(perWorker, 1, 64);
  }

  template <class MakeContext, class Work>
  void WorkerLoop(const MakeContext& makeContext, const Work& work) {
    int me = 0;
    {
      std::lock_guard lock(mutex_);
      me = workersStarted_++;
    }
    try {
      auto context = makeContext();
      for (;;) {
        std::size_t first = 0;
        std::size_t end = 0;
        {
          std::unique_lock lock(mutex_);
          ++workersWaiting_;
          roomFree_.wait(lock, [this] { return stopped_ || next_ >= items_ || RoomForAChunk(); });
          --workersWaiting_;
          if (stopped_ || next_ >= items_) break;
          first = next_;
          end = std::min({next_ + (next_ < oneByOne_ ? 1 : chunk_), items_, taken_ + window_});
          next_ = end;
          ++atWork_;
          farthestLead_ = std::max(farthestLead_, next_ - taken_);
          if (workersWaiting_ > 0 && next_ < items_ && RoomForAChunk()) roomFree_.notify_one();
        }
        if constexpr (std::is_invocable_v<const Work&, decltype(context)&, ChunkStart>) {
          // Only work ahead: an item meets whatever failed here itself, in its own slot.
          try {
            work(context, ChunkStart{first, end});
          } catch (...) {
          }
        }
        // The chunk's slots belong to this worker until they are marked ready.
        for (std::size_t item = first; item < end; ++item) {
          Slot& slot = slots_[item % window_];
          slot.filledBy = me;
          try {
            slot.result = work(context, item);
          } catch (...) {
            slot.error = std::current_exception();
          }
        }
        bool awaited = false;
        bool lastAtWork = false;
        {
          std::lock_guard lock(mutex_);
          for (std::size_t item = first; item < end; ++item) slots_[item % window_].ready = true;
          awaited = (awaited_.first >= first && awaited_.first < end) ||
                    (awaited_.second >= first && awaited_.second < end);
          lastAtWork = --atWork_ == 0 && clearing_;
        }
        if (awaited) resultReady_.notify_one();
        if (lastAtWork) roomFree_.notify_all();
      }
    } catch (...) {
      // The context could not be made (or given back): the run cannot rely on this
      // worker's items, so the program's thread is told at its next wait.
      {
        std::lock_guard lock(mutex_);
        if (!workerFailure_) workerFailure_ = std::current_exception();
        stopped_ = true;
      }
      resultReady_.notify_one();
      roomFree_.notify_all();
      return;
    }
    ClearSlots(me);
  }

  // Once the pool is being destroyed and no worker is at work on a chunk, each worker
  // frees what the slots it filled last still hold (the last window's results, which
  // the program's thread left there): together, and mostly into the heap of the thread
  // that made them, so that the end of a run does not free them one by one on the
  // program's thread.
  void ClearSlots(int me) {
    {
      std::unique_lock lock(mutex_);
      roomFree_.wait(lock, [this] { return clearing_ && atWork_ == 0; });
    }
    for (Slot& slot : slots_) {
      if (slot.filledBy != me) continue;
      slot.result = Result{};
      slot.error = nullptr;
    }
  }

  // Three groups, each on cache lines of its own, so that what one side writes often
  // does not take from the other the lines it reads at every item: what every thread
  // reads and no one changes, what the lock guards (written at every chunk), and what
  // the program's thread alone writes at every item.
  const std::size_t items_;
  const std::size_t chunk_;
  const std::size_t window_;
  const std::size_t oneByOne_;
  std::vector<Slot> slots_;  // item k in slot k % window_

  alignas(kCacheLine) mutable std::mutex mutex_;
  std::condition_variable resultReady_;
  std::condition_variable roomFree_;
  std::size_t next_ = 0;   // the first item no worker has taken
  std::size_t taken_ = 0;  // the items the program's thread has taken, as the workers know it
  // The items the program's thread waits for (the first and the last), if it waits.
  static constexpr std::pair<std::size_t, std::size_t> kNoneAwaited{static_cast<std::size_t>(-1),
                                                                     static_cast<std::size_t>(-1)};
  std::pair<std::size_t, std::size_t> awaited_ = kNoneAwaited;
  std::size_t farthestLead_ = 0;
  int workersWaiting_ = 0;
  int atWork_ = 0;  // the workers at work on a chunk
  bool stopped_ = false;
  bool clearing_ = false;  // the pool is being destroyed: its workers clear the slots
  int workersStarted_ = 0;  // each worker's number, in the order they started
  std::exception_ptr workerFailure_;

  // The program's thread's own, read without the lock: the items it has taken, and
  // the end of those it has seen ready.
  alignas(kCacheLine) std::size_t takenHere_ = 0;
  std::size_t seenReady_ = 0;
  std::size_t tellAt_ = 0;  // the item at which it next tells the workers how far it has taken

  std::vector<std::jthread> threads_;  // last: started when the rest stands
};

}  // namespace common
