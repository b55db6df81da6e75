// The harmony and discord rules of the comparison, row by row.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/ChartTypes.h"
#include "comparison/HarmonyRules.h"

namespace {

using namespace comparison;
using namespace common;

constexpr int kConj = 2, kSextile = 3, kSquare = 4, kOpp = 6, kSemiSextile = 8, kQuincunx = 11;

// The amounts written as "+x" for harmony and "-x" for discord, in the order applied.
std::string Describe(const RuleAmounts& amounts) {
  std::ostringstream text;
  for (const RuleAmount& r : amounts) text << (r.effect == Effect::Harmony ? "+" : "-") << r.amount << " ";
  return text.str();
}

struct Settings {
  float rule238;
  bool dayList;
  bool beneficsMalefics;
  operator RuleSettings() const { return {rule238, dayList, beneficsMalefics}; }
};
constexpr Settings kOff{2, false, false};  // the shipped opposition rule, no benefics
constexpr Settings kOn{2, false, true};

TEST(ComparisonRulesTest, AspectRulesByCodePairAndBenefic) {
  // Scores of 8 keep every share exact.
  const struct {
    int a;
    int b;
    int code;
    Settings settings;
    const char* amounts;
  } cases[] = {
      {kSun, kMercury, kSextile, kOff, "+8 "},
      {kMercury, kUranus, kQuincunx, kOff, ""},
      {kSun, kSun, kConj, kOff, ""},
      {kSun, kJupiter, kConj, kOn, "+4 +4 "},  // conjunction half, Jupiter half
      {kMoon, kSun, kConj, kOff, "+8 "},       // pair rules match either order
      {kVenus, kMoon, kConj, kOff, "+4 "},
      {kVenus, kSun, kConj, kOff, "+8 "},
      {kSaturn, kMars, kConj, kOff, "-4 "},
      {kMars, kPluto, kConj, kOff, "-4 "},
      {kPluto, kSaturn, kConj, kOff, "-4 "},
      {kAscendant, kPluto, kConj, kOff, "-4 "},
      {kSaturn, kAscendant, kConj, kOff, "-4 "},
      {kMars, kMars, kSquare, kOn, "-8 -2 "},  // a body with itself gets its row once
      {kVenus, kNeptune, kSemiSextile, kOn, "+8 +2 "},
      {kVenus, kNeptune, kConj, kOn, ""},  // Venus spared with an outer planet
      {kVenus, kNeptune, kConj, {1, false, true}, "+2 "},
      {kJupiter, kJupiter, kConj, kOn, ""},
      {kJupiter, kJupiter, kConj, {2, true, true}, "+4 "},
      {kSaturn, kSaturn, kConj, kOn, ""},
      {kSaturn, kSaturn, kConj, {2, true, true}, "-4 "},
      {kJupiter, kJupiter, kSextile, kOn, "+8 +4 "},
      {kVenus, kSaturn, kSquare, kOn, "-8 +2 -4 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(AspectRules(c.a, c.b, c.code, 8, c.settings)), c.amounts)
        << "bodies " << c.a << " and " << c.b << ", code " << c.code;
  }
}

TEST(ComparisonRulesTest, OppositionsFollowTheOppositionOption) {
  const struct {
    int a;
    int b;
    Settings settings;
    const char* amounts;
  } cases[] = {
      {kVenus, kPluto, {0, false, true}, ""},        // no opposition rule at all
      {kVenus, kPluto, {2, false, true}, "-8 "},     // Pluto row; Venus spared
      {kVenus, kPluto, {1, false, true}, "-8 +2 "},  // every opposition discord; Venus not spared
      {kVenus, kUranus, {2, true, true}, "-8 "},     // a day list: discord, Venus still spared
      {kSun, kMoon, {2, false, false}, "+4 "},
      {kSun, kMoon, {0.5f, false, false}, "+4 "},  // any other value reads the table
      {kSun, kMoon, {-1, false, false}, "+4 "},
      {kSun, kMoon, {1, false, false}, "-8 "},
      {kMars, kMars, kOff, "-8 "},
      {kMars, kPluto, kOff, "-8 "},    // counted under Mars only
      {kPluto, kSaturn, kOff, "-8 "},  // counted under Saturn only
      {kMars, kJupiter, kOff, ""},
      {kMars, kVenus, kOff, ""},
      {kSaturn, kAscendant, kOff, ""},
      {kMidheaven, kPluto, kOff, "-8 "},
      {kSaturn, kSaturn, kOff, "-0 "},  // Saturn's row with no amount
      {kSaturn, kSaturn, kOn, "-0 -4 "},
      {kSaturn, kVenus, kOn, "-8 +2 -4 "},
      {kSun, kVenus, kOff, "+4 "},
      {kAscendant, kSun, kOff, "+4 "},
      {kMoon, kAscendant, kOff, "+4 "},
      {kMoon, kVenus, kOff, "+4 "},
      {kVenus, kAscendant, kOff, "+4 "},
      {kMercury, kVenus, kOff, "+2 "},
      {kJupiter, kVenus, kOff, "+8 "},
      {kJupiter, kVenus, kOn, "+8 +4 +2 "},
      {kAscendant, kJupiter, kOff, "+4 "},
      {kSun, kMercury, kOff, ""},
      {kMidheaven, kChiron, kOff, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(AspectRules(c.a, c.b, kOpp, 8, c.settings)), c.amounts)
        << "bodies " << c.a << " and " << c.b << ", option " << c.settings.rule238;
  }
}

TEST(ComparisonRulesTest, ParallelsHaveOnlyTheBeneficAndMaleficRows) {
  const struct {
    int a;
    int b;
    int aspectCode;
    Settings settings;
    const char* amounts;
  } cases[] = {
      {kJupiter, kVenus, 1, kOff, ""},
      {kJupiter, kVenus, 1, kOn, "+4 +2 "},
      {kJupiter, kJupiter, kConj, kOn, ""},
      {kJupiter, kJupiter, 1, kOn, "+4 "},
      {kJupiter, kJupiter, kConj, {2, true, true}, "+4 "},
      {kSaturn, kSaturn, kConj, kOn, ""},
      {kSaturn, kSaturn, 5, kOn, "-4 "},
      {kVenus, kPluto, kConj, {1, false, true}, ""},  // the opposition option plays no part
      {kVenus, kMars, 1, kOn, "+2 -2 "},
      {kSun, kMoon, 1, kOn, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(ParallelRules(c.a, c.b, c.aspectCode, 8, c.settings)), c.amounts)
        << "bodies " << c.a << " and " << c.b;
  }
  RuleAmounts jupiterVenus = ParallelRules(kJupiter, kVenus, 1, 8, kOn);
  EXPECT_DOUBLE_EQ(jupiterVenus.Net(), 6);
}

}  // namespace
