#pragma once
// The wheel's geometry as pure functions: the coordinate systems of the window and
// the printer, the house sizes, the intercepted signs, the cusp labels' rim places
// and the layout of one ring of bodies. The painter draws what these compute.

#include <array>
#include <cstdint>
#include <vector>

#include "common/Tables.h"

namespace wheels {

struct Point {
  double x = 0;
  double y = 0;
};

// A coordinate system by its edges (y grows upward: top > bottom).
struct ScaleBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
};

// Rounds to a whole number, a half to the even neighbour.
double RoundEven(double x);

// The window's half-extent k for a client area: 244 when it is taller than wide,
// else 225 / (height / width) rounded, halves to the even neighbour.
int WindowHalfExtent(double clientWidth, double clientHeight);
// The window's coordinate system: left -k, top k r, right k, bottom -k r.
ScaleBox WindowBox(int k, double r);

// The wheel window's outer size in twips.
struct WindowExtent {
  double width = 0, height = 0;
  bool operator==(const WindowExtent&) const = default;
};
// The window's size for the screen: the layout's own where it fits the screen's
// available area, else each side that does not fit shrunk to the area's (an area of
// no size leaves the layout's).
WindowExtent WheelWindowExtent(const WindowExtent& layout, const WindowExtent& available);

// The printer's half-extent: 272 for a European single wheel, else 265.
int PrinterHalfExtent(bool europeanSingle);
// The printer's coordinate system for k: x from -0.9475 k to 0.9475 k, y from
// 0.9475 (1.25 k - 56) down to 0.9475 (-1.25 k - 56).
ScaleBox PrinterBox(int k);
// The box grown on one side so that its shape is the target's: one scale for x and
// y, the box centred on the target, so that circles stay round.
ScaleBox FitBox(const ScaleBox& box, double targetWidth, double targetHeight);

// The cusp slot (MC first) of house h: h + 3 for houses 1 to 9, h - 9 for 10 to 12.
constexpr int CuspSlotOfHouse(int h) { return h <= 9 ? h + 3 : h - 9; }

// The size of every house by cusp slot (1 to 12): slot k from cusp k to cusp k + 1,
// slot 12 from cusp 12 to cusp 1; a size of exactly 277.5 in slots 1 to 11 is 7.5.
std::array<double, 13> HouseSizes(const std::array<double, 13>& cusps);

// The sign intercepted in each house 1 to 12 (0 for none), from cusps in MC-first order.
std::array<int, 13> InterceptedSigns(const std::array<double, 13>& cusps);
// Where the intercepted sign of house i is drawn (its glyph's top-left corner).
Point InterceptedSignPosition(const std::array<double, 13>& cusps, int house, bool europeanSingle);

// The display angle of a cusp on the European frame: the Descendant (slot 10) at 0.
double CuspAngle(const std::array<double, 13>& cusps, int slot);
// The five characters of a cusp label placed at the rim for the angle a.
std::array<Point, 5> RimLabelPositions(double angle, bool printer);

// The bodies of one ring.
struct RingInput {
  std::array<double, 16> longitudes{};  // bodies 1 to 15
  std::array<int, 16> houses{};         // the house 1 to 12 of each body
  std::array<double, 13> cuspCopy{};    // the drawn cusps, MC first
  std::array<double, 13> houseSizes{};  // by cusp slot
  std::array<double, 13> wheelCusps{};  // the outer chart's cusps (European angles)
  bool outer = true;                    // the outer ring (else the inner ring of a dual wheel)
  bool european = false;                // the European single wheel
  bool vedic = false;                   // legend line 1 ends in "vedic"
  const std::array<std::int16_t, 361>* radiusTable = nullptr;
};

// One body as the layout places it, in drawing order.
struct RingPlacement {
  int body = 0;
  double longitude = 0;
  int house = 0;
  int slot = 0;              // the slot index within the house (after fitting)
  double cuspDistance = 0;   // degrees from its house's cusp
  double angle = 0;          // display angle
  double radius = 0;         // glyph radius before the label stack's own adjustments
};

struct RingSettings {
  int slotsPerHouse;
  double slotWidth;
  const common::RingLayout* ring;  // house start angles and radii
};
RingSettings RingSettingsFor(bool outer);

// Lays out one ring: every body drawn, in the order drawn. Bounded for every input:
// the grouping turns the list at most once round, and no slot index leaves the
// occupancy table.
std::vector<RingPlacement> LayoutRing(const RingInput& input);

// The radius table's value for a display angle, the angle brought into 0 to 360 first
// when it lies beyond the table.
double RadiusForAngle(const std::array<std::int16_t, 361>& table, double angle);

}  // namespace wheels
