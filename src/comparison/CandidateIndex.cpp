/*
 * Finds, for each row of a pair walk, the people whose sex code and birth year let them pair with
 * the row's first person, without testing every pair. The constructor sorts people into entries of
 * one sex group and one year key, then counts each row's candidates into running totals, so a
 * candidate number can be traced to its row before any row is built. RowInto then lists a row's
 * second people in ascending order. SharedRows builds such rows on demand for several threads,
 * keeps one copy of each and frees them as the walk moves on.
 */
#include "comparison/CandidateIndex.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>

namespace comparison {

CandidateIndex::CandidateIndex(const PairWalk& walk, const PairFilters& filters,
                               const std::vector<std::optional<int>>& years,
                               const std::vector<std::string>& sexCodes)
    : walk_(walk), filters_(filters) {
  // A negative head count gives an empty index. Otherwise years and sexCodes must each hold at
  // least this many elements, since both are read by person number.
  const auto count = static_cast<std::size_t>(std::max(walk.people, 0));
  // A group for each sex code, numbered as the codes first come.
  std::map<std::string_view, int> groupOf;
  groups_.resize(count);
  keys_.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const int next = static_cast<int>(groupOf.size());
    groups_[k] = groupOf.try_emplace(sexCodes[k], next).first->second;
    if (years[k]) years_.push_back(*years[k]);
  }
  groupCount_ = static_cast<int>(groupOf.size());
  std::sort(years_.begin(), years_.end());
  years_.erase(std::unique(years_.begin(), years_.end()), years_.end());
  // One past the last real key, so people without a year sort to the end of their group and a
  // range of real keys never includes them.
  unknownKey_ = static_cast<int>(years_.size());
  for (std::size_t k = 0; k < count; ++k) {
    keys_[k] =
        years[k]
            ? static_cast<int>(std::lower_bound(years_.begin(), years_.end(), *years[k]) - years_.begin())
            : unknownKey_;
  }

  // The people by group, year key and number, and the entries of each (group, key).
  sorted_.resize(count);
  std::iota(sorted_.begin(), sorted_.end(), 0);
  // Stability keeps person numbers ascending within equal group and key; the binary searches for i
  // in CountRow and AppendRow depend on that.
  std::stable_sort(sorted_.begin(), sorted_.end(), [this](int a, int b) {
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    return groups_[ua] != groups_[ub] ? groups_[ua] < groups_[ub] : keys_[ua] < keys_[ub];
  });
  groupStarts_.assign(static_cast<std::size_t>(groupCount_) + 1, 0);
  int group = -1;
  // Opens an entry wherever the group or key changes. With groups 0, 1, 0 and keys 0, 1, 2,
  // sorted_ is 0, 2, 1, groupKeys_ becomes 0, 2, 1, keyStarts_ 0, 1, 2, 3 and groupStarts_ 0, 2,
  // 3.
  for (std::size_t at = 0; at < count; ++at) {
    const auto person = static_cast<std::size_t>(sorted_[at]);
    if (group == groups_[person] && groupKeys_.back() == keys_[person]) continue;
    for (; group < groups_[person]; ++group)
      groupStarts_[static_cast<std::size_t>(group) + 1] = groupKeys_.size();
    groupKeys_.push_back(keys_[person]);
    keyStarts_.push_back(at);
  }
  for (; group < groupCount_; ++group) groupStarts_[static_cast<std::size_t>(group) + 1] = groupKeys_.size();
  // The closing bound lets ForEachRun read keyStarts_[e + 1] for the last entry too.
  keyStarts_.push_back(count);

  // The people by group and number.
  byGroupStarts_.assign(static_cast<std::size_t>(groupCount_) + 1, 0);
  for (int g : groups_) ++byGroupStarts_[static_cast<std::size_t>(g) + 1];
  std::partial_sum(byGroupStarts_.begin(), byGroupStarts_.end(), byGroupStarts_.begin());
  byGroup_.resize(count);
  // The next free place in each group; filling in person order leaves every group ascending, as
  // LastSexesPassInRow needs.
  std::vector<std::size_t> filled(byGroupStarts_.begin(), byGroupStarts_.end() - 1);
  for (std::size_t k = 0; k < count; ++k)
    byGroup_[filled[static_cast<std::size_t>(groups_[k])]++] = static_cast<int>(k);

  const int rows = walk.Rows();
  rowStarts_.assign(static_cast<std::size_t>(rows) + 1, 0);
  for (int row = 0; row < rows; ++row) {
    const auto r = static_cast<std::size_t>(row);
    // CountRow reads the tables built above, so this has to come last.
    rowStarts_[r + 1] = rowStarts_[r] + (walk.Count() > 0 ? CountRow(FirstPerson(row)) : 0);
  }
}

int CandidateIndex::RowOf(std::int64_t k) const {
  // Rows without candidates are stepped over: with starts 0, 2, 2, 5, candidate 2 belongs to row
  // 2, not the empty row 1. k must be below the final total.
  return static_cast<int>(std::upper_bound(rowStarts_.begin(), rowStarts_.end(), k) - rowStarts_.begin()) - 1;
}

std::pair<std::size_t, std::size_t> CandidateIndex::Entries(int group, int from, int to) const {
  const auto first =
      groupKeys_.begin() + static_cast<std::ptrdiff_t>(groupStarts_[static_cast<std::size_t>(group)]);
  const auto last =
      groupKeys_.begin() + static_cast<std::ptrdiff_t>(groupStarts_[static_cast<std::size_t>(group) + 1]);
  const auto a = std::lower_bound(first, last, from);
  const auto b = std::lower_bound(a, last, to);
  return {static_cast<std::size_t>(a - groupKeys_.begin()), static_cast<std::size_t>(b - groupKeys_.begin())};
}

std::pair<int, int> CandidateIndex::YearKeys(int i) const {
  const int key = keys_[static_cast<std::size_t>(i)];
  // Someone without a year can pair with any year. The result is a half-open key range; the
  // unknown key is left to the callers.
  if (key == unknownKey_) return {0, unknownKey_};
  const int y = years_[static_cast<std::size_t>(key)];
  // A limit that even the same year fails (below 0) lets no year through.
  if (!filters_.YearsPass(y, y)) return {key, key};
  // The years within the limit lie around y: the nearer, the sooner they pass.
  const auto at = years_.begin() + key;
  const auto from =
      std::partition_point(years_.begin(), at, [&](int v) { return !filters_.YearsPass(y, v); });
  const auto to = std::partition_point(at, years_.end(), [&](int v) { return filters_.YearsPass(y, v); });
  return {static_cast<int>(from - years_.begin()), static_cast<int>(to - years_.begin())};
}

template <class Visit>
void CandidateIndex::ForEachRun(int i, Visit visit) const {
  const std::pair<int, int> keys = YearKeys(i);
  auto visitEntries = [&](std::pair<std::size_t, std::size_t> entries) {
    for (std::size_t e = entries.first; e < entries.second; ++e) {
      visit(sorted_.begin() + static_cast<std::ptrdiff_t>(keyStarts_[e]),
            sorted_.begin() + static_cast<std::ptrdiff_t>(keyStarts_[e + 1]));
    }
  };
  for (int h = 0; h < groupCount_; ++h) {
    if (!GroupPasses(groups_[static_cast<std::size_t>(i)], h)) continue;
    visitEntries(Entries(h, keys.first, keys.second));
    // People without a year pass whatever the year of i, even when the key range is empty.
    visitEntries(Entries(h, unknownKey_, unknownKey_ + 1));
  }
}

std::int64_t CandidateIndex::CountRow(int i) const {
  // True when each unordered pair is taken once, from its lower number; otherwise the row holds
  // everyone but i.
  const bool after = !walk_.ordered && walk_.personOne < 0;
  std::int64_t count = 0;
  ForEachRun(i, [&](PersonAt first, PersonAt last) {
    count += after ? last - std::upper_bound(first, last, i)
                   : (last - first) - (std::binary_search(first, last, i) ? 1 : 0);
  });
  return count;
}

int CandidateIndex::AppendRow(int i, std::vector<int>& into) const {
  const bool after = !walk_.ordered && walk_.personOne < 0;
  int runs = 0;
  ForEachRun(i, [&](PersonAt first, PersonAt last) {
    const std::size_t before = into.size();
    if (after) {
      into.insert(into.end(), std::upper_bound(first, last, i), last);
    } else {
      for (auto at = first; at != last; ++at) {
        if (*at != i) into.push_back(*at);
      }
    }
    // Each run is ascending by itself, so the caller needs to sort only when more than one
    // contributed.
    if (into.size() > before) ++runs;
  });
  return runs;
}

void CandidateIndex::RowInto(int row, std::vector<int>& into) const {
  into.clear();
  const std::int64_t candidates =
      rowStarts_[static_cast<std::size_t>(row) + 1] - rowStarts_[static_cast<std::size_t>(row)];
  if (candidates == 0) return;
  const int i = FirstPerson(row);
  const int first = !walk_.ordered && walk_.personOne < 0 ? i + 1 : 0;
  const std::int64_t range = walk_.people - first;
  into.reserve(static_cast<std::size_t>(candidates));
  // When much of the row passes, a look at each of its pairs costs less than sorting
  // what the entries give.
  if (candidates * 8 >= range) {
    const std::pair<int, int> keys = YearKeys(i);
    for (int j = first; j < walk_.people; ++j) {
      if (Passes(i, j, keys)) into.push_back(j);
    }
    return;
  }
  if (AppendRow(i, into) > 1) std::sort(into.begin(), into.end());
}

// Gives the highest second person strictly between above and below whose sex group passes,
// ignoring years, or -1. Groups are ascending, so the first fit found going backwards is that
// group's highest.
int CandidateIndex::LastSexesPassInRow(int i, int above, int below) const {
  int last = -1;
  for (int h = 0; h < groupCount_; ++h) {
    if (!GroupPasses(groups_[static_cast<std::size_t>(i)], h)) continue;
    const auto first =
        byGroup_.begin() + static_cast<std::ptrdiff_t>(byGroupStarts_[static_cast<std::size_t>(h)]);
    auto at = std::lower_bound(
        first,
        byGroup_.begin() + static_cast<std::ptrdiff_t>(byGroupStarts_[static_cast<std::size_t>(h) + 1]),
        below);
    while (at != first) {
      const int j = *--at;
      if (j <= above || (j != i && !InRow(i, j))) break;
      if (j == i) continue;
      last = std::max(last, j);
      break;
    }
  }
  return last;
}

std::optional<CandidateIndex::WalkPoint> CandidateIndex::LastSexesPassBetween(
    std::optional<WalkPoint> after, std::optional<WalkPoint> before) const {
  if (walk_.Count() == 0) return std::nullopt;
  const int stop = after ? after->first : 0;
  // Both bounds are exclusive and cut only their own rows. With after at row 2, person 5 and
  // before at row 4, person 3, row 4 is searched below 3, row 3 whole and row 2 above 5.
  for (int row = before ? before->first : Rows() - 1; row >= stop; --row) {
    const int below = before && row == before->first ? before->second : walk_.people;
    const int above = after && row == after->first ? after->second : -1;
    const int j = LastSexesPassInRow(FirstPerson(row), above, below);
    if (j >= 0) return WalkPoint{row, j};
  }
  return std::nullopt;
}

SharedRows::SharedRows(const CandidateIndex* index)
    : index_(index), rows_(static_cast<std::size_t>(index != nullptr ? index->Rows() : 0)) {}

SharedRows::~SharedRows() {
  // Relaxed order suffices because no other thread may still be using the object here.
  for (std::atomic<std::vector<int>*>& row : rows_) delete row.load(std::memory_order_relaxed);
}

const std::vector<int>& SharedRows::Row(int row) {
  std::atomic<std::vector<int>*>& slot = rows_[static_cast<std::size_t>(row)];
  std::vector<int>* made = slot.load(std::memory_order_acquire);
  if (made != nullptr) return *made;
  auto mine = std::make_unique<std::vector<int>>();
  index_->RowInto(row, *mine);
  // A thread that made it meanwhile wins; this one's is dropped.
  if (slot.compare_exchange_strong(made, mine.get(), std::memory_order_acq_rel, std::memory_order_acquire)) {
    return *mine.release();
  }
  return *made;
}

// References that Row returned for these rows dangle afterwards, so callers must have finished
// with them. dropped_ only moves forward, and the emptied slots are harmless to the destructor.
void SharedRows::DropBefore(int row) {
  for (; dropped_ < row; ++dropped_) {
    delete rows_[static_cast<std::size_t>(dropped_)].exchange(nullptr, std::memory_order_acq_rel);
  }
}

}  // namespace comparison
