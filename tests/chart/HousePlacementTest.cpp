#include <gtest/gtest.h>

#include <string>

#include "chart/HousePlacement.h"
#include "common/NumberText.h"

namespace {

// The cusp slot (MC-first order) of house h.
int CuspSlotAfterAscendant(int house) { return (house + 2) % 12 + 1; }

// A chart whose house h begins at first + 30 (h - 1) degrees.
common::ChartSet EqualHouses(double firstHouseCusp) {
  common::ChartSet chart;
  for (int house = 1; house <= 12; ++house) {
    double cusp = firstHouseCusp + 30.0 * (house - 1);
    if (cusp >= 360.0) cusp -= 360.0;
    chart.Cusps[static_cast<std::size_t>(CuspSlotAfterAscendant(house))] = cusp;
  }
  return chart;
}

std::string Field(const common::ChartSet& chart, int body) {
  return chart.HousePlacementText.substr(10 * static_cast<std::size_t>(body - 1), 10);
}

struct Placement {
  double longitude;
  const char* field;
};

// Places each longitude as body 1 of a fresh copy of the chart.
void ExpectPlacements(const common::ChartSet& cusps, std::initializer_list<Placement> placements) {
  for (const Placement& p : placements) {
    common::ChartSet chart = cusps;
    chart.Longitudes[common::kSun] = p.longitude;
    chart::AssignPlanetHouses(chart);
    EXPECT_EQ(Field(chart, common::kSun), p.field) << "longitude " << p.longitude;
  }
}

TEST(HousePlacementTest, BodiesNearAndOnCusps) {
  ExpectPlacements(EqualHouses(10.0),
                   {
                       {9.99999, " 1ST HOUSE"},  // 0.036 arc-seconds short of the Ascendant
                       {9.9999, "12TH HOUSE"},   // 0.36 arc-seconds short
                       {10.0, " 1ST HOUSE"},
                       {39.99, " 1ST HOUSE"},
                       {130.0, " 5TH HOUSE"},  // exactly on the 5th cusp
                       {280.0, "10TH HOUSE"},  // exactly on the MC
                       {279.9, " 9TH HOUSE"},
                       {0.0, "12TH HOUSE"},
                   });
}

TEST(HousePlacementTest, BodyExactlyATenthOfAnArcSecondShortOfACuspIsInTheNextHouse) {
  // The MC is the cusp that closes the last cusp slot's sector, which is tested last.
  common::ChartSet cusps = EqualHouses(10.0);
  cusps.Cusps[1] = 280.0 + 1.0 / 36000.0;
  cusps.Cusps[8] = 130.0 + 1.0 / 36000.0;
  ExpectPlacements(cusps, {{280.0, "10TH HOUSE"}, {279.9999, " 9TH HOUSE"}, {130.0, " 5TH HOUSE"}});
  // The same when the last sector spans 0 degrees (9th house from 340 to the MC at 10).
  common::ChartSet spanning = EqualHouses(100.0);
  spanning.Cusps[1] = 10.0 + 1.0 / 36000.0;
  ExpectPlacements(spanning, {{10.0, "10TH HOUSE"}, {9.9999, " 9TH HOUSE"}, {345.0, " 9TH HOUSE"}});
}

TEST(HousePlacementTest, EveryCuspOpensItsHouse) {
  const common::ChartSet cusps = EqualHouses(17.25);
  const char* labels[] = {"10TH", "11TH", "12TH", " 1ST", " 2ND", " 3RD",
                          " 4TH", " 5TH", " 6TH", " 7TH", " 8TH", " 9TH"};
  for (int slot = 1; slot <= 12; ++slot) {
    common::ChartSet chart = cusps;
    chart.Longitudes[common::kMars] = chart.Cusps[static_cast<std::size_t>(slot)];
    chart.Longitudes[common::kVenus] = chart.Cusps[static_cast<std::size_t>(slot)] + 15.0;  // mid-house
    chart::AssignPlanetHouses(chart);
    EXPECT_EQ(Field(chart, common::kMars), std::string(labels[slot - 1]) + " HOUSE") << "cusp slot " << slot;
    EXPECT_EQ(Field(chart, common::kVenus), std::string(labels[slot - 1]) + " HOUSE") << "cusp slot " << slot;
  }
}

TEST(HousePlacementTest, HouseSpanningZeroDegrees) {
  // The 1st house runs from 350 to 20 degrees.
  ExpectPlacements(EqualHouses(350.0), {
                                           {355.0, " 1ST HOUSE"},
                                           {10.0, " 1ST HOUSE"},
                                           {0.0, " 1ST HOUSE"},
                                           {350.0, " 1ST HOUSE"},
                                           {20.0, " 2ND HOUSE"},  // the next cusp opens the next house
                                           {19.9, " 1ST HOUSE"},
                                           {349.9, "12TH HOUSE"},
                                       });
}

TEST(HousePlacementTest, BodiesJustShortOf360DegreesGetAHouse) {
  // The lead of a tenth of an arc-second carries these past 360: they are tested at
  // their reduced value and land in the house that holds 0 degrees.
  for (double cuspOfFirst : {350.0, 0.0, 10.0}) {
    const char* houseOfZero = cuspOfFirst == 10.0 ? "12TH HOUSE" : " 1ST HOUSE";
    ExpectPlacements(EqualHouses(cuspOfFirst), {
                                                   {359.99998, houseOfZero},
                                                   {359.99999, houseOfZero},
                                                   {360.0, houseOfZero},
                                               });
  }
  // Not just the label of whatever chart was placed before.
  common::ChartSet chart = EqualHouses(120.0);
  chart.Longitudes[common::kSun] = 200.0;
  chart::AssignPlanetHouses(chart);
  ASSERT_EQ(Field(chart, common::kSun), " 3RD HOUSE");
  chart.Cusps = EqualHouses(350.0).Cusps;
  chart.Longitudes[common::kSun] = 359.99999;
  chart::AssignPlanetHouses(chart);
  EXPECT_EQ(Field(chart, common::kSun), " 1ST HOUSE");
}

TEST(HousePlacementTest, AnglesAndTheEmptySlot) {
  common::ChartSet chart = EqualHouses(123.4);
  chart.Longitudes[common::kAscendant] = chart.Cusps[4];
  chart.Longitudes[common::kMidheaven] = chart.Cusps[1];
  ASSERT_EQ(Field(chart, common::kAscendant), "---- -----");  // the start value
  chart::AssignPlanetHouses(chart);
  EXPECT_EQ(Field(chart, common::kAscendant), " 1ST HOUSE");
  EXPECT_EQ(Field(chart, common::kMidheaven), "10TH HOUSE");
  // Slot 20 holds no body; at longitude 0 it takes the house that holds 0 degrees.
  EXPECT_EQ(Field(chart, common::kUnused), " 8TH HOUSE");
}

TEST(HousePlacementTest, TextLayoutGivesTheHouseNumberInTheFirstTwoCharacters) {
  common::ChartSet chart = EqualHouses(5.0);
  for (int body = 1; body <= common::BodyCount; ++body) {
    chart.Longitudes[static_cast<std::size_t>(body)] = 5.0 + 17.0 * (body - 1) + 0.5;
  }
  chart::AssignPlanetHouses(chart);
  ASSERT_EQ(chart.HousePlacementText.size(), 200u);
  for (int body = 1; body <= common::BodyCount; ++body) {
    const std::string field = Field(chart, body);
    const int expectedHouse = static_cast<int>(17.0 * (body - 1) + 0.5) / 30 % 12 + 1;
    EXPECT_EQ(field.substr(4), " HOUSE") << "body " << body;
    EXPECT_EQ(common::LeadingNumber(field.substr(0, 2)), expectedHouse) << "body " << body;
    EXPECT_EQ(field.substr(2, 2), expectedHouse == 1   ? "ST"
                                  : expectedHouse == 2 ? "ND"
                                  : expectedHouse == 3 ? "RD"
                                                       : "TH");
  }
}

TEST(HousePlacementTest, LaterCuspSlotWinsWhenCuspsAreOutOfOrder) {
  common::ChartSet chart = EqualHouses(0.0);
  chart.Cusps[static_cast<std::size_t>(CuspSlotAfterAscendant(2))] = 100.0;  // 2nd cusp beyond the 3rd
  chart.Longitudes[common::kSun] = 45.0;   // in [0, 100) of the 1st and [100, 60) of the 2nd
  chart.Longitudes[common::kMoon] = 70.0;  // in the 1st and the 3rd
  chart::AssignPlanetHouses(chart);
  EXPECT_EQ(Field(chart, common::kSun), " 2ND HOUSE");
  EXPECT_EQ(Field(chart, common::kMoon), " 3RD HOUSE");
}

TEST(HousePlacementTest, WithoutCuspsOnlyTheWordIsWritten) {
  common::ChartSet chart;  // all cusps 0: every sector is empty
  chart.Longitudes[common::kSun] = 45.0;
  chart.HousePlacementText.replace(0, 10, " 7TH HOUSE");
  chart::AssignPlanetHouses(chart);
  EXPECT_EQ(Field(chart, common::kSun), " 7TH HOUSE");
  EXPECT_EQ(Field(chart, common::kMercury), "     HOUSE");
  EXPECT_EQ(Field(chart, common::kAscendant), "---- HOUSE");
}

TEST(HousePlacementTest, ShortTextIsFilledToFullLength) {
  common::ChartSet chart = EqualHouses(0.0);
  chart.HousePlacementText.clear();
  chart.Longitudes[common::kUnused] = 359.0;
  chart::AssignPlanetHouses(chart);
  ASSERT_EQ(chart.HousePlacementText.size(), 200u);
  EXPECT_EQ(Field(chart, common::kUnused), "12TH HOUSE");
  EXPECT_EQ(Field(chart, common::kSun), " 1ST HOUSE");
}

}  // namespace
