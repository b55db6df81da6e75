#include "search/SearchRun.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "chart/ChartListings.h"
#include "chart/Ephemeris.h"
#include "chart/EphemerisWorker.h"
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
#include "search/PassJudgement.h"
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
PassSettings ReadPassSettings(App& app) {
  ParamsWindow& p = app.params;
  return {MakePrintSettings(p.Text1.Text(), p.Check20.Value() == 1, p.txtHarmonyNeeded.Text(),
                            app.shell.OptionValues),
          p.TickedBoxes(), app.shell.OptionValues};
}

// A judged pass into the report: OutputLine holds its text, and a printed pass is one
// report entry. True when it was printed. The output line's old text is left in
// `judged`, whose owner frees it (a run's worker, with the pass it made).
bool KeepJudgedPass(App& app, JudgedPass&& judged) {
  if (judged.printed && judged.copies) {
    shell::AppendReportLine(app, std::move(judged.text), *judged.copies);
    return true;
  }
  app.shell.Report.OutputLine.swap(judged.text);
  if (judged.printed) shell::AppendOutputLine(app);
  return judged.printed;
}

// Everything of a pass after the comparison: the composite, the stages and the print
// decision. OutputLine comes in as the comparison left it and leaves holding the
// pass's text. True when the pass was printed.
bool FinishPass(App& app, const PassSettings& settings, const PassCharts& charts, const HeadSource& head) {
  return KeepJudgedPass(app, JudgePass(settings, charts, head, std::move(app.shell.Report.OutputLine),
                                       app.comparison.LastComparisonHarmony));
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
  // changes nothing. The comparison runs in batch mode: the pair run that calls this
  // pass holds that flag for its whole length.
  app.shell.Report.OutputLine.clear();
  comparison::CompareCosmodynes(app);
  const std::string comparisonText(WithoutLeadingBlanks(app.shell.Report.OutputLine));
  FinishPass(app, ReadPassSettings(app),
             {c.NatalChart.Longitudes, c.NatalChart.Declinations, c.DiurnalChart.Longitudes,
              c.DiurnalChart.Declinations, true, app.inputD.txtName.Text(), app.people.SecondPersonName},
             PairHead(comparisonText));
}

// What every day of a day run reads the same, read once on the program's thread
// before the workers start: chart 2's moment, the charts, the comparison's view of
// the pair and the run's settings.
struct DaySetup {
  DaySetup(App& app, bool dayList, bool quickScore, bool magi);
  comparison::BatchPair Pair(const common::ChartSet& second) const {
    return {.chartA = natal,
            .chartB = second,
            .inputA = natalInput,
            .inputB = secondInput,
            .anglesOption = anglesOption,
            .natalDate = natalDate,
            .diurnalDate = diurnalDate,
            .natalName = natalName,
            .natalEmail = natalEmail,
            .secondPerson = secondPerson,
            .secondPersonName = secondName,
            .diurnalEmail = diurnalEmail};
  }

  common::EphemerisRequest chart2Request;
  double startDay;
  common::ChartSet natal, second;
  common::ChartInput natalInput, secondInput;
  int anglesOption;
  std::string natalDate, diurnalDate, natalName, natalEmail, secondName, diurnalEmail;
  bool secondPerson;
  comparison::ComparisonOptions options;
  comparison::BatchModes modes;
  PassSettings settings;
  std::string typedName;  // the natal window's name, as the stages' phrases read it
  int dateOrder;
  bool dayList, quickScore, magi;
};

DaySetup::DaySetup(App& app, bool dayList, bool quickScore, bool magi)
    : chart2Request(app.chart.EphemerisRequest),
      startDay(app.chart.DiurnalJulianDay),
      natal(app.chart.NatalChart),
      second(app.chart.DiurnalChart),
      natalInput(app.chart.NatalChartInput),
      secondInput(app.chart.DiurnalChartInput),
      anglesOption(app.chart.AnglesOption),
      natalDate(chart::FormatChartDate(natalInput.DateText, app.shell.DateOrder)),
      diurnalDate(chart::FormatChartDate(secondInput.DateText, app.shell.DateOrder)),
      natalName(app.chart.NatalName),
      natalEmail(app.inputD.txtEmail.Text()),
      secondName(app.inputD1.chk2ndPerson.Caption()),
      diurnalEmail(app.inputD1.txtDiurnalEmail.Text()),
      secondPerson(app.inputD1.chk2ndPerson.Value() == 1),
      modes(comparison::ReadBatchModes(app)),
      settings(ReadPassSettings(app)),
      typedName(app.inputD.txtName.Text()),
      dateOrder(app.shell.DateOrder),
      dayList(dayList),
      quickScore(quickScore),
      magi(magi) {
  // The comparison of a day runs in batch mode.
  shell::ScopedFlag batch(app.shell.RunMode, &common::RunModeFlags::BatchMode);
  options = comparison::ComparisonOptionsFor(app, anglesOption, natalInput, secondInput);
}

// One day worked out without the App: its chart, its comparison or quick score, and
// its day-list line or (in the search) its judged pass.
struct ScoredDay {
  bool refused = false;  // beyond the ephemeris files
  std::string errorText;
  // Every body in a house, so that the chart does not depend on the day before's.
  bool placedAlone = true;
  common::ChartSet chart;
  common::EphemerisRequest request;
  double julianDay = 0;
  std::optional<comparison::ScoredPair> scored;  // not with a quick score
  int quick = 0;
  std::string listLine;
  std::optional<JudgedPass> judged;  // the search's pass, when its comparison text is the day's own
};

// The head of a day's pass is made only at the first hit; the declination stage's
// form reads the day's date in the regional order.
HeadSource DayHead(const ScoredDay& day, int dateOrder, const std::string& comparisonText, std::string& workDateText) {
  return [&day, dateOrder, &comparisonText, &workDateText](HeadForm form) {
    if (form == HeadForm::Parallels && workDateText.empty()) {
      workDateText = chart::FormatJulianDayAsDate(day.julianDay, dateOrder);
    }
    PassHeadParts parts;
    parts.month = day.request.EphemerisMonth;
    parts.day = day.request.EphemerisDay;
    parts.year = day.request.EphemerisYear;
    parts.workDateText = workDateText;
    parts.order = static_cast<common::DateOrder>(dateOrder);
    parts.comparisonText = comparisonText;
    return PassHead(parts, form);
  };
}

// Chart 2 with a day's bodies and house text, as the comparison scores the day.
common::ChartSet DayAsSecondChart(const DaySetup& setup, const common::ChartSet& day) {
  common::ChartSet second = setup.second;
  second.Longitudes = day.Longitudes;
  second.Declinations = day.Declinations;
  second.HousePlacementText = day.HousePlacementText;
  return second;
}

PassCharts DayPassCharts(const DaySetup& setup, const ScoredDay& day) {
  return {setup.natal.Longitudes, setup.natal.Declinations, day.chart.Longitudes, day.chart.Declinations, false,
          setup.typedName,        {}};
}

// Day d from `start` (the day charts fill only the bodies; every other slot keeps what
// chart 2 left in the current chart, with the natal cusps that PrepareSearchRun put
// there), scored against chart 1 in chart 2's place.
ScoredDay ScoreDay(chart::Ephemeris& ephemeris, const DaySetup& setup, int d, const common::ChartSet& start) {
  ScoredDay day;
  day.julianDay = setup.startDay + d;
  day.request = DayRequest(setup.chart2Request, day.julianDay);
  day.chart = start;
  const chart::EphemerisOutcome outcome = ephemeris.CalcChartPositions(day.request, day.chart);
  if (!outcome.ok) {
    day.refused = true;
    day.errorText = outcome.errorText;
    return day;
  }
  day.placedAlone = chart::EveryBodyInAHouse(day.chart);
  chart::AssignPlanetHouses(day.chart);
  if (setup.quickScore) {
    day.quick = ScoreAspectBalance(setup.natal.Longitudes, day.chart.Longitudes);
  } else {
    day.scored = comparison::ScoreBatchPairInFull(setup.Pair(DayAsSecondChart(setup, day.chart)), setup.options,
                                                  setup.modes);
    day.scored->run.reset();  // the end scores the last day again
  }
  if (setup.dayList) {
    const std::string score =
        setup.quickScore ? std::to_string(day.quick) : std::string(WithoutLeadingBlanks(day.scored->text));
    day.listLine = DayListLine(day.request.EphemerisMonth, day.request.EphemerisDay, day.request.EphemerisYear, score);
  } else if (setup.magi && !setup.quickScore) {
    // The search's comparison leaves its own text in the output line, so the pass does
    // not read what the day before left there.
    const std::string comparisonText(WithoutLeadingBlanks(day.scored->text));
    std::string workDateText;
    day.judged = JudgePass(setup.settings, DayPassCharts(setup, day),
                           DayHead(day, setup.dateOrder, comparisonText, workDateText), day.scored->text,
                           static_cast<float>(day.scored->totals.netHarmony));
  }
  return day;
}

// Chart 2's date and each day after it up to the last one asked: every day's chart
// stands in for chart 2 against chart 1 and is listed (a day list) or passed through
// the criteria; the last day stays in the current chart. The days are worked out by
// workers and kept here in their order.
class DayRun {
 public:
  DayRun(App& app, const SearchRunOptions& options, int lastDay);
  void Run();

 private:
  // One day; false when the ephemeris refuses it and the run has ended.
  bool Day(chart::EphemerisWork<std::unique_ptr<ScoredDay>>& work, int d);
  // The comparison of the day in chart 2's place as it leaves the state.
  void Score(ScoredDay& day);
  void List(const ScoredDay& day);
  void Pass(ScoredDay& day);
  void Finish();
  void EndAtRefusal(const std::string& errorText);
  // The progress window down and the run ended, with the plain pointer, before the
  // run's message.
  void EndGuard();
  // The scores of the last day compared, which no day reads, into the comparison state.
  void KeepLastScores();

  App& app_;
  chart::State& c_;
  const SearchRunOptions& options_;
  const int n_;
  const bool dayList_, quickScore_, magi_;
  std::optional<shell::LongRun> guard_;
  std::optional<shell::ProgressTee> progress_;
  std::optional<DaySetup> setup_;
  // The last day's chart (chart 2's current chart before the first), request and
  // Julian day.
  common::ChartSet day_;
  common::EphemerisRequest request_;
  double julianDay_;
  std::unique_ptr<ScoredDay> lastScored_;  // the last day compared
  std::string comparisonText_;
  bool anyPassPrinted_ = false;
};

DayRun::DayRun(App& app, const SearchRunOptions& options, int lastDay)
    : app_(app),
      c_(app.chart),
      options_(options),
      n_(lastDay),
      dayList_(app.shell.RunMode.DayListMode == 1),
      quickScore_(app.shell.RunMode.QuickScoreMode == 1),
      magi_(app.shell.RunMode.MagiSearchMode == 1),
      day_(c_.CurrentChart),
      request_(c_.EphemerisRequest),
      julianDay_(c_.DiurnalJulianDay) {}

void DayRun::Run() {
  guard_.emplace(app_);
  progress_.emplace(guard_->Progress(), options_.progressTap);
  guard_->ShowProgress();
  app_.wheels.GraphRun.ScanDayCount = n_;
  app_.wheels.GraphRun.DayLineCount = 0;
  setup_.emplace(app_, dayList_, quickScore_, magi_);
  {
    // The program's own door stays open for a day that depends on the day before.
    chart::EphemerisFilesOpen filesOpen(app_.ephemeris);
    const std::size_t days = static_cast<std::size_t>(std::max(n_ + 1, 1));
    chart::EphemerisWork<std::unique_ptr<ScoredDay>> work(
        options_.onProgramThread ? 0 : days, options_.workers, app_.ProgramFolder,
        [setup = &*setup_, start = day_](chart::EphemerisWorker& worker, std::size_t d) {
          return std::make_unique<ScoredDay>(ScoreDay(worker.ephemeris(), *setup, static_cast<int>(d), start));
        },
        app_.threads);
    for (int d = 0; d <= n_; ++d) {
      if (!Day(work, d)) return;
    }
  }
  Finish();
}

bool DayRun::Day(chart::EphemerisWork<std::unique_ptr<ScoredDay>>& work, int d) {
  if (n_ >= 1) progress_->Report(d, n_);
  // A body in no house keeps the label the day before gave it: such a day is made
  // here, in order, from the day before's chart.
  // The days travel on the heap, as pointers.
  std::unique_ptr<ScoredDay> worked =
      options_.onProgramThread ? nullptr : work.Take(static_cast<std::size_t>(d), [this] { guard_->KeepPainting(); });
  if (!worked || (!worked->refused && !worked->placedAlone)) {
    worked = std::make_unique<ScoredDay>(ScoreDay(app_.ephemeris, *setup_, d, day_));
  }
  ScoredDay& day = *worked;
  if (day.refused) {
    EndAtRefusal(day.errorText);
    return false;
  }
  Score(day);
  if (dayList_) {
    List(day);
  } else {
    Pass(day);
  }
  day_ = day.chart;
  request_ = day.request;
  julianDay_ = day.julianDay;
  if (day.scored) lastScored_ = std::move(worked);
  return true;
}

void DayRun::Score(ScoredDay& day) {
  if (!dayList_) comparison::EmptyResultList(app_.comparison.Results);
  if (day.scored) comparison::StorePairResult(app_, *day.scored, setup_->modes);
  comparisonText_.clear();
  if (magi_) comparisonText_ = WithoutLeadingBlanks(app_.shell.Report.OutputLine);
}

void DayRun::List(const ScoredDay& day) {
  // A quick score is a bare whole number: it is kept beside its line for the sorted
  // list, whose threshold would otherwise read part of the date.
  comparison::StoreResultLine(app_.comparison.Results, day.listLine,
                              quickScore_ ? std::optional<double>(day.quick) : std::nullopt);
  ++app_.wheels.GraphRun.DayLineCount;
}

void DayRun::Pass(ScoredDay& day) {
  if (day.judged) {
    if (KeepJudgedPass(app_, std::move(*day.judged))) anyPassPrinted_ = true;
    return;
  }
  std::string workDateText;
  if (FinishPass(app_, setup_->settings, DayPassCharts(*setup_, day),
                 DayHead(day, setup_->dateOrder, comparisonText_, workDateText))) {
    anyPassPrinted_ = true;
  }
}

void DayRun::KeepLastScores() {
  if (!lastScored_) return;
  comparison::KeepPairScores(app_, setup_->natal, DayAsSecondChart(*setup_, lastScored_->chart), setup_->options);
}

// What the last day leaves: its chart in the current slots, its request with the
// houses skipped, its Julian day and date text.
void DayRun::Finish() {
  KeepLastScores();
  c_.CurrentChart = day_;
  c_.EphemerisRequest = request_;
  c_.WorkJulianDay = julianDay_;
  c_.WorkDateText = chart::FormatJulianDayAsDate(julianDay_, setup_->dateOrder);
  // A page that lists no day says so (a graph's list feeds its graph).
  const bool graph = app_.shell.RunMode.GraphRunMode == 1;
  if (dayList_) {
    comparison::PrintSortedResults(app_, graph ? nullptr : kNoDayMetTheCriteria);
  } else {
    if (!anyPassPrinted_) shell::AppendReportLine(app_, kNoDayMetTheCriteria);
    shell::ShowOutputPage(app_);
  }
  EndGuard();
}

// A day beyond the ephemeris files: the days before stand, the run ends here.
void DayRun::EndAtRefusal(const std::string& errorText) {
  KeepLastScores();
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
  const std::optional<std::int16_t> lastDay = options.lastDayIndex ? options.lastDayIndex : AskLastDayIndex(app);
  if (!lastDay) return;
  DayRun(app, options, *lastDay).Run();
}

}  // namespace

std::optional<std::int16_t> AskLastDayIndex(App& app) {
  for (;;) {
    const ui::InputAnswer typed = app.platform.InputBox(kYearsPrompt, kYearsTitle, "1");
    if (typed.cancelled) return std::nullopt;
    YearsAnswer answer = ReadYearsAnswer(typed.text);
    if (answer.kind == YearsAnswer::Kind::End) return std::nullopt;
    if (answer.kind == YearsAnswer::Kind::Days) return answer.lastDayIndex;
    ui::ShowMessage(app.platform, answer.message, ui::MsgIcon::Exclamation, kYearsTitle);
  }
}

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

PairJudge MakePairJudge(App& app) {
  return [settings = ReadPassSettings(app)](const comparison::BatchPair& pair, const comparison::ScoredPair& scored) {
    // The comparison in the pair-search mode leaves its short line in the output line.
    const std::string comparisonText(WithoutLeadingBlanks(scored.text));
    return JudgePass(settings,
                     {pair.chartA.Longitudes, pair.chartA.Declinations, pair.chartB.Longitudes,
                      pair.chartB.Declinations, true, pair.natalName, pair.secondPersonName},
                     PairHead(comparisonText), scored.text, static_cast<float>(scored.totals.netHarmony));
  };
}

void KeepPairPass(App& app, JudgedPass&& judged) { KeepJudgedPass(app, std::move(judged)); }

void SettleAfterPairPasses(App& app) {
  common::ChartSet& current = app.chart.CurrentChart;
  for (int k = 1; k <= 13; ++k) {
    current.Cusps[static_cast<std::size_t>(k)] = app.chart.NatalChart.Cusps[static_cast<std::size_t>(k)];
  }
  app.wheels.GraphRun.ScanDayCount = 0;
}

}  // namespace search
