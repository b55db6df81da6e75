#pragma once
// The composite chart of two people: the midpoints of their positions and of their
// house cusps.

#include "common/ChartTypes.h"

class App;

namespace chart {

// The midpoint of two longitudes on the shorter arc, reduced into 0..360, and whether
// they stand more than 150 degrees apart (the composite mark "A").
struct CompositePoint {
  double longitude = 0;
  bool farApart = false;
};
CompositePoint CompositeMidpoint(double longitude1, double longitude2);

// The composite cusps (slots 1 to 12, MC first) from the midpoints of the two charts'
// cusps; a cusp that would land on the far side of the composite cusp before it is
// turned round.
void CalcCompositeHouses(const common::ChartSet& chart1, const common::ChartSet& chart2,
                         common::ChartSet& composite);

// Builds the composite of chart1 and chart2 into composite: longitudes and the "A"
// marks (no "R" marks in a composite), mean declinations, midpoint cusps and the
// bodies' houses. Speeds, sidereal time, obliquity and the house-ordered cusps stay as
// they were.
void BuildCompositeChart(const common::ChartSet& chart1, const common::ChartSet& chart2,
                         common::ChartSet& composite);

// The composite of the natal chart and chart 2 into the current chart; the composite
// house setting becomes "99" (midpoint houses) and the wheel's house text the
// composite's. The chart kind is not changed.
void CalcCompositeChart(App& app);

}  // namespace chart
