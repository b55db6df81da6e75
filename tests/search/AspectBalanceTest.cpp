// The quick aspect balance of a day.

#include <gtest/gtest.h>

#include "search/AspectBalance.h"

namespace {

using BalanceLongitudes = std::array<double, common::kBodySlots>;

// Every point of chart 1 at 0 degrees, every point of chart 2 at 30 (no window) but
// one, standing at the given longitude: that point's 14 pairs decide the score.
int ScoreWithOnePointAt(std::size_t point, double longitude) {
  BalanceLongitudes one{};
  BalanceLongitudes two{};
  two.fill(30);
  two[point] = longitude;
  return search::ScoreAspectBalance(one, two);
}

TEST(AspectBalance, FixedSixDegreeWindowsWithTheirBoundsIncluded) {
  const struct {
    double separation;
    int perPair;
  } cases[] = {{0, -1},   {6, -1},   {7, 0},    {53, 0},    {54, 1},   {66, 1},   {67, 0},  {83, 0},
               {84, -1},  {96, -1},  {97, 0},   {113, 0},   {114, 1},  {126, 1},  {127, 0}, {173, 0},
               {174, -1}, {180, -1}, {186, -1}, {354.5, -1}, {300, 1},  {-120, 1}};
  for (const auto& c : cases) EXPECT_EQ(ScoreWithOnePointAt(1, c.separation), 14 * c.perPair) << c.separation;
}

TEST(AspectBalance, ChironTakesNoPartAndTheScoreSpansAll196Pairs) {
  EXPECT_EQ(ScoreWithOnePointAt(13, 0), 0);
  BalanceLongitudes one{};
  BalanceLongitudes two{};
  EXPECT_EQ(search::ScoreAspectBalance(one, two), -196) << "every pair conjunct";
  two.fill(120);
  EXPECT_EQ(search::ScoreAspectBalance(one, two), 196) << "every pair trine";
}

}  // namespace
