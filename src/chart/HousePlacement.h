#pragma once
// Placement of a chart's bodies in its houses.

#include "common/ChartTypes.h"

namespace chart {

// Writes the house of every body slot 1..BodyCount into chart.HousePlacementText, one
// 10-character field a body: the 4-character label of HouseLabelTable followed by
// " HOUSE", so that the first two characters give the house number ("10", " 1").
//
// House h runs from its cusp up to, not including, the next cusp (Cusps slot 1 = the
// MC, in MC-first order; the house of slot 12 ends at slot 1), across 0 degrees when
// the next cusp is the smaller. A body is tested a tenth of an arc-second ahead of its
// longitude, reduced into 0..360, so that a body just short of a cusp counts in the
// house the cusp opens and one just short of 360 degrees in the house holding 0.
// Every field gets " HOUSE"; with cusps out of order a body in several sectors takes
// the last one's label (in cusp-slot order), and a body in none (all cusps equal)
// keeps its old label. A text shorter than 10 x BodyCount is first filled up with
// blanks.
void AssignPlanetHouses(common::ChartSet& chart);

// Whether AssignPlanetHouses gives every body a label of its own, so that the text it
// leaves does not depend on the one before.
bool EveryBodyInAHouse(const common::ChartSet& chart);

}  // namespace chart
