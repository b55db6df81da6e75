#pragma once
// The chart wheels' share of the program-wide state: what the wheel commands leave
// for the wheel window, and the window's own settings and rings.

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

  // What a graph run leaves for the graph window: the run's last day index, how many
  // day lines it made, the wide scale (G) or the narrow one (T), and how far the plot
  // is shifted left.
  struct GraphRunSettings {
    int ScanDayCount = 0;
    int DayLineCount = 0;  // the day lines the run left in the result list
    std::int16_t WideGraphScale = 0;
    std::int16_t GraphXShift = 0;
  };
  GraphRunSettings GraphRun;
  // The kind of wheel the last wheel command asked for.
  int WheelCount = 1;     // 1 single, 2 dual
  int WheelRingMode = 0;  // 0 single, 1 dual
  int WheelRedrawSuppressed = 0;

  // The outer ring's chart as the window's Load copied it.
  std::array<double, 16> WheelLongitudes{};
  std::array<double, 13> WheelCusps{};  // MC first, like the chart's cusps
  std::string WheelRetrogradeFlags;
};

}  // namespace wheels
