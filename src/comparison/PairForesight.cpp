#include "comparison/PairForesight.h"

#include <cstdint>
#include <utility>

#include "shell/LongRun.h"

namespace comparison {

PairForesight::PairForesight(const PairWalk& walk, const PairFilters& filters, PersonCache& people,
                             const PairScorer& scorer, int workers,
                             const std::filesystem::path& programFolder, shell::LongRun& run)
    : walk_(walk),
      filters_(filters),
      people_(people),
      scorer_(scorer),
      run_(run),
      work_(
          static_cast<std::size_t>(walk.Count()), workers, programFolder,
          [this](chart::EphemerisWorker& worker, std::size_t k) { return Foresee(worker.ephemeris(), k); }) {}

std::optional<ScoredItem> PairForesight::Take(int i, int j, const ChartedPersonPtr& a,
                                              const ChartedPersonPtr& b) {
  const std::size_t k = static_cast<std::size_t>(walk_.IndexOf(i, j));
  if (k < next_) return std::nullopt;
  auto painting = [this] { run_.KeepPainting(); };
  while (next_ < k) work_.Take(next_++, painting);
  ScoredItem item = work_.Take(next_++, painting);
  if (!item.a || item.a != a || item.b != b) return std::nullopt;
  return item;
}

ScoredItem PairForesight::Foresee(chart::Ephemeris& ephemeris, std::size_t k) {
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
  ChartedPersonPtr chartA = people_.FirstCharted(i, ephemeris);
  if (!chartA->chart.ok) return {};
  ChartedPersonPtr chartB = people_.FirstCharted(j, ephemeris);
  if (!chartB->chart.ok) return {};
  ScoredItem item = scorer_.Score(*chartA, *chartB);
  item.a = std::move(chartA);
  item.b = std::move(chartB);
  return item;
}

}  // namespace comparison
