#include "comparison/PairForesight.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/LongRun.h"

namespace comparison {

PairForesight::PairForesight(const PairWalk& walk, const PairFilters& filters, PersonCache& people,
                             const PairScorer& scorer, int workers,
                             const std::filesystem::path& programFolder, shell::LongRun& run,
                             EmptiedLines emptied)
    : walk_(walk),
      filters_(filters),
      people_(people),
      scorer_(scorer),
      run_(run),
      emptied_(std::move(emptied)),
      painting_([this] { run_.KeepPainting(); }),
      work_(
          static_cast<std::size_t>(walk.Count()), workers, programFolder,
          [this](chart::EphemerisWorker& worker, std::size_t k) { return Foresee(worker.ephemeris(), k); },
          {}, static_cast<std::size_t>(walk.FirstMeetings())) {}

ScoredItem* PairForesight::Take(int i, int j) {
  const std::size_t k = static_cast<std::size_t>(walk_.IndexOf(i, j));
  if (k < next_) return nullptr;
  while (next_ < k) work_.TakeInPlace(next_++, painting_);
  return &work_.TakeInPlace(next_++, painting_);
}

PairForesight::Room PairForesight::TakeBack(std::size_t k) {
  Room room;
  if (k < emptied_.page.size()) room.copies.page.swap(emptied_.page[k]);
  if (k < emptied_.data.size()) room.copies.output.swap(emptied_.data[k]);
  if (k < emptied_.results.size()) room.result.swap(emptied_.results[k]);
  return room;
}

ScoredItem PairForesight::Foresee(chart::Ephemeris& ephemeris, std::size_t k) {
  Room room = TakeBack(k);
  const auto [i, j] = walk_.PairAt(static_cast<std::int64_t>(k));
  // The sex codes are read only when the filter compares them.
  if (filters_.sexes != SexesFilter::All && !filters_.SexesPass(people_.SexCode(i), people_.SexCode(j)))
    return {};
  // Person j is read only when person i passes: a row whose first person cannot be
  // compared makes no reading of the others.
  const PersonReading& a = people_.First(i);
  if (!a.data || !a.year || a.natalFails || a.polar) return {};
  const PersonReading& b = people_.First(j);
  if (!b.data || !b.year || !filters_.YearsPass(*a.year, *b.year)) return {};
  if (b.diurnalFails || b.polar) return {};
  const ChartedPerson& chartA = people_.FirstChart(i, ephemeris);
  if (!chartA.chart.ok) return {};
  const ChartedPerson& chartB = people_.FirstChart(j, ephemeris);
  if (!chartB.chart.ok) return {};
  ScoredItem item = scorer_.Score(chartA, chartB, std::move(room.copies), std::move(room.result));
  item.a = &chartA;
  item.b = &chartB;
  return item;
}

}  // namespace comparison
