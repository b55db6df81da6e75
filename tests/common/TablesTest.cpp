#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/ScreenClass.h"
#include "common/Tables.h"

namespace {

std::string RightAligned(std::string_view label, std::size_t width) {
  return std::string(width - label.size(), ' ') + std::string(label);
}

std::string LeftAligned(std::string_view label, std::size_t width) {
  return std::string(label) + std::string(width - label.size(), ' ');
}

TEST(TablesTest, BodyNamesHaveTwentySlotsAfterAnEmptySlotZero) {
  EXPECT_EQ(common::BodyCount, 20);
  ASSERT_EQ(common::BodyNames.size(), 21u);
  EXPECT_EQ(common::BodyNames[0], "");
  EXPECT_EQ(common::BodyNames[1], "SUN");
  EXPECT_EQ(common::BodyNames[10], "MOON");
  EXPECT_EQ(common::BodyNames[14], "ASC");
  EXPECT_EQ(common::BodyNames[15], "MC ");      // trailing blank kept
  EXPECT_EQ(common::BodyNames[16], "P of F ");  // trailing blank kept
  EXPECT_EQ(common::BodyNames[17], "Vertex");
  EXPECT_EQ(common::BodyNames[18], "BM_Lilith");
  EXPECT_EQ(common::BodyNames[20], "Unused");
}

TEST(TablesTest, BodyNameTableHasTenCharacterFieldsInBodyOrder) {
  const std::vector<std::string_view> names = {
      "SUN",     "MERCURY", "VENUS",  "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE",   "PLUTO", "MOON",
      "N. NODE", "S. NODE", "CHIRON", "ASC",  "MC",      "P OF F", "VERTEX", "BM_LILITH", "JUNO",  "UNUSED"};
  ASSERT_EQ(common::BodyNameTable.size(), 200u);
  std::string joined;
  for (std::size_t k = 1; k <= names.size(); ++k) {
    const std::string expected = LeftAligned(names[k - 1], 10);
    EXPECT_EQ(common::BodyNameField(static_cast<int>(k)), expected) << "body " << k;
    joined += expected;
  }
  EXPECT_EQ(common::BodyNameTable, joined);
}

TEST(TablesTest, SignAndHouseLabelsByPosition) {
  EXPECT_EQ(common::SignAbbreviationTable.size(), 36u);
  const std::vector<std::string_view> signs = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR",
                                               "LIB", "SCO", "SAG", "CPR", "AQU", "PIS"};
  for (std::size_t s = 1; s <= 12; ++s)
    EXPECT_EQ(common::SignAbbreviation(static_cast<int>(s)), signs[s - 1]) << "sign " << s;

  EXPECT_EQ(common::HouseLabelTable.size(), 52u);
  const std::vector<std::string_view> houses = {"10TH", "11TH", "12TH", " 1ST", " 2ND", " 3RD", " 4TH",
                                                " 5TH", " 6TH", " 7TH", " 8TH", " 9TH", "    "};
  for (std::size_t k = 1; k <= 13; ++k)
    EXPECT_EQ(common::HouseLabelField(static_cast<int>(k)), houses[k - 1]) << "slot " << k;
}

TEST(TablesTest, AspectNamesAndAngles) {
  ASSERT_EQ(common::AspectNameTable.size(), 192u);
  const std::vector<std::string_view> names = {
      "",         "conjunct",   "sextile",  "square",     "trine",   "opposite", "PARALLEL", "s.sextile",
      "s.square", "ses.square", "quincunx", "s.quintile", "nonagen", "quintile", "trecile",  "bi-quintile"};
  for (std::size_t k = 1; k <= 16; ++k)
    EXPECT_EQ(common::AspectNameField(static_cast<int>(k)), LeftAligned(names[k - 1], 12)) << "code " << k;
  EXPECT_EQ(common::AspectNameField(1), std::string(12, ' '));

  const std::vector<int> angles = {0, 0, 0, 60, 90, 120, 180, 0, 30, 45, 135, 150, 36, 40, 72, 108, 144};
  ASSERT_EQ(common::AspectAngles.size(), angles.size());
  for (std::size_t k = 0; k < angles.size(); ++k)
    EXPECT_EQ(common::AspectAngles[k], angles[k]) << "code " << k;
}

TEST(TablesTest, FieldLookupsOutsideTheTablesAreEmpty) {
  EXPECT_TRUE(common::BodyNameField(0).empty());
  EXPECT_TRUE(common::BodyNameField(21).empty());
  EXPECT_TRUE(common::HouseLabelField(14).empty());
  EXPECT_TRUE(common::SignAbbreviation(0).empty());
  EXPECT_TRUE(common::SignAbbreviation(13).empty());
  EXPECT_TRUE(common::AspectNameField(17).empty());
  EXPECT_TRUE(common::AspectNameField(-1).empty());
}

TEST(TablesTest, AspectGridHeadingsPutEachBodyInItsFiveCharacterColumn) {
  // Bodies 20 down to 1: the first label takes 3 columns, every later one 5.
  const std::vector<std::string_view> descending = {"Unu", "Pro", "Lil", "Ver", "PoF", "MC",  "Asc",
                                                    "Chi", "S.N", "N.N", "Moo", "Plu", "Nep", "Ura",
                                                    "Sat", "Jup", "Mar", "Ven", "Mer", "Sun"};
  std::string composite(7, ' ');
  for (std::size_t i = 0; i + 1 < descending.size(); ++i)
    composite += RightAligned(descending[i], i == 0 ? 3 : 5);
  EXPECT_EQ(common::CompositeAspectGridHeader, composite);
  EXPECT_EQ(common::CompositeAspectGridHeader.size(), 100u);
  EXPECT_EQ(common::NatalAspectGridHeader, composite + "  Sun");
  EXPECT_EQ(common::NatalAspectGridHeader.size(), 105u);

  // Bodies 1 to 20: each label right-aligned in 3 columns and followed by 2 blanks.
  const std::vector<std::string_view> ascending = {"SUN", "MER", "VEN", "MAR", "JUP", "SAT", "URA",
                                                   "NEP", "PLU", "MOO", "N.N", "S.N", "CHI", "ASC",
                                                   "MC",  "PoF", "VER", "LIL", "PRO", "UNU"};
  std::string synastry(7, ' ');
  for (auto label : ascending) synastry += RightAligned(label, 3) + "  ";
  EXPECT_EQ(common::SynastryGridHeader, synastry);
  EXPECT_EQ(common::SynastryGridHeader.size(), 107u);
}

TEST(TablesTest, PointGridHeadingsHaveSevenCharacterColumnsAfterTenBlanks) {
  auto build = [](std::vector<std::string_view> extra) {
    std::vector<std::string_view> labels = {"Sun", "Mer", "Ven", "Mar", "Jup",
                                            "Sat", "Ura", "Nep", "Plu", "Moo"};
    labels.insert(labels.end(), extra.begin(), extra.end());
    std::string text(10, ' ');
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (i > 0) text += "    ";
      text += labels[i];
    }
    return text;
  };
  EXPECT_EQ(common::PointGridHeader, build({}));
  EXPECT_EQ(common::PointGridHeaderAsc, build({"Asc"}));
  EXPECT_EQ(common::PointGridHeaderAscMC, build({"Asc", "MC"}));
  EXPECT_EQ(common::PointGridHeaderChiron, build({"Chi"}));
  EXPECT_EQ(common::PointGridHeaderChironAsc, build({"Chi", "Asc"}));
  EXPECT_EQ(common::PointGridHeaderChironAscMC, build({"Chi", "Asc", "MC"}));
}

TEST(TablesTest, PerChartTextStartValues) {
  EXPECT_EQ(common::InitialRetrogradeFlags(), std::string(20, ' '));

  const std::string houses = common::InitialHousePlacementText();
  ASSERT_EQ(houses.size(), 200u);
  for (int body = 1; body <= 20; ++body) {
    const std::string field = houses.substr(static_cast<std::size_t>(body - 1) * 10, 10);
    const bool isAngle = body == 14 || body == 15;
    EXPECT_EQ(field, isAngle ? "---- -----" : std::string(10, ' ')) << "body " << body;
  }
}

TEST(TablesTest, CosmodyneHouseTables) {
  const std::vector<float> cuspPower = {0, 15, 8.5f, 8, 14, 7.5f, 7, 14.5f, 10.9f, 10, 15, 11.9f, 9.3f};
  const std::vector<float> powerLoss = {0, 2, 0.5f, 0.5f, 2, 0.5f, 0.5f, 2, 0.9f, 0.7f, 2, 1, 0.7f};
  for (std::size_t h = 0; h <= 12; ++h) {
    EXPECT_FLOAT_EQ(common::CuspPowerTable[h], cuspPower[h]) << "house " << h;
    EXPECT_FLOAT_EQ(common::PowerLossTable[h], powerLoss[h]) << "house " << h;
  }
}

TEST(TablesTest, PiIsTheTenDecimalValueAndCrLfIsTwoCharacters) {
  EXPECT_EQ(common::Pi, 3.1415926535);
  EXPECT_GT(std::numbers::pi - common::Pi, 8e-11);
  EXPECT_EQ(common::CrLf, std::string_view("\r\n", 2));
}

TEST(TablesTest, RingLayouts) {
  struct Case {
    const char* name;
    const common::RingLayout& ring;
    std::array<int, 12> angles;
    std::array<int, 12> radii;
  };
  const Case cases[] = {
      {"outer",
       common::OuterRing,
       {180, 209, 240, 272, 304, 335, 4, 34, 65, 95, 124, 153},
       {217, 212, 201, 196, 194, 197, 199, 202, 206, 208, 212, 217}},
      {"inner",
       common::InnerRing,
       {181, 209, 240, 273, 306, 337, 7, 37, 68, 96, 126, 154},
       {138, 130, 123, 119, 120, 121, 126, 126, 129, 132, 137, 139}},
      {"middle",
       common::MiddleRing,
       {180, 209, 240, 272, 305, 335, 5, 34, 65, 95, 125, 153},
       {165, 160, 147, 145, 144, 146, 152, 152, 152, 156, 163, 165}},
      {"triple inner",
       common::TripleInnerRing,
       {181, 210, 241, 273, 306, 337, 8, 37, 67, 96, 125, 153},
       {106, 101, 97, 94, 93, 94, 97, 100, 103, 105, 109, 110}},
  };
  for (const Case& c : cases) {
    for (int house = 1; house <= 12; ++house) {
      EXPECT_EQ(c.ring.HouseAngles[house], c.angles[house - 1]) << c.name << " house " << house;
      EXPECT_EQ(c.ring.Radii[house], c.radii[house - 1]) << c.name << " house " << house;
    }
  }
}

TEST(ScreenClassTest, ClassifiesByPixelWidthAndTwipsPerPixel) {
  struct Case {
    double widthTwips;
    double twipsPerPixel;
    common::WheelWindowLayout expected;
  };
  const Case cases[] = {
      {640 * 15, 15, {640, 480, 8490, 7200, 1.5}},
      {640 * 12, 12, {640, 480, 8490, 7200, 1.5}},  // 640 ignores the density
      {9599, 15, {640, 480, 8490, 7200, 1.5}},      // 639.93 rounds to 640
      {800 * 12, 12, {800, 600, 8400, 7200, 1.2}},  // 120 pixels per inch
      {800 * 15, 15, {800, 600, 10725, 8940, 1.5}},
      {800 * 10, 10, {800, 600, 10725, 8940, 1.5}},
      {800.6 * 15, 15, {1024, 768, 14050, 11505, 1.5}},  // 801 pixels is another width
      {1024 * 15, 15, {1024, 768, 14050, 11505, 1.5}},
      {1920 * 15, 15, {1024, 768, 14050, 11505, 1.5}},  // 96 pixels per inch
      {1024 * 12, 12, {1024, 768, 10970, 9204, 1.2}},
      {2560 * 10, 10, {1024, 768, 10970, 9204, 1.2}},
      {12000, 0, {1024, 768, 10970, 9204, 1.2}},  // no density: another width
  };
  for (const Case& c : cases) {
    const common::WheelWindowLayout got = common::ClassifyScreen(c.widthTwips, c.twipsPerPixel);
    SCOPED_TRACE(testing::Message() << c.widthTwips << " twips at " << c.twipsPerPixel);
    EXPECT_EQ(got.WheelScaleWidth, c.expected.WheelScaleWidth);
    EXPECT_EQ(got.WheelScaleHeight, c.expected.WheelScaleHeight);
    EXPECT_EQ(got.WheelWindowWidth, c.expected.WheelWindowWidth);
    EXPECT_EQ(got.WheelWindowHeight, c.expected.WheelWindowHeight);
    EXPECT_EQ(got.DataFontStep, c.expected.DataFontStep);
  }
}

}  // namespace
