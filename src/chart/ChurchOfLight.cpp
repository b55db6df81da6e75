/*
 * Turns the natal longitudes, declinations and house text into report lines of aspects and
 * parallels. A body's house number picks its orb set, the two sets of a pair are merged, and the
 * merged set makes the windows its separation is tested against. Both loops run over the same
 * twelve bodies, so a pair is worked out twice and can appear under each of its bodies. Nothing
 * here computes positions or houses, so the natal chart must already hold them.
 */
#include "chart/ChurchOfLight.h"

#include <algorithm>
#include <cstddef>

#include "app/App.h"
#include "chart/AngleMath.h"
#include "chart/AspectText.h"
#include "chart/PairScoring.h"
#include "common/AspectCodes.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "shell/ReportOutput.h"

namespace chart {

namespace {

AspectRule Window(int code, int orb, WindowReach reach = WindowReach::Both) {
  AspectRule rule;
  rule.code = code;
  rule.orb = static_cast<float>(orb);
  rule.reach = reach;
  return rule;
}

}  // namespace

// The angles are settled before the house is looked at, so their house has no effect on the
// result. For the Sun or Moon the conjunction and opposition orb falls from 15 to 13 to 11 between
// angular and cadent houses.
ChurchOfLightOrbs ChurchOfLightBodyOrbs(int body, int house) {
  constexpr ChurchOfLightOrbs kAngle = {{3, 5, 7, 10, 12}};
  if (body == common::kAscendant || body == common::kMidheaven) return kAngle;
  const bool light = body == common::kSun || body == common::kMoon;
  switch (ClassOfHouse(house)) {
    case HouseClass::Angular:
      return light ? ChurchOfLightOrbs{{4, 6, 8, 12, 15}} : ChurchOfLightOrbs{{3, 5, 7, 10, 12}};
    case HouseClass::Succedent:
      return light ? ChurchOfLightOrbs{{3, 5, 7, 10, 13}} : ChurchOfLightOrbs{{2, 4, 6, 8, 10}};
    case HouseClass::Cadent:
    case HouseClass::None:
      break;
  }
  return light ? ChurchOfLightOrbs{{2, 4, 6, 8, 11}} : ChurchOfLightOrbs{{1, 3, 5, 6, 8}};
}

// The result does not depend on the order of the pair, so both listings of a pair use the same
// orbs.
ChurchOfLightOrbs LargerOrbs(const ChurchOfLightOrbs& a, const ChurchOfLightOrbs& b) {
  ChurchOfLightOrbs larger;
  for (std::size_t g = 0; g < larger.byGroup.size(); ++g)
    larger.byGroup[g] = std::max(a.byGroup[g], b.byGroup[g]);
  return larger;
}

AspectRuleTable ChurchOfLightRules(const ChurchOfLightOrbs& orbs) {
  const auto [o1, o2, o3, o4, o5] = orbs.byGroup;
  // With the widest orbs the trine would reach 120 + 12 = 132 while the sesquisquare would start
  // at 135 - 6 = 129. The split at 130 settles that overlap: 129.5 is a trine, 131 a sesquisquare.
  AspectRule trine = Window(AspectCode::Trine, o4);
  trine.atMost = 130;
  AspectRule sesquisquare = Window(AspectCode::Sesquisquare, o2);
  sesquisquare.above = 130;
  AspectRuleTable table;
  table.winner = WinningMatch::First;
  table.boundsIncluded = false;
  table.rules = {Window(AspectCode::Conjunction, o5, WindowReach::OpenBelow),
                 Window(AspectCode::SemiSextile, o1),
                 Window(AspectCode::SemiSquare, o2),
                 Window(AspectCode::Sextile, o3),
                 Window(AspectCode::Square, o4),
                 trine,
                 sesquisquare,
                 Window(AspectCode::Quincunx, o1),
                 Window(AspectCode::Opposition, o5, WindowReach::OpenAbove)};
  return table;
}

int HouseOfBody(const common::ChartSet& chart, int body) {
  // Fields are ten characters wide and bodies count from 1, so body 14 starts at offset 130. The
  // size test is needed because substr throws when the start lies beyond the end.
  const std::size_t start = 10 * static_cast<std::size_t>(body - 1);
  const std::string field =
      start < chart.HousePlacementText.size() ? chart.HousePlacementText.substr(start, 2) : "";
  return static_cast<int>(common::LeadingNumber(field));
}

std::vector<std::string> ChurchOfLightLines(const common::ChartSet& natal) {
  std::vector<std::string> lines = {"", std::string(14, ' ') + "Church of Light Aspects", ""};
  for (int b : kChurchOfLightBodies) {
    const std::size_t bi = static_cast<std::size_t>(b);
    const ChurchOfLightOrbs orbsOfB = ChurchOfLightBodyOrbs(b, HouseOfBody(natal, b));
    for (int a : kChurchOfLightBodies) {
      if (a == b) continue;
      const std::size_t ai = static_cast<std::size_t>(a);
      const ChurchOfLightOrbs orbs = LargerOrbs(orbsOfB, ChurchOfLightBodyOrbs(a, HouseOfBody(natal, a)));
      const double difference = natal.Longitudes[bi] - natal.Longitudes[ai];
      const AspectMatch match = ClassifySeparation(FoldedSeparation(difference, 0), ChurchOfLightRules(orbs));
      if (match.code != AspectCode::None) {
        const double deviation = ReversesOrbSign(difference) ? -match.deviation : match.deviation;
        lines.push_back(AspectListLine(b, match.code, a, deviation));
      }
      // Parallels are tested whether or not an aspect was found, so a pair can add two lines, one
      // or none.
      const double p = ParallelGap(natal.Declinations[bi], natal.Declinations[ai]);
      if (p < 1) {
        lines.push_back("  " + std::string(ShortBodyName(b)) + "    Parallel      " +
                        std::string(ShortBodyName(a)) + "     " + common::FormatNumber(p, "0.0") +
                        " degrees");
      }
    }
    lines.push_back("");
  }
  return lines;
}

void PrintChurchOfLightAspects(App& app) {
  shell::AppendReportLines(app, ChurchOfLightLines(app.chart.NatalChart));
}

}  // namespace chart
