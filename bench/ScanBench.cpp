// The scans of the natal chart through time, as the names window's "Best Days" and the
// Data menu's minute command run them, page and file included: Best Days over a span
// of days, and the table of every minute of a day, each on one worker and on every
// core (RunFigures.h). The one-worker time is shown beside the bare cost
// of its work without text or windows: the charts it needs from the ephemeris with its
// files open and one cosmodynes engine run on each ("bare_seconds"), and beside the
// library's raw calls for the same charts ("raw_seconds"), with its ratio to each.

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
#include "chart/Ephemeris.h"
#include "chart/JulianDay.h"
#include "chart/PersonChart.h"
#include "cosmodynes/Engine.h"
#include "cosmodynes/MinuteTable.h"
#include "cosmodynes/Scans.h"
#include "people/InputWindows.h"
#include "ui/ScriptedPlatform.h"

namespace {

// An App whose windows hold a birth in New York (14 March 1910, 10:30 A.M.) and a
// second chart in Berlin.
struct ScanApp {
  ScanApp() {
    platform.onFailure = [this](const std::string& what) { failures.push_back(what); };
    app = std::make_unique<App>(platform, folder.path());
    TypeBirth(app->inputD.Birth(), "3", "14", "1910", "10", "30", true, "5", "74", "0", false, "40", "43");
    TypeBirth(app->inputD1.Birth(), "7", "4", "1985", "3", "15", false, "-1", "13", "24", true, "52", "31");
    app->inputD.txtName.SetText("M Bench Person");
  }
  BenchFolder folder{"kouplera-scan-bench-"};
  ui::ScriptedPlatform platform;
  std::vector<std::string> failures;
  std::unique_ptr<App> app;
};

// The bare cost of the scan's work: the birth data with each of the dates or clock
// times a scan sets, straight from the ephemeris with its files open, and the engine
// run on each chart with both angles, as the scans run it.
double BareSeconds(App& app, const std::vector<common::BirthData>& births) {
  cosmodynes::CosmodynesOptions engine;
  engine.AnglesOption = 2;
  engine.UseChiron = app.inputD1.chkChiron.Value() == 1;
  engine.BeneficsMalefics = app.inputD1.chkCheck2.Value() == 1;
  auto start = std::chrono::steady_clock::now();
  chart::EphemerisFilesOpen open(app.ephemeris);
  double sum = 0;
  for (const common::BirthData& data : births) {
    chart::PersonChart c = chart::ComputePersonChart(app.ephemeris, data, 0, "P", app.chart.CurrentChart);
    cosmodynes::CosmodynesResults results = cosmodynes::RunCosmodynesEngine(c.current, engine);
    benchmark::DoNotOptimize(results);
    sum += c.current.Longitudes[1];
  }
  benchmark::DoNotOptimize(sum);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count();
}

// The library's raw calls for the same charts.
double RawSeconds(App& app, const std::vector<common::BirthData>& births) {
  std::vector<common::EphemerisRequest> requests;
  for (const common::BirthData& data : births) {
    requests.push_back(chart::EphemerisRequestOf(data, chart::ChartInputOf(data, 0), "P"));
  }
  return RawEphemerisSeconds(app.ProgramFolder, requests);
}

void Report(benchmark::State& state, const WorkerFigures& workers, App& app,
            const std::vector<common::BirthData>& births) {
  RunFigures f;
  f.runSecondsTotal = workers.oneWorker.wall;
  f.bareSeconds = BareSeconds(app, births);
  f.rawSeconds = RawSeconds(app, births);
  f.items = static_cast<double>(births.size());
  ReportRunFigures(state, f);
  ReportWorkerFigures(state, workers);
}

void BM_BestDays(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  ScanApp scan;
  const std::string years = std::to_string((days + 0.5) / 365.25);
  const WorkerFigures workers = TimeOnWorkers(state, [&](int workers) {
    scan.platform.ExpectInput(years);
    return TimeCall([&] { cosmodynes::RunBestDays(*scan.app, {cosmodynes::ScanPath::Direct, nullptr, workers}); });
  });
  if (!scan.failures.empty() || scan.app->comparison.Results.ResultLineCount < days - 1) {
    state.SkipWithError("the scan did not score every day");
    return;
  }
  // The day charts: the birth data with every date of the span.
  common::BirthData birth = people::BirthDataOf(scan.app->inputD.Birth());
  std::vector<common::BirthData> births;
  const double base = scan.app->chart.NatalJulianDay;
  for (int k = -1; k < days - 1; ++k) {
    std::string mdy = chart::FormatJulianDayAsDate(base + k, 0);
    common::BirthData d = birth;
    d.Month = mdy.substr(0, 2);
    d.Day = mdy.substr(3, 2);
    d.Year = mdy.substr(6);
    births.push_back(d);
  }
  Report(state, workers, *scan.app, births);
}

void BM_MinuteTable(benchmark::State& state) {
  ScanApp scan;
  const WorkerFigures workers = TimeOnWorkers(state, [&](int workers) {
    scan.platform.ExpectMessage();  // the box that names the file written
    return TimeCall(
        [&] { cosmodynes::RunMinuteCosmodynes(*scan.app, {cosmodynes::ScanPath::Direct, nullptr, workers}); });
  });
  if (!scan.failures.empty() ||
      !std::filesystem::exists(scan.folder.path() / "03141910_minute_cosmodynes.csv")) {
    state.SkipWithError("the scan wrote no file");
    return;
  }
  common::BirthData birth = people::BirthDataOf(scan.app->inputD.Birth());
  std::vector<common::BirthData> births;
  for (int m = 0; m < cosmodynes::kMinutesPerDay; ++m) {
    common::BirthData d = birth;
    int hours = m / 60;
    d.Hour = std::to_string(hours % 12 == 0 ? 12 : hours % 12);
    d.Minute = std::to_string(m % 60);
    d.AM = hours < 12;
    births.push_back(d);
  }
  Report(state, workers, *scan.app, births);
}

}  // namespace

// The default sizes run in CI; --full adds Best Days over 89 years.
BENCHMARK(BM_BestDays)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinuteTable)->Unit(benchmark::kMillisecond);

void RegisterFullSizeScanBenchmarks() {
  benchmark::RegisterBenchmark("BM_BestDays", BM_BestDays)->Arg(32507)->Unit(benchmark::kMillisecond);
}
