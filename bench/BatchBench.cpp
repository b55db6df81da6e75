// All vs All over generated people (slot 36 at 0: the unordered pairs), as the names
// window's button runs it, report lines included, on one worker and on every core
// (RunFigures.h). Its one-worker time is shown beside the bare
// cost of the same work without any text or window: the people's charts from the
// ephemeris plus one scoring per pair ("bare_seconds"), and beside the library's raw
// calls for the people's charts ("raw_seconds"), with its ratio to each. Most of the
// run is the pairs' scorings and lines, so its ratio to the raw calls is large. The
// run on every core also shows how many compared pairs it took from its workers and
// how many it scored itself, and how far ahead its workers went beside the pool's
// window.
//
// With "Yrs difference" 0 and Sexes "Opposite" the filters reject nearly every pair of
// the walk; the run goes only through the candidates they can pass, and prints how
// many it put to the filters ("candidates_walked") beside the pairs it compared. The
// pair search runs the same walk, with its years at 0.
//
// Over more people the report fills before the last pair: that run's bare cost is the
// charts of the people its walk reached and the pairs it compared, and the process's
// peak resident memory is shown beside its goal (run that case alone, with
// --benchmark_filter, for the figure to be its own). A names file whose second record
// cannot be read times the run from the button press to its error box; so does one of
// many people whose first record cannot be read, with the peak resident memory of a
// fresh process that loads it and runs it once. A fresh process that runs All vs All
// ten times in a row, one worker, four and one per core in turn, shows each worker
// count's first peak beside the largest of its later runs' peaks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BatchOnce.h"
#include "BenchFolder.h"
#include "RawEphemeris.h"
#include "RunFigures.h"
#include "app/App.h"
#include "chart/Ephemeris.h"
#include "chart/PersonChart.h"
#include "common/OptionSlots.h"
#include "comparison/BatchRuns.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/PairWalk.h"
#include "comparison/Scoring.h"
#include "people/InputWindows.h"
#include "people/NameRecordFill.h"
#include "people/NamesWindow.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "shell/OptionsFiles.h"
#include "ui/ScriptedPlatform.h"

namespace {

// A date that cannot be read.
constexpr const char* kUnreadableDate = "31 Xyz 19x";

// A program folder of its own with the shipped files and a names file of n people. When
// the first one's date is to be unreadable, the people are all men, numbered so that
// their names sort as the file holds them: the names list then takes each at its end,
// and a large file loads fast.
class PeopleFolder {
 public:
  explicit PeopleFolder(int people, bool firstMalformed = false) { WritePeople(people, firstMalformed); }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  // Births from 1900 to 1999 at every hour, in the West and the East, North and South,
  // all within the polar circles, so that every pair is compared.
  void WritePeople(int people, bool firstMalformed) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::mt19937 random(1);
    std::ofstream out(folder_.path() / "NAMES.FIL", std::ios::binary);
    for (int k = 0; k < people; ++k) {
      int day = 1 + static_cast<int>(random() % 28);
      int month = static_cast<int>(random() % 12);
      int year = 1900 + static_cast<int>(random() % 100);
      int hour = 1 + static_cast<int>(random() % 12);
      int minute = static_cast<int>(random() % 60);
      int longitude = static_cast<int>(random() % 170) * (random() % 2 == 0 ? 1 : -1);
      int latitude = static_cast<int>(random() % 60) * (random() % 4 == 0 ? -1 : 1);
      int zone = longitude / 15;
      char name[32];
      std::snprintf(name, sizeof name, "%c Person %0*d", k % 2 == 0 || firstMalformed ? 'M' : 'F',
                    firstMalformed ? 5 : 3, k);
      char date[32];
      std::snprintf(date, sizeof date, "%02d %s %d", day, kMonths[month], year);
      char line[160];
      std::snprintf(line, sizeof line, "%s,%s,%d.%02d,%c,%d,%d.%02d,%d.%02d,\r\n", name,
                    k == 0 && firstMalformed ? kUnreadableDate : date, hour, minute, random() % 2 == 0 ? 'A' : 'P',
                    zone, longitude, minute % 60, latitude, (minute * 7) % 60);
      out << line;
    }
  }

  BenchFolder folder_{"kouplera-bench-"};
};

// An App on the folder, its names window loaded, slot 36 at 0.
struct BenchApp {
  explicit BenchApp(int people, bool firstMalformed = false) : folder(people, firstMalformed) { Load(); }
  // A names file of this text; loading it may show one box about it.
  explicit BenchApp(const std::string& namesFile) : folder(0) {
    std::ofstream(folder.path() / "NAMES.FIL", std::ios::binary) << namesFile;
    platform.ExpectMessage();
    Load();
  }
  void Load() {
    platform.onFailure = [this](const std::string& what) { failures.push_back(what); };
    app = std::make_unique<App>(platform, folder.path());
    app->inputD.Touch();
    app->names.Touch();
    app->shell.OptionValues.Set(Slot::AllVsAllOrderedPairs, 0);
  }
  PeopleFolder folder;
  ui::ScriptedPlatform platform;
  std::vector<std::string> failures;
  std::unique_ptr<App> app;
  comparison::PairRunCounts counts;  // the last run's
};

// How many pairs of the walk the last run put to the filters, where the program tells it.
template <class Counts>
void ReportCandidatesWalked(benchmark::State& state, const Counts& counts) {
  if constexpr (requires { counts.candidatesWalked; }) {
    state.counters["candidates_walked"] = static_cast<double>(counts.candidatesWalked);
  }
}

// Where the last run's compared pairs were scored and how far ahead its workers went.
void ReportPairRunCounts(benchmark::State& state, const comparison::PairRunCounts& counts) {
  state.counters["pairs_from_workers"] = static_cast<double>(counts.fromWorkers);
  state.counters["pairs_on_program_thread"] = static_cast<double>(counts.onProgramThread);
  state.counters["farthest_lead"] = static_cast<double>(counts.farthestLead);
  state.counters["window"] = static_cast<double>(counts.window);
}

// The bare cost of the first `pairs` unordered pairs: the chart of every person they
// reach, from the ephemeris, then each of those pairs scored, with no text, no window
// and no result line.
double BareSeconds(App& app, long pairs) {
  const people::NameRecord& records = app.people.NameRecords;
  const int n = records.Count();
  // The people the pairs reach: every one once the pairs of person 0 are passed.
  const int reached = pairs > n - 1 ? n : static_cast<int>(pairs) + 1;
  auto start = std::chrono::steady_clock::now();
  std::vector<chart::PersonChart> charts;
  {
    chart::EphemerisFilesOpen open(app.ephemeris);
    for (int k = 0; k < reached; ++k) {
      common::BirthData data = *people::BirthDataOfRecord(records, k, 0);
      charts.push_back(chart::ComputePersonChart(app.ephemeris, data, 0, "P", app.chart.CurrentChart));
    }
  }
  comparison::ComparisonOptions options =
      comparison::ComparisonOptionsFor(app, 1, charts[0].input, charts[0].input);
  options.FactorTexts = false;
  double sum = 0;
  long scored = 0;
  for (int i = 0; i < n && scored < pairs; ++i) {
    for (int j = i + 1; j < n && scored < pairs; ++j, ++scored) {
      options.ChartAPointCount = comparison::ScoredPointCount(1, charts[i].input.Time, charts[i].input.AmPm);
      options.ChartBPointCount = comparison::ScoredPointCount(1, charts[j].input.Time, charts[j].input.AmPm);
      comparison::ComparisonRun run =
          comparison::ScoreComparison(charts[i].current, charts[j].current, options);
      sum += run.BodyAspectPower[1];
    }
  }
  benchmark::DoNotOptimize(sum);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count();
}

// The peak resident memory, in MB, of a fresh process of this program that loads the
// names file of this many people and runs All vs All once with the program's workers
// (RunAllVsAllOnce, or with `option` another run of BatchOnce.h, which prints it); 0
// when it failed.
double PeakResidentMegabytesOfOneRun(int people, const char* option = kAllVsAllOnceOption) {
  const std::string command =
      std::filesystem::read_symlink("/proc/self/exe").string() + " " + option + std::to_string(people);
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return 0;
  double megabytes = 0;
  if (std::fscanf(child, "%lf", &megabytes) != 1) megabytes = 0;
  return pclose(child) == 0 ? megabytes : 0;
}

// The library's raw calls for every person's chart.
double RawSeconds(App& app) {
  const people::NameRecord& records = app.people.NameRecords;
  std::vector<common::EphemerisRequest> requests;
  for (int k = 0; k < records.Count(); ++k) {
    common::BirthData data = *people::BirthDataOfRecord(records, k, 0);
    requests.push_back(chart::EphemerisRequestOf(data, chart::ChartInputOf(data, 0), "P"));
  }
  return RawEphemerisSeconds(app.ProgramFolder, requests);
}

// All vs All over the bench's names file on one worker and on every core; nothing
// when the names file was not read (the case is then skipped with that error). The
// bench's counts are those of the last run, on every core.
// A run that fills its report ends with a box saying so: reportFills answers it.
std::optional<WorkerFigures> TimeAllVsAll(benchmark::State& state, BenchApp& bench, int people,
                                          bool reportFills = false) {
  if (bench.app->people.NameRecords.Count() != people) {
    state.SkipWithError("the names file was not read");
    return std::nullopt;
  }
  return TimeOnWorkers(state, [&](int workers) {
    if (reportFills) bench.platform.ExpectMessage();
    return TimeCall([&] {
      comparison::RunAllVsAll(*bench.app, {comparison::BatchPath::Direct, nullptr, workers, &bench.counts});
    });
  });
}

void BM_AllVsAll(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  BenchApp bench(people);
  const std::optional<WorkerFigures> timed = TimeAllVsAll(state, bench, people);
  if (!timed) return;
  const WorkerFigures& workers = *timed;
  const long pairs = static_cast<long>(people) * (people - 1) / 2;
  if (!bench.failures.empty() || bench.app->comparison.Totals.BatchPairCount != pairs) {
    state.SkipWithError("the run did not compare every pair");
    return;
  }
  RunFigures f;
  f.runSecondsTotal = workers.oneWorker.wall;
  f.bareSeconds = BareSeconds(*bench.app, pairs);
  f.rawSeconds = RawSeconds(*bench.app);
  f.items = static_cast<double>(pairs);
  f.itemsName = "pairs";
  ReportRunFigures(state, f);
  ReportWorkerFigures(state, workers);
  ReportPairRunCounts(state, bench.counts);
}

// Over more people than the report holds pairs for: the run stops at the full report.
void BM_AllVsAllReportFull(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  BenchApp bench(people);
  const std::optional<WorkerFigures> timed = TimeAllVsAll(state, bench, people, true);
  if (!timed) return;
  const WorkerFigures& workers = *timed;
  const long candidates = static_cast<long>(people) * (people - 1) / 2;
  const long compared = static_cast<long>(bench.app->comparison.Totals.BatchPairCount);
  const auto& report = bench.app->shell.Report;
  const std::string full = "  The report is full: " + std::to_string(compared) + " of " + std::to_string(candidates) +
                           " pairs were compared.";
  if (!bench.failures.empty() || report.PageLineCount < 2 || report.PageLines[report.PageLineCount - 2] != full) {
    state.SkipWithError("the run did not end at the full report");
    return;
  }
  RunFigures f;
  f.runSecondsTotal = workers.oneWorker.wall;
  f.bareSeconds = BareSeconds(*bench.app, compared);
  f.rawSeconds = RawSeconds(*bench.app);
  f.items = static_cast<double>(compared);
  f.itemsName = "pairs";
  ReportRunFigures(state, f);
  ReportWorkerFigures(state, workers);
  ReportPairRunCounts(state, bench.counts);
  constexpr double kGoalMegabytes = 80;
  const double peakMegabytes = PeakResidentMegabytesOfOneRun(people);
  if (peakMegabytes == 0) {
    state.SkipWithError("the run in a process of its own failed");
    return;
  }
  state.counters["peak_rss_mb"] = peakMegabytes;
  state.counters["rss_ratio_to_goal"] = peakMegabytes / kGoalMegabytes;
}

// The peaks of a fresh process of this program that runs All vs All over this many
// people ten times in a row (RunAllVsAllRepeated), one worker, four and one per core in
// turn: for each worker count, the first run's peak and the largest of the later runs'
// peaks over it (at most 1.2 is the goal: a run's memory is that of its window and of
// what it keeps, not of the runs before it). Each run's figure is printed on stderr.
void BM_AllVsAllRepeatedPeaks(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  for (auto _ : state) {
  }
  const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                              kAllVsAllRepeatedOption + std::to_string(people);
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) {
    state.SkipWithError("the runs in a process of their own could not start");
    return;
  }
  struct Peaks {
    double first = 0;
    double worstRatio = 0;
  };
  std::map<int, Peaks> byWorkers;
  int run = 0;
  int workers = 0;
  double megabytes = 0;
  int runs = 0;
  while (std::fscanf(child, "%d %d %lf", &run, &workers, &megabytes) == 3) {
    ++runs;
    std::fprintf(stderr, "run %d, %d workers (0: one per core): peak %.1f MB\n", run, workers, megabytes);
    Peaks& peaks = byWorkers[workers];
    if (peaks.first == 0) {
      peaks.first = megabytes;
    } else {
      peaks.worstRatio = std::max(peaks.worstRatio, megabytes / peaks.first);
    }
  }
  if (pclose(child) != 0 || runs != 10) {
    state.SkipWithError("the runs in a process of their own failed");
    return;
  }
  for (const auto& [count, peaks] : byWorkers) {
    const std::string name = count == 0 ? "all_cores" : std::to_string(count) + "_workers";
    state.counters["first_peak_mb_" + name] = peaks.first;
    state.counters["worst_peak_ratio_" + name] = peaks.worstRatio;
  }
}

// A first record, then a megabyte of "1," (65,536 records whose dates cannot be read):
// the first pair's loading fails and the run ends with its error box.
void BM_AllVsAllSecondRecordUnreadable(benchmark::State& state) {
  std::string names = "M Person 000,14 Feb 1950,7.45,A,0,000.10,51.30,\r\n";
  for (int k = 0; k < (1 << 19); ++k) names += "1,";
  BenchApp bench(names);
  const int records = bench.app->people.NameRecords.Count();
  double seconds = 0;
  for (auto _ : state) {
    // The box names the record at fault: the second, whose fields are the "1" of the
    // file's first eight commas.
    bench.platform.ExpectMessage(std::string(comparison::kAllVsAllErrorMessage) +
                                 "\r\nRecord 2 of NAMES.FIL: 1,1,1,1,1,1,1,1");
    seconds += TimeCall([&] { comparison::RunAllVsAll(*bench.app); }).wall;
  }
  if (!bench.failures.empty() || !bench.platform.ScriptDone()) {
    for (const std::string& f : bench.failures) std::fprintf(stderr, "%s\n", f.c_str());
    state.SkipWithError("the run did not end with its error box");
    return;
  }
  constexpr double kGoalSeconds = 0.1;
  const double perRun = seconds / static_cast<double>(state.iterations());
  state.counters["records"] = records;
  state.counters["run_seconds"] = perRun;
  state.counters["ratio_to_goal"] = perRun / kGoalSeconds;
}

// The bench's people, the first one's date unreadable: the first pair's loading fails
// and the run ends with its error box before any chart, so that what it costs is all
// made before the first pair and grows with the names file, not with the pairs. Timed
// from the button press to the box, as the button runs it (a worker per core), beside
// the peak resident memory of a fresh process that loads the names file and runs it
// once. No chart is computed: there is no bare or raw cost to set it beside.
void BM_AllVsAllFirstRecordMalformed(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  BenchApp bench(people, true);
  const people::NameRecord& records = bench.app->people.NameRecords;
  if (records.Count() != people || records.NamesFileDates[0] != kUnreadableDate) {
    state.SkipWithError("the names file was not read");
    return;
  }
  const std::string box =
      std::string(comparison::kAllVsAllErrorMessage) + "\r\n" + comparison::RecordAtFault(records, 0, "NAMES.FIL");
  double seconds = 0;
  for (auto _ : state) {
    bench.platform.ExpectMessage(box);
    seconds += TimeCall([&] { comparison::RunAllVsAll(*bench.app); }).wall;
  }
  if (!bench.failures.empty() || !bench.platform.ScriptDone() || bench.app->comparison.Totals.BatchPairCount != 0) {
    for (const std::string& f : bench.failures) std::fprintf(stderr, "%s\n", f.c_str());
    state.SkipWithError("the run did not end with its error box");
    return;
  }
  const double peakMegabytes = PeakResidentMegabytesOfOneRun(people, kAllVsAllFirstMalformedOnceOption);
  if (peakMegabytes == 0) {
    state.SkipWithError("the run in a process of its own failed");
    return;
  }
  state.counters["records"] = people;
  state.counters["run_seconds"] = seconds / static_cast<double>(state.iterations());
  state.counters["peak_rss_mb"] = peakMegabytes;
}

// All vs All with "Yrs difference" 0 and Sexes "Opposite": over 10,000 people and more
// the pairs they pass fill the report. Its bare cost is that of the pairs compared and
// the charts of their people (the walk reaches every person of the years it passes).
void BM_AllVsAllFiltered(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  BenchApp bench(people);
  App& app = *bench.app;
  app.names.Text2.SetText("0");
  app.params.optOpposite.SetValue(true);
  // Births in 100 years, men and women alternately: about a 200th of the pairs pass.
  const bool reportFills = static_cast<long>(people) * people / 400 > common::kMaxReportLines;
  const std::optional<WorkerFigures> timed = TimeAllVsAll(state, bench, people, reportFills);
  if (!timed) return;
  const long compared = static_cast<long>(app.comparison.Totals.BatchPairCount);
  if (!bench.failures.empty() || compared == 0) {
    for (const std::string& f : bench.failures) std::fprintf(stderr, "%s\n", f.c_str());
    state.SkipWithError("the run did not compare the pairs it should");
    return;
  }
  RunFigures f;
  f.runSecondsTotal = timed->oneWorker.wall;
  f.bareSeconds = BareSeconds(app, compared);
  f.rawSeconds = RawSeconds(app);
  f.items = static_cast<double>(compared);
  f.itemsName = "pairs_compared";
  ReportRunFigures(state, f);
  ReportWorkerFigures(state, *timed);
  ReportPairRunCounts(state, bench.counts);
  ReportCandidatesWalked(state, bench.counts);
}

// The Parameters window's All vs All over the same people, every box ticked and no
// criterion needed, so that every pair's pass is printed with its stages, slot 36 at 0:
// the pairs unordered and the sorted list at the end. Over many people the report
// fills before the last pair (the page's passes and the sorted list share its lines)
// and the run ends with the box saying so. On one worker and on every core, beside
// the bare cost of the charts and the scorings of the pairs it compared, and the
// library's raw calls for the people's charts.
// `years`: the names window's years box, when not as it opens.
void PairSearchAllVsAll(benchmark::State& state, const char* years) {
  const int people = static_cast<int>(state.range(0));
  BenchApp bench(people);
  App& app = *bench.app;
  if (app.people.NameRecords.Count() != people) {
    state.SkipWithError("the names file was not read");
    return;
  }
  shell::ReadOptionsFile(app);
  app.shell.OptionValues.Set(Slot::AllVsAllOrderedPairs, 0);
  for (int n = 1; n <= search::kParamsCheckCount; ++n) {
    if (n != 21) app.params.Check(n).SetValue(1);
  }
  app.params.Text1.SetText("0");
  if (years != nullptr) app.names.Text2.SetText(years);
  // The pairs through the years filter (Sexes "All").
  const people::NameRecord& records = app.people.NameRecords;
  std::vector<std::optional<int>> birthYears;
  for (int k = 0; k < people; ++k) birthYears.push_back(people::RecordBirthYear(records, k, 0));
  const long candidates = static_cast<long>(comparison::CountPassingPairs(
      {people, false, -1}, {comparison::SexesFilter::All, *comparison::ReadYearLimit(app.names.Text2.Text())},
      birthYears, records.NamesFileSexCodes));
  // Each compared pair takes a page entry and a line of the sorted list.
  const bool reportFills = 2 * candidates + people > common::kMaxReportLines;
  const WorkerFigures workers = TimeOnWorkers(state, [&](int workerCount) {
    if (reportFills) bench.platform.ExpectMessage();
    return TimeCall([&] {
      search::RunParamsAllVsAll(app, {comparison::BatchPath::Direct, nullptr, workerCount, &bench.counts});
    });
  });
  const long compared = static_cast<long>(app.comparison.Results.ResultLineCount);
  if (!bench.failures.empty() || compared == 0) {
    for (const std::string& f : bench.failures) std::fprintf(stderr, "%s\n", f.c_str());
    state.SkipWithError("the run did not compare the pairs it should");
    return;
  }
  RunFigures f;
  f.runSecondsTotal = workers.oneWorker.wall;
  f.bareSeconds = BareSeconds(app, compared);
  f.rawSeconds = RawSeconds(app);
  f.items = static_cast<double>(compared);
  f.itemsName = "pairs";
  ReportRunFigures(state, f);
  ReportWorkerFigures(state, workers);
  ReportPairRunCounts(state, bench.counts);
  ReportCandidatesWalked(state, bench.counts);
  const auto& report = app.shell.Report;
  double pageBytes = 0;
  for (int k = 0; k <= report.PageLineCount; ++k) pageBytes += static_cast<double>(report.PageLines[k].size() + 2);
  state.counters["page_megabytes"] = pageBytes / 1e6;
}

void BM_PairSearchAllVsAll(benchmark::State& state) { PairSearchAllVsAll(state, nullptr); }

// The same with "Yrs difference" 0: about a 100th of the pairs pass.
void BM_PairSearchYearsZero(benchmark::State& state) { PairSearchAllVsAll(state, "0"); }

}  // namespace

// The small size runs by default (the CI run); the full size of 256 people is added
// by RegisterFullSizeBenchmarks (the --full switch of the benchmark program).
BENCHMARK(BM_AllVsAll)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllVsAllSecondRecordUnreadable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllVsAllFirstRecordMalformed)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairSearchAllVsAll)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllVsAllFiltered)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairSearchYearsZero)->Arg(60)->Unit(benchmark::kMillisecond);

namespace {

// The process's own peak (VmHWM): unlike getrusage's figure, it leaves out the process
// that started this one.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void PrintPeakResidentMegabytes() { std::printf("%.1f\n", PeakResidentMegabytes()); }

// The peak from here on starts at the resident memory of now.
void ResetPeakResidentMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

int RunAllVsAllOnce(int people) {
  bool compared = false;
  {
    BenchApp bench(people);
    bench.platform.ExpectMessage();  // the box of a full report, over many people
    comparison::RunAllVsAll(*bench.app);
    compared = bench.failures.empty() && bench.app->comparison.Totals.BatchPairCount > 0;
  }
  PrintPeakResidentMegabytes();
  return compared ? 0 : 1;
}

int RunAllVsAllFirstMalformedOnce(int people) {
  bool ended = false;
  {
    BenchApp bench(people, true);
    bench.platform.ExpectMessage();  // the error box
    comparison::RunAllVsAll(*bench.app);
    ended = bench.failures.empty() && bench.platform.ScriptDone() && bench.app->comparison.Totals.BatchPairCount == 0;
  }
  PrintPeakResidentMegabytes();
  return ended ? 0 : 1;
}

int RunAllVsAllRepeated(int people) {
  constexpr int kRuns = 10;
  constexpr int kWorkers[] = {1, 4, 0};
  BenchApp bench(people);
  bool compared = bench.app->people.NameRecords.Count() == people;
  for (int run = 1; run <= kRuns && compared; ++run) {
    const int workers = kWorkers[(run - 1) % 3];
    bench.platform.ExpectMessage();  // the box of a full report, over many people
    ResetPeakResidentMemory();
    comparison::RunAllVsAll(*bench.app, {comparison::BatchPath::Direct, nullptr, workers, nullptr});
    compared = bench.failures.empty() && bench.app->comparison.Totals.BatchPairCount > 0;
    std::printf("%d %d %.1f\n", run, workers, PeakResidentMegabytes());
    std::fflush(stdout);
  }
  return compared ? 0 : 1;
}

void RegisterFullSizeBenchmarks() {
  benchmark::RegisterBenchmark("BM_AllVsAll", BM_AllVsAll)->Arg(256)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PairSearchAllVsAll", BM_PairSearchAllVsAll)->Arg(256)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_AllVsAllFiltered", BM_AllVsAllFiltered)
      ->Arg(10000)
      ->Arg(50000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PairSearchYearsZero", BM_PairSearchYearsZero)->Arg(3000)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_AllVsAllReportFull", BM_AllVsAllReportFull)
      ->Arg(300)
      ->Arg(2000)
      ->Arg(10000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_AllVsAllRepeatedPeaks", BM_AllVsAllRepeatedPeaks)
      ->Arg(10000)
      ->Arg(50000)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}
