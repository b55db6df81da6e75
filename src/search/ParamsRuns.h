#pragma once
// The three runs of the Parameters window: "Search" over the days of a span of years
// from the person's birthday in a chosen year, and "All vs All" and "One vs All" over
// the pairs of the names file, each pair given one search pass.

#include "comparison/BatchRuns.h"
#include "search/SearchRun.h"

class App;

namespace search {

inline constexpr const char* kStartingYearPrompt = "Enter starting year (calcs start at birthday) for analysis:";
inline constexpr const char* kStartingYearTitle = "Starting Year";

// "Search" (Command1).
void RunParamsSearch(App& app, const SearchRunOptions& options = {});
// "All vs All" (Command2).
void RunParamsAllVsAll(App& app, const comparison::BatchRunOptions& options = {});
// "One vs All" (Command3); with no name selected it does nothing.
void RunParamsOneVsAll(App& app, const comparison::BatchRunOptions& options = {});

}  // namespace search
