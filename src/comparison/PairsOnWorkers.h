#pragma once
// The pair runs' direct path: each person read from the names file and computed once,
// the first time a pair needs it, and kept for the run, so that memory grows with the
// people, not with the pairs; no window is written until the end. Workers work out
// each pair's comparison ahead of the run, in the walk's order and at most a bounded
// window of pairs ahead, from the names file as it reads at the start; the run takes
// a pair's result from them when it compares that pair with the same two charts, and
// scores the pair itself otherwise.

#include <memory>

#include "comparison/PairPath.h"

class App;

namespace shell {
class LongRun;
}

namespace comparison {

class PairPass;
struct PairRunCounts;

// `pass` is the search's pass over each compared pair (none for the plain runs);
// `workers` 0 for one per core the process may use; `counts`, when set, is given the
// run's counts when it finishes.
std::unique_ptr<PairPath> MakePairsOnWorkers(App& app, shell::LongRun& run, PairPass* pass, int workers,
                                             PairRunCounts* counts = nullptr);

}  // namespace comparison
