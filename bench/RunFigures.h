#pragma once
// The figures every long run prints beside its time: the bare cost of the same work
// without text or windows, and the library's raw calls for the same charts (the
// physical limit), each with the run's ratio to it.

#include <benchmark/benchmark.h>

#include <string>

struct RunFigures {
  double runSecondsTotal = 0;  // summed over the benchmark's iterations
  double bareSeconds = 0;
  double rawSeconds = 0;
  double items = 0;  // charts or pairs
  std::string itemsName = "charts";
  std::string bareName = "bare";  // "bare" or a name that says what it covers
};

inline void ReportRunFigures(benchmark::State& state, const RunFigures& f) {
  const double perRun = f.runSecondsTotal / static_cast<double>(state.iterations());
  state.counters[f.itemsName] = f.items;
  state.counters["run_seconds"] = perRun;
  state.counters[f.bareName + "_seconds"] = f.bareSeconds;
  state.counters["ratio_to_" + f.bareName] = perRun / f.bareSeconds;
  state.counters["raw_seconds"] = f.rawSeconds;
  state.counters["ratio_to_raw"] = perRun / f.rawSeconds;
}
