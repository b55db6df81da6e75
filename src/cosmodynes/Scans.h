#pragma once
// The two scans of the natal chart through time: "Best Days" scores the chart cast
// for every day of a span of years at the birth time and place and lists the days by
// their harmony; "Cosmodynes every minute of a day" scores every minute of the birth
// date and writes the rows to a comma-separated file.
//
// A scan computes only the chart of each day or minute, with the ephemeris files open
// for the scan, and the second chart once; at its end everything stands as the
// computation of every day or minute through the input windows and the chart driver
// would leave it. That path is kept, and a test runs both and compares their ends.


class App;

namespace shell {
class ProgressSink;
}

namespace cosmodynes {

inline constexpr const char* kBestDaysLimitMessage = "Best Days can scan at most 89.69 years.";
inline constexpr int kBestDaysMaxDays = 32761;
inline constexpr const char* kMinuteDateUnreadable =
    "The natal date cannot be read as a date, so no minute file was written.";

enum class ScanPath {
  Direct,               // chart 1 alone for each day or minute, chart 2 once
  ThroughInputWindows,  // each day or minute written into the natal window and computed by the driver
};

struct ScanOptions {
  ScanPath path = ScanPath::Direct;
  // Told every progress report too (tests record them).
  shell::ProgressSink* progressTap = nullptr;
  // The direct path's workers: 0 for one per core the process may use (tests and
  // benchmarks choose a number).
  int workers = 0;
};

// The names window's "Best Days".
void RunBestDays(App& app, const ScanOptions& options = {});

// The Data menu's "Cosmodynes every minute of a day" (Ctrl+K).
void RunMinuteCosmodynes(App& app, const ScanOptions& options = {});

}  // namespace cosmodynes
