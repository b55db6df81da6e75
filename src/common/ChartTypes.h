#pragma once
// The shared chart types: one computed chart, one chart's birth data as numbers,
// and the inputs of one ephemeris calculation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Tables.h"

namespace common {

inline constexpr int kBodySlots = BodyCount + 1;  // slots 0..20, slot 0 stays empty

// The array index of a slot number (bodies, houses, aspects are numbered from 1).
inline constexpr std::size_t At(int slot) { return static_cast<std::size_t>(slot); }

// Body slots of the per-body arrays.
enum Body : int {
  kSun = 1,
  kMercury,
  kVenus,
  kMars,
  kJupiter,
  kSaturn,
  kUranus,
  kNeptune,
  kPluto,
  kMoon,
  kNorthNode,
  kSouthNode,
  kChiron,
  kAscendant,
  kMidheaven,
  kPartOfFortune,
  kVertex,
  kLilith,
  kJuno,
  kUnused
};

// One computed chart. Cusps are in MC-first order: slot 1 = house 10 (MC), 2 = 11,
// 3 = 12, 4 = house 1 (Ascendant) ... 12 = house 9; slot 13 is copied but never filled.
struct ChartSet {
  std::array<double, kBodySlots> Longitudes{};
  std::array<double, kBodySlots> Declinations{};
  std::array<double, kBodySlots> Speeds{};  // only the current chart's are meaningful
  std::array<double, 14> Cusps{};
  std::array<double, 13> HouseOrderCusps{};  // slot h = cusp of house h
  std::string RetrogradeFlags = InitialRetrogradeFlags();
  std::string HousePlacementText = InitialHousePlacementText();
  std::string SiderealTimeText;
  double Obliquity = 0;
};

// One chart's birth data as an input window holds it: the texts of its boxes and
// which of each pair of option buttons is selected (A.M. or P.M., East or West, North
// or South).
struct BirthData {
  std::string Month;
  std::string Day;
  std::string Year;
  std::string Hour;
  std::string Minute;
  bool AM = true;
  std::string TimeZone;
  std::string LongitudeDegrees;
  std::string LongitudeMinutes;
  bool East = false;
  std::string LatitudeDegrees;
  std::string LatitudeMinutes;
  bool South = false;
  std::string Email;
  bool operator==(const BirthData&) const = default;
};

// One chart's birth data as numbers: clock time as hours + minutes / 100 on a
// 12-hour clock, zones in hours West positive, places as degrees + minutes / 100
// with West and North positive.
struct ChartInput {
  std::int16_t Day = 0;
  std::int16_t Month = 0;
  std::int16_t Year = 0;
  std::string DateText;  // the three texts as typed, joined with "/" in the date order
  float Time = 0;
  float TimeZone = 0;
  std::string AmPm;  // "A.M." or "P.M."
  float Longitude = 0;
  float Latitude = 0;
  std::string EastWestWord;    // "EAST" or "WEST"
  std::string NorthSouthWord;  // "NORTH" or "SOUTH"
};

// The inputs of one ephemeris calculation.
struct EphemerisRequest {
  std::int16_t EphemerisDay = 0;
  std::int16_t EphemerisMonth = 0;
  std::int16_t EphemerisYear = 0;
  float EphemerisHourUT = 0;  // may lie outside 0..24
  float EphemerisMinute = 0;  // may have a fraction
  double HouseLongitude = 0;  // decimal degrees, East positive
  double HouseLatitude = 0;   // decimal degrees, North positive
  std::string HouseSystemCode = "P";
  std::int16_t SkipHousesFlag = 0;  // 1: positions only, no houses
};

}  // namespace common
