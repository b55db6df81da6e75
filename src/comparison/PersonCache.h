#pragma once
// The direct path's people: one record per person of the names file, made when a pair
// first needs the person and kept for the run, so that memory grows with the people
// the run reaches, not with the pairs. Before the first pair the cache holds only the
// names file's texts as they stood at the start, packed, and an empty slot a person.
//
// A loading rewrites a record's date before it reads it, so a person can read two
// ways in one run. The record holds both readings the run needs:
// - the first: the record as its first loading reads it (its date prepared then),
//   made from the texts kept before the workers start. The workers read only this
//   one; how it and its chart are shared is in the table of threads in
//   common/Threads.h.
// - a re-read: the record as it reads after a later loading rewrote its date again
//   (a date that the year-first rewrite does not leave with a blank in fifth place
//   changes at every load). Only the program's thread reads and makes it.
// The program's thread reads a person as the record's date stands now: the first
// reading while that date is the first reading's, else the re-read of it (Now). That
// rule is here alone; the workers' results fit the program's pairs exactly when both
// persons still read the first way, which the shared charts show.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/PersonChart.h"
#include "common/ChartTypes.h"
#include "common/RunStorage.h"
#include "comparison/LeanScoring.h"
#include "people/NameRecord.h"

namespace chart {
class Ephemeris;
}

namespace comparison {

// A person as one date text of the record reads: made at once, then not changed.
struct PersonReading {
  std::string date;                       // the date text read
  std::optional<common::BirthData> data;  // none when the date cannot be read
  std::optional<int> year;                // the birth year as the date reads
  // The checks that refuse the person (all true without data): the natal window's,
  // the second-chart window's, and the polar circle's while the polar rule applies.
  bool natalFails = true;
  bool diurnalFails = true;
  bool polar = true;
};

// A reading's chart with what every pair reads of the person besides: made once from
// the reading (PersonCache::Chart) and then shared, never changed, by the threads that
// compare the person. A value that a pair's scoring reads of one person, made from the
// chart, belongs here, filled where the chart is computed.
struct ChartedPerson {
  chart::PersonChart chart;
  std::string shownDate;  // the chart's date as the result line shows it
  std::string name;       // the names file's name
  std::string email;
  PersonPoints points;  // the chart's point values for the pair scoring (set once the chart stands)
};
using ChartedPersonPtr = std::shared_ptr<const ChartedPerson>;

// The names file's texts as they stand when kept: each record's nine fields end to end
// in one buffer, each after its length (seven bits a byte), so that a record costs a
// few bytes beside its texts. Not changed once kept: any thread reads it.
class KeptRecords {
 public:
  void Keep(const people::NameRecord& records);
  int Count() const { return static_cast<int>(starts_.size()); }
  // Record k as the one record of a names file of its own.
  people::NameRecord Record(int k) const;
  std::string_view Name(int k) const;
  std::string_view SexCode(int k) const;

 private:
  std::string_view Field(int k, std::size_t field) const;

  std::string texts_;
  std::vector<std::size_t> starts_;  // by record: where its first field's length stands
};

class PersonCache {
 public:
  // `records` is the names file as the run's loadings rewrite it; the rest is how the
  // run computes a chart (`base`: the current chart at the start, for the slots that
  // no chart fills).
  PersonCache(people::NameRecord& records, int dateOrder, std::string houseSystem, bool polarRule,
              common::ChartSet base);
  ~PersonCache();
  PersonCache(const PersonCache&) = delete;
  PersonCache& operator=(const PersonCache&) = delete;

  // Before the first loading and before the workers start: the records' texts as they
  // stand, from which each record's first reading is made when a pair first needs it.
  void KeepRecordsAtStart();

  int DateOrder() const { return dateOrder_; }
  // Where each person's record and first chart are made: given back whole with the cache.
  const common::RunStorage& Storage() const { return storage_; }
  bool PolarRule() const { return polarRule_; }

  // ---- Any thread, once the records are kept ------------------------------------------

  // Person k as the first loading reads the record.
  const PersonReading& First(int k);
  // Its chart, computed on `ephemeris` (the calling thread's) when no thread has yet;
  // the cache keeps it for the run.
  ChartedPersonPtr FirstCharted(int k, chart::Ephemeris& ephemeris);
  const ChartedPerson& FirstChart(int k, chart::Ephemeris& ephemeris);
  // Whether a thread has made that chart already (a person no thread has needed yet
  // gets no record from asking).
  bool FirstChartMade(int k) const {
    const Record* record = records_[static_cast<std::size_t>(k)].load(std::memory_order_acquire);
    return record != nullptr && record->firstChartedMade.load(std::memory_order_acquire);
  }
  // The sex code, which no loading rewrites.
  std::string_view SexCode(int k) const { return start_.SexCode(k); }

  // ---- The program's thread -----------------------------------------------------------

  // Person k as the record reads now: the first reading while the date stands as
  // the first loading left it, else a re-read of the date as it stands. Read again
  // only when the date changed since.
  const PersonReading& Now(int k) {
    // Only date order 2 rewrites a date (year first) when it loads it: under the
    // others the reading once made stands for the run.
    const Record* record = records_[static_cast<std::size_t>(k)].load(std::memory_order_acquire);
    if (record != nullptr && record->now != nullptr && dateOrder_ != 2) return *record->now;
    return NowRead(k);
  }
  // Its chart: the first reading's, which the workers share, or the re-read's; valid
  // until the date changes.
  const ChartedPersonPtr& NowCharted(int k, chart::Ephemeris& ephemeris) {
    const Record* record = records_[static_cast<std::size_t>(k)].load(std::memory_order_acquire);
    if (record != nullptr && record->nowCharted && dateOrder_ != 2) return record->nowCharted;
    return NowChartedMade(k, ephemeris);
  }

 private:
  struct Record {
    // Shared with the workers: made once, under the lock, by whichever thread needs
    // it first, then never changed. Each is published by its flag (set with release
    // once it stands), so that a thread that reads the flag set (with acquire) reads
    // it without the lock.
    std::mutex mutex;
    std::optional<PersonReading> first;
    ChartedPersonPtr firstCharted;
    std::atomic<bool> firstMade{false};
    std::atomic<bool> firstChartedMade{false};
    // The program's thread's alone, read without the lock: the re-read (rare: only a
    // date that a later load rewrote again has one), the reading the person reads by
    // now (the first or the re-read) and its chart once made.
    std::unique_ptr<PersonReading> reread;
    const PersonReading* now = nullptr;
    ChartedPersonPtr nowCharted;
  };

  // Now and NowCharted when the reading or its chart is still to be made or read again.
  const PersonReading& NowRead(int k);
  const ChartedPersonPtr& NowChartedMade(int k, chart::Ephemeris& ephemeris);
  // Person k's record, made by whichever thread needs it first.
  Record& At(int k);
  PersonReading ReadFirst(int k) const;
  PersonReading Read(const people::NameRecord& records, int k) const;
  // In the storage when `kept` (a first reading's chart, made once a person), else on
  // the heap (a re-read's, made again whenever a loading rewrites the date).
  ChartedPersonPtr Chart(const PersonReading& reading, const std::string& name, chart::Ephemeris& ephemeris,
                         bool kept);

  people::NameRecord& names_;  // as the loadings rewrite it: the program's thread's alone
  KeptRecords start_;          // as the records stood before the first loading
  const int dateOrder_;
  const std::string houseSystem_;
  const bool polarRule_;
  const common::ChartSet base_;
  // What the run makes once a person: given back whole after the records are destroyed.
  common::RunStorage storage_;
  // By record: none until a thread needs the person, then its record (in the storage),
  // published to the other threads by the exchange that stored it and owned by the cache.
  std::vector<std::atomic<Record*>> records_;
};

}  // namespace comparison
