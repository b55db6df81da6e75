#include "chart/BirthDataChecks.h"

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

int FailingRangeGroups(const common::BirthData& f, bool natal) {
  const bool failed[] = {
      Value(f.Month) > 12 || Value(f.Day) > 31 || Value(f.Year) > 2099,
      Value(f.Hour) > 12 || Value(f.Minute) > 59,
      Value(f.TimeZone) > 12 || Value(f.TimeZone) < -13,
      Value(f.LongitudeDegrees) > 180 || Value(f.LongitudeMinutes) > 59,
      natal && Value(f.LatitudeMinutes) > 59,
  };
  int count = 0;
  for (bool group : failed) count += group ? 1 : 0;
  return count;
}

bool AbovePolarLimit(const common::BirthData& f) {
  double degrees = Value(f.LatitudeDegrees);
  return degrees > 66 || (degrees == 66 && Value(f.LatitudeMinutes) > 0);
}

bool NatalChecksFail(const common::BirthData& data) {
  return FailingFilledGroups(data) > 0 || FailingRangeGroups(data, true) > 0;
}

bool DiurnalChecksFail(const common::BirthData& data) {
  return FailingFilledGroups(data) > 0 || FailingRangeGroups(data, false) > 0;
}

bool PolarCheckFails(App& app, const common::BirthData& data) {
  return !HousesWithoutPolarLimit(app) && AbovePolarLimit(data);
}

bool PolarRuleApplies(App& app) { return !HousesWithoutPolarLimit(app); }

namespace {

// The date group of the range checks fails on the year alone.
bool OnlyTheYearPastTheLimit(const common::BirthData& f) {
  return Value(f.Month) <= 12 && Value(f.Day) <= 31 && Value(f.Year) > 2099;
}

// A warning as a skip reason: its first sentence, which says what is wrong.
std::string WarningReason(const char* warning) {
  const std::string text = warning;
  return text.substr(0, text.find('.'));
}

std::string RangeReason(const common::BirthData& f, bool natal, const char* warning) {
  if (FailingRangeGroups(f, natal) == 0) return "";
  return OnlyTheYearPastTheLimit(f) ? kPastLastCheckedDate : WarningReason(warning);
}

}  // namespace

std::string RefusalReason(const common::BirthData& natal, const common::BirthData& diurnal, bool polarRule) {
  if (FailingFilledGroups(natal) > 0) return WarningReason(kNatalInputError);
  if (FailingFilledGroups(diurnal) > 0) return WarningReason(kDiurnalInputError);
  if (polarRule && (AbovePolarLimit(diurnal) || AbovePolarLimit(natal))) return WarningReason(kPolarLatitudeError);
  std::string reason = RangeReason(natal, true, kNatalInputError);
  return reason.empty() ? RangeReason(diurnal, false, kDiurnalInputError) : reason;
}

void CheckInputFilled(App& app) {
  Refuse(app, kNatalInputError, FailingFilledGroups(NatalData(app)));
  Refuse(app, kDiurnalInputError, FailingFilledGroups(DiurnalData(app)));
}

void CheckPolarLatitude(App& app) {
  if (HousesWithoutPolarLimit(app)) return;
  if (AbovePolarLimit(DiurnalData(app)) || AbovePolarLimit(NatalData(app))) Refuse(app, kPolarLatitudeError);
}

void CheckNatalRanges(App& app) { Refuse(app, kNatalInputError, FailingRangeGroups(NatalData(app), true)); }

void CheckDiurnalRanges(App& app) {
  Refuse(app, kDiurnalInputError, FailingRangeGroups(DiurnalData(app), false));
}

}  // namespace chart
