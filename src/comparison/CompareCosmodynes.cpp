/*
 * Scores two charts against each other and turns the scores into either a printed report with a
 * clipboard copy or, in batch mode, a result line and additions to the running totals. Both ways
 * first gather the windows' settings and the run flags into a ComparisonOptions, so that the
 * scoring itself needs no App. The report path has to keep its run in app.comparison before the
 * closing sections are printed, because the receptions and the grids are read back from there. The
 * batch path is split in two: scoring a pair, which works from its arguments alone, and storing
 * it, which changes the App's state.
 */
#include "comparison/CompareCosmodynes.h"

#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/App.h"
#include "chart/ChartListings.h"
#include "chart/ScoringRules.h"
#include "common/OptionSlots.h"
#include "common/Tables.h"
#include "comparison/ReportText.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsWindow.h"
#include "shell/ReportCopy.h"
#include "shell/ReportOutput.h"

namespace comparison {

namespace {

// The comparison report's copy holds at most 88 lines.
constexpr int kCopyLines = 91;

// A line for the report and, as its next line, for the copy.
void Add(App& app, shell::ReportCopy& copy, const std::string& text) {
  shell::AppendReportLine(app, text);
  copy.Store(text);
  copy.StepOn();
}

bool SecondPersonTicked(App& app) { return app.inputD1.chk2ndPerson.Value() == 1; }
// The tick box's caption doubles as the second person's name. The reference points into the
// window, so it is read at once or copied into a longer string.
const std::string& SecondPersonName(App& app) { return app.inputD1.chk2ndPerson.Caption(); }

std::string DiurnalDate(App& app) {
  return chart::FormatChartDate(app.chart.DiurnalChartInput.DateText, app.shell.DateOrder);
}

// This is tested before the second person's tick wherever a label is chosen, so in a composite run
// the labels name the composite chart even when the box is ticked.
bool CompositeDual(App& app) { return app.shell.RunMode.CompositeDualMode == 1; }

// In the composite comparison's second run the second person stands in chart A.
bool SecondPersonInChartA(App& app) {
  return CompositeDual(app) && app.shell.RunMode.CompositePersonNumber != 1;
}

// The tables and the grids both take chart A's name from here, so the two sections agree on whose
// planets they show. With CompositeDualMode 1 and CompositePersonNumber 2 it is the second
// person's name; with person number 1, or outside that mode, it is the natal name.
std::string ChartAName(App& app) {
  return SecondPersonInChartA(app) ? SecondPersonName(app) : app.chart.NatalName;
}

void PrintHeading(App& app, shell::ReportCopy& copy) {
  std::string heading = "  " + app.chart.NatalName + "'s COSMODYNES vs ";
  heading += SecondPersonTicked(app) ? SecondPersonName(app) + "'s" : "TRANSITS (" + DiurnalDate(app) + ")";
  shell::AppendBlankLine(app);
  copy.Store(heading);
  // Two steps leave a line unstored after the heading, matching the blank line that follows it in
  // the report. The blank line before the heading goes to the report only.
  copy.StepOn(2);
  shell::AppendReportLine(app, heading);
  shell::AppendBlankLine(app);
}

// Copies the scores and leaves the run whole, since the report goes on printing from it. The
// second chart's own sums are not kept in the state, which is why PrintTables takes the run
// itself.
void KeepResults(App& app, const ComparisonRun& run, bool keepReceptions) {
  State& s = app.comparison;
  s.BodyAspectPower = run.BodyAspectPower;
  s.BodyHarmony = run.BodyHarmony;
  s.BodyDiscord = run.BodyDiscord;
  s.ComparisonPowerGrid = run.PowerGrid;
  s.ComparisonHarmonyGrid = run.HarmonyGrid;
  s.CompositeTexts = run.CompositeTexts;
  // When receptions are not wanted, those already in the state stay as they were; they are not
  // cleared. A reader of s.Receptions must therefore know whether the last comparison stored any.
  if (keepReceptions) s.Receptions = run.Receptions;
}

void PrintTables(App& app, shell::ReportCopy& copy, const ComparisonRun& run,
                 const std::vector<int>& reported) {
  std::string chartBLabel = CompositeDual(app)        ? std::string("Composite chart")
                            : SecondPersonTicked(app) ? SecondPersonName(app)
                                                      : "TRANSITS (" + DiurnalDate(app) + ")";
  TableColumns columns;
  // Every column slot is filled, whether or not its point is reported; `reported` is handed to
  // TableLines separately. Net is harmony less discord, so harmony 12.5 with discord 20 gives
  // -7.5. The run's arrays must be at least as long as the columns.
  for (std::size_t p = 0; p < columns.powerA.size(); ++p) {
    columns.powerA[p] = run.BodyAspectPower[p];
    columns.netA[p] = run.BodyHarmony[p] - run.BodyDiscord[p];
    columns.powerB[p] = run.SecondChartPower[p];
    columns.netB[p] = run.SecondChartHarmony[p] - run.SecondChartDiscord[p];
  }
  std::string nameLine = TableNameLine(ChartAName(app), CompositeDual(app), chartBLabel);
  for (const std::string& line : TableLines(columns, reported, nameLine)) Add(app, copy, line);
  copy.StepOn();
}

std::string ReceptionHeading(App& app) {
  std::string heading = "  Mutual Receptions (1st planet is ";
  if (CompositeDual(app)) {
    heading += SecondPersonInChartA(app) ? SecondPersonName(app) + "'s and 2nd planet is composite's)"
                                         : app.chart.NatalName + "'s and 2nd planet is composite chart's)";
  } else if (SecondPersonTicked(app)) {
    heading += app.chart.NatalName + "'s and 2nd planet is " + SecondPersonName(app) + "'s)";
  } else {
    heading += app.chart.NatalName + "'s and 2nd planet is TRANSIT)";
  }
  return heading;
}

constexpr const char* kReceptionNote = "  (mutual receptions not included in harmony column)";

// Needs KeepResults to have run for this same comparison: the reception lines and the grids come
// from app.comparison, while the factor texts come from `run`.
void PrintClosingSections(App& app, shell::ReportCopy& copy, const ComparisonRun& run,
                          const ComparisonOptions& options) {
  bool withReceptions = options.IncludeMutualReceptions;
  shell::AppendBlankLine(app);
  shell::AppendBlankLine(app);
  Add(app, copy, ReceptionHeading(app));
  Add(app, copy, "  -----------------");
  if (withReceptions) {
    // These lines were put into the state by KeepResults, which stores them under the same option
    // that is tested here.
    for (const std::string& line : app.comparison.Receptions.Lines) Add(app, copy, line);
  } else {
    // Without "incl MR" the receptions are only named, with what they would add.
    MutualReceptions found =
        FindMutualReceptions(app.chart.NatalChart.Longitudes, app.chart.DiurnalChart.Longitudes);
    // `found` stays local, so naming the receptions here does not change those in the comparison
    // state.
    for (const std::string& line : found.Lines)
      Add(app, copy, line + std::string(kReceptionWithoutBonusEnding));
  }
  copy.StepOn();
  shell::AppendBlankLine(app);
  shell::AppendBlankLine(app);

  std::string factorsHeading = options.UseChiron ? "  Important Factors In Synastry (19 total):"
                                                 : "  Important Factors In Synastry (11 total):";
  // From here to the grids the lines go to the report without passing through the copy. The same
  // texts are joined to the clipboard string by hand below, so a change to one of them has to be
  // made in both places.
  shell::AppendReportLine(app, factorsHeading);
  if (withReceptions) shell::AppendReportLine(app, kReceptionNote);
  shell::AppendReportLine(app, FactorColumnLine());
  shell::AppendReportLine(app, run.ImportantFactorText);

  const std::string withinHeading = "  Planets Aspecting Each Other Within 1 Degree:";
  shell::AppendBlankLine(app);
  shell::AppendReportLine(app, withinHeading);
  if (withReceptions) shell::AppendReportLine(app, kReceptionNote);
  shell::AppendReportLine(app, FactorColumnLine());
  shell::AppendReportLine(app, run.WithinOneDegreeText);

  // The clipboard has the important factors without their column line.
  const std::string crLf(common::CrLf);
  // The copy is taken before the grids are printed, so it holds just the heading, tables and
  // receptions. The factor sections follow it directly, and the grids are added last, which keeps
  // the report's order although the factors never enter the copy.
  std::string clipboard = copy.Text();
  clipboard += factorsHeading + crLf;
  if (withReceptions) clipboard += kReceptionNote + crLf;
  clipboard += run.ImportantFactorText + crLf;
  clipboard += withinHeading + crLf;
  if (withReceptions) clipboard += kReceptionNote + crLf;
  clipboard += FactorColumnLine() + crLf;
  clipboard += run.WithinOneDegreeText;
  // Marks where the grids begin in the copy. It has to be read before the next StepOn, so that the
  // skipped line is part of the range and separates the grids from the text above them.
  int gridsStart = copy.CurrentLine();

  shell::AppendBlankLine(app);
  copy.StepOn();
  PrintPowerHarmonyGrids(app, copy);
  shell::AppendBlankLine(app);
  copy.StepOn();
  shell::AppendBlankLine(app);

  clipboard += copy.TextOfLines(gridsStart, copy.CurrentLine());
  app.platform.SetClipboardText(clipboard);
}

}  // namespace

ComparisonOptions ReadComparisonOptions(App& app) {
  const chart::State& c = app.chart;
  return ComparisonOptionsFor(app, c.AnglesOption, c.NatalChartInput, c.DiurnalChartInput);
}

ComparisonOptions ComparisonOptionsFor(App& app, int anglesOption, const common::ChartInput& inputA,
                                       const common::ChartInput& inputB) {
  const common::RunModeFlags& flags = app.shell.RunMode;
  people::DiurnalInputWindow& w = app.inputD1;
  ComparisonOptions o;
  o.AnglesOption = anglesOption;
  o.UseChiron = w.chkChiron.Value() == 1;
  o.OuterPlanets = w.ChkOuterP.Value() == 1;
  o.HousesFromChartA = app.params.Check21.Value() == 1;
  o.IncludeMutualReceptions = app.names.Check3.Value() == 1;
  o.Rules.oppositionRule = app.shell.OptionValues[Slot::OppositionRule];
  o.Rules.dayListMode = flags.DayListMode == 1;
  o.Rules.beneficsMalefics = w.chkCheck2.Value() == 1;
  o.IndividualAspects = flags.IndividualAspectsMode == 1;
  o.CompositeDual = flags.CompositeDualMode == 1;
  // Without a report the factor texts would be built for nothing.
  o.FactorTexts = flags.BatchMode != 1;
  // Comes last because the point counts depend on AnglesOption, which must already be set in `o`.
  return PairOptions(o, inputA, inputB);
}

BatchModes ReadBatchModes(const App& app) {
  const common::RunModeFlags& flags = app.shell.RunMode;
  // The values are matched to BatchModes by position: full details, day list, criteria search,
  // pair search. All four are bool, so a changed order would still compile and would silently
  // switch modes.
  return {flags.BatchFullDetails == 1, flags.DayListMode == 1, flags.MagiSearchMode == 1,
          flags.PairSearchMode == 1};
}

// Works on its own copy of the options, so one set read from the windows can serve many pairs.
// Only the two point counts differ from pair to pair, each found from that chart's time and AM/PM
// entry.
ComparisonOptions PairOptions(ComparisonOptions options, const common::ChartInput& inputA,
                              const common::ChartInput& inputB) {
  options.ChartAPointCount = ScoredPointCount(options.AnglesOption, inputA.Time, inputA.AmPm);
  options.ChartBPointCount = ScoredPointCount(options.AnglesOption, inputB.Time, inputB.AmPm);
  return options;
}

namespace {

// The texts of a scored pair from its totals, each number written once.
void WriteTexts(ScoredPair& scored, const BatchPair& pair, const BatchModes& modes) {
  const ScoreTexts texts = ScoreTextsOf(scored.totals.power, scored.totals.netHarmony);
  PrefixFields fields{pair.natalName,       pair.natalDate,   pair.natalEmail,   pair.secondPerson,
                      pair.secondPersonName, pair.diurnalDate, pair.diurnalEmail, modes.fullDetails};
  const int width = ResultLineWidth(modes.fullDetails);
  if (modes.dayList) {
    // A day list needs just the length of the prefix, not its text, to make the score part.
    // Returning here leaves resultLine empty.
    scored.text = ScorePart(texts, ResultPrefix(fields).size(), width);
    return;
  }
  // The prefix is made in the result line, and the short line takes it from there.
  ResultLineText result = ResultLineOf(fields, texts, width);
  scored.resultLine = std::move(result.line);
  // The view is taken after the move, because it must point into the string that scored.resultLine
  // now owns. It is valid only until that line is changed or moved on, so the short line is built
  // from it straight away.
  const std::string_view prefix = std::string_view(scored.resultLine).substr(0, result.prefixLength);
  if (modes.magiSearch) {
    scored.text = SearchText(texts);
  } else if (modes.pairSearch) {
    scored.text = ShortResultLine(prefix, texts);
    scored.text += common::CrLf;
  } else {
    scored.text = ShortResultLine(prefix, texts);
  }
}

}  // namespace

ScoredPair ScoreBatchPair(const BatchPair& pair, const ComparisonOptions& options, const BatchModes& modes,
                          const RulePlans& plans) {
  // The lean scoring gives totals only, so a run that lists individual aspects has to take the
  // full path to get its lines.
  if (options.IndividualAspects) return ScoreBatchPairInFull(pair, options, modes);
  ScoredPair scored;
  scored.keepReceptions = options.IncludeMutualReceptions;
  // These hold the points made here, so that the references below stay valid until the scoring is
  // done. They stay empty for a chart whose points the caller supplied; the two charts are decided
  // separately, so one may be supplied and the other made.
  std::optional<PersonPoints> madeA;
  std::optional<PersonPoints> madeB;
  const PersonPoints& a = pair.pointsA != nullptr ? *pair.pointsA : madeA.emplace(PersonPointsOf(pair.chartA));
  const PersonPoints& b = pair.pointsB != nullptr ? *pair.pointsB : madeB.emplace(PersonPointsOf(pair.chartB));
  // `plans` must have been made for the rules in `options`; nothing here checks that they match.
  scored.totals = LeanPairTotals(a, b, options, plans);
  WriteTexts(scored, pair, modes);
  return scored;
}

ScoredPair ScoreBatchPairInFull(const BatchPair& pair, const ComparisonOptions& options, const BatchModes& modes) {
  ScoredPair scored;
  scored.run = std::make_unique<ComparisonRun>(ScoreComparison(pair.chartA, pair.chartB, options));
  scored.keepReceptions = options.IncludeMutualReceptions;
  scored.totals = ChartATotals(*scored.run, chart::ReportedPoints(options.AnglesOption, options.UseChiron));
  // Moved out so that the lines outlive the run if the caller drops it. KeepResults does not read
  // them, so the run can still be kept afterwards.
  scored.individualAspectLines = std::move(scored.run->IndividualAspectLines);
  WriteTexts(scored, pair, modes);
  return scored;
}

void KeepPairScores(App& app, const ScoredPair& scored) {
  // A pair scored lean has no run and must not come here; the overload taking two charts scores
  // them again instead.
  assert(scored.run != nullptr);
  KeepResults(app, *scored.run, scored.keepReceptions);
}

void KeepPairScores(App& app, const common::ChartSet& chartA, const common::ChartSet& chartB,
                    const ComparisonOptions& options) {
  KeepResults(app, ScoreComparison(chartA, chartB, options), options.IncludeMutualReceptions);
}

void StorePairResult(App& app, ScoredPair& scored, const BatchModes& modes) {
  State& s = app.comparison;
  // The aspect lines and the harmony are stored before the check for a full list, so they remain
  // even when this pair ends the run with an error.
  for (const std::string& line : scored.individualAspectLines) shell::AppendReportLine(app, line);
  const ChartTotals& totals = scored.totals;
  s.LastComparisonHarmony = static_cast<float>(totals.netHarmony);
  if (modes.dayList) {
    // A day list still feeds the batch totals, but it returns before the result list is looked at,
    // so a full list cannot stop it.
    AddToBatchTotals(s.Totals, totals.power, totals.netHarmony);
    app.shell.Report.OutputLine.swap(scored.text);
    return;
  }
  // A full list ends the run before this comparison adds anything.
  if (ResultListFull(s.Results)) throw ComparisonError(kResultListFullMessage);
  // Done only once the list is known to have room, so the totals never count a pair whose line was
  // refused.
  AddToBatchTotals(s.Totals, totals.power, totals.netHarmony);
  StoreResultLine(s.Results, std::move(scored.resultLine));
  // In the search modes the text is left in the output line for the calling run to pick up;
  // otherwise it becomes a line of the report.
  if (!TextGoesOnPage(modes)) {
    app.shell.Report.OutputLine.swap(scored.text);
  } else if (scored.copies) {
    shell::AppendReportLine(app, std::move(scored.text), *scored.copies);
  } else {
    shell::AppendReportLine(app, std::move(scored.text));
  }
}

void CompareBatchPair(App& app, const BatchPair& pair) {
  const BatchModes modes = ReadBatchModes(app);
  // Its scores go into the comparison state: scored in full.
  ScoredPair scored =
      ScoreBatchPairInFull(pair, ComparisonOptionsFor(app, pair.anglesOption, pair.inputA, pair.inputB), modes);
  // Kept before the result is stored, so the state holds this pair's scores even if a full list
  // then throws.
  KeepPairScores(app, scored);
  StorePairResult(app, scored, modes);
}

void CompareCosmodynes(App& app) {
  if (app.shell.RunMode.BatchMode == 1) {
    const chart::State& c = app.chart;
    people::DiurnalInputWindow& w = app.inputD1;
    // BatchPair holds references, so both dates need named strings that last until
    // CompareBatchPair returns.
    const std::string natalDate = chart::FormatChartDate(c.NatalChartInput.DateText, app.shell.DateOrder);
    const std::string diurnalDate = DiurnalDate(app);
    CompareBatchPair(app, {.chartA = c.NatalChart,
                           .chartB = c.DiurnalChart,
                           .inputA = c.NatalChartInput,
                           .inputB = c.DiurnalChartInput,
                           .anglesOption = c.AnglesOption,
                           .natalDate = natalDate,
                           .diurnalDate = diurnalDate,
                           .natalName = c.NatalName,
                           .natalEmail = app.inputD.txtEmail.Text(),
                           .secondPerson = w.chk2ndPerson.Value() == 1,
                           .secondPersonName = w.chk2ndPerson.Caption(),
                           .diurnalEmail = w.txtDiurnalEmail.Text()});
    return;
  }
  ComparisonOptions options = ReadComparisonOptions(app);
  shell::ReportCopy copy(kCopyLines);
  // A composite run prints no heading here; its labels further down say which person is compared
  // with the composite.
  if (!options.CompositeDual) PrintHeading(app, copy);

  ComparisonRun run = ScoreComparison(app.chart.NatalChart, app.chart.DiurnalChart, options);
  // Must come before PrintClosingSections, which would otherwise print the grids of an earlier
  // comparison.
  KeepResults(app, run, options.IncludeMutualReceptions);
  for (const std::string& line : run.IndividualAspectLines) shell::AppendReportLine(app, line);

  std::vector<int> reported = chart::ReportedPoints(options.AnglesOption, options.UseChiron);
  ChartTotals totals = ChartATotals(run, reported);
  app.comparison.LastComparisonHarmony = static_cast<float>(totals.netHarmony);
  PrintTables(app, copy, run, reported);
  PrintClosingSections(app, copy, run, options);
}

void FindMutualReceptions(App& app) {
  // Replaces the stored receptions whatever "incl MR" says, unlike KeepResults, and needs no
  // scoring, only the two charts' longitudes.
  app.comparison.Receptions =
      FindMutualReceptions(app.chart.NatalChart.Longitudes, app.chart.DiurnalChart.Longitudes);
}

// Prints whatever grids the state holds, so it can be called without a run at hand. The labels,
// points and Chiron choice are read from the windows and the chart state now, and fit the grids
// only if these have not changed since the scoring.
void PrintPowerHarmonyGrids(App& app, shell::ReportCopy& copy) {
  std::string across = "  Planets across the top are ";
  if (CompositeDual(app)) {
    across += "composite's planets.";
  } else if (SecondPersonTicked(app)) {
    across += SecondPersonName(app) + "'s planets.";
  } else {
    across += "transits on " + DiurnalDate(app) + ".";
  }
  Add(app, copy, "  Planets down left edge are " + ChartAName(app) + "'s planets.");
  shell::AppendReportLine(app, across);
  copy.Store(across);
  // Stored by hand instead of through Add because the copy must move two lines, to match the blank
  // line that the report gets next.
  copy.StepOn(2);
  shell::AppendBlankLine(app);

  bool useChiron = app.inputD1.chkChiron.Value() == 1;
  int pointCount = chart::PointCount(app.chart.AnglesOption);
  // The same list picks the rows of both grids, and the header is made from the same Chiron and
  // angles choices, so that columns and rows stay in step.
  std::vector<int> points = chart::ReportedPoints(app.chart.AnglesOption, useChiron);
  std::string_view header = GridHeader(useChiron, pointCount);
  for (const std::string& line : GridLines("POWER   ", app.comparison.ComparisonPowerGrid, points, header)) {
    Add(app, copy, line);
  }
  shell::AppendBlankLine(app);
  copy.StepOn();
  for (const std::string& line :
       GridLines("HARMONY ", app.comparison.ComparisonHarmonyGrid, points, header)) {
    Add(app, copy, line);
  }
}

}  // namespace comparison
