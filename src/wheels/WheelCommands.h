#pragma once
// The wheel commands of the main window's Wheels menu and the two legends they fill.

#include <array>
#include <string>

#include "common/ChartTypes.h"

class App;

namespace wheels {

// Lines 2 to 5 of a legend for one chart: the date "dd mmm yyyy", the clock time
// "#0.00" with its A.M./P.M. word and the zone in brackets ("9.05 P.M. (5)"), the
// longitude "##0.00" and the latitude "#0.00" without sign, each with its word.
std::array<std::string, 4> ChartDataBlock(const common::ChartInput& input, const std::string& amPm, int dateOrder);

// Line 7 of the first legend: the name of the chart's house system; any other code
// leaves the line as it was.
void SetHouseSystemCaption(App& app);
// Empties both legends and fills the first one with the natal chart's.
void FillNatalWheelLegend(App& app);

// The four commands of the Wheels menu.
void SingleNatalWheelCommand(App& app);
void SingleChart2WheelCommand(App& app);
void SingleCompositeWheelCommand(App& app);
void DualWheelCommand(App& app);

// Shows the main window and the wheel window again on the data just prepared.
void ShowWheelWindow(App& app);
// Builds the dual wheel from the natal chart, chart 2 and the Switch state, and
// shows the wheel window again.
void ShowDualWheel(App& app);

// Whether the second-chart input window's "2nd Person" box is ticked, and its caption.
bool SecondPersonTicked(App& app);
std::string SecondPersonName(App& app);

}  // namespace wheels
