#pragma once
// The two-chart cosmodynes comparison as the program runs it: chart A is whatever
// stands in the natal slots, chart B whatever stands in the second-chart slots. It
// reads the options from the windows, scores the charts, keeps the results in the
// comparison state and, outside a batch run, writes the comparison report and puts
// its copy on the clipboard; in a batch run it stores the result line instead.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ChartTypes.h"
#include "common/ReportBuffer.h"
#include "comparison/LeanScoring.h"
#include "comparison/Scoring.h"

class App;

namespace shell {
class ReportCopy;
}

namespace comparison {

// The options of a comparison as the windows and the run flags hold them now.
ComparisonOptions ReadComparisonOptions(App& app);
// The same with the angles choice and the two chart inputs given.
ComparisonOptions ComparisonOptionsFor(App& app, int anglesOption, const common::ChartInput& inputA,
                                       const common::ChartInput& inputB);

// What a batch comparison reads of a pair: the two charts, their inputs, and the names
// and e-mails that its result line shows. Filled by field name, so that two fields of
// one type cannot change places unseen.
struct BatchPair {
  const common::ChartSet& chartA;
  const common::ChartSet& chartB;
  const common::ChartInput& inputA;
  const common::ChartInput& inputB;
  int anglesOption;
  // The two dates as the line shows them ("dd mmm yyyy", chart::FormatChartDate of the
  // inputs' date texts).
  const std::string& natalDate;
  const std::string& diurnalDate;
  const std::string& natalName;
  const std::string& natalEmail;
  bool secondPerson;  // "2nd Person" ticked
  const std::string& secondPersonName;
  const std::string& diurnalEmail;
  // The two charts' values for the lean scoring (PersonPointsOf of chartA and of
  // chartB), when the caller keeps them per person; null, ScoreBatchPair makes them.
  const PersonPoints* pointsA = nullptr;
  const PersonPoints* pointsB = nullptr;
};

// The run modes that decide what a batch comparison makes of its scores, read once.
struct BatchModes {
  bool fullDetails = false;  // the result line's long form
  bool dayList = false;      // a day list: only the score part, no result line
  bool magiSearch = false;   // a criteria search over days: the search text
  bool pairSearch = false;   // a pair search: the short line as the pass's text
};
BatchModes ReadBatchModes(const App& app);

// One pair's comparison in batch mode, made without the App (a run's workers make
// it): the scores, chart A's totals and the texts they give.
struct ScoredPair {
  // The scores of a pair scored in full; a run's workers drop them (nothing reads
  // them before the run's end, which scores its last pair again for them), so that
  // only the texts travel. Null when the pair was scored lean.
  std::unique_ptr<ComparisonRun> run;
  bool keepReceptions = false;  // "incl MR": the receptions go into the comparison state
  ChartTotals totals;
  std::vector<std::string> individualAspectLines;
  std::string resultLine;  // the result list's line; empty in a day list
  // The day list's score part, the search's text, the pair search's line (with CR LF)
  // or the short line for the page.
  std::string text;
  // The text's copies for the page buffer and the output line, when it goes onto the
  // page (TextGoesOnPage) and a run's worker made them: the program's thread then
  // appends the line without copying it.
  std::optional<common::LineCopies> copies;
};

// Whether a batch comparison in these modes appends its text to the report (else the
// text is left in the output line).
inline bool TextGoesOnPage(const BatchModes& modes) {
  return !modes.dayList && !modes.magiSearch && !modes.pairSearch;
}

// The options of one pair: those the windows give (ComparisonOptionsFor) with the
// points scored for the pair's two inputs.
ComparisonOptions PairOptions(ComparisonOptions options, const common::ChartInput& inputA,
                              const common::ChartInput& inputB);

// A pair's totals and texts. With IndividualAspects off only the totals are scored
// (LeanPairTotals, from the pair's PersonPoints or from values made here, and the
// plans of the options' rules), and the result has no run; with it on, as
// ScoreBatchPairInFull.
ScoredPair ScoreBatchPair(const BatchPair& pair, const ComparisonOptions& options, const BatchModes& modes,
                          const RulePlans& plans);
// The same with the whole comparison scored into the result's run.
ScoredPair ScoreBatchPairInFull(const BatchPair& pair, const ComparisonOptions& options, const BatchModes& modes);

// The scores of a pair scored in full (ScoreBatchPairInFull) into the comparison
// state (its grids and sums; a run keeps them of its last pair only, as nothing reads
// them in between), or those of two charts scored again.
void KeepPairScores(App& app, const ScoredPair& scored);
void KeepPairScores(App& app, const common::ChartSet& chartA, const common::ChartSet& chartB,
                    const ComparisonOptions& options);
// The rest of what the comparison of a pair leaves, in its order: the individual
// aspect lines onto the page, the harmony for the search, then the totals, the result
// line and the text. A full result list ends it with ComparisonError before the
// totals.
// The result line and the text are moved into the state; the output line's old text
// is left in `scored`, whose owner frees it (a run's worker, with the pair it scored).
void StorePairResult(App& app, ScoredPair& scored, const BatchModes& modes);

// The comparison of one pair in batch mode: the scores into the comparison state, the
// result line into the result list and its short form onto the page, the numbers into
// the batch totals. CompareCosmodynes in batch mode is this with the pair that the
// charts and the input windows hold. A full result list ends it with ComparisonError.
void CompareBatchPair(App& app, const BatchPair& pair);

// The comparison of the two charts. In a batch run a full result list ends it with a
// ComparisonError, which the calling run takes in its error path.
void CompareCosmodynes(App& app);

// The mutual receptions between the two charts into the comparison state.
void FindMutualReceptions(App& app);

// The two heading lines and the POWER and HARMONY grids of the last comparison, into
// the report and the report copy.
void PrintPowerHarmonyGrids(App& app, shell::ReportCopy& copy);

}  // namespace comparison
