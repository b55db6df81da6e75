/*
 * Scores the pairs of a walk, or the candidates of an index, on worker threads and hands the
 * results to the program's thread in item order. A number k names an item on both sides: PairOf
 * turns it into two persons for a worker, and ItemOf turns two persons back into it for the run. A
 * worker charts ahead for a chunk, then scores its items, and both steps ask PairToChart, so they
 * agree on which pairs need charts. The run must ask for its pairs in rising order, as next_ only
 * moves forward.
 */
#include "comparison/PairForesight.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chart/JulianDay.h"
#include "chart/PersonChart.h"
#include "shell/LongRun.h"

namespace comparison {

namespace {

std::size_t ItemCount(const PairWalk& walk, const CandidateIndex* index) {
  return static_cast<std::size_t>(index != nullptr ? index->Count() : walk.Count());
}

// The items taken one at a time: those of the first row, which meet its people first.
std::size_t FirstRowItems(const PairWalk& walk, const CandidateIndex* index) {
  // Row 1 starts where row 0 ends: with three candidates in row 0, RowStart(1) is 3 and items 0 to
  // 2 are taken singly.
  return static_cast<std::size_t>(index != nullptr ? index->RowStart(1) : walk.FirstMeetings());
}

}  // namespace

struct PairForesight::Work {
  PairForesight* foresight;
  ScoredItem operator()(chart::EphemerisWorker& worker, std::size_t k) const {
    return foresight->Foresee(worker.ephemeris(), k);
  }
  void operator()(chart::EphemerisWorker& worker, common::ChunkStart chunk) const {
    foresight->ChartAhead(worker.ephemeris(), chunk);
  }
};

PairForesight::PairForesight(const PairWalk& walk, const PairFilters& filters, const CandidateIndex* index,
                             PersonCache& people,
                             const PairScorer& scorer, int workers,
                             const std::filesystem::path& programFolder, shell::LongRun& run,
                             const common::ThreadStarter& startThread, EmptiedLines emptied)
    : walk_(walk),
      filters_(filters),
      index_(index),
      people_(people),
      scorer_(scorer),
      run_(run),
      emptied_(std::move(emptied)),
      rows_(index),
      painting_([this] { run_.KeepPainting(); }),
      work_(ItemCount(walk, index), workers, programFolder, Work{this}, startThread, FirstRowItems(walk, index)) {}

std::pair<int, int> PairForesight::PairOf(std::size_t k) {
  if (index_ == nullptr) return walk_.PairAt(static_cast<std::int64_t>(k));
  const auto item = static_cast<std::int64_t>(k);
  const int row = index_->RowOf(item);
  // If row 2 starts at item 10, item 13 is that row's second person at position 3.
  return {index_->FirstPerson(row), rows_.Row(row)[static_cast<std::size_t>(item - index_->RowStart(row))]};
}

std::size_t PairForesight::ItemOf(int i, int j) {
  if (index_ == nullptr) return static_cast<std::size_t>(walk_.IndexOf(i, j));
  // With personOne set, the pairs lie in row 0 whatever i is.
  const int row = walk_.personOne >= 0 ? 0 : i;
  const std::vector<int>& seconds = rows_.Row(row);
  // The search needs the row's second persons ascending and j among them. In a row 4, 9, 12 that
  // starts at item 20, j = 9 is at position 1, so item 21.
  const auto at = std::lower_bound(seconds.begin(), seconds.end(), j) - seconds.begin();
  return static_cast<std::size_t>(index_->RowStart(row) + at);
}

ScoredItem* PairForesight::Take(int i, int j) {
  const std::size_t k = ItemOf(i, j);
  // With next_ at 5 and k at 7, items 5 and 6 are taken and dropped, 7 is returned and next_
  // becomes 8.
  if (k < next_) return nullptr;
  while (next_ < k) work_.TakeInPlace(next_++, painting_);
  ScoredItem* item = &work_.TakeInPlace(next_++, painting_);
  // The rows whose every candidate is taken: no worker reads them again.
  if (index_ != nullptr) rows_.DropBefore(index_->RowOf(static_cast<std::int64_t>(next_)));
  return item;
}

PairForesight::Room PairForesight::TakeBack(std::size_t k) {
  Room room;
  // Swapping moves the line out and leaves the list's length alone, so workers can empty other
  // lines meanwhile. An item past a list's end gets an empty string.
  if (k < emptied_.page.size()) room.copies.page.swap(emptied_.page[k]);
  if (k < emptied_.data.size()) room.copies.output.swap(emptied_.data[k]);
  if (k < emptied_.results.size()) room.result.swap(emptied_.results[k]);
  return room;
}

std::optional<std::pair<int, int>> PairForesight::PairToChart(std::size_t k) { return PairToChart(PairOf(k)); }

std::optional<std::pair<int, int>> PairForesight::PairToChart(std::pair<int, int> pair) {
  const auto [i, j] = pair;
  // The sex codes are read only when the filter compares them.
  if (filters_.sexes != SexesFilter::All && !filters_.SexesPass(people_.SexCode(i), people_.SexCode(j)))
    return std::nullopt;
  // Person j is read only when person i passes: a row whose first person cannot be
  // compared makes no reading of the others.
  const PersonReading& a = people_.First(i);
  if (!a.data || !a.year || a.natalFails || a.polar) return std::nullopt;
  const PersonReading& b = people_.First(j);
  // YearsPass dereferences both years, so it comes after the tests that they exist.
  if (!b.data || !b.year || !filters_.YearsPass(*a.year, *b.year)) return std::nullopt;
  if (b.diurnalFails || b.polar) return std::nullopt;
  return std::pair{i, j};
}

void PairForesight::ChartAhead(chart::Ephemeris& ephemeris, common::ChunkStart chunk) {
  // A single item leaves nothing to sort; Foresee charts its persons itself.
  if (chunk.end - chunk.first < 2) return;
  // By birth moment (the Julian day of the chart), then by record.
  std::vector<std::pair<double, int>> uncharted;
  for (std::size_t k = chunk.first; k < chunk.end; ++k) {
    // Once the people are charted (after the first row of a walk without an index,
    // say) this is all a chunk costs.
    const std::pair<int, int> pair = PairOf(k);
    if (people_.FirstChartMade(pair.second)) continue;
    if (!PairToChart(pair)) continue;
    const auto [i, j] = pair;
    if (!people_.FirstChart(i, ephemeris).chart.ok) continue;
    const common::BirthData& birth = *people_.First(j).data;
    uncharted.emplace_back(chart::CalcChartJulianDay(chart::ChartInputOf(birth, people_.DateOrder())), j);
  }
  std::sort(uncharted.begin(), uncharted.end());
  // A person met in several rows of the chunk is listed more than once; the charts are left in
  // people_, where Foresee asks for them.
  for (const auto& [moment, j] : uncharted) people_.FirstChart(j, ephemeris);
}

ScoredItem PairForesight::Foresee(chart::Ephemeris& ephemeris, std::size_t k) {
  // Taken before the filters, so that a rejected pair's lines are freed here too, on the worker.
  Room room = TakeBack(k);
  const std::optional<std::pair<int, int>> pair = PairToChart(k);
  if (!pair) return {};
  const auto [i, j] = *pair;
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
