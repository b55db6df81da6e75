/*
 * Makes one chart out of two by averaging their longitudes, declinations and cusps. Longitude
 * means are moved to the shorter arc, and cusps are also checked against the composite cusp before
 * them. Houses are assigned last, once the new longitudes and cusps are in place. The App version
 * overwrites the current chart, so the natal chart and chart 2 must be filled first.
 */
#include "chart/CompositeChart.h"

#include <cmath>
#include <cstddef>

#include "app/App.h"
#include "chart/AngleMath.h"
#include "chart/HousePlacement.h"

namespace chart {

// For 350 and 20 the plain mean is 185, which is 165 from both, so it becomes 365 and is reduced
// to 5.
CompositePoint CompositeMidpoint(double a, double b) {
  double d = std::fabs(a - b);
  double m = (a + b) / 2;
  // Exactly 180 apart keeps the plain mean; further apart, the plain mean lies on the
  // longer arc.
  if (d >= 180 && std::fabs(m - a) > 90 && std::fabs(m - b) > 90) m += 180;
  if (d > 180) d = 360 - d;
  return {Normalize360(m), d > 150};
}

void CalcCompositeHouses(const common::ChartSet& chart1, const common::ChartSet& chart2,
                         common::ChartSet& composite) {
  for (std::size_t i = 1; i <= 12; ++i) {
    const double a = chart1.Cusps[i];
    const double b = chart2.Cusps[i];
    double c = (b + a) / 2;
    if (std::fabs(c - a) > 90 || std::fabs(c - b) > 90) c += 180;
    if (c >= 360) c -= 360;
    // Cusps nearly opposite in the two charts can average to either side. MCs at 10 and 189 give
    // 99.5, but next cusps at 40 and 221 give 310.5; the gap of 211 turns that to 130.5.
    if (i >= 2) {
      const double fromPrevious = std::fabs(c - composite.Cusps[i - 1]);
      if (fromPrevious > 90 && fromPrevious < 270) c = Normalize360(c + 180);
    }
    composite.Cusps[i] = c;
  }
}

void BuildCompositeChart(const common::ChartSet& chart1, const common::ChartSet& chart2,
                         common::ChartSet& composite) {
  composite.RetrogradeFlags.assign(static_cast<std::size_t>(common::BodyCount), ' ');
  for (std::size_t i = 1; i <= static_cast<std::size_t>(common::BodyCount); ++i) {
    const CompositePoint point = CompositeMidpoint(chart1.Longitudes[i], chart2.Longitudes[i]);
    if (point.farApart) composite.RetrogradeFlags[i - 1] = 'A';
    composite.Longitudes[i] = point.longitude;
    composite.Declinations[i] = (chart1.Declinations[i] + chart2.Declinations[i]) / 2;
  }
  CalcCompositeHouses(chart1, chart2, composite);
  AssignPlanetHouses(composite);
}

void CalcCompositeChart(App& app) {
  State& s = app.chart;
  // Only midpoint houses exist, whatever latitude the composite wheel asked for.
  s.CompositeLatitudeText = "99";
  BuildCompositeChart(s.NatalChart, s.DiurnalChart, s.CurrentChart);
  app.wheels.WheelHousePlacementText = s.CurrentChart.HousePlacementText;
}

}  // namespace chart
