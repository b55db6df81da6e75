#include "search/DayListRuns.h"

#include <string>

#include "app/App.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "search/SearchRun.h"
#include "wheels/GraphCapture.h"
#include "wheels/GraphWindow.h"

namespace search {

namespace {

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
  if (!StartDayRun(app)) return;
  DayListModes modes(app, false, false);
  ScanDays(app);
}

void RunGraphRun(App& app, bool quickScore) {
  AskStartingYear(app, app.inputD1.txtDiurnalYear.Text());
  if (!StartDayRun(app)) return;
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
