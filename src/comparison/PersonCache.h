#pragma once
// The direct path's people: one record per person of the names file, made when a pair
// first needs the person and kept for the run, so that memory grows with the people,
// not with the pairs.
//
// A loading rewrites a record's date before it reads it, so a person can read two
// ways in one run. The record holds both readings the run needs:
// - the first: the record as its first loading reads it (its date prepared once),
//   taken from a copy of the names file made before the workers start. The workers
//   read only this one; its chart is made by whichever thread needs it first, under
//   the record's lock, and then shared.
// - a re-read: the record as it reads after a later loading rewrote its date again
//   (a date that the year-first rewrite does not leave with a blank in fifth place
//   changes at every load). Only the program's thread reads and makes it.
// The program's thread reads a person as the record's date stands now: the first
// reading while that date is the first reading's, else the re-read of it (Now). That
// rule is here alone; the workers' results fit the program's pairs exactly when both
// persons still read the first way, which the shared charts show.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "chart/PersonChart.h"
#include "common/ChartTypes.h"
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

class PersonCache {
 public:
  // `records` is the names file as the run's loadings rewrite it; the rest is how the
  // run computes a chart (`base`: the current chart at the start, for the slots that
  // no chart fills).
  PersonCache(people::NameRecord& records, int dateOrder, std::string houseSystem, bool polarRule,
              common::ChartSet base);

  // Before the first loading and before the workers start: each record as its first
  // loading will read it.
  void TakeFirstReadings();

  int DateOrder() const { return dateOrder_; }
  bool PolarRule() const { return polarRule_; }

  // ---- Any thread, once the first readings are taken --------------------------------

  // Person k as the first loading reads the record.
  const PersonReading& First(int k);
  // Its chart, computed on `ephemeris` (the calling thread's) when no thread has yet.
  ChartedPersonPtr FirstCharted(int k, chart::Ephemeris& ephemeris);
  // The sex code, which no loading rewrites.
  const std::string& SexCode(int k) const { return first_.NamesFileSexCodes[static_cast<std::size_t>(k)]; }

  // ---- The program's thread -----------------------------------------------------------

  // Person k as the record reads now: the first reading while the date stands as
  // the first loading left it, else a re-read of the date as it stands. Read again
  // only when the date changed since.
  const PersonReading& Now(int k);
  // Its chart: the first reading's, which the workers share, or the re-read's; valid
  // until the date changes.
  const ChartedPersonPtr& NowCharted(int k, chart::Ephemeris& ephemeris);

 private:
  struct Record {
    // Shared with the workers, under the lock.
    std::mutex mutex;
    std::optional<PersonReading> first;
    ChartedPersonPtr firstCharted;
    // The program's thread's alone, read without the lock: the re-read, the reading
    // the person reads by now (the first or the re-read) and its chart once made.
    std::optional<PersonReading> reread;
    const PersonReading* now = nullptr;
    ChartedPersonPtr nowCharted;
  };

  Record& At(int k) { return records_[static_cast<std::size_t>(k)]; }
  PersonReading Read(const people::NameRecord& records, int k) const;
  ChartedPersonPtr Chart(const PersonReading& reading, const std::string& name,
                         chart::Ephemeris& ephemeris) const;

  people::NameRecord& names_;  // as the loadings rewrite it: the program's thread's alone
  people::NameRecord first_;   // as the first loading of each record reads it
  const int dateOrder_;
  const std::string houseSystem_;
  const bool polarRule_;
  const common::ChartSet base_;
  std::vector<Record> records_;  // by record
};

}  // namespace comparison
