#include "cosmodynes/Scans.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/ChartListings.h"
#include "chart/Ephemeris.h"
#include "chart/EphemerisWorker.h"
#include "chart/JulianDay.h"
#include "chart/PersonChart.h"
#include "chart/SkipReason.h"
#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/OptionReads.h"
#include "common/TextFile.h"
#include "comparison/ResultLine.h"
#include "comparison/SortedResults.h"
#include "cosmodynes/BestDays.h"
#include "cosmodynes/MinuteTable.h"
#include "cosmodynes/ReportLines.h"
#include "cosmodynes/ReportText.h"
#include "cosmodynes/Reports.h"
#include "cosmodynes/ScanItems.h"
#include "people/InputWindows.h"
#include "shell/ControlValues.h"
#include "shell/LongRun.h"
#include "shell/MainWindow.h"
#include "shell/OnExit.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportCopy.h"
#include "shell/ReportOutput.h"
#include "shell/SmallWindows.h"

namespace cosmodynes {

namespace {


// One chart computation of both windows by the driver, without a report.
bool ComputeInBatch(App& app) {
  {
    shell::ScopedFlag batch(app.shell.RunMode, &common::RunModeFlags::BatchMode);
    chart::CalcNatalAndDiurnalCharts(app);
  }
  return app.chart.InputErrorFlag == 0;
}

// Tells the user once why the computation was refused: the input checks' warnings
// or the ephemeris's reason.
void ShowRefusal(App& app) {
  shell::ScopedFlag batch(app.shell.RunMode, &common::RunModeFlags::BatchMode, 0);
  const std::string ephemerisError = app.chart.LastEphemerisError;
  app.chart.InputErrorFlag = 0;
  chart::CheckInputFilled(app);
  chart::CheckPolarLatitude(app);
  chart::CheckNatalRanges(app);
  chart::CheckDiurnalRanges(app);
  if (app.chart.InputErrorFlag == 0 && !ephemerisError.empty()) {
    ui::ShowMessage(app.platform, ephemerisError, ui::MsgIcon::Exclamation, "Warning!");
  }
  app.chart.InputErrorFlag = 1;
}

// The engine's options as a scan of the natal chart runs it.
CosmodynesOptions NatalEngineOptions(App& app, int anglesOption) {
  CosmodynesOptions o;
  o.AnglesOption = anglesOption;
  o.UseChiron = app.inputD1.chkChiron.Value() == 1;
  o.BeneficsMalefics = app.inputD1.chkCheck2.Value() == 1;
  return o;
}

ReportOptions BatchReportOptions(App& app, int anglesOption) {
  ReportOptions o;
  o.AnglesOption = anglesOption;
  o.UseChiron = app.inputD1.chkChiron.Value() == 1;
  o.BatchMode = true;
  return o;
}

// The charts a direct scan needs: the person's chart for each day or minute, scored
// by workers each with its own door to the ephemeris and handed back in their order,
// and what a computation through the driver also checks and computes. Nothing of the
// App is read once the workers start: each item's birth data come from dataOf.
class DirectCharts {
 public:
  DirectCharts(App& app, shell::LongRun& run, const ScanOptions& options, ScanLine line, std::size_t items,
               std::function<common::BirthData(std::size_t)> dataOf)
      : app_(app),
        run_(run),
        items_(items),
        requestedWorkers_(options.workers),
        startThread_(app.threads),
        dataOf_(std::move(dataOf)),
        second_(people::BirthDataOf(app.inputD1.Birth())),
        filesOpen_(app.ephemeris) {
    setup_.dateOrder = app.shell.DateOrder;
    setup_.houseSystem = chart::CheckedHouseSystemCode(app);
    setup_.base = app.chart.CurrentChart;
    setup_.engine = NatalEngineOptions(app, kBothAngles);
    setup_.report = BatchReportOptions(app, kBothAngles);
    setup_.line = line;
    // The checks that do not depend on the day or minute: the second window's, and the
    // polar circle at the birth place.
    refusedBeforeTheChart_ = chart::DiurnalChecksFail(second_) || chart::PolarCheckFails(app_, second_) ||
                             chart::PolarCheckFails(app_, dataOf_(0));
  }

  // Item k's chart as its worker scored it (on the heap, so that it travels as a
  // pointer); nothing when the driver would refuse it:
  // the checks of both windows first, then the ephemeris for the natal chart and for
  // the second chart, in the driver's order. Items are taken in order.
  std::unique_ptr<ScannedChart> Take(std::size_t k) {
    if (refusedBeforeTheChart_) return Refused("");
    if (!work_) {
      work_.emplace(
          items_, requestedWorkers_, app_.ProgramFolder,
          [setup = setup_, dataOf = dataOf_](chart::EphemerisWorker& worker, std::size_t item) {
            return std::make_unique<ScannedChart>(ScanChart(worker.ephemeris(), setup, dataOf(item)));
          },
          startThread_);
    }
    std::unique_ptr<ScannedChart> scanned = work_->Take(k, [this] { run_.KeepPainting(); });
    if (scanned->refused) return Refused(scanned->chart.errorText);
    if (!SecondComputes()) return Refused(secondError_);
    return scanned;
  }

  // The workers end here; no item is taken after.
  void End() { work_.reset(); }

  // The second chart on the last natal chart, as the driver computes it.
  chart::PersonChart Second(const chart::PersonChart& natal) {
    return chart::ComputePersonChart(app_.ephemeris, second_, setup_.dateOrder, setup_.houseSystem, natal.current);
  }

  const std::string& LastError() const { return lastError_; }

 private:
  static constexpr int kBothAngles = 2;

  // Whether the ephemeris computes the second chart; its outcome does not depend on the
  // natal chart, so it is asked once.
  bool SecondComputes() {
    if (!secondComputed_) {
      chart::PersonChart second =
          chart::ComputePersonChart(app_.ephemeris, second_, setup_.dateOrder, setup_.houseSystem, setup_.base);
      secondComputed_ = second.ok;
      secondError_ = second.errorText;
    }
    return *secondComputed_;
  }
  std::nullptr_t Refused(const std::string& error) {
    lastError_ = error;
    return nullptr;
  }

  App& app_;
  shell::LongRun& run_;
  std::size_t items_;
  int requestedWorkers_;
  common::ThreadStarter startThread_;
  std::function<common::BirthData(std::size_t)> dataOf_;
  ScanSetup setup_;
  common::BirthData second_;
  bool refusedBeforeTheChart_ = false;
  std::optional<bool> secondComputed_;
  std::string secondError_;
  std::string lastError_;
  chart::EphemerisFilesOpen filesOpen_;
  std::optional<chart::EphemerisWork<std::unique_ptr<ScannedChart>>> work_;
};

// ---- Best days ----------------------------------------------------------------------

struct ScanDay {
  std::string month;  // without a leading zero
  std::string day;
  std::string year;
  std::string dateText;  // in the date order, as the natal chart's date text
};

ScanDay DayOf(double julianDay, int dateOrder) {
  std::string mdy = chart::FormatJulianDayAsDate(julianDay, 0);  // "mm/dd/yyyy"
  std::size_t first = mdy.find('/');
  std::size_t second = mdy.find('/', first + 1);
  auto plain = [](const std::string& text) { return common::PlainNumberText(common::LeadingNumber(text)); };
  return {plain(mdy.substr(0, first)), plain(mdy.substr(first + 1, second - first - 1)), mdy.substr(second + 1),
          chart::FormatJulianDayAsDate(julianDay, dateOrder)};
}

// The natal window's A.M. or P.M. button, whichever is selected.
ui::OptionButton& SelectedHalfDay(people::NatalInputWindow& w) { return w.optPM.Value() ? w.optPM : w.optAM; }

// The person's date as typed, put back on every exit of a scan; the clock follows.
shell::ControlValues& KeepTypedDate(shell::ControlValues& typed, people::NatalInputWindow& w) {
  return typed.Keep(w.txtMonth).Keep(w.txtDay).Keep(w.txtYear);
}

// The birth computed again in batch mode, after the typed values are back, so that the
// charts and the natal window describe the birth again. The computation is silent: a
// refusal of the birth is not shown a second time.
std::function<void()> ComputeTheBirthAgain(App& app) {
  return [&app] { ComputeInBatch(app); };
}

class BestDaysScan {
 public:
  BestDaysScan(App& app, const ScanOptions& options) : app_(app), options_(options) {}

  void Run(int days);

 private:
  // Day k from the birth's Julian day (item k + 1 of the direct path); false when the
  // driver refuses it.
  bool ScoreDay(int k);
  bool ScoreDayThroughWindows(const ScanDay& day);
  bool ScoreDayDirect(int k);
  // After the last day: the engine arrays, the summary and the copy's heading of the
  // last day scored, and the data buffer as the driver leaves it.
  void KeepLastDirectDay();
  std::string ResultLine(const std::string& dateText, const std::string& summary) const {
    return BestDayResultLine(chart::FormatChartDate(dateText, app_.shell.DateOrder), summary);
  }
  // The first day skipped and why, for the closing line.
  void NoteFirstSkip(int k) {
    const int dateOrder = app_.shell.DateOrder;
    firstSkippedDate_ = chart::FormatChartDate(DayOf(base_ + k, dateOrder).dateText, dateOrder);
    firstSkipReason_ = chart::SkipReason(direct_ ? direct_->LastError() : app_.chart.LastEphemerisError);
  }

  App& app_;
  ScanOptions options_;
  std::unique_ptr<DirectCharts> direct_;
  std::unique_ptr<ScannedChart> lastDirect_;
  double base_ = 0;  // the birth's Julian day
  int scored_ = 0;
  int skipped_ = 0;
  std::string firstSkippedDate_;
  std::string firstSkipReason_;
  // The last scored day's copy (through the windows), or what makes it (direct).
  std::optional<shell::ReportCopy> lastCopy_;
  std::optional<CosmodynesResults> lastResults_;
  std::string lastHeading_;
};

bool BestDaysScan::ScoreDay(int k) {
  if (options_.path == ScanPath::Direct) return ScoreDayDirect(k);
  return ScoreDayThroughWindows(DayOf(base_ + k, app_.shell.DateOrder));
}

bool BestDaysScan::ScoreDayThroughWindows(const ScanDay& day) {
  people::NatalInputWindow& w = app_.inputD;
  w.txtMonth.SetText(day.month);
  w.txtDay.SetText(day.day);
  w.txtYear.SetText(day.year);
  app_.chart.NatalChartInput.DateText = day.dateText;
  if (!ComputeInBatch(app_)) return false;
  app_.shell.RunMode.RelationshipCosmodynesMode = 0;
  {
    shell::ScopedFlag batch(app_.shell.RunMode, &common::RunModeFlags::BatchMode);
    lastCopy_ = BuildNatalCosmodynes(app_);
  }
  comparison::StoreResultLine(app_.comparison.Results,
                              ResultLine(app_.chart.NatalChartInput.DateText, app_.cosmodynes.BatchSummaryLine));
  return true;
}

bool BestDaysScan::ScoreDayDirect(int k) {
  std::unique_ptr<ScannedChart> scanned = direct_->Take(static_cast<std::size_t>(k + 1));
  if (!scanned) return false;
  comparison::StoreResultLine(app_.comparison.Results, std::move(scanned->line));
  lastDirect_ = std::move(scanned);
  return true;
}

void BestDaysScan::KeepLastDirectDay() {
  if (!lastDirect_) return;
  State& s = app_.cosmodynes;
  s.Results = lastDirect_->results;
  s.BatchSummaryLine = lastDirect_->summary;
  lastResults_ = s.Results;
  lastHeading_ = CopyHeadingText(app_.inputD.txtName.Text(), lastDirect_->chart.input, app_.shell.DateOrder);
  // The driver empties the data buffer after every chart it computes, when asked to;
  // nothing is written to it between the days.
  if (Slot::On(app_.shell.OptionValues, Slot::Switch::EmptyReportAfterChart))
    shell::EmptyDataBuffer(app_.shell.Report);
}

void BestDaysScan::Run(int days) {
  shell::LongRun run(app_);
  shell::ProgressTee progress(run.Progress(), options_.progressTap);
  people::NatalInputWindow& w = app_.inputD;
  shell::OnExit birthAgain(ComputeTheBirthAgain(app_));
  shell::ControlValues typed;
  KeepTypedDate(typed, w).Keep(w.txtBirthHour).Keep(w.txtBirthMinute).Keep(SelectedHalfDay(w));

  run.ShowProgress();
  if (!ComputeInBatch(app_)) {
    run.EndProgress();
    ShowRefusal(app_);
    return;
  }
  base_ = app_.chart.NatalJulianDay;
  shell::StartNewPage(app_);
  shell::AppendBlankLine(app_);
  shell::AppendReportLine(app_, "  Best Days According to Cosmodyne Harmony");
  shell::AppendBlankLine(app_);
  shell::AppendReportLine(app_, "                    Power     Harmony");
  comparison::EmptyResultList(app_.comparison.Results);

  const int last = days - 1;
  const int dateOrder = app_.shell.DateOrder;
  if (options_.path == ScanPath::Direct) {
    // The birth as typed, with each day's date: items 0 .. days - 1 are days -1 .. last - 1.
    direct_ = std::make_unique<DirectCharts>(
        app_, run, options_, ScanLine::BestDay, static_cast<std::size_t>(std::max(days, 1)),
        [birth = people::BirthDataOf(w.Birth()), base = base_, dateOrder](std::size_t item) {
          const int k = static_cast<int>(item) - 1;
          const ScanDay day = DayOf(base + k, dateOrder);
          common::BirthData data = birth;
          data.Month = day.month;
          data.Day = day.day;
          data.Year = day.year;
          return data;
        });
  }
  for (int k = -1; k <= last - 1; ++k) {
    if (last > 0) progress.Report(k, last);
    if (ScoreDay(k)) {
      ++scored_;
    } else if (skipped_++ == 0) {
      NoteFirstSkip(k);
    }
  }
  if (direct_) direct_->End();
  KeepLastDirectDay();
  typed.PutBack();
  birthAgain.Now();
  run.EndProgress();

  // The clipboard gets the copy of the last day scored, once.
  if (lastResults_) {
    ReportOptions options = BatchReportOptions(app_, 2);
    options.CopyHeading = lastHeading_;
    lastCopy_ = NatalReportText(*lastResults_, options).Copy;
  }
  if (lastCopy_) shell::PutOnClipboard(app_.platform, *lastCopy_);
  comparison::PrintSortedResults(app_);
  if (skipped_ > 0) {
    shell::AppendReportLine(app_, "  " + std::to_string(skipped_) + (skipped_ == 1 ? " day" : " days") +
                                      " skipped; the first: " + firstSkippedDate_ + " (" + firstSkipReason_ +
                                      ").");
    shell::ShowOutputPage(app_);
  }
}

// ---- Every minute of a day ------------------------------------------------------------

// The natal window's clock for minute m of the day: the hour box and A.M./P.M. as the
// hour box's own rule leaves them when the scan writes the hour count (0 shows as 12,
// 13 to 23 as 1 to 11 with P.M.).
struct Clock {
  std::string hour;
  std::string minute;
  bool am;
};

Clock ClockOf(int m) {
  int hours = m / 60;
  int shown = hours % 12 == 0 ? 12 : hours % 12;
  return {std::to_string(shown), std::to_string(m % 60), hours < 12};
}

class MinuteScan {
 public:
  MinuteScan(App& app, const ScanOptions& options) : app_(app), options_(options) {}

  // The scan, then the birth computed again and, when no minute was refused, the file
  // written while the progress window is still up.
  void Run();

 private:
  bool ThroughWindows(shell::ProgressSink& progress);
  bool Direct(shell::LongRun& run, shell::ProgressSink& progress);
  // The engine arrays get the birth's scores, as a minute is scored, when its chart stands.
  void ScoreTheBirth() {
    if (app_.chart.InputErrorFlag != 0) return;
    constexpr int kBothAngles = 2;
    app_.cosmodynes.Results = RunCosmodynesEngine(app_.chart.NatalChart, NatalEngineOptions(app_, kBothAngles));
  }
  void StoreRow(const CosmodynesResults& results, const common::ChartInput& natal) {
    AppendMinuteCosmodynesLine(text_, results, natal);
  }

  App& app_;
  ScanOptions options_;
  std::string text_;
};

bool MinuteScan::ThroughWindows(shell::ProgressSink& progress) {
  people::NatalInputWindow& w = app_.inputD;
  int hours = 0;
  int minutes = 0;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    progress.Report(m, kMinutesPerDay);
    if (!ComputeInBatch(app_)) return false;
    {
      shell::ScopedFlag batch(app_.shell.RunMode, &common::RunModeFlags::BatchMode);
      app_.cosmodynes.Results = RunCosmodynesEngine(app_.chart.NatalChart, ReadEngineOptions(app_));
    }
    StoreRow(app_.cosmodynes.Results, app_.chart.NatalChartInput);
    if (++minutes == 60) {
      minutes = 0;
      if (++hours == 12) w.optPM.SetValue(true);
    }
    w.txtBirthHour.SetText(std::to_string(hours));
    w.txtBirthMinute.SetText(std::to_string(minutes));
  }
  return true;
}

bool MinuteScan::Direct(shell::LongRun& run, shell::ProgressSink& progress) {
  people::NatalInputWindow& w = app_.inputD;
  DirectCharts charts(app_, run, options_, ScanLine::Minute, kMinutesPerDay,
                      [birth = people::BirthDataOf(w.Birth())](std::size_t m) {
                        common::BirthData data = birth;
                        const Clock clock = ClockOf(static_cast<int>(m));
                        data.Hour = clock.hour;
                        data.Minute = clock.minute;
                        data.AM = clock.am;
                        return data;
                      });
  const std::string name = w.txtName.Text();
  constexpr int kBothAngles = 2;
  std::unique_ptr<ScannedChart> last;
  bool refused = false;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    progress.Report(m, kMinutesPerDay);
    std::unique_ptr<ScannedChart> scanned = charts.Take(static_cast<std::size_t>(m));
    if (!scanned) {
      refused = true;
      break;
    }
    text_ += scanned->line;
    last = std::move(scanned);
  }
  charts.End();
  // The charts, flags and buffers as the driver's last call leaves them, and the
  // engine arrays as the last minute's run leaves them.
  if (last) {
    app_.cosmodynes.Results = last->results;
    app_.chart.AnglesOption = kBothAngles;
    chart::KeepComputedCharts(app_, name, last->chart, charts.Second(last->chart));
    if (Slot::On(app_.shell.OptionValues, Slot::Switch::EmptyReportAfterChart))
      shell::EmptyDataBuffer(app_.shell.Report);
  }
  app_.chart.InputErrorFlag = refused ? 1 : 0;
  app_.chart.LastEphemerisError = refused ? charts.LastError() : std::string();
  return !refused;
}

// The box a minute file's write ends with: where the file went, or why it could not
// be written or confirmed on the disk.
struct MinuteFileBox {
  bool confirmed = false;
  std::string text;
};

// The minute file of the natal date, written into the program folder over whatever
// stands under its name (never through a link: the program chose the name).
MinuteFileBox WriteMinuteFile(App& app, const std::string& text) {
  std::optional<common::CivilDate> date =
      common::ReadDate(app.chart.NatalChartInput.DateText, static_cast<common::DateOrder>(app.shell.DateOrder));
  if (!date) return {false, kMinuteDateUnreadable};
  const std::filesystem::path file = app.ProgramFile(MinuteFileName(date->day, date->month, date->year));
  const common::SaveResult saved = common::WriteProgramFileAtomically(file, text);
  if (!saved) return {false, "The file " + file.string() + " could not be written."};
  if (saved.NotConfirmed()) return {false, common::NotConfirmedMessage(file)};
  return {true, "The cosmodynes of every minute of " +
                    chart::FormatChartDate(app.chart.NatalChartInput.DateText, app.shell.DateOrder) +
                    " were written to " + file.string() + "."};
}

void MinuteScan::Run() {
  shell::LongRun run(app_);
  shell::ProgressTee progress(run.Progress(), options_.progressTap);
  people::NatalInputWindow& w = app_.inputD;
  run.ShowProgress();
  // The scan writes its own clock from 12:00 A.M. on; the hour box's rule may turn the
  // A.M./P.M. buttons, so the one typed is read first.
  ui::OptionButton& typedHalfDay = SelectedHalfDay(w);
  shell::OnExit birthAgain(ComputeTheBirthAgain(app_));
  shell::ControlValues typed;
  KeepTypedDate(typed, w).Set(w.txtBirthHour, "12").Set(w.txtBirthMinute, "0").Select(w.optAM, typedHalfDay);
  shell::StartNewPage(app_);
  shell::AppendBlankLine(app_);
  shell::AppendReportLine(app_, "  Cosmodynes Throughout a Day");
  shell::AppendBlankLine(app_);
  shell::AppendReportLine(app_, "                    Power     Power %     Rank     Harmony     Rank");
  text_ = MinuteFileHeader() + "\r\n";
  text_.reserve(text_.size() * 2 * kMinutesPerDay);  // a row is well under twice the header
  bool done = options_.path == ScanPath::ThroughInputWindows ? ThroughWindows(progress) : Direct(run, progress);
  typed.PutBack();
  if (!done) {
    run.EndProgress();
    ShowRefusal(app_);
  }
  birthAgain.Now();
  ScoreTheBirth();
  if (!done) return;
  const MinuteFileBox box = WriteMinuteFile(app_, text_);
  run.EndProgress();
  if (box.confirmed) {
    ui::ShowMessage(app_.platform, box.text, ui::MsgIcon::Information, "Information");
  } else {
    ui::ShowMessage(app_.platform, box.text, ui::MsgIcon::Exclamation, "Warning!");
  }
}

// What every scan leaves at its end, a failure's included: "Asc only" selected, the
// input windows reachable from the Input menu, the default pointer.
std::function<void()> EndOfAScan(App& app) {
  return [&app] {
    app.inputD1.Option2.SetValue(true);
    app.mainWindow.mnuInputData.SetVisible(true);
    app.platform.SetPointer(ui::Pointer::Default);
  };
}

}  // namespace

void RunBestDays(App& app, const ScanOptions& options) {
  // The span is asked first: a cancelled or refused answer changes nothing.
  std::string answer = app.platform.InputBox("Enter number of years:", "Number of Years", "0.25").text;
  float years = static_cast<float>(common::LeadingNumber(answer));
  if (!(years > 0)) return;
  int days = BestDaysCount(years);
  if (days > kBestDaysMaxDays) {
    ui::ShowMessage(app.platform, kBestDaysLimitMessage, ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  // A limit of open files too low for the workers ends the run before it changes anything.
  if (options.path == ScanPath::Direct) chart::CheckOneEphemerisWorkerFits(app.threads);
  app.inputD1.Option3.SetValue(true);
  shell::OnExit end(EndOfAScan(app));
  chart::HideInputAndEmptyReport(app);
  BestDaysScan(app, options).Run(days);
}

void RunMinuteCosmodynes(App& app, const ScanOptions& options) {
  // A limit of open files too low for the workers ends the run before it changes anything.
  if (options.path == ScanPath::Direct) chart::CheckOneEphemerisWorkerFits(app.threads);
  app.inputD1.Option3.SetValue(true);
  shell::OnExit end(EndOfAScan(app));
  chart::HideInputAndEmptyReport(app);
  MinuteScan(app, options).Run();
}

}  // namespace cosmodynes
