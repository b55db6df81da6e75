// The single-chart cosmodynes engine on hand-made charts: aspect and parallel scores,
// pair rules, dignities, receptions, house-position power, signs and houses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "chart/HousePlacement.h"
#include "common/ReceptionSignSets.h"
#include "cosmodynes/DignityRules.h"
#include "cosmodynes/Engine.h"

namespace {

using namespace cosmodynes;
using namespace common;

// Equal houses of 30 degrees from the Ascendant, cusps in MC-first order.
ChartSet EqualHouseChart(double ascendant) {
  ChartSet chart;
  for (int h = 1; h <= 12; ++h) {
    // Slot 1 holds the cusp of house 10, so houses 1 to 9 go to slots 4 to 12 and houses 10 to 12
    // to slots 1 to 3. House 1 lands in slot 4, house 12 in slot 3.
    const int slot = h <= 9 ? h + 3 : h - 9;
    chart.Cusps[static_cast<std::size_t>(slot)] = std::fmod(ascendant + 30.0 * (h - 1), 360.0);
  }
  // The angles are stored twice, as cusps and as points. The engine scores them as points, so both
  // copies have to agree: with the Ascendant at 10 the Midheaven point is 280, the same as the
  // cusp of house 10.
  chart.Longitudes[kAscendant] = ascendant;
  chart.Longitudes[kMidheaven] = std::fmod(ascendant + 270.0, 360.0);
  return chart;
}

// The text holds 10 characters per body, starting with body 1 at offset 0, and the house number is
// right-aligned in the first two. Two characters replace two, so the fields of the later bodies do
// not shift.
void PlaceInHouse(ChartSet& chart, int body, int house) {
  std::string field = (house < 10 ? " " : "") + std::to_string(house);
  chart.HousePlacementText.replace(static_cast<std::size_t>(body - 1) * 10, 2, field);
}

// The house is written as given and is not worked out from the longitude. A test can therefore
// make a point angular, and so choose its orbs and weights, without moving it.
void Place(ChartSet& chart, int body, double longitude, int house, double declination) {
  chart.Longitudes[static_cast<std::size_t>(body)] = longitude;
  chart.Declinations[static_cast<std::size_t>(body)] = declination;
  PlaceInHouse(chart, body, house);
}

// Every planet, node and Chiron at 200 degrees in house 3, declinations far apart from
// each other and from 0..5: the points under test, placed afterwards, meet none of them.
ChartSet QuietChart() {
  ChartSet chart = EqualHouseChart(0);
  for (int k = 1; k <= 13; ++k) Place(chart, k, 200, 3, 20 + 2.0 * k);
  return chart;
}

CosmodynesOptions Natal(bool benefics = false) {
  CosmodynesOptions options;
  // Option 0 keeps the Ascendant and the Midheaven out of the aspect pairs, so the fixed angles of
  // the equal-house chart add nothing to the points under test.
  options.AnglesOption = 0;
  options.BeneficsMalefics = benefics;
  return options;
}

// ---- Aspects and parallels ----------------------------------------------------------

TEST(AspectCosmodynes, SunMarsSquareWithMaleficShare) {
  ChartSet chart = QuietChart();
  Place(chart, kSun, 0, 10, 0);
  // The declinations 0 and 5 are too far apart for a parallel, so the whole power comes from the
  // square.
  Place(chart, kMars, 93, 3, 5);
  CosmodynesResults r{};
  CalcAspectCosmodynes(chart, Natal(true), r);
  // Pair values are the Sun's (angular light): square weight 12, deviation 3.
  EXPECT_DOUBLE_EQ(r.BodyAspectPower[kSun], 9);
  // Both points of a pair receive the full score; it is not divided between them.
  EXPECT_DOUBLE_EQ(r.BodyAspectPower[kMars], 9);
  EXPECT_DOUBLE_EQ(r.BodyDiscord[kSun], 11.25);  // 9 + 9 / 4 for Mars in the pair
  EXPECT_DOUBLE_EQ(r.BodyDiscord[kMars], 11.25);
  EXPECT_DOUBLE_EQ(r.BodyHarmony[kSun], 0);
  EXPECT_FLOAT_EQ(r.AspectStrengthGrid[kSun][kMars], 9.0f);
  EXPECT_FLOAT_EQ(r.AspectStrengthGrid[kMars][kSun], -11.25f);
}

TEST(AspectCosmodynes, SquareAtTheLowerEdgeOfItsWindow) {
  // Mercury in house 1 brings the plain angular orbs with the lights' weights: square
  // orb 10, weight 12; Mars in house 3 has nothing larger. At 80 degrees the square's
  // window is just reached, 10 short of exact, so the weight above the orb is left.
  ChartSet chart = QuietChart();
  Place(chart, kMercury, 0, 1, 0);
  Place(chart, kMars, 80, 3, 5);
  CosmodynesResults r{};
  CalcAspectCosmodynes(chart, Natal(), r);
  // Mars at 80 is exactly trine the quiet points at 200, so its own totals can hold more than this
  // square. Mercury, 160 degrees from them, and the two cells of the pair show the square alone:
  // 12 - 10 = 2.
  EXPECT_DOUBLE_EQ(r.BodyAspectPower[kMercury], 2);
  EXPECT_DOUBLE_EQ(r.BodyDiscord[kMercury], 2);
  EXPECT_DOUBLE_EQ(r.BodyHarmony[kMercury], 0);
  EXPECT_FLOAT_EQ(r.AspectStrengthGrid[kMercury][kMars], 2.0f);
  EXPECT_FLOAT_EQ(r.AspectStrengthGrid[kMars][kMercury], -2.0f);
}

TEST(AspectCosmodynes, TrineAndSesquisquareSplitAt130Degrees) {
  // A light in an angular house: trine orb 12, sesquisquare orb 6, both windows hold 130
  // and 131; the split decides.
  struct Case {
    double separation;
    double harmony;
    double discord;
  };
  // At 130 the trine counts, 10 from exact: 12 - 10 = 2 harmony. At 131 the sesquisquare takes
  // over, 4 from exact: 6 - 4 = 2 discord, where a trine would have left 1 harmony. The cases at
  // 126 and 133 lie clearly on either side: 12 - 6 = 6 and 6 - 2 = 4.
  for (const Case& c : {Case{130, 2, 0}, Case{131, 0, 2}, Case{126, 6, 0}, Case{133, 0, 4}}) {
    SCOPED_TRACE(c.separation);
    ChartSet chart = QuietChart();
    Place(chart, kSun, 0, 10, 0);
    Place(chart, kJupiter, c.separation, 3, 5);
    CosmodynesResults r{};
    CalcAspectCosmodynes(chart, Natal(), r);
    EXPECT_DOUBLE_EQ(r.BodyHarmony[kJupiter], c.harmony);
    EXPECT_DOUBLE_EQ(r.BodyDiscord[kJupiter], c.discord);
    EXPECT_DOUBLE_EQ(r.BodyAspectPower[kSun], c.harmony + c.discord);
    EXPECT_FLOAT_EQ(r.AspectStrengthGrid[kJupiter][kSun], static_cast<float>(c.harmony - c.discord));
  }
}

TEST(AspectCosmodynes, ParallelsByDeclinationMagnitude) {
  struct Case {
    double sunDeclination;
    double marsDeclination;
    bool benefics;
    double power;
    double marsDiscord;
  };
  // Pair parallel weight 15 (the Sun, a light in an angular house).
  const Case cases[] = {
      {0, 1, false, 0, 0},        // d exactly 1: no parallel
      {10, -10, false, 15, 0},    // contra-parallel, d = 0: full weight
      {10, 10.5, false, 7.5, 0},  // half weight
      {10, -10, true, 15, 3.75},  // Mars's malefic share of p
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marsDeclination);
    ChartSet chart = QuietChart();
    // At their usual 200 degrees the other points would be exactly opposite Mars at 20, and Mars's
    // totals would no longer show the parallel alone. At 160 they stand 140 from Mars and 160 from
    // the Sun.
    for (int k = 1; k <= 13; ++k) Place(chart, k, 160, 3, 30 + 2.0 * k);
    Place(chart, kSun, 0, 10, c.sunDeclination);
    Place(chart, kMars, 20, 3, c.marsDeclination);  // no aspect at 20 degrees
    CosmodynesResults r{};
    CalcAspectCosmodynes(chart, Natal(c.benefics), r);
    EXPECT_DOUBLE_EQ(r.BodyAspectPower[kSun], c.power);
    EXPECT_DOUBLE_EQ(r.BodyAspectPower[kMars], c.power);
    EXPECT_DOUBLE_EQ(r.BodyDiscord[kMars], c.marsDiscord);
    EXPECT_DOUBLE_EQ(r.BodyHarmony[kMars], 0);
    // A parallel gives power but no harmony or discord of its own. The lower cell therefore stays
    // 0 until the malefic share is switched on, when Mars adds a quarter of the 15, stored as
    // -3.75.
    EXPECT_FLOAT_EQ(r.AspectStrengthGrid[kSun][kMars], static_cast<float>(c.power));
    EXPECT_FLOAT_EQ(r.AspectStrengthGrid[kMars][kSun], static_cast<float>(-c.marsDiscord));
  }
}

// The pair's own cells: power above the diagonal, harmony less discord below it.
TEST(AspectCosmodynes, ConjunctionAndOppositionRulesByMode) {
  struct Case {
    const char* name;
    bool relationship;
    int a;
    int b;
    double separation;
    double power;
    double net;
  };
  // Every point angular; the Sun or the Moon in a pair gives weight 15, others 12.
  const Case cases[] = {
      {"natal Sun-Moon conjunction", false, kSun, kMoon, 0, 15, 0},
      {"natal Sun-Moon opposition", false, kSun, kMoon, 180, 15, -15},
      {"natal Venus-Mars conjunction", false, kVenus, kMars, 2, 10, 0},
      {"relationship Sun-Mars conjunction", true, kSun, kMars, 0, 15, -15},
      {"relationship Venus-Mars conjunction", true, kVenus, kMars, 0, 12, 0},
      {"relationship Jupiter-Moon conjunction", true, kJupiter, kMoon, 0, 15, 15},
      {"relationship Jupiter-Moon opposition", true, kJupiter, kMoon, 180, 15, -15},
      {"relationship Mercury-Venus opposition", true, kMercury, kVenus, 180, 15, 15},
      {"relationship Saturn-Pluto conjunction", true, kSaturn, kPluto, 0, 12, -12},
      {"relationship Uranus-Pluto skipped", true, kUranus, kPluto, 0, 0, 0},
      {"relationship Mars-Ascendant conjunction", true, kMars, kAscendant, 0, 12, 0},
      {"relationship Sun-Ascendant conjunction", true, kSun, kAscendant, 0, 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartSet chart = EqualHouseChart(0);
    for (int k = 1; k <= 13; ++k) Place(chart, k, 300 - 7.0 * k, 10, 30 + 2.0 * k);
    // The first point of each case has the lower number (the Moon is point 10, after the other
    // planets), so cell [a][b] lies in the power half of the grid and [b][a] in the harmony half.
    // A case with the points swapped would read the wrong halves.
    Place(chart, c.a, 100, 10, 5);
    Place(chart, c.b, 100 + c.separation, 10, 5);  // same declination: the parallel counts too
    CosmodynesOptions options;
    options.AnglesOption = 1;
    options.RelationshipMode = c.relationship;
    options.BeneficsMalefics = true;  // only the natal cases would feel it; none has a benefic
    if (c.a == kVenus || c.b == kVenus) options.BeneficsMalefics = false;
    CosmodynesResults r{};
    CalcAspectCosmodynes(chart, options, r);
    // Equal declinations give the full parallel weight: 15 with the Sun, the Moon or Mercury in
    // the pair, 12 otherwise. The natal Venus-Mars conjunction thus shows 10 + 12 = 22. A
    // relationship run skips Uranus-Pluto altogether, so there even the parallel is missing and
    // the cell is 0.
    const double parallel = c.power == 0 ? 0 : (c.a == kSun || c.a == kMercury || c.b == kMoon ? 15 : 12);
    EXPECT_FLOAT_EQ(r.AspectStrengthGrid[c.a][c.b], static_cast<float>(c.power + parallel));
    // The parallel raises only the power, so the net is that of the conjunction or opposition
    // alone.
    EXPECT_FLOAT_EQ(r.AspectStrengthGrid[c.b][c.a], static_cast<float>(c.net));
  }
}

// The two grid cells of one pair, both points angular, declinations 10 degrees apart
// (no parallel); the other points stand where they meet neither.
std::pair<float, float> PairCells(int a, int b, double separation, const CosmodynesOptions& options) {
  ChartSet chart = EqualHouseChart(0);
  for (int k = 1; k <= 13; ++k) Place(chart, k, 300 - 7.0 * k, 10, 30 + 2.0 * k);
  Place(chart, a, 100, 10, 0);
  Place(chart, b, 100 + separation, 10, 10);
  CosmodynesResults r{};
  CalcAspectCosmodynes(chart, options, r);
  // The cells belong to this one pair, while the body totals add up whatever each point meets in
  // the chart. That is why the callers compare cells.
  return {r.AspectStrengthGrid[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)],
          r.AspectStrengthGrid[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)]};
}

TEST(AspectCosmodynes, PairWeightsBeneficsAndMalefics) {
  struct Case {
    const char* name;
    bool relationship;
    bool benefics;
    int a;
    int b;
    double separation;
    double power;
    double net;
  };
  // Angular points: orbs and weights 3, 5, 7, 10, 12; the Sun and the Moon 4, 6, 8, 12, 15.
  const Case cases[] = {
      {"Sun-Jupiter trine", false, false, kSun, kJupiter, 120, 12, 12},
      {"Sun-Jupiter trine, Jupiter's half", false, true, kSun, kJupiter, 120, 12, 18},
      {"Venus-Jupiter trine, both shares", false, true, kVenus, kJupiter, 123, 7, 7 + 3.5 + 1.75},
      {"Mars-Saturn square, both shares", false, true, kMars, kSaturn, 90, 10, -17.5},
      {"Jupiter-Saturn sextile, shares cancel", false, true, kJupiter, kSaturn, 60, 7, 7},
      {"Saturn quincunx: power and Saturn's half", false, true, kSaturn, kUranus, 150, 3, -1.5},
      {"relationship ignores the box", true, true, kSun, kJupiter, 120, 12, 12},
      // Mercury: the plain orbs with the lights' weights.
      {"Mercury-Venus conjunction at 7", false, false, kMercury, kVenus, 7, 8, 0},
      {"Mercury-Venus square at 100", false, false, kMercury, kVenus, 100, 2, -2},
      {"conjunction at its orb's edge", false, false, kVenus, kMars, 12, 0, 0},
      {"opposition at its orb's edge", false, false, kVenus, kMars, 168, 0, 0},
      {"Venus-Mars beyond the opposition orb", false, false, kVenus, kMars, 167.9, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CosmodynesOptions options;
    options.AnglesOption = 1;
    options.RelationshipMode = c.relationship;
    options.BeneficsMalefics = c.benefics;
    // The shares are taken from the power left after the deviation, not from the full weight.
    // Venus-Jupiter at 123 degrees leaves 10 - 3 = 7; Jupiter adds half of it, 3.5, and Venus a
    // quarter, 1.75, for a net of 12.25. Mars and Saturn do the same on the discord side: 10 + 2.5
    // + 5 = 17.5.
    const auto [power, net] = PairCells(c.a, c.b, c.separation, options);
    EXPECT_FLOAT_EQ(power, static_cast<float>(c.power));
    EXPECT_FLOAT_EQ(net, static_cast<float>(c.net));
  }
}

TEST(AspectCosmodynes, RelationshipRunsLeaveOutTheMC) {
  CosmodynesOptions options;
  options.AnglesOption = 2;
  EXPECT_FLOAT_EQ(PairCells(kSun, kMidheaven, 0, options).first, 15.0f);
  // AnglesOption is still 2 here, so the mode alone removes the Midheaven. The Ascendant keeps its
  // full conjunction weight of 15.
  options.RelationshipMode = true;
  EXPECT_FLOAT_EQ(PairCells(kSun, kMidheaven, 0, options).first, 0.0f);
  EXPECT_FLOAT_EQ(PairCells(kSun, kAscendant, 0, options).first, 15.0f);
}

TEST(AspectCosmodynes, AnglesAndChironThatTakeNoPart) {
  ChartSet chart = QuietChart();
  Place(chart, kChiron, 0, 10, 0);
  chart.Longitudes[kAscendant] = 200;  // conjunct everything, but not scored
  chart.Declinations[kAscendant] = 0;
  CosmodynesResults r{};
  CalcAspectCosmodynes(chart, Natal(), r);
  EXPECT_DOUBLE_EQ(r.BodyAspectPower[kChiron], 0);
  // An angle left out of the aspects is given a fixed 15 instead of a sum, even though this
  // Ascendant is conjunct the points at 200. An unused Chiron and the nodes get 0.
  EXPECT_DOUBLE_EQ(r.BodyAspectPower[kAscendant], 15);
  EXPECT_DOUBLE_EQ(r.BodyAspectPower[kMidheaven], 15);
  EXPECT_DOUBLE_EQ(r.BodyAspectPower[kNorthNode], 0);
  // The fixed 15 is not the result of a pair, so it must not appear in the grid.
  for (int k = 0; k < kPointSlots; ++k) {
    EXPECT_EQ(r.AspectStrengthGrid[kChiron][static_cast<std::size_t>(k)], 0.0f);
    EXPECT_EQ(r.AspectStrengthGrid[kAscendant][static_cast<std::size_t>(k)], 0.0f);
  }
}

// ---- Dignities and receptions -------------------------------------------------------

TEST(DignityScores, SignTable) {
  struct Case {
    int planet;
    double longitude;
    double harmony;
    double discord;
  };
  // A sign includes its first degree and excludes its last: the Sun at 120.0 is in Leo and gains
  // 2, while at 119.99 it is still in Cancer and gains nothing. 359.99 is still Pisces, and 0 is
  // Aries.
  const Case cases[] = {{kSun, 120.0, 2, 0},   {kSun, 119.99, 0, 0},    {kMercury, 65, 2, 0},
                        {kMercury, 160, 2, 0}, {kMercury, 310, 3, 0},   {kMercury, 130, 0, 3},
                        {kMercury, 40, 0, 1},  {kMoon, 225.0, 0, 3},    {kMoon, 340, 1, 0},
                        {kSaturn, 130, 0, 2},  {kUranus, 190, 1, 0},    {kPluto, 190, 0, 1},
                        {kVenus, 0, 0, 2},     {kJupiter, 359.99, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.planet << " at " << c.longitude);
    ChartSet chart;
    chart.Longitudes[static_cast<std::size_t>(c.planet)] = c.longitude;
    CosmodynesResults r{};
    r.BodyHarmony[static_cast<std::size_t>(c.planet)] = 12.5;  // dignity adds on top
    AddDignityScores(chart, r);
    EXPECT_DOUBLE_EQ(r.BodyHarmony[static_cast<std::size_t>(c.planet)], 12.5 + c.harmony);
    EXPECT_DOUBLE_EQ(r.BodyDiscord[static_cast<std::size_t>(c.planet)], c.discord);
    // Dignities belong to the ten planets; the nodes, Chiron and the angles have none.
    for (int k = 11; k <= 15; ++k) {
      EXPECT_EQ(r.BodyHarmony[static_cast<std::size_t>(k)], 0);
      EXPECT_EQ(r.BodyDiscord[static_cast<std::size_t>(k)], 0);
    }
  }
}

TEST(DignityScores, AgreeWithReceptionSignsAndOpposeThemselves) {
  for (int planet = 1; planet <= 10; ++planet) {
    for (int sign = 1; sign <= 12; ++sign) {
      SCOPED_TRACE(testing::Message() << planet << " in " << sign);
      const int amount = DignityAmount(planet, sign);
      // The dignity amounts and the reception signs are looked up separately, so a change to one
      // needs the matching change to the other: a planet's reception signs are those where its
      // amount is 2 or 3.
      EXPECT_EQ(amount >= 2, IsReceptionSign(planet, sign));
      // The formula gives the opposite sign in 1 to 12: sign 1 gives 7, sign 12 gives 17 % 12 + 1
      // = 6. A gain in one sign is an equal loss in the opposite one.
      EXPECT_EQ(DignityAmount(planet, (sign + 5) % 12 + 1), -amount);
    }
  }
}

TEST(MutualReceptionHarmony, PairsOfSigns) {
  struct Placement {
    int planet;
    double longitude;
  };
  struct Case {
    const char* name;
    std::vector<Placement> planets;
    std::vector<double> harmony;  // in the order of planets
  };
  // Two planets receive each other when each stands in a reception sign of the other, and both
  // then gain 5. Sharing a sign can be enough, as for the Sun and Mars in Aries. One direction
  // alone gives nothing: the Sun in Cancer is in the Moon's sign, but the Moon there is not in one
  // of the Sun's. Pairs add up, so the Sun with three partners gets 15.
  const Case cases[] = {
      {"Sun in Cancer, Moon in Leo", {{kSun, 95}, {kMoon, 130}}, {5, 5}},
      {"Sun in Taurus, Moon in Aries", {{kSun, 40}, {kMoon, 10}}, {5, 5}},
      {"Sun and Moon in Cancer", {{kSun, 95}, {kMoon, 100}}, {0, 0}},
      {"Sun and Mars in Aries", {{kSun, 5}, {kMars, 20}}, {5, 5}},
      {"Sun in Pisces with three partners",
       {{kSun, 340}, {kVenus, 10}, {kJupiter, 130}, {kNeptune, 20}},
       {15, 5, 5, 5}},
      {"Mercury in Aquarius, Uranus in Virgo", {{kMercury, 310}, {kUranus, 160}}, {5, 5}},
      {"Saturn in Aries, Mars in Libra", {{kSaturn, 10}, {kMars, 190}}, {5, 5}},
      {"Saturn in Aries, Mars in Cancer", {{kSaturn, 10}, {kMars, 100}}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartSet chart;
    for (int k = 1; k <= 10; ++k) chart.Longitudes[static_cast<std::size_t>(k)] = -1;  // in no sign
    for (const Placement& p : c.planets) chart.Longitudes[static_cast<std::size_t>(p.planet)] = p.longitude;
    CosmodynesResults r{};
    AddMutualReceptionHarmony(chart, r);
    double total = 0;
    for (std::size_t n = 0; n < c.planets.size(); ++n)
      EXPECT_DOUBLE_EQ(r.BodyHarmony[static_cast<std::size_t>(c.planets[n].planet)], c.harmony[n]);
    // The sum over the whole table also catches harmony given to a point that the case does not
    // name.
    for (double h : r.BodyHarmony) total += h;
    double expected = 0;
    for (double h : c.harmony) expected += h;
    EXPECT_DOUBLE_EQ(total, expected);
    for (double d : r.BodyDiscord) EXPECT_EQ(d, 0);
  }
}

// ---- House-position power -----------------------------------------------------------

TEST(HousePositionPower, CuspEndAndTheCuspLead) {
  struct Case {
    const char* name;
    double ascendant;
    double longitude;
    double power;
  };
  // House 1 gives 15 on its cusp and loses 2 evenly on the way to its end, so 15 degrees into a
  // house of 30 leaves 14. In the last case that distance runs from 350 through 0 to 5.
  const Case cases[] = {
      {"on the Ascendant", 10, 10, 15},
      {"near the end of house 1", 10, 39.999, 15 - 2 * 29.999 / 30},
      {"0.05 arc-second before the Ascendant", 10, 10 - 0.05 / 3600, 15},
      {"just short of 360 with the Ascendant past 0", 0.000001, 359.99999, 15},
      {"past 0 Aries in a house that spans it", 350, 5, 15 - 2.0 * 15 / 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartSet chart = EqualHouseChart(c.ascendant);
    for (int k = 1; k <= 13; ++k) chart.Longitudes[static_cast<std::size_t>(k)] = c.longitude;
    chart::AssignPlanetHouses(chart);
    // The two cases just short of the Ascendant are of use only if the point is already counted in
    // house 1, so this is settled before any power is compared.
    ASSERT_EQ(chart.HousePlacementText.substr(0, 2), " 1");
    CosmodynesResults r{};
    // The power is the cusp's value less a part set by distance over size, so the sizes and
    // distances have to be in the same results before the last step runs.
    CalcHouseSizes(chart, r);
    CalcDistancesPastCusp(chart, r);
    CosmodynesOptions options = Natal();
    options.UseChiron = true;
    CalcHousePositionPower(chart, options, r);
    EXPECT_NEAR(r.HousePositionPower[kSun], c.power, 1e-6);
    EXPECT_NEAR(r.HousePositionPower[kChiron], c.power, 1e-6);
    // A point slightly before its cusp has a tiny negative distance, which has to end up as about
    // 0. Wrapped round to nearly 360 it would give 15 - 2 * 360 / 30 = -9.
    EXPECT_GE(r.DistancePastCusp[kSun], 0);
    EXPECT_LE(r.DistancePastCusp[kSun], 30);
  }
}

TEST(HousePositionPower, DoubleArithmeticOnTheSinglePrecisionTables) {
  ChartSet chart = EqualHouseChart(0);
  Place(chart, kSun, 210, 8, 0);   // on the cusp of house 8
  Place(chart, kMoon, 225, 8, 0);  // half-way through it
  CosmodynesResults r{};
  CalcHouseSizes(chart, r);
  CalcDistancesPastCusp(chart, r);
  CalcHousePositionPower(chart, Natal(), r);
  // The power tables are single precision: 10.9f widened to double is about 10.8999996, not 10.9.
  // The comparison is exact, so a table changed to double, or a result rounded to float on the
  // way, would show up in this test.
  EXPECT_EQ(r.HousePositionPower[kSun], static_cast<double>(10.9f));
  EXPECT_NE(r.HousePositionPower[kSun], 10.9);
  EXPECT_EQ(r.HousePositionPower[kMoon], static_cast<double>(10.9f) - static_cast<double>(0.9f) * 15 / 30);
}

// Dividing by the size of an empty house would give an infinity or a NaN, which spreads through
// later sums. Looking at all the floating-point tables finds it wherever it ends up.
bool AllFinite(const CosmodynesResults& r) {
  auto finite = [](const auto& values) {
    for (double v : values)
      if (!std::isfinite(v)) return false;
    return true;
  };
  for (const auto& row : r.AspectStrengthGrid)
    if (!finite(row)) return false;
  return finite(r.HouseSizes) && finite(r.DistancePastCusp) && finite(r.HousePositionPower) &&
         finite(r.BodyAspectPower) && finite(r.BodyHarmony) && finite(r.BodyDiscord) &&
         finite(r.TotalPower) && finite(r.SignPower) && finite(r.SignHarmony) && finite(r.SignDiscord) &&
         finite(r.HousePower) && finite(r.HouseHarmony) && finite(r.HouseDiscord);
}

TEST(HousePositionPower, HouseOfSizeZeroGivesTheCuspsPower) {
  ChartSet chart = EqualHouseChart(0);
  // Slots 5 and 6 are the cusps of houses 2 and 3, both now at 30 degrees.
  chart.Cusps[6] = chart.Cusps[5];  // house 3 begins where house 2 does: house 2 is empty
  // The points are first spread over all twelve houses so that the whole run has something to add
  // up in each; then the Sun and Chiron are moved onto the cusp of the empty house.
  for (int k = 1; k <= 13; ++k) Place(chart, k, 24.0 * k, 1 + k % 12, 2.0 * k);
  Place(chart, kSun, 30, 2, 0);
  Place(chart, kChiron, 30, 2, 50);
  CosmodynesOptions options = Natal(true);
  options.UseChiron = true;
  options.AnglesOption = 2;
  const CosmodynesResults r = RunCosmodynesEngine(chart, options);
  EXPECT_EQ(r.HouseSizes[2], 0);
  // Distance and size are both 0 here, so the proportion has no value, and house 2's cusp power of
  // 8.5 is used undiminished.
  EXPECT_DOUBLE_EQ(r.HousePositionPower[kSun], 8.5);
  EXPECT_DOUBLE_EQ(r.HousePositionPower[kChiron], 8.5);
  EXPECT_TRUE(AllFinite(r));
}

// ---- Signs and houses ---------------------------------------------------------------

// Distinct powers, harmonies and discords for the points 1..15.
CosmodynesResults ScoredPoints() {
  CosmodynesResults r{};
  for (int k = 1; k <= 15; ++k) {
    // With steps of 10 an expected sum shows which points went into it: 40 is Mars, 90 is Pluto.
    // Harmony is a tenth of the power and discord a twentieth.
    r.TotalPower[static_cast<std::size_t>(k)] = 10.0 * k;
    r.BodyHarmony[static_cast<std::size_t>(k)] = k;
    r.BodyDiscord[static_cast<std::size_t>(k)] = 0.5 * k;
  }
  return r;
}

TEST(SignCosmodynes, RulerSharesByCuspCount) {
  ChartSet chart = EqualHouseChart(0);
  // The loop also moves the Ascendant and the Midheaven, so they count in Cancer, away from their
  // cusps.
  for (int k = 1; k <= 15; ++k) chart.Longitudes[static_cast<std::size_t>(k)] = 95;  // all in Cancer
  chart.Longitudes[kSun] = 125;
  chart.Longitudes[kPluto] = 230;
  CosmodynesResults r = ScoredPoints();
  // Cancer 4 cusps, Leo 1, Scorpio 1, Aquarius 3, Pisces 3.
  r.CuspsPerSign = {0, 0, 0, 0, 4, 1, 0, 0, 1, 0, 0, 3, 3};
  // The cusp counts were set by hand and do not match the chart's equal houses, where each sign
  // would have one. The sign step works from the counts in the results.
  CalcSignCosmodynes(chart, Natal(), r);
  // The ruler's share grows with the cusps on the sign: a quarter with none, a half with one. Two
  // rulers are averaged first, so Scorpio gets half of (90 + 40) / 2 = 32.5. With three cusps
  // Aquarius gets 130, twice the average of its rulers.
  EXPECT_DOUBLE_EQ(r.SignPower[5], 1.5 * 10);  // the Sun rules Leo and stands in it
  EXPECT_DOUBLE_EQ(r.SignHarmony[5], 1.5 * 1);
  EXPECT_DOUBLE_EQ(r.SignPower[8], (90.0 + 40) / 4 + 90);  // Scorpio, 1 cusp, Pluto in it
  EXPECT_DOUBLE_EQ(r.SignPower[11], 60.0 + 70);            // Aquarius, 3 cusps
  EXPECT_DOUBLE_EQ(r.SignPower[1], 40.0 / 4);              // Aries, no cusp
  // Cancer: 4 cusps, no ruler share; the points in it without the nodes and Chiron.
  double cancer = 0;
  // The Sun and Pluto are missing because they were moved to Leo and Scorpio.
  for (int k : {2, 3, 4, 5, 6, 7, 8, 10, 14, 15}) cancer += 10.0 * k;
  EXPECT_DOUBLE_EQ(r.SignPower[4], cancer);
  EXPECT_DOUBLE_EQ(r.SignDiscord[4], cancer / 20);
}

TEST(HouseCosmodynes, InterceptedSigns) {
  ChartSet chart = EqualHouseChart(0);
  for (int k = 1; k <= 13; ++k) PlaceInHouse(chart, k, 6);
  PlaceInHouse(chart, kMidheaven, 4);  // the MC counts in house 10 whatever its field says
  CosmodynesResults r = ScoredPoints();
  CalcHouseSizes(chart, r);
  // Four cusps are replaced after the sizes have been worked out. The other houses keep their
  // equal cusps, so house 6 still begins at 150.
  r.HouseOrderCusps[10] = 280;  // Capricorn, with Aquarius intercepted before Pisces
  r.HouseOrderCusps[11] = 335;
  r.HouseOrderCusps[12] = 350;  // Pisces, with Aries intercepted before Taurus
  r.HouseOrderCusps[1] = 33;
  CalcHouseCosmodynes(chart, Natal(), r);
  // The sign on the cusp gives half its ruler's power, an intercepted sign a quarter: Saturn 30,
  // then a quarter of the Saturn-Uranus average of 65, which is 16.25, then the Midheaven's own
  // 150.
  EXPECT_DOUBLE_EQ(r.HousePower[10], 60.0 / 2 + (60.0 + 70) / 8 + 150);
  // House 12 runs from 350 through 0 to 33, so the search for intercepted signs has to carry on
  // from Pisces to Aries. Pisces gives half the average of Neptune and Jupiter, 32.5, and Aries a
  // quarter of Mars, 10.
  EXPECT_DOUBLE_EQ(r.HousePower[12], (80.0 + 50) / 4 + 40.0 / 4);
  EXPECT_DOUBLE_EQ(r.HouseHarmony[12], (8.0 + 5) / 4 + 4.0 / 4);
  // House 1 (Taurus to Gemini at 60): Venus's half share and the Ascendant.
  EXPECT_DOUBLE_EQ(r.HousePower[1], 30.0 / 2 + 140);
  double sixth = 20.0 / 2;  // Virgo on the cusp at 150: Mercury
  // The nodes and Chiron are also placed in house 6 but are left out of its sum, which stops at
  // point 10.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) sixth += 10.0 * k;
  EXPECT_DOUBLE_EQ(r.HousePower[6], sixth);
}

// ---- Whole runs ---------------------------------------------------------------------

ChartSet SampleChart() {
  ChartSet chart = EqualHouseChart(17.5);
  // Entry 0 is a filler so that the index is the point number.
  const double longitudes[] = {0,    123.4, 101.2, 150.7, 280.3, 5.6,   312.9,
                               48.1, 358.2, 230.0, 77.7,  20.5,  200.5, 98.4};
  const double declinations[] = {0, 20.1, 18.3, 12.2, -22.0, 1.5, -19.9, 16.0, -2.1, -1.8, -5.5, 8, -8, 0.3};
  for (int k = 1; k <= 13; ++k) {
    chart.Longitudes[static_cast<std::size_t>(k)] = longitudes[k];
    chart.Declinations[static_cast<std::size_t>(k)] = declinations[k];
  }
  chart.Declinations[kAscendant] = 21.9;
  chart.Declinations[kMidheaven] = -22.3;
  // Here the houses come from the longitudes, so this has to follow the loop that sets them.
  chart::AssignPlanetHouses(chart);
  return chart;
}

TEST(CosmodynesEngine, SecondRunGivesTheSameArrays) {
  const ChartSet chart = SampleChart();
  CosmodynesOptions options;
  options.AnglesOption = 2;
  options.UseChiron = true;
  options.BeneficsMalefics = true;
  const CosmodynesResults first = RunCosmodynesEngine(chart, options);
  CosmodynesOptions other;
  other.RelationshipMode = true;
  other.NatalSteps = false;
  // A run with other options goes in between, so anything the engine kept from one call to the
  // next would change the third run.
  const CosmodynesResults between = RunCosmodynesEngine(SampleChart(), other);
  // If the two settings gave equal results, the repeat below would prove nothing.
  EXPECT_FALSE(between == first);
  EXPECT_TRUE(RunCosmodynesEngine(chart, options) == first);
  EXPECT_TRUE(AllFinite(first));
  int cusps = 0;
  for (std::int16_t n : first.CuspsPerSign) cusps += n;
  // Each of the twelve cusps falls in exactly one sign.
  EXPECT_EQ(cusps, 12);
}

TEST(CosmodynesEngine, AnglesWithoutAspectsKeepTheirPowerOf15) {
  const ChartSet chart = SampleChart();
  CosmodynesOptions options;
  options.AnglesOption = 0;
  const CosmodynesResults r = RunCosmodynesEngine(chart, options);
  // The 15 is the angle's whole power, with no house-position power on top; for the planets below,
  // the total is the sum of the two.
  EXPECT_DOUBLE_EQ(r.TotalPower[kAscendant], 15);
  EXPECT_DOUBLE_EQ(r.TotalPower[kMidheaven], 15);
  EXPECT_DOUBLE_EQ(r.TotalPower[kNorthNode], 0);
  EXPECT_DOUBLE_EQ(r.TotalPower[kChiron], 0);
  for (int k = 1; k <= 10; ++k)
    EXPECT_DOUBLE_EQ(
        r.TotalPower[static_cast<std::size_t>(k)],
        r.HousePositionPower[static_cast<std::size_t>(k)] + r.BodyAspectPower[static_cast<std::size_t>(k)]);
  // Total power over the signs: every scored point once, plus the ruler shares.
  CosmodynesResults natal = RunCosmodynesEngine(chart, options);
  options.NatalSteps = false;
  CosmodynesResults plain = RunCosmodynesEngine(chart, options);
  // Switching the natal steps off leaves total and sign power as they were. Harmony and discord
  // are not compared.
  EXPECT_EQ(natal.TotalPower, plain.TotalPower);
  EXPECT_EQ(natal.SignPower, plain.SignPower);
}

}  // namespace

namespace {

TEST(CosmodynesEngine, ChironCountsOnlyWhenUsed) {
  ChartSet chart = SampleChart();
  // An exact conjunction with equal declinations gives Chiron both an aspect and a parallel at
  // full weight, so it would show at once if it were counted while switched off.
  chart.Longitudes[kChiron] = chart.Longitudes[kSun];  // conjunct the Sun
  chart.Declinations[kChiron] = chart.Declinations[kSun];
  // Chiron has moved since the sample chart was made, and its house field has to follow.
  chart::AssignPlanetHouses(chart);
  CosmodynesOptions options;
  options.AnglesOption = 1;
  const CosmodynesResults without = RunCosmodynesEngine(chart, options);
  EXPECT_EQ(without.HousePositionPower[kChiron], 0);
  EXPECT_EQ(without.BodyAspectPower[kChiron], 0);
  EXPECT_EQ(without.BodyHarmony[kChiron], 0);
  EXPECT_EQ(without.BodyDiscord[kChiron], 0);
  EXPECT_EQ(without.AspectStrengthGrid[kSun][kChiron], 0.0f);

  options.UseChiron = true;
  const CosmodynesResults with = RunCosmodynesEngine(chart, options);
  EXPECT_GT(with.HousePositionPower[kChiron], 0);
  EXPECT_GT(with.AspectStrengthGrid[kSun][kChiron], 0.0f);
  const auto sign = static_cast<std::size_t>(SignOf(chart.Longitudes[kChiron]));
  // Chiron's own power goes to its sign, and the Sun gains the conjunction too.
  EXPECT_GT(with.SignPower[sign] - without.SignPower[sign], with.TotalPower[kChiron]);
}

}  // namespace
