/*
 * Copies the wheel state, layout tables and current chart by value into one input, so a drawing
 * works on a snapshot that later commands cannot change.
 */
#include "wheels/WheelInput.h"

#include "app/App.h"

namespace wheels {

WheelInput ReadWheelInput(App& app, int halfExtent) {
  const State& w = app.wheels;
  WheelInput in;
  in.halfExtent = halfExtent;
  in.dual = w.WheelRingMode == 1;
  in.wheelCount = w.WheelCount;
  in.european = w.WheelChartType == 1;
  in.chartsSwapped = w.DualChartsSwapped == 1;
  in.longitudes = w.WheelLongitudes;
  in.cusps = w.WheelCusps;
  in.retrogradeFlags = w.WheelRetrogradeFlags;
  in.houseText = w.WheelHousePlacementText;
  in.innerLongitudes = w.DiurnalWheelLongitudes;
  in.innerRetrogradeFlags = w.DiurnalWheelRetrogradeFlags;
  in.legend = w.WheelLegendLines;
  in.secondLegend = w.SecondWheelLegendLines;
  in.radiusTable = app.shell.RadiusTable;
  in.cuspLabelPositions = app.shell.CuspLabelPositions;
  in.chart = app.chart.CurrentChart;
  // The address lines and grid orbs are still unset here, which means no block and no grid.
  return in;
}

}  // namespace wheels
