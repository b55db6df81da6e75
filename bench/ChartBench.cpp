// One chart from the ephemeris (the cost every long run pays per chart), one
// cosmodynes engine run on such a chart, and the natal cosmodynes report made in
// batch mode (engine, rankings, totals and copy, no report line), as the best-days
// scan makes it once a day. The cases after the first report their time as a share of
// the chart's ("per_chart"), so the ratio stays readable on any machine.

#include <benchmark/benchmark.h>

#include <chrono>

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

// Seconds per chart, measured once for the ratios.
double SecondsPerChart() {
  chart::Ephemeris ephemeris(PROGRAM_DATA_DIR);
  common::ChartSet chart;
  constexpr int kCharts = 200;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCharts; ++i) (void)ephemeris.CalcChartPositions(SampleRequest(i), chart);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kCharts;
}

void BM_OneChartFromTheEphemeris(benchmark::State& state) {
  chart::Ephemeris ephemeris(PROGRAM_DATA_DIR);
  common::ChartSet chart;
  int day = 0;
  for (auto _ : state) {
    bool ok = ephemeris.CalcChartPositions(SampleRequest(day++), chart).ok;
    benchmark::DoNotOptimize(ok);
  }
  state.counters["per_chart"] = benchmark::Counter(1.0);
}
BENCHMARK(BM_OneChartFromTheEphemeris);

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
