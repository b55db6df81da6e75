#pragma once
// What one drawing of the wheel leaves: the cells it measured, the cusps it drew and
// the houses' sizes, where the last ring put each body, and the current chart as the
// ring steps leave it.

#include <array>

#include "common/ChartTypes.h"

namespace wheels {

// A cell of a label stack in the wheel's units, rounded to whole units.
struct CellSize {
  int width = 0;
  int height = 0;
};

struct WheelDrawing {
  // The body-glyph cell and the digit cell as the drawing measured them in the bodies'
  // font, before the label stacks measure their own digits.
  CellSize glyphCell;
  CellSize digitCell;
  // The cusps the frame drew and the size of every house, both by cusp slot (MC first).
  std::array<double, 13> cusps{};
  std::array<double, 13> houseSizes{};
  // The display angle of every body the last ring layout drew (a dual wheel's inner
  // ring), and which bodies that was: a body the layout skipped or dropped has none.
  std::array<double, common::kBodySlots> displayAngles{};
  std::array<bool, 16> placed{};
  // The current chart as the ring steps leave it: the outer ring's house text and
  // retrograde flags; after a dual wheel's inner ring (or an outer ring of transits)
  // also that ring's longitudes among the wheel's cusps, and its houses.
  common::ChartSet chart;

  bool Placed(int body) const {
    return body >= 0 && body < static_cast<int>(placed.size()) && placed[static_cast<size_t>(body)];
  }
};

}  // namespace wheels
