// The index of a pair walk's candidates against the walk itself: over small names
// files of every kind (years that repeat, years that cannot be read, sex codes that
// differ only in case or are empty), each walk, each Sexes choice and limits below,
// at and above 0, the index gives exactly the pairs of the walk, in its order, that the
// filters can pass, and the last pair before a point whose sex codes pass.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "comparison/CandidateIndex.h"
#include "comparison/PairWalk.h"

namespace {

using comparison::CandidateIndex;
using comparison::PairCursor;
using comparison::PairFilters;
using comparison::PairWalk;
using comparison::SexesFilter;

struct People {
  std::vector<std::optional<int>> years;
  std::vector<std::string> codes;
};

// n people, their years from a few (some not read; from many over many people, so
// that few pairs share a year), their codes from a few.
People MakePeople(int n, std::mt19937& random) {
  static const char* const kCodes[] = {"M", "F", "m", ""};
  People p;
  for (int k = 0; k < n; ++k) {
    const unsigned draw = random() % 10;
    p.years.push_back(draw == 0 ? std::nullopt
                                : std::optional<int>(1950 + static_cast<int>(random() % (n > 60 ? 40 : 5))));
    p.codes.emplace_back(kCodes[random() % (draw < 5 ? 2 : 4)]);
  }
  return p;
}

// The candidates as the whole walk finds them, pair by pair, each with its row.
std::vector<std::pair<int, std::pair<int, int>>> WalkCandidates(const PairWalk& walk,
                                                                const PairFilters& filters, const People& p) {
  std::vector<std::pair<int, std::pair<int, int>>> found;
  int row = 0;
  for (PairCursor pair(walk); !pair.Done(); pair.Next()) {
    const auto i = static_cast<std::size_t>(pair.I());
    const auto j = static_cast<std::size_t>(pair.J());
    const bool unread = !p.years[i] || !p.years[j];
    if (filters.SexesPass(p.codes[i], p.codes[j]) &&
        (unread || filters.YearsPass(*p.years[i], *p.years[j]))) {
      found.push_back({row, {pair.I(), pair.J()}});
    }
    if (pair.EndsRow()) ++row;
  }
  return found;
}

std::vector<PairWalk> Walks(int n) {
  std::vector<PairWalk> walks = {{n, false, -1}, {n, true, -1}};
  for (int one = 0; one < n; ++one) walks.push_back({n, false, one});
  return walks;
}

TEST(CandidateIndexTest, TheIndexGivesTheWalksCandidatesInItsOrder) {
  std::mt19937 random(7);
  for (int n : {0, 1, 2, 3, 5, 9, 17, 40, 150}) {
    for (int draw = 0; draw < 4; ++draw) {
      const People p = MakePeople(n, random);
      for (const PairWalk& walk : Walks(n)) {
        for (SexesFilter sexes : {SexesFilter::All, SexesFilter::Same, SexesFilter::Opposite}) {
          for (double limit : {-1.0, 0.0, 0.5, 1.0, 2.0, 99.0}) {
            const PairFilters filters{sexes, limit};
            const CandidateIndex index(walk, filters, p.years, p.codes);
            const auto expected = WalkCandidates(walk, filters, p);
            std::vector<std::pair<int, std::pair<int, int>>> got;
            std::vector<int> seconds;
            ASSERT_EQ(index.Rows(), walk.Rows());
            for (int row = 0; row < index.Rows(); ++row) {
              index.RowInto(row, seconds);
              ASSERT_EQ(index.RowStart(row + 1) - index.RowStart(row),
                        static_cast<std::int64_t>(seconds.size()));
              for (int j : seconds) got.push_back({row, {index.FirstPerson(row), j}});
            }
            const std::string what = "n " + std::to_string(n) + " one " + std::to_string(walk.personOne) +
                                     " ordered " + std::to_string(walk.ordered) + " sexes " +
                                     std::to_string(static_cast<int>(sexes)) + " limit " +
                                     std::to_string(limit);
            ASSERT_EQ(got, expected) << what;
            ASSERT_EQ(index.Count(), static_cast<std::int64_t>(expected.size())) << what;
            for (std::size_t k = 0; k < expected.size(); ++k) {
              ASSERT_EQ(index.RowOf(static_cast<std::int64_t>(k)), expected[k].first) << what;
            }
          }
        }
      }
    }
  }
}

TEST(CandidateIndexTest, TheLastPairWhoseSexesPassBetweenTwoPointsIsTheWalks) {
  std::mt19937 random(11);
  for (int n : {2, 3, 6, 13}) {
    const People p = MakePeople(n, random);
    for (const PairWalk& walk : Walks(n)) {
      for (SexesFilter sexes : {SexesFilter::All, SexesFilter::Same, SexesFilter::Opposite}) {
        const PairFilters filters{sexes, 0};
        const CandidateIndex index(walk, filters, p.years, p.codes);
        // The walk's pairs as points (row, second person), in order.
        std::vector<CandidateIndex::WalkPoint> points;
        int row = 0;
        for (PairCursor pair(walk); !pair.Done(); pair.Next()) {
          points.push_back({row, pair.J()});
          if (pair.EndsRow()) ++row;
        }
        auto sexesPass = [&](const CandidateIndex::WalkPoint& point) {
          const int i = index.FirstPerson(point.first);
          return filters.SexesPass(p.codes[static_cast<std::size_t>(i)],
                                   p.codes[static_cast<std::size_t>(point.second)]);
        };
        // Every pair of points, and the walk's ends (none).
        const int count = static_cast<int>(points.size());
        for (int a = -1; a < count; ++a) {
          for (int b = a + 1; b <= count; ++b) {
            std::optional<CandidateIndex::WalkPoint> expected;
            for (int k = b - 1; k > a && !expected; --k) {
              if (sexesPass(points[static_cast<std::size_t>(k)]))
                expected = points[static_cast<std::size_t>(k)];
            }
            const auto after = a >= 0 ? std::optional(points[static_cast<std::size_t>(a)]) : std::nullopt;
            const auto before = b < count ? std::optional(points[static_cast<std::size_t>(b)]) : std::nullopt;
            ASSERT_EQ(index.LastSexesPassBetween(after, before), expected)
                << "n " << n << " one " << walk.personOne << " ordered " << walk.ordered << " from " << a
                << " to " << b;
          }
        }
        // A point at a row's end: past its last second person.
        for (int r = 0; r < walk.Rows(); ++r) {
          std::optional<CandidateIndex::WalkPoint> expected;
          for (const auto& point : points) {
            if (point.first <= r && sexesPass(point)) expected = point;
          }
          ASSERT_EQ(index.LastSexesPassBetween(std::nullopt, CandidateIndex::WalkPoint{r, n}), expected);
        }
      }
    }
  }
}

}  // namespace
