#pragma once
// One All vs All run in a process of its own, for its peak resident memory: the
// benchmark program started with this option followed by a number of people runs
// only that (RunAllVsAllOnce), prints the peak in MB and exits with 0 when the run
// compared pairs. With the second option the first person's date cannot be read
// (RunAllVsAllFirstMalformedOnce): it exits with 0 when the run ended in its error box.

inline constexpr const char* kAllVsAllOnceOption = "--all-vs-all-once=";
inline constexpr const char* kAllVsAllFirstMalformedOnceOption = "--all-vs-all-first-malformed-once=";

int RunAllVsAllOnce(int people);
int RunAllVsAllFirstMalformedOnce(int people);
