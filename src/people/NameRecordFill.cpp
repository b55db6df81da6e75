/*
 * Turns one stored person into the texts and choices of an input window. Record texts are parsed
 * into a RecordTexts first, and the boxes are written only when that succeeds, so an unreadable
 * date changes no box. Signed longitudes and latitudes become unsigned degrees and minutes plus a
 * side. BirthDataOfRecord takes the same parsed texts but works out the hour rule itself, without
 * a window.
 */
#include "people/NameRecordFill.h"

#include <cctype>
#include <cmath>

#include "app/App.h"
#include "common/DateText.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"
#include "people/NameRecord.h"

namespace people {

std::string YearFirstDate(const std::string& date) {
  if (date.size() >= 5 && date[4] == ' ') return date;
  size_t blank = date.find(' ');
  if (blank == std::string::npos) return date;
  // The year is the last four characters; a shorter year brings a blank with it, which is stripped
  // next.
  std::string year = date.size() >= 4 ? date.substr(date.size() - 4) : date;
  size_t start = year.find_first_not_of(' ');
  year = start == std::string::npos ? std::string() : year.substr(start);
  std::string month = date.substr(blank + 1, 3);
  long day = std::lround(common::LeadingNumber(date.substr(0, blank)));
  std::string dd = common::PlainNumberText(static_cast<double>(day));
  if (dd.size() < 2) dd = "0" + dd;
  return year + " " + month + " " + dd;
}

void PrepareRecordDate(NameRecord& r, int k, int dateOrder) {
  if (dateOrder != 2 || k < 0 || k >= r.Count()) return;
  // Held by reference, so the rewritten date stays in the record for later reads.
  std::string& date = r.NamesFileDates[static_cast<size_t>(k)];
  date = YearFirstDate(date);
}

std::optional<int> RecordBirthYear(const NameRecord& r, int k, int dateOrder) {
  if (k < 0 || k >= r.Count()) return std::nullopt;
  auto date = common::ReadDate(r.NamesFileDates[static_cast<size_t>(k)], static_cast<common::DateOrder>(dateOrder));
  if (!date) return std::nullopt;
  return date->year;
}

double TwoPlaceFraction(double value) {
  // Rounding matters because 4.35 is stored slightly low: cutting off would give 34 where this
  // gives 35. The sign is kept, so callers pass the absolute value of a coordinate.
  return static_cast<double>(std::lround((value - std::trunc(value)) * 100));
}

namespace {

std::string Number(double value) { return common::PlainNumberText(value); }

std::optional<RecordTexts> ReadRecord(const NameRecord& r, int k, int dateOrder) {
  if (k < 0 || k >= r.Count()) return std::nullopt;
  size_t i = static_cast<size_t>(k);
  auto date = common::ReadDate(r.NamesFileDates[i], static_cast<common::DateOrder>(dateOrder));
  if (!date) return std::nullopt;
  RecordTexts t;
  t.month = Number(date->month);
  t.day = Number(date->day);
  t.year = Number(date->year);
  double time = common::LeadingNumber(r.NamesFileTimes[i]);
  // A time of 14.30 gives hour 14 and minute 30; the hour rule is applied later.
  t.hour = Number(std::trunc(time));
  t.minute = Number(TwoPlaceFraction(time));
  const std::string& ampm = r.NamesFileAmPm[i];
  // Just a single A or a means A.M.; an empty or longer field counts as P.M.
  t.am = ampm.size() == 1 && std::toupper(static_cast<unsigned char>(ampm[0])) == 'A';
  double longitude = common::LeadingNumber(r.NamesFileLongitudes[i]);
  t.longDeg = Number(std::fabs(std::trunc(longitude)));
  // Zero and above is west, below zero east: -13.25 becomes 13 degrees 25 minutes east. The side
  // is taken from the whole value, so -0.30 is still east although its degrees are 0.
  t.west = longitude >= 0;
  t.zone = Number(common::LeadingNumber(r.NamesFileTimeZones[i]));
  t.longMin = Number(TwoPlaceFraction(std::fabs(longitude)));
  double latitude = common::LeadingNumber(r.NamesFileLatitudes[i]);
  t.latDeg = Number(std::fabs(std::trunc(latitude)));
  t.north = latitude >= 0;
  t.latMin = Number(TwoPlaceFraction(std::fabs(latitude)));
  t.email = r.NamesFileEmails[i];
  t.name = r.NamesFileNames[i];
  return t;
}

// The order matters: the hour rule may select P.M., so the record's own A.M./P.M. choice follows
// the hour.
void Fill(const RecordTexts& t, BirthDataControls c, ui::TextBox& email) {
  c.month.SetText(t.month);
  c.day.SetText(t.day);
  c.year.SetText(t.year);
  c.hour.SetText(t.hour);
  c.minute.SetText(t.minute);
  (t.am ? c.am : c.pm).SetValue(true);
  c.longDeg.SetText(t.longDeg);
  (t.west ? c.west : c.east).SetValue(true);
  // Written after East/West because the zone's sign follows that choice.
  c.zone.SetText(t.zone);
  c.longMin.SetText(t.longMin);
  c.latDeg.SetText(t.latDeg);
  (t.north ? c.north : c.south).SetValue(true);
  c.latMin.SetText(t.latMin);
  email.SetText(t.email);
}

}  // namespace

std::optional<common::BirthData> BirthDataOfRecord(const NameRecord& r, int k, int dateOrder) {
  std::optional<RecordTexts> t = ReadRecord(r, k, dateOrder);
  if (!t) return std::nullopt;
  common::BirthData d;
  d.Month = t->month;
  d.Day = t->day;
  d.Year = t->year;
  // An hour of 14 becomes 2 here, while A.M./P.M. still comes from the record, as it does in Fill.
  d.Hour = HourRuleText(t->hour);
  d.Minute = t->minute;
  d.AM = t->am;
  d.TimeZone = t->zone;
  d.LongitudeDegrees = t->longDeg;
  d.LongitudeMinutes = t->longMin;
  d.East = !t->west;
  d.LatitudeDegrees = t->latDeg;
  d.LatitudeMinutes = t->latMin;
  d.South = !t->north;
  d.Email = t->email;
  return d;
}

std::optional<RecordTexts> ReadNameRecordToLoad(App& app, int k) {
  NameRecord& r = app.people.NameRecords;
  if (k < 0 || k >= r.Count()) return std::nullopt;
  // Must precede the read, which parses the stored text; the rewrite remains even if the read then
  // fails.
  PrepareRecordDate(r, k, app.shell.DateOrder);
  return ReadRecord(r, k, app.shell.DateOrder);
}

void WriteNameRecordIntoNatalInput(App& app, const RecordTexts& t) {
  app.inputD.txtName.SetText(t.name);
  Fill(t, app.inputD.Birth(), app.inputD.txtEmail);
  // Comes last because it may copy the natal time and place just written into the second window.
  ApplyUseNatalData(app);
}

void WriteNameRecordIntoDiurnalInput(App& app, const RecordTexts& t) {
  Fill(t, app.inputD1.Birth(), app.inputD1.txtDiurnalEmail);
}

bool LoadNameRecordIntoNatalInput(App& app, int k) {
  std::optional<RecordTexts> t = ReadNameRecordToLoad(app, k);
  if (!t) return false;
  WriteNameRecordIntoNatalInput(app, *t);
  return true;
}

bool LoadNameRecordIntoDiurnalInput(App& app, int k) {
  std::optional<RecordTexts> t = ReadNameRecordToLoad(app, k);
  if (!t) return false;
  WriteNameRecordIntoDiurnalInput(app, *t);
  return true;
}

}  // namespace people
