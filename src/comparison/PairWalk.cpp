/*
 * Numbers the candidate pairs of a run and converts both ways between a number and its pair by
 * arithmetic, so no list of pairs is held. IndexOf and PairAt are inverses, and PairCursor steps
 * through the same order from the pair at 0, so a change to the order must be made in all three.
 * CountPassingPairs gets its total from sorted birth years and must agree with what the two
 * filters say pair by pair.
 */
#include "comparison/PairWalk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "common/NumberText.h"

namespace comparison {

namespace {

// Where row i of the unordered pairs starts: rows 0 to i - 1 hold n - 1, n - 2, ... pairs.
std::int64_t RowStart(std::int64_t n, std::int64_t i) { return i * (n - 1) - i * (i - 1) / 2; }

// The unordered pairs among these years that lie within the limit.
std::int64_t PairsWithin(std::vector<int> years, double limit) {
  // With the years sorted, one window slides over them: for each later year, first moves up to the
  // earliest year still within the limit, and every entry between them makes one pair. Years 1950,
  // 1953, 1960 with limit 5 add 0, 1, 0. Equal years are separate entries and pair up too.
  std::sort(years.begin(), years.end());
  std::int64_t count = 0;
  std::size_t first = 0;
  for (std::size_t last = 0; last < years.size(); ++last) {
    while (first < last && static_cast<double>(years[last] - years[first]) > limit) ++first;
    // This test matters for a limit that is not a number: the loop above then never moves first,
    // and nothing may be counted, just as YearsPass lets nothing through.
    if (static_cast<double>(years[last] - years[first]) <= limit) count += static_cast<std::int64_t>(last - first);
  }
  return count;
}

}  // namespace

std::optional<double> ReadYearLimit(std::string_view text) { return common::NumberBoxValue(text); }

std::string YearLimitRefusal(std::string_view text) {
  return "\"" + std::string(text) + "\" in Yrs difference is not a number of years.";
}

bool PairFilters::YearsPass(int yearA, int yearB) const {
  // The limit is inclusive: a difference equal to it passes.
  return std::fabs(static_cast<double>(yearA - yearB)) <= yearLimit;
}

std::int64_t PairWalk::Count() const {
  // Widened before multiplying, since n * (n - 1) overflows a 32-bit int from 46342 people on.
  const std::int64_t n = people;
  if (n < 2) return 0;
  if (personOne >= 0) return n - 1;
  return ordered ? n * (n - 1) : n * (n - 1) / 2;
}

std::int64_t PairWalk::IndexOf(int i, int j) const {
  const std::int64_t n = people;
  if (personOne >= 0) return j < personOne ? j : j - 1;
  if (ordered) return static_cast<std::int64_t>(i) * (n - 1) + (j < i ? j : j - 1);
  // With 5 people, pair (1, 3) has row start 4 and offset 1, so its number is 5.
  return RowStart(n, i) + (j - i - 1);
}

std::pair<int, int> PairWalk::PairAt(std::int64_t k) const {
  const std::int64_t n = people;
  if (personOne >= 0) return {personOne, static_cast<int>(k < personOne ? k : k + 1)};
  if (ordered) {
    const std::int64_t i = k / (n - 1);
    const std::int64_t r = k % (n - 1);
    return {static_cast<int>(i), static_cast<int>(r < i ? r : r + 1)};
  }
  // The last row that starts at or before k: near the root of RowStart(n, i) = k,
  // then set right by the rows' own starts.
  const double b = 2.0 * static_cast<double>(n) - 1;
  // The smaller root of i * i - (2n - 1) * i + 2k = 0. For n = 5 and k = 5 it is about 1.3, giving
  // row 1 and the pair (1, 3).
  const double root = (b - std::sqrt(std::max(0.0, b * b - 8.0 * static_cast<double>(k)))) / 2;
  std::int64_t i = std::clamp<std::int64_t>(static_cast<std::int64_t>(root), 0, n - 2);
  while (i > 0 && RowStart(n, i) > k) --i;
  while (i < n - 2 && RowStart(n, i + 1) <= k) ++i;
  return {static_cast<int>(i), static_cast<int>(i + 1 + (k - RowStart(n, i)))};
}

int PairWalk::Rows() const {
  if (personOne >= 0) return 1;
  if (ordered) return std::max(people, 0);
  return std::max(people - 1, 0);
}

std::int64_t PairWalk::RowBegin(int row) const {
  // The end value lets a row's pairs be taken as RowBegin(row) up to RowBegin(row + 1), the last
  // row included.
  if (row >= Rows()) return Count();
  if (personOne >= 0) return 0;
  if (ordered) return static_cast<std::int64_t>(row) * std::max(people - 1, 0);
  return RowStart(people, row);
}

bool PairWalk::EndsRow(std::int64_t k) const {
  if (personOne >= 0) return k == Count() - 1;
  if (ordered) return k % (people - 1) == people - 2;
  return PairAt(k).second == people - 1;
}

PairCursor::PairCursor(const PairWalk& walk) : walk_(walk), count_(walk.Count()) {
  // An empty walk has no pair 0 to ask for; the cursor is then Done from the start.
  if (count_ > 0) std::tie(i_, j_) = walk_.PairAt(0);
}

bool PairCursor::EndsRow() const {
  const int last = walk_.people - 1;
  if (walk_.personOne >= 0) return k_ == count_ - 1;
  // An ordered row ends at the last person, or, for the last person's own row, the one
  // before.
  if (walk_.ordered) return j_ == last || (i_ == last && j_ == last - 1);
  return j_ == last;
}

void PairCursor::Next() {
  const bool endsRow = EndsRow();
  ++k_;
  if (Done()) return;
  if (walk_.personOne >= 0) {
    j_ = j_ + 1 == walk_.personOne ? j_ + 2 : j_ + 1;
  } else if (walk_.ordered) {
    if (endsRow) {
      ++i_;
      j_ = i_ == 0 ? 1 : 0;
    } else {
      j_ = j_ + 1 == i_ ? j_ + 2 : j_ + 1;
    }
  } else if (endsRow) {
    ++i_;
    j_ = i_ + 1;
  } else {
    ++j_;
  }
}

std::int64_t CountPassingPairs(const PairWalk& walk, const PairFilters& filters,
                               const std::vector<std::optional<int>>& years, const std::vector<std::string>& sexCodes) {
  const int n = walk.people;
  if (walk.Count() == 0) return 0;
  if (walk.personOne >= 0) {
    const std::optional<int>& one = years[static_cast<std::size_t>(walk.personOne)];
    std::int64_t count = 0;
    for (int j = 0; j < n; ++j) {
      const std::optional<int>& other = years[static_cast<std::size_t>(j)];
      if (j != walk.personOne && one && other && filters.YearsPass(*one, *other) &&
          filters.SexesPass(sexCodes[static_cast<std::size_t>(walk.personOne)], sexCodes[static_cast<std::size_t>(j)])) {
        ++count;
      }
    }
    return count;
  }
  // The filters treat both roles alike, so the ordered pairs are the unordered ones twice.
  std::vector<int> all;
  std::map<std::string, std::vector<int>> bySex;
  for (int k = 0; k < n; ++k) {
    const std::optional<int>& year = years[static_cast<std::size_t>(k)];
    if (!year) continue;
    all.push_back(*year);
    if (filters.sexes != SexesFilter::All) bySex[sexCodes[static_cast<std::size_t>(k)]].push_back(*year);
  }
  std::int64_t count = PairsWithin(std::move(all), filters.yearLimit);
  if (filters.sexes != SexesFilter::All) {
    std::int64_t same = 0;
    for (auto& [code, group] : bySex) same += PairsWithin(std::move(group), filters.yearLimit);
    // Both totals leave out people without a year, so the difference is exactly the pairs with
    // differing codes: M, M, F all within the limit give 3 pairs, 1 same, 2 opposite.
    count = filters.sexes == SexesFilter::Same ? same : count - same;
  }
  return walk.ordered ? 2 * count : count;
}

}  // namespace comparison
