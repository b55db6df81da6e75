#pragma once
// How the wheel's aspect procedures classify a pair of bodies, as pure functions:
// the aspect lines with the natal orbs of the options file, the printed grid and the
// aspect list with the orbs of the current orb file. Every comparison is made in
// single precision, the separation and each bound rounded to float first, so that an
// orb such as 7.3 (no binary fraction) meets a separation of exactly 67.3.

#include <array>
#include <string>

#include "common/ChartTypes.h"
#include "common/OptionValues.h"

namespace wheels {

// The septile (360/7), which only the grid and the list test; its orb is orb slot 16.
inline constexpr int kSeptileCode = 17;

// The fifteen bodies in the order in which the grid and the list show them:
// Sun, Moon, Mercury ... Pluto, the nodes, Chiron, Ascendant, MC.
inline constexpr std::array<int, 16> kAspectBodyOrder = {0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};

// The orbs of an orb file: slot k is the orb of aspect code k + 1 (slot 0 unused).
using OrbSlots = std::array<float, 18>;

// angle - orb <= s <= angle + orb, in single precision.
bool WithinOrb(double separation, double angle, float orb);

// The natal orbs of the options file that the aspect lines of a single wheel use.
struct WheelLineOrbs {
  float sextile = 0, square = 0, trine = 0, opposition = 0, quincunx = 0;
};
WheelLineOrbs WheelLineOrbsOf(const common::OptionValues& options);

// The aspect line of a single wheel between two bodies: sextile, square, trine,
// opposition or quincunx with their natal orbs, tested in that order, the last test
// that holds winning; 0 when none holds.
int ClassifyWheelLine(double separation, const WheelLineOrbs& orbs);

// The aspect of the grid and the list: the fourteen aspects of the orb file in code
// order (the parallel left out) and the conjunction last, each test that holds
// replacing the earlier result; 0 when none holds.
int ClassifyByOrbFile(double separation, const OrbSlots& orbs);

// The aspect list's short-orb rule: orb lines 1, 3, 4, 5 and 10 all exactly 3 and
// line 6 exactly 1.2 (in single precision) leave out the nodes, the Ascendant and
// the MC.
bool ShortOrbRule(const OrbSlots& orbs);

// What the aspect list reads.
struct AspectListInput {
  int wheelCount = 1;                       // 1 single, 2 dual
  std::array<double, 16> longitudes{};      // the wheel's main ring, bodies 1 to 15
  std::array<double, 16> innerLongitudes{}; // the dual wheel's inner ring
  std::array<double, common::kBodySlots> natalDeclinations{};
  std::array<double, common::kBodySlots> diurnalDeclinations{};
  std::string legendLine1;
  std::string legendLine3;
  OrbSlots orbs{};
};

// The aspect list's text in glyph codes: an empty first line, one line per longitude
// aspect ("  " body, aspect, body, blanks between), then, unless the chart is a
// composite, an empty line and the parallels and contra-parallels; every line ended
// by CR LF.
std::string AspectListText(const AspectListInput& in);

}  // namespace wheels
