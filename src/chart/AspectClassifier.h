#pragma once
// Deciding which aspect two bodies make. Every report tests the separation of a pair
// against its own ordered table of windows around the exact angles; the reports
// differ only in their tables: which aspects and orbs, whether the first or the last
// matching window wins, whether the bounds belong to the window, and whether a window
// compares in single or in double precision. One engine runs them all.

#include <limits>
#include <vector>

// The separations it classifies are chart::FoldedSeparation's.
#include "chart/AngleMath.h"
#include "common/AspectCodes.h"

namespace chart {

// How a window reaches out from its exact angle.
enum class WindowReach {
  Both,       // exact - orb .. exact + orb
  OpenAbove,  // exact - orb and more: the opposition, which has no upper bound
  OpenBelow,  // exact + orb and less: the conjunction, which has no lower bound
};

enum class Precision { Single, Double };

// One window of a table.
struct AspectRule {
  int code = AspectCode::None;  // the aspect code that a match gives (common::AspectAngles holds its angle)
  float orb = 0;
  WindowReach reach = WindowReach::Both;
  // Single: the separation is taken as a float before it meets the bounds. The bounds
  // themselves are always computed in single precision from the exact angle and the orb.
  Precision precision = Precision::Double;
  // Further conditions on the separation, with these bounds as written: s <= atMost
  // and s > above.
  double atMost = std::numeric_limits<double>::infinity();
  double above = -std::numeric_limits<double>::infinity();
};

// A window of one aspect code with its orb.
AspectRule Window(int code, float orb, Precision precision = Precision::Double,
                  WindowReach reach = WindowReach::Both);

enum class WinningMatch { First, Last };

struct AspectRuleTable {
  WinningMatch winner = WinningMatch::First;
  bool boundsIncluded = true;
  std::vector<AspectRule> rules;
};

// The aspect of a separation: code 1 is no aspect. The deviation is the separation
// minus the exact angle of the code (0 for no aspect).
struct AspectMatch {
  int code = AspectCode::None;
  double deviation = 0;
};

// Tests the separation (0..180) against the table's windows in order.
AspectMatch ClassifySeparation(double separation, const AspectRuleTable& table);

// The orb of a pair in the composite and synastry grids: the nodes' orb when either
// body is the North or the South Node, the lights' orb when either is the Sun or the
// Moon (the lights win over the nodes), the general orb otherwise.
float PairOrb(int body1, int body2, float general, float nodes, float lights);

// The working cells of the fixed-window classifier of the aspect lists.
struct AspectWork {
  double AspectSeparation = 0;      // the orb when an aspect was found, else the separation
  double AspectSeparationCopy = 0;  // the separation as it came in
  int SignOrAspectCode = AspectCode::None;  // the aspect code, 1 for none
};

// Windows of one degree on either side of the conjunction, semi-sextile, semi-square,
// sextile, square, trine, sesquisquare, quincunx and opposition, bounds included; the
// orb is rounded to a tenth, halves upward (-0.47 gives -0.5, 0.25 gives 0.3).
AspectWork ClassifyAspect(double separation);

// The orb of an aspect list keeps its sign only when the first body's longitude minus
// the second's lies strictly between -180 and 0, or at 180 and beyond.
bool ReversesOrbSign(double difference);

// Declinations on the same side of the equator are parallel, on opposite sides
// contra-parallel (0 counts as north).
enum class ParallelKind { None, Parallel, ContraParallel };

// Parallel or contra-parallel by the sides of the equator, whatever the distance.
ParallelKind ParallelSide(double declination1, double declination2);

}  // namespace chart
