#pragma once
// One person of the names file written into an input window, field by field, so
// that the windows' own rules act on what has been written so far; and, without any
// window, what those writes leave in the boxes.

#include <optional>
#include <string>

#include "common/ChartTypes.h"

class App;

namespace people {

struct NameRecord;

// A stored date rewritten year first ("05 Mar 1960" becomes "1960 Mar 05"); a date
// already in that form (a blank in its fifth place) is returned as it is.
std::string YearFirstDate(const std::string& date);

// The two places after the point of a d.mm or h.mm value, as the loader reads the
// minutes (5.07 gives 7, 10.5 gives 50).
double TwoPlaceFraction(double value);

// What loading record k does to its stored date first: under date order 2 the date is
// rewritten year first (once; a rewritten date stays as it is).
void PrepareRecordDate(NameRecord& records, int k, int dateOrder);

// The birth year of record k as its date reads; nothing when k is no record or its
// date cannot be read.
std::optional<int> RecordBirthYear(const NameRecord& records, int k, int dateOrder);

// What either loader leaves in a window's birth data boxes for record k (its date
// already prepared): the texts after the hour rule, A.M. or P.M. from the A/P field,
// the zone as stored (written after East/West), the place's sides, and the e-mail.
// Nothing when k is no record or its date cannot be read.
std::optional<common::BirthData> BirthDataOfRecord(const NameRecord& records, int k, int dateOrder);

// The texts and choices a loader writes for a record, in the order it writes them.
struct RecordTexts {
  std::string name;
  std::string month, day, year;
  std::string hour;  // before the hour rule
  std::string minute;
  bool am = false;
  std::string longDeg;
  bool west = true;
  std::string zone;
  std::string longMin;
  std::string latDeg;
  bool north = true;
  std::string latMin;
  std::string email;
};

// A load in two steps, so that a record that cannot be read leaves every box as it
// was: person k read (its date prepared first, as a load does), then written.
// Nothing when k is no record or its date cannot be read.
std::optional<RecordTexts> ReadNameRecordToLoad(App& app, int k);
// The natal window's boxes, then chart 2 from the natal data or the present moment.
void WriteNameRecordIntoNatalInput(App& app, const RecordTexts& texts);
// The second-chart window's boxes (no name).
void WriteNameRecordIntoDiurnalInput(App& app, const RecordTexts& texts);

// Person k into the natal window, then chart 2 from the natal data or the present
// moment; false, with nothing written, when k is no record or its date cannot be read.
bool LoadNameRecordIntoNatalInput(App& app, int k);
// Person k into the second-chart window (no name); false as above.
bool LoadNameRecordIntoDiurnalInput(App& app, int k);

}  // namespace people
