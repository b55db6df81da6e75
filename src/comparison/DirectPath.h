#pragma once
// The pair runs' direct path: each person read from the names file and computed once,
// the first time a pair needs it, and kept for the run (PersonCache.h); no window is
// written until the end, which replays the last pairs (LastPairs.h). Workers score
// each pair ahead of the run (PairForesight.h); the run takes a pair's result from
// them when it compares that pair with the same two charts, and scores the pair
// itself otherwise.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "comparison/PairPath.h"

class App;

namespace shell {
class LongRun;
}

namespace comparison {

// What a direct pair run tells of its workers: where each compared pair's result came
// from and how far ahead of the run the workers went; the windows path leaves those at
// 0. Both paths tell how many pairs of the walk the run went through.
struct PairRunCounts {
  std::int64_t candidatesWalked = 0;  // the pairs the run put to the filters
  std::int64_t fromWorkers = 0;      // compared pairs whose result the workers gave
  std::int64_t onProgramThread = 0;  // compared pairs scored on the program's thread
  std::size_t farthestLead = 0;      // the most pairs the workers had taken past the run's
  std::size_t window = 0;            // the lead the workers' pool allows
  int workers = 0;                   // the workers the pool started
};

// `pass` is the search's pass over each compared pair (none for the plain runs);
// `workers` 0 for one per core the process may use; `counts`, when set, is given the
// run's counts when it finishes.
std::unique_ptr<PairPath> MakeDirectPath(App& app, shell::LongRun& run, PairPass* pass, int workers,
                                         PairRunCounts* counts = nullptr);

}  // namespace comparison
