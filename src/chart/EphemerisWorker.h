#pragma once
// A worker thread's own door to the ephemeris for the length of a run. The library
// keeps its state, open files included, per thread, so each worker hands the path
// itself, keeps its files open from chart to chart and closes them before its thread
// ends: made at the start of the worker and destroyed in the same thread.

#include <filesystem>
#include <utility>

#include "chart/Ephemeris.h"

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

}  // namespace chart
