#pragma once
// The three runs of the Parameters window: "Search" over the days of a span of years
// from the person's birthday in a chosen year, and "All vs All" and "One vs All" over
// the pairs of the names file, each pair given one search pass.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "comparison/BatchRuns.h"
#include "search/SearchRun.h"

class App;

namespace search {

inline constexpr const char* kStartingYearPrompt = "Enter starting year (calcs start at birthday) for analysis:";
inline constexpr const char* kStartingYearTitle = "Starting Year";

inline constexpr const char* kStartingYearRefusal = "The starting year must be a number from 1 to 2099.";

// What the two prompts of a day run gave, before anything of the run is done.
struct DayRunStart {
  std::optional<int> year;  // the starting year; none: chart 2's date stays
  std::int16_t lastDayIndex = 0;
};

// The day runs' prompts, both asked before the run changes anything: "Starting Year"
// (Cancel ends the command; an empty answer keeps chart 2's date; a whole number from
// 1 to 2099 is taken; any other answer is refused with a warning and asked again),
// then "Number of Years" (as AskLastDayIndex). Nothing when either ends the command.
std::optional<DayRunStart> AskStartingYear(App& app, const std::string& defaultYear);

// The starting year read from the whole answer: a whole number from 1 to 2099, else
// nothing.
std::optional<int> ReadStartingYear(std::string_view answer);

// The start of a day run: chart 2's date set from the starting year (the natal month
// and day in that year, at chart 2's clock time and place; a 29 February birth in a
// common year starts on 1 March), the windows away, both report buffers emptied and
// the comparison of the start date computed and shown. False when the driver refused
// the typed data (its warnings shown): then no day is scanned, never around the
// charts computed before.
bool StartDayRun(App& app, const DayRunStart& start);

// Each of the three runs first checks the threshold boxes it reads
// (PrintThresholdRefusal): one that holds no number starts nothing, and one warning
// quotes it.
// "Search" (Command1).
void RunParamsSearch(App& app, const SearchRunOptions& options = {});
// "All vs All" (Command2).
void RunParamsAllVsAll(App& app, const comparison::BatchRunOptions& options = {});
// "One vs All" (Command3); with no name selected it does nothing.
void RunParamsOneVsAll(App& app, const comparison::BatchRunOptions& options = {});

}  // namespace search
