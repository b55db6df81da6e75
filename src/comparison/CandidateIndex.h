#pragma once
// The candidates of a pair walk that the Sexes and years filters can pass, found from
// the people indexed once per run by birth year and sex code, so that a run goes only
// through those and never through the pairs the filters reject.
//
// A candidate is a pair of the walk whose sex codes pass and whose birth years pass or
// cannot both be read: a record whose year cannot be read stays a candidate wherever
// its sex codes pass, so that the run meets it where the whole walk meets it. The
// candidates are numbered from 0 in the walk's order, row by row (a row: the pairs
// of one first person, PairWalk::Rows), the second persons of each row in the walk's
// own order (ascending).
//
// Built on one thread; afterwards const, and any thread may read it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comparison/PairWalk.h"

namespace comparison {

class CandidateIndex {
 public:
  // `years` and `sexCodes`: the first walk.people records' birth years (none where the
  // record cannot be read) and sex codes.
  CandidateIndex(const PairWalk& walk, const PairFilters& filters,
                 const std::vector<std::optional<int>>& years, const std::vector<std::string>& sexCodes);

  const PairWalk& Walk() const { return walk_; }
  // All the candidates, and those of the rows before `row` (0 <= row <= Rows()).
  std::int64_t Count() const { return rowStarts_.back(); }
  int Rows() const { return static_cast<int>(rowStarts_.size()) - 1; }
  std::int64_t RowStart(int row) const { return rowStarts_[static_cast<std::size_t>(row)]; }
  // The first person of a row, and the row of candidate k (0 <= k < Count()).
  int FirstPerson(int row) const { return walk_.personOne >= 0 ? walk_.personOne : row; }
  int RowOf(std::int64_t k) const;
  // Whether person k's birth year was read.
  bool YearRead(int k) const { return keys_[static_cast<std::size_t>(k)] != unknownKey_; }
  // The second persons of a row's candidates, in the walk's order, into `into`.
  void RowInto(int row, std::vector<int>& into) const;

  // The last pair of the walk after pair `after` (none: from the start) and before
  // pair `before` (none: to the end) whose sex codes pass, each pair given by its
  // first person's row and its second person; nothing when there is none.
  using WalkPoint = std::pair<int, int>;  // row, second person
  std::optional<WalkPoint> LastSexesPassBetween(std::optional<WalkPoint> after,
                                                std::optional<WalkPoint> before) const;

 private:
  // Whether person j is in row i's range of second persons (not i; after i when the
  // pairs are unordered).
  bool InRow(int i, int j) const { return j != i && (walk_.ordered || walk_.personOne >= 0 || j > i); }
  // The entries of group g (each the people of one year key, by number) whose year
  // key lies in [from, to): [first, last) in groupKeys_.
  std::pair<std::size_t, std::size_t> Entries(int group, int from, int to) const;
  // The year keys row i's first person lets through besides the unknown one, which
  // every person lets through: [from, to); all of them for a person of no year.
  std::pair<int, int> YearKeys(int i) const;
  bool GroupPasses(int groupI, int groupJ) const {
    return filters_.sexes == SexesFilter::All || (filters_.sexes == SexesFilter::Same) == (groupI == groupJ);
  }
  // Whether pair (i, j) of the walk is a candidate, with i's year keys.
  bool Passes(int i, int j, std::pair<int, int> keys) const {
    const int key = keys_[static_cast<std::size_t>(j)];
    return InRow(i, j) &&
           GroupPasses(groups_[static_cast<std::size_t>(i)], groups_[static_cast<std::size_t>(j)]) &&
           (key == unknownKey_ || (key >= keys.first && key < keys.second));
  }
  // The candidates of row i by the index's entries: counted, or appended (unsorted
  // when they come from more than one entry; the number of entries that gave any).
  std::int64_t CountRow(int i) const;
  int AppendRow(int i, std::vector<int>& into) const;
  // Each run of the index's people that row i's filters let through (the people of one
  // group and year key, or of a group and no year), as `visit(first, last)`.
  using PersonAt = std::vector<int>::const_iterator;
  template <class Visit>
  void ForEachRun(int i, Visit visit) const;
  // Row i's second persons whose sex codes pass, the last one below `below` and above
  // `above`, or -1.
  int LastSexesPassInRow(int i, int above, int below) const;

  PairWalk walk_;
  PairFilters filters_;
  // By person: its group (one per distinct sex code) and year key (the rank of its
  // year among the years read; the unknown key, years.size(), when none).
  std::vector<int> groups_;
  std::vector<int> keys_;
  std::vector<int> years_;  // the distinct years read, ascending
  int groupCount_ = 0;
  int unknownKey_ = 0;
  // The people sorted by group, year key and number; where each (group, key) starts.
  std::vector<int> sorted_;
  std::vector<std::size_t> groupStarts_;  // by group: the start of its entries in keyStarts_
  std::vector<int> groupKeys_;            // the keys each group holds, ascending within the group
  std::vector<std::size_t>
      keyStarts_;  // by entry of groupKeys_: where its people start in sorted_ (one past the end last)
  // The people sorted by group and number, and where each group starts.
  std::vector<int> byGroup_;
  std::vector<std::size_t> byGroupStarts_;
  // By row: the candidates of the rows before it, and all of them last.
  std::vector<std::int64_t> rowStarts_;
};

// An index's rows, each made once by whichever thread needs it first (an exchange
// publishes it) and then only read, until the owner drops it: the direct path's
// workers need the row of every candidate they take.
class SharedRows {
 public:
  // None for no index: there are then no rows.
  explicit SharedRows(const CandidateIndex* index);
  ~SharedRows();
  SharedRows(const SharedRows&) = delete;
  SharedRows& operator=(const SharedRows&) = delete;

  // Any thread: the row's second persons (CandidateIndex::RowInto), until dropped.
  const std::vector<int>& Row(int row);
  // The owner's thread: the rows before `row`, which no thread reads again, are freed.
  void DropBefore(int row);

 private:
  const CandidateIndex* index_;
  std::vector<std::atomic<std::vector<int>*>> rows_;
  int dropped_ = 0;
};

}  // namespace comparison
