#pragma once
// Names of the OptionValues slots the program reads (slot k is line k of the options
// file; the file itself keeps its numbers).

namespace Slot {

// Orbs of the natal aspect grid: the orb of aspect code c is in slot c - 1.
inline constexpr int NatalOrbConjunction = 1;
inline constexpr int NatalOrbSextile = 2;
inline constexpr int NatalOrbSquare = 3;
inline constexpr int NatalOrbTrine = 4;
inline constexpr int NatalOrbOpposition = 5;
inline constexpr int NatalOrbParallel = 6;
inline constexpr int NatalOrbSemiSextile = 7;
inline constexpr int NatalOrbSemiSquare = 8;
inline constexpr int NatalOrbSesquisquare = 9;
inline constexpr int NatalOrbQuincunx = 10;
inline constexpr int NatalOrbSemiQuintile = 11;
inline constexpr int NatalOrbNonagen = 12;
inline constexpr int NatalOrbQuintile = 13;
inline constexpr int NatalOrbTrecile = 14;
inline constexpr int NatalOrbBiQuintile = 15;
constexpr int NatalOrbOf(int aspectCode) { return aspectCode - 1; }
// 1 tests the quintile family in the natal grid; any non-zero value prints its legend.
inline constexpr int QuintileFamily = 16;

// The home place the input windows start with.
inline constexpr int HomeTimeZone = 18;  // hours, West positive
inline constexpr int HomeLongitudeDegrees = 19;
inline constexpr int HomeLongitudeMinutes = 20;
inline constexpr int HomeLongitudeEast = 21;  // non-zero: East
inline constexpr int HomeLatitudeDegrees = 22;
inline constexpr int HomeLatitudeMinutes = 23;
inline constexpr int HomeLatitudeSouth = 24;  // non-zero: South

// House system at start-up: 2 Regiomontanus .. 10 Antique, any other value Placidus.
inline constexpr int HouseSystem = 27;
inline constexpr int PrintedPageLines = 30;
inline constexpr int AllVsAllOrderedPairs = 36;  // non-zero: every pair in both roles
inline constexpr int SavedPageLines = 45;

// The criteria search: non-zero 33 prints a day or pair with a matched exclusion
// whatever its criteria; non-zero 34 still tests the criteria after a matched
// exclusion; 36 orders the pairs of All vs All (0 each pair once and the sorted list,
// 1 both orders without it, any other value both orders with it); 50 is the half-width
// of the synastry criteria's sextile window.
inline constexpr int SearchPrintExclusions = 33;
inline constexpr int SearchCriteriaAfterExclusion = 34;
inline constexpr int SearchPairOrder = 36;
inline constexpr int SearchSynastrySextileOrb = 50;

// Composite aspect grid orbs: general, pairs with a node, pairs with a light, quincunx.
inline constexpr int CompositeOrb = 51;
inline constexpr int CompositeOrbNodes = 52;
inline constexpr int CompositeOrbLights = 53;
inline constexpr int CompositeOrbQuincunx = 54;

// Synastry grid orbs: general, pairs with a node, pairs with a light, minor aspects.
inline constexpr int SynastryOrb = 55;
inline constexpr int SynastryOrbNodes = 56;
inline constexpr int SynastryOrbLights = 57;
inline constexpr int SynastryOrbMinor = 58;

// The longest line (in characters) that is still printed at 12 points.
inline constexpr int LongestLineAt12Points = 117;
// Non-zero: the data buffer is emptied after each chart computation.
inline constexpr int EmptyReportAfterChart = 211;
// Comparison oppositions: 0 no rule, 1 every opposition discord, else planet by planet.
inline constexpr int OppositionRule = 238;

}  // namespace Slot
