/*
 * Turns a point's house and body into orbs and powers, then tests a separation against them.
 * Results chain from HouseOfBody through ClassOfHouse to PointScoringValues; PairScoringValues
 * merges two points for FindAspect. The functions share only constant tables, and an unusable
 * house ends as 0, None or all-zero values, not as an error.
 */
#include "chart/PairScoring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/ChartTypes.h"
#include "common/NumberText.h"

namespace chart {

using namespace common;

// ---- Points and their scoring values ------------------------------------------------

HouseClass ClassOfHouse(int house) {
  // Without this test 0 would pass as cadent and 13 as angular, since only the remainder by 3
  // decides.
  if (house < 1 || house > 12) return HouseClass::None;
  switch (house % 3) {
    case 1:
      return HouseClass::Angular;
    case 2:
      return HouseClass::Succedent;
    default:
      return HouseClass::Cadent;
  }
}

namespace {

struct ClassValues {
  std::array<int, 5> plain;     // orbs and powers of an ordinary point
  std::array<int, 5> luminary;  // orbs and powers of the Sun and the Moon
};

// One row serves as both orbs and powers, in the slot order of ScoringValues.
constexpr ClassValues kAngularValues = {{3, 5, 7, 10, 12}, {4, 6, 8, 12, 15}};
constexpr ClassValues kSuccedentValues = {{2, 4, 6, 8, 10}, {3, 5, 7, 10, 13}};
constexpr ClassValues kCadentValues = {{1, 3, 5, 6, 8}, {2, 4, 6, 8, 11}};

const ClassValues* ValuesOfClass(HouseClass houseClass) {
  switch (houseClass) {
    case HouseClass::Angular:
      return &kAngularValues;
    case HouseClass::Succedent:
      return &kSuccedentValues;
    case HouseClass::Cadent:
      return &kCadentValues;
    default:
      return nullptr;
  }
}

}  // namespace

ScoringValues PointScoringValues(int body, HouseClass houseClass) {
  // Must precede the lookup, so that an angle whose class is None still gets the angular row.
  if (body == kAscendant || body == kMidheaven) houseClass = HouseClass::Angular;
  const ClassValues* values = ValuesOfClass(houseClass);
  if (values == nullptr) return {};
  if (body == kSun || body == kMoon) return {values->luminary, values->luminary};
  if (body == kMercury) return {values->plain, values->luminary};
  return {values->plain, values->plain};
}

// Orbs and powers are compared separately, so they can come from different points: for the
// conjunction, a succedent Sun (13, 13) with an angular Mercury (orb 12, power 15) gives orb 13
// and power 15.
ScoringValues PairScoringValues(const ScoringValues& a, const ScoringValues& b) {
  ScoringValues pair;
  for (std::size_t k = 0; k < 5; ++k) {
    pair.orb[k] = std::max(a.orb[k], b.orb[k]);
    pair.power[k] = std::max(a.power[k], b.power[k]);
  }
  return pair;
}

int HouseOfBody(std::string_view housePlacementText, int body) {
  // Body 3 starts at character 20; for body 0 the cast wraps to a huge number, which the next line
  // rejects before it is used.
  std::size_t start = static_cast<std::size_t>(body - 1) * 10;
  if (body < 1 || start >= housePlacementText.size()) return 0;
  // The labels the house placement writes (" 1" .. " 9", "10" .. "12") read at once;
  // anything else as a number.
  std::string_view field = housePlacementText.substr(start, 2);
  // " 7" gives 7 and "12" gives 12, while " 0" and "19" fit the pattern but fail the range test
  // and give 0.
  if (field.size() == 2 && (field[0] == ' ' || field[0] == '1') && field[1] >= '0' && field[1] <= '9') {
    int house = (field[0] == '1' ? 10 : 0) + (field[1] - '0');
    return house >= 1 && house <= 12 ? house : 0;
  }
  double house = LeadingNumber(field);
  return house >= 1 && house <= 12 && house == std::floor(house) ? static_cast<int>(house) : 0;
}

// ---- Aspects and parallels ----------------------------------------------------------

Aspect FindAspect(double s, const ScoringValues& pair) {
  const auto& orb = pair.orb;
  const auto& power = pair.power;
  auto near = [s](double angle, int orbOfAspect) {
    return angle - orbOfAspect <= s && s <= angle + orbOfAspect;
  };
  if (s <= orb[4]) return {AspectCode::Conjunction, static_cast<double>(power[4]), s};
  if (near(30, orb[0])) return {AspectCode::SemiSextile, static_cast<double>(power[0]), s - 30};
  if (near(45, orb[1])) return {AspectCode::SemiSquare, static_cast<double>(power[1]), s - 45};
  if (near(60, orb[2])) return {AspectCode::Sextile, static_cast<double>(power[2]), s - 60};
  if (near(90, orb[3])) return {AspectCode::Square, static_cast<double>(power[3]), s - 90};
  // A separation that both the trine's and the sesquiquadrate's window hold is split
  // at 130 degrees.
  if (near(120, orb[3]) && s <= 130) return {AspectCode::Trine, static_cast<double>(power[3]), s - 120};
  // With orbs 12 and 6 the windows share 129 to 132: 129.5 is a trine 9.5 past exact, 131 a
  // sesquiquadrate with deviation -4.
  if (near(135, orb[1]) && s > 130) return {AspectCode::Sesquisquare, static_cast<double>(power[1]), s - 135};
  if (near(150, orb[0])) return {AspectCode::Quincunx, static_cast<double>(power[0]), s - 150};
  if (s >= 180 - orb[4]) return {AspectCode::Opposition, static_cast<double>(power[4]), s - 180};
  return {};
}

}  // namespace chart
