#include "search/DayListRuns.h"

#include <string>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "search/SearchRun.h"
#include "shell/ReportBuffer.h"
#include "wheels/GraphCapture.h"
#include "wheels/GraphWindow.h"

namespace search {

namespace {

// Chart 2's date becomes the natal month and day in the year answered; an empty
// answer (or Cancel) keeps it.
void AskStartingYear(App& app, const std::string& defaultYear) {
  std::string year = app.platform.InputBox(kStartingYearPrompt, kStartingYearTitle, defaultYear);
  if (year.empty()) return;
  people::DiurnalInputWindow& d1 = app.inputD1;
  d1.txtDiurnalMonth.SetText(app.inputD.txtMonth.Text());
  d1.txtDiurnalDay.SetText(app.inputD.txtDay.Text());
  d1.txtDiurnalYear.SetText(year);
}

// The start: the windows away, both report buffers emptied, the comparison of the
// start date computed and shown. False when the driver refused the typed data (its
// warnings shown): then no day is scanned, never around the charts computed before.
bool StartDayList(App& app) {
  chart::HideInputWindows(app);
  shell::EmptyDataBuffer(app.shell.Report);
  shell::EmptyPageBuffer(app.shell.Report);
  chart::CalcNatalAndDiurnalCharts(app);
  return app.chart.InputErrorFlag == 0;
}

// The run's modes for its length, cleared on every exit.
class DayListModes {
 public:
  DayListModes(App& app, bool graph, bool quickScore) : flags_(app.shell.RunMode) {
    flags_.DayListMode = 1;
    flags_.GraphRunMode = graph ? 1 : 0;
    flags_.QuickScoreMode = quickScore ? 1 : 0;
  }
  ~DayListModes() {
    flags_.DayListMode = 0;
    flags_.GraphRunMode = 0;
    flags_.QuickScoreMode = 0;
  }
  DayListModes(const DayListModes&) = delete;
  DayListModes& operator=(const DayListModes&) = delete;

 private:
  common::RunModeFlags& flags_;
};

void ScanDays(App& app) {
  comparison::EmptyResultList(app.comparison.Results);
  app.wheels.GraphRun.DayLineCount = 0;
  PrepareSearchRun(app);
  RunCriteriaSearch(app);
}

// The fixed values Best Days for You leaves on every exit.
class BestDaysForYouSettings {
 public:
  explicit BestDaysForYouSettings(App& app) : app_(app) {
    app_.inputD1.Option1.SetValue(true);
    app_.params.Check21.SetValue(1);
    app_.names.Text1.SetText("0");
  }
  ~BestDaysForYouSettings() {
    try {
      app_.inputD1.Option2.SetValue(true);
      app_.params.Check21.SetValue(0);
      app_.names.Text1.SetText("40");
    } catch (...) {
    }
  }
  BestDaysForYouSettings(const BestDaysForYouSettings&) = delete;
  BestDaysForYouSettings& operator=(const BestDaysForYouSettings&) = delete;

 private:
  App& app_;
};

}  // namespace

void RunBestDaysForYou(App& app) {
  BestDaysForYouSettings settings(app);
  AskStartingYear(app, app.inputD.txtYear.Text());
  if (!StartDayList(app)) return;
  DayListModes modes(app, false, false);
  ScanDays(app);
}

void RunGraphRun(App& app, bool quickScore) {
  AskStartingYear(app, app.inputD1.txtDiurnalYear.Text());
  if (!StartDayList(app)) return;
  {
    DayListModes modes(app, true, quickScore);
    ScanDays(app);
  }
  wheels::State::GraphRunSettings& graph = app.wheels.GraphRun;
  graph.WideGraphScale = quickScore ? 0 : 1;
  graph.GraphXShift = quickScore ? 5 : -15;
  app.graphWindow.Unload();
  app.graphWindow.ShowGraph();
  wheels::CaptureGraph(app, quickScore ? "t" : "g");
}

}  // namespace search
