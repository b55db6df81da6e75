// One chart from the ephemeris with its files kept open, as every long run computes
// its charts (the unit, "per_chart" 1); the same chart cold, the files closed after
// it as a single chart outside a run leaves them; the library's raw calls for one
// chart; one cosmodynes engine run on such a chart; and the natal cosmodynes report
// made in batch mode (engine, rankings, totals and copy, no report line), as the
// best-days scan makes it once a day. Every case after the first reports its time as
// a share of the warm chart's ("per_chart"), so the ratio stays readable on any
// machine.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "RawEphemeris.h"
#include "chart/Ephemeris.h"
#include "chart/HousePlacement.h"
#include "common/ChartTypes.h"
#include "cosmodynes/Engine.h"
#include "cosmodynes/ReportText.h"

namespace {

common::EphemerisRequest SampleRequest(int dayOffset) {
  common::EphemerisRequest request;
  request.EphemerisDay = static_cast<std::int16_t>(1 + dayOffset % 28);
  request.EphemerisMonth = 3;
  request.EphemerisYear = 1960;
  request.EphemerisHourUT = 14;
  request.EphemerisMinute = 30;
  request.HouseLongitude = -74.0;
  request.HouseLatitude = 40.72;
  request.HouseSystemCode = "P";
  return request;
}

// Seconds per chart with the files open, measured once for the ratios.
double SecondsPerChart() {
  chart::Ephemeris ephemeris(PROGRAM_DATA_DIR);
  chart::EphemerisFilesOpen open(ephemeris);
  common::ChartSet chart;
  constexpr int kCharts = 200;
  (void)ephemeris.CalcChartPositions(SampleRequest(0), chart);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCharts; ++i) (void)ephemeris.CalcChartPositions(SampleRequest(i), chart);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kCharts;
}

// Times charts one after another, with the files kept open between them or not.
void TimeCharts(benchmark::State& state, bool filesOpen) {
  chart::Ephemeris ephemeris(PROGRAM_DATA_DIR);
  ephemeris.KeepFilesOpen(filesOpen);
  common::ChartSet chart;
  int day = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    bool ok = ephemeris.CalcChartPositions(SampleRequest(day++), chart).ok;
    benchmark::DoNotOptimize(ok);
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  ephemeris.KeepFilesOpen(false);
  state.counters["per_chart"] = spent.count() / static_cast<double>(state.iterations()) / SecondsPerChart();
}

void BM_OneChartFilesOpen(benchmark::State& state) { TimeCharts(state, true); }
BENCHMARK(BM_OneChartFilesOpen);

void BM_OneChartCold(benchmark::State& state) { TimeCharts(state, false); }
BENCHMARK(BM_OneChartCold);

// The library's own calls for one chart, files open: what a chart costs at the least.
void BM_RawCallsOfOneChart(benchmark::State& state) {
  std::vector<common::EphemerisRequest> requests;
  for (int i = 0; i < 28; ++i) requests.push_back(SampleRequest(i));
  double seconds = 0;
  for (auto _ : state) seconds += RawEphemerisSeconds(PROGRAM_DATA_DIR, requests);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(requests.size()));
  state.counters["per_chart"] =
      seconds / static_cast<double>(state.iterations() * requests.size()) / SecondsPerChart();
}
BENCHMARK(BM_RawCallsOfOneChart);

// Runs work on the sample chart with its houses assigned and reports its time per
// iteration against one chart's.
template <typename Work>
void TimeAgainstOneChart(benchmark::State& state, Work work) {
  chart::Ephemeris ephemeris(PROGRAM_DATA_DIR);
  common::ChartSet chart;
  if (!ephemeris.CalcChartPositions(SampleRequest(0), chart).ok) {
    state.SkipWithError("the sample chart could not be computed");
    return;
  }
  chart::AssignPlanetHouses(chart);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work(chart);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double perRun = spent.count() / static_cast<double>(state.iterations());
  state.counters["per_chart"] = perRun / SecondsPerChart();
}

void BM_CosmodynesEngineRun(benchmark::State& state) {
  TimeAgainstOneChart(state, [](const common::ChartSet& chart) {
    cosmodynes::CosmodynesResults results = cosmodynes::RunCosmodynesEngine(chart, {});
    benchmark::DoNotOptimize(results);
  });
}
BENCHMARK(BM_CosmodynesEngineRun);

void BM_NatalCosmodynesReportInBatchMode(benchmark::State& state) {
  cosmodynes::ReportOptions options;
  options.BatchMode = true;
  options.CopyHeading = "  M John Smith, 14 Mar 1960, TZ = 5.0, 9.30 A.M., 40.43 NORTH, 74.00 WEST";
  TimeAgainstOneChart(state, [&](const common::ChartSet& chart) {
    cosmodynes::CosmodynesResults results = cosmodynes::RunCosmodynesEngine(chart, {});
    cosmodynes::ReportText text = cosmodynes::NatalReportText(results, options);
    benchmark::DoNotOptimize(text);
  });
}
BENCHMARK(BM_NatalCosmodynesReportInBatchMode);

// The same day's result line without the copy, as a scan that keeps only the last
// day's copy makes it.
void BM_NatalCosmodynesBatchSummary(benchmark::State& state) {
  TimeAgainstOneChart(state, [](const common::ChartSet& chart) {
    cosmodynes::CosmodynesResults results = cosmodynes::RunCosmodynesEngine(chart, {});
    std::string line = cosmodynes::NatalBatchSummary(results, {});
    benchmark::DoNotOptimize(line);
  });
}
BENCHMARK(BM_NatalCosmodynesBatchSummary);

}  // namespace
