// The direct path's person cache: what it holds before the first pair, over a names
// file of 65,536 records, and each person's first reading made from the record as it
// stood when the run kept it, whatever the program's loadings rewrote since.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BatchRunsSupport.h"
#include "comparison/PersonCache.h"
#include "people/NameRecord.h"
#include "people/NameRecordFill.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Named, so that its names stay apart from the other tests' in a unity build.
namespace person_cache_test {
namespace {

using comparison::PersonCache;
using comparison::PersonReading;
using testing_support::kBadDate;
using testing_support::kRoster;
using testing_support::Person;

// The bytes the process's heap holds in use: the allocator's own count, so that every
// container, text and record counts with what it really takes.
std::size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;  // small blocks and blocks of their own
#endif
}

// The heap's growth while `make` runs.
template <class Make>
std::size_t HeapGrowth(Make&& make) {
  const std::size_t before = HeapBytesInUse();
  make();
  const std::size_t after = HeapBytesInUse();
  return after > before ? after - before : 0;
}

void AddPerson(people::NameRecord& records, const Person& p, const std::string& name) {
  records.Add({name, p.date, p.time, p.ampm, p.zone, p.longitude, p.latitude, p.email});
}

// The roster over and over, each person numbered, the first record's date unreadable.
people::NameRecord ManyPeople(int count) {
  people::NameRecord records;
  AddPerson(records, kBadDate, kBadDate.name);
  for (int k = 1; k < count; ++k) {
    const Person& p = kRoster[static_cast<std::size_t>(k) % kRoster.size()];
    AddPerson(records, p, p.name + std::string(" ") + std::to_string(k));
  }
  return records;
}

class PersonCacheHeldBytesTest : public ::testing::TestWithParam<int> {};

TEST_P(PersonCacheHeldBytesTest, HoldsAtMost96BytesAPersonBeforeTheFirstPair) {
  constexpr int kPeople = 65536;
  constexpr std::size_t kLimit = 96 * static_cast<std::size_t>(kPeople);
  const int dateOrder = GetParam();
  people::NameRecord records = ManyPeople(kPeople);

  // The measure sees a block of the limit's size.
  std::unique_ptr<char[]> block;
  ASSERT_GE(HeapGrowth([&] { block = std::make_unique<char[]>(kLimit); }), kLimit);
  block.reset();

  std::unique_ptr<PersonCache> cache;
  const std::size_t held = HeapGrowth([&] {
    cache = std::make_unique<PersonCache>(records, dateOrder, "P", false, common::ChartSet{});
    cache->KeepRecordsAtStart();
  });
  EXPECT_LE(held, kLimit) << "bytes a person: " << static_cast<double>(held) / kPeople;

  // What it kept reads as the names file did.
  EXPECT_FALSE(cache->First(0).data.has_value());
  EXPECT_EQ(cache->SexCode(kPeople - 1), records.NamesFileSexCodes.back());
  EXPECT_EQ(cache->First(kPeople - 1).year, people::RecordBirthYear(records, kPeople - 1, 0));
}

INSTANTIATE_TEST_SUITE_P(DateOrders, PersonCacheHeldBytesTest, ::testing::Values(0, 2),
                         [](const auto& info) { return "DateOrder" + std::to_string(info.param); });

// A person's first reading made after the program's thread loaded the record this many
// times (each load prepares the date again), against the record as the names file held
// it when the cache kept it.
struct FirstReadingCase {
  const char* what;
  int dateOrder;
  const char* date;
  int loadsBefore;
  const char* firstDate;  // the first reading's date: the kept date, prepared once
  int firstYear;
  const char* nowDate;  // the date the record holds after those loads
  bool nowIsFirst;      // whether the record then still reads the first way
};

const FirstReadingCase kFirstReadingCases[] = {
    {"date order 0, loaded once", 0, "14 Feb 1950", 1, "14 Feb 1950", 1950, "14 Feb 1950", true},
    {"date order 2, not loaded yet", 2, "14 Feb 1950", 0, "1950 Feb 14", 1950, "14 Feb 1950", false},
    {"date order 2, loaded once", 2, "14 Feb 1950", 1, "1950 Feb 14", 1950, "1950 Feb 14", true},
    {"date order 2, loaded three times", 2, "14 Feb 1950", 3, "1950 Feb 14", 1950, "1950 Feb 14", true},
    {"date order 2, a three-digit year loaded once", 2, "05 Mar 960", 1, "960 Mar 05", 960, "960 Mar 05", true},
    {"date order 2, a three-digit year loaded twice", 2, "05 Mar 960", 2, "960 Mar 05", 960, "r 05 Mar 960",
     false},
};

void PrintTo(const FirstReadingCase& c, std::ostream* out) { *out << c.what; }

class PersonCacheFirstReadingTest : public ::testing::TestWithParam<FirstReadingCase> {};

TEST_P(PersonCacheFirstReadingTest, IsTheRecordAsKeptWhateverTheLoadsRewroteSince) {
  const FirstReadingCase& c = GetParam();
  people::NameRecord records;
  AddPerson(records, kRoster[0], kRoster[0].name);
  Person person = kRoster[1];
  person.date = c.date;
  AddPerson(records, person, person.name);
  PersonCache cache(records, c.dateOrder, "P", false, common::ChartSet{});
  cache.KeepRecordsAtStart();
  for (int load = 0; load < c.loadsBefore; ++load) people::PrepareRecordDate(records, 1, c.dateOrder);
  ASSERT_EQ(records.NamesFileDates[1], c.nowDate) << c.what;

  const PersonReading& first = cache.First(1);
  EXPECT_EQ(first.date, c.firstDate) << c.what;
  EXPECT_EQ(first.year, c.firstYear) << c.what;
  ASSERT_TRUE(first.data.has_value()) << c.what;
  EXPECT_EQ(first.data->Email, person.email) << c.what;
  const PersonReading& now = cache.Now(1);
  EXPECT_EQ(now.date, c.nowDate) << c.what;
  EXPECT_EQ(&now == &first, c.nowIsFirst) << c.what;
  // The other record, which no load touched, reads as kept.
  EXPECT_EQ(cache.First(0).date, c.dateOrder == 2 ? "1902 Feb 14" : kRoster[0].date) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Loads, PersonCacheFirstReadingTest, ::testing::ValuesIn(kFirstReadingCases),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

}  // namespace
}  // namespace person_cache_test
