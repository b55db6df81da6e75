#include "comparison/PersonCache.h"

#include <cstddef>
#include <utility>

#include "chart/BirthDataChecks.h"
#include "chart/ChartListings.h"
#include "chart/Ephemeris.h"
#include "people/NameRecordFill.h"

namespace comparison {

PersonCache::PersonCache(people::NameRecord& records, int dateOrder, std::string houseSystem, bool polarRule,
                         common::ChartSet base)
    : names_(records),
      dateOrder_(dateOrder),
      houseSystem_(std::move(houseSystem)),
      polarRule_(polarRule),
      base_(std::move(base)) {}

void PersonCache::TakeFirstReadings() {
  first_ = names_;
  for (int k = 0; k < first_.Count(); ++k) people::PrepareRecordDate(first_, k, dateOrder_);
  records_ = std::vector<Record>(static_cast<std::size_t>(first_.Count()));
}

const PersonReading& PersonCache::First(int k) {
  Record& record = At(k);
  std::lock_guard lock(record.mutex);
  if (!record.first) record.first = Read(first_, k);
  return *record.first;
}

ChartedPersonPtr PersonCache::FirstCharted(int k, chart::Ephemeris& ephemeris) {
  const PersonReading& reading = First(k);
  Record& record = At(k);
  std::lock_guard lock(record.mutex);
  if (!record.firstCharted) {
    record.firstCharted = Chart(reading, first_.NamesFileNames[static_cast<std::size_t>(k)], ephemeris);
  }
  return record.firstCharted;
}

const PersonReading& PersonCache::Now(int k) {
  Record& record = At(k);
  const std::string& date = names_.NamesFileDates[static_cast<std::size_t>(k)];
  if (record.now == nullptr || record.now->date != date) {
    const PersonReading& first = First(k);
    if (first.date == date) {
      record.now = &first;
    } else {
      record.reread = Read(names_, k);
      record.now = &*record.reread;
    }
    record.nowCharted.reset();
  }
  return *record.now;
}

const ChartedPersonPtr& PersonCache::NowCharted(int k, chart::Ephemeris& ephemeris) {
  const PersonReading& now = Now(k);
  Record& record = At(k);
  if (!record.nowCharted) {
    record.nowCharted = &now == &First(k)
                            ? FirstCharted(k, ephemeris)
                            : Chart(now, names_.NamesFileNames[static_cast<std::size_t>(k)], ephemeris);
  }
  return record.nowCharted;
}

PersonReading PersonCache::Read(const people::NameRecord& records, int k) const {
  PersonReading reading;
  reading.date = records.NamesFileDates[static_cast<std::size_t>(k)];
  reading.data = people::BirthDataOfRecord(records, k, dateOrder_);
  reading.year = people::RecordBirthYear(records, k, dateOrder_);
  if (reading.data) {
    reading.natalFails = chart::NatalChecksFail(*reading.data);
    reading.diurnalFails = chart::DiurnalChecksFail(*reading.data);
    reading.polar = polarRule_ && chart::AbovePolarLimit(*reading.data);
  }
  return reading;
}

ChartedPersonPtr PersonCache::Chart(const PersonReading& reading, const std::string& name,
                                    chart::Ephemeris& ephemeris) const {
  auto charted = std::make_shared<ChartedPerson>();
  charted->chart = chart::ComputePersonChart(ephemeris, *reading.data, dateOrder_, houseSystem_, base_);
  charted->shownDate = chart::FormatChartDate(charted->chart.input.DateText, dateOrder_);
  charted->name = name;
  charted->email = reading.data->Email;
  if (charted->chart.ok) charted->points = PersonPointsOf(charted->chart.current);
  return charted;
}

}  // namespace comparison
