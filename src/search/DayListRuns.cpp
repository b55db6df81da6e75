#include "search/DayListRuns.h"

#include <cstdint>
#include <optional>
#include <string>

#include "app/App.h"
#include "chart/EphemerisWorker.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "search/SearchRun.h"
#include "shell/ControlValues.h"
#include "shell/ScopedFlag.h"
#include "wheels/GraphCapture.h"
#include "wheels/GraphWindow.h"

namespace search {

namespace {

// The run's modes for its length, put back on every exit.
struct DayListModes {
  DayListModes(App& app, bool graph, bool quickScore)
      : dayList(app.shell.RunMode, &common::RunModeFlags::DayListMode),
        graphRun(app.shell.RunMode, &common::RunModeFlags::GraphRunMode, graph ? 1 : 0),
        quick(app.shell.RunMode, &common::RunModeFlags::QuickScoreMode, quickScore ? 1 : 0) {}
  shell::ScopedFlag dayList;
  shell::ScopedFlag graphRun;
  shell::ScopedFlag quick;
};

void ScanDays(App& app, std::int16_t lastDayIndex) {
  comparison::EmptyResultList(app.comparison.Results);
  app.wheels.GraphRun.DayLineCount = 0;
  PrepareSearchRun(app);
  SearchRunOptions options;
  options.lastDayIndex = lastDayIndex;
  RunCriteriaSearch(app, options);
}

}  // namespace

void RunBestDaysForYou(App& app) {
  const std::optional<DayRunStart> start = AskStartingYear(app, app.inputD.txtYear.Text());
  if (!start) return;
  // A limit of open files too low for the workers ends the run before it changes anything.
  chart::CheckOneEphemerisWorkerFits(app.threads);
  // The fixed values Best Days for You leaves on every exit.
  shell::ControlValues settings;
  settings.Select(app.inputD1.Option1, app.inputD1.Option2)
      .Set(app.params.Check21, 1, 0)
      .Set(app.names.Text1, "0", "40");
  if (!StartDayRun(app, *start)) return;
  DayListModes modes(app, false, false);
  ScanDays(app, start->lastDayIndex);
}

void RunGraphRun(App& app, bool quickScore) {
  const std::optional<DayRunStart> start = AskStartingYear(app, app.inputD1.txtDiurnalYear.Text());
  if (!start) return;
  // A limit of open files too low for the workers ends the run before it changes anything.
  chart::CheckOneEphemerisWorkerFits(app.threads);
  if (!StartDayRun(app, *start)) return;
  {
    DayListModes modes(app, true, quickScore);
    ScanDays(app, start->lastDayIndex);
  }
  wheels::State::GraphRunSettings& graph = app.wheels.GraphRun;
  graph.WideGraphScale = quickScore ? 0 : 1;
  graph.GraphXShift = quickScore ? 5 : -15;
  app.graphWindow.Unload();
  app.graphWindow.ShowGraph();
  wheels::CaptureGraph(app, quickScore ? "t" : "g");
}

}  // namespace search
