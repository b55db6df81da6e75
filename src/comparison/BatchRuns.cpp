#include "comparison/BatchRuns.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/ColumnAlign.h"
#include "chart/EphemerisWorker.h"
#include "chart/PersonChart.h"
#include "chart/SkipReason.h"
#include "common/Mask.h"
#include "common/OptionReads.h"
#include "comparison/CandidateIndex.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/PairPath.h"
#include "comparison/PairWalk.h"
#include "comparison/ResultLine.h"
#include "comparison/SortedResults.h"
#include "people/InputWindows.h"
#include "people/NameRecordFill.h"
#include "people/NamesWindow.h"
#include "search/ParamsWindow.h"
#include "shell/LongRun.h"
#include "shell/MainWindow.h"
#include "shell/OnExit.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "shell/ScopedFlag.h"
#include "shell/SmallWindows.h"

namespace comparison {

namespace {

enum class RunKind { AllVsAll, OneVsAll };

// From this many pairs on, a run's page is joined and written while it grows.
constexpr std::int64_t kFollowedPageLines = 2048;

// A run ends early at one of the limits: the report buffers cannot take the next
// pair's lines together with the closing lines, or the result list is full.
class RunLimit : public std::runtime_error {
 public:
  RunLimit() : std::runtime_error("limit") {}
};

// A run-time failure that ends the run through its error path, with its own text when
// it has one (else the run's own message), and the record at fault when there is one.
class RunFailure : public std::runtime_error {
 public:
  explicit RunFailure(const std::string& text = "") : std::runtime_error(text) {}
  explicit RunFailure(int record) : std::runtime_error(""), record(record) {}
  std::optional<int> record;
};

std::string AverageLine(const char* label, double sum, std::int64_t count) {
  return std::string("  ") + label + chart::PadSignedTo4(common::FormatNumber(sum / static_cast<double>(count), "#0.00"));
}

// Whether both report buffers can take this many more lines.
bool ReportHasRoom(const common::ReportBuffer& report, int lines) {
  return report.DataLineCount + lines <= common::kMaxReportLines &&
         report.PageLineCount + lines <= common::kMaxReportLines;
}

// All vs All's progress bar: (n - 2) i + j of (n - 2)(n - 1) at pair (i, j) of the walk,
// told at the pairs that lie at every 256th of the walk (every pair of a walk of 256
// pairs or fewer) and at its last pair, whether the run compares them or the filters
// pass over them; with two people or fewer the bar stays empty.
class WalkBar {
 public:
  WalkBar(const PairWalk& walk, shell::ProgressSink& progress) : walk_(walk), progress_(progress) {}
  // The bar as far as pair k of the walk.
  void UpTo(std::int64_t k) {
    const std::int64_t n = walk_.people;
    for (; next_ <= k && next_ < walk_.Count(); next_ = StepAfter(next_)) {
      const auto [i, j] = walk_.PairAt(next_);
      if (n > 2) progress_.Report(static_cast<long>((n - 2) * i + j), static_cast<long>((n - 2) * (n - 1)));
    }
  }

 private:
  static constexpr std::int64_t kSteps = 256;
  // The first pair after pair k that the bar is told.
  std::int64_t StepAfter(std::int64_t k) const {
    const std::int64_t count = walk_.Count();
    if (count <= kSteps) return k + 1;
    // Step s lies at the pair ceil(s count / 256); the last pair ends the steps.
    const std::int64_t step = k * kSteps / count + 1;
    return step < kSteps ? (step * count + kSteps - 1) / kSteps : (k < count - 1 ? count - 1 : count);
  }

  const PairWalk& walk_;
  shell::ProgressSink& progress_;
  std::int64_t next_ = 0;
};

// Every pair through the input windows and the chart driver.
class WindowPath : public PairPath {
 public:
  WindowPath(App& app, PairPass* pass) : app_(app), pass_(pass) {}

  bool Load(int i, int j) override { return LoadIntoWindows(app_, i, j); }

  std::optional<int> BirthYear(int k) override {
    return people::RecordBirthYear(app_.people.NameRecords, k, app_.shell.DateOrder);
  }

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
  std::string RefusalReason() override {
    if (!app_.chart.LastEphemerisError.empty()) return chart::SkipReason(app_.chart.LastEphemerisError);
    return chart::RefusalReason(people::BirthDataOf(app_.inputD.Birth()), people::BirthDataOf(app_.inputD1.Birth()),
                                chart::PolarRuleApplies(app_));
  }

  void Finish() override {}

 private:
  App& app_;
  PairPass* pass_;
};

std::unique_ptr<PairPath> MakePath(App& app, shell::LongRun& run, const BatchRunOptions& options, PairPass* pass) {
  if (options.counts != nullptr) *options.counts = PairRunCounts{};
  if (options.path == BatchPath::ThroughInputWindows) return std::make_unique<WindowPath>(app, pass);
  return MakeDirectPath(app, run, pass, options.workers, options.counts);
}

class BatchRun {
 public:
  BatchRun(App& app, RunKind kind, const BatchRunOptions& options, int personOne, PairPass* pass = nullptr)
      : app_(app), kind_(kind), options_(options), personOne_(personOne), pass_(pass) {}

  void Run();

 private:
  // How the pairs ended: after the last pair, at one of the limits, or in a failure,
  // with its own text (else the run's message) and the record at fault, if any.
  struct Ending {
    bool atLimit = false;
    bool failed = false;
    std::string text;
    std::optional<int> record;
    void Fail(std::string failureText, std::optional<int> recordAtFault = std::nullopt) {
      failed = true;
      text = std::move(failureText);
      record = recordAtFault;
    }
  };

  // Whether the run's workers find their files within the limit of open files, asked
  // before the run changes anything; false after the box that says the limit is too low.
  bool WorkersFitTheFileLimit();
  void Start();
  // The pairs the run walks, as the names list and the options stand.
  PairWalk Walk() const;
  // The index of the pairs the filters can pass, when they can reject any and no
  // year that the filters read changes during the run: a date that the loadings
  // rewrite (date order 2) may read another year at the next loading, and the walk
  // then goes through every pair.
  void IndexCandidates();
  void Loop(PairPath& path, shell::ProgressSink& progress);
  // The walk through the index's candidates alone.
  void LoopOverCandidates(PairPath& path, const std::function<void(int, int)>& reportUpTo);
  // One candidate pair; false when the run ends here.
  bool Pair(PairPath& path, int i, int j);
  // The loading the whole walk would make last, after the candidate before and before
  // `before` (none: to the end), of a pair the filters then rejected by its years:
  // a run that ends there leaves the windows as that loading leaves them.
  void LoadPassedOver(PairPath& path, std::optional<CandidateIndex::WalkPoint> before);
  // After the last pair of row `row` of the walk: a search's All vs All puts an empty
  // line after each first person's pairs.
  void EndRow(PairPath& path, int row);
  void End();
  void EndAtLimit();
  void ErrorPath(const std::string& text, std::optional<int> record);
  // Which of the pair's two records the loading could not read.
  int UnreadRecord(int i, int j) const;
  void AppendSkipNote();
  void AppendAverages();
  void CleanUp();
  // The lines the end may still append after the pair now compared and its own line.
  int ClosingLines() const;
  // How many pairs of the walk the Sexes and years filters let through, as the names
  // file reads now.
  std::int64_t PairsThroughFilters() const;
  bool SexesPass(int i, int j) const;
  // The sorted list of a search's All vs All, unless slot 36 is exactly 1, and whether
  // it shows a page.
  void SearchSortedList();
  bool SortedListFollows() const;

  bool AllVsAll() const { return kind_ == RunKind::AllVsAll; }
  bool Search() const { return pass_ != nullptr; }
  const std::string& Name(int k) const { return app_.people.NameRecords.NamesFileNames[static_cast<size_t>(k)]; }

  App& app_;
  RunKind kind_;
  BatchRunOptions options_;
  int personOne_;
  PairPass* pass_;
  shell::LongRun* run_ = nullptr;

  // What the filters and the settings say, read when the loops start.
  PairWalk walk_;
  PairFilters filters_;
  std::optional<CandidateIndex> index_;
  std::int64_t walked_ = 0;  // the candidates the loops went through
  std::optional<CandidateIndex::WalkPoint> lastLoaded_;  // the last pair the index's walk loaded

  std::int64_t compared_ = 0;
  std::int64_t skipped_ = 0;
  std::optional<std::pair<int, int>> firstSkipped_;
  std::string firstSkipReason_;
  bool personOneRefused_ = false;
  // What the run tells in a box once it has ended (a full report).
  std::string endNote_;
  EmptiedLines emptied_;  // from the start to the first pair
  shell::FollowedPage followed_;  // a long page, followed while the run lasts
};

void BatchRun::Run() {
  // A years box that holds no number starts nothing.
  const std::string years = app_.names.Text2.Text();
  const std::optional<double> yearLimit = ReadYearLimit(years);
  if (!yearLimit) {
    ui::ShowMessage(app_.platform, YearLimitRefusal(years), ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  filters_.yearLimit = *yearLimit;
  if (!WorkersFitTheFileLimit()) return;
  // The clean-up follows the guard's end on every way out, also when the ending
  // itself fails and its exception leaves the run.
  shell::OnExit cleanUp([this] {
    run_ = nullptr;
    CleanUp();
  });
  {
    shell::LongRun guard(app_);
    shell::ScopedFlag batchMode(app_.shell.RunMode, &common::RunModeFlags::BatchMode);
    run_ = &guard;
    // Not a scoped value: the names window's runs leave it as they set it.
    app_.shell.RunMode.BatchFullDetails = AllVsAll() || Search() ? 1 : 0;
    app_.chart.CompositeLatitudeText.clear();
    shell::ProgressTee progress(guard.Progress(), options_.progressTap);
    Ending ending;
    std::unique_ptr<PairPath> path;
    try {
      path = MakePath(app_, guard, options_, pass_);
      Start();
      Loop(*path, progress);
    } catch (const RunLimit&) {
      ending.atLimit = true;
    } catch (const ComparisonError&) {
      ending.atLimit = true;
    } catch (const RunFailure& failure) {
      ending.Fail(failure.what(), failure.record);
    } catch (const std::exception& failure) {
      // Not a record's fault: the failure's own text.
      ending.Fail(failure.what());
    }
    // Once, however the pairs ended, and before the run's ending: the windows and the
    // charts as the pair-by-pair computation leaves them.
    if (path) {
      try {
        path->Finish();
      } catch (const std::exception& failure) {
        if (!ending.failed) ending.Fail(failure.what());
      }
      if (options_.counts != nullptr) options_.counts->candidatesWalked = walked_;
    }
    try {
      if (ending.failed) {
        ErrorPath(ending.text, ending.record);
      } else if (ending.atLimit) {
        EndAtLimit();
      } else {
        End();
      }
    } catch (const std::exception& failure) {
      // An ending that fails ends in the error path, as every failure of the run.
      if (ending.failed) throw;
      ErrorPath(failure.what(), std::nullopt);
    }
  }
  cleanUp.Now();
  if (!endNote_.empty()) ui::ShowMessage(app_.platform, endNote_, ui::MsgIcon::Information, "Information");
}

bool BatchRun::WorkersFitTheFileLimit() {
  // Only the direct path's workers open files of their own, and only for a walk with a
  // pair (its pool's own rule); the run's box is its error path's.
  if (options_.path != BatchPath::Direct || Walk().Count() == 0) return true;
  try {
    chart::CheckOneEphemerisWorkerFits(app_.threads);
  } catch (const chart::OpenFileLimitTooLow& refusal) {
    ui::ShowMessage(app_.platform, refusal.what(), ui::MsgIcon::Critical, "Error!");
    return false;
  }
  return true;
}

void BatchRun::Start() {
  app_.people.NamesJustSaved = 0;
  // The old lines are taken out first, for the path to give back; the buffers and the
  // list are then emptied as always.
  std::swap(emptied_.data, app_.shell.Report.DataLines);
  shell::TakePageLines(app_.shell.Report, emptied_.page);
  std::swap(emptied_.results, app_.comparison.Results.ResultLines);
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

PairWalk BatchRun::Walk() const {
  // One list entry per record; the runs address the records.
  const int n = std::min(app_.names.NamesOnFile.ListCount(), app_.people.NameRecords.Count());
  return PairWalk{n, Slot::On(app_.shell.OptionValues, Slot::Switch::OrderedPairs),
                  AllVsAll() ? -1 : personOne_};
}

void BatchRun::IndexCandidates() {
  if (options_.everyCandidate || app_.shell.DateOrder == 2 || walk_.Count() == 0) return;
  const people::NameRecord& r = app_.people.NameRecords;
  std::vector<std::optional<int>> years(static_cast<size_t>(walk_.people));
  std::optional<int> earliest, latest;
  for (int k = 0; k < walk_.people; ++k) {
    std::optional<int>& year = years[static_cast<size_t>(k)];
    year = people::RecordBirthYear(r, k, app_.shell.DateOrder);
    if (!year) continue;
    earliest = std::min(earliest.value_or(*year), *year);
    latest = std::max(latest.value_or(*year), *year);
  }
  const std::vector<std::string>& codes = r.NamesFileSexCodes;
  const bool oneSex = std::all_of(codes.begin(), codes.begin() + walk_.people,
                                  [&](const std::string& code) { return code == codes.front(); });
  const bool sexesReject = filters_.sexes == SexesFilter::Opposite || (filters_.sexes == SexesFilter::Same && !oneSex);
  const bool yearsReject = earliest && !filters_.YearsPass(*earliest, *latest);
  if (sexesReject || yearsReject) index_.emplace(walk_, filters_, years, codes);
}

void BatchRun::Loop(PairPath& path, shell::ProgressSink& progress) {
  walk_ = Walk();
  const int n = walk_.people;
  filters_.sexes = app_.params.optSame.Value()       ? SexesFilter::Same
                   : app_.params.optOpposite.Value() ? SexesFilter::Opposite
                                                     : SexesFilter::All;
  IndexCandidates();
  path.Begin(walk_, filters_, index_ ? &*index_ : nullptr, std::move(emptied_));
  // A line a pair and one after each row, at most.
  shell::ReserveLines(app_.shell.Report, walk_.Count() + walk_.Rows() + ClosingLines());
  ReserveResultLines(app_.comparison.Results, walk_.Count());
  // A long page is joined and written while the pairs append it.
  if (walk_.Count() >= kFollowedPageLines) followed_ = shell::FollowPage(app_);
  if (!AllVsAll() && n - 1 <= 0 && !Search()) throw RunFailure(kOneVsAllNeedsTwoPeople);

  // The progress bar. All vs All: WalkBar. One vs All: j of n - 1 at each person of the
  // file up to the pair reached, person 1 included, which has no pair; with one person
  // the bar stays empty.
  WalkBar bar(walk_, progress);
  int nextPerson = 0;
  auto reportUpTo = [&](int i, int j) {
    if (AllVsAll()) {
      bar.UpTo(walk_.IndexOf(i, j));
      return;
    }
    for (; nextPerson <= j && n >= 2; ++nextPerson) progress.Report(nextPerson, n - 1);
  };
  if (index_) {
    LoopOverCandidates(path, reportUpTo);
    return;
  }
  int rowsEnded = 0;
  for (PairCursor pair(walk_); !pair.Done(); pair.Next()) {
    reportUpTo(pair.I(), pair.J());
    run_->KeepPainting();
    ++walked_;
    if (!Pair(path, pair.I(), pair.J())) return;
    if (pair.EndsRow()) EndRow(path, rowsEnded++);
  }
  // A row that holds no pair (one person over ordered pairs) ends too, and the persons
  // after the last pair are reported.
  while (rowsEnded < walk_.Rows()) EndRow(path, rowsEnded++);
  if (!AllVsAll()) reportUpTo(personOne_, n - 1);
}

void BatchRun::LoopOverCandidates(PairPath& path, const std::function<void(int, int)>& reportUpTo) {
  const CandidateIndex& index = *index_;
  const int n = walk_.people;
  std::vector<int> seconds;
  for (int row = 0; row < index.Rows(); ++row) {
    const int i = index.FirstPerson(row);
    index.RowInto(row, seconds);
    for (const int j : seconds) {
      reportUpTo(i, j);
      // Between the bar's steps the window is painted still (at most about ten times
      // a second: the platform's rule).
      run_->KeepPainting();
      // A record whose year cannot be read ends the run at its loading, which leaves
      // the windows as the loading before it left them.
      if (!index.YearRead(i) || !index.YearRead(j)) LoadPassedOver(path, CandidateIndex::WalkPoint{row, j});
      ++walked_;
      if (!Pair(path, i, j)) return;
      lastLoaded_ = CandidateIndex::WalkPoint{row, j};
    }
    // The bar as the walk leaves the row (a row that holds a pair).
    if (walk_.RowBegin(row + 1) > walk_.RowBegin(row)) {
      const auto [lastI, lastJ] = walk_.PairAt(walk_.RowBegin(row + 1) - 1);
      reportUpTo(lastI, lastJ);
    }
    EndRow(path, row);
  }
  LoadPassedOver(path, std::nullopt);
  if (!AllVsAll()) reportUpTo(personOne_, n - 1);
}

void BatchRun::LoadPassedOver(PairPath& path, std::optional<CandidateIndex::WalkPoint> before) {
  if (!index_) return;
  const std::optional<CandidateIndex::WalkPoint> last = index_->LastSexesPassBetween(lastLoaded_, before);
  if (!last) return;
  // Both records read: the filters passed over the pair by their years.
  path.Load(index_->FirstPerson(last->first), last->second);
  lastLoaded_ = last;
}

void BatchRun::EndRow(PairPath& path, int row) {
  if (!AllVsAll() || !Search()) return;
  if (!ReportHasRoom(app_.shell.Report, 1 + ClosingLines())) {
    LoadPassedOver(path, CandidateIndex::WalkPoint{row, walk_.people});
    throw RunLimit();
  }
  shell::AppendBlankLine(app_);
}

bool BatchRun::SexesPass(int i, int j) const {
  const std::vector<std::string>& codes = app_.people.NameRecords.NamesFileSexCodes;
  return filters_.SexesPass(codes[static_cast<size_t>(i)], codes[static_cast<size_t>(j)]);
}

std::int64_t BatchRun::PairsThroughFilters() const {
  const people::NameRecord& r = app_.people.NameRecords;
  std::vector<std::optional<int>> years(static_cast<size_t>(walk_.people));
  for (int k = 0; k < walk_.people; ++k) years[static_cast<size_t>(k)] = people::RecordBirthYear(r, k, app_.shell.DateOrder);
  return CountPassingPairs(walk_, filters_, years, r.NamesFileSexCodes);
}

int BatchRun::ClosingLines() const {
  // The blank line of every page shown (the sorted list shows one more), the averages
  // or the sorted list with its blank line and a line for each result (this pair's
  // included), the blank line after a first person's pairs, the line that says the
  // report is full and the skipped pairs' line.
  const bool sortedList =
      Search() ? AllVsAll() && Slot::On(app_.shell.OptionValues, Slot::Switch::SortedPairList) : !AllVsAll();
  const int shown = sortedList ? 3 : 2;
  const int averages = AllVsAll() && !Search() ? 2 : 0;
  const int sorted = sortedList ? 1 + app_.comparison.Results.ResultLineCount + 1 : 0;
  const int blankAfterPerson = Search() && AllVsAll() ? 1 : 0;
  return shown + averages + sorted + blankAfterPerson + 2;
}

bool BatchRun::Pair(PairPath& path, int i, int j) {
  if (!SexesPass(i, j)) return true;
  if (!path.Load(i, j)) throw RunFailure(UnreadRecord(i, j));
  std::optional<int> yearI = path.BirthYear(i);
  std::optional<int> yearJ = path.BirthYear(j);
  if (!yearI || !yearJ) throw RunFailure(yearI ? j : i);
  if (!filters_.YearsPass(*yearI, *yearJ)) return true;

  if (!path.Compute(i, j)) {
    if (kind_ == RunKind::OneVsAll && path.PersonOneRefused(i)) {
      personOneRefused_ = true;
      return false;
    }
    ++skipped_;
    if (!firstSkipped_) {
      firstSkipped_ = {i, j};
      firstSkipReason_ = path.RefusalReason();
    }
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
  std::string line = "  " + std::to_string(skipped_) + (skipped_ == 1 ? " pair" : " pairs") +
                     " skipped; the first: " + Name(firstSkipped_->first) + " and " +
                     Name(firstSkipped_->second);
  if (!firstSkipReason_.empty()) line += " (" + firstSkipReason_ + ")";
  shell::AppendReportLine(app_, line + ".");
}

int BatchRun::UnreadRecord(int i, int j) const {
  // The loading reads person i first and stops at the first record it cannot read.
  return people::BirthDataOfRecord(app_.people.NameRecords, i, app_.shell.DateOrder) ? j : i;
}

void BatchRun::End() {
  // A run that compared nothing says why on its page.
  if (personOneRefused_) {
    shell::AppendReportLine(app_, "  " + Name(personOne_) + " cannot be computed; no pair was compared.");
  } else if (AllVsAll() && walk_.people < 2) {
    shell::AppendReportLine(app_, kFewerThanTwoPeople);
  } else if (compared_ == 0 && skipped_ == 0) {
    shell::AppendReportLine(app_, kNoPairPassedTheFilters);
  }
  AppendSkipNote();
  // The averages or the sorted list follow with the page again.
  const bool closingLines = Search()     ? SortedListFollows()
                            : AllVsAll() ? app_.comparison.Totals.BatchPairCount != 0
                                         : app_.comparison.Results.ResultLineCount != 0;
  shell::ShowOutputPage(app_, closingLines ? shell::PageShown::AgainAtOnce : shell::PageShown::Last);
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
  PrintSortedResults(app_, kNoPairReachedTheThreshold);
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
  shell::ShowOutputPage(app_, shell::PageShown::AgainAtOnce);
  run_->EndProgress();
  if (Search()) {
    SearchSortedList();
  } else if (AllVsAll()) {
    AppendAverages();
  } else {
    PrintSortedResults(app_, kNoPairReachedTheThreshold);
  }
  const std::string full = "The report is full: " + std::to_string(compared_) + " of " +
                           std::to_string(PairsThroughFilters()) + " pairs were compared.";
  shell::AppendReportLine(app_, "  " + full);
  AppendSkipNote();
  shell::ShowOutputPage(app_);
  // The page opens at its top, far from that line: the user is told once the run has ended.
  endNote_ = full;
}

void BatchRun::SearchSortedList() {
  if (AllVsAll() && Slot::On(app_.shell.OptionValues, Slot::Switch::SortedPairList)) {
    PrintSortedResults(app_, kNoPairReachedTheThreshold);
  }
}

bool BatchRun::SortedListFollows() const {
  // The sorted list shows a page unless the list is empty.
  return AllVsAll() && Slot::On(app_.shell.OptionValues, Slot::Switch::SortedPairList) &&
         app_.comparison.Results.ResultLineCount != 0;
}

void BatchRun::ErrorPath(const std::string& text, std::optional<int> record) {
  run_->EndProgress();
  std::string message = !text.empty() ? text : (AllVsAll() ? kAllVsAllErrorMessage : kOneVsAllErrorMessage);
  if (record) {
    // An empty path names the default file, which the names window then read.
    const std::filesystem::path file =
        app_.people.NamesFilePath.empty() ? app_.ProgramFile("NAMES.FIL")
                                          : std::filesystem::path(app_.people.NamesFilePath);
    message += "\r\n" + RecordAtFault(app_.people.NameRecords, *record, file.filename().string());
  }
  ui::ShowMessage(app_.platform, message, ui::MsgIcon::Critical, "Error!");
}

void BatchRun::CleanUp() {
  // A pair search clears BatchFullDetails at its end; the names window's runs keep it.
  if (Search()) app_.shell.RunMode.BatchFullDetails = 0;
  app_.inputD1.chk2ndPerson.SetValue(0);
  app_.platform.SetPointer(ui::Pointer::Default);
  // The input windows stay hidden; the Input menu brings them back, also after a run
  // in which no chart was computed.
  app_.mainWindow.mnuInputData.SetVisible(true);
}

}  // namespace

std::string RecordAtFault(const people::NameRecord& records, int k, const std::string& fileName) {
  const auto at = static_cast<std::size_t>(k);
  std::string fields;
  for (const std::vector<std::string>* field :
       {&records.NamesFileNames, &records.NamesFileDates, &records.NamesFileTimes, &records.NamesFileAmPm,
        &records.NamesFileTimeZones, &records.NamesFileLongitudes, &records.NamesFileLatitudes,
        &records.NamesFileEmails}) {
    if (field != &records.NamesFileNames) fields += ',';
    if (at < field->size()) fields += (*field)[at];
  }
  if (fields.size() > kRecordTextLength) fields = fields.substr(0, kRecordTextLength - 3) + "...";
  return "Record " + std::to_string(k + 1) + " of " + fileName + ": " + fields;
}

void RunAllVsAll(App& app, const BatchRunOptions& options) { BatchRun(app, RunKind::AllVsAll, options, -1).Run(); }

namespace {

// The first person of One vs All: the record of the row selected in the names list;
// nothing when no row is selected or (after a message) when its record is not there.
std::optional<int> SelectedPerson(App& app) {
  people::NamesWindow& names = app.names;
  if (names.NamesOnFile.ListIndex() < 0) return std::nullopt;
  const int personOne = names.SelectedRecord();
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
