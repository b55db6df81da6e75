// The pair rules the comparison and the cosmodynes engine share: point and pair
// values by body and house class, a body's house from the placement text, and the
// aspect windows in their order.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "chart/PairScoring.h"
#include "common/ChartTypes.h"
#include "support/TestSupport.h"

namespace {

using namespace chart;
using namespace common;

using testing_support::AllInHouse;

TEST(PairScoringTest, PointValuesFollowTheHouseClassAndTheBody) {
  using V = std::array<int, 5>;
  const struct {
    int body;
    int house;
    V orb;
    V power;
  } cases[] = {
      {kAscendant, 3, {3, 5, 7, 10, 12}, {3, 5, 7, 10, 12}},  // the angles are always angular
      {kMidheaven, 0, {3, 5, 7, 10, 12}, {3, 5, 7, 10, 12}},
      {kSun, 1, {4, 6, 8, 12, 15}, {4, 6, 8, 12, 15}},
      {kMoon, 5, {3, 5, 7, 10, 13}, {3, 5, 7, 10, 13}},
      {kSun, 12, {2, 4, 6, 8, 11}, {2, 4, 6, 8, 11}},
      {kMercury, 7, {3, 5, 7, 10, 12}, {4, 6, 8, 12, 15}},  // plain orbs, the luminaries' powers
      {kMercury, 11, {2, 4, 6, 8, 10}, {3, 5, 7, 10, 13}},
      {kMercury, 9, {1, 3, 5, 6, 8}, {2, 4, 6, 8, 11}},
      {kMars, 4, {3, 5, 7, 10, 12}, {3, 5, 7, 10, 12}},
      {kChiron, 8, {2, 4, 6, 8, 10}, {2, 4, 6, 8, 10}},
      {kPluto, 6, {1, 3, 5, 6, 8}, {1, 3, 5, 6, 8}},
      {kVenus, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},  // no house: no values of its own
  };
  for (const auto& c : cases) {
    ScoringValues v = PointScoringValues(c.body, ClassOfHouse(c.house));
    EXPECT_EQ(v.orb, c.orb) << "body " << c.body << " house " << c.house;
    EXPECT_EQ(v.power, c.power) << "body " << c.body << " house " << c.house;
  }
}

TEST(PairScoringTest, APairTakesTheLargerValueSlotBySlot) {
  // Mercury cadent against a plain cadent point.
  ScoringValues pair = PairScoringValues(PointScoringValues(kMercury, HouseClass::Cadent),
                                         PointScoringValues(kMars, HouseClass::Cadent));
  EXPECT_EQ(pair.orb, (std::array<int, 5>{1, 3, 5, 6, 8}));
  EXPECT_EQ(pair.power, (std::array<int, 5>{2, 4, 6, 8, 11}));
  // A succedent Sun against an angular Mercury: orbs from the Sun, powers from Mercury.
  pair = PairScoringValues(PointScoringValues(kSun, HouseClass::Succedent),
                           PointScoringValues(kMercury, HouseClass::Angular));
  EXPECT_EQ(pair.orb, (std::array<int, 5>{3, 5, 7, 10, 13}));
  EXPECT_EQ(pair.power, (std::array<int, 5>{4, 6, 8, 12, 15}));
}

TEST(PairScoringTest, HouseNumbersComeFromTheFirstTwoCharactersOfAField) {
  std::string text = AllInHouse(10);
  text.replace(0, 10, " 1ST HOUSE");
  text.replace(10, 10, "12TH HOUSE");
  text.replace(20, 10, "---- -----");
  EXPECT_EQ(HouseOfBody(text, 1), 1);
  EXPECT_EQ(HouseOfBody(text, 2), 12);
  EXPECT_EQ(HouseOfBody(text, 3), 0);
  EXPECT_EQ(HouseOfBody(text, 4), 10);
  // Every two-character field reads as its leading number would.
  const struct {
    const char* field;
    int house;
  } fields[] = {{" 9", 9}, {"10", 10}, {"12", 12}, {"13", 0}, {"1 ", 1}, {" 0", 0}, {"00", 0},
                {"1.", 1}, {"-1", 0},  {"ab", 0},  {"19", 0}, {"  ", 0}, {"9T", 9}};
  for (const auto& f : fields) {
    std::string one = AllInHouse(10);
    one.replace(0, 2, f.field);
    EXPECT_EQ(HouseOfBody(one, 1), f.house) << "'" << f.field << "'";
  }
  EXPECT_EQ(ClassOfHouse(4), HouseClass::Angular);
  EXPECT_EQ(ClassOfHouse(11), HouseClass::Succedent);
  EXPECT_EQ(ClassOfHouse(9), HouseClass::Cadent);
  EXPECT_EQ(ClassOfHouse(13), HouseClass::None);
}

TEST(PairScoringTest, AspectsAreFoundInTheirWindowsInTheFirstMatchingOrder) {
  const ScoringValues angular = PointScoringValues(kSun, HouseClass::Angular);  // orbs 4 6 8 12 15
  const ScoringValues plain = PointScoringValues(kMars, HouseClass::Cadent);    // orbs 1 3 5 6 8
  const ScoringValues wide{{4, 6, 8, 12, 15}, {4, 6, 8, 12, 15}};
  const struct {
    double separation;
    const ScoringValues* pair;
    int code;
    double deviation;
    double score;
  } cases[] = {
      {FoldedSeparation(355, 5), &wide, 2, 10, 5},  // folded: 10 apart, a conjunction
      {15, &angular, 2, 15, 0},                     // at the edge: found, with no power
      {16, &angular, 1, 0, 0},
      {26, &angular, 8, -4, 0},
      {34, &plain, 1, 0, 0},
      {47, &plain, 9, 2, 1},
      {52, &angular, 3, -8, 0},  // the semi-square window ends at 51
      {100, &angular, 4, 10, 2},
      {130, &angular, 5, 10, 2},      // 130 is still a trine
      {130.5, &wide, 10, -4.5, 1.5},  // above 130 the sesquiquadrate
      {131, &plain, 1, 0, 0},
      {154, &angular, 11, 4, 0},
      {165, &angular, 6, -15, 0},
      {179.5, &plain, 6, -0.5, 7.5},
  };
  for (const auto& c : cases) {
    Aspect aspect = FindAspect(c.separation, *c.pair);
    EXPECT_EQ(aspect.code, c.code) << c.separation;
    if (!aspect.Found()) continue;
    EXPECT_DOUBLE_EQ(aspect.deviation, c.deviation) << c.separation;
    EXPECT_DOUBLE_EQ(aspect.Score(), c.score) << c.separation;
  }
}

}  // namespace
