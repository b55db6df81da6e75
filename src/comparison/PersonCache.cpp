/*
 * Packs the names file's texts into one buffer, then makes each person's reading and chart from
 * them when first asked, so that threads can share the results. KeepRecordsAtStart comes before
 * any lookup, because it both fills the buffer and sizes the slots that At indexes. A first
 * reading goes from the packed texts through ReadFirst and Read, and its chart through Chart,
 * under that person's own lock. The program's thread goes through NowRead and NowChartedMade,
 * which compare the live date text with the first reading's and fall back to a private re-read
 * when they differ.
 */
#include "comparison/PersonCache.h"

#include <array>
#include <new>
#include <utility>

#include "chart/BirthDataChecks.h"
#include "chart/ChartListings.h"
#include "chart/Ephemeris.h"
#include "people/NameRecordFill.h"

namespace comparison {

namespace {

// A record's fields in the order they are kept.
using FieldMember = std::vector<std::string> people::NameRecord::*;
// This order is the packed layout: Keep writes by it and Record and Field read by it. The two
// positions below must move with it.
constexpr std::array<FieldMember, 9> kFields = {
    &people::NameRecord::NamesFileSexCodes,   &people::NameRecord::NamesFileNames,
    &people::NameRecord::NamesFileDates,      &people::NameRecord::NamesFileTimes,
    &people::NameRecord::NamesFileAmPm,       &people::NameRecord::NamesFileTimeZones,
    &people::NameRecord::NamesFileLongitudes, &people::NameRecord::NamesFileLatitudes,
    &people::NameRecord::NamesFileEmails};
constexpr std::size_t kSexCode = 0;
constexpr std::size_t kName = 1;

// Must count just what AppendLength writes, since Keep reserves by it: a length of 127 takes one
// byte, 128 takes two and 16384 three.
std::size_t LengthBytes(std::size_t length) {
  std::size_t bytes = 1;
  for (; length >= 0x80; length >>= 7) ++bytes;
  return bytes;
}

void AppendLength(std::string& to, std::size_t length) {
  // Low seven bits go first, with the high bit set on each byte that has another after it. A
  // length of 300 is written as 0xAC, 0x02.
  for (; length >= 0x80; length >>= 7) to += static_cast<char>(0x80 | (length & 0x7F));
  to += static_cast<char>(length);
}

// The field that starts at `at`; `at` moves past it.
std::string_view NextField(const std::string& texts, std::size_t& at) {
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    // Without the unsigned cast, a byte of 0x80 or more could turn negative where char is signed,
    // and would end the length too early. 0xAC, 0x02 reads back as 44 + (2 << 7) = 300.
    const auto byte = static_cast<unsigned char>(texts[at++]);
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if (byte < 0x80) break;
  }
  // A view into the buffer, not a copy: it holds as long as the texts stay unchanged.
  const std::string_view field(texts.data() + at, length);
  at += length;
  return field;
}

// Field f of record k; empty where the names file holds fewer of that field.
std::string_view FieldOf(const people::NameRecord& records, std::size_t f, std::size_t k) {
  const std::vector<std::string>& field = records.*kFields[f];
  // A missing value is packed as a zero length, so each record has all nine fields and a walk over
  // them stays in step.
  return k < field.size() ? std::string_view(field[k]) : std::string_view();
}

}  // namespace

void KeptRecords::Keep(const people::NameRecord& records) {
  const auto count = static_cast<std::size_t>(records.Count());
  // Their size first, so that the texts take one block of just that size.
  std::size_t size = 0;
  for (FieldMember member : kFields) {
    const std::vector<std::string>& field = records.*member;
    for (std::size_t k = 0; k < count; ++k) {
      // The same fallback as FieldOf, so that the size matches what the second loop appends.
      const std::size_t length = k < field.size() ? field[k].size() : 0;
      size += LengthBytes(length) + length;
    }
  }
  texts_.clear();
  texts_.reserve(size);
  starts_.clear();
  starts_.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    starts_.push_back(texts_.size());
    for (std::size_t f = 0; f < kFields.size(); ++f) {
      const std::string_view text = FieldOf(records, f, k);
      AppendLength(texts_, text.size());
      texts_ += text;
    }
  }
}

people::NameRecord KeptRecords::Record(int k) const {
  people::NameRecord record;
  std::size_t at = starts_[static_cast<std::size_t>(k)];
  // Each field's vector gets a single element, so the result is read at index 0, whatever k was.
  for (FieldMember field : kFields) (record.*field).emplace_back(NextField(texts_, at));
  return record;
}

std::string_view KeptRecords::Name(int k) const { return Field(k, kName); }

std::string_view KeptRecords::SexCode(int k) const { return Field(k, kSexCode); }

std::string_view KeptRecords::Field(int k, std::size_t field) const {
  std::size_t at = starts_[static_cast<std::size_t>(k)];
  std::string_view text = NextField(texts_, at);
  // Fields have no index of their own, so a later one is reached by stepping over those before it:
  // none for the sex code, one for the name.
  for (std::size_t f = 0; f < field; ++f) text = NextField(texts_, at);
  return text;
}

PersonCache::PersonCache(people::NameRecord& records, int dateOrder, std::string houseSystem, bool polarRule,
                         common::ChartSet base)
    : names_(records),
      dateOrder_(dateOrder),
      houseSystem_(std::move(houseSystem)),
      polarRule_(polarRule),
      base_(std::move(base)) {}

PersonCache::~PersonCache() {
  // The workers that shared the records are joined by now.
  for (std::atomic<Record*>& slot : records_) {
    // Records were built by placement new, so their destructors are called by hand. This body runs
    // before storage_ is destroyed, and so releases the first charts while their memory still
    // stands. A pointer got from FirstCharted must likewise be let go before the cache is.
    if (Record* record = slot.load(std::memory_order_relaxed)) record->~Record();
  }
}

void PersonCache::KeepRecordsAtStart() {
  start_.Keep(names_);
  // Atomics cannot be copied or moved, so a vector of the right size is built whole, its slots
  // null, and moved in.
  records_ = std::vector<std::atomic<Record*>>(static_cast<std::size_t>(start_.Count()));
}

PersonCache::Record& PersonCache::At(int k) {
  std::atomic<Record*>& slot = records_[static_cast<std::size_t>(k)];
  Record* record = slot.load(std::memory_order_acquire);
  if (record != nullptr) return *record;
  Record* made = new (storage_.Allocate(sizeof(Record), alignof(Record))) Record();
  // A thread that made it meanwhile wins; this one's is dropped (its room stays in the
  // storage).
  if (slot.compare_exchange_strong(record, made, std::memory_order_acq_rel, std::memory_order_acquire)) return *made;
  // The failed exchange has loaded the winner's pointer into record, so both threads return the
  // same one.
  made->~Record();
  return *record;
}

const PersonReading& PersonCache::First(int k) {
  Record& record = At(k);
  if (record.firstMade.load(std::memory_order_acquire)) return *record.first;
  std::lock_guard lock(record.mutex);
  // Checked again under the lock: another thread may have made the reading between the flag's test
  // and the lock.
  if (!record.first) {
    record.first = ReadFirst(k);
    record.firstMade.store(true, std::memory_order_release);
  }
  return *record.first;
}

ChartedPersonPtr PersonCache::FirstCharted(int k, chart::Ephemeris& ephemeris) {
  Record& record = At(k);
  if (record.firstChartedMade.load(std::memory_order_acquire)) return record.firstCharted;
  // Fetched before the lock is taken, because First may lock the same mutex, which is not
  // recursive.
  const PersonReading& reading = First(k);
  std::lock_guard lock(record.mutex);
  if (!record.firstCharted) {
    // Computed while the lock is held, so a second thread that needs this person waits rather than
    // computing it again; other persons have their own locks. Chart dereferences the reading's
    // data unchecked, so the person must have some.
    record.firstCharted = Chart(reading, std::string(start_.Name(k)), ephemeris, true);
    record.firstChartedMade.store(true, std::memory_order_release);
  }
  return record.firstCharted;
}

const ChartedPerson& PersonCache::FirstChart(int k, chart::Ephemeris& ephemeris) {
  Record& record = At(k);
  // Called for its effect; the pointer it returns is dropped, as the record holds its own.
  if (!record.firstChartedMade.load(std::memory_order_acquire)) FirstCharted(k, ephemeris);
  // Made once (the making published it) and kept for the run: read as it stands.
  return *record.firstCharted;
}

const PersonReading& PersonCache::NowRead(int k) {
  Record& record = At(k);
  const std::string& date = names_.NamesFileDates[static_cast<std::size_t>(k)];
  if (record.now == nullptr || record.now->date != date) {
    const PersonReading& first = First(k);
    // The live date is compared with the first reading's prepared date, not with the raw text kept
    // at the start.
    if (first.date == date) {
      record.now = &first;
    } else {
      // This frees any earlier re-read, so a reference got from Now must not be held across a
      // change of the date.
      record.reread = std::make_unique<PersonReading>(Read(names_, k));
      record.now = record.reread.get();
    }
    // The chart belonged to the former reading. If the person is back on the first one,
    // NowChartedMade takes the shared chart again without computing it.
    record.nowCharted.reset();
  }
  return *record.now;
}

const ChartedPersonPtr& PersonCache::NowChartedMade(int k, chart::Ephemeris& ephemeris) {
  const PersonReading& now = Now(k);
  Record& record = At(k);
  if (!record.nowCharted) {
    // Compared by address: Now hands out the first reading itself when the date matches, so equal
    // addresses mean that the shared chart fits.
    record.nowCharted = &now == &First(k)
                            ? FirstCharted(k, ephemeris)
                            : Chart(now, names_.NamesFileNames[static_cast<std::size_t>(k)], ephemeris, false);
  }
  return record.nowCharted;
}

PersonReading PersonCache::ReadFirst(int k) const {
  // The record as it stood at the start, its date prepared as its first loading does.
  people::NameRecord record = start_.Record(k);
  // The preparation rewrites the date in this private copy, at index 0, and leaves names_ as it
  // is.
  people::PrepareRecordDate(record, 0, dateOrder_);
  return Read(record, 0);
}

PersonReading PersonCache::Read(const people::NameRecord& records, int k) const {
  PersonReading reading;
  reading.date = records.NamesFileDates[static_cast<std::size_t>(k)];
  reading.data = people::BirthDataOfRecord(records, k, dateOrder_);
  reading.year = people::RecordBirthYear(records, k, dateOrder_);
  // Without data the three refusals keep their default of true. With data, polar can be true only
  // while the polar rule applies.
  if (reading.data) {
    reading.natalFails = chart::NatalChecksFail(*reading.data);
    reading.diurnalFails = chart::DiurnalChecksFail(*reading.data);
    reading.polar = polarRule_ && chart::AbovePolarLimit(*reading.data);
  }
  return reading;
}

ChartedPersonPtr PersonCache::Chart(const PersonReading& reading, const std::string& name,
                                    chart::Ephemeris& ephemeris, bool kept) {
  // Object and reference count share one allocation, so a kept chart lies wholly in the run's
  // storage.
  std::shared_ptr<ChartedPerson> charted =
      kept ? std::allocate_shared<ChartedPerson>(common::RunStorage::Allocator<ChartedPerson>(storage_))
           : std::make_shared<ChartedPerson>();
  charted->chart = chart::ComputePersonChart(ephemeris, *reading.data, dateOrder_, houseSystem_, base_);
  charted->shownDate = chart::FormatChartDate(charted->chart.input.DateText, dateOrder_);
  charted->name = name;
  charted->email = reading.data->Email;
  // Points keep their defaults when the chart failed, so chart.ok must be read before them.
  if (charted->chart.ok) charted->points = PersonPointsOf(charted->chart.current);
  return charted;
}

}  // namespace comparison
