#pragma once
// The three runs of the Parameters window: "Search" over the days of a span of years
// from the person's birthday in a chosen year, and "All vs All" and "One vs All" over
// the pairs of the names file, each pair given one search pass.

#include <string>

#include "comparison/BatchRuns.h"
#include "search/SearchRun.h"

class App;

namespace search {

inline constexpr const char* kStartingYearPrompt = "Enter starting year (calcs start at birthday) for analysis:";
inline constexpr const char* kStartingYearTitle = "Starting Year";

// The starting-year prompt of the day runs: a year answered makes chart 2's date the
// natal month and day in that year, at chart 2's clock time and place; an empty
// answer (or Cancel) keeps chart 2's date.
void AskStartingYear(App& app, const std::string& defaultYear);

// The start of a day run: the windows away, both report buffers emptied and the
// comparison of the start date computed and shown. False when the driver refused the
// typed data (its warnings shown): then no day is scanned, never around the charts
// computed before.
bool StartDayRun(App& app);

// "Search" (Command1).
void RunParamsSearch(App& app, const SearchRunOptions& options = {});
// "All vs All" (Command2).
void RunParamsAllVsAll(App& app, const comparison::BatchRunOptions& options = {});
// "One vs All" (Command3); with no name selected it does nothing.
void RunParamsOneVsAll(App& app, const comparison::BatchRunOptions& options = {});

}  // namespace search
