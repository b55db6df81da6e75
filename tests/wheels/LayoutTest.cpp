// The wheel's geometry: the window's and the printer's coordinate systems, the house
// sizes, the intercepted signs, the rim places of cusp labels and the ring layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <set>

#include "wheels/Layout.h"

namespace {

using namespace wheels;

TEST(WheelScaleTest, WindowHalfExtentFollowsTheClientShape) {
  const struct {
    double width, height;
    // Up to a square, k is 225 divided by height over width: 0.75 gives 300, 0.9 gives 250 and 1
    // gives 225. Taller than wide it is a fixed 244, so one unit more height than 1000 by 1000
    // makes it jump from 225 to 244.
    int k;
  } cases[] = {{600, 800, 244}, {1000, 1001, 244}, {640, 480, 300}, {1280, 960, 300}, {1000, 900, 250},
               {1000, 1000, 225}};
  for (const auto& c : cases) EXPECT_EQ(WindowHalfExtent(c.width, c.height), c.k) << c.width << "x" << c.height;
  // The half height is 300 * 0.75 = 225. Top is positive and bottom negative, so y grows upward,
  // as the angles of the wheel need.
  ScaleBox box = WindowBox(300, 0.75);
  EXPECT_DOUBLE_EQ(box.left, -300);
  EXPECT_DOUBLE_EQ(box.top, 225);
  EXPECT_DOUBLE_EQ(box.right, 300);
  EXPECT_DOUBLE_EQ(box.bottom, -225);
}

TEST(WheelScaleTest, TheWindowKeepsTheLayoutsSizeWhereItFitsAndShrinksASideThatDoesNot) {
  const WindowExtent layout{14050, 11505};
  const struct {
    const char* what;
    // Width and height are cut independently: 15360 x 11504 loses one twip of height and keeps the
    // full width. An available area of 0 x 0 means unknown and leaves the layout's size, rather
    // than shrinking the window to nothing.
    WindowExtent available, size;
  } cases[] = {
      {"room to spare", {19200, 12000}, {14050, 11505}},
      {"just room", {14050, 11505}, {14050, 11505}},
      {"too short by a twip", {15360, 11504}, {14050, 11504}},
      {"1024x600", {15360, 9000}, {14050, 9000}},
      {"too narrow", {12000, 12000}, {12000, 11505}},
      {"too small both ways", {9600, 7200}, {9600, 7200}},
      {"no area known", {0, 0}, {14050, 11505}},
  };
  for (const auto& c : cases) {
    const WindowExtent size = WheelWindowExtent(layout, c.available);
    EXPECT_EQ(size.width, c.size.width) << c.what;
    EXPECT_EQ(size.height, c.size.height) << c.what;
  }
}

TEST(WheelScaleTest, PrinterBoxForBothHalfExtents) {
  EXPECT_EQ(PrinterHalfExtent(true), 272);
  EXPECT_EQ(PrinterHalfExtent(false), 265);
  ScaleBox a = PrinterBox(265);
  // The half width is 0.9475 * 265 = 251.0875 and the half height 1.25 times that, 313.859375. The
  // box's middle lies at y = -53.06, which is why the bottom is farther from 0 than the top.
  EXPECT_NEAR(a.left, -251.0875, 1e-9);
  EXPECT_NEAR(a.top, 260.799375, 1e-9);
  EXPECT_NEAR(a.right, 251.0875, 1e-9);
  EXPECT_NEAR(a.bottom, -366.919375, 1e-9);
  ScaleBox b = PrinterBox(272);
  // For 272 the halves are 257.72 and 322.15, with the same 53.06 downward: 322.15 - 53.06 =
  // 269.09 and -322.15 - 53.06 = -375.21.
  EXPECT_NEAR(b.left, -257.72, 1e-9);
  EXPECT_NEAR(b.top, 269.09, 1e-9);
  EXPECT_NEAR(b.bottom, -375.21, 1e-9);
}

TEST(WheelScaleTest, FittingABoxKeepsOneScaleAndCentresIt) {
  ScaleBox box = PrinterBox(265);
  // The box is 1.25 times as high as wide. The first two pages are taller in shape, so the height
  // grows; the last is wider, so the width grows to about 888 units and the height stays.
  for (auto [w, h] : {std::pair{11520.0, 15120.0}, {11906.0, 16838.0}, {16838.0, 11906.0}}) {
    ScaleBox fit = FitBox(box, w, h);
    EXPECT_NEAR(fit.Width() / w, fit.Height() / h, 1e-12) << "the same units a twip across and down";
    // The fitted box may only extend the given one, or part of the drawing would fall off the
    // page.
    EXPECT_LE(fit.left, box.left + 1e-9);
    EXPECT_GE(fit.top, box.top - 1e-9);
    EXPECT_LE(fit.bottom, box.bottom + 1e-9);
    EXPECT_NEAR((fit.left + fit.right) / 2, (box.left + box.right) / 2, 1e-9);
    EXPECT_NEAR((fit.top + fit.bottom) / 2, (box.top + box.bottom) / 2, 1e-9);
    // One side has to stay as it was; growing both would pass the checks above but draw the wheel
    // smaller than the page allows.
    EXPECT_TRUE(std::abs(fit.Width() - box.Width()) < 1e-9 || std::abs(fit.Height() - box.Height()) < 1e-9);
  }
}

// Cusps in MC-first order from house-order cusps 1 to 12.
std::array<double, 13> FromHouses(const std::array<double, 13>& house) {
  std::array<double, 13> cusps{};
  // The slots begin at house 10: house 10 goes to slot 1, house 1 to slot 4 and house 7 to slot
  // 10. Index 0 stays unused in both arrays.
  for (int h = 1; h <= 12; ++h) cusps[CuspSlotOfHouse(h)] = house[h];
  return cusps;
}

std::array<double, 13> EqualCusps(double ascendant) {
  std::array<double, 13> house{};
  // With an Ascendant of 100, house 10 is 100 + 270 = 370, wrapped to 10.
  for (int h = 1; h <= 12; ++h) house[h] = std::fmod(ascendant + 30.0 * (h - 1), 360.0);
  return FromHouses(house);
}

TEST(WheelFrameTest, HouseSizesAndThe277Patch) {
  // Index 0 holds no house, so the check begins at 1.
  for (double s : HouseSizes(EqualCusps(17.25)) | std::views::drop(1)) EXPECT_NEAR(s, 30, 1e-9);
  std::array<double, 13> cusps = EqualCusps(0);
  cusps[3] = 0;
  cusps[2] = 82.5;  // cusp 3 - cusp 2 = -82.5, reduced 277.5
  auto sizes = HouseSizes(cusps);
  // 277.5 loses 270 and becomes 7.5, while the 277.4 below is left as it is; the two values sit on
  // either side of the limit.
  EXPECT_DOUBLE_EQ(sizes[2], 7.5);
  cusps[2] = 82.6;
  EXPECT_NEAR(HouseSizes(cusps)[2], 277.4, 1e-9);
  // Starts again from equal houses, so that the changed slots 2 and 3 do not reach the next case.
  cusps = EqualCusps(0);
  cusps[1] = 10;
  // The last slot takes its end from slot 1: 10 - 92.5 = -82.5, reduced to 277.5. The patch does
  // not apply to this slot.
  cusps[12] = 92.5;  // slot 12: cusp 1 - cusp 12 = 277.5 stays
  EXPECT_DOUBLE_EQ(HouseSizes(cusps)[12], 277.5);
  cusps = EqualCusps(0);
  cusps[5] = cusps[4];
  EXPECT_DOUBLE_EQ(HouseSizes(cusps)[4], 0) << "two equal cusps: a house of size 0";
}

TEST(WheelFrameTest, InterceptedSigns) {
  // With houses of 30 degrees every sign holds a cusp, so no entry is set.
  EXPECT_EQ(InterceptedSigns(EqualCusps(12)), (std::array<int, 13>{}));
  std::array<double, 13> house{};
  for (int h = 1; h <= 12; ++h) house[h] = 30.0 * (h - 1) + 15;
  const struct {
    double cusp1, cusp2;
    // A sign counts when it lies wholly between the cusps: 30 to 60 fits into 28 to 62, giving 2.
    // From 28 to 92 two signs fit and the result is 0; from 350 to 20 none does; from 350 to 40
    // Aries fits across the 0 point.
    int sign;
  } cases[] = {{28, 62, 2}, {28, 92, 0}, {350, 20, 0}, {350, 40, 1}};
  for (const auto& c : cases) {
    auto h = house;
    h[1] = c.cusp1;
    h[2] = c.cusp2;
    // Keeps house 2 at 30 degrees after its cusp has moved. The result is indexed by house, unlike
    // the cusps, and only house 1 is compared.
    h[3] = c.cusp2 + 30;
    EXPECT_EQ(InterceptedSigns(FromHouses(h))[1], c.sign) << c.cusp1 << " to " << c.cusp2;
  }
  // The equal-house sector's middle: house 1 at 195, house 7 at 15; left half 20 units less.
  Point p1 = InterceptedSignPosition(EqualCusps(0), 1, false);
  // In numbers: 217.0838 * cos 195 is about -209.69, and with + 4 - 20 the x is about -225.69.
  EXPECT_NEAR(p1.x, 217.0838 * std::cos(195 * std::numbers::pi / 180) + 4 - 20, 1e-3);
  Point p7 = InterceptedSignPosition(EqualCusps(0), 7, false);
  EXPECT_NEAR(p7.y, 217.0838 * std::sin(15 * std::numbers::pi / 180) + 4, 1e-3);
}

TEST(WheelLabelTest, RimPlacesBySideOfTheWheel) {
  // Comes to 217.0838, the radius that the intercepted signs above use too.
  const double rim = 0.91984662 * 236;
  const struct {
    double angle;
    // The characters of a label run to the right from the rim. Labels on the left half are
    // therefore moved left by their full shift, those near the top and bottom by about half of it,
    // and those on the right not at all.
    double windowShift, printerShift;
  } cases[] = {{0, 0, 0}, {80, 0, 0}, {85, -23, -21}, {90, -23, -21}, {100, -49, -39}, {180, -49, -39},
               {260, -49, -39}, {270, -23, -21}, {280, 0, 0}, {330, 0, 0}};
  for (const auto& c : cases) {
    double x0 = rim * std::cos(c.angle * std::numbers::pi / 180) + 4;
    double y = rim * std::sin(c.angle * std::numbers::pi / 180) + 4;
    auto w = RimLabelPositions(c.angle, false);
    auto p = RimLabelPositions(c.angle, true);
    // One offset for each of the label's five characters, narrower on the printer. At 180 degrees
    // the window's last character stands at x0 - 49 + 40 = x0 - 9.
    const double windowOffsets[] = {-2, 6, 16, 33, 40}, printerOffsets[] = {-2, 5, 12, 26, 30};
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(w[i].x, x0 + c.windowShift + windowOffsets[i], 1e-5) << c.angle << " char " << i;
      EXPECT_NEAR(p[i].x, x0 + c.printerShift + printerOffsets[i], 1e-5) << c.angle << " char " << i;
      EXPECT_NEAR(w[i].y, y, 1e-6);
    }
  }
  // CuspAngle takes a slot and turns the wheel so that the Ascendant is at 180. Slot 10 is house 7
  // at 280, and 280 - 100 + 180 = 360, which is 0; slot 1 is house 10 at 10, and 10 - 100 + 180 =
  // 90.
  std::array<double, 13> cusps = EqualCusps(100);
  EXPECT_NEAR(CuspAngle(cusps, 10), 0, 1e-9) << "the Descendant at 0";
  EXPECT_NEAR(CuspAngle(cusps, 4), 180, 1e-9);
  EXPECT_NEAR(CuspAngle(cusps, 1), 90, 1e-9);
}

// A ring whose bodies stand at the given longitudes, every other body far away in
// other houses; equal houses from 0 Aries.
RingInput Ring(std::array<double, 16> longitudes, bool outer = true) {
  // RingInput keeps a pointer to the table, so it is static and outlives the returned value. Its
  // radius of 205 at every degree keeps tests that look at angles free of it.
  static const std::array<std::int16_t, 361> radii = [] {
    std::array<std::int16_t, 361> r{};
    r.fill(205);
    return r;
  }();
  RingInput in;
  in.longitudes = longitudes;
  in.cuspCopy = EqualCusps(0);
  in.wheelCusps = in.cuspCopy;
  // Derived from cuspCopy, so a test that changes a cusp afterwards has to compute the sizes
  // again.
  in.houseSizes = HouseSizes(in.cuspCopy);
  in.outer = outer;
  in.radiusTable = &radii;
  // Holds for equal houses from 0 only: longitude 100 gives floor(3.33) + 1 = 4. A test that wants
  // another house must set it after this call.
  for (int b = 1; b <= 15; ++b) in.houses[b] = static_cast<int>(std::floor(longitudes[b] / 30.0)) + 1;
  return in;
}

// Gives null for a body that was not placed, which is how the tests see a dropped one. The pointer
// leads into the vector, so it is good only as long as that vector lives.
const RingPlacement* Find(const std::vector<RingPlacement>& placed, int body) {
  for (const auto& p : placed)
    if (p.body == body) return &p;
  return nullptr;
}

TEST(RingLayoutTest, BodiesNearTheCuspTakeSuccessiveSlots) {
  std::array<double, 16> lon{};
  for (int b = 1; b <= 15; ++b) lon[b] = 30.0 * ((b + 2) % 12) + 20;  // spread out
  lon[1] = 2, lon[2] = 2.5, lon[3] = 3;  // house 1, one degree apart near its cusp
  lon[4] = 40, lon[5] = 100, lon[6] = 130, lon[7] = 160, lon[8] = 190, lon[9] = 220, lon[10] = 250;
  lon[11] = 280, lon[12] = 100 + 180, lon[13] = 310, lon[14] = 340, lon[15] = 70;
  auto placed = LayoutRing(Ring(lon));
  ASSERT_EQ(placed.size(), 15u);
  // House 1 begins at 180 and its slots are 4 degrees apart. All three bodies lie within the first
  // 4 degrees, so the second and third move on to the next free slots, in the order of their
  // longitudes.
  EXPECT_DOUBLE_EQ(Find(placed, 1)->angle, 180);
  EXPECT_DOUBLE_EQ(Find(placed, 2)->angle, 184);
  EXPECT_DOUBLE_EQ(Find(placed, 3)->angle, 188);
  EXPECT_EQ(Find(placed, 1)->slot, 0);
  EXPECT_EQ(Find(placed, 3)->slot, 2);
}

TEST(RingLayoutTest, AllBodiesInOneHouseEndAndStayInTheTable) {
  for (bool outer : {true, false}) {
    std::array<double, 16> lon{};
    for (int b = 1; b <= 15; ++b) lon[b] = 100 + b * 0.5;  // all in house 4
    auto placed = LayoutRing(Ring(lon, outer));
    // Thirteen bodies with slots of their own cannot fit into 7 or 5, so slot numbers run on past
    // the house's own count.
    const int slots = outer ? 7 : 5;
    EXPECT_EQ(placed.size(), 13u) << "the South Node and Chiron are dropped in a crowded house";
    EXPECT_EQ(Find(placed, 12), nullptr);
    EXPECT_EQ(Find(placed, 13), nullptr);
    std::set<int> slotsUsed;
    for (const auto& p : placed) {
      // House and slot together give a running index round the wheel: house 4 of the outer ring
      // starts at 3 * 7 = 21. The overflow must still stay below 116.
      EXPECT_LT((p.house - 1) * slots + p.slot, 116);
      EXPECT_TRUE(slotsUsed.insert(p.slot).second) << "each body a slot of its own";
    }
  }
}

TEST(RingLayoutTest, FiveBodiesWithinThreeDegreesStandApart) {
  std::array<double, 16> lon{};
  for (int b = 1; b <= 15; ++b) lon[b] = 24.0 * b + 5;
  for (int b = 1; b <= 5; ++b) lon[b] = 200 + 0.7 * b;  // house 7
  // Moves the other bodies out of the way; the formula would put body 8 at 24 * 8 + 5 = 197,
  // inside house 7.
  lon[6] = 110, lon[7] = 140, lon[8] = 170, lon[9] = 250, lon[10] = 280;
  auto placed = LayoutRing(Ring(lon));
  std::vector<double> angles;
  for (int b = 1; b <= 5; ++b) angles.push_back(Find(placed, b)->angle);
  // Sorted because the test is about the gaps, not about which body gets which place. The
  // longitudes span 2.8 degrees, yet neighbours must end up at least 4 apart.
  std::sort(angles.begin(), angles.end());
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_GE(angles[i] - angles[i - 1], 4.0 - 1e-9);
}

TEST(RingLayoutTest, CornerCases) {
  std::array<double, 16> lon{};
  for (int b = 1; b <= 15; ++b) lon[b] = 24.0 * b + 5;
  // A house of size 0 puts its bodies at its first slot.
  RingInput in = Ring(lon);
  // Slots 4 and 5 are the cusps of houses 1 and 2, so house 1 shrinks to nothing. The houses were
  // assigned before, so body 1 at 29 still counts as in house 1.
  in.cuspCopy[5] = in.cuspCopy[4];
  in.houseSizes = HouseSizes(in.cuspCopy);
  for (const auto& p : LayoutRing(in)) {
    if (p.house == 1) {
      EXPECT_GE(p.slot, 0);
    }
  }
  // Vedic: Uranus, Neptune, Pluto, Chiron and the MC are not drawn.
  in = Ring(lon);
  in.vedic = true;
  auto placed = LayoutRing(in);
  // Fifteen bodies less the five listed below; the South Node, body 12, stays.
  EXPECT_EQ(placed.size(), 10u);
  for (int b : {7, 8, 9, 13, 15}) EXPECT_EQ(Find(placed, b), nullptr);
  // A body on its cusp, or a tenth of an arc second short of it, sits in slot 0.
  lon[1] = 90 - 0.00000001;
  in = Ring(lon);
  // By longitude the body would fall into house 3. Putting it into house 4, whose cusp is 90,
  // makes its distance from the cusp slightly negative, which must not wrap round to the far end
  // of the house.
  in.houses[1] = 4;
  // The temporary vector lives until the whole expression ends, so the pointer from Find can still
  // be read here.
  EXPECT_EQ(Find(LayoutRing(in), 1)->slot, 0);
}

TEST(RingLayoutTest, AnglesPastTheTableWrapForTheirRadius) {
  std::array<std::int16_t, 361> table{};
  // Integer division steps the radius once in ten degrees, from 150 at 0 to 186 at 360, so a
  // result shows which part of the table was read.
  for (int d = 0; d <= 360; ++d) table[d] = static_cast<std::int16_t>(150 + d / 10);
  EXPECT_EQ(RadiusForAngle(table, 12.4), 151);
  // The table has an entry for 360 itself, so 360.4 reads that one and not entry 0, which would
  // give 150.
  EXPECT_EQ(RadiusForAngle(table, 360.4), 186);
  EXPECT_EQ(RadiusForAngle(table, 364.2), 150) << "364.2 reads the entry of 4";
  // Seven bodies of house 6 after one that runs into its last slot: angles pass 360.
  std::array<double, 16> lon{};
  for (int b = 1; b <= 15; ++b) lon[b] = 100 + 3 * b;
  // House 6 starts at 180 + 150 = 330 on the wheel, so bodies pushed on from slot to slot there
  // can pass 360 and leave the table's 361 entries unless the angle wraps.
  for (int b = 1; b <= 7; ++b) lon[b] = 150 + 4 * b;  // house 6: 150..180
  RingInput in = Ring(lon);
  in.radiusTable = &table;
  for (const auto& p : LayoutRing(in)) EXPECT_GT(p.radius, 0) << "body " << p.body << " at " << p.angle;
}

TEST(RingLayoutTest, EuropeanCrowdingKeepsFourDegrees) {
  std::array<double, 16> lon{};
  for (int b = 1; b <= 15; ++b) lon[b] = 24.0 * b + 5;
  lon[1] = 45, lon[2] = 46, lon[3] = 47;  // house 2, one degree apart
  RingInput in = Ring(lon);
  in.european = true;
  auto placed = LayoutRing(in);
  double a1 = Find(placed, 1)->angle, a2 = Find(placed, 2)->angle, a3 = Find(placed, 3)->angle;
  // Tests the gaps and not the places: one degree of longitude between neighbours becomes 4 on the
  // wheel, with their order kept.
  EXPECT_NEAR(a2 - a1, 4, 1e-9);
  EXPECT_NEAR(a3 - a2, 4, 1e-9);
}

// Where each ring puts a house's bodies: a body on its cusp in the house's first slot,
// a body at the house's end in its last slot, both inside the house's sector of the
// wheel, with the houses running round from the Ascendant on the left. The outer ring
// reads its radius from the table at the body's angle; the inner ring stands inside it.
TEST(RingLayoutTest, EachRingPlacesAHouseInsideItsSector) {
  std::array<std::int16_t, 361> table{};
  // The radius runs from 190 to 208 in steps of 20 degrees, so entry 0 is the smallest one and the
  // inner ring can be measured against it.
  for (int d = 0; d <= 360; ++d) table[d] = static_cast<std::int16_t>(190 + d / 20);
  struct Case {
    const char* name;
    bool outer;
  };
  for (const Case& ring : {Case{"outer", true}, Case{"inner", false}}) {
    const RingSettings settings = RingSettingsFor(ring.outer);
    std::array<double, 13> first{}, last{};
    for (int h = 1; h <= 12; ++h) {
      // Body 1 on the cusp of house h, body 2 just short of its end, the rest
      // spread over the other houses one to a house.
      std::array<double, 16> lon{};
      const double cusp = 30.0 * (h - 1);
      lon[1] = cusp;
      // Stays inside the house: a full 30 would already be the next cusp, and the body would be
      // counted there.
      lon[2] = cusp + 29.9;
      // b % 11 + 1 runs from 1 to 11, so these bodies are 1 to 11 houses further on and never in
      // house h, at the middle of theirs. They leave its slots to bodies 1 and 2.
      for (int b = 3; b <= 15; ++b) lon[b] = std::fmod(cusp + 30.0 * (b % 11 + 1) + 15, 360);
      RingInput in = Ring(lon, ring.outer);
      in.radiusTable = &table;
      const auto placed = LayoutRing(in);
      const RingPlacement* atCusp = Find(placed, 1);
      const RingPlacement* atEnd = Find(placed, 2);
      ASSERT_NE(atCusp, nullptr);
      ASSERT_NE(atEnd, nullptr);
      EXPECT_EQ(atCusp->slot, 0) << ring.name << " house " << h;
      // Slots count from 0, so the last one is slotsPerHouse - 1.
      EXPECT_EQ(atEnd->slot, settings.slotsPerHouse - 1) << ring.name << " house " << h;
      for (const RingPlacement* p : {atCusp, atEnd}) {
        if (ring.outer) {
          // Looked up at the angle where the body was placed, not at its longitude; the two differ
          // once a body is put into a slot.
          EXPECT_EQ(p->radius, RadiusForAngle(table, p->angle)) << ring.name << " house " << h;
        } else {
          EXPECT_GT(p->radius, 0) << ring.name << " house " << h;
          EXPECT_LT(p->radius, table[0]) << ring.name << " house " << h << ": inside the outer ring";
        }
      }
      // Kept for the loop below, which compares a house with the next one and so needs all twelve
      // first.
      first[h] = atCusp->angle;
      last[h] = atEnd->angle;
    }
    EXPECT_NEAR(first[1], 180, 2) << ring.name << ": house 1 starts at the Ascendant";
    for (int h = 1; h <= 12; ++h) {
      // House 12 is followed by house 1.
      const double next = first[h % 12 + 1];
      // Adding 360 before fmod keeps the difference positive where a sector meets the 0 point:
      // from 330 to 0 gives 30, not -330.
      const double span = std::fmod(last[h] - first[h] + 360, 360);
      const double toNext = std::fmod(next - first[h] + 360, 360);
      EXPECT_GT(span, 0) << ring.name << " house " << h;
      EXPECT_LT(span, toNext) << ring.name << " house " << h << ": its last slot stops short of house "
                              << h % 12 + 1;
      EXPECT_NEAR(toNext, 30, 4) << ring.name << " house " << h << ": one twelfth of the wheel";
    }
  }
}

}  // namespace
