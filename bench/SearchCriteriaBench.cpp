// The criteria search's work per day once the day's chart stands: the composite and
// the 158 exclusion and criteria rows with every box ticked. Its time is reported as
// a share of one chart's ephemeris cost ("per_chart"), the cost a day search pays
// for each day anyway.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "chart/Ephemeris.h"
#include "common/ChartTypes.h"
#include "common/OptionSlots.h"
#include "search/Criteria.h"

namespace {

common::EphemerisRequest DayRequest(int day) {
  common::EphemerisRequest request;
  request.EphemerisDay = static_cast<std::int16_t>(1 + day % 28);
  request.EphemerisMonth = static_cast<std::int16_t>(1 + day / 28 % 12);
  request.EphemerisYear = 1990;
  request.EphemerisHourUT = 12;
  request.HouseLongitude = -74.0;
  request.HouseLatitude = 40.72;
  request.SkipHousesFlag = 1;
  return request;
}

void BM_SearchRowsOfOneDay(benchmark::State& state) {
  chart::Ephemeris ephemeris(PROGRAM_DATA_DIR);
  common::ChartSet natal;
  common::EphemerisRequest natalRequest = DayRequest(0);
  natalRequest.EphemerisYear = 1960;
  natalRequest.SkipHousesFlag = 0;
  if (!ephemeris.CalcChartPositions(natalRequest, natal).ok) {
    state.SkipWithError("the natal chart could not be computed");
    return;
  }
  // A year of day charts, and the time they took, for the ratio.
  std::vector<common::ChartSet> days(336, natal);
  auto chartsStart = std::chrono::steady_clock::now();
  for (std::size_t d = 0; d < days.size(); ++d) {
    (void)ephemeris.CalcChartPositions(DayRequest(static_cast<int>(d)), days[d]);
  }
  std::chrono::duration<double> chartsSpent = std::chrono::steady_clock::now() - chartsStart;
  const double secondsPerChart = chartsSpent.count() / static_cast<double>(days.size());

  common::OptionValues options;
  for (auto [slot, value] : {std::pair{Slot::SearchCriteriaAfterExclusion, 1.0f},
                             {Slot::SearchSynastrySextileOrb, 4.0f},
                             {Slot::CompositeOrb, 8.0f},
                             {Slot::CompositeOrbLights, 10.0f},
                             {Slot::SynastryOrb, 8.0f},
                             {Slot::SynastryOrbLights, 10.0f}}) {
    options.Set(slot, value);
  }
  search::CheckedBoxes boxes;
  for (int n = 1; n <= 63; ++n) boxes.Set(n);
  const search::TickedRows ticked(boxes);  // listed once, as a run lists them
  const search::HeadSource head = [](search::HeadForm) { return std::string("  01 Jan 1990,1.00,2.00,2.00\r\n"); };

  std::size_t d = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const common::ChartSet& day = days[d++ % days.size()];
    search::SearchComposite composite = search::MakeSearchComposite(natal.Longitudes, day.Longitudes);
    search::StageInput input{natal.Longitudes, natal.Declinations, day.Longitudes, day.Declinations, composite,
                             options, boxes, false, "W Ann", "", &ticked};
    search::PassState pass = search::RunCriteriaStages(input, head, "");
    benchmark::DoNotOptimize(pass);
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["per_chart"] = spent.count() / static_cast<double>(state.iterations()) / secondsPerChart;
}
BENCHMARK(BM_SearchRowsOfOneDay);

}  // namespace
