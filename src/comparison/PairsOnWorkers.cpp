#include "comparison/PairsOnWorkers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/ChartListings.h"
#include "chart/Ephemeris.h"
#include "chart/EphemerisWorker.h"
#include "chart/PersonChart.h"
#include "chart/SkipReason.h"
#include "common/OptionSlots.h"
#include "comparison/BatchRuns.h"
#include "comparison/CompareCosmodynes.h"
#include "people/InputWindows.h"
#include "people/NameRecordFill.h"
#include "shell/LongRun.h"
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
        records_(app.people.NameRecords),
        dateOrder_(app.shell.DateOrder),
        houseSystem_(chart::CheckedHouseSystemCode(app)),
        anglesOption_(app.inputD1.Option1.Value() ? 0 : (app.inputD1.Option2.Value() ? 1 : 2)),
        polarRule_(chart::PolarRuleApplies(app)),
        base_(app.chart.CurrentChart),
        people_(static_cast<std::size_t>(records_.Count())),
        filesOpen_(app.ephemeris) {}

  void Begin(const PairWalk& walk, const PairFilters& filters) override;

  bool Load(int i, int j) override {
    // The loaders rewrite a date when they read it; the texts before are kept so that
    // the end can load the last pairs into the windows as they were loaded.
    Loading loading{i, j, Date(i), Date(j)};
    people::PrepareRecordDate(records_, i, dateOrder_);
    bool loaded = Read(i);
    if (loaded) {
      people::PrepareRecordDate(records_, j, dateOrder_);
      loaded = Read(j);
    }
    if (!loaded) {
      failedLoad_ = std::move(loading);
      return false;
    }
    lastLoaded_ = std::move(loading);
    return true;
  }

  bool Compute(int i, int j) override {
    computed_ = true;
    lastError_.clear();
    lastFlag_ = 1;
    lastTried_ = {i, j};
    Person& a = At(i);
    Person& b = At(j);
    if (NatalFails(a) || DiurnalFails(b) || Polar(a) || Polar(b)) return false;
    if (!Chart(a, i).ok) {
      lastError_ = a.chart->errorText;
      return false;
    }
    if (!Chart(b, j).ok) {
      lastError_ = b.chart->errorText;
      return false;
    }
    lastFlag_ = 0;
    lastComputed_ = Computed{i, a.chart, b.chart};
    lastPassed_ = false;
    if (app_.shell.OptionValues[Slot::EmptyReportAfterChart] != 0) shell::EmptyDataBuffer(app_.shell.Report);
    return true;
  }

  bool PersonOneRefused(int i) override {
    Person& a = At(i);
    return NatalFails(a) || Polar(a) || !Chart(a, i).ok;
  }

  std::string RefusalReason() override {
    if (!lastError_.empty()) return chart::SkipReason(lastError_);
    return chart::RefusalReason(*At(lastTried_.first).data, *At(lastTried_.second).data, polarRule_);
  }

  std::string Header(int i) override {
    Person& a = At(i);
    return OneVsAllHeader(Name(i), a.chart->input.DateText, dateOrder_, a.data->Email);
  }

  void Compare(int i, int j) override {
    Person& a = At(i);
    Person& b = At(j);
    std::optional<ScoredItem> item = TakeForeseen(i, j, a.chart, b.chart);
    ++(item ? counts_.fromWorkers : counts_.onProgramThread);
    if (!item) {
      // A pair the workers did not foresee (a date the loading rewrote since): scored here.
      const BatchPair pair{a.chart->current, b.chart->current, a.chart->input, b.chart->input, anglesOption_,
                           ShownDate(a),     ShownDate(b),     Name(i),        a.data->Email,  true,
                           Name(j),          b.data->Email};
      item = Score(pair, options_, modes_, judge_);
    }
    // The scores go into the comparison state once, scored again for the last pair
    // (nothing reads them in between); the rest of the result now, in the
    // comparison's order.
    lastCharts_ = {a.chart, b.chart};
    if (pass_ != nullptr) {
      lastPassed_ = true;
      app_.shell.Report.OutputLine.clear();
      StorePairResult(app_, item->scored, modes_);
      pass_->KeepPass(app_, std::move(*item->judged));
    } else {
      StorePairResult(app_, item->scored, modes_);
    }
  }

  void Finish() override {
    if (work_) {
      counts_.farthestLead = work_->FarthestLead();
      counts_.window = work_->Window();
    }
    work_.reset();
    if (countsOut_ != nullptr) *countsOut_ = counts_;
    if (lastCharts_.first) {
      const chart::PersonChart& a = *lastCharts_.first;
      const chart::PersonChart& b = *lastCharts_.second;
      KeepPairScores(app_, a.current, b.current, PairOptions(options_, a.input, b.input));
    }
    // The windows get the last pair loaded through the loaders themselves, from the
    // dates as they stood before those loads; the one whose loading failed then writes
    // no box but prepares the dates it read, as its load did.
    if (failedLoad_) Restore(*failedLoad_);
    if (lastLoaded_) Restore(*lastLoaded_);
    if (lastLoaded_) LoadIntoWindows(app_, lastLoaded_->i, lastLoaded_->j);
    if (failedLoad_) LoadIntoWindows(app_, failedLoad_->i, failedLoad_->j);
    if (lastComputed_) {
      app_.chart.AnglesOption = anglesOption_;
      chart::KeepComputedCharts(app_, Name(lastComputed_->i), *lastComputed_->natal, *lastComputed_->second);
      if (pass_ != nullptr && lastPassed_) pass_->AfterLastPass(app_);
    }
    if (computed_) {
      app_.chart.InputErrorFlag = static_cast<std::int16_t>(lastFlag_);
      app_.chart.LastEphemerisError = lastError_;
    }
  }

 private:
  // A person as the run reads the record now.
  struct Person {
    std::string date;  // the date text the data were read from
    std::optional<common::BirthData> data;
    std::optional<bool> natalFails, diurnalFails, polar;
    std::shared_ptr<const chart::PersonChart> chart;
    std::optional<std::string> shownDate;  // the chart's date as the result line shows it
  };
  // One loading step: the pair and the two dates before it.
  struct Loading {
    int i, j;
    std::string dateI, dateJ;
  };

  const std::string& Name(int k) const { return records_.NamesFileNames[static_cast<size_t>(k)]; }
  std::string& Date(int k) { return records_.NamesFileDates[static_cast<size_t>(k)]; }

  Person& At(int k) {
    std::unique_ptr<Person>& p = people_[static_cast<std::size_t>(k)];
    if (!p) p = std::make_unique<Person>();
    return *p;
  }

  void Restore(const Loading& loading) {
    Date(loading.j) = loading.dateJ;
    Date(loading.i) = loading.dateI;
  }

  bool Read(int k) {
    Person& p = At(k);
    // A record is read again only when its date text changed since (a date that the
    // year-first rewrite does not leave with a blank in fifth place changes at every load).
    if (p.data && p.date == Date(k)) return true;
    p = Person{};
    p.date = Date(k);
    p.data = people::BirthDataOfRecord(records_, k, dateOrder_);
    return p.data.has_value();
  }

  bool NatalFails(Person& p) {
    if (!p.natalFails) p.natalFails = chart::NatalChecksFail(*p.data);
    return *p.natalFails;
  }
  bool DiurnalFails(Person& p) {
    if (!p.diurnalFails) p.diurnalFails = chart::DiurnalChecksFail(*p.data);
    return *p.diurnalFails;
  }
  bool Polar(Person& p) {
    if (!p.polar) p.polar = polarRule_ && chart::AbovePolarLimit(*p.data);
    return *p.polar;
  }
  const std::string& ShownDate(Person& p) {
    if (!p.shownDate) p.shownDate = chart::FormatChartDate(p.chart->input.DateText, dateOrder_);
    return *p.shownDate;
  }

  // Person k's chart: the one the workers share when the record reads as at the start.
  const chart::PersonChart& Chart(Person& p, int k) {
    if (!p.chart) {
      if (k < static_cast<int>(ahead_.size()) && Ahead(k).date == p.date) {
        p.chart = AheadChart(k, app_.ephemeris).chart;
      } else {
        p.chart = std::make_shared<const chart::PersonChart>(
            chart::ComputePersonChart(app_.ephemeris, *p.data, dateOrder_, houseSystem_, base_));
      }
    }
    return *p.chart;
  }

  // ---- What the workers share -----------------------------------------------------

  // A person as the first loading reads the record, made once, then never changed.
  struct AheadPerson {
    std::string date;
    std::optional<common::BirthData> data;
    std::optional<int> year;
    bool natalFails = true, diurnalFails = true, polar = true;
  };
  // A person's chart with its date as the result line shows it.
  struct Charted {
    std::shared_ptr<const chart::PersonChart> chart;
    std::string shownDate;
  };
  // Each is made by the first thread that needs it (a worker, or the run's own thread)
  // while it holds the person's lock.
  struct AheadSlot {
    std::mutex mutex;
    std::unique_ptr<const AheadPerson> person;
    std::optional<Charted> charted;
  };

  const AheadPerson& Ahead(int k) {
    AheadSlot& slot = ahead_[static_cast<std::size_t>(k)];
    std::lock_guard lock(slot.mutex);
    if (!slot.person) {
      auto p = std::make_unique<AheadPerson>();
      p->date = start_.NamesFileDates[static_cast<std::size_t>(k)];
      p->data = people::BirthDataOfRecord(start_, k, dateOrder_);
      p->year = people::RecordBirthYear(start_, k, dateOrder_);
      if (p->data) {
        p->natalFails = chart::NatalChecksFail(*p->data);
        p->diurnalFails = chart::DiurnalChecksFail(*p->data);
        p->polar = polarRule_ && chart::AbovePolarLimit(*p->data);
      }
      slot.person = std::move(p);
    }
    return *slot.person;
  }

  Charted AheadChart(int k, chart::Ephemeris& ephemeris) {
    const AheadPerson& person = Ahead(k);
    AheadSlot& slot = ahead_[static_cast<std::size_t>(k)];
    std::lock_guard lock(slot.mutex);
    if (!slot.charted) {
      auto chart = std::make_shared<const chart::PersonChart>(
          chart::ComputePersonChart(ephemeris, *person.data, dateOrder_, houseSystem_, base_));
      std::string shown = chart::FormatChartDate(chart->input.DateText, dateOrder_);
      slot.charted = Charted{std::move(chart), std::move(shown)};
    }
    return *slot.charted;
  }

  // One pair's comparison and, in a search, its judged pass; the charts it was scored
  // with (none when the workers passed over the pair).
  struct ScoredItem {
    std::shared_ptr<const chart::PersonChart> a, b;
    ScoredPair scored;
    std::optional<JudgedPass> judged;
  };
  static ScoredItem Score(const BatchPair& pair, const ComparisonOptions& options, const BatchModes& modes,
                          const PairPass::Judge& judge) {
    ScoredItem item;
    item.scored = ScoreBatchPair(pair, PairOptions(options, pair.inputA, pair.inputB), modes);
    if (judge) item.judged = judge(pair, item.scored);
    item.scored.run.reset();  // the end scores the last pair again
    return item;
  }

  // A worker's work on pair k of the walk: scored when it passes the filters and both
  // charts stand, as the records read at the start.
  ScoredItem Foresee(chart::Ephemeris& ephemeris, std::size_t k) {
    const auto [i, j] = walk_.PairAt(static_cast<std::int64_t>(k));
    if (!filters_.SexesPass(start_.NamesFileSexCodes[static_cast<std::size_t>(i)],
                            start_.NamesFileSexCodes[static_cast<std::size_t>(j)])) {
      return {};
    }
    const AheadPerson& a = Ahead(i);
    const AheadPerson& b = Ahead(j);
    if (!a.data || !b.data || !a.year || !b.year || !filters_.YearsPass(*a.year, *b.year)) return {};
    if (a.natalFails || b.diurnalFails || a.polar || b.polar) return {};
    const Charted chartA = AheadChart(i, ephemeris);
    if (!chartA.chart->ok) return {};
    const Charted chartB = AheadChart(j, ephemeris);
    if (!chartB.chart->ok) return {};
    const BatchPair pair{chartA.chart->current, chartB.chart->current, chartA.chart->input, chartB.chart->input,
                         anglesOption_,         chartA.shownDate,      chartB.shownDate,    Name(start_, i),
                         a.data->Email,         true,                  Name(start_, j),     b.data->Email};
    ScoredItem item = Score(pair, options_, modes_, judge_);
    item.a = chartA.chart;
    item.b = chartB.chart;
    return item;
  }
  static const std::string& Name(const people::NameRecord& records, int k) {
    return records.NamesFileNames[static_cast<std::size_t>(k)];
  }

  // The workers' result for pair (i, j), when they scored it with these two charts;
  // the pairs of the walk before it, which the run did not compare, are passed over.
  std::optional<ScoredItem> TakeForeseen(int i, int j, const std::shared_ptr<const chart::PersonChart>& a,
                                         const std::shared_ptr<const chart::PersonChart>& b) {
    if (!work_) return std::nullopt;
    const std::size_t k = static_cast<std::size_t>(walk_.IndexOf(i, j));
    if (k < next_) return std::nullopt;
    auto painting = [this] { run_.KeepPainting(); };
    while (next_ < k) work_->Take(next_++, painting);
    ScoredItem item = work_->Take(next_++, painting);
    if (!item.a || item.a != a || item.b != b) return std::nullopt;
    return item;
  }

  App& app_;
  shell::LongRun& run_;
  PairPass* pass_;
  int workers_;
  PairRunCounts* countsOut_;
  PairRunCounts counts_;
  people::NameRecord& records_;
  int dateOrder_;
  std::string houseSystem_;
  int anglesOption_;
  bool polarRule_;
  common::ChartSet base_;  // the current chart at the start: the slots no chart fills
  std::vector<std::unique_ptr<Person>> people_;  // by record, made when first loaded
  chart::EphemerisFilesOpen filesOpen_;
  std::optional<Loading> lastLoaded_;
  std::optional<Loading> failedLoad_;
  // The charts of the last pair computed (a later reading may replace a person's).
  struct Computed {
    int i;
    std::shared_ptr<const chart::PersonChart> natal, second;
  };
  std::optional<Computed> lastComputed_;
  std::pair<int, int> lastTried_{0, 0};  // the last pair whose charts were computed or refused
  bool computed_ = false;
  bool lastPassed_ = false;  // the pass ran on the last pair computed
  int lastFlag_ = 0;
  std::string lastError_;
  // The charts of the last pair compared.
  std::pair<std::shared_ptr<const chart::PersonChart>, std::shared_ptr<const chart::PersonChart>> lastCharts_;

  // What the workers read, declared before they start and not changed while they run
  // (but the slots, each under its own lock): the walk, the filters, the records as
  // the first loading of each reads them, the comparison's settings.
  PairWalk walk_;
  PairFilters filters_;
  people::NameRecord start_;
  std::vector<AheadSlot> ahead_;
  ComparisonOptions options_;
  BatchModes modes_;
  PairPass::Judge judge_;
  std::size_t next_ = 0;  // the next pair of the walk to take from the workers
  std::optional<chart::EphemerisWork<ScoredItem>> work_;
};

void DirectPath::Begin(const PairWalk& walk, const PairFilters& filters) {
  walk_ = walk;
  filters_ = filters;
  // Each record as its first loading reads it: its date prepared once.
  start_ = records_;
  for (int k = 0; k < start_.Count(); ++k) people::PrepareRecordDate(start_, k, dateOrder_);
  ahead_ = std::vector<AheadSlot>(static_cast<std::size_t>(start_.Count()));
  modes_ = ReadBatchModes(app_);
  if (pass_ != nullptr) {
    // The pass compares in the pair search's mode.
    modes_.pairSearch = true;
    judge_ = pass_->MakeJudge(app_);
  }
  options_ = ComparisonOptionsFor(app_, anglesOption_, app_.chart.NatalChartInput, app_.chart.NatalChartInput);
  const std::int64_t pairs = walk_.Count();
  if (pairs == 0) return;
  work_.emplace(static_cast<std::size_t>(pairs), workers_, app_.ProgramFolder,
                [this](chart::EphemerisWorker& worker, std::size_t k) { return Foresee(worker.ephemeris(), k); });
}

}  // namespace

std::unique_ptr<PairPath> MakePairsOnWorkers(App& app, shell::LongRun& run, PairPass* pass, int workers,
                                             PairRunCounts* counts) {
  return std::make_unique<DirectPath>(app, run, pass, workers, counts);
}

}  // namespace comparison
