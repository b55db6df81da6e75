#pragma once
// One All vs All run in a process of its own, for its peak resident memory: the
// benchmark program started with this option followed by a number of people runs
// only that (RunAllVsAllOnce), prints the peak in MB and exits with 0 when the run
// compared pairs. With the second option the first person's date cannot be read
// (RunAllVsAllFirstMalformedOnce): it exits with 0 when the run ended in its error box.
// With the third, one process runs All vs All ten times over the same names window,
// on one worker, four and one per core in turn (RunAllVsAllRepeated): before each run
// the peak is reset, and after it a line gives the run's number, its workers (0 for
// one per core) and its peak in MB; it exits with 0 when every run compared pairs.

inline constexpr const char* kAllVsAllOnceOption = "--all-vs-all-once=";
inline constexpr const char* kAllVsAllFirstMalformedOnceOption = "--all-vs-all-first-malformed-once=";
inline constexpr const char* kAllVsAllRepeatedOption = "--all-vs-all-repeated=";

int RunAllVsAllOnce(int people);
int RunAllVsAllFirstMalformedOnce(int people);
int RunAllVsAllRepeated(int people);
