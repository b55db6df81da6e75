// The composite chart: midpoints, the "A" mark, mean declinations, midpoint houses.

#include <gtest/gtest.h>

#include "chart/ChartDriver.h"
#include "chart/CompositeChart.h"
#include "support/InputFixture.h"

namespace {

// The pairs fix the rules of the midpoint: it lies on the shorter arc, swapping the two longitudes
// changes nothing, and the mark needs an arc of more than 150. For 300 and 100 the arc is 160;
// half of it, 80, counted on from 300 passes 360 and gives 20, marked. An arc of exactly 150, as
// for 200 and 350, stays unmarked.
TEST(CompositeChartTest, MidpointOnTheShorterArcAndTheFarApartMark) {
  const struct {
    double a, b, midpoint;
    bool farApart;
  } cases[] = {
      {10, 20, 15, false}, {20, 10, 15, false},       {350, 10, 0, false},   {10, 350, 0, false},
      {0, 180, 90, true},  {20, 190, 105, true},      {100, 260, 180, true}, {200, 350, 275, false},
      {0, 150, 75, false}, {0, 150.01, 75.005, true}, {300, 100, 20, true},  {0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const chart::CompositePoint point = chart::CompositeMidpoint(c.a, c.b);
    // The pairs of 350 and 10 expect 0, so a midpoint left at 360 would fail.
    EXPECT_DOUBLE_EQ(point.longitude, c.midpoint) << c.a << " " << c.b;
    EXPECT_EQ(point.farApart, c.farApart) << c.a << " " << c.b;
  }
}

// Moves a list counted from 0 into slots counted from 1. A braced list of more than twelve values
// does not compile; a shorter one would be filled up with zeros.
common::ChartSet ChartWithCusps(const double (&cusps)[12]) {
  common::ChartSet chart;
  for (std::size_t i = 1; i <= 12; ++i) chart.Cusps[i] = cusps[i - 1];
  return chart;
}

TEST(CompositeChartTest, MidpointCuspsAreTurnedToFollowThePreviousCusp) {
  // Slot 1 (the MC) 350 and 20 give 5. Slot 2's plain midpoint 185 lies 180 from it and
  // is turned to 5; slot 3's 215 lies 210 from that and is turned to 35; the others
  // lie within 90 of the cusp before them and stay.
  const common::ChartSet one = ChartWithCusps({350, 175, 200, 60, 90, 120, 170, 200, 230, 260, 290, 320});
  const common::ChartSet two = ChartWithCusps({20, 195, 230, 80, 110, 140, 190, 220, 250, 280, 300, 340});
  common::ChartSet composite;
  chart::CalcCompositeHouses(one, two, composite);
  // Slot 3 shows that each cusp is compared with the turned one before it: 215 lies only 30 from
  // the plain 185 and would stay there, but 210 from the turned 5.
  const double expected[] = {5, 5, 35, 70, 100, 130, 180, 210, 240, 270, 295, 330};
  for (std::size_t i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(composite.Cusps[i], expected[i - 1]) << "cusp " << i;
}

TEST(CompositeChartTest, CompositeOfTwoChartsLeavesSpeedsAndTheChartsAlone) {
  common::ChartSet one;
  common::ChartSet two;
  one.Longitudes[common::kSun] = 350;
  two.Longitudes[common::kSun] = 10;
  one.Longitudes[common::kMoon] = 20;
  two.Longitudes[common::kMoon] = 190;
  one.Declinations[common::kSun] = 20;
  two.Declinations[common::kSun] = -10;
  one.RetrogradeFlags[common::kMercury - 1] = 'R';
  const double cusps[] = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
  // Equal cusps in both charts have themselves as midpoints, 30 apart, so none is turned. Slot 1
  // then starts house 10 at 0, and slot 4 starts house 1 at 90, which takes in the Moon at 105.
  one.Cusps = ChartWithCusps(cusps).Cusps;
  two.Cusps = one.Cusps;
  common::ChartSet composite;
  // Set beforehand, so that the checks below can tell a field left alone from one reset to its
  // default.
  composite.Speeds[common::kSun] = 0.98;
  composite.SiderealTimeText = "kept";
  const common::ChartSet oneBefore = one;

  chart::BuildCompositeChart(one, two, composite);
  EXPECT_DOUBLE_EQ(composite.Longitudes[common::kSun], 0);
  EXPECT_DOUBLE_EQ(composite.Longitudes[common::kMoon], 105);
  EXPECT_DOUBLE_EQ(composite.Declinations[common::kSun], 5);
  EXPECT_EQ(composite.Longitudes[20], 0) << "the empty slot stays 0";
  std::string marks(20, ' ');
  marks[common::kMoon - 1] = 'A';
  // Comparing the whole text also proves that Mercury's R from the first chart is not carried
  // over.
  EXPECT_EQ(composite.RetrogradeFlags, marks) << "no R marks in a composite";
  EXPECT_EQ(composite.HousePlacementText.substr(0, 10), "10TH HOUSE")
      << "the Sun at 0 in the house of the MC";
  EXPECT_EQ(composite.HousePlacementText.substr(90, 10), " 1ST HOUSE") << "the Moon at 105";
  EXPECT_EQ(composite.Speeds[common::kSun], 0.98);
  EXPECT_EQ(composite.SiderealTimeText, "kept");
  EXPECT_EQ(one.Longitudes, oneBefore.Longitudes);
  EXPECT_EQ(one.RetrogradeFlags, oneBefore.RetrogradeFlags);
}

using testing_support::Birth;
using testing_support::InputTest;

using testing_support::kNatalBirth;
using testing_support::kSecondBirth;

class CompositeChartAppTest : public InputTest {};

TEST_F(CompositeChartAppTest, TheCompositeGoesIntoTheCurrentChartWithMidpointHouses) {
  TypeNatal(kNatalBirth);
  TypeDiurnal(kSecondBirth);
  chart::CalcNatalAndDiurnalCharts(*app);
  // The calculation must replace this latitude with "99", so a value that differs has to stand
  // here first.
  app->chart.CompositeLatitudeText = "45";
  const int kind = app->chart.ChartKind;
  const common::ChartSet natal = app->chart.NatalChart;

  chart::CalcCompositeChart(*app);
  const chart::State& s = app->chart;
  EXPECT_EQ(s.CompositeLatitudeText, "99");
  EXPECT_EQ(s.ChartKind, kind);
  EXPECT_EQ(s.NatalChart.Longitudes, natal.Longitudes);
  EXPECT_EQ(app->wheels.WheelHousePlacementText, s.CurrentChart.HousePlacementText);
  for (int b = 1; b <= common::BodyCount; ++b) {
    const std::size_t i = static_cast<std::size_t>(b);
    // Exact equality is meant: the same longitudes put through the same function give the same
    // bits.
    EXPECT_EQ(s.CurrentChart.Longitudes[i],
              chart::CompositeMidpoint(s.NatalChart.Longitudes[i], s.DiurnalChart.Longitudes[i]).longitude);
  }
}

}  // namespace
