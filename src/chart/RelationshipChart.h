#pragma once
// The relationship chart: the midpoint in time and place of two births, written
// into the natal window as a new birth.

#include <string>

class App;

namespace chart {

// The first word of a name (the whole name when it has no blank).
std::string FirstWord(const std::string& name);

// Builds the chart when "Relationship chart" is ticked; does nothing otherwise.
void BuildRelationshipChart(App& app);

}  // namespace chart
