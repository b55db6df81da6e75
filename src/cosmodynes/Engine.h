#pragma once
// The cosmodynes of one chart: power, harmony and discord of every point, sign and
// house, and the pair grid, computed from the chart and the run's options alone. A run
// allocates nothing and keeps nothing: the same chart and options always give the same
// results.

#include <array>
#include <cstdint>

#include "common/ChartTypes.h"

namespace cosmodynes {

// Points 1..15 by body slot (slot 0 unused): the ten planets, the nodes (never scored),
// Chiron, the Ascendant and the MC.
inline constexpr int kPointSlots = 16;
using PointValues = std::array<double, kPointSlots>;
// Signs 1 (Aries)..12 (Pisces) or houses 1..12 in house order; slot 0 unused.
using TwelveValues = std::array<double, 13>;
// Row p, column q (p < q): the power the pair added; row q, column p: its harmony
// less its discord. Single precision, as every change is stored back.
using PairGrid = std::array<std::array<float, kPointSlots>, kPointSlots>;

struct CosmodynesOptions {
  int AnglesOption = 1;           // 0 none, 1 Ascendant, 2 Ascendant and MC
  bool RelationshipMode = false;  // relationship and composite report: own pair rules, no MC
  bool UseChiron = false;         // "Use Chiron?"
  bool BeneficsMalefics = false;  // "Benefics/Malefics?" (natal mode only)
  bool NatalSteps = true;         // add the mutual-reception and dignity shares
};

struct CosmodynesResults {
  TwelveValues HouseOrderCusps{};  // slot h = cusp of house h, from the chart's MC-first cusps
  TwelveValues HouseSizes{};
  PointValues DistancePastCusp{};
  PointValues HousePositionPower{};
  PointValues BodyAspectPower{};
  PointValues BodyHarmony{};
  PointValues BodyDiscord{};
  PointValues TotalPower{};
  std::array<std::int16_t, 13> CuspsPerSign{};
  PairGrid AspectStrengthGrid{};
  TwelveValues SignPower{};
  TwelveValues SignHarmony{};
  TwelveValues SignDiscord{};
  TwelveValues HousePower{};
  TwelveValues HouseHarmony{};
  TwelveValues HouseDiscord{};

  bool operator==(const CosmodynesResults&) const = default;
};

// One whole run: cusps in house order, distances past the cusps, house sizes,
// house-position power, aspect cosmodynes, total power, then (with NatalSteps) the
// reception and dignity shares, the cusps per sign, the sign and the house scores.
CosmodynesResults RunCosmodynesEngine(const common::ChartSet& chart, const CosmodynesOptions& options);

// ---- The steps, in run order; each reads what the earlier steps wrote ---------------

// Cusps in house order and the arc of each house (0 up to 360; equal cusps give 0).
void CalcHouseSizes(const common::ChartSet& chart, CosmodynesResults& results);
// Arc from the cusp of each point's house forward to the point, points 1..13. A point
// short of its cusp by no more than the house placement's tenth of an arc-second lead
// stands on the cusp: distance 0.
void CalcDistancesPastCusp(const common::ChartSet& chart, CosmodynesResults& results);
// Power from the place in the house, falling in a straight line from the cusp's power;
// points 1..10 and, with Chiron, 13. A point in a house of size 0 gets the cusp's power.
void CalcHousePositionPower(const common::ChartSet& chart, const CosmodynesOptions& options,
                            CosmodynesResults& results);
// Aspects and parallels between the scored points, into the body scores and the grid.
void CalcAspectCosmodynes(const common::ChartSet& chart, const CosmodynesOptions& options,
                          CosmodynesResults& results);
// 5 harmony to both planets of every mutual reception among the ten planets.
void AddMutualReceptionHarmony(const common::ChartSet& chart, CosmodynesResults& results);
// The sign dignity of each of the ten planets: 1 to 3 harmony or discord.
void AddDignityScores(const common::ChartSet& chart, CosmodynesResults& results);
void CountCuspsPerSign(CosmodynesResults& results);
void CalcSignCosmodynes(const common::ChartSet& chart, const CosmodynesOptions& options,
                        CosmodynesResults& results);
void CalcHouseCosmodynes(const common::ChartSet& chart, const CosmodynesOptions& options,
                         CosmodynesResults& results);

// ---- Rules --------------------------------------------------------------------------

// Sign of a longitude: 1 Aries .. 12 Pisces; outside 0..360 a number no table holds.
int SignOf(double longitude);

// Whether the ordered pair (i, j) is scored in this run.
bool PairIsScored(int i, int j, const CosmodynesOptions& options);

// The ruler value of a sign in a point array: its ruler's value, or the mean of its
// two co-rulers (Scorpio: Pluto and Mars, Aquarius: Saturn and Uranus, Pisces: Neptune
// and Jupiter).
double RulerValue(int sign, const PointValues& values);

}  // namespace cosmodynes
