// The per-minute cosmodynes row and the file it is written to.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "common/ChartTypes.h"
#include "cosmodynes/MinuteTable.h"
#include "support/GermanLocale.h"

namespace {

using namespace cosmodynes;

using common::At;

std::size_t FieldCount(const std::string& line) {
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

common::ChartInput EastBirth() {
  common::ChartInput in;
  in.Day = 15;
  in.Month = 3;
  in.Year = 1985;
  in.TimeZone = -5.5f;
  in.Time = 1.05f;
  in.AmPm = "P.M.";
  in.Latitude = -33.52f;
  in.NorthSouthWord = "SOUTH";
  in.Longitude = -151.13f;
  in.EastWestWord = "EAST";
  return in;
}

// Fifteen points with power 20 + p, planets with harmony p, signs and houses alike.
CosmodynesResults Scored() {
  CosmodynesResults r;
  for (int p = 1; p <= 15; ++p) {
    if (p == 11 || p == 12 || p == 13) continue;
    r.TotalPower[At(p)] = 20 + p;
    r.BodyHarmony[At(p)] = p;
  }
  for (int k = 1; k <= 12; ++k) {
    r.SignPower[At(k)] = r.HousePower[At(k)] = k;
    r.SignHarmony[At(k)] = r.HouseHarmony[At(k)] = 13 - k;
  }
  return r;
}

TEST(MinuteCosmodynesRow, BirthDataAndTheThreeBlocks) {
  MinuteRow row = MinuteCosmodynesRow(Scored(), EastBirth());
  const std::string head[] = {"15", "3", "1985", "TZ", "=", "-5.5", "01.05", "P.M.", "-33.52", "SOUTH", "-151.13",
                              "EAST"};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(row[At(c)], head[c]) << c;
  // Points: MC (35) first, then the Ascendant, Moon ...; the nodes and an unused Chiron
  // hold ranks 13 to 15 and are not stored.
  EXPECT_EQ(row[12], "MC        ");
  EXPECT_EQ(row[13], "35.00");
  EXPECT_EQ(row[15], "1");
  EXPECT_EQ(row[16], "15.00");
  EXPECT_EQ(row[17], "1");
  EXPECT_EQ(row[18], "ASC       ");
  EXPECT_EQ(row[24], "MOON      ");
  EXPECT_EQ(row[29], "3") << "the Moon's harmony rank";
  EXPECT_EQ(row[12 + 6 * 11], "SUN       ");
  EXPECT_EQ(row[12 + 6 * 11 + 5], "12");
  // Share: 35 x 100 / (the sum of 21..30, 34 and 35 = 324).
  EXPECT_EQ(row[14], "10.8");
  // Signs and houses: power k, harmony 13 - k, so the power ranking is the reverse of
  // the harmony one.
  EXPECT_EQ(row[84], "PIS");
  EXPECT_EQ(row[89], "12");
  EXPECT_EQ(row[156], " 12");
  EXPECT_EQ(row[156 + 6 * 11], " 1");
  EXPECT_EQ(row[227], "1");
}

TEST(MinuteCosmodynesRow, HarmonyRankSkipsTheNodesAndChironRankedBefore) {
  CosmodynesResults r = Scored();
  // Harmony: Chiron and the North Node above the Moon, two planets above them.
  r.BodyHarmony[13] = 50;
  r.BodyHarmony[11] = 40;
  r.BodyHarmony[2] = 60;
  r.BodyHarmony[3] = 55;
  r.BodyHarmony[10] = 30;
  r.TotalPower[10] = 100;  // the Moon ranks first by power
  MinuteRow row = MinuteCosmodynesRow(r, EastBirth());
  ASSERT_EQ(row[12], "MOON      ");
  EXPECT_EQ(row[17], "3");
}

TEST(MinuteCosmodynesFile, HeaderAndRowsSplitIntoTheSameFieldsUnderAnyLocale) {
  testing_support::GermanLocale german;
  std::string header = MinuteFileHeader();
  EXPECT_EQ(FieldCount(header), 228u);
  EXPECT_TRUE(header.starts_with(", , , , , , , , , , , , Planet, Power-1, , , , , Planet, Power-2, "));
  EXPECT_TRUE(header.ends_with("House, Power-12, , , , "));
  EXPECT_NE(header.find("Sign, Power-12, , , ,, House, Power-1, "), std::string::npos);

  std::string line = MinuteFileLine(MinuteCosmodynesRow(Scored(), EastBirth()));
  EXPECT_EQ(FieldCount(line), 228u);
  EXPECT_TRUE(line.starts_with("15, 3, 1985, TZ, =, -5.5, 01.05, P.M., -33.52, SOUTH, -151.13, EAST, MC        , "));
  EXPECT_TRUE(line.ends_with(", 1")) << "the last cell without blanks";
  EXPECT_EQ(line.find(";"), std::string::npos);

  std::string text = header + "\r\n";
  for (int k = 0; k < 3; ++k) AppendMinuteFileLine(text, MinuteCosmodynesRow(Scored(), EastBirth()));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  EXPECT_TRUE(text.ends_with(", 1\r\n"));
}

// The line written straight onto the text is the row's line: for scores with ties,
// with no power at all (the share's "0.0"), and with discord over harmony and
// fractions on both sides of a half unit.
TEST(MinuteCosmodynesLine, WrittenStraightIsTheRowsLine) {
  CosmodynesResults uneven = Scored();
  for (int k = 1; k <= 15; ++k) {
    uneven.TotalPower[At(k)] = 3.14159 * k + 0.005;
    uneven.BodyDiscord[At(k)] = 1.125 * k;
  }
  for (int k = 1; k <= 12; ++k) {
    uneven.SignPower[At(k)] = 100.0 / (k + 2);
    uneven.HouseDiscord[At(k)] = 0.0049999 * k;
  }
  common::ChartInput west = EastBirth();
  west.Longitude = 74.0f;
  west.EastWestWord = "WEST";
  west.AmPm = "A.M.";
  west.Time = 12.59f;
  const std::pair<CosmodynesResults, common::ChartInput> cases[] = {
      {Scored(), EastBirth()}, {CosmodynesResults{}, EastBirth()}, {uneven, west}};
  for (const auto& [results, natal] : cases) {
    std::string straight = "before\r\n";
    AppendMinuteCosmodynesLine(straight, results, natal);
    AppendMinuteCosmodynesLine(straight, results, natal);
    std::string fromRow = "before\r\n";
    AppendMinuteFileLine(fromRow, MinuteCosmodynesRow(results, natal));
    AppendMinuteFileLine(fromRow, MinuteCosmodynesRow(results, natal));
    EXPECT_EQ(straight, fromRow);
  }
}

TEST(MinuteCosmodynesFile, NameFromTheNatalDate) {
  EXPECT_EQ(MinuteFileName(15, 3, 1985), "03151985_minute_cosmodynes.csv");
  EXPECT_EQ(MinuteFileName(1, 12, 850), "12010850_minute_cosmodynes.csv");
}

}  // namespace
