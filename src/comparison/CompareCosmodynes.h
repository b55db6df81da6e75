#pragma once
// The two-chart cosmodynes comparison as the program runs it: chart A is whatever
// stands in the natal slots, chart B whatever stands in the second-chart slots. It
// reads the options from the windows, scores the charts, keeps the results in the
// comparison state and, outside a batch run, writes the comparison report and puts
// its copy on the clipboard; in a batch run it stores the result line instead.

#include "comparison/Scoring.h"

class App;

namespace shell {
class ReportCopy;
}

namespace comparison {

// The options of a comparison as the windows and the run flags hold them now.
ComparisonOptions ReadComparisonOptions(App& app);

// The comparison of the two charts. In a batch run a full result list ends it with a
// ComparisonError, which the calling run takes in its error path.
void CompareCosmodynes(App& app);

// The mutual receptions between the two charts into the comparison state.
void FindMutualReceptions(App& app);

// The two heading lines and the POWER and HARMONY grids of the last comparison, into
// the report and the report copy.
void PrintPowerHarmonyGrids(App& app, shell::ReportCopy& copy);

}  // namespace comparison
