#include "support/InputFixture.h"

namespace testing_support {

InputTest::InputTest() {
  app->shell.OptionValues.slot[18] = 5;
  app->shell.OptionValues.slot[19] = 74;
  app->shell.OptionValues.slot[22] = 40;
  app->shell.OptionValues.slot[23] = 43;
  app->inputD.Show();  // its load fills both windows with the present moment and the home place
}

void InputTest::TypeNatal(const Birth& b, const char* name) {
  people::NatalInputWindow& w = app->inputD;
  w.txtName.SetText(name);
  w.txtMonth.SetText(b.month);
  w.txtDay.SetText(b.day);
  w.txtYear.SetText(b.year);
  w.txtBirthHour.SetText(b.hour);
  w.txtBirthMinute.SetText(b.minute);
  (b.am ? w.optAM : w.optPM).SetValue(true);
  (b.east ? w.optEast : w.optWest).SetValue(true);
  w.txtTZ.SetText(b.zone);
  w.txtLongDeg.SetText(b.longDeg);
  w.txtLongMin.SetText(b.longMin);
  w.txtLatDeg.SetText(b.latDeg);
  w.txtLatMin.SetText(b.latMin);
  (b.south ? w.optSouth : w.optNorth).SetValue(true);
}

void InputTest::TypeDiurnal(const Birth& b) {
  people::DiurnalInputWindow& w = app->inputD1;
  w.txtDiurnalMonth.SetText(b.month);
  w.txtDiurnalDay.SetText(b.day);
  w.txtDiurnalYear.SetText(b.year);
  w.txtDiurnalHour.SetText(b.hour);
  w.txtDiurnalMinute.SetText(b.minute);
  (b.am ? w.optDiurnalAM : w.optDiurnalPM).SetValue(true);
  (b.east ? w.optDiurnalEast : w.optDiurnalWest).SetValue(true);
  w.txtDiurnalTZ.SetText(b.zone);
  w.txtDiurnalLongDeg.SetText(b.longDeg);
  w.txtDiurnalLongMin.SetText(b.longMin);
  w.txtDiurnalLatDeg.SetText(b.latDeg);
  w.txtDiurnalLatMin.SetText(b.latMin);
  (b.south ? w.optDiurnalSouth : w.optDiurnalNorth).SetValue(true);
}

}  // namespace testing_support
