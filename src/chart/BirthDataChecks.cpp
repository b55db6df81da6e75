#include "chart/BirthDataChecks.h"

#include "app/App.h"
#include "common/NumberText.h"
#include "people/InputWindows.h"
#include "shell/MainWindow.h"

namespace chart {

namespace {

// The texts of one window's birth data boxes.
struct Fields {
  const std::string& month;
  const std::string& day;
  const std::string& year;
  const std::string& hour;
  const std::string& minute;
  const std::string& zone;
  const std::string& longDeg;
  const std::string& longMin;
  const std::string& latDeg;
  const std::string& latMin;
  bool west;
};

// The texts of one input window's birth data boxes (InputD or InputD1).
Fields FieldsOf(const people::BirthDataControls& c) {
  return {c.month.Text(),  c.day.Text(),    c.year.Text(),    c.hour.Text(),
          c.minute.Text(), c.zone.Text(),   c.longDeg.Text(), c.longMin.Text(),
          c.latDeg.Text(), c.latMin.Text(), c.west.Value()};
}

Fields NatalFields(App& app) { return FieldsOf(app.inputD.Birth()); }
Fields DiurnalFields(App& app) { return FieldsOf(app.inputD1.Birth()); }

// A field's value: the number at the start of its text, 0 when there is none.
double Value(const std::string& text) { return common::LeadingNumber(text); }

void Refuse(App& app, const char* message) {
  app.chart.InputErrorFlag = 1;
  ui::ShowMessage(app.platform, message, ui::MsgIcon::Information, "Warning!");
}

void CheckFilled(App& app, const Fields& f, const char* message) {
  const bool failed[] = {
      Value(f.month) == 0 || Value(f.day) == 0 || Value(f.year) == 0,
      f.month.empty() || f.day.empty() || f.year.empty(),
      f.hour.empty() || f.minute.empty() || f.zone.empty(),
      f.longDeg.empty() || f.longMin.empty(),
      f.latDeg.empty() || f.latMin.empty(),
      Value(f.zone) < -2 && f.west,
  };
  for (bool group : failed) {
    if (group) Refuse(app, message);
  }
}

// Groups 1 to 4 for both windows; the natal window also has group 5.
void CheckRanges(App& app, const Fields& f, bool withLatitudeMinutes, const char* message) {
  const bool failed[] = {
      Value(f.month) > 12 || Value(f.day) > 31 || Value(f.year) > 2099,
      Value(f.hour) > 12 || Value(f.minute) > 59,
      Value(f.zone) > 12 || Value(f.zone) < -13,
      Value(f.longDeg) > 180 || Value(f.longMin) > 59,
      withLatitudeMinutes && Value(f.latMin) > 59,
  };
  for (bool group : failed) {
    if (group) Refuse(app, message);
  }
}

bool TooFarFromTheEquator(const Fields& f) {
  double degrees = Value(f.latDeg);
  return degrees > 66 || (degrees == 66 && Value(f.latMin) > 0);
}

}  // namespace

void CheckInputFilled(App& app) {
  CheckFilled(app, NatalFields(app), kNatalInputError);
  CheckFilled(app, DiurnalFields(app), kDiurnalInputError);
}

void CheckPolarLatitude(App& app) {
  if (app.mainWindow.mnuHouseMeridian.Checked() || app.mainWindow.mnuHouseMorinus.Checked()) return;
  if (TooFarFromTheEquator(DiurnalFields(app)) || TooFarFromTheEquator(NatalFields(app))) {
    Refuse(app, kPolarLatitudeError);
  }
}

void CheckNatalRanges(App& app) { CheckRanges(app, NatalFields(app), true, kNatalInputError); }

void CheckDiurnalRanges(App& app) { CheckRanges(app, DiurnalFields(app), false, kDiurnalInputError); }

}  // namespace chart
