#pragma once
// The direct path's workers: each pair of the walk (or, with an index, each of its
// candidates) scored ahead of the run, in the walk's order and at most the pool's
// window of pairs ahead, from the people as the first loading of each reads them.
// The run takes a pair's result from them when it compares that pair with the same
// two persons' charts, and scores the pair itself otherwise.
//
// A worker that takes a chunk of items first charts the second persons they will need
// that no thread has charted yet, in the order of their birth moments: the ephemeris
// then reads each stretch of its files once for many charts, not once a chart, and
// the charts are the same in any order.
//
// The workers read only what is declared here before the pool (the walk, the
// filters, the index, the scorer's settings), the index's rows and the person cache;
// how the rows and the persons are shared with the program's thread is in the table
// of threads in common/Threads.h.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "chart/EphemerisWorker.h"
#include "common/OrderedWork.h"
#include "comparison/CandidateIndex.h"
#include "comparison/PairPath.h"
#include "comparison/PairScorer.h"
#include "comparison/PairWalk.h"
#include "comparison/PersonCache.h"

namespace shell {
class LongRun;
}

namespace comparison {

class PairForesight {
 public:
  // Starts the pool: `workers` 0 for one per core the process may use; the walk (or
  // the index, when there is one) holds at least one pair. `index`, `people` and
  // `scorer` outlive the foresight.
  // The workers give back the lines the run's start emptied, line k of each with item
  // k (pair k of the walk, or candidate k of the index); the foresight frees the rest
  // when it ends.
  PairForesight(const PairWalk& walk, const PairFilters& filters, const CandidateIndex* index, PersonCache& people,
                const PairScorer& scorer, int workers, const std::filesystem::path& programFolder,
                shell::LongRun& run, const common::ThreadStarter& startThread, EmptiedLines emptied = {});

  // The workers' result for pair (i, j) of the walk, where the workers left it, valid
  // until the next Take (its persons tell with which two it was scored: none when the
  // workers passed over the pair); the walk's pairs before it, which the run did not
  // compare, are passed over. Null for a pair taken already. What the run leaves in it
  // is freed by the worker that puts a later pair's result there.
  ScoredItem* Take(int i, int j);

  std::size_t FarthestLead() const { return work_.FarthestLead(); }
  std::size_t Window() const { return work_.Window(); }
  int Workers() const { return work_.Workers(); }

 private:
  // The workers' two calls: the start of a chunk, then each of its items.
  struct Work;
  // A worker's work on pair k of the walk (candidate k of the index): scored when it
  // passes the filters and both persons' charts stand, as the first loadings read them.
  ScoredItem Foresee(chart::Ephemeris& ephemeris, std::size_t k);
  // Before a chunk's items: the second persons whose charts they will need and no
  // thread has made yet, charted in the order of their birth moments (each first
  // person's chart is made first, as its items make it, and a row whose first person
  // cannot be charted charts no one).
  void ChartAhead(chart::Ephemeris& ephemeris, common::ChunkStart chunk);
  // Item k's persons when the workers chart them both: none when the filters or the
  // persons' first readings reject the pair.
  std::optional<std::pair<int, int>> PairToChart(std::size_t k);
  std::optional<std::pair<int, int>> PairToChart(std::pair<int, int> pair);
  // Item k's pair (any thread), and the item of pair (i, j) (the program's thread).
  std::pair<int, int> PairOf(std::size_t k);
  std::size_t ItemOf(int i, int j);
  // Line k of the emptied lists, by the worker of pair k alone: the page's and the
  // data's lines for the room of the pair's copies of its text, the result list's for
  // the room of its result line.
  struct Room {
    common::LineCopies copies;
    std::string result;
  };
  Room TakeBack(std::size_t k);

  // What the workers read at every pair, which nothing changes while the pool lives,
  // then, on cache lines of their own, what the program's thread writes at every pair.
  const PairWalk walk_;
  const PairFilters filters_;
  const CandidateIndex* const index_;
  PersonCache& people_;
  const PairScorer& scorer_;
  shell::LongRun& run_;
  EmptiedLines emptied_;  // its lists keep their lengths while the pool lives
  SharedRows rows_;       // the index's: made by the workers, freed by the program's thread
  alignas(common::kCacheLine) std::size_t next_ = 0;  // the next pair of the walk to take from the workers
  std::function<void()> painting_;  // while the run waits for the workers
  alignas(common::kCacheLine) chart::EphemerisWork<ScoredItem> work_;  // last: started when the rest stands
};

}  // namespace comparison
