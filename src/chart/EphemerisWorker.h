#pragma once
// A worker thread's own door to the ephemeris for the length of a run. The library
// keeps its state, open files included, per thread, so each worker hands the path
// itself, keeps its files open from chart to chart and closes them before its thread
// ends: made at the start of the worker and destroyed in the same thread.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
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

// A run that does not start: not even one worker's ephemeris files fit the limit of
// open files beside the window system's share. Its text is the run's box.
class OpenFileLimitTooLow : public std::runtime_error {
 public:
  explicit OpenFileLimitTooLow(const std::string& text) : std::runtime_error(text) {}
};

// The descriptors one worker's ephemeris files take (the planets', the Moon's and the
// asteroids' files of a chart), counted on a thread of its own (the descriptor probe
// of common/Threads.h), at each count of a run's workers: it costs about a chart.
int DescriptorsPerEphemerisWorker(const common::ThreadStarter& startThread);

// How many workers a run of `items` items on the ephemeris uses: common::WorkerCount,
// capped so that their files fit the soft limit of open files beside the descriptors
// open now and the window system's share (common::WorkersWithinOpenFileLimit). Throws
// OpenFileLimitTooLow when not even one fits. A run of no items takes its one idle
// worker whatever the limit.
int EphemerisWorkerCount(std::size_t items, int requestedWorkers, const common::ThreadStarter& startThread);

// What a run on workers checks before it changes anything, by EphemerisWorkerCount's
// rule: throws OpenFileLimitTooLow when not even one worker's files fit the limit of
// open files now, so that a run that cannot start leaves everything as it was. Its
// pool counts again when it starts.
void CheckOneEphemerisWorkerFits(const common::ThreadStarter& startThread);

// A run's items worked on by one worker per usable core (or `requestedWorkers`), as
// many as the limit of open files lets open their files, each worker with its own door
// to the ephemeris of the program folder; `work(worker, item)` gives one item's
// result. Every long run that computes charts on workers starts its pool here, with
// the App's starter.
template <class Result>
class EphemerisWork : public common::OrderedWork<Result> {
 public:
  template <class Work>
  EphemerisWork(std::size_t items, int requestedWorkers, std::filesystem::path programFolder, Work work,
                const common::ThreadStarter& startThread, std::size_t oneByOne = 0)
      : common::OrderedWork<Result>(
            items, EphemerisWorkerCount(items, requestedWorkers, startThread),
            [folder = std::move(programFolder)] { return EphemerisWorker(folder); }, std::move(work),
            startThread, oneByOne) {}
};

}  // namespace chart
