#pragma once
// The names window's batch comparisons: "All vs All" compares every pair of people of
// the names file, "One vs All" the selected person with every other one. Each pair
// that passes the Sexes and year filters is computed and scored by the comparison in
// batch mode; All vs All ends with the averages, One vs All with the sorted list.
// When the report cannot take another pair with the closing lines, or the result list
// is full, the run ends the same way with the pairs compared so far and a line that
// says how many of the pairs through the filters those are, and then tells that line
// in a box. A run that compared no pair says why on its page, and a sorted list with
// no line at the threshold says so. A record that cannot be read ends the run in its
// error box, which names the record.
//
// A run computes each person's chart at most once, without the input windows, with
// the ephemeris files open for the run, and at its end leaves the windows, the charts
// and every other piece of state as the pair-by-pair computation through the input
// windows would; that path is kept, and a test runs both and compares their ends.

#include <cstddef>
#include <string>

#include "comparison/DirectPath.h"
#include "comparison/PairPath.h"

class App;

namespace people {
struct NameRecord;
}
namespace shell {
class ProgressSink;
}

namespace comparison {

inline constexpr const char* kAllVsAllErrorMessage =
    "Format error or typographical error in selected data. Please correct this data entry by clicking on the "
    "Edit this List command button in the Names window and editing the data associated with your chosen "
    "name.";
inline constexpr const char* kOneVsAllErrorMessage = "Please select a name from the list above, then try again.";
inline constexpr const char* kOneVsAllNeedsTwoPeople = "One vs All needs at least two people in the names file.";
inline constexpr const char* kSelectedNameNotInFile = "The selected name is not in the names file.";
inline constexpr const char* kNoPairPassedTheFilters = "  No pair passed the filters.";
inline constexpr const char* kNoPairReachedTheThreshold = "  No pair reached the threshold.";
inline constexpr const char* kFewerThanTwoPeople =
    "  The names file holds fewer than two people: there is no pair to compare.";
inline constexpr const char* kAllVsAllHeader =
    "  s1,name 1,birthdate 1,e-mail 1,s2,name 2,birthdate 2,e-mail 2,All vs All - Power,Harmony,Power times "
    "Harmony";

enum class BatchPath {
  Direct,               // each person computed once, no window written until the end (DirectPath.h)
  ThroughInputWindows,  // every pair loaded into the input windows and computed by the driver
};

struct BatchRunOptions {
  BatchPath path = BatchPath::Direct;
  // Told every progress report too (tests record them).
  shell::ProgressSink* progressTap = nullptr;
  // The direct path's workers: 0 for one per core the process may use (tests and
  // benchmarks choose a number).
  int workers = 0;
  // Given the run's counts at its end, when set (tests and benchmarks read them).
  PairRunCounts* counts = nullptr;
  // Every pair of the walk goes through the filters, as under date order 2, where the
  // run otherwise takes only the pairs the filters can pass from an index (tests set
  // it to hold the two walks side by side).
  bool everyCandidate = false;
};

// The Parameters window's "All vs All" and "One vs All": the pairs as the names
// window's runs take them, each compared pair given to the pass; no headers and no
// averages. All vs All ends with an empty report line after each first person and,
// unless option slot 36 is exactly 1, the sorted list.
void RunPairSearchAllVsAll(App& app, PairPass& pass, const BatchRunOptions& options = {});
void RunPairSearchOneVsAll(App& app, PairPass& pass, const BatchRunOptions& options = {});

// The line a failing run's box adds for the record at fault (k from 0): its number
// from 1, the names file's name and the record's fields joined by commas, cut to
// kRecordTextLength characters of which the last three are "...".
inline constexpr std::size_t kRecordTextLength = 80;
std::string RecordAtFault(const people::NameRecord& records, int k, const std::string& fileName);

// "All vs All" (the Batch button).
void RunAllVsAll(App& app, const BatchRunOptions& options = {});
// "One vs All" (the Batch1 button); with no entry selected it does nothing.
void RunOneVsAll(App& app, const BatchRunOptions& options = {});

}  // namespace comparison
