#pragma once
// A worker thread's own door to the ephemeris for the length of a run. The library
// keeps its state, open files included, per thread, so each worker hands the path
// itself, keeps its files open from chart to chart and closes them before its thread
// ends: made at the start of the worker and destroyed in the same thread.

#include <cstddef>
#include <filesystem>
#include <utility>

#include "chart/Ephemeris.h"
#include "common/OrderedWork.h"

namespace chart {

class EphemerisWorker {
 public:
  explicit EphemerisWorker(std::filesystem::path programFolder) : ephemeris_(std::move(programFolder)) {
    ephemeris_.KeepFilesOpen(true);
  }
  ~EphemerisWorker() { ephemeris_.CloseBeforeThreadEnds(); }
  EphemerisWorker(const EphemerisWorker&) = delete;
  EphemerisWorker& operator=(const EphemerisWorker&) = delete;

  Ephemeris& ephemeris() { return ephemeris_; }

 private:
  Ephemeris ephemeris_;
};

// A run's items worked on by one worker per usable core (or `requestedWorkers`), each
// worker with its own door to the ephemeris of the program folder; `work(worker,
// item)` gives one item's result.
template <class Result>
class EphemerisWork : public common::OrderedWork<Result> {
 public:
  template <class Work>
  EphemerisWork(std::size_t items, int requestedWorkers, std::filesystem::path programFolder, Work work,
                const common::ThreadStarter& startThread = {})
      : common::OrderedWork<Result>(
            items, common::WorkerCount(items, requestedWorkers),
            [folder = std::move(programFolder)] { return EphemerisWorker(folder); }, std::move(work),
            startThread) {}
};

}  // namespace chart
