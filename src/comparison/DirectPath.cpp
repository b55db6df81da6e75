#include "comparison/DirectPath.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/Ephemeris.h"
#include "chart/SkipReason.h"
#include "common/OptionReads.h"
#include "common/OrderedWork.h"
#include "comparison/CandidateIndex.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/LastPairs.h"
#include "comparison/PairForesight.h"
#include "comparison/PairScorer.h"
#include "comparison/PersonCache.h"
#include "people/InputWindows.h"
#include "people/NameRecordFill.h"
#include "shell/ReportBufferRules.h"

namespace comparison {

namespace {

class DirectPath : public PairPath {
 public:
  DirectPath(App& app, shell::LongRun& run, PairPass* pass, int workers, PairRunCounts* counts)
      : app_(app),
        run_(run),
        pass_(pass),
        workers_(workers),
        countsOut_(counts),
        people_(app.people.NameRecords, app.shell.DateOrder, chart::CheckedHouseSystemCode(app),
                chart::PolarRuleApplies(app), app.chart.CurrentChart),
        anglesOption_(app.inputD1.Option1.Value() ? 0 : (app.inputD1.Option2.Value() ? 1 : 2)),
        filesOpen_(app.ephemeris),
        last_(people_.DateOrder() != 2) {}

  void Begin(const PairWalk& walk, const PairFilters& filters, const CandidateIndex* index,
             EmptiedLines emptied) override {
    people_.KeepRecordsAtStart();
    scorer_.emplace(app_, anglesOption_, pass_);
    if ((index != nullptr ? index->Count() : walk.Count()) > 0)
      foresight_.emplace(walk, filters, index, people_, *scorer_, workers_, app_.ProgramFolder, run_,
                         app_.threads, std::move(emptied));
  }

  bool Load(int i, int j) override {
    // The loaders rewrite a date when they read it (date order 2 only); the texts
    // before are kept so that the end can load the last pairs into the windows as they
    // were loaded.
    if (people_.DateOrder() == 2) return LoadKeepingDates(i, j);
    if (!Read(i, j)) {
      last_.LoadFailed(i, j);
      return false;
    }
    last_.Loaded(i, j);
    return true;
  }

  std::optional<int> BirthYear(int k) override { return Reading(k).year; }

  bool Compute(int i, int j) override {
    last_.ComputationBegins(i, j);
    const PersonReading& a = Reading(i);
    const PersonReading& b = Reading(j);
    if (a.natalFails || b.diurnalFails || a.polar || b.polar) return false;
    // A worker that foresaw the pair charted its persons: its result is awaited first,
    // so that this thread does not chart a person that a worker is charting.
    if (foresight_) pair_.foreseen = foresight_->Take(i, j);
    const ChartedPersonPtr& chartA = people_.NowCharted(i, app_.ephemeris);
    if (!chartA->chart.ok) {
      last_.Refused(chartA->chart.errorText);
      return false;
    }
    const ChartedPersonPtr& chartB = people_.NowCharted(j, app_.ephemeris);
    if (!chartB->chart.ok) {
      last_.Refused(chartB->chart.errorText);
      return false;
    }
    last_.Computed(chartA, chartB);
    pair_.chartA = &chartA;
    pair_.chartB = &chartB;
    if (Slot::On(app_.shell.OptionValues, Slot::Switch::EmptyReportAfterChart))
      shell::EmptyDataBuffer(app_.shell.Report);
    return true;
  }

  bool PersonOneRefused(int i) override {
    const PersonReading& a = people_.Now(i);
    return a.natalFails || a.polar || !people_.NowCharted(i, app_.ephemeris)->chart.ok;
  }

  std::string RefusalReason() override {
    if (!last_.EphemerisError().empty()) return chart::SkipReason(last_.EphemerisError());
    const auto [i, j] = last_.Tried();
    return chart::RefusalReason(*people_.Now(i).data, *people_.Now(j).data, people_.PolarRule());
  }

  std::string Header(int i) override {
    const ChartedPersonPtr& a = people_.NowCharted(i, app_.ephemeris);
    return OneVsAllHeader(a->name, a->chart.input.DateText, people_.DateOrder(), a->email);
  }

  void Compare(int i, int j) override {
    // The pair the run compares is the one it computed last.
    const bool computed = pair_.Computed(i, j);
    const ChartedPersonPtr& a = computed ? *pair_.chartA : people_.NowCharted(i, app_.ephemeris);
    const ChartedPersonPtr& b = computed ? *pair_.chartB : people_.NowCharted(j, app_.ephemeris);
    // The workers' result holds when they scored the pair with these two persons: the
    // workers' are first readings, which live for the run, and a person read again
    // since is another object.
    ScoredItem* item = computed ? pair_.foreseen : nullptr;
    if (item != nullptr && (item->a != a.get() || item->b != b.get())) item = nullptr;
    // The scores go into the comparison state once, scored again for the last pair
    // (nothing reads them in between); the rest of the result now, in the
    // comparison's order.
    last_.Compared(a, b, pass_ != nullptr);
    if (item != nullptr) {
      ++counts_.fromWorkers;
      Keep(*item);
    } else {
      // A pair the workers did not foresee (a date the loading rewrote since).
      ++counts_.onProgramThread;
      ScoredItem scoredHere = scorer_->Score(*a, *b);
      Keep(scoredHere);
    }
  }

  void Finish() override {
    if (foresight_) {
      counts_.farthestLead = foresight_->FarthestLead();
      counts_.window = foresight_->Window();
      counts_.workers = foresight_->Workers();
    }
    foresight_.reset();
    if (countsOut_ != nullptr) *countsOut_ = counts_;
    last_.Replay(app_, scorer_ ? scorer_->Options() : ComparisonOptions{}, anglesOption_, pass_);
  }

 private:
  std::string& Date(int k) { return app_.people.NameRecords.NamesFileDates[static_cast<std::size_t>(k)]; }
  // The loading's reading of the pair's records, person j only when person i reads:
  // true when both read, and the pair is then the one loaded.
  bool Read(int i, int j) {
    pair_ = {};
    people::PrepareRecordDate(app_.people.NameRecords, i, people_.DateOrder());
    const PersonReading* a = &people_.Now(i);
    if (!a->data) return false;
    people::PrepareRecordDate(app_.people.NameRecords, j, people_.DateOrder());
    const PersonReading* b = &people_.Now(j);
    if (!b->data) return false;
    pair_ = {i, j, a, b};
    return true;
  }
  bool LoadKeepingDates(int i, int j) {
    LastPairs::Loading before{i, j, Date(i), Date(j), true};
    if (!Read(i, j)) {
      last_.LoadFailed(std::move(before));
      return false;
    }
    last_.Loaded(std::move(before));
    return true;
  }
  // A compared pair's result into the report, the list and the totals, and the
  // search's pass.
  void Keep(ScoredItem& item) {
    if (pass_ != nullptr) {
      app_.shell.Report.OutputLine.clear();
      StorePairResult(app_, item.scored, scorer_->Modes());
      pass_->KeepPass(app_, std::move(*item.judged));
    } else {
      StorePairResult(app_, item.scored, scorer_->Modes());
    }
  }
  // Person k as the record reads now: one of the pair last loaded, read by its loading
  // (no date changes until the next one), or read now.
  const PersonReading& Reading(int k) {
    if (k == pair_.i && pair_.a != nullptr) return *pair_.a;
    if (k == pair_.j && pair_.b != nullptr) return *pair_.b;
    return people_.Now(k);
  }

  // The pair last loaded: its persons as the loading read them and, once computed,
  // their charts; valid until the next loading, which alone changes a date.
  struct LoadedPair {
    int i = -1, j = -1;
    const PersonReading* a = nullptr;
    const PersonReading* b = nullptr;
    const ChartedPersonPtr* chartA = nullptr;
    const ChartedPersonPtr* chartB = nullptr;
    ScoredItem* foreseen = nullptr;  // the workers' result for the pair, once computed
    bool Computed(int pi, int pj) const { return chartA != nullptr && pi == i && pj == j; }
  };

  App& app_;
  shell::LongRun& run_;
  PairPass* pass_;
  int workers_;
  PairRunCounts* countsOut_;
  PairRunCounts counts_;
  // The workers read the person cache and the scorer at every pair; the program's
  // thread writes the counts, the last pairs and the loaded pair at every pair: each
  // side keeps to cache lines of its own.
  alignas(common::kCacheLine) PersonCache people_;
  alignas(common::kCacheLine) int anglesOption_;
  chart::EphemerisFilesOpen filesOpen_;
  alignas(common::kCacheLine) std::optional<PairScorer> scorer_;  // the run's settings, read when the loops start
  alignas(common::kCacheLine) LastPairs last_;
  LoadedPair pair_;
  // Last: the workers read the people and the scorer, and are joined before them.
  std::optional<PairForesight> foresight_;
};

}  // namespace

std::unique_ptr<PairPath> MakeDirectPath(App& app, shell::LongRun& run, PairPass* pass, int workers,
                                         PairRunCounts* counts) {
  return std::make_unique<DirectPath>(app, run, pass, workers, counts);
}

}  // namespace comparison
