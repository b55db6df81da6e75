/*
 * Scores the points, signs and houses of one chart for power, harmony and discord.
 * RunCosmodynesEngine passes a single CosmodynesResults through the steps: house cusps and sizes,
 * distances past the cusps, power by house position, then aspects and parallels. Natal steps, when
 * asked for, add mutual receptions and dignities to the planets' sums. Sign and house totals come
 * last, as they share out the finished point values through the rulers of the signs. Each step
 * reads what earlier ones left in the results, so the order of the calls is part of the
 * calculation.
 */
#include "cosmodynes/Engine.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "common/AspectCodes.h"
#include "common/ReceptionSignSets.h"
#include "common/Tables.h"
#include "chart/PairScoring.h"
#include "chart/ScoringRules.h"
#include "cosmodynes/DignityRules.h"

namespace cosmodynes {

using namespace common;

namespace {

// The house placement counts a body up to a tenth of an arc-second short of a cusp
// into the house the cusp opens; the slack covers the rounding of that test.
constexpr double kCuspLead = 1.0 / 36000.0;
constexpr double kLeadSlack = 1e-9;

using common::At;

int HouseOf(const ChartSet& chart, int point) {
  return chart::HouseOfBody(chart.HousePlacementText, point);
}

// Takes the two points in either order, because the aspect loop visits every scored pair from both
// sides and both visits must get the same rule.
bool IsPair(int i, int j, int a, int b) { return (i == a && j == b) || (i == b && j == a); }
bool Involves(int i, int j, int point) { return i == point || j == point; }

// The share of a conjunction or an opposition in relationship runs: +1 harmony,
// -1 discord, 0 nothing. The first rule that holds decides.
int RelationshipConjunctionRule(int i, int j, int code) {
  // The other point of the pair; it means something only when Mars is in the pair, which the next
  // test checks. other6 and other9 work the same way.
  const int other4 = i == kMars ? j : i;
  if (Involves(i, j, kMars) && other4 != kJupiter && other4 != kAscendant && other4 != kVenus) return -1;
  const int other6 = i == kSaturn ? j : i;
  // Mars with Saturn never gets this far: the Mars rule has already made it discord. Saturn with
  // Jupiter passes all three malefic rules and ends at 0.
  if (Involves(i, j, kSaturn) && other6 != kJupiter && other6 != kAscendant && other6 != kMars) return -1;
  const int other9 = i == kPluto ? j : i;
  if (Involves(i, j, kPluto) && other9 != kJupiter && other9 != kAscendant && other9 != kMars &&
      other9 != kSaturn)
    return -1;
  // The one rule that looks at the aspect: Jupiter and the Moon give harmony in conjunction but
  // discord in opposition.
  if (IsPair(i, j, kJupiter, kMoon)) return code == AspectCode::Opposition ? -1 : 1;
  constexpr int kHarmonyPairs[][2] = {{kSun, kMoon},        {kSun, kVenus},         {kSun, kAscendant},
                                      {kMoon, kAscendant},  {kVenus, kMoon},        {kVenus, kJupiter},
                                      {kVenus, kAscendant}, {kJupiter, kAscendant}, {kMercury, kVenus}};
  // These pairs give harmony for an opposition as well as for a conjunction, since the code is not
  // looked at here.
  for (const auto& pair : kHarmonyPairs)
    if (IsPair(i, j, pair[0], pair[1])) return 1;
  return 0;
}

// Adds harmony (positive amount) or discord (negative) to point i and, seen from the
// later point of the pair, to the grid's harmony cell, stored back in single precision.
void AddHarmony(CosmodynesResults& r, int i, int j, double amount) {
  // Discord is kept as a positive sum: an amount of -3 adds 3 to BodyDiscord, while the grid cell
  // below takes the signed -3.
  if (amount >= 0)
    r.BodyHarmony[At(i)] += amount;
  else
    r.BodyDiscord[At(i)] -= amount;
  // The caller comes once as (i, j) and once as (j, i). Both points get their own sum, but only
  // the visit with i > j writes the cell, so the pair is counted once there.
  if (i > j) {
    float& cell = r.AspectStrengthGrid[At(i)][At(j)];
    cell = static_cast<float>(static_cast<double>(cell) + amount);
  }
}

// Adds power to point i, and to the grid on the visit with i < j. One grid thus holds two tables:
// power where the row is the smaller index, net harmony where it is the larger.
void AddPower(CosmodynesResults& r, int i, int j, double amount) {
  r.BodyAspectPower[At(i)] += amount;
  if (i < j) {
    float& cell = r.AspectStrengthGrid[At(i)][At(j)];
    cell = static_cast<float>(static_cast<double>(cell) + amount);
  }
}

// The shares of the benefics and malefics on an aspect's or a parallel's amount.
void AddBeneficMaleficShares(CosmodynesResults& r, int i, int j, double amount) {
  // The shares are independent and add up. For Jupiter with Saturn and an amount of 8, the point
  // gains 4 harmony and 4 discord, and the grid cell nets 0.
  if (Involves(i, j, kJupiter)) AddHarmony(r, i, j, amount / 2);
  if (Involves(i, j, kVenus)) AddHarmony(r, i, j, amount / 4);
  if (Involves(i, j, kSaturn)) AddHarmony(r, i, j, -(amount / 2));
  if (Involves(i, j, kMars)) AddHarmony(r, i, j, -(amount / 4));
}

// A sign number 1..12 from any whole number (13 is Aries again).
int WrapSign(int t) { return t > 12 ? t - 12 : t; }

}  // namespace

// ---- Rules --------------------------------------------------------------------------

int SignOf(double longitude) { return static_cast<int>(std::floor(longitude / 30)) + 1; }

// The answer is the same for (i, j) and (j, i), which keeps the two halves of the grid matched.
// Relationship runs also leave out the MC and pairs of two outer points.
bool PairIsScored(int i, int j, const CosmodynesOptions& options) {
  if (i == j) return false;
  if (!chart::PointIsScored(i, options.UseChiron) || !chart::PointIsScored(j, options.UseChiron))
    return false;
  if (options.RelationshipMode) {
    if (i == kMidheaven || j == kMidheaven) return false;
    if (chart::IsOuterPoint(i) && chart::IsOuterPoint(j)) return false;
  }
  return true;
}

// The value of the planet ruling a sign, taken from whichever point array is passed. Signs 8, 11
// and 12 have two rulers and take their mean: Pluto 10 and Mars 20 give sign 8 a value of 15. Any
// other number gives 0.
double RulerValue(int sign, const PointValues& v) {
  switch (sign) {
    case 1:
      return v[kMars];
    case 2:
      return v[kVenus];
    case 3:
      return v[kMercury];
    case 4:
      return v[kMoon];
    case 5:
      return v[kSun];
    case 6:
      return v[kMercury];
    case 7:
      return v[kVenus];
    case 8:
      return (v[kPluto] + v[kMars]) / 2;
    case 9:
      return v[kJupiter];
    case 10:
      return v[kSaturn];
    case 11:
      return (v[kSaturn] + v[kUranus]) / 2;
    case 12:
      return (v[kNeptune] + v[kJupiter]) / 2;
    default:
      return 0;
  }
}

// ---- Steps --------------------------------------------------------------------------

void CalcHouseSizes(const ChartSet& chart, CosmodynesResults& r) {
  // The chart's cusp list starts at house 10, so house 1 is its entry 4 and houses 10 to 12 are
  // its entries 1 to 3. The later steps use the reordered copy.
  for (int h = 1; h <= 9; ++h) r.HouseOrderCusps[At(h)] = chart.Cusps[At(h + 3)];
  for (int h = 10; h <= 12; ++h) r.HouseOrderCusps[At(h)] = chart.Cusps[At(h - 9)];
  for (int h = 1; h <= 12; ++h) {
    const double next = r.HouseOrderCusps[At(h == 12 ? 1 : h + 1)];
    double size = next - r.HouseOrderCusps[At(h)];
    // A house running across 0 Aries comes out negative: from 350 to 20 is -330, which becomes 30.
    if (size < 0) size += 360;
    r.HouseSizes[At(h)] = size;
  }
}

void CalcDistancesPastCusp(const ChartSet& chart, CosmodynesResults& r) {
  for (int k = 1; k <= 13; ++k) {
    const int h = HouseOf(chart, k);
    double distance = chart.Longitudes[At(k)] - r.HouseOrderCusps[At(h)];
    if (distance < 0) distance += 360;
    // Short of the cusp only by the placement's lead: the point stands on the cusp.
    if (360 - distance <= kCuspLead + kLeadSlack) distance = 0;
    r.DistancePastCusp[At(k)] = distance;
  }
}

void CalcHousePositionPower(const ChartSet& chart, const CosmodynesOptions& options, CosmodynesResults& r) {
  auto power = [&](int k) {
    const int h = HouseOf(chart, k);
    // Without a house from 1 to 12 there is no table entry to read, so the point gets no position
    // power.
    if (h < 1 || h > 12) return 0.0;
    const double cuspPower = CuspPowerTable[At(h)];
    const double size = r.HouseSizes[At(h)];
    // A house of size 0 has no length to lose power over: the limit is the cusp's power.
    if (size == 0) return cuspPower;
    // The loss grows evenly from nothing on the cusp to the full table value at the next one: 10
    // degrees into a house of 40 takes off a quarter of it.
    return cuspPower - static_cast<double>(PowerLossTable[At(h)]) * r.DistancePastCusp[At(k)] / size;
  };
  for (int k = 1; k <= 10; ++k) r.HousePositionPower[At(k)] = power(k);
  r.HousePositionPower[kChiron] = options.UseChiron ? power(kChiron) : 0.0;
}

void CalcAspectCosmodynes(const ChartSet& chart, const CosmodynesOptions& options, CosmodynesResults& r) {
  // Only the point sums are cleared, not the grid, which relies on fresh results. As harmony and
  // discord are wiped here, receptions and dignities must be added after this step.
  for (int k = 1; k <= 15; ++k) {
    r.BodyAspectPower[At(k)] = 0;
    r.BodyHarmony[At(k)] = 0;
    r.BodyDiscord[At(k)] = 0;
  }
  // The angles start from 15 even when the options keep them out of the pairs.
  r.BodyAspectPower[kAscendant] = 15;
  r.BodyAspectPower[kMidheaven] = 15;

  const bool natal = !options.RelationshipMode;
  const bool benefics = natal && options.BeneficsMalefics;
  const int n = chart::PointCount(options.AnglesOption);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (!PairIsScored(i, j, options)) continue;
      const auto pair = chart::PairScoringValues(
          chart::PointScoringValues(i, chart::PointHouseClass(chart.HousePlacementText, i)),
          chart::PointScoringValues(j, chart::PointHouseClass(chart.HousePlacementText, j)));
      const double s = chart::FoldedSeparation(chart.Longitudes[At(i)], chart.Longitudes[At(j)]);
      const chart::Aspect aspect = chart::FindAspect(s, pair);
      if (aspect.Found()) {
        const double c = aspect.Score();
        AddPower(r, i, j, c);
        // Only the sign of the share counts; the amount is the aspect's whole score. Conjunctions
        // and oppositions reach their own rules below only when their share is 0.
        if (const int share = HarmonyOfCode(aspect.code); share != 0) {
          AddHarmony(r, i, j, share > 0 ? c : -c);
        } else if (aspect.code == AspectCode::Conjunction || aspect.code == AspectCode::Opposition) {
          if (natal) {
            // In a natal run a conjunction has no harmony or discord of its own; it can get some
            // only from the benefic and malefic shares.
            if (aspect.code == AspectCode::Opposition) AddHarmony(r, i, j, -c);
          } else if (int rule = RelationshipConjunctionRule(i, j, aspect.code); rule != 0) {
            AddHarmony(r, i, j, rule * c);
          }
        }
        if (benefics) AddBeneficMaleficShares(r, i, j, c);
      }
      const double d = chart::ParallelGap(chart.Declinations[At(i)], chart.Declinations[At(j)]);
      if (d < 1) {
        // Full power at equal declinations, fading to nothing at a gap of 1 degree: a gap of 0.25
        // leaves three quarters. A parallel counts whether or not an aspect was found.
        const double p = (1 - d) * pair.power[4];
        AddPower(r, i, j, p);
        if (benefics) AddBeneficMaleficShares(r, i, j, p);
      }
    }
  }
}

// Each planet must stand in a reception sign of the other. The Sun at 10 degrees (sign 1, one of
// Mars's) and Mars at 130 (sign 5, the Sun's) gain 5 each. Starting q at p + 1 meets each pair
// once, so both are credited here; the grid is not touched.
void AddMutualReceptionHarmony(const ChartSet& chart, CosmodynesResults& r) {
  for (int p = 1; p <= 10; ++p) {
    for (int q = p + 1; q <= 10; ++q) {
      if (IsReceptionSign(q, SignOf(chart.Longitudes[At(p)])) &&
          IsReceptionSign(p, SignOf(chart.Longitudes[At(q)]))) {
        r.BodyHarmony[At(p)] += 5;
        r.BodyHarmony[At(q)] += 5;
      }
    }
  }
}

void AddDignityScores(const ChartSet& chart, CosmodynesResults& r) {
  for (int k = 1; k <= 10; ++k) {
    const int amount = DignityAmount(k, SignOf(chart.Longitudes[At(k)]));
    if (amount > 0) r.BodyHarmony[At(k)] += amount;
    // The amount is negative, so subtracting it raises the discord: Saturn at 5 degrees, in its
    // fall, gives -3 and gains 3 discord.
    if (amount < 0) r.BodyDiscord[At(k)] -= amount;
  }
}

void CountCuspsPerSign(CosmodynesResults& r) {
  r.CuspsPerSign.fill(0);
  for (int h = 1; h <= 12; ++h) {
    const int s = SignOf(r.HouseOrderCusps[At(h)]);
    // A cusp at exactly 360 would give sign 13, so the range is tested before indexing.
    if (s >= 1 && s <= 12) ++r.CuspsPerSign[At(s)];
  }
}

void CalcSignCosmodynes(const ChartSet& chart, const CosmodynesOptions& options, CosmodynesResults& r) {
  const std::pair<TwelveValues*, const PointValues*> arrays[] = {
      {&r.SignPower, &r.TotalPower}, {&r.SignHarmony, &r.BodyHarmony}, {&r.SignDiscord, &r.BodyDiscord}};
  for (const auto& [target, source] : arrays) {
    for (int s = 1; s <= 12; ++s) {
      // The more cusps in the sign, the larger the ruler's share: a ruler worth 8 gives 2, 4, 8 or
      // 16 for none, one, two or three cusps. The shares are assigned, not added, so the planets
      // standing in the sign have to be added afterwards.
      const double ruler = RulerValue(s, *source);
      // Four or more cusps in one sign: no ruler share at all.
      switch (r.CuspsPerSign[At(s)]) {
        case 0:
          (*target)[At(s)] = ruler / 4;
          break;
        case 1:
          (*target)[At(s)] = ruler / 2;
          break;
        case 2:
          (*target)[At(s)] = ruler;
          break;
        case 3:
          (*target)[At(s)] = 2 * ruler;
          break;
        default:
          break;
      }
    }
  }
  for (int k = 1; k <= 15; ++k) {
    if (!chart::PointIsScored(k, options.UseChiron)) continue;
    const int s = SignOf(chart.Longitudes[At(k)]);
    if (s < 1 || s > 12) continue;
    r.SignPower[At(s)] += r.TotalPower[At(k)];
    r.SignHarmony[At(s)] += r.BodyHarmony[At(k)];
    r.SignDiscord[At(s)] += r.BodyDiscord[At(k)];
  }
}

void CalcHouseCosmodynes(const ChartSet& chart, const CosmodynesOptions& options, CosmodynesResults& r) {
  const std::pair<TwelveValues*, const PointValues*> arrays[] = {
      {&r.HousePower, &r.TotalPower}, {&r.HouseHarmony, &r.BodyHarmony}, {&r.HouseDiscord, &r.BodyDiscord}};
  for (const auto& [target, source] : arrays) {
    for (int h = 1; h <= 12; ++h) {
      const int a = SignOf(r.HouseOrderCusps[At(h)]);
      int b = SignOf(r.HouseOrderCusps[At(h == 12 ? 1 : h + 1)]);
      // Lifts the end sign past 12 when the house crosses into Aries: from sign 11 to sign 2
      // becomes 11 to 14, and WrapSign turns 13 back into 1.
      if (b < a) b += 12;
      (*target)[At(h)] = RulerValue(a, *source) / 2;
      // Signs lying wholly inside the house, with neither cusp in them, add a quarter of their
      // ruler's value. With cusps at 25 and 65 degrees that is sign 2; neighbouring or equal cusp
      // signs add nothing.
      for (int t = a + 1; t <= b - 1; ++t) (*target)[At(h)] += RulerValue(WrapSign(t), *source) / 4;
    }
  }
  auto add = [&](int house, int k) {
    r.HousePower[At(house)] += r.TotalPower[At(k)];
    r.HouseHarmony[At(house)] += r.BodyHarmony[At(k)];
    r.HouseDiscord[At(house)] += r.BodyDiscord[At(k)];
  };
  for (int k = 1; k <= 13; ++k) {
    if (!chart::PointIsScored(k, options.UseChiron)) continue;
    const int h = HouseOf(chart, k);
    if (h >= 1 && h <= 12) add(h, k);
  }
  // The angles always count in their own houses, whatever the placement text says.
  add(1, kAscendant);
  // Added whatever AnglesOption says, so an MC left out of all pairs still brings its starting 15
  // to house 10.
  add(10, kMidheaven);
}

// ---- The run ------------------------------------------------------------------------

CosmodynesResults RunCosmodynesEngine(const ChartSet& chart, const CosmodynesOptions& options) {
  // The grid, and any sign with four or more cusps, are only ever added to, so they depend on
  // starting from zero here.
  CosmodynesResults r{};
  CalcHouseSizes(chart, r);
  CalcDistancesPastCusp(chart, r);
  CalcHousePositionPower(chart, options, r);
  CalcAspectCosmodynes(chart, options, r);
  // Has to follow both power steps and come before the sign and house steps, which read
  // TotalPower. Receptions and dignities change harmony and discord only, so they may come after
  // it.
  for (int k = 1; k <= 15; ++k) r.TotalPower[At(k)] = r.HousePositionPower[At(k)] + r.BodyAspectPower[At(k)];
  if (options.NatalSteps) {
    AddMutualReceptionHarmony(chart, r);
    AddDignityScores(chart, r);
  }
  CountCuspsPerSign(r);
  CalcSignCosmodynes(chart, options, r);
  CalcHouseCosmodynes(chart, options, r);
  return r;
}

}  // namespace cosmodynes
