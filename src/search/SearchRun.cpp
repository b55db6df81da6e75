#include "search/SearchRun.h"

#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "chart/ChartListings.h"
#include "chart/Ephemeris.h"
#include "chart/HousePlacement.h"
#include "chart/JulianDay.h"
#include "chart/ReportHeadings.h"
#include "common/NumberText.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/ResultLine.h"
#include "comparison/SortedResults.h"
#include "people/InputWindows.h"
#include "search/AspectBalance.h"
#include "search/Criteria.h"
#include "search/ParamsWindow.h"
#include "search/SearchText.h"
#include "shell/LongRun.h"
#include "shell/ReportOutput.h"
#include "shell/ScopedFlag.h"
#include "shell/SmallWindows.h"

namespace search {

namespace {

std::string_view WithoutLeadingBlanks(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// What every pass of one run reads the same: the print decision's settings, the
// ticked boxes and the options.
struct RunSettings {
  PrintSettings print;
  CheckedBoxes boxes;
  const common::OptionValues& options;
};

RunSettings ReadRunSettings(App& app) {
  ParamsWindow& p = app.params;
  return {MakePrintSettings(p.Text1.Text(), p.Check20.Value() == 1, p.txtHarmonyNeeded.Text(),
                            app.shell.OptionValues),
          p.TickedBoxes(), app.shell.OptionValues};
}

// Everything of a pass after the comparison: the composite, the stages and the print
// decision. OutputLine comes in as the comparison left it and leaves holding the
// pass's text; a printed pass is one report entry.
void FinishPass(App& app, const RunSettings& settings, const BodyValues& natalLongitudes,
                const BodyValues& natalDeclinations, const BodyValues& otherLongitudes,
                const BodyValues& otherDeclinations, bool pairRun, std::string_view natalName,
                std::string_view secondPersonName, const HeadSource& head) {
  const SearchComposite composite = MakeSearchComposite(natalLongitudes, otherLongitudes);
  const StageInput input{natalLongitudes, natalDeclinations, otherLongitudes, otherDeclinations, composite,
                         settings.options, settings.boxes,   pairRun,         natalName,         secondPersonName};
  std::string& outputLine = app.shell.Report.OutputLine;
  PassState pass = RunCriteriaStages(input, head, std::move(outputLine));
  const bool printed = PassIsPrinted(settings.print, pass.SearchCriteriaCount, pass.SearchExclusionCount,
                                     app.comparison.LastComparisonHarmony);
  outputLine = printed ? PrintedText(pass, head) : std::move(pass.OutputLine);
  if (printed) shell::AppendOutputLine(app);
}

HeadSource PairHead(const std::string& comparisonText) {
  return [&comparisonText](HeadForm form) {
    PassHeadParts parts;
    parts.pairRun = true;
    parts.comparisonText = comparisonText;
    return PassHead(parts, form);
  };
}

// The pass of the pair in the chart slots.
void PairModePass(App& app) {
  chart::State& c = app.chart;
  app.wheels.GraphRun.ScanDayCount = 0;
  // Row 0 is chart 2 itself, so putting it into chart 2's place for the comparison
  // changes nothing.
  app.shell.RunMode.BatchMode = 1;
  app.shell.Report.OutputLine.clear();
  comparison::CompareCosmodynes(app);
  const std::string comparisonText(WithoutLeadingBlanks(app.shell.Report.OutputLine));
  const RunSettings settings = ReadRunSettings(app);
  FinishPass(app, settings, c.NatalChart.Longitudes, c.NatalChart.Declinations, c.DiurnalChart.Longitudes,
             c.DiurnalChart.Declinations, true, app.inputD.txtName.Text(), app.people.SecondPersonName,
             PairHead(comparisonText));
}

// The number of years, asked until the answer is one the run can take; nothing when
// the answer ends the run.
std::optional<std::int16_t> AskLastDayIndex(App& app) {
  for (;;) {
    YearsAnswer answer = ReadYearsAnswer(app.platform.InputBox(kYearsPrompt, kYearsTitle, "1"));
    if (answer.kind == YearsAnswer::Kind::End) return std::nullopt;
    if (answer.kind == YearsAnswer::Kind::Days) return answer.lastDayIndex;
    ui::ShowMessage(app.platform, answer.message, ui::MsgIcon::Exclamation, kYearsTitle);
  }
}

// Chart 2's bodies and house text hold a day's while it is scored: the two sets are
// swapped in, and swapped back on every exit.
class DayInSecondChart {
 public:
  DayInSecondChart(common::ChartSet& second, common::ChartSet& day) : second_(second), day_(day) { Swap(); }
  ~DayInSecondChart() { Swap(); }
  DayInSecondChart(const DayInSecondChart&) = delete;
  DayInSecondChart& operator=(const DayInSecondChart&) = delete;

 private:
  void Swap() noexcept {
    std::swap(second_.Longitudes, day_.Longitudes);
    std::swap(second_.Declinations, day_.Declinations);
    std::swap(second_.HousePlacementText, day_.HousePlacementText);
  }
  common::ChartSet& second_;
  common::ChartSet& day_;
};

// The pair in the chart slots as the comparison sees it, read once.
struct PairView {
  explicit PairView(App& app);
  comparison::BatchPair Pair() const;

  const chart::State& c;
  std::string natalDate, diurnalDate, natalEmail, secondName, diurnalEmail;
  bool secondPerson;
};

PairView::PairView(App& app)
    : c(app.chart),
      natalDate(chart::FormatChartDate(c.NatalChartInput.DateText, app.shell.DateOrder)),
      diurnalDate(chart::FormatChartDate(c.DiurnalChartInput.DateText, app.shell.DateOrder)),
      natalEmail(app.inputD.txtEmail.Text()),
      secondName(app.inputD1.chk2ndPerson.Caption()),
      diurnalEmail(app.inputD1.txtDiurnalEmail.Text()),
      secondPerson(app.inputD1.chk2ndPerson.Value() == 1) {}

comparison::BatchPair PairView::Pair() const {
  return {c.NatalChart,   c.DiurnalChart, c.NatalChartInput, c.DiurnalChartInput,
          c.AnglesOption, natalDate,      diurnalDate,       c.NatalName,
          natalEmail,     secondPerson,   secondName,        diurnalEmail};
}

// Chart 2's date and each day after it up to the last one asked: every day's chart
// stands in for chart 2 against chart 1 and is listed (a day list) or passed through
// the criteria; the last day stays in the current chart.
class DayRun {
 public:
  DayRun(App& app, const SearchRunOptions& options, int lastDay);
  void Run();

 private:
  // One day; false when the ephemeris refuses it and the run has ended.
  bool Day(int d);
  // The comparison or quick score of the day's chart in chart 2's place.
  void Score();
  void List();
  void Pass();
  void Finish();
  void EndAtRefusal(const std::string& errorText);
  // The progress window down and the run ended, with the plain pointer, before the
  // run's message.
  void EndGuard();

  App& app_;
  chart::State& c_;
  const SearchRunOptions& options_;
  const int n_;
  const bool dayList_, quickScore_, magi_;
  const int dateOrder_;
  std::optional<shell::LongRun> guard_;
  std::optional<shell::ProgressTee> progress_;
  std::optional<RunSettings> settings_;
  std::optional<PairView> pair_;
  std::string natalName_;
  const common::EphemerisRequest chart2Request_;
  const double startDay_;
  // The day charts fill only the bodies; every other slot keeps what chart 2 left in
  // the current chart, with the natal cusps that PrepareSearchRun put there.
  common::ChartSet day_;
  common::EphemerisRequest request_;
  double julianDay_;
  int quick_ = 0;
  std::string comparisonText_;
};

DayRun::DayRun(App& app, const SearchRunOptions& options, int lastDay)
    : app_(app),
      c_(app.chart),
      options_(options),
      n_(lastDay),
      dayList_(app.shell.RunMode.DayListMode == 1),
      quickScore_(app.shell.RunMode.QuickScoreMode == 1),
      magi_(app.shell.RunMode.MagiSearchMode == 1),
      dateOrder_(app.shell.DateOrder),
      chart2Request_(c_.EphemerisRequest),
      startDay_(c_.DiurnalJulianDay),
      day_(c_.CurrentChart),
      request_(chart2Request_),
      julianDay_(startDay_) {}

void DayRun::Run() {
  guard_.emplace(app_);
  progress_.emplace(guard_->Progress(), options_.progressTap);
  guard_->ShowProgress();
  app_.wheels.GraphRun.ScanDayCount = n_;
  app_.wheels.GraphRun.DayLineCount = 0;
  settings_.emplace(ReadRunSettings(app_));
  pair_.emplace(app_);
  natalName_ = app_.inputD.txtName.Text();
  {
    chart::EphemerisFilesOpen filesOpen(app_.ephemeris);
    for (int d = 0; d <= n_; ++d) {
      if (!Day(d)) return;
    }
  }
  Finish();
}

bool DayRun::Day(int d) {
  if (n_ >= 1) progress_->Report(d, n_);
  julianDay_ = startDay_ + d;
  request_ = DayRequest(chart2Request_, julianDay_);
  const chart::EphemerisOutcome outcome = app_.ephemeris.CalcChartPositions(request_, day_);
  if (!outcome.ok) {
    EndAtRefusal(outcome.errorText);
    return false;
  }
  chart::AssignPlanetHouses(day_);
  Score();
  if (dayList_) {
    List();
  } else {
    Pass();
  }
  return true;
}

void DayRun::Score() {
  shell::ScopedFlag batch(app_.shell.RunMode, &common::RunModeFlags::BatchMode);
  if (!dayList_) comparison::EmptyResultList(app_.comparison.Results);
  DayInSecondChart swapped(c_.DiurnalChart, day_);
  if (quickScore_) {
    quick_ = ScoreAspectBalance(c_.NatalChart.Longitudes, c_.DiurnalChart.Longitudes);
  } else {
    comparison::CompareBatchPair(app_, pair_->Pair());
  }
  comparisonText_.clear();
  if (magi_) comparisonText_ = WithoutLeadingBlanks(app_.shell.Report.OutputLine);
}

void DayRun::List() {
  const std::string score =
      quickScore_ ? std::to_string(quick_) : std::string(WithoutLeadingBlanks(app_.shell.Report.OutputLine));
  // A quick score is a bare whole number: it is kept beside its line for the sorted
  // list, whose threshold would otherwise read part of the date.
  comparison::StoreResultLine(
      app_.comparison.Results,
      DayListLine(request_.EphemerisMonth, request_.EphemerisDay, request_.EphemerisYear, score),
      quickScore_ ? std::optional<double>(quick_) : std::nullopt);
  ++app_.wheels.GraphRun.DayLineCount;
}

void DayRun::Pass() {
  // The head is made only at the first hit; the declination stage's form reads the
  // day's date in the regional order.
  std::string workDateText;
  const HeadSource head = [&](HeadForm form) {
    if (form == HeadForm::Parallels && workDateText.empty()) {
      workDateText = chart::FormatJulianDayAsDate(julianDay_, dateOrder_);
    }
    PassHeadParts parts;
    parts.month = request_.EphemerisMonth;
    parts.day = request_.EphemerisDay;
    parts.year = request_.EphemerisYear;
    parts.workDateText = workDateText;
    parts.order = static_cast<common::DateOrder>(dateOrder_);
    parts.comparisonText = comparisonText_;
    return PassHead(parts, form);
  };
  FinishPass(app_, *settings_, c_.NatalChart.Longitudes, c_.NatalChart.Declinations, day_.Longitudes,
             day_.Declinations, false, natalName_, {}, head);
}

// What the last day leaves: its chart in the current slots, its request with the
// houses skipped, its Julian day and date text.
void DayRun::Finish() {
  c_.CurrentChart = day_;
  c_.EphemerisRequest = request_;
  c_.WorkJulianDay = julianDay_;
  c_.WorkDateText = chart::FormatJulianDayAsDate(julianDay_, dateOrder_);
  if (dayList_) {
    comparison::PrintSortedResults(app_);
  } else {
    shell::ShowOutputPage(app_);
  }
  EndGuard();
}

// A day beyond the ephemeris files: the days before stand, the run ends here.
void DayRun::EndAtRefusal(const std::string& errorText) {
  c_.CurrentChart = day_;
  shell::ShowOutputPage(app_);
  EndGuard();
  ui::ShowMessage(app_.platform, errorText, ui::MsgIcon::Exclamation, "Warning!");
}

void DayRun::EndGuard() {
  guard_->EndProgress();
  guard_.reset();
  app_.platform.SetPointer(ui::Pointer::Default);
}

void RunDays(App& app, const SearchRunOptions& options) {
  const std::optional<std::int16_t> lastDay = AskLastDayIndex(app);
  if (!lastDay) return;
  DayRun(app, options, *lastDay).Run();
}

}  // namespace

common::EphemerisRequest DayRequest(const common::EphemerisRequest& chart2Request, double julianDay) {
  // The date of the day as "mm/dd/yyyy" in its calendar.
  const std::string date = chart::FormatJulianDayAsDate(julianDay, 0);
  const std::size_t first = date.find('/');
  const std::size_t second = date.find('/', first + 1);
  common::EphemerisRequest r = chart2Request;
  r.EphemerisMonth = static_cast<std::int16_t>(common::LeadingNumber(std::string_view(date).substr(0, first)));
  r.EphemerisDay = static_cast<std::int16_t>(
      common::LeadingNumber(std::string_view(date).substr(first + 1, second - first - 1)));
  r.EphemerisYear = static_cast<std::int16_t>(common::LeadingNumber(std::string_view(date).substr(second + 1)));
  // Chart 2's clock time in universal time, brought into the day the date names.
  const double hour = static_cast<double>(r.EphemerisHourUT) + static_cast<double>(r.EphemerisMinute) / 60.0;
  if (hour >= 24.0) {
    r.EphemerisHourUT -= 24.0F;
  } else if (hour < 0.0) {
    r.EphemerisHourUT += 24.0F;
  }
  r.SkipHousesFlag = 1;
  return r;
}

std::string DayListLine(std::int16_t month, std::int16_t day, std::int16_t year, std::string_view scoreText) {
  std::string line = "  " + FormatDateText(month, day, year) + ": ";
  line += scoreText;
  return line;
}

void PrepareSearchRun(App& app) {
  common::ChartSet& current = app.chart.CurrentChart;
  const common::ChartSet& natal = app.chart.NatalChart;
  for (int k = 1; k <= 13; ++k) current.Cusps[static_cast<std::size_t>(k)] = natal.Cusps[static_cast<std::size_t>(k)];
  const common::RunModeFlags& flags = app.shell.RunMode;
  if (flags.PairSearchMode == 1) return;
  chart::PrintNatalReportHeading(app);
  shell::AppendBlankLine(app);
  if (flags.DayListMode == 1 && flags.QuickScoreMode == 0) shell::AppendReportLine(app, kBestDaysForYouHeading);
}

void RunCriteriaSearch(App& app, const SearchRunOptions& options) {
  if (app.shell.RunMode.PairSearchMode == 1) {
    PairModePass(app);
    return;
  }
  RunDays(app, options);
}

void RunPairPass(App& app, const comparison::BatchPair& pair) {
  app.shell.Report.OutputLine.clear();
  {
    shell::ScopedFlag pairMode(app.shell.RunMode, &common::RunModeFlags::PairSearchMode);
    comparison::CompareBatchPair(app, pair);
  }
  const std::string comparisonText(WithoutLeadingBlanks(app.shell.Report.OutputLine));
  const RunSettings settings = ReadRunSettings(app);
  FinishPass(app, settings, pair.chartA.Longitudes, pair.chartA.Declinations, pair.chartB.Longitudes,
             pair.chartB.Declinations, true, pair.natalName, pair.secondPersonName, PairHead(comparisonText));
}

void SettleAfterPairPasses(App& app) {
  common::ChartSet& current = app.chart.CurrentChart;
  for (int k = 1; k <= 13; ++k) {
    current.Cusps[static_cast<std::size_t>(k)] = app.chart.NatalChart.Cusps[static_cast<std::size_t>(k)];
  }
  app.wheels.GraphRun.ScanDayCount = 0;
}

}  // namespace search
