#include "comparison/LastPairs.h"

#include <cstddef>
#include <cstdint>

#include "app/App.h"
#include "chart/PersonChart.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/PairPath.h"
#include "people/NameRecord.h"

namespace comparison {

void LastPairs::ComputationBegins(int i, int j) {
  computationBegan_ = true;
  error_.clear();
  flag_ = 1;
  tried_ = {i, j};
}

void LastPairs::Computed(const ChartedPersonPtr& natal, const ChartedPersonPtr& second) {
  flag_ = 0;
  computed_.first.Set(natal, chartsStay_);
  computed_.second.Set(second, chartsStay_);
  passed_ = false;
}

void LastPairs::Compared(const ChartedPersonPtr& a, const ChartedPersonPtr& b, bool passed) {
  compared_.first.Set(a, chartsStay_);
  compared_.second.Set(b, chartsStay_);
  if (passed) passed_ = true;
}

void LastPairs::Replay(App& app, const ComparisonOptions& options, int anglesOption, PairPass* pass) const {
  KeepScoresOfLastCompared(app, options);
  RestoreDatesBeforeLastLoads(app.people.NameRecords);
  LoadLastPairsIntoWindows(app);
  KeepChartsOfLastComputed(app, anglesOption, pass);
  KeepHowLastComputationEnded(app);
}

void LastPairs::KeepScoresOfLastCompared(App& app, const ComparisonOptions& options) const {
  // The scores went into the comparison state once a pair; they are scored again for
  // the last pair, as nothing read them in between.
  if (compared_.first.chart == nullptr) return;
  const chart::PersonChart& a = compared_.first.chart->chart;
  const chart::PersonChart& b = compared_.second.chart->chart;
  KeepPairScores(app, a.current, b.current, PairOptions(options, a.input, b.input));
}

void LastPairs::RestoreDatesBeforeLastLoads(people::NameRecord& records) const {
  // The loaders rewrite a date when they read it; the windows get the last pairs
  // through the loaders themselves, from the dates as they stood before those loads.
  auto restore = [&records](const Loading& loading) {
    if (!loading.datesKept) return;
    records.NamesFileDates[static_cast<std::size_t>(loading.j)] = loading.dateJ;
    records.NamesFileDates[static_cast<std::size_t>(loading.i)] = loading.dateI;
  };
  if (failedLoad_) restore(*failedLoad_);
  if (loaded_) restore(*loaded_);
}

void LastPairs::LoadLastPairsIntoWindows(App& app) const {
  // The one whose loading failed writes no box but prepares the dates it read, as its
  // load did.
  if (loaded_) LoadIntoWindows(app, loaded_->i, loaded_->j);
  if (failedLoad_) LoadIntoWindows(app, failedLoad_->i, failedLoad_->j);
}

void LastPairs::KeepChartsOfLastComputed(App& app, int anglesOption, PairPass* pass) const {
  if (computed_.first.chart == nullptr) return;
  app.chart.AnglesOption = anglesOption;
  const ChartedPerson& natal = *computed_.first.chart;
  chart::KeepComputedCharts(app, natal.name, natal.chart, computed_.second.chart->chart);
  if (pass != nullptr && passed_) pass->AfterLastPass(app);
}

void LastPairs::KeepHowLastComputationEnded(App& app) const {
  if (!computationBegan_) return;
  app.chart.InputErrorFlag = static_cast<std::int16_t>(flag_);
  app.chart.LastEphemerisError = error_;
}

}  // namespace comparison
