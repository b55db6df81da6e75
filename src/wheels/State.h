#pragma once
// The chart wheels' share of the program-wide state that other subsystems set.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ChartTypes.h"

namespace wheels {

struct State {
  std::int16_t WheelHalfExtent = 287;  // the wheel's half-extent in scale units
  std::int16_t WheelChartType = 0;     // 0 American, 1 European style
  int DualWheelSwitched = 0;
  int DualChartsSwapped = 0;

  // The legends of chart 1 and chart 2 of a wheel (lines 1 to 7), emptied by every computation.
  std::vector<std::string> WheelLegendLines = std::vector<std::string>(8);
  std::vector<std::string> SecondWheelLegendLines = std::vector<std::string>(8);
  // Copies of the natal house text and of chart 2's longitudes and retrograde marks.
  std::string WheelHousePlacementText;
  std::array<double, common::kBodySlots> DiurnalWheelLongitudes{};
  std::string DiurnalWheelRetrogradeFlags;

  // What a graph run leaves for the graph window: the run's last day index, the wide
  // scale (G) or the narrow one (T), and how far the plot is shifted left.
  struct GraphRunSettings {
    int ScanDayCount = 0;
    std::int16_t WideGraphScale = 0;
    std::int16_t GraphXShift = 0;
  };
  GraphRunSettings GraphRun;
};

}  // namespace wheels
