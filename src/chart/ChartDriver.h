#pragma once
// The chart driver: from the two input windows to the two charts and, outside a
// batch run, the standard report.

#include <string>

class App;

namespace chart {

// The house-system code of the Houses item that carries the check mark ("P" when none).
std::string CheckedHouseSystemCode(App& app);
// The hour of a 12-hour clock with A.M./P.M. on a 24-hour clock: 12 A.M. is 0, and
// P.M. adds 12 except to 12.
double TwentyFourHour(double hour, bool am);

void CalcNatalAndDiurnalCharts(App& app);

// Puts the input windows away before a computation: hides InputD, InputD1, Names,
// Geograph and Params and unloads the time zone list and the tip window.
void HideInputWindows(App& app);
// Empties both report buffers and computes the two charts, so that the report holds
// only what this computation prints.
void ComputeIntoEmptyReport(App& app);
// How a long run starts: HideInputWindows and both report buffers emptied.
void HideInputAndEmptyReport(App& app);
// What OK does: HideInputWindows, then ComputeIntoEmptyReport.
void HideInputAndCompute(App& app);

}  // namespace chart
