#include "chart/ChartDriver.h"

#include <utility>

#include "app/App.h"
#include "chart/BirthDataChecks.h"
#include "chart/Ephemeris.h"
#include "chart/HousePlacement.h"
#include "chart/InputTransfer.h"
#include "chart/JulianDay.h"
#include "chart/PersonChart.h"
#include "chart/ReportHeadings.h"
#include "common/OptionReads.h"
#include "comparison/CompareCosmodynes.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/TimeZoneList.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "shell/SmallWindows.h"

namespace chart {

std::string CheckedHouseSystemCode(App& app) {
  shell::MainWindow& m = app.mainWindow;
  const std::pair<ui::MenuItem*, const char*> codes[] = {
      {&m.mnuHouseRegiomontanus, "R"}, {&m.mnuHouseKoch, "K"},      {&m.mnuHouseCampanus, "C"},
      {&m.mnuHousePorphyry, "O"},      {&m.mnuHouseEqualAsc, "EA"}, {&m.mnuHouseEqualMC, "EM"},
      {&m.mnuHouseMeridian, "M"},      {&m.mnuHouseMorinus, "I"},   {&m.mnuHouseAntique, "Q"},
  };
  for (const auto& [item, code] : codes) {
    if (item->Checked()) return code;
  }
  return "P";
}

double TwentyFourHour(double hour, bool am) {
  if (am) return hour == 12 ? 0 : hour;
  return hour == 12 ? hour : hour + 12;
}

namespace {

// A refused computation puts back the chart state of the previous one, so that every
// report, wheel and run still reads one pair of charts with its own names and data;
// only the refusal itself (the flag and the library's text) stays.
void KeepPreviousCharts(App& app, State previous) {
  previous.InputErrorFlag = app.chart.InputErrorFlag;
  previous.LastEphemerisError = app.chart.LastEphemerisError;
  app.chart = std::move(previous);
}

// After a refusal the user gets both input windows and the names window back, the
// boxes holding what was typed, so the data can be corrected and tried again (the
// caller may have hidden them; the Input menu would bring them back too, but the user
// should not have to look for them). They come back behind the window that took the
// keys when the refusal's box closed. A batch run carries on with its own windows.
void ReturnToInput(App& app) {
  if (app.shell.RunMode.BatchMode == 1) return;
  app.inputD.ShowBehind();
  app.inputD1.ShowBehind();
  app.names.ShowBehind();
}

// The input checks refused the data; their messages have been shown.
void StopOnRefusedInput(App& app, State previous) {
  KeepPreviousCharts(app, std::move(previous));
  ReturnToInput(app);
}

// The ephemeris refused a chart: the computation stops. Interactively the user is
// told once and gets the input windows back; a batch run reports it in its own way.
void StopOnEphemerisError(App& app, State previous) {
  app.chart.InputErrorFlag = 1;
  KeepPreviousCharts(app, std::move(previous));
  if (app.shell.RunMode.BatchMode == 1) return;
  app.platform.SetPointer(ui::Pointer::Default);
  ui::ShowMessage(app.platform, app.chart.LastEphemerisError, ui::MsgIcon::Exclamation, "Warning!");
  ReturnToInput(app);
}

}  // namespace

void CalcNatalAndDiurnalCharts(App& app) {
  State& s = app.chart;
  people::NatalInputWindow& natal = app.inputD;
  people::DiurnalInputWindow& diurnal = app.inputD1;
  State previous = s;

  // The angles choice, then every check of both windows; a refused input keeps the
  // previous charts.
  s.AnglesOption = diurnal.Option1.Value() ? 0 : (diurnal.Option2.Value() ? 1 : 2);
  s.InputErrorFlag = 0;
  s.LastEphemerisError.clear();
  CheckInputFilled(app);
  CheckPolarLatitude(app);
  CheckNatalRanges(app);
  CheckDiurnalRanges(app);
  if (s.InputErrorFlag == 1) return StopOnRefusedInput(app, std::move(previous));

  // The input windows go away and both windows' data are read; each chart is then
  // computed from what its window holds, as the batch runs compute a person.
  app.platform.SetPointer(ui::Pointer::Hourglass);
  natal.Hide();
  diurnal.Hide();
  app.names.Hide();
  app.geograph.Hide();
  app.params.Hide();
  const std::string natalName = natal.txtName.Text();
  const std::string houseSystem = CheckedHouseSystemCode(app);
  const int dateOrder = app.shell.DateOrder;
  PersonChart natalChart = ComputePersonChart(app.ephemeris, people::BirthDataOf(natal.Birth()), dateOrder,
                                              houseSystem, s.CurrentChart);
  if (!natalChart.ok) {
    s.LastEphemerisError = natalChart.errorText;
    return StopOnEphemerisError(app, std::move(previous));
  }
  PersonChart secondChart = ComputePersonChart(app.ephemeris, people::BirthDataOf(diurnal.Birth()),
                                               dateOrder, houseSystem, natalChart.current);
  if (!secondChart.ok) {
    s.LastEphemerisError = secondChart.errorText;
    return StopOnEphemerisError(app, std::move(previous));
  }
  bool batch = app.shell.RunMode.BatchMode == 1;
  if (!batch) app.platform.SetPointer(ui::Pointer::Default);
  KeepComputedCharts(app, natalName, natalChart, secondChart);

  // The standard report: the heading and the comparison of the two charts.
  if (!batch) {
    if (diurnal.chk2ndPerson.Value() == 1) {
      PrintSecondPersonReportHeading(app);
    } else {
      PrintNatalReportHeading(app);
    }
    app.platform.SetPointer(ui::Pointer::Hourglass);
    comparison::CompareCosmodynes(app);
    app.platform.SetPointer(ui::Pointer::Default);
    shell::ShowOutputPage(app);
  }

  // With its option set, the data buffer is emptied after every computation.
  if (Slot::On(app.shell.OptionValues, Slot::Switch::EmptyReportAfterChart))
    shell::EmptyDataBuffer(app.shell.Report);
}

void HideInputWindows(App& app) {
  app.inputD.Hide();
  app.inputD1.Hide();
  app.names.Hide();
  app.geograph.Hide();
  app.params.Hide();
  app.timeZone.Unload();
  app.tipWindow.Unload();
}

void ComputeIntoEmptyReport(App& app) {
  shell::EmptyDataBuffer(app.shell.Report);
  shell::EmptyPageBuffer(app.shell.Report);
  CalcNatalAndDiurnalCharts(app);
}

void HideInputAndEmptyReport(App& app) {
  HideInputWindows(app);
  shell::EmptyDataBuffer(app.shell.Report);
  shell::EmptyPageBuffer(app.shell.Report);
}

void HideInputAndCompute(App& app) {
  HideInputWindows(app);
  ComputeIntoEmptyReport(app);
}

}  // namespace chart
