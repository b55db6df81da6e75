// The Church of Light aspects: house-based orbs, the exclusive first-match windows with
// the 130-degree split, the lines of both bodies of a pair, and the parallels.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "chart/ChurchOfLight.h"

namespace {

using chart::ChurchOfLightOrbs;

// The orb set depends on the kind of house (1, 4, 7, 10 angular; 2, 5, 8, 11 succedent; 3, 6, 9,
// 12 cadent) and on the body, with wider orbs for the Sun and Moon. The angles ignore the house:
// the Midheaven in the 3rd still gets the angular set {3, 5, 7, 10, 12}, where Mars in the 9th
// drops to {1, 3, 5, 6, 8}.
TEST(ChurchOfLightTest, OrbSetsByBodyAndHouse) {
  const struct {
    int body, house;
    std::array<int, 5> orbs;
  } cases[] = {
      {common::kAscendant, 7, {3, 5, 7, 10, 12}}, {common::kMidheaven, 3, {3, 5, 7, 10, 12}},
      {common::kSun, 10, {4, 6, 8, 12, 15}},      {common::kMoon, 1, {4, 6, 8, 12, 15}},
      {common::kMercury, 4, {3, 5, 7, 10, 12}},   {common::kSun, 5, {3, 5, 7, 10, 13}},
      {common::kSaturn, 11, {2, 4, 6, 8, 10}},    {common::kMoon, 3, {2, 4, 6, 8, 11}},
      {common::kMercury, 12, {1, 3, 5, 6, 8}},    {common::kMars, 9, {1, 3, 5, 6, 8}},
      {common::kMars, 0, {1, 3, 5, 6, 8}},  // no readable house counts as cadent
  };
  for (const auto& c : cases)
    EXPECT_EQ(chart::ChurchOfLightBodyOrbs(c.body, c.house).byGroup, c.orbs) << c.body << " in " << c.house;
}

// The first pair is checked in both orders because the result must not depend on which body comes
// first.
TEST(ChurchOfLightTest, ThePairTakesTheLargerOrbOfEachGroup) {
  const ChurchOfLightOrbs sunIn10 = chart::ChurchOfLightBodyOrbs(common::kSun, 10);
  const ChurchOfLightOrbs moonIn3 = chart::ChurchOfLightBodyOrbs(common::kMoon, 3);
  EXPECT_EQ(chart::LargerOrbs(sunIn10, moonIn3).byGroup, (std::array<int, 5>{4, 6, 8, 12, 15}));
  EXPECT_EQ(chart::LargerOrbs(moonIn3, sunIn10).byGroup, (std::array<int, 5>{4, 6, 8, 12, 15}));
  // Neither set is larger throughout, so picking one whole set would fail here: 1 against 5 gives
  // 5, 9 against 1 gives 9, and so on for each group.
  const ChurchOfLightOrbs mixed = chart::LargerOrbs({{1, 9, 2, 9, 3}}, {{5, 1, 6, 2, 7}});
  EXPECT_EQ(mixed.byGroup, (std::array<int, 5>{5, 9, 6, 9, 7}));
}

// The five orbs serve, in order, semi-sextile and quincunx, semi-square and sesquisquare, sextile,
// square and trine, conjunction and opposition. A window leaves out its own bounds: with cadent
// orbs the square starts above 90 - 6 = 84. Trine (108..132) and sesquisquare (129..141) overlap
// for angularLight, so 130 itself goes to the trine and anything above it to the sesquisquare.
TEST(ChurchOfLightTest, ExclusiveWindowsFirstMatchAndThe130DegreeSplit) {
  const ChurchOfLightOrbs cadent = {{1, 3, 5, 6, 8}};          // Mercury in the 6th, Mars in the 9th
  const ChurchOfLightOrbs angularLight = {{4, 6, 8, 12, 15}};  // the Sun in the 10th
  const ChurchOfLightOrbs angle = {{3, 5, 7, 10, 12}};         // Ascendant or MC
  const struct {
    const char* what;
    ChurchOfLightOrbs orbs;
    double separation;
    // Code 1 means no aspect; the other codes each name one aspect, for example 5 the trine and 10
    // the sesquisquare.
    int code;
  } cases[] = {
      {"exactly 8 is no conjunction", cadent, 8, 1},
      {"just inside", cadent, 7.99, 2},
      {"semi-sextile bound 26", angularLight, 26, 1},
      {"semi-sextile bound 34", angularLight, 34, 1},
      {"inside 26..34", angularLight, 26.01, 8},
      {"inside at the top", angularLight, 33.99, 8},
      {"semi-square", angularLight, 50.9, 9},
      {"sextile", cadent, 55.5, 3},
      {"sextile bound", cadent, 55, 1},
      {"square bound", cadent, 84, 1},
      {"square", cadent, 84.01, 4},
      {"130 is a trine", angularLight, 130, 5},
      {"131 a sesquisquare though inside the trine window 108..132", angularLight, 131, 10},
      {"just above 130", angularLight, 130.01, 10},
      {"with the trine orb 10, 129 is a trine", angle, 129, 5},
      {"and 130 is neither", angle, 130, 1},
      {"quincunx", cadent, 150.9, 11},
      {"quincunx bound", cadent, 151, 1},
      {"opposition bound 180 - 8", cadent, 172, 1},
      {"opposition", cadent, 172.01, 6},
      {"opposition at 180", cadent, 180, 6},
      {"no nonagen or quintile", angularLight, 72, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chart::ClassifySeparation(c.separation, chart::ChurchOfLightRules(c.orbs)).code, c.code)
        << c.what;
}

// The house text is a row of ten-character cells, and a body's cell starts at 10 * (body - 1).
// Venus has a blank cell and yields 0, the value the orb table treats as cadent.
TEST(ChurchOfLightTest, HouseNumberFromTheHouseText) {
  common::ChartSet chart;
  chart.HousePlacementText = std::string(200, ' ');
  chart.HousePlacementText.replace(0, 10, "10TH HOUSE");
  chart.HousePlacementText.replace(10, 10, " 1ST HOUSE");
  EXPECT_EQ(chart::HouseOfBody(chart, common::kSun), 10);
  EXPECT_EQ(chart::HouseOfBody(chart, common::kMercury), 1);
  EXPECT_EQ(chart::HouseOfBody(chart, common::kVenus), 0);
}

// The Sun in the 10th and the Moon in the 3rd; the other ten bodies of the report all
// stand at 172 degrees in the 6th house, where they aspect neither of the two.
common::ChartSet LightsChart(double moonLongitude, double moonDeclination) {
  common::ChartSet chart;
  // The text is filled to full length first because replace() throws if its start lies past the
  // end; swapping ten characters for ten keeps the later cells in place.
  chart.HousePlacementText = std::string(200, ' ');
  for (int body : chart::kChurchOfLightBodies) {
    // 172 is 162 from the Sun at 10, between the quincunx window ending at 154 and the opposition
    // window starting at 165. From a Moon at 71.5 it is 100.5, just past the widest square window
    // in use, 80..100, so moving the Moon can bring in extra lines.
    chart.Longitudes[static_cast<std::size_t>(body)] = 172;
    chart.HousePlacementText.replace(10 * static_cast<std::size_t>(body - 1), 10, " 6TH HOUSE");
  }
  // The lights are set after the loop, which would otherwise overwrite them with 172 and the 6th
  // house.
  chart.Longitudes[common::kSun] = 10;
  chart.Declinations[common::kSun] = 10.0;
  chart.HousePlacementText.replace(0, 10, "10TH HOUSE");
  chart.Longitudes[common::kMoon] = moonLongitude;
  chart.Declinations[common::kMoon] = moonDeclination;
  chart.HousePlacementText.replace(90, 10, " 3RD HOUSE");
  return chart;
}

// The report's groups: the lines between the title and each closing blank line.
std::vector<std::vector<std::string>> Groups(const std::vector<std::string>& lines) {
  // One group is open from the start, and each blank line closes it by opening the next. The final
  // blank therefore leaves an empty group to drop; without that closing line, pop_back would
  // discard real output.
  std::vector<std::vector<std::string>> groups(1);
  for (std::size_t i = 3; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      groups.emplace_back();
    } else {
      groups.back().push_back(lines[i]);
    }
  }
  groups.pop_back();  // after the last closing blank line
  return groups;
}

TEST(ChurchOfLightTest, EveryAspectTwiceWithTheSignReversedAndTheParallelAfterIt) {
  const std::vector<std::string> lines = chart::ChurchOfLightLines(LightsChart(71.5, -10.4));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(14, ' ') + "Church of Light Aspects");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines.back(), "");
  const auto groups = Groups(lines);
  // This has to stop the test on failure, since the groups are indexed up to 11 below.
  ASSERT_EQ(groups.size(), 12u);
  const std::vector<std::string> sun = {"  SUN         sextile       MOON         1.5 degrees",
                                        "  SUN         Parallel      MOON         0.4 degrees"};
  const std::vector<std::string> moon = {"  MOON        sextile       SUN         -1.5 degrees",
                                         "  MOON        Parallel      SUN          0.4 degrees"};
  EXPECT_EQ(groups[0], sun);
  EXPECT_EQ(std::vector<std::string>(groups[9].begin(), groups[9].begin() + 2), moon);
  for (const std::string& line : groups[0]) {
    EXPECT_EQ(line.substr(10, 4), "    ");
    EXPECT_NE(line[14], ' ') << "the aspect name starts in column 15";
    EXPECT_EQ(line.substr(28, 4), "MOON") << "the second body in column 29";
  }
  // front() needs a line in each group; the ten bodies sharing 172 degrees are conjunct one
  // another, which supplies it.
  EXPECT_EQ(groups[10].front().substr(2, 8), "ASC     ");
  EXPECT_EQ(groups[11].front().substr(2, 8), "MC      ");
}

// The separation is 60.04, so the deviation of 0.04 rounds to 0.0, and the Moon's side must not
// show "-0.0". Declinations 10.0 and 11.0 differ by exactly 1, which is already too much for a
// parallel; comparing the Sun's whole group proves that no such line appears.
TEST(ChurchOfLightTest, AZeroDeviationPrintsWithoutASignAndAParallelNeedsLessThanOneDegree) {
  const std::vector<std::string> lines = chart::ChurchOfLightLines(LightsChart(70.04, -11.0));
  const auto groups = Groups(lines);
  ASSERT_EQ(groups.size(), 12u);
  EXPECT_EQ(groups[0], std::vector<std::string>{"  SUN         sextile       MOON         0.0 degrees"});
  EXPECT_EQ(groups[9].front(), "  MOON        sextile       SUN          0.0 degrees") << "-0.04 prints 0.0";
}

}  // namespace
