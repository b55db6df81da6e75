// One chart from the ephemeris (the cost every long run pays per chart) and one
// cosmodynes engine run on such a chart. The engine case reports its time as a share
// of the chart's ("per_chart"), so the ratio stays readable on any machine.

#include <benchmark/benchmark.h>

#include <chrono>

#include "chart/Ephemeris.h"
#include "chart/HousePlacement.h"
#include "common/ChartTypes.h"
#include "cosmodynes/Engine.h"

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

void BM_CosmodynesEngineRun(benchmark::State& state) {
  chart::Ephemeris ephemeris(PROGRAM_DATA_DIR);
  common::ChartSet chart;
  if (!ephemeris.CalcChartPositions(SampleRequest(0), chart).ok) {
    state.SkipWithError("the sample chart could not be computed");
    return;
  }
  chart::AssignPlanetHouses(chart);
  cosmodynes::CosmodynesOptions options;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    cosmodynes::CosmodynesResults results = cosmodynes::RunCosmodynesEngine(chart, options);
    benchmark::DoNotOptimize(results);
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double perRun = spent.count() / static_cast<double>(state.iterations());
  state.counters["per_chart"] = perRun / SecondsPerChart();
}
BENCHMARK(BM_CosmodynesEngineRun);

}  // namespace
