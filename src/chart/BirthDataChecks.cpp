#include "chart/BirthDataChecks.h"

#include <chrono>
#include <cmath>

#include "app/App.h"
#include "chart/SkipReason.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"
#include "shell/MainWindow.h"

namespace chart {

namespace {

common::BirthData NatalData(App& app) { return people::BirthDataOf(app.inputD.Birth()); }
common::BirthData DiurnalData(App& app) { return people::BirthDataOf(app.inputD1.Birth()); }

// A field's value: the number at the start of its text, 0 when there is none.
double Value(const std::string& text) { return common::LeadingNumber(text); }

// A failing group sets the flag; the box is shown only outside a batch run.
void Refuse(App& app, const char* message, int groups = 1) {
  for (int g = 0; g < groups; ++g) {
    app.chart.InputErrorFlag = 1;
    if (app.shell.RunMode.BatchMode == 1) continue;
    ui::ShowMessage(app.platform, message, ui::MsgIcon::Information, "Warning!");
  }
}

bool HousesWithoutPolarLimit(App& app) {
  return app.mainWindow.mnuHouseMeridian.Checked() || app.mainWindow.mnuHouseMorinus.Checked();
}

// The number of days of a month in the Julian or the Gregorian calendar. A year's month
// lengths follow from its place in its calendar's leap-year cycle (4 years in the
// Julian calendar, 400 in the Gregorian one); the Gregorian year at the same place of
// the cycle that begins with 2000 has the same lengths, and the standard library
// knows them.
unsigned DaysInMonth(double year, unsigned month, bool julian) {
  const double cycle = julian ? 4.0 : 400.0;
  double place = std::fmod(std::floor(year), cycle);
  if (place < 0) place += cycle;
  const std::chrono::year sameLengths{2000 + static_cast<int>(place)};
  const std::chrono::year_month_day_last last{sameLengths, std::chrono::month_day_last{std::chrono::month{month}}};
  return static_cast<unsigned>(last.day());
}

// A month outside 1 to 12 is the month check's fault, not this one's.
bool NoSuchDay(const common::BirthData& f) {
  return DateNamesNoDay(std::floor(Value(f.Year)), std::floor(Value(f.Month)), Value(f.Day));
}

// Latitude above the given degrees, 00 minutes (the sign plays no part).
bool LatitudeAbove(const common::BirthData& f, double limitDegrees) {
  const double degrees = Value(f.LatitudeDegrees);
  return degrees > limitDegrees || (degrees == limitDegrees && Value(f.LatitudeMinutes) > 0);
}

}  // namespace

int FailingFilledGroups(const common::BirthData& f) {
  const bool failed[] = {
      Value(f.Month) == 0 || Value(f.Day) == 0 || Value(f.Year) == 0,
      f.Month.empty() || f.Day.empty() || f.Year.empty(),
      f.Hour.empty() || f.Minute.empty() || f.TimeZone.empty(),
      f.LongitudeDegrees.empty() || f.LongitudeMinutes.empty(),
      f.LatitudeDegrees.empty() || f.LatitudeMinutes.empty(),
      Value(f.TimeZone) < -2 && !f.East,
  };
  int count = 0;
  for (bool group : failed) count += group ? 1 : 0;
  return count;
}

int FailingRangeGroups(const common::BirthData& f) {
  const bool failed[] = {
      Value(f.Month) > 12 || Value(f.Day) > 31 || Value(f.Year) > 2099 || NoSuchDay(f),
      Value(f.Hour) > 12 || Value(f.Minute) > 59,
      Value(f.TimeZone) > 12 || Value(f.TimeZone) < -13,
      Value(f.LongitudeDegrees) > 180 || Value(f.LongitudeMinutes) > 59,
      Value(f.LatitudeMinutes) > 59 || LatitudeAbove(f, 90),
  };
  int count = 0;
  for (bool group : failed) count += group ? 1 : 0;
  return count;
}

bool AbovePolarLimit(const common::BirthData& f) { return LatitudeAbove(f, 66); }

bool NatalChecksFail(const common::BirthData& data) {
  return FailingFilledGroups(data) > 0 || FailingRangeGroups(data) > 0;
}

bool DiurnalChecksFail(const common::BirthData& data) { return NatalChecksFail(data); }

bool PolarCheckFails(App& app, const common::BirthData& data) {
  return !HousesWithoutPolarLimit(app) && AbovePolarLimit(data);
}

bool PolarRuleApplies(App& app) { return !HousesWithoutPolarLimit(app); }

namespace {

// The date group of the range checks fails on the year alone: the date names a day,
// of a year after 2099.
bool OnlyTheYearPastTheLimit(const common::BirthData& f) {
  return Value(f.Month) <= 12 && Value(f.Day) <= 31 && !NoSuchDay(f) && Value(f.Year) > 2099;
}

// A warning as a skip reason: its first sentence, which says what is wrong.
std::string WarningReason(const char* warning) {
  const std::string text = warning;
  return text.substr(0, text.find('.'));
}

std::string RangeReason(const common::BirthData& f, const char* warning) {
  if (FailingRangeGroups(f) == 0) return "";
  return OnlyTheYearPastTheLimit(f) ? kPastLastCheckedDate : WarningReason(warning);
}

}  // namespace

std::string RefusalReason(const common::BirthData& natal, const common::BirthData& diurnal, bool polarRule) {
  if (FailingFilledGroups(natal) > 0) return WarningReason(kNatalInputError);
  if (FailingFilledGroups(diurnal) > 0) return WarningReason(kDiurnalInputError);
  if (polarRule && (AbovePolarLimit(diurnal) || AbovePolarLimit(natal))) return WarningReason(kPolarLatitudeError);
  std::string reason = RangeReason(natal, kNatalInputError);
  return reason.empty() ? RangeReason(diurnal, kDiurnalInputError) : reason;
}

void CheckInputFilled(App& app) {
  Refuse(app, kNatalInputError, FailingFilledGroups(NatalData(app)));
  Refuse(app, kDiurnalInputError, FailingFilledGroups(DiurnalData(app)));
}

void CheckPolarLatitude(App& app) {
  if (HousesWithoutPolarLimit(app)) return;
  if (AbovePolarLimit(DiurnalData(app)) || AbovePolarLimit(NatalData(app))) Refuse(app, kPolarLatitudeError);
}

void CheckNatalRanges(App& app) { Refuse(app, kNatalInputError, FailingRangeGroups(NatalData(app))); }

void CheckDiurnalRanges(App& app) { Refuse(app, kDiurnalInputError, FailingRangeGroups(DiurnalData(app))); }

bool DateNamesNoDay(double year, double month, double day) {
  if (month < 1 || month > 12) return false;
  if (year == 1582 && month == 10 && day >= 5 && day < 15) return true;
  const bool julian = year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day < 15)));
  return day > DaysInMonth(year, static_cast<unsigned>(month), julian);
}

}  // namespace chart
