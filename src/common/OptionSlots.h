#pragma once
// Names of the OptionValues slots the program reads (slot k is line k of the options
// file; the file itself keeps its numbers).

namespace Slot {

// Orbs of the natal aspect grid: the orb of aspect code c (an AspectCode) is in slot
// c - 1, from the conjunction in slot 1 to the bi-quintile in slot 15.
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
// The pair order of All vs All, read by the names window's run and by the Parameters
// window's pair runs alike: 0 each pair once and the sorted list, 1 both orders
// without it, any other value both orders with it.
inline constexpr int AllVsAllOrderedPairs = 36;
inline constexpr int SavedPageLines = 45;

// The criteria search: non-zero 33 prints a day or pair with a matched exclusion
// whatever its criteria; non-zero 34 still tests the criteria after a matched
// exclusion (the pair order of its All vs All is AllVsAllOrderedPairs); 50 is the
// half-width of the synastry criteria's sextile window.
inline constexpr int SearchPrintExclusions = 33;
inline constexpr int SearchCriteriaAfterExclusion = 34;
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
// Non-zero: the transits dual wheel draws the transits on the outer ring.
inline constexpr int TransitsOnOuterRing = 216;
// Non-zero: the data buffer is emptied after each chart computation.
inline constexpr int EmptyReportAfterChart = 211;
// Comparison oppositions: 0 no rule, 1 every opposition discord, else planet by planet.
inline constexpr int OppositionRule = 238;

}  // namespace Slot
