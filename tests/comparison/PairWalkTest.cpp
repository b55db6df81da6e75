// The pair runs' walk numbered without a list: pair k worked out from k in the loops'
// order, and the count of pairs through the filters worked out without the pairs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comparison/PairWalk.h"

namespace {

using comparison::CountPassingPairs;
using comparison::PairFilters;
using comparison::PairWalk;
using comparison::SexesFilter;

// The walk's pairs as the runs' loops take them.
std::vector<std::pair<int, int>> LoopPairs(const PairWalk& walk) {
  std::vector<std::pair<int, int>> pairs;
  const int n = walk.people;
  if (walk.personOne >= 0) {
    for (int j = 0; j < n; ++j) {
      if (j != walk.personOne) pairs.emplace_back(walk.personOne, j);
    }
    return pairs;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = walk.ordered ? 0 : i + 1; j < n; ++j) {
      if (j != i) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

TEST(PairWalkTest, PairKIsTheKthPairOfTheLoops) {
  const PairWalk walks[] = {{0, false, -1}, {1, false, -1}, {2, false, -1}, {7, false, -1}, {2, true, -1},
                            {6, true, -1},  {1, false, 0},  {5, false, 0},  {5, false, 4},  {5, false, 2}};
  for (const PairWalk& walk : walks) {
    const std::vector<std::pair<int, int>> pairs = LoopPairs(walk);
    const std::string what = std::to_string(walk.people) + (walk.ordered ? " ordered" : "") + " person 1 " +
                             std::to_string(walk.personOne);
    ASSERT_EQ(walk.Count(), static_cast<std::int64_t>(pairs.size())) << what;
    comparison::PairCursor cursor(walk);
    for (std::size_t k = 0; k < pairs.size(); ++k, cursor.Next()) {
      EXPECT_EQ(walk.PairAt(static_cast<std::int64_t>(k)), pairs[k]) << what << ", pair " << k;
      EXPECT_EQ(walk.IndexOf(pairs[k].first, pairs[k].second), static_cast<std::int64_t>(k)) << what;
      ASSERT_FALSE(cursor.Done()) << what << ", pair " << k;
      EXPECT_EQ(cursor.Index(), static_cast<std::int64_t>(k)) << what;
      EXPECT_EQ(std::make_pair(cursor.I(), cursor.J()), pairs[k]) << what << ", the cursor at pair " << k;
    }
    EXPECT_TRUE(cursor.Done()) << what;
  }
  // Past what a 32-bit count holds: 100,000 people in ordered pairs.
  const PairWalk large{100000, true, -1};
  EXPECT_EQ(large.Count(), 9999900000LL);
  EXPECT_EQ(large.PairAt(large.Count() - 1), std::make_pair(99999, 99998));
  const PairWalk largeUnordered{100000, false, -1};
  EXPECT_EQ(largeUnordered.PairAt(largeUnordered.Count() - 1), std::make_pair(99998, 99999));
  EXPECT_EQ(largeUnordered.IndexOf(99998, 99999), largeUnordered.Count() - 1);
}

// The rows as the runs' loops take them: All vs All a row for each first person i whose
// inner loop a search ends with its empty line (every i over ordered pairs, all but the
// last over unordered ones), One vs All the one row of person 1; each row's last pair.
TEST(PairWalkTest, TheRowsAndTheirLastPairsAreTheLoops) {
  const PairWalk walks[] = {{0, false, -1}, {1, false, -1}, {2, false, -1}, {7, false, -1}, {0, true, -1},
                            {1, true, -1},  {2, true, -1},  {6, true, -1},  {1, false, 0},  {5, false, 0},
                            {5, false, 4},  {5, false, 2}};
  for (const PairWalk& walk : walks) {
    const std::string what = std::to_string(walk.people) + (walk.ordered ? " ordered" : "") + " person 1 " +
                             std::to_string(walk.personOne);
    int rows = 0;
    std::vector<std::pair<int, int>> rowEnds;
    if (walk.personOne >= 0) {
      rows = 1;
      const int last = walk.personOne == walk.people - 1 ? walk.people - 2 : walk.people - 1;
      if (walk.people > 1) rowEnds.emplace_back(walk.personOne, last);
    } else {
      for (int i = 0; i < walk.people; ++i) {
        std::optional<std::pair<int, int>> last;
        for (int j = walk.ordered ? 0 : i + 1; j < walk.people; ++j) {
          if (j != i) last = {i, j};
        }
        if (last) rowEnds.push_back(*last);
        if (walk.ordered || i < walk.people - 1) ++rows;
      }
    }
    EXPECT_EQ(walk.Rows(), rows) << what;
    std::vector<std::pair<int, int>> ends;
    std::vector<std::pair<int, int>> cursorEnds;
    for (std::int64_t k = 0; k < walk.Count(); ++k) {
      if (walk.EndsRow(k)) ends.push_back(walk.PairAt(k));
    }
    for (comparison::PairCursor cursor(walk); !cursor.Done(); cursor.Next()) {
      if (cursor.EndsRow()) cursorEnds.emplace_back(cursor.I(), cursor.J());
    }
    EXPECT_EQ(ends, rowEnds) << what;
    EXPECT_EQ(cursorEnds, rowEnds) << what << ", by the cursor";
  }
}

TEST(PairWalkTest, ThePairsThroughTheFiltersAreCountedAsTheLoopsWouldCountThem) {
  // Years with gaps, equal years and an unreadable date; codes m, f and a third one.
  const std::vector<std::optional<int>> years = {1960, 1962, std::nullopt, 1960, 1975, 1961, 1930, 1962, 1999};
  const std::vector<std::string> codes = {"m", "f", "m", "f", "m", "x", "f", "m", "f"};
  const int n = static_cast<int>(years.size());
  for (SexesFilter sexes : {SexesFilter::All, SexesFilter::Same, SexesFilter::Opposite}) {
    for (double limit : {-1.0, 0.0, 1.0, 1.5, 2.0, 14.0, 99.0}) {
      const PairFilters filters{sexes, limit};
      for (const PairWalk& walk : {PairWalk{n, false, -1}, PairWalk{n, true, -1}, PairWalk{n, false, 0},
                                   PairWalk{n, false, 2}, PairWalk{n, false, 8}, PairWalk{5, false, -1}}) {
        std::int64_t expected = 0;
        for (const auto& [i, j] : LoopPairs(walk)) {
          const std::optional<int>& a = years[static_cast<std::size_t>(i)];
          const std::optional<int>& b = years[static_cast<std::size_t>(j)];
          if (a && b && filters.YearsPass(*a, *b) &&
              filters.SexesPass(codes[static_cast<std::size_t>(i)], codes[static_cast<std::size_t>(j)])) {
            ++expected;
          }
        }
        EXPECT_EQ(CountPassingPairs(walk, filters, years, codes), expected)
            << static_cast<int>(sexes) << " " << limit << " " << walk.people << " " << walk.ordered << " "
            << walk.personOne;
      }
    }
  }
}

}  // namespace
