#pragma once
// The criteria search run: over the days of a span of years (the day's chart computed
// anew for every day) or one pass over a pair whose two charts the caller computed.
// Each pass scores chart 1 against chart 2, builds the composite, runs the stages of
// the Parameters window's ticked boxes and prints the day or pair when it passes.
//
// Every caller follows one order: chart 2 and the run modes set, the two charts
// computed by the chart driver, PrepareSearchRun, RunCriteriaSearch, the modes cleared.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/ChartTypes.h"
#include "search/PassJudgement.h"

class App;

namespace comparison {
struct BatchPair;
struct ScoredPair;
}
namespace shell {
class ProgressSink;
}

namespace search {

inline constexpr const char* kYearsPrompt = "Enter number of years:";
inline constexpr const char* kYearsTitle = "Number of Years";
inline constexpr const char* kBestDaysForYouHeading = "  Best Days for You According to Cosmodynes";
// The last line of a day run's page that lists no day.
inline constexpr const char* kNoDayMetTheCriteria = "  No day met the criteria.";

struct SearchRunOptions {
  // Told every progress report of a day run too (tests record them).
  shell::ProgressSink* progressTap = nullptr;
  // The day run's workers: 0 for one per core the process may use (tests and
  // benchmarks choose a number).
  int workers = 0;
  // Every day worked out on the program's thread in turn, each from the day before's
  // chart: the reference the tests hold the workers to.
  bool onProgramThread = false;
  // The last day's index of a day run, asked before the run began; unset, the run
  // asks "Number of Years" itself.
  std::optional<std::int16_t> lastDayIndex = std::nullopt;
};

// "Number of Years", asked until the answer is one a day run can take; nothing when
// the answer (or Cancel) ends the run.
std::optional<std::int16_t> AskLastDayIndex(App& app);

// Puts the natal cusps into the current chart, so that the day charts, computed
// without houses, are placed in the natal houses; outside a pair run it starts a new
// page with the natal heading and a blank line (and the heading of a day list by
// cosmodynes).
void PrepareSearchRun(App& app);

// The run itself, in the mode the run flags give.
void RunCriteriaSearch(App& app, const SearchRunOptions& options = {});

// The pass of a pair given directly (its charts need not stand in the chart slots),
// as RunCriteriaSearch makes it for the pair in the chart slots: what the composite,
// the stages and the print decision make of the pair once the comparison (in the
// pair-search mode) has scored it, without the App, from the settings read now; and
// the judged pass kept in the report.
using PairJudge = std::function<JudgedPass(const comparison::BatchPair& pair, const comparison::ScoredPair& scored)>;
PairJudge MakePairJudge(App& app);
void KeepPairPass(App& app, JudgedPass&& judged);

// What PrepareSearchRun and a pair pass leave in the chart slots and the run's cells,
// for the pair that stands in the chart slots now.
void SettleAfterPairPasses(App& app);

// The day chart of day d: chart 2's request moved to the Julian day julianDay (chart
// 2's moment plus d days), the date that day's calendar date and the hour universal
// time brought into the day, the houses skipped.
common::EphemerisRequest DayRequest(const common::EphemerisRequest& chart2Request, double julianDay);

// The day-list line of one day: two blanks, the date text, ": " and the score text.
std::string DayListLine(std::int16_t month, std::int16_t day, std::int16_t year, std::string_view scoreText);

}  // namespace search
