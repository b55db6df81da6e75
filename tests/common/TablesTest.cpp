#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/ScreenClass.h"
#include "common/Tables.h"

namespace {

// What the values are is checked where they are printed (the chart listings, the
// aspect and synastry reports and their golden pages, the comparison's grids); these
// tests check the layout rules that the report columns rely on.

TEST(TablesTest, EachLookupGivesAFieldOfItsWidthForEverySlotAndNothingOutside) {
  struct Case {
    const char* name;
    std::string_view (*lookup)(int);
    int last;
    std::size_t width;
  };
  const Case cases[] = {
      {"body name", [](int k) { return common::BodyNameField(k); }, common::BodyCount, 10},
      {"house label", [](int k) { return common::HouseLabelField(k); }, 13, 4},
      {"sign", [](int k) { return common::SignAbbreviation(k); }, 12, 3},
      {"aspect name", [](int k) { return common::AspectNameField(k); }, 16, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 1; k <= c.last; ++k) EXPECT_EQ(c.lookup(k).size(), c.width) << "slot " << k;
    EXPECT_TRUE(c.lookup(0).empty());
    EXPECT_TRUE(c.lookup(-1).empty());
    EXPECT_TRUE(c.lookup(c.last + 1).empty());
  }
  // The blank fields that stand for "no house" and "no aspect".
  EXPECT_EQ(common::HouseLabelField(13), "    ");
  EXPECT_EQ(common::AspectNameField(1), std::string(12, ' '));
}

// The labels of a grid heading: after a margin of blanks, columns of one width, each
// label right-aligned in its column (a trailing pad of blanks belongs to the column).
std::vector<std::string> HeadingColumns(std::string_view heading, std::size_t margin, std::size_t width,
                                        std::size_t pad) {
  EXPECT_EQ(heading.substr(0, margin), std::string(margin, ' '));
  std::vector<std::string> labels;
  for (std::size_t at = margin; at < heading.size(); at += width) {
    std::string column(heading.substr(at, width));
    EXPECT_EQ(column.size(), width) << "column at " << at << " of \"" << heading << "\"";
    EXPECT_EQ(column.substr(column.size() - pad), std::string(pad, ' ')) << column;
    std::string label = column.substr(0, column.size() - pad);
    EXPECT_NE(label.back(), ' ') << "column at " << at << " is not right-aligned";
    labels.push_back(label.substr(label.find_first_not_of(' ')));
  }
  return labels;
}

TEST(TablesTest, AspectGridHeadingsHaveOneColumnPerBodyInTheGridsCellWidth) {
  // The natal grid's cells are five wide, bodies 20 down to 1 after seven blanks (the
  // first label's column begins in the margin); the composite grid stops before body 1.
  std::vector<std::string> natal = HeadingColumns(common::NatalAspectGridHeader, 5, 5, 0);
  EXPECT_EQ(natal.size(), 20u);
  EXPECT_EQ(HeadingColumns(common::CompositeAspectGridHeader, 5, 5, 0).size(), 19u);
  // The synastry grid: bodies 1 to 20, three characters and two blanks each.
  EXPECT_EQ(HeadingColumns(common::SynastryGridHeader, 7, 5, 2).size(), 20u);
}

TEST(TablesTest, PointGridHeadingsAddTheirOptionalColumnsInTheirSevenCharacterSteps) {
  struct Case {
    std::string_view heading;
    std::vector<std::string> extra;
  };
  const Case cases[] = {
      {common::PointGridHeader, {}},
      {common::PointGridHeaderAsc, {"Asc"}},
      {common::PointGridHeaderAscMC, {"Asc", "MC"}},
      {common::PointGridHeaderChiron, {"Chi"}},
      {common::PointGridHeaderChironAsc, {"Chi", "Asc"}},
      {common::PointGridHeaderChironAscMC, {"Chi", "Asc", "MC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heading));
    // Ten blanks, then a label every seven characters, left-aligned.
    ASSERT_EQ(c.heading.substr(0, 10), std::string(10, ' '));
    std::vector<std::string> labels;
    for (std::size_t at = 10; at < c.heading.size(); at += 7) {
      std::string_view column = c.heading.substr(at, 7);
      EXPECT_NE(column.front(), ' ');
      labels.emplace_back(column.substr(0, column.find(' ')));
    }
    ASSERT_EQ(labels.size(), 10 + c.extra.size());
    // Every heading starts with the ten points of the plain one.
    EXPECT_EQ(c.heading.substr(0, common::PointGridHeader.size()), common::PointGridHeader);
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 10, labels.end()), c.extra);
  }
}

// No code reads the cosmodyne house tables or the ring layouts yet, so no report can
// show a wrong value; until their first user prints them, their values are held here.
TEST(TablesTest, CosmodyneHouseTables) {
  const std::vector<float> cuspPower = {0, 15, 8.5f, 8, 14, 7.5f, 7, 14.5f, 10.9f, 10, 15, 11.9f, 9.3f};
  const std::vector<float> powerLoss = {0, 2, 0.5f, 0.5f, 2, 0.5f, 0.5f, 2, 0.9f, 0.7f, 2, 1, 0.7f};
  for (std::size_t h = 0; h <= 12; ++h) {
    EXPECT_FLOAT_EQ(common::CuspPowerTable[h], cuspPower[h]) << "house " << h;
    EXPECT_FLOAT_EQ(common::PowerLossTable[h], powerLoss[h]) << "house " << h;
  }
}

// The rings of the dual and three-chart wheels nest inside the outer ring house by
// house, and every ring starts its houses where the outer ring does, within a few
// degrees, so that a house's bodies on all rings stand in one sector. (Where the
// layout puts bodies on a ring is checked in the wheel's layout tests.)
TEST(TablesTest, RingsNestAndShareTheirHouseSectors) {
  struct Case {
    const char* name;
    const common::RingLayout& outside;
    const common::RingLayout& inside;
  };
  const Case cases[] = {
      {"inner of the dual wheel", common::OuterRing, common::InnerRing},
      {"middle of three", common::OuterRing, common::MiddleRing},
      {"inner of three", common::MiddleRing, common::TripleInnerRing},
  };
  for (const Case& c : cases) {
    for (int house = 1; house <= 12; ++house) {
      EXPECT_LT(c.inside.Radii[house], c.outside.Radii[house]) << c.name << " house " << house;
      EXPECT_GT(c.inside.Radii[house], 0) << c.name << " house " << house;
      const int gap = (c.inside.HouseAngles[house] - c.outside.HouseAngles[house] + 360) % 360;
      EXPECT_LE(std::min(gap, 360 - gap), 4) << c.name << " house " << house;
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
