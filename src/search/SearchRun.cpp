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

// Reports to the run's progress window and to the tap.
class Progress {
 public:
  Progress(shell::ProgressSink& bar, shell::ProgressSink* tap) : bar_(bar), tap_(tap) {}
  void Report(long done, long total) {
    if (tap_ != nullptr) tap_->Report(done, total);
    bar_.Report(done, total);
  }

 private:
  shell::ProgressSink& bar_;
  shell::ProgressSink* tap_;
};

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

// Chart 2's values that a day stands in for while it is scored.
struct SecondChartValues {
  BodyValues longitudes;
  BodyValues declinations;
  std::string houseText;
};

void DayRun(App& app, const SearchRunOptions& options) {
  const std::optional<std::int16_t> lastDay = AskLastDayIndex(app);
  if (!lastDay) return;
  const int n = *lastDay;

  chart::State& c = app.chart;
  common::RunModeFlags& flags = app.shell.RunMode;
  const bool dayList = flags.DayListMode == 1;
  const bool quickScore = flags.QuickScoreMode == 1;
  const bool magi = flags.MagiSearchMode == 1;
  const int dateOrder = app.shell.DateOrder;
  std::optional<shell::LongRun> guard(std::in_place, app);
  Progress progress(guard->Progress(), options.progressTap);
  app.progressWindow.Show();
  app.progressWindow.Picture2.canvas().Cls();
  app.wheels.GraphRun.ScanDayCount = n;
  app.wheels.GraphRun.DayLineCount = 0;

  const RunSettings settings = ReadRunSettings(app);
  const std::string natalName = app.inputD.txtName.Text();
  // The comparison's view of the pair; chart 2's slots get each day's values in turn.
  const std::string natalDate = chart::FormatChartDate(c.NatalChartInput.DateText, dateOrder);
  const std::string diurnalDate = chart::FormatChartDate(c.DiurnalChartInput.DateText, dateOrder);
  const std::string natalEmail = app.inputD.txtEmail.Text();
  const bool secondPerson = app.inputD1.chk2ndPerson.Value() == 1;
  const std::string secondName = app.inputD1.chk2ndPerson.Caption();
  const std::string diurnalEmail = app.inputD1.txtDiurnalEmail.Text();
  const comparison::BatchPair pair{c.NatalChart,     c.DiurnalChart, c.NatalChartInput, c.DiurnalChartInput,
                                   c.AnglesOption,   natalDate,      diurnalDate,       c.NatalName,
                                   natalEmail,       secondPerson,   secondName,        diurnalEmail};

  const common::EphemerisRequest chart2Request = c.EphemerisRequest;
  const double startDay = c.DiurnalJulianDay;
  // The day charts fill only the bodies; every other slot keeps what chart 2 left in
  // the current chart, with the natal cusps that PrepareSearchRun put there.
  common::ChartSet day = c.CurrentChart;
  common::EphemerisRequest request = chart2Request;
  double julianDay = startDay;
  std::string comparisonText;
  SecondChartValues kept;
  {
    chart::EphemerisFilesOpen filesOpen(app.ephemeris);
    for (int d = 0; d <= n; ++d) {
      if (n >= 1) progress.Report(d, n);
      julianDay = startDay + d;
      request = DayRequest(chart2Request, julianDay);
      const chart::EphemerisOutcome outcome = app.ephemeris.CalcChartPositions(request, day);
      if (!outcome.ok) {
        // A day beyond the ephemeris files: the days before stand, the run ends here.
        c.CurrentChart = day;
        shell::ShowOutputPage(app);
        app.progressWindow.Unload();
        guard.reset();
        app.platform.SetPointer(ui::Pointer::Default);
        ui::ShowMessage(app.platform, outcome.errorText, ui::MsgIcon::Exclamation, "Warning!");
        return;
      }
      chart::AssignPlanetHouses(day);

      flags.BatchMode = 1;
      if (!dayList) comparison::EmptyResultList(app.comparison.Results);
      common::ChartSet& second = c.DiurnalChart;
      kept.longitudes = second.Longitudes;
      kept.declinations = second.Declinations;
      std::swap(kept.houseText, second.HousePlacementText);
      second.Longitudes = day.Longitudes;
      second.Declinations = day.Declinations;
      second.HousePlacementText = day.HousePlacementText;
      int quick = 0;
      if (quickScore) {
        quick = ScoreAspectBalance(c.NatalChart.Longitudes, second.Longitudes);
      } else {
        comparison::CompareBatchPair(app, pair);
      }
      comparisonText.clear();
      if (magi) comparisonText = WithoutLeadingBlanks(app.shell.Report.OutputLine);
      second.Longitudes = kept.longitudes;
      second.Declinations = kept.declinations;
      std::swap(kept.houseText, second.HousePlacementText);
      flags.BatchMode = 0;

      if (dayList) {
        const std::string score =
            quickScore ? std::to_string(quick) : std::string(WithoutLeadingBlanks(app.shell.Report.OutputLine));
        // A quick score is a bare whole number: it is kept beside its line for the
        // sorted list, whose threshold would otherwise read part of the date.
        comparison::StoreResultLine(
            app.comparison.Results,
            DayListLine(request.EphemerisMonth, request.EphemerisDay, request.EphemerisYear, score),
            quickScore ? std::optional<double>(quick) : std::nullopt);
        ++app.wheels.GraphRun.DayLineCount;
        continue;
      }
      // The head is made only at the first hit; the declination stage's form reads
      // the day's date in the regional order.
      std::string workDateText;
      const HeadSource head = [&](HeadForm form) {
        if (form == HeadForm::Parallels && workDateText.empty()) {
          workDateText = chart::FormatJulianDayAsDate(julianDay, dateOrder);
        }
        PassHeadParts parts;
        parts.month = request.EphemerisMonth;
        parts.day = request.EphemerisDay;
        parts.year = request.EphemerisYear;
        parts.workDateText = workDateText;
        parts.order = static_cast<common::DateOrder>(dateOrder);
        parts.comparisonText = comparisonText;
        return PassHead(parts, form);
      };
      FinishPass(app, settings, c.NatalChart.Longitudes, c.NatalChart.Declinations, day.Longitudes,
                 day.Declinations, false, natalName, {}, head);
    }
  }
  // What the last day leaves: its chart in the current slots, its request with the
  // houses skipped, its Julian day and date text.
  c.CurrentChart = day;
  c.EphemerisRequest = request;
  c.WorkJulianDay = julianDay;
  c.WorkDateText = chart::FormatJulianDayAsDate(julianDay, dateOrder);

  if (dayList) {
    comparison::PrintSortedResults(app);
  } else {
    shell::ShowOutputPage(app);
  }
  app.progressWindow.Unload();
  guard.reset();
  app.platform.SetPointer(ui::Pointer::Default);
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
  DayRun(app, options);
}

void RunPairPass(App& app, const comparison::BatchPair& pair) {
  app.shell.Report.OutputLine.clear();
  int& pairMode = app.shell.RunMode.PairSearchMode;
  pairMode = 1;
  try {
    comparison::CompareBatchPair(app, pair);
  } catch (...) {
    pairMode = 0;
    throw;
  }
  pairMode = 0;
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
