/*
 * Builds input windows that hold known births, and cases for typing into them. The constructors
 * run from base to derived: InputTest sets options and shows the window, then ComputedChartsTest
 * reads the files, types both births over what the load filled in and computes. All typing ends in
 * TypeBirth, which works on whichever window's controls it is given.
 */
#include "support/InputFixture.h"

#include "chart/ChartDriver.h"
#include "people/InputWindows.h"
#include "shell/OptionsFiles.h"
#include "wheels/GraphWindow.h"

namespace testing_support {

InputTest::InputTest() {
  // Set before Show, whose load fills the windows.
  app->shell.OptionValues.Set(18, 5);
  app->shell.OptionValues.Set(19, 74);
  app->shell.OptionValues.Set(22, 40);
  app->shell.OptionValues.Set(23, 43);
  app->inputD.Show();  // its load fills both windows with the present moment and the home place
}

ComputedChartsTest::ComputedChartsTest() {
  shell::ReadOptionsFile(*app);
  shell::LoadWheelLayoutTables(*app);
  TypeNatal(kNatalBirth);
  TypeDiurnal(kSecondBirth);
  // Comes last, since the births must be in the boxes before the charts are computed.
  chart::CalcNatalAndDiurnalCharts(*app);
}

void InputTest::TypeNatal(const Birth& b, const char* name) {
  app->inputD.txtName.SetText(name);
  Type(b, app->inputD.Birth());
}

void InputTest::TypeDiurnal(const Birth& b) { Type(b, app->inputD1.Birth()); }

void InputTest::ShowSmallGraph() {
  comparison::ResultList& list = app->comparison.Results;
  // The count of 3 leaves out the empty fourth entry.
  list.ResultLines = {"  05 Mar 2024: 3", "  06 Mar 2024: -1", "  07 Mar 2024: 2", ""};
  list.ResultLineCount = 3;
  app->wheels.GraphRun = {2, 4, 0, 5};
  app->chart.NatalName = "Ann";
  app->graphWindow.ShowGraph();
}

void InputTest::Type(const Birth& b, const people::BirthDataControls& c) { TypeBirth(b, c); }

// Sets just the chosen button of each pair to true: kSecondBirth picks pm, east and north.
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

// The cases hold references to the boxes of w, so w must outlive them. Typing 12 over a selected
// "1" first gives "1" again, no change, then "12": one change. Over "11" it gives "1", then "12":
// two.
std::vector<TypingOverSelection> TypingOverSelectionCases(people::NatalInputWindow& w) {
  return {
      {"hour 12", w.txtBirthHour, "1", "12", "12", 1},
      {"hour 10", w.txtBirthHour, "1", "10", "10", 1},
      {"hour 11", w.txtBirthHour, "1", "11", "11", 1},
      {"day 15", w.txtDay, "1", "15", "15", 1},
      {"day 52", w.txtDay, "5", "52", "52", 1},
      {"zone 35", w.txtTZ, "3", "35", "35", 1},
      {"name AB", w.txtName, "A", "AB", "AB", 1},
      {"paste A, then B", w.txtName, "A", "^VB", "AB", 1},
      {"day 12 over 11", w.txtDay, "11", "12", "12", 2},
      {"minute 20 over 25", w.txtBirthMinute, "25", "20", "20", 2},
  };
}

}  // namespace testing_support
