#pragma once
// The figures every long run prints beside its time: the bare cost of the same work
// without text or windows, and the library's raw calls for the same charts (the
// physical limit), each with the run's ratio to it.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "common/OrderedWork.h"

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

// ---- Runs on workers --------------------------------------------------------------

// One call's wall seconds and the processor seconds the calling thread (the program's
// thread of a run) spent in it; while it waits for its workers it spends none.
struct Timed {
  double wall = 0;
  double thread = 0;
};

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Call>
Timed TimeCall(Call&& call) {
  const auto start = std::chrono::steady_clock::now();
  const double threadStart = ThreadSeconds();
  call();
  const double thread = ThreadSeconds() - threadStart;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  return {wall.count(), thread};
}

// A run's time on one worker (the benchmark's iterations) beside its time with a worker
// per core the process may use (the median of three runs), their ratio ("speedup"),
// and the share of the one-worker run that the program's thread spent working itself
// (appending, summing, showing) rather than waiting for the worker.
struct WorkerFigures {
  Timed oneWorker;  // summed over the benchmark's iterations
  double allCoresSeconds = 0;
};

// The median of three runs' seconds, each given by secondsOf().
template <class SecondsOf>
double MedianOfThree(SecondsOf&& secondsOf) {
  std::array<double, 3> seconds{};
  for (double& s : seconds) s = secondsOf();
  std::sort(seconds.begin(), seconds.end());
  return seconds[1];
}

// The benchmark's iterations with one worker, then three runs with every core;
// timedRun(workers) runs once and gives its Timed.
template <class TimedRun>
WorkerFigures TimeOnWorkers(benchmark::State& state, TimedRun&& timedRun) {
  WorkerFigures f;
  for (auto _ : state) {
    const Timed one = timedRun(1);
    f.oneWorker.wall += one.wall;
    f.oneWorker.thread += one.thread;
  }
  f.allCoresSeconds = MedianOfThree([&] { return timedRun(0).wall; });
  return f;
}

inline void ReportWorkerFigures(benchmark::State& state, const WorkerFigures& f) {
  const double iterations = static_cast<double>(state.iterations());
  const double oneWorker = f.oneWorker.wall / iterations;
  state.counters["cores"] = common::WorkerCount(1U << 20);
  state.counters["one_worker_seconds"] = oneWorker;
  state.counters["all_cores_seconds"] = f.allCoresSeconds;
  state.counters["speedup"] = oneWorker / f.allCoresSeconds;
  state.counters["program_thread_share"] = f.oneWorker.thread / f.oneWorker.wall;
}
