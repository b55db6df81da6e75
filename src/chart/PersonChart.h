#pragma once
// One chart from one person's birth data, without any window: the texts and
// selections an input window would hold become the chart input, the ephemeris request
// and the chart, exactly as the chart driver makes them from the windows. The driver
// itself calls this, and so do the long runs that compute each person once.

#include <string>

#include "common/ChartTypes.h"

class App;

namespace chart {

class Ephemeris;

// The chart input the transfer makes of one window's birth data: date numbers and
// text (in the date order), clock time, zone, place and place words.
common::ChartInput ChartInputOf(const common::BirthData& data, int dateOrder);

// The ephemeris request of one chart: the date of the chart input, universal time
// from the hour and minute texts, the A.M./P.M. choice and the input's zone, and the
// place in decimal degrees from the degree and minute texts and the input's words.
common::EphemerisRequest EphemerisRequestOf(const common::BirthData& data, const common::ChartInput& input,
                                            const std::string& houseSystemCode);

// One computed chart with what led to it.
struct PersonChart {
  common::ChartInput input;
  double julianDay = 0;
  common::EphemerisRequest request;
  // The chart as the current chart holds it after the houses and the declinations of
  // the angles; only meaningful when ok.
  common::ChartSet current;
  bool ok = false;
  std::string errorText;  // the ephemeris's reason when it refused the chart
};

// The chart of one person. The ephemeris fills base's copy, so the slots that no
// computation fills keep base's values, as they would in the current chart.
PersonChart ComputePersonChart(Ephemeris& ephemeris, const common::BirthData& data, int dateOrder,
                               const std::string& houseSystemCode, const common::ChartSet& base);

// What a successful computation of the two charts leaves behind: the names, inputs,
// Julian days, the request and current chart of chart 2, both charts, the wheel copies
// and legends, the chart menus made visible, "Relationship chart" cleared and the Data
// window's More menu hidden.
void KeepComputedCharts(App& app, const std::string& natalName, const PersonChart& natal,
                        const PersonChart& second);

}  // namespace chart
