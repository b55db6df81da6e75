#pragma once
// The Church of Light aspects of the natal chart: orbs that depend on the house a
// body stands in and on whether it is a light, the larger orb of the pair applying.

#include <array>
#include <string>
#include <vector>

#include "chart/AspectClassifier.h"
#include "common/ChartTypes.h"

class App;

namespace chart {

// The bodies of the report, in its order: Sun to Pluto, Moon, Ascendant, MC.
inline constexpr std::array<int, 12> kChurchOfLightBodies = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15};

// A body's orbs for the aspect groups 30 and 150, 45 and 135, 60, 90 and 120, 0 and 180.
struct ChurchOfLightOrbs {
  std::array<int, 5> byGroup{};
};

// The orbs of a body standing in the given house (1 to 12; any other number counts as
// cadent): the Ascendant and the MC have one set in every house, the Sun and the Moon
// wider sets than the other bodies.
ChurchOfLightOrbs ChurchOfLightBodyOrbs(int body, int house);

// The pair's orbs: group by group, the larger of the two.
ChurchOfLightOrbs LargerOrbs(const ChurchOfLightOrbs& a, const ChurchOfLightOrbs& b);

// The windows of a pair, bounds excluded, the first matching one winning: conjunction,
// semi-sextile, semi-square, sextile, square, trine up to 130 degrees, sesquisquare
// beyond 130, quincunx, opposition.
AspectRuleTable ChurchOfLightRules(const ChurchOfLightOrbs& orbs);

// The house number of a body, from the first two characters of its field in the
// chart's house text.
int HouseOfBody(const common::ChartSet& chart, int body);

// The title, then for each body of the report a group of the aspect and parallel lines
// it makes with each other body, closed by a blank line.
std::vector<std::string> ChurchOfLightLines(const common::ChartSet& natal);

// The report of the natal chart, appended to the report buffers.
void PrintChurchOfLightAspects(App& app);

}  // namespace chart
