#include "people/NameRecordFill.h"

#include <cctype>
#include <cmath>

#include "app/App.h"
#include "common/DateText.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"

namespace people {

std::string YearFirstDate(const std::string& date) {
  if (date.size() >= 5 && date[4] == ' ') return date;
  size_t blank = date.find(' ');
  if (blank == std::string::npos) return date;
  std::string year = date.size() >= 4 ? date.substr(date.size() - 4) : date;
  size_t start = year.find_first_not_of(' ');
  year = start == std::string::npos ? std::string() : year.substr(start);
  std::string month = date.substr(blank + 1, 3);
  long day = std::lround(common::LeadingNumber(date.substr(0, blank)));
  std::string dd = common::PlainNumberText(static_cast<double>(day));
  if (dd.size() < 2) dd = "0" + dd;
  return year + " " + month + " " + dd;
}

namespace {

std::string Number(double value) { return common::PlainNumberText(value); }

// The two places after the point of a d.mm or h.mm value (5.07 gives 7, 10.5 gives 50).
double TwoPlaceFraction(double value) {
  return static_cast<double>(std::lround((value - std::trunc(value)) * 100));
}

bool Fill(App& app, int k, BirthDataControls c, ui::TextBox& email) {
  NameRecord& r = app.people.NameRecords;
  if (k < 0 || k >= r.Count()) return false;
  size_t i = static_cast<size_t>(k);
  if (app.shell.DateOrder == 2) r.NamesFileDates[i] = YearFirstDate(r.NamesFileDates[i]);
  auto date = common::ReadDate(r.NamesFileDates[i], static_cast<common::DateOrder>(app.shell.DateOrder));
  if (!date) return false;
  c.month.SetText(Number(date->month));
  c.day.SetText(Number(date->day));
  c.year.SetText(Number(date->year));

  double time = common::LeadingNumber(r.NamesFileTimes[i]);
  c.hour.SetText(Number(std::trunc(time)));
  c.minute.SetText(Number(TwoPlaceFraction(time)));
  std::string ampm = r.NamesFileAmPm[i];
  bool am = ampm.size() == 1 && std::toupper(static_cast<unsigned char>(ampm[0])) == 'A';
  (am ? c.am : c.pm).SetValue(true);

  double longitude = common::LeadingNumber(r.NamesFileLongitudes[i]);
  c.longDeg.SetText(Number(std::fabs(std::trunc(longitude))));
  (longitude >= 0 ? c.west : c.east).SetValue(true);
  c.zone.SetText(Number(common::LeadingNumber(r.NamesFileTimeZones[i])));
  c.longMin.SetText(Number(TwoPlaceFraction(std::fabs(longitude))));

  double latitude = common::LeadingNumber(r.NamesFileLatitudes[i]);
  c.latDeg.SetText(Number(std::fabs(std::trunc(latitude))));
  (latitude >= 0 ? c.north : c.south).SetValue(true);
  c.latMin.SetText(Number(TwoPlaceFraction(std::fabs(latitude))));
  email.SetText(r.NamesFileEmails[i]);
  return true;
}

}  // namespace

bool LoadNameRecordIntoNatalInput(App& app, int k) {
  NameRecord& r = app.people.NameRecords;
  if (k < 0 || k >= r.Count()) return false;
  app.inputD.txtName.SetText(r.NamesFileNames[static_cast<size_t>(k)]);
  if (!Fill(app, k, app.inputD.Birth(), app.inputD.txtEmail)) return false;
  if (app.inputD1.chkNatOrNow.Value() == 1) {
    CopyNatalPlaceToDiurnal(app);
  } else {
    SetDiurnalToNow(app);
  }
  return true;
}

bool LoadNameRecordIntoDiurnalInput(App& app, int k) {
  return Fill(app, k, app.inputD1.Birth(), app.inputD1.txtDiurnalEmail);
}

}  // namespace people
