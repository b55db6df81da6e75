#include "cosmodynes/Scans.h"

#include <cmath>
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
#include "chart/JulianDay.h"
#include "chart/PersonChart.h"
#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "comparison/ResultLine.h"
#include "comparison/SortedResults.h"
#include "cosmodynes/BestDays.h"
#include "cosmodynes/MinuteTable.h"
#include "cosmodynes/ReportLines.h"
#include "cosmodynes/ReportText.h"
#include "cosmodynes/Reports.h"
#include "people/InputWindows.h"
#include "shell/ControlValues.h"
#include "shell/LongRun.h"
#include "shell/MainWindow.h"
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

// The charts a direct scan needs: the person's chart for one day or minute, and what
// a computation through the driver also checks and computes.
class DirectCharts {
 public:
  explicit DirectCharts(App& app)
      : app_(app),
        dateOrder_(app.shell.DateOrder),
        houseSystem_(chart::CheckedHouseSystemCode(app)),
        base_(app.chart.CurrentChart),
        second_(people::BirthDataOf(app.inputD1.Birth())),
        filesOpen_(app.ephemeris) {}

  // The person's chart with these birth data; nothing when the driver would refuse it:
  // the checks of both windows first, then the ephemeris for the natal chart and for
  // the second chart, in the driver's order.
  std::optional<chart::PersonChart> Natal(const common::BirthData& data) {
    if (!SecondPassesChecks()) return Refused("");
    if (chart::NatalChecksFail(data) || chart::PolarCheckFails(app_, data)) return Refused("");
    chart::PersonChart natal = chart::ComputePersonChart(app_.ephemeris, data, dateOrder_, houseSystem_, base_);
    if (!natal.ok) return Refused(natal.errorText);
    if (!SecondComputes()) return Refused(secondError_);
    return natal;
  }

  // The second chart on the last natal chart, as the driver computes it.
  chart::PersonChart Second(const chart::PersonChart& natal) {
    return chart::ComputePersonChart(app_.ephemeris, second_, dateOrder_, houseSystem_, natal.current);
  }

  const std::string& LastError() const { return lastError_; }

 private:
  bool SecondPassesChecks() {
    if (!secondChecked_) {
      secondChecked_ = true;
      secondRefused_ = chart::DiurnalChecksFail(second_) || chart::PolarCheckFails(app_, second_);
    }
    return !secondRefused_;
  }
  // Whether the ephemeris computes the second chart; its outcome does not depend on the
  // natal chart, so it is asked once.
  bool SecondComputes() {
    if (!secondComputed_) {
      chart::PersonChart second = chart::ComputePersonChart(app_.ephemeris, second_, dateOrder_, houseSystem_, base_);
      secondComputed_ = second.ok;
      secondError_ = second.errorText;
    }
    return *secondComputed_;
  }
  std::nullopt_t Refused(const std::string& error) {
    lastError_ = error;
    return std::nullopt;
  }

  App& app_;
  int dateOrder_;
  std::string houseSystem_;
  common::ChartSet base_;
  common::BirthData second_;
  bool secondChecked_ = false;
  bool secondRefused_ = false;
  std::optional<bool> secondComputed_;
  std::string secondError_;
  std::string lastError_;
  chart::EphemerisFilesOpen filesOpen_;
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
  // One day; false when the driver refuses it.
  bool ScoreDay(const ScanDay& day);
  bool ScoreDayThroughWindows(const ScanDay& day);
  bool ScoreDayDirect(const ScanDay& day);
  std::string ResultLine(const std::string& dateText, const std::string& summary) const {
    return BestDayResultLine(chart::FormatChartDate(dateText, app_.shell.DateOrder), summary);
  }

  App& app_;
  ScanOptions options_;
  std::unique_ptr<DirectCharts> direct_;
  int scored_ = 0;
  int skipped_ = 0;
  // The last scored day's copy (through the windows), or what makes it (direct).
  std::optional<shell::ReportCopy> lastCopy_;
  std::optional<CosmodynesResults> lastResults_;
  std::string lastHeading_;
};

bool BestDaysScan::ScoreDay(const ScanDay& day) {
  return options_.path == ScanPath::ThroughInputWindows ? ScoreDayThroughWindows(day) : ScoreDayDirect(day);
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

bool BestDaysScan::ScoreDayDirect(const ScanDay& day) {
  if (!direct_) direct_ = std::make_unique<DirectCharts>(app_);
  common::BirthData data = people::BirthDataOf(app_.inputD.Birth());
  data.Month = day.month;
  data.Day = day.day;
  data.Year = day.year;
  std::optional<chart::PersonChart> natal = direct_->Natal(data);
  if (!natal) return false;
  constexpr int kBothAngles = 2;
  State& s = app_.cosmodynes;
  s.Results = RunCosmodynesEngine(natal->current, NatalEngineOptions(app_, kBothAngles));
  s.BatchSummaryLine = NatalBatchSummary(s.Results, BatchReportOptions(app_, kBothAngles));
  comparison::StoreResultLine(app_.comparison.Results, ResultLine(natal->input.DateText, s.BatchSummaryLine));
  lastResults_ = s.Results;
  lastHeading_ = CopyHeadingText(app_.inputD.txtName.Text(), natal->input, app_.shell.DateOrder);
  // The driver empties the data buffer after every chart it computes, when asked to.
  if (app_.shell.OptionValues[Slot::EmptyReportAfterChart] != 0) shell::EmptyDataBuffer(app_.shell.Report);
  return true;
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
  const double base = app_.chart.NatalJulianDay;
  shell::StartNewPage(app_);
  shell::AppendBlankLine(app_);
  shell::AppendReportLine(app_, "  Best Days According to Cosmodyne Harmony");
  shell::AppendBlankLine(app_);
  shell::AppendReportLine(app_, "                    Power     Harmony");
  comparison::EmptyResultList(app_.comparison.Results);

  const int last = days - 1;
  for (int k = -1; k <= last - 1; ++k) {
    if (last > 0) progress.Report(k, last);
    ScanDay day = DayOf(base + k, app_.shell.DateOrder);
    if (ScoreDay(day)) {
      ++scored_;
    } else {
      ++skipped_;
    }
  }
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
    shell::AppendReportLine(app_, "  " + std::to_string(skipped_) + " days skipped.");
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
  bool Direct(shell::ProgressSink& progress);
  // The engine arrays get the birth's scores, as a minute is scored, when its chart stands.
  void ScoreTheBirth() {
    if (app_.chart.InputErrorFlag != 0) return;
    constexpr int kBothAngles = 2;
    app_.cosmodynes.Results = RunCosmodynesEngine(app_.chart.NatalChart, NatalEngineOptions(app_, kBothAngles));
  }
  void StoreRow(const CosmodynesResults& results, const common::ChartInput& natal) {
    AppendMinuteFileLine(text_, MinuteCosmodynesRow(results, natal));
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

bool MinuteScan::Direct(shell::ProgressSink& progress) {
  people::NatalInputWindow& w = app_.inputD;
  DirectCharts charts(app_);
  const common::BirthData birth = people::BirthDataOf(w.Birth());
  const std::string name = w.txtName.Text();
  constexpr int kBothAngles = 2;
  const CosmodynesOptions engine = NatalEngineOptions(app_, kBothAngles);
  std::optional<chart::PersonChart> last;
  bool refused = false;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    progress.Report(m, kMinutesPerDay);
    common::BirthData data = birth;
    Clock clock = ClockOf(m);
    data.Hour = clock.hour;
    data.Minute = clock.minute;
    data.AM = clock.am;
    std::optional<chart::PersonChart> natal = charts.Natal(data);
    if (!natal) {
      refused = true;
      break;
    }
    app_.cosmodynes.Results = RunCosmodynesEngine(natal->current, engine);
    StoreRow(app_.cosmodynes.Results, natal->input);
    last = std::move(natal);
  }
  // The charts, flags and buffers as the driver's last call leaves them.
  if (last) {
    app_.chart.AnglesOption = kBothAngles;
    chart::KeepComputedCharts(app_, name, *last, charts.Second(*last));
    if (app_.shell.OptionValues[Slot::EmptyReportAfterChart] != 0) shell::EmptyDataBuffer(app_.shell.Report);
  }
  app_.chart.InputErrorFlag = refused ? 1 : 0;
  app_.chart.LastEphemerisError = refused ? charts.LastError() : std::string();
  return !refused;
}

// The minute file of the natal date, written into the program folder over a file of
// the same name; the text of the box to show when it could not be written (empty when
// it was).
std::string WriteMinuteFile(App& app, const std::string& text) {
  std::optional<common::CivilDate> date =
      common::ReadDate(app.chart.NatalChartInput.DateText, static_cast<common::DateOrder>(app.shell.DateOrder));
  if (!date) return kMinuteDateUnreadable;
  const std::string name = MinuteFileName(date->day, date->month, date->year);
  if (!common::WriteFileAtomically(app.ProgramFile(name), text)) {
    return "The file " + app.ProgramFile(name).string() + " could not be written.";
  }
  return {};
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
  bool done = options_.path == ScanPath::ThroughInputWindows ? ThroughWindows(progress) : Direct(progress);
  typed.PutBack();
  if (!done) {
    run.EndProgress();
    ShowRefusal(app_);
  }
  birthAgain.Now();
  ScoreTheBirth();
  if (!done) return;
  const std::string failure = WriteMinuteFile(app_, text_);
  run.EndProgress();
  if (!failure.empty()) ui::ShowMessage(app_.platform, failure, ui::MsgIcon::Exclamation, "Warning!");
}

}  // namespace

void RunBestDays(App& app, const ScanOptions& options) {
  // The span is asked first: a cancelled or refused answer changes nothing.
  std::string answer = app.platform.InputBox("Enter number of years:", "Number of Years", "0.25");
  float years = static_cast<float>(common::LeadingNumber(answer));
  if (!(years > 0)) return;
  int days = BestDaysCount(years);
  if (days > kBestDaysMaxDays) {
    ui::ShowMessage(app.platform, kBestDaysLimitMessage, ui::MsgIcon::Exclamation, "Warning!");
    return;
  }
  app.inputD1.Option3.SetValue(true);
  chart::HideInputAndEmptyReport(app);
  BestDaysScan(app, options).Run(days);
  app.inputD1.Option2.SetValue(true);
  app.mainWindow.mnuInputData.SetVisible(true);
  app.platform.SetPointer(ui::Pointer::Default);
}

void RunMinuteCosmodynes(App& app, const ScanOptions& options) {
  app.inputD1.Option3.SetValue(true);
  chart::HideInputAndEmptyReport(app);
  MinuteScan(app, options).Run();
  app.inputD1.Option2.SetValue(true);
  app.mainWindow.mnuInputData.SetVisible(true);
  app.platform.SetPointer(ui::Pointer::Default);
}

}  // namespace cosmodynes
