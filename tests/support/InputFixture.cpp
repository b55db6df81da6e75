#include "support/InputFixture.h"

#include "chart/ChartDriver.h"
#include "people/InputWindows.h"
#include "shell/OptionsFiles.h"

namespace testing_support {

InputTest::InputTest() {
  app->shell.OptionValues.slot[18] = 5;
  app->shell.OptionValues.slot[19] = 74;
  app->shell.OptionValues.slot[22] = 40;
  app->shell.OptionValues.slot[23] = 43;
  app->inputD.Show();  // its load fills both windows with the present moment and the home place
}

ComputedChartsTest::ComputedChartsTest() {
  shell::ReadOptionsFile(*app);
  shell::LoadWheelLayoutTables(*app);
  TypeNatal(kNatalBirth);
  TypeDiurnal(kSecondBirth);
  chart::CalcNatalAndDiurnalCharts(*app);
}

void InputTest::TypeNatal(const Birth& b, const char* name) {
  app->inputD.txtName.SetText(name);
  Type(b, app->inputD.Birth());
}

void InputTest::TypeDiurnal(const Birth& b) { Type(b, app->inputD1.Birth()); }

void InputTest::Type(const Birth& b, const people::BirthDataControls& c) { TypeBirth(b, c); }

void TypeBirth(const Birth& b, const people::BirthDataControls& c) {
  c.month.SetText(b.month);
  c.day.SetText(b.day);
  c.year.SetText(b.year);
  c.hour.SetText(b.hour);
  c.minute.SetText(b.minute);
  (b.am ? c.am : c.pm).SetValue(true);
  (b.east ? c.east : c.west).SetValue(true);
  c.zone.SetText(b.zone);
  c.longDeg.SetText(b.longDeg);
  c.longMin.SetText(b.longMin);
  c.latDeg.SetText(b.latDeg);
  c.latMin.SetText(b.latMin);
  (b.south ? c.south : c.north).SetValue(true);
}

}  // namespace testing_support
