#include "comparison/BatchRuns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/ChartListings.h"
#include "chart/ColumnAlign.h"
#include "chart/Ephemeris.h"
#include "chart/EphemerisWorker.h"
#include "chart/PersonChart.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/OrderedWork.h"
#include "common/OptionSlots.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/ResultLine.h"
#include "comparison/SortedResults.h"
#include "people/InputWindows.h"
#include "people/NameRecordFill.h"
#include "people/NamesWindow.h"
#include "search/ParamsWindow.h"
#include "shell/LongRun.h"
#include "shell/MainWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "shell/SmallWindows.h"

namespace comparison {

namespace {

enum class RunKind { AllVsAll, OneVsAll };

// A run ends early at one of the limits: the report buffers cannot take the next
// pair's lines together with the closing lines, or the result list is full.
class RunLimit : public std::runtime_error {
 public:
  RunLimit() : std::runtime_error("limit") {}
};

// A run-time failure that ends the run through its error path, with its own text when
// it has one (else the run's own message).
class RunFailure : public std::runtime_error {
 public:
  explicit RunFailure(const std::string& text = "") : std::runtime_error(text) {}
};

// The header of One vs All: the cut of person 1's name, the birth date, the e-mail,
// with the second character made a comma.
std::string OneVsAllHeader(const std::string& name, const std::string& dateText, int dateOrder,
                           const std::string& email) {
  std::string h = FirstWord(name) + "," + chart::FormatChartDate(dateText, dateOrder) + "," + email + ",";
  if (h.size() >= 2) h[1] = ',';
  return "  " + h + " ,vs All,birthdate,Power,Harmony,Power times Harmony";
}

std::string AverageLine(const char* label, double sum, std::int64_t count) {
  return std::string("  ") + label + chart::PadSignedTo4(common::FormatNumber(sum / static_cast<double>(count), "#0.00"));
}

// Whether both report buffers can take this many more lines.
bool ReportHasRoom(const common::ReportBuffer& report, int lines) {
  return report.DataLineCount + lines <= common::kMaxReportLines &&
         report.PageLineCount + lines <= common::kMaxReportLines;
}

// How a pair gets loaded, computed and compared.
class PairPath {
 public:
  virtual ~PairPath() = default;
  // The loading step: person i into the natal window, j into the second-chart window
  // as its "2nd Person"; false when a record's date cannot be read.
  virtual bool Load(int i, int j) = 0;
  // The chart computation of the loaded pair: true when both charts stand.
  virtual bool Compute(int i, int j) = 0;
  // After a refused computation: whether person 1 alone is refused.
  virtual bool PersonOneRefused(int i) = 0;
  // Person 1's name, birth date text and e-mail as the header reads them, after a
  // successful computation.
  virtual std::string Header(int i) = 0;
  virtual void Compare(int i, int j) = 0;
  // Leaves the windows and the charts as the pair-by-pair path leaves them.
  virtual void Finish() = 0;
  // Before the first pair: the candidate pairs in the run's order that the filters let
  // through as the names file reads now (the direct path's workers start on them).
  virtual void Begin(const std::vector<std::pair<int, int>>& /*candidates*/) {}
};

// Loading into the windows, as the loading step does it.
bool LoadIntoWindows(App& app, int i, int j) {
  people::DiurnalInputWindow& w = app.inputD1;
  w.chk2ndPerson.SetValue(0);
  if (!people::LoadNameRecordIntoNatalInput(app, i)) return false;
  w.chk2ndPerson.SetValue(1);
  const std::string& name = app.people.NameRecords.NamesFileNames[static_cast<size_t>(j)];
  w.chk2ndPerson.SetCaption(name);
  app.people.SecondPersonName = name;
  return people::LoadNameRecordIntoDiurnalInput(app, j);
}

// Every pair through the input windows and the chart driver.
class WindowPath : public PairPath {
 public:
  WindowPath(App& app, PairPass* pass) : app_(app), pass_(pass) {}

  bool Load(int i, int j) override { return LoadIntoWindows(app_, i, j); }

  bool Compute(int, int) override {
    chart::CalcNatalAndDiurnalCharts(app_);
    return app_.chart.InputErrorFlag == 0;
  }

  bool PersonOneRefused(int) override {
    common::BirthData d = people::BirthDataOf(app_.inputD.Birth());
    if (chart::NatalChecksFail(d) || chart::PolarCheckFails(app_, d)) return true;
    return !chart::ComputePersonChart(app_.ephemeris, d, app_.shell.DateOrder, chart::CheckedHouseSystemCode(app_),
                                      app_.chart.CurrentChart)
                .ok;
  }

  std::string Header(int) override {
    return OneVsAllHeader(app_.inputD.txtName.Text(), app_.chart.NatalChartInput.DateText, app_.shell.DateOrder,
                          app_.inputD.txtEmail.Text());
  }

  void Compare(int, int) override {
    if (pass_ != nullptr) {
      pass_->PassOnCharts(app_);
    } else {
      CompareCosmodynes(app_);
    }
  }
  void Finish() override {}

 private:
  App& app_;
  PairPass* pass_;
};

// Each person read from the names file and computed once, the first time a pair needs
// it; the windows are written only at the end. Workers work out ahead, in the run's
// order, each person's chart and each pair's comparison (and pass) as the names file
// reads at the start; the run takes a pair's result from them when it compares that
// pair with the same two charts, and scores it itself otherwise.
class DirectPath : public PairPath {
 public:
  DirectPath(App& app, shell::LongRun& run, PairPass* pass, int workers)
      : app_(app),
        run_(run),
        pass_(pass),
        workers_(workers),
        records_(app.people.NameRecords),
        dateOrder_(app.shell.DateOrder),
        houseSystem_(chart::CheckedHouseSystemCode(app)),
        anglesOption_(app.inputD1.Option1.Value() ? 0 : (app.inputD1.Option2.Value() ? 1 : 2)),
        base_(app.chart.CurrentChart),
        people_(static_cast<size_t>(records_.Count())),
        filesOpen_(app.ephemeris) {}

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
    Person& a = people_[static_cast<size_t>(i)];
    Person& b = people_[static_cast<size_t>(j)];
    if (NatalFails(a) || DiurnalFails(b) || Polar(a) || Polar(b)) return false;
    if (!Chart(a).ok) {
      lastError_ = a.chart->errorText;
      return false;
    }
    if (!Chart(b).ok) {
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
    Person& a = people_[static_cast<size_t>(i)];
    return NatalFails(a) || Polar(a) || !Chart(a).ok;
  }

  std::string Header(int i) override {
    const Person& a = people_[static_cast<size_t>(i)];
    return OneVsAllHeader(Name(i), a.chart->input.DateText, dateOrder_, a.data->Email);
  }

  void Compare(int i, int j) override {
    const Person& a = people_[static_cast<size_t>(i)];
    const Person& b = people_[static_cast<size_t>(j)];
    std::optional<ScoredItem> item = TakeForeseen(i, j, a.chart, b.chart);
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

  void Begin(const std::vector<std::pair<int, int>>& candidates) override;

  void Finish() override {
    work_.reset();
    if (lastCharts_.first) {
      const chart::PersonChart& a = *lastCharts_.first;
      const chart::PersonChart& b = *lastCharts_.second;
      KeepPairScores(app_, a.current, b.current, PairOptions(options_, a.input, b.input));
    }
    // The windows get the last pair loaded (and the one whose loading failed) through
    // the loaders themselves, from the dates as they stood before those loads.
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
  struct Person {
    std::string date;  // the date text the data were read from
    std::optional<common::BirthData> data;
    std::optional<bool> natalFails, diurnalFails, polar;
    std::shared_ptr<const chart::PersonChart> chart;
    mutable std::optional<std::string> shownDate;  // the chart's date as the result line shows it
  };
  // One loading step: the pair and the two dates before it.
  struct Loading {
    int i, j;
    std::string dateI, dateJ;
  };

  const std::string& Name(int k) const { return records_.NamesFileNames[static_cast<size_t>(k)]; }
  std::string& Date(int k) { return records_.NamesFileDates[static_cast<size_t>(k)]; }

  void Restore(const Loading& loading) {
    Date(loading.j) = loading.dateJ;
    Date(loading.i) = loading.dateI;
  }

  bool Read(int k) {
    Person& p = people_[static_cast<size_t>(k)];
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
  const std::string& ShownDate(const Person& p) const {
    if (!p.shownDate) p.shownDate = chart::FormatChartDate(p.chart->input.DateText, dateOrder_);
    return *p.shownDate;
  }

  bool Polar(Person& p) {
    if (!p.polar) p.polar = chart::PolarCheckFails(app_, *p.data);
    return *p.polar;
  }

  const chart::PersonChart& Chart(Person& p) {
    if (!p.chart) {
      // The workers' chart of this person when it was read from the same date text.
      const std::size_t k = static_cast<std::size_t>(&p - people_.data());
      if (k < foreseen_.size() && foreseen_[k].chart && foreseen_[k].date == p.date) {
        p.chart = foreseen_[k].chart;
      } else {
        p.chart = std::make_shared<const chart::PersonChart>(
            chart::ComputePersonChart(app_.ephemeris, *p.data, dateOrder_, houseSystem_, base_));
      }
    }
    return *p.chart;
  }

  // One pair's comparison and, in a search, its judged pass.
  struct ScoredItem {
    ScoredPair scored;
    std::optional<search::JudgedPass> judged;
  };
  static ScoredItem Score(const BatchPair& pair, const ComparisonOptions& options, const BatchModes& modes,
                          const PairPass::Judge& judge) {
    ScoredItem item;
    item.scored = ScoreBatchPair(pair, PairOptions(options, pair.inputA, pair.inputB), modes);
    if (judge) item.judged = judge(pair, item.scored);
    item.scored.run.reset();  // the end scores the last pair again
    return item;
  }

  // The workers' result for pair (i, j), when they foresaw it with these two charts;
  // the pairs they foresaw before it, which the run did not compare, are passed over.
  std::optional<ScoredItem> TakeForeseen(int i, int j, const std::shared_ptr<const chart::PersonChart>& a,
                                           const std::shared_ptr<const chart::PersonChart>& b) {
    const std::pair<int, int> key{i, j};
    auto painting = [this] { run_.KeepPainting(); };
    while (next_ < pairs_.size() && std::pair{pairs_[next_].i, pairs_[next_].j} < key) {
      work_->Take(next_++, painting);
    }
    if (next_ >= pairs_.size() || std::pair{pairs_[next_].i, pairs_[next_].j} != key) return std::nullopt;
    const ForeseenPair& foreseen = pairs_[next_];
    ScoredItem item = work_->Take(next_++, painting);
    if (foreseen.a != a || foreseen.b != b) return std::nullopt;
    return item;
  }

  App& app_;
  shell::LongRun& run_;
  PairPass* pass_;
  int workers_;
  people::NameRecord& records_;
  int dateOrder_;
  std::string houseSystem_;
  int anglesOption_;
  common::ChartSet base_;  // the current chart at the start: the slots no chart fills
  std::vector<Person> people_;
  chart::EphemerisFilesOpen filesOpen_;
  std::optional<Loading> lastLoaded_;
  std::optional<Loading> failedLoad_;
  // The charts of the last pair computed (a later reading may replace a person's).
  struct Computed {
    int i;
    std::shared_ptr<const chart::PersonChart> natal, second;
  };
  std::optional<Computed> lastComputed_;
  bool computed_ = false;
  bool lastPassed_ = false;  // the pass ran on the last pair computed
  int lastFlag_ = 0;
  std::string lastError_;

  // What the workers foresee: each person's chart as the first loading would read it
  // (by record), and the pairs through the filters whose two charts stand, in the run's
  // order, each scored by a worker. A pair is taken from them when the run compares it
  // with the same two charts.
  struct ForeseenPerson {
    std::string name;
    std::string date;
    std::optional<common::BirthData> data;
    bool natalFails = true, diurnalFails = true;
    std::string shownDate;
    std::shared_ptr<const chart::PersonChart> chart;
  };
  struct ForeseenPair {
    int i, j;
    std::shared_ptr<const chart::PersonChart> a, b;
  };
  std::vector<ForeseenPerson> foreseen_;
  std::vector<ForeseenPair> pairs_;
  ComparisonOptions options_;
  BatchModes modes_;
  PairPass::Judge judge_;
  // The charts of the last pair compared.
  std::pair<std::shared_ptr<const chart::PersonChart>, std::shared_ptr<const chart::PersonChart>> lastCharts_;
  std::size_t next_ = 0;  // the next foreseen pair to take
  std::optional<common::OrderedWork<ScoredItem>> work_;
};

void DirectPath::Begin(const std::vector<std::pair<int, int>>& candidates) {
  // Each person as the first loading reads the record: its date prepared once.
  people::NameRecord records = records_;
  const int n = records.Count();
  foreseen_.assign(static_cast<std::size_t>(n), ForeseenPerson{});
  std::vector<bool> needed(static_cast<std::size_t>(n), false);
  for (const auto& [i, j] : candidates) needed[static_cast<std::size_t>(i)] = needed[static_cast<std::size_t>(j)] = true;
  std::vector<int> charted;
  for (int k = 0; k < n; ++k) {
    if (!needed[static_cast<std::size_t>(k)]) continue;
    ForeseenPerson& f = foreseen_[static_cast<std::size_t>(k)];
    f.name = records.NamesFileNames[static_cast<std::size_t>(k)];
    people::PrepareRecordDate(records, k, dateOrder_);
    f.date = records.NamesFileDates[static_cast<std::size_t>(k)];
    f.data = people::BirthDataOfRecord(records, k, dateOrder_);
    if (!f.data || chart::PolarCheckFails(app_, *f.data)) continue;
    f.natalFails = chart::NatalChecksFail(*f.data);
    f.diurnalFails = chart::DiurnalChecksFail(*f.data);
    if (!f.natalFails || !f.diurnalFails) charted.push_back(k);
  }
  // The people's charts first, on the workers, each from its own door to the ephemeris.
  auto painting = [this] { run_.KeepPainting(); };
  {
    chart::EphemerisWork<std::shared_ptr<const chart::PersonChart>> charts(
        charted.size(), workers_, app_.ProgramFolder,
        [this, &charted](chart::EphemerisWorker& worker, std::size_t c) {
          const ForeseenPerson& f = foreseen_[static_cast<std::size_t>(charted[c])];
          return std::make_shared<const chart::PersonChart>(
              chart::ComputePersonChart(worker.ephemeris(), *f.data, dateOrder_, houseSystem_, base_));
        });
    for (std::size_t c = 0; c < charted.size(); ++c) {
      ForeseenPerson& f = foreseen_[static_cast<std::size_t>(charted[c])];
      f.chart = charts.Take(c, painting);
      f.shownDate = chart::FormatChartDate(f.chart->input.DateText, dateOrder_);
    }
  }
  // Then the pairs whose charts stand, scored by the workers in the run's order.
  for (const auto& [i, j] : candidates) {
    const ForeseenPerson& a = foreseen_[static_cast<std::size_t>(i)];
    const ForeseenPerson& b = foreseen_[static_cast<std::size_t>(j)];
    if (!a.chart || !b.chart || !a.chart->ok || !b.chart->ok) continue;
    if (a.natalFails || b.diurnalFails) continue;
    pairs_.push_back({i, j, a.chart, b.chart});
  }
  modes_ = ReadBatchModes(app_);
  if (pass_ != nullptr) {
    // The pass compares in the pair search's mode.
    modes_.pairSearch = true;
    judge_ = pass_->MakeJudge(app_);
  }
  options_ = ComparisonOptionsFor(app_, anglesOption_, app_.chart.NatalChartInput, app_.chart.NatalChartInput);
  work_.emplace(
      pairs_.size(), common::WorkerCount(pairs_.size(), workers_), [] { return 0; },
      [this](int&, std::size_t p) {
        const ForeseenPair& pair = pairs_[p];
        const ForeseenPerson& a = foreseen_[static_cast<std::size_t>(pair.i)];
        const ForeseenPerson& b = foreseen_[static_cast<std::size_t>(pair.j)];
        const BatchPair batchPair{a.chart->current, b.chart->current, a.chart->input, b.chart->input,
                                  anglesOption_,    a.shownDate,      b.shownDate,    a.name,
                                  a.data->Email,    true,             b.name,         b.data->Email};
        return Score(batchPair, options_, modes_, judge_);
      });
}

std::unique_ptr<PairPath> MakePath(App& app, shell::LongRun& run, BatchPath path, PairPass* pass, int workers) {
  if (path == BatchPath::ThroughInputWindows) return std::make_unique<WindowPath>(app, pass);
  return std::make_unique<DirectPath>(app, run, pass, workers);
}


class BatchRun {
 public:
  BatchRun(App& app, RunKind kind, const BatchRunOptions& options, int personOne, PairPass* pass = nullptr)
      : app_(app), kind_(kind), options_(options), personOne_(personOne), pass_(pass) {}

  void Run();

 private:
  void Start();
  void Loop(PairPath& path, shell::ProgressSink& progress);
  // One candidate pair; false when the run ends here.
  bool Pair(PairPath& path, int i, int j);
  void End();
  void EndAtLimit();
  void ErrorPath(const std::string& text);
  void AppendSkipNote();
  void AppendAverages();
  void CleanUp();
  // The lines the end may still append after the pair now compared and its own line.
  int ClosingLines() const;
  // The candidate pairs the Sexes and years filters let through, in the run's order,
  // found from the names file as it reads now without computing any chart; and how
  // many they are.
  std::vector<std::pair<int, int>> PairsThroughFilters() const;
  bool SexesPass(int i, int j) const;
  // The birth year of record k as its date reads now; read again only when the date
  // text changed since it was last read.
  std::optional<int> BirthYear(int k) {
    if (years_.size() < static_cast<std::size_t>(n_)) years_.resize(static_cast<std::size_t>(n_));
    auto& [date, year] = years_[static_cast<std::size_t>(k)];
    const std::string& now = app_.people.NameRecords.NamesFileDates[static_cast<std::size_t>(k)];
    if (!date || *date != now) {
      date = now;
      year = people::RecordBirthYear(app_.people.NameRecords, k, app_.shell.DateOrder);
    }
    return year;
  }
  // Whether two birth years lie within the years filter.
  bool YearsPass(int yearA, int yearB) const { return std::fabs(static_cast<double>(yearA - yearB)) <= yearLimit_; }
  // The sorted list of a search's All vs All, unless slot 36 is exactly 1.
  void SearchSortedList();

  bool AllVsAll() const { return kind_ == RunKind::AllVsAll; }
  bool Search() const { return pass_ != nullptr; }
  const std::string& Name(int k) const { return app_.people.NameRecords.NamesFileNames[static_cast<size_t>(k)]; }

  App& app_;
  RunKind kind_;
  BatchRunOptions options_;
  int personOne_;
  PairPass* pass_;
  PairPath* path_ = nullptr;
  shell::LongRun* run_ = nullptr;

  // What the filters and the settings say, read when the loops start.
  int n_ = 0;
  bool ordered_ = false;
  int sexes_ = 0;  // 0 all, 1 same, 2 opposite
  double yearLimit_ = 0;

  std::int64_t compared_ = 0;
  std::int64_t skipped_ = 0;
  std::optional<std::pair<int, int>> firstSkipped_;
  std::vector<std::pair<std::optional<std::string>, std::optional<int>>> years_;  // by record
  bool personOneRefused_ = false;
};

void BatchRun::Run() {
  {
    shell::LongRun guard(app_, {&common::RunModeFlags::BatchMode});
    run_ = &guard;
    app_.shell.RunMode.BatchFullDetails = AllVsAll() || Search() ? 1 : 0;
    app_.chart.CompositeLatitudeText.clear();
    shell::ProgressTee progress(guard.Progress(), options_.progressTap);
    std::unique_ptr<PairPath> path;
    try {
      path = MakePath(app_, guard, options_.path, pass_, options_.workers);
      path_ = path.get();
      Start();
      Loop(*path, progress);
      path->Finish();
      End();
    } catch (const RunLimit&) {
      path->Finish();
      EndAtLimit();
    } catch (const ComparisonError&) {
      path->Finish();
      EndAtLimit();
    } catch (const RunFailure& failure) {
      if (path) path->Finish();
      ErrorPath(failure.what());
    } catch (const std::exception&) {
      if (path) path->Finish();
      ErrorPath("");
    }
  }
  run_ = nullptr;
  CleanUp();
}

void BatchRun::Start() {
  app_.people.NamesJustSaved = 0;
  chart::HideInputAndEmptyReport(app_);
  EmptyResultList(app_.comparison.Results);
  if (Search()) {
    if (!AllVsAll()) shell::AppendBlankLine(app_);
    run_->ShowProgress();
    return;
  }
  shell::AppendBlankLine(app_);
  if (AllVsAll()) {
    shell::AppendReportLine(app_, kAllVsAllHeader);
    shell::AppendBlankLine(app_);
  }
  run_->ShowProgress();
  if (AllVsAll()) app_.comparison.Totals = BatchTotals{};
}

void BatchRun::Loop(PairPath& path, shell::ProgressSink& progress) {
  // One list entry per record; the runs address the records.
  n_ = std::min(app_.names.NamesOnFile.ListCount(), app_.people.NameRecords.Count());
  ordered_ = app_.shell.OptionValues[Slot::AllVsAllOrderedPairs] != 0;
  sexes_ = app_.params.optSame.Value() ? 1 : (app_.params.optOpposite.Value() ? 2 : 0);
  yearLimit_ = common::LeadingNumber(app_.names.Text2.Text());
  path.Begin(PairsThroughFilters());

  if (AllVsAll()) {
    // The share done: (n - 2) i + j of (n - 2)(n - 1); with two people or fewer the bar stays empty.
    const long total = static_cast<long>(n_ - 2) * (n_ - 1);
    for (int i = 0; i < n_; ++i) {
      for (int j = ordered_ ? 0 : i + 1; j < n_; ++j) {
        if (j == i) continue;
        if (n_ > 2) progress.Report(static_cast<long>(n_ - 2) * i + j, total);
        if (!Pair(path, i, j)) return;
      }
      // A search puts an empty line after each first person's pairs.
      if (Search() && (ordered_ || i < n_ - 1)) {
        if (!ReportHasRoom(app_.shell.Report, 1 + ClosingLines())) throw RunLimit();
        shell::AppendBlankLine(app_);
      }
    }
    return;
  }
  if (n_ - 1 <= 0 && !Search()) throw RunFailure(kOneVsAllNeedsTwoPeople);
  for (int j = 0; j < n_; ++j) {
    if (!Search() || n_ >= 2) progress.Report(j, n_ - 1);
    if (j == personOne_) continue;
    if (!Pair(path, personOne_, j)) return;
  }
}

bool BatchRun::SexesPass(int i, int j) const {
  if (sexes_ == 0) return true;
  const people::NameRecord& r = app_.people.NameRecords;
  bool same = r.NamesFileSexCodes[static_cast<size_t>(i)] == r.NamesFileSexCodes[static_cast<size_t>(j)];
  return (sexes_ == 1) == same;
}

std::vector<std::pair<int, int>> BatchRun::PairsThroughFilters() const {
  const people::NameRecord& r = app_.people.NameRecords;
  std::vector<std::optional<int>> years(static_cast<size_t>(n_));
  for (int k = 0; k < n_; ++k) years[static_cast<size_t>(k)] = people::RecordBirthYear(r, k, app_.shell.DateOrder);
  auto passes = [&](int i, int j) {
    const std::optional<int>& a = years[static_cast<size_t>(i)];
    const std::optional<int>& b = years[static_cast<size_t>(j)];
    return SexesPass(i, j) && a && b && YearsPass(*a, *b);
  };
  std::vector<std::pair<int, int>> pairs;
  if (!AllVsAll()) {
    for (int j = 0; j < n_; ++j) {
      if (j != personOne_ && passes(personOne_, j)) pairs.emplace_back(personOne_, j);
    }
    return pairs;
  }
  for (int i = 0; i < n_; ++i) {
    for (int j = ordered_ ? 0 : i + 1; j < n_; ++j) {
      if (j != i && passes(i, j)) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

int BatchRun::ClosingLines() const {
  // The blank line of every page shown (the sorted list shows one more), the averages
  // or the sorted list with its blank line and a line for each result (this pair's
  // included), the blank line after a first person's pairs, the line that says the
  // report is full and the skipped pairs' line.
  const bool sortedList = Search() ? AllVsAll() && app_.shell.OptionValues[Slot::AllVsAllOrderedPairs] != 1
                                   : !AllVsAll();
  const int shown = sortedList ? 3 : 2;
  const int averages = AllVsAll() && !Search() ? 2 : 0;
  const int sorted = sortedList ? 1 + app_.comparison.Results.ResultLineCount + 1 : 0;
  const int blankAfterPerson = Search() && AllVsAll() ? 1 : 0;
  return shown + averages + sorted + blankAfterPerson + 2;
}

bool BatchRun::Pair(PairPath& path, int i, int j) {
  if (!SexesPass(i, j)) return true;
  if (!path.Load(i, j)) throw RunFailure();
  std::optional<int> yearI = BirthYear(i);
  std::optional<int> yearJ = BirthYear(j);
  if (!yearI || !yearJ) throw RunFailure();
  if (!YearsPass(*yearI, *yearJ)) return true;

  if (!path.Compute(i, j)) {
    if (kind_ == RunKind::OneVsAll && path.PersonOneRefused(i)) {
      personOneRefused_ = true;
      return false;
    }
    ++skipped_;
    if (!firstSkipped_) firstSkipped_ = {i, j};
    return true;
  }
  // Room for this pair's lines and for the lines that end the run.
  const bool header = kind_ == RunKind::OneVsAll && compared_ == 0 && !Search();
  if (!ReportHasRoom(app_.shell.Report, (header ? 1 : 0) + 1 + ClosingLines())) throw RunLimit();
  if (header) shell::AppendReportLine(app_, path.Header(i));
  path.Compare(i, j);
  ++compared_;
  return true;
}

void BatchRun::AppendSkipNote() {
  if (skipped_ == 0) return;
  shell::AppendReportLine(app_, "  " + std::to_string(skipped_) + " pairs skipped; the first: " +
                                    Name(firstSkipped_->first) + " and " + Name(firstSkipped_->second) + ".");
}

void BatchRun::End() {
  if (personOneRefused_) {
    shell::AppendReportLine(app_, "  " + Name(personOne_) + " cannot be computed; no pair was compared.");
  } else if (AllVsAll() && n_ < 2 && !Search()) {
    shell::AppendReportLine(app_, kFewerThanTwoPeople);
  } else if (AllVsAll() && compared_ == 0 && skipped_ == 0 && !Search()) {
    shell::AppendReportLine(app_, kNoPairPassedTheFilters);
  }
  AppendSkipNote();
  shell::ShowOutputPage(app_);
  run_->EndProgress();
  if (Search()) {
    SearchSortedList();
    return;
  }
  if (AllVsAll()) {
    if (app_.comparison.Totals.BatchPairCount == 0) return;
    AppendAverages();
    shell::ShowOutputPage(app_);
    return;
  }
  PrintSortedResults(app_);
}

void BatchRun::AppendAverages() {
  const BatchTotals& t = app_.comparison.Totals;
  if (t.BatchPairCount == 0) return;
  shell::AppendReportLine(app_, AverageLine("Average Harmony = ", t.BatchHarmonySum, t.BatchPairCount));
  shell::AppendReportLine(app_, AverageLine("Average Power * Harmony = ", t.BatchPowerHarmonySum, t.BatchPairCount));
}

// At a limit the run ends as after its last pair, with the pairs compared so far, and
// the page says how many of the pairs through the filters those were.
void BatchRun::EndAtLimit() {
  shell::ShowOutputPage(app_);
  run_->EndProgress();
  if (Search()) {
    SearchSortedList();
  } else if (AllVsAll()) {
    AppendAverages();
  } else {
    PrintSortedResults(app_);
  }
  shell::AppendReportLine(app_, "  The report is full: " + std::to_string(compared_) + " of " +
                                    std::to_string(PairsThroughFilters().size()) + " pairs were compared.");
  AppendSkipNote();
  shell::ShowOutputPage(app_);
}

void BatchRun::SearchSortedList() {
  if (AllVsAll() && app_.shell.OptionValues[Slot::AllVsAllOrderedPairs] != 1) PrintSortedResults(app_);
}

void BatchRun::ErrorPath(const std::string& text) {
  run_->EndProgress();
  std::string message = !text.empty() ? text : (AllVsAll() ? kAllVsAllErrorMessage : kOneVsAllErrorMessage);
  ui::ShowMessage(app_.platform, message, ui::MsgIcon::Critical, "Error!");
}

void BatchRun::CleanUp() {
  app_.shell.RunMode.BatchMode = 0;
  if (Search()) app_.shell.RunMode.BatchFullDetails = 0;
  app_.inputD1.chk2ndPerson.SetValue(0);
  app_.platform.SetPointer(ui::Pointer::Default);
  // The input windows stay hidden; the Input menu brings them back, also after a run
  // in which no chart was computed.
  app_.mainWindow.mnuInputData.SetVisible(true);
}

}  // namespace

void RunAllVsAll(App& app, const BatchRunOptions& options) { BatchRun(app, RunKind::AllVsAll, options, -1).Run(); }

namespace {

// The first person of One vs All: the record of the name selected in the names list;
// nothing when no name is selected or (after a message) when it names no record.
std::optional<int> SelectedPerson(App& app) {
  people::NamesWindow& names = app.names;
  if (names.NamesOnFile.ListIndex() < 0) return std::nullopt;
  const std::string selected = names.NamesOnFile.SelectedText();
  const auto& all = app.people.NameRecords.NamesFileNames;
  int personOne = -1;
  for (size_t k = 0; k < all.size(); ++k) {
    if (all[k] == selected) {
      personOne = static_cast<int>(k);
      break;
    }
  }
  if (personOne < 0) {
    ui::ShowMessage(app.platform, kSelectedNameNotInFile, ui::MsgIcon::Critical, "Error!");
    return std::nullopt;
  }
  return personOne;
}

}  // namespace

void RunOneVsAll(App& app, const BatchRunOptions& options) {
  if (std::optional<int> personOne = SelectedPerson(app)) {
    BatchRun(app, RunKind::OneVsAll, options, *personOne).Run();
  }
}

void RunPairSearchAllVsAll(App& app, PairPass& pass, const BatchRunOptions& options) {
  BatchRun(app, RunKind::AllVsAll, options, -1, &pass).Run();
}

void RunPairSearchOneVsAll(App& app, PairPass& pass, const BatchRunOptions& options) {
  if (std::optional<int> personOne = SelectedPerson(app)) {
    BatchRun(app, RunKind::OneVsAll, options, *personOne, &pass).Run();
  }
}

}  // namespace comparison
