#pragma once
// One All vs All run in a process of its own, for its peak resident memory: the
// benchmark program started with this option followed by a number of people runs
// only that (RunAllVsAllOnce), prints the peak in MB and exits with 0 when the run
// compared pairs.

inline constexpr const char* kAllVsAllOnceOption = "--all-vs-all-once=";

int RunAllVsAllOnce(int people);
