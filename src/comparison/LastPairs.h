#pragma once
// What the direct path's end replays: the last pairs the run loaded, computed and
// compared, and how its last computation ended. The path through the windows leaves
// the windows, the charts and the comparison state as these last steps left them; the
// direct path writes nothing until its end, and then replays them (Replay) in that
// path's order.

#include <optional>
#include <string>
#include <utility>

#include "comparison/PersonCache.h"

class App;

namespace people {
struct NameRecord;
}

namespace comparison {

class PairPass;
struct ComparisonOptions;

// A chart handed over to the replay: its address, and the chart itself held while the
// person cache may drop it.
struct KeptChart {
  const ChartedPerson* chart = nullptr;
  ChartedPersonPtr held;
  void Set(const ChartedPersonPtr& given, bool chartsStay) {
    chart = given.get();
    if (!chartsStay && held != given) held = given;
  }
};

class LastPairs {
 public:
  // `chartsStay`: every chart the run hands over stays in the person cache until the
  // replay (no loading rewrites a date, so no person is read again). The charts are
  // then kept by address alone, without touching their counts, which the workers'
  // cores share; else each is held, as a later reading may drop it from the cache.
  explicit LastPairs(bool chartsStay = false) : chartsStay_(chartsStay) {}

  // One loading step: the pair and, when the loading may rewrite them, the two dates
  // before it.
  struct Loading {
    int i = 0, j = 0;
    std::string dateI, dateJ;
    bool datesKept = false;
  };

  // A loading step that read both records, and one that could not.
  void Loaded(Loading loading) { loaded_ = std::move(loading); }
  void LoadFailed(Loading loading) { failedLoad_ = std::move(loading); }
  // The same for a loading that rewrites no date.
  void Loaded(int i, int j) { SetPair(loaded_, i, j); }
  void LoadFailed(int i, int j) { SetPair(failedLoad_, i, j); }
  // A computation of pair (i, j) begins; it is refused (with the ephemeris's reason
  // when the ephemeris refused a chart), or both charts stand.
  void ComputationBegins(int i, int j);
  void Refused(std::string ephemerisError) { error_ = std::move(ephemerisError); }
  void Computed(const ChartedPersonPtr& natal, const ChartedPersonPtr& second);
  // The pair last computed is compared, with the search's pass or without.
  void Compared(const ChartedPersonPtr& a, const ChartedPersonPtr& b, bool passed);

  // The last pair whose computation began, and the ephemeris's reason when it refused
  // one of its charts (else empty).
  std::pair<int, int> Tried() const { return tried_; }
  const std::string& EphemerisError() const { return error_; }

  // The end: the App as the path through the windows leaves it after these steps,
  // `options` the run's comparison options and `pass` its search's pass (or none).
  void Replay(App& app, const ComparisonOptions& options, int anglesOption, PairPass* pass) const;

 private:
  static void SetPair(std::optional<Loading>& loading, int i, int j) {
    if (!loading) loading.emplace();
    loading->i = i;
    loading->j = j;
    loading->datesKept = false;
  }
  // The steps of the replay, in the order Replay takes them.
  void KeepScoresOfLastCompared(App& app, const ComparisonOptions& options) const;
  void RestoreDatesBeforeLastLoads(people::NameRecord& records) const;
  void LoadLastPairsIntoWindows(App& app) const;
  void KeepChartsOfLastComputed(App& app, int anglesOption, PairPass* pass) const;
  void KeepHowLastComputationEnded(App& app) const;

  std::optional<Loading> loaded_;
  std::optional<Loading> failedLoad_;
  bool computationBegan_ = false;
  std::pair<int, int> tried_{0, 0};
  int flag_ = 0;  // the input error flag the last computation leaves
  std::string error_;
  bool chartsStay_;
  // The charts of the last pair computed (none before the first), and whether the
  // pass ran on it.
  std::pair<KeptChart, KeptChart> computed_;
  bool passed_ = false;
  std::pair<KeptChart, KeptChart> compared_;
};

}  // namespace comparison
