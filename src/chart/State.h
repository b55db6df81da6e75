#pragma once
// The chart calculation's share of the program-wide state: the charts, the birth
// data of both charts as numbers, and what the chart driver decides on the way.

#include <cstdint>
#include <string>

#include "common/ChartTypes.h"

namespace chart {

struct State {
  common::ChartSet CurrentChart;  // what the ephemeris step fills and reports read
  common::ChartSet NatalChart;    // chart 1
  common::ChartSet DiurnalChart;  // chart 2: transits, a diurnal date or the second person
  common::ChartSet SavedNatalChart;
  common::ChartSet SavedDiurnalChart;

  common::ChartInput NatalChartInput;
  common::ChartInput DiurnalChartInput;
  std::string NatalName;
  std::string NatalAmPmForWheel;
  double NatalJulianDay = 0;
  double DiurnalJulianDay = 0;

  // The place words of the chart being computed, and those of the natal chart.
  std::string EastWestWord;
  std::string NorthSouthWord;
  std::string NatalEastWestWord;
  std::string NatalNorthSouthWord;

  common::EphemerisRequest EphemerisRequest;
  std::string HouseSystemCode = "P";
  int ChartKind = 0;     // 0 natal, 3 chart 2, 6 composite
  int AnglesOption = 1;  // 0 none, 1 Ascendant, 2 Ascendant and MC
  std::int16_t InputErrorFlag = 0;
  std::string LastEphemerisError;  // the library's text when it refused a chart
  std::string CompositeLatitudeText;
  // The argument and result of turning a Julian day back into a date text.
  double WorkJulianDay = 0;
  std::string WorkDateText;
};

}  // namespace chart
