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
      painting_([this] { run_.KeepPainting(); }),
      emptied_(std::move(emptied)),
      work_(
          static_cast<std::size_t>(walk.Count()), workers, programFolder,
          [this](chart::EphemerisWorker& worker, std::size_t k) { return Foresee(worker.ephemeris(), k); }) {}

ScoredItem* PairForesight::Take(int i, int j) {
  const std::size_t k = static_cast<std::size_t>(walk_.IndexOf(i, j));
  if (k < next_) return nullptr;
  while (next_ < k) work_.Take(next_++, taken_, painting_);
  work_.Take(next_++, taken_, painting_);
  return &taken_;
}

void PairForesight::GiveBack(std::size_t k) {
  for (std::vector<std::string>* lines : {&emptied_.data, &emptied_.page, &emptied_.results}) {
    if (k < lines->size()) std::string().swap((*lines)[k]);
  }
}

ScoredItem PairForesight::Foresee(chart::Ephemeris& ephemeris, std::size_t k) {
  GiveBack(k);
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
  ScoredItem item = scorer_.Score(chartA, chartB);
  item.a = &chartA;
  item.b = &chartB;
  return item;
}

}  // namespace comparison
