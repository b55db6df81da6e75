#pragma once
// The walk of a pair run over the names file: its candidate pairs in the order the run
// takes them, numbered from 0, so that pair k is worked out from k without any list;
// the Sexes and years filters; and how many of the walk's pairs pass them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace comparison {

// All vs All over unordered pairs: i from 0 to n - 2, j from i + 1 to n - 1. Over
// ordered pairs: i and j from 0 to n - 1, j != i. One vs All: i is person 1, j from 0
// to n - 1, j != i.
struct PairWalk {
  int people = 0;
  bool ordered = false;
  int personOne = -1;  // One vs All's person 1; below 0 for All vs All

  std::int64_t Count() const;
  // The number of pair (i, j) in the walk (a pair of the walk).
  std::int64_t IndexOf(int i, int j) const;
  // Pair k of the walk (0 <= k < Count()).
  std::pair<int, int> PairAt(std::int64_t k) const;

  // The pairs at the head of the walk that each meet a person no pair before met:
  // the first row, whose pairs meet every person (all of One vs All's).
  std::int64_t FirstMeetings() const { return people < 2 ? 0 : people - 1; }
  // The rows of the walk: the pairs of one first person i. All vs All over unordered
  // pairs has a row for every person but the last, over ordered pairs one for every
  // person (a single person's row holds no pair); One vs All has one row.
  int Rows() const;
  // Whether pair k is the last of its row.
  bool EndsRow(std::int64_t k) const;
  // The number of the first pair of a row (0 <= row <= Rows(); Count() for Rows()).
  std::int64_t RowBegin(int row) const;
};

// The walk's pairs one after the other, in the walk's order: each step works out the
// next pair from the one before, where PairAt works it out from its number.
class PairCursor {
 public:
  explicit PairCursor(const PairWalk& walk);

  bool Done() const { return k_ >= count_; }
  std::int64_t Index() const { return k_; }
  int I() const { return i_; }
  int J() const { return j_; }
  // Whether the pair is the last of its row.
  bool EndsRow() const;
  void Next();

 private:
  PairWalk walk_;
  std::int64_t count_ = 0;
  std::int64_t k_ = 0;
  int i_ = 0;
  int j_ = 0;
};

enum class SexesFilter { All, Same, Opposite };

struct PairFilters {
  SexesFilter sexes = SexesFilter::All;
  double yearLimit = 0;  // the names window's years box

  // The sex codes are compared as text, so any two different codes count as opposite.
  bool SexesPass(std::string_view codeA, std::string_view codeB) const {
    if (sexes == SexesFilter::All) return true;
    return (sexes == SexesFilter::Same) == (codeA == codeB);
  }
  bool YearsPass(int yearA, int yearB) const;
};

// The names window's years box as the pair runs read it, as every number box of a run
// is read (common::NumberBoxValue): nothing when the run does not start.
std::optional<double> ReadYearLimit(std::string_view text);
// What a run says of a years box it cannot read.
std::string YearLimitRefusal(std::string_view text);

// How many pairs of the walk pass the filters, from the records' birth years (nothing
// for a date that cannot be read, which no pair passes with) and sex codes, the first
// walk.people of each. Worked out without going through the pairs.
std::int64_t CountPassingPairs(const PairWalk& walk, const PairFilters& filters,
                               const std::vector<std::optional<int>>& years, const std::vector<std::string>& sexCodes);

}  // namespace comparison
