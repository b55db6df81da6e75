// The criteria search over days as the Parameters window's Search runs it, every box
// ticked and the criteria tested after an exclusion too: a chart without houses per
// day, the comparison and every stage's rows; on one worker and on every core
// (RunFigures.h). Shown beside the cost of the same day
// charts alone through the program's ephemeris door with its files open
// ("charts_only_seconds"), and beside the library's raw calls for those charts
// ("raw_seconds"), with its ratio to each.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "RawEphemeris.h"
#include "RunFigures.h"
#include "app/App.h"
#include "chart/ChartDriver.h"
#include "chart/Ephemeris.h"
#include "common/OptionSlots.h"
#include "people/InputWindows.h"
#include "search/ParamsWindow.h"
#include "search/SearchRun.h"
#include "shell/OptionsFiles.h"
#include "shell/ReportBufferRules.h"
#include "ui/ScriptedPlatform.h"

namespace {

// A birth in New York (14 March 1950) and the search starting at the birthday in 1950
// at chart 2's clock time in Berlin, so that 89 years stay inside the installed files.
struct SearchApp {
  SearchApp() {
    platform.onFailure = [this](const std::string& what) { failures.push_back(what); };
    app = std::make_unique<App>(platform, folder.path());
    shell::ReadOptionsFile(*app);
    app->shell.OptionValues.Set(Slot::SearchCriteriaAfterExclusion, 1);
    TypeBirth(app->inputD.Birth(), "3", "14", "1950", "10", "30", true, "5", "74", "0", false, "40", "43");
    TypeBirth(app->inputD1.Birth(), "3", "14", "1950", "3", "15", false, "-1", "13", "24", true, "52", "31");
    app->inputD.txtName.SetText("W Bench Person");
    for (int n = 1; n <= search::kParamsCheckCount; ++n) {
      if (n != 21) app->params.Check(n).SetValue(1);
    }
    app->inputD1.Option1.SetValue(true);
    app->params.Check21.SetValue(1);
    app->shell.RunMode.BatchMode = 1;
    chart::CalcNatalAndDiurnalCharts(*app);
    app->shell.RunMode.BatchMode = 0;
  }
  BenchFolder folder{"kouplera-search-bench-"};
  ui::ScriptedPlatform platform;
  std::vector<std::string> failures;
  std::unique_ptr<App> app;
};

void BM_DaySearch(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  SearchApp s;
  App& app = *s.app;
  const std::string years = std::to_string((days + 0.5) / 365.25);
  app.shell.RunMode.MagiSearchMode = 1;
  auto run = [&](int workers) {
    shell::EmptyDataBuffer(app.shell.Report);
    shell::EmptyPageBuffer(app.shell.Report);
    s.platform.ExpectInput(years);
    return TimeCall([&] {
      search::PrepareSearchRun(app);
      search::RunCriteriaSearch(app, {nullptr, workers});
    });
  };
  const WorkerFigures workers = TimeOnWorkers(state, run);
  app.shell.RunMode.MagiSearchMode = 0;
  if (!s.failures.empty() || app.wheels.GraphRun.ScanDayCount != days - 1) {
    state.SkipWithError(s.failures.empty() ? "the search did not scan every day"
                                           : s.failures.front().c_str());
    return;
  }
  // The day charts alone: chart 2's moment plus each day, houses skipped.
  std::vector<common::EphemerisRequest> requests;
  for (int d = 0; d < days; ++d) {
    requests.push_back(search::DayRequest(app.chart.EphemerisRequest, app.chart.DiurnalJulianDay + d));
  }
  auto start = std::chrono::steady_clock::now();
  {
    chart::EphemerisFilesOpen open(app.ephemeris);
    common::ChartSet chart = app.chart.DiurnalChart;
    double sum = 0;
    for (const common::EphemerisRequest& r : requests) {
      app.ephemeris.CalcChartPositions(r, chart);
      sum += chart.Longitudes[1];
    }
    benchmark::DoNotOptimize(sum);
  }
  std::chrono::duration<double> chartsOnly = std::chrono::steady_clock::now() - start;
  RunFigures f;
  f.runSecondsTotal = workers.oneWorker.wall;
  f.bareSeconds = chartsOnly.count();
  f.bareName = "charts_only";
  f.rawSeconds = RawEphemerisSeconds(app.ProgramFolder, requests);
  f.items = days;
  ReportRunFigures(state, f);
  ReportWorkerFigures(state, workers);
  state.counters["report_lines"] = app.shell.Report.DataLineCount;
}

}  // namespace

// The default size runs in CI; --full adds the 89-year search (32,507 days).
BENCHMARK(BM_DaySearch)->Arg(365)->Unit(benchmark::kMillisecond);

void RegisterFullSizeSearchBenchmarks() {
  benchmark::RegisterBenchmark("BM_DaySearch", BM_DaySearch)->Arg(32507)->Unit(benchmark::kMillisecond);
}
