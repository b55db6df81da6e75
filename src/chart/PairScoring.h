#pragma once
// The rules of a pair of points that the two-chart comparison and the cosmodynes
// engine share: the house class of a point, its orbs and powers by body and class,
// the pair's values, a body's house from a house placement text and the aspect a
// folded separation makes. The fold and the gap of two declinations are AngleMath's,
// included here for the scorers.

#include <array>
#include <cmath>
#include <string_view>

#include "chart/AngleMath.h"
#include "common/AspectCodes.h"

namespace chart {

// ---- Points and their scoring values ------------------------------------------------

enum class HouseClass { None, Angular, Succedent, Cadent };

// Houses 1, 4, 7, 10 angular; 2, 5, 8, 11 succedent; 3, 6, 9, 12 cadent; None outside.
HouseClass ClassOfHouse(int house);

// The orbs and maximum powers of the five aspect groups of one point or one pair:
// index 0 semi-sextile and quincunx, 1 semi-square and sesquiquadrate, 2 sextile,
// 3 square and trine, 4 conjunction, opposition (and the parallel's power).
struct ScoringValues {
  std::array<int, 5> orb{};
  std::array<int, 5> power{};
  bool operator==(const ScoringValues&) const = default;
};

// A point's values by its body and house class. The Ascendant and the MC are always
// angular; the Sun and the Moon have wider orbs and higher powers; Mercury has the
// plain orbs with the powers of the Sun and the Moon. A point without a house class
// has no values of its own (all 0), so a pair with it takes the other point's values.
ScoringValues PointScoringValues(int body, HouseClass houseClass);

// Slot by slot the larger of the two points' values.
ScoringValues PairScoringValues(const ScoringValues& a, const ScoringValues& b);

// The house number of a body from a chart's house placement text: the first two
// characters of its 10-character field read as a number; 0 when they are no house.
int HouseOfBody(std::string_view housePlacementText, int body);

// ---- Aspects and parallels ----------------------------------------------------------

struct Aspect {
  int code = AspectCode::None;  // 1 none; else 2, 3, 4, 5, 6, 8, 9, 10 or 11
  double maxPower = 0;          // the pair's power of the aspect's group
  double deviation = 0;         // separation minus the exact angle (the separation for a conjunction)
  bool Found() const { return code != 1; }
  // What the aspect scores: its maximum power less its distance from exact.
  double Score() const { return maxPower - std::fabs(deviation); }
};

// The first of conjunction, semi-sextile, semi-square, sextile, square, trine (up to
// 130 degrees), sesquiquadrate (above 130), quincunx and opposition whose window,
// bounds included, holds the separation.
Aspect FindAspect(double separation, const ScoringValues& pair);

}  // namespace chart
