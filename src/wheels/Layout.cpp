/*
 * Computes where the parts of the wheel go, without drawing anything or keeping state between
 * calls. The box functions give the coordinate systems, HouseSizes and the cusp functions work on
 * the twelve cusps, and LayoutRing combines cusps, sizes and houses into one placement per drawn
 * body. Arrays of cusps, houses and bodies are used from index 1. Cusps are stored by slot, so a
 * house number has to go through CuspSlotOfHouse before it indexes them.
 */
#include "wheels/Layout.h"

#include <algorithm>
#include <cmath>

#include "chart/AngleMath.h"

namespace wheels {

using chart::CosDeg;
using chart::Normalize360;
using chart::SinDeg;

double RoundEven(double x) { return std::nearbyint(x); }

// A client of 1200 by 900 gives 225 / 0.75 = 300. Past the first test the width is at least the
// height, so the second one catches a zero height before the division.
int WindowHalfExtent(double clientWidth, double clientHeight) {
  double w = std::abs(clientWidth), h = std::abs(clientHeight);
  if (w < h) return 244;
  if (w <= 0 || h <= 0) return 244;
  return static_cast<int>(RoundEven(225.0 / (h / w)));
}

ScaleBox WindowBox(int k, double r) { return {-1.0 * k, k * r, 1.0 * k, -k * r}; }

WindowExtent WheelWindowExtent(const WindowExtent& layout, const WindowExtent& available) {
  auto side = [](double own, double room) { return room > 0 && own > room ? room : own; };
  return {side(layout.width, available.width), side(layout.height, available.height)};
}

int PrinterHalfExtent(bool europeanSingle) { return europeanSingle ? 272 : 265; }

ScaleBox PrinterBox(int k) {
  return {-0.9475 * k, 0.9475 * (1.25 * k - 56), 0.9475 * k, 0.9475 * (-1.25 * k - 56)};
}

// The larger of the two units-per-twip ratios wins, so the whole box still fits. A box of 200 by
// 100 on a square target becomes 200 by 200 around the same centre.
ScaleBox FitBox(const ScaleBox& box, double targetWidth, double targetHeight) {
  if (targetWidth <= 0 || targetHeight <= 0 || box.Width() <= 0 || box.Height() <= 0) return box;
  double unitsPerTwip = std::max(box.Width() / targetWidth, box.Height() / targetHeight);
  double w = targetWidth * unitsPerTwip, h = targetHeight * unitsPerTwip;
  double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  return {cx - w / 2, cy + h / 2, cx + w / 2, cy - h / 2};
}

std::array<double, 13> HouseSizes(const std::array<double, 13>& cusps) {
  std::array<double, 13> size{};
  for (int k = 1; k <= 11; ++k) {
    size[k] = Normalize360(cusps[k + 1] - cusps[k]);
    if (size[k] == 277.5) size[k] = 7.5;
  }
  size[12] = Normalize360(cusps[1] - cusps[12]);
  return size;
}

namespace {

// The cusp of house h (1 to 12) from cusps in MC-first order.
double HouseCusp(const std::array<double, 13>& cusps, int h) { return cusps[CuspSlotOfHouse(h)]; }

int SignOf(double longitude) { return static_cast<int>(std::floor(longitude / 30.0)) + 1; }

}  // namespace

// A house holds a whole sign when its two cusps lie exactly two signs apart: cusps at 25 and 65
// degrees are in signs 1 and 3, so sign 2 is intercepted. From sign 12 to sign 2, t becomes 14 and
// s + 1 = 13 turns into 1. A wider gap leaves 0.
std::array<int, 13> InterceptedSigns(const std::array<double, 13>& cusps) {
  std::array<int, 13> sign{};
  for (int i = 1; i <= 12; ++i) {
    int s = SignOf(HouseCusp(cusps, i));
    int t = SignOf(HouseCusp(cusps, i == 12 ? 1 : i + 1));
    if (t - s < 0) t += 12;
    if (t - s == 2) sign[i] = s + 1 == 13 ? 1 : s + 1;
  }
  return sign;
}

Point InterceptedSignPosition(const std::array<double, 13>& cusps, int house, bool europeanSingle) {
  double a = 0;
  if (europeanSingle) {
    double ci = HouseCusp(cusps, house);
    double next = HouseCusp(cusps, house == 12 ? 1 : house + 1);
    double w = next - ci;
    if (w < -180) w += 360;
    a = (ci - HouseCusp(cusps, 7)) + w / 2;
  } else {
    // The middle of an equal 30 degree house counted from house 7 at angle 0: house 7 gives 15 and
    // house 1 gives 195.
    a = house >= 7 ? 30.0 * (house - 7) + 15 : 30.0 * (house + 5) + 15;
  }
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  constexpr double kRim = 0.91984662 * 236;
  Point p{kRim * CosDeg(a) + 4, kRim * SinDeg(a) + 4};
  if (a > 90 && a < 270) p.x -= 20;
  return p;
}

double CuspAngle(const std::array<double, 13>& cusps, int slot) {
  double a = cusps[slot] - cusps[10];
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}

std::array<Point, 5> RimLabelPositions(double a, bool printer) {
  constexpr double kRim = 0.91984662 * 236;
  double x0 = kRim * CosDeg(a) + 4;
  double y = kRim * SinDeg(a) + 4;
  double s = x0;
  // Characters run rightward from s, so the start moves left by about half a label near the top
  // and bottom, and by a whole label on the left side, which keeps the text from running into the
  // wheel.
  if ((a > 80 && a < 100) || (a > 260 && a < 280)) {
    s = x0 - (printer ? 21 : 23);
  } else if (a >= 100 && a <= 260) {
    s = x0 - (printer ? 39 : 49);
  }
  static constexpr std::array<double, 5> kWindowOffsets = {-2, 6, 16, 33, 40};
  static constexpr std::array<double, 5> kPrinterOffsets = {-2, 5, 12, 26, 30};
  const auto& offsets = printer ? kPrinterOffsets : kWindowOffsets;
  std::array<Point, 5> at{};
  for (size_t i = 0; i < 5; ++i) at[i] = {s + offsets[i], y};
  return at;
}

RingSettings RingSettingsFor(bool outer) {
  if (outer) return {7, 4.0, &common::OuterRing};
  return {5, 5.3, &common::InnerRing};
}

// The table has 361 entries, so 359.6 may round to index 360. An angle of -5 is read at 355.
double RadiusForAngle(const std::array<std::int16_t, 361>& table, double angle) {
  double index = RoundEven(angle);
  if (index > 360 || index < 0) index = RoundEven(Normalize360(angle));
  if (index > 360) index = 0;
  return table[static_cast<size_t>(index)];
}

std::vector<RingPlacement> LayoutRing(const RingInput& in) {
  const RingSettings settings = RingSettingsFor(in.outer);
  const int S = settings.slotsPerHouse;
  const double W = settings.slotWidth;
  static const std::array<std::int16_t, 361> kNoTable{};
  const auto& radiusTable = in.radiusTable != nullptr ? *in.radiusTable : kNoTable;

  // The ring's bodies by longitude, largest first.
  std::array<double, 16> value{};
  std::array<int, 16> body{};
  for (int i = 1; i <= 15; ++i) {
    value[i] = in.longitudes[i];
    body[i] = i;
  }
  for (int i = 1; i <= 14; ++i) {
    for (int j = i + 1; j <= 15; ++j) {
      if (value[j] > value[i]) {
        std::swap(value[i], value[j]);
        std::swap(body[i], body[j]);
      }
    }
  }

  // Counted by house, and turned so that the bodies of one house stand together.
  std::array<double, 13> count{};
  std::array<int, 16> house{};
  for (int i = 1; i <= 15; ++i) {
    int h = std::clamp(in.houses[body[i]], 1, 12);
    count[h] += 1;
    house[i] = h;
  }
  // All fifteen in one house never end the turning: one full turn shows that.
  for (int turns = 0; turns < 15 && house[15] == house[1]; ++turns) {
    // The list falls in longitude, so a house lying across 0 degrees has bodies at both ends.
    // Moving 5 degrees in front of 355 lets the loop below, which runs from 15 down, meet 355
    // first and then 5.
    double v = value[15];
    int b = body[15], h = house[15];
    for (int i = 15; i > 1; --i) {
      value[i] = value[i - 1];
      body[i] = body[i - 1];
      house[i] = house[i - 1];
    }
    value[1] = v;
    body[1] = b;
    house[1] = h;
  }

  constexpr int kCells = 116;
  std::array<bool, kCells> taken{};
  // Cells of all houses form one row, so a slot index past the end of a house falls on the next
  // house's cells: with 7 slots, house 1 slot 7 is house 2 slot 0.
  auto cellOf = [S](int h, int j) { return (h - 1) * S + j; };
  auto isTaken = [&](int h, int j) {
    int cell = cellOf(h, j);
    return cell >= 0 && cell < kCells && taken[static_cast<size_t>(cell)];
  };

  std::vector<RingPlacement> placed;
  int ringHouse = 0;
  int houseBodyNumber = 1;
  double previousAngle = -100;
  for (int p = 15; p >= 1; --p) {
    const int b = body[p];
    const double lambda = value[p];
    if (in.vedic && (b == 7 || b == 8 || b == 9 || b == 13 || b == 15)) continue;
    const int previousHouse = ringHouse;
    const int h = house[p];
    ringHouse = h;
    if (h != previousHouse) houseBodyNumber = 1;
    const int n = static_cast<int>(count[h]);
    if (n > S && (b == 12 || b == 13)) continue;

    const int c = CuspSlotOfHouse(h);
    double d = Normalize360(Normalize360(lambda - in.cuspCopy[c]));
    if (d >= 359.9999722) d = 0;
    // A house of size 0 (two equal cusps) puts its bodies at its first slot.
    int j = 0;
    if (in.houseSizes[c] > 0) {
      // A body 10 degrees into a 30 degree house of 7 slots gets 2.33, slot 2. The limit is
      // applied before the cast because a tiny house could give a number too large for int.
      double raw = S * d / in.houseSizes[c];
      j = raw >= 2.0 * kCells ? 2 * kCells : static_cast<int>(raw);
    }
    const int k = houseBodyNumber;
    // Keeps slots free for the n - k bodies still to come in this house. With S = 7, n = 3, k = 1
    // and j = 6 the first two tests fail and j becomes 7 - 2 - 1 = 4, leaving 5 and 6 for the
    // others.
    if (S - n > j) {
      // keeps j
    } else if (S - j - n + k > 0) {
      // keeps j
    } else if (j - (n - k) >= 0 && !isTaken(h, j)) {
      j = S - (n - k) - 1;
    } else {
      j = S - n;
    }
    // S - n is negative when a house has more bodies than slots; the search then starts at slot 0.
    if (j < 0) j = 0;
    while (isTaken(h, j)) ++j;
    int cell = cellOf(h, j);
    if (cell >= 0 && cell < kCells) taken[static_cast<size_t>(cell)] = true;

    double angle = j * W + settings.ring->HouseAngles[static_cast<size_t>(h)];
    double radius = settings.ring->Radii[static_cast<size_t>(h)];
    if (in.outer) radius = RadiusForAngle(radiusTable, angle);

    if (in.european) {
      double a = Normalize360(lambda - in.wheelCusps[10]);
      double e = a - previousAngle;
      // Closer than 4 degrees after the previous body, or up to 16 behind it; the second range is
      // the same closeness across 0, as from 359 to 1 (e = -358). The starting value of -100 means
      // the first body is never crowded.
      bool crowded = (e >= -16 && e < 4) || (e >= -360 && e < -356);
      if (crowded) {
        a = Normalize360(previousAngle + W);
        if (d < 2 && k == 1 && a >= 102.5 && a <= 137.5) a = a + 2 - d;
      } else {
        int nextSlot = h <= 8 ? h + 4 : h - 8;
        double g = Normalize360(in.wheelCusps[nextSlot] - in.wheelCusps[10]);
        double room = (n - k + 1) * W;
        // The furthest angle that leaves W degrees for this body and each later one in the house.
        // With the next cusp at 60, three bodies to go and W = 4, m is 48.
        double m = Normalize360(g - room);
        if (a > m) a = m;
        // When that room reaches back past 0, m wraps to a value such as 356 and the test above no
        // longer limits a small angle, so the body starts at 0.
        if (m >= 332 && a <= 28) a = 0;
        if (a + 2 < g && (a >= 270 || a < 180)) a = a + 2;
      }
      previousAngle = a;
      angle = a;
      radius = RadiusForAngle(radiusTable, a);
    }

    placed.push_back({b, lambda, h, j, d, angle, radius});
    ++houseBodyNumber;
  }
  return placed;
}

}  // namespace wheels
