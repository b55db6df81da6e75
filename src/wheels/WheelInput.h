#pragma once
// What one drawing of the wheel draws, read by its caller before the drawing starts:
// the rings' charts, the kind of wheel, the legends, the page's address lines and
// orbs, the layout tables, and the current chart as the ring steps find it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ChartTypes.h"
#include "wheels/AspectRules.h"

class App;

namespace wheels {

struct WheelInput {
  // The half-extent k of the coordinate system.
  int halfExtent = 0;
  // A dual wheel (two rings), and how many charts the wheel shows (1 or 2).
  bool dual = false;
  int wheelCount = 1;
  // The European type (true cusps); only a single wheel uses it.
  bool european = false;
  // The transits dual wheel's rings were exchanged for "Outer = transits".
  bool chartsSwapped = false;

  // The outer ring: longitudes and cusps (MC first), retrograde flags and house text.
  std::array<double, 16> longitudes{};
  std::array<double, 13> cusps{};
  std::string retrogradeFlags;
  std::string houseText;
  // The inner ring of a dual wheel.
  std::array<double, common::kBodySlots> innerLongitudes{};
  std::string innerRetrogradeFlags;

  // The legends of chart 1 and chart 2, lines 1 to 7 (slot 0 unused).
  std::vector<std::string> legend;
  std::vector<std::string> secondLegend;

  // The printed page: the address block's lines (none: no block), and the orbs of the
  // current orb file for the aspect grid (none: no grid).
  std::optional<std::vector<std::string>> addressLines;
  std::optional<OrbSlots> gridOrbs;

  // The layout tables: the outer ring's radius by angle, and the cusp labels' places.
  std::array<std::int16_t, 361> radiusTable{};
  std::array<std::int16_t, 121> cuspLabelPositions{};

  // The current chart as the drawing finds it; the ring steps change a copy of it.
  common::ChartSet chart;

  // A European single wheel.
  bool EuropeanSingle() const { return european && wheelCount == 1; }
  // Legend line n of chart 1, or an empty text.
  std::string LegendLine(size_t n) const { return n < legend.size() ? legend[n] : std::string(); }
};

// The wheel the window shows, as the wheel commands and the window's Load left it,
// at the half-extent k.
WheelInput ReadWheelInput(App& app, int halfExtent);

}  // namespace wheels
