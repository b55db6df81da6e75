#pragma once
// The chart wheels' share of the program-wide state that other subsystems set.

#include <cstdint>

namespace wheels {

struct State {
  std::int16_t WheelHalfExtent = 287;  // the wheel's half-extent in scale units
  std::int16_t WheelChartType = 0;     // 0 American, 1 European style
  int DualWheelSwitched = 0;
  int DualChartsSwapped = 0;
};

}  // namespace wheels
