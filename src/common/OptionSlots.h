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

// The chart wheel. A window slot and its printer twin play the same part on each
// target; a drawing reads the one of its target. Colour slots hold a palette colour
// number.

// The frame: the window's background (and the dual wheel's centre disc), the circles
// and the house lines.
inline constexpr int WheelBackground = 100;
inline constexpr int WindowWheelCircles = 101;
inline constexpr int PrinterWheelCircles = 115;
inline constexpr int WindowHouseLines = 102;
inline constexpr int PrinterHouseLines = 116;

// The cusp labels: type size and colour of the degrees (the size also of the dual
// wheel's house numbers), of the sign (also of the intercepted signs) and of the minutes.
inline constexpr int WindowCuspDegreesSize = 69;
inline constexpr int PrinterCuspDegreesSize = 79;
inline constexpr int WindowCuspSignSize = 70;
inline constexpr int PrinterCuspSignSize = 80;
inline constexpr int WindowCuspMinutesSize = 71;
inline constexpr int PrinterCuspMinutesSize = 81;
inline constexpr int WindowCuspDegreesColour = 89;
inline constexpr int PrinterCuspDegreesColour = 104;
inline constexpr int WindowCuspSignColour = 90;
inline constexpr int PrinterCuspSignColour = 105;
inline constexpr int WindowCuspMinutesColour = 91;
inline constexpr int PrinterCuspMinutesColour = 106;

// A body's label stack: type size and colour of its glyph (the size the cells are
// measured in), its degrees, its sign, its minutes and its retrograde mark.
inline constexpr int WindowBodyGlyphSize = 72;
inline constexpr int PrinterBodyGlyphSize = 82;
inline constexpr int WindowBodyDegreesSize = 73;
inline constexpr int PrinterBodyDegreesSize = 83;
inline constexpr int WindowBodySignSize = 74;
inline constexpr int PrinterBodySignSize = 84;
inline constexpr int WindowBodyMinutesSize = 75;
inline constexpr int PrinterBodyMinutesSize = 85;
inline constexpr int WindowRetrogradeSize = 76;
inline constexpr int PrinterRetrogradeSize = 86;
inline constexpr int WindowBodyGlyphColour = 92;
inline constexpr int PrinterBodyGlyphColour = 107;
inline constexpr int WindowBodyDegreesColour = 93;
inline constexpr int PrinterBodyDegreesColour = 108;
inline constexpr int WindowBodySignColour = 94;
inline constexpr int PrinterBodySignColour = 109;
inline constexpr int WindowBodyMinutesColour = 95;
inline constexpr int PrinterBodyMinutesColour = 110;
inline constexpr int WindowRetrogradeColour = 96;
inline constexpr int PrinterRetrogradeColour = 111;
// Units added to a measured character to make a cell of the stack: the glyph cell's
// width and height, and the digit cell's.
inline constexpr int WindowGlyphCellPadWidth = 60;
inline constexpr int PrinterGlyphCellPadWidth = 64;
inline constexpr int WindowDigitCellPadWidth = 61;
inline constexpr int PrinterDigitCellPadWidth = 65;
inline constexpr int WindowGlyphCellPadHeight = 62;
inline constexpr int PrinterGlyphCellPadHeight = 66;
inline constexpr int WindowDigitCellPadHeight = 63;
inline constexpr int PrinterDigitCellPadHeight = 67;
// A minutes size of at least ...From shortens the digit step of a minutes-first stack
// by ...By units (on the printer only on the right side of the wheel).
inline constexpr int WindowDigitShrinkFrom = 193;
inline constexpr int WindowDigitShrinkBy = 194;
inline constexpr int PrinterDigitShrinkFrom = 195;
inline constexpr int PrinterDigitShrinkBy = 196;
// 1: the stacks read minutes first from the 3rd house (houses 3 to 8), else from the
// 4th (houses 4 to 9); a European single wheel always goes by the angle.
inline constexpr int MinutesFirstFromThirdHouse = 28;

// Exactly 1: a single wheel draws its aspect lines. Their glyph size, and the colours
// of the sextile and trine, the square and opposition, and the quincunx (three slots
// from the first).
inline constexpr int WheelAspectLines = 47;
inline constexpr int WindowAspectGlyphSize = 77;
inline constexpr int PrinterAspectGlyphSize = 87;
inline constexpr int WindowAspectLineColours = 97;
inline constexpr int PrinterAspectLineColours = 112;

// The legends: type size and colour on each target (the half-page print writes its
// legends on the page at the printer's size).
inline constexpr int WindowLegendSize = 68;
inline constexpr int PrinterLegendSize = 78;
inline constexpr int WindowLegendColour = 88;
inline constexpr int PrinterLegendColour = 103;
// The printed page: the first legend starts LegendDrop units below the top edge; the
// second stands SecondLegendRaise line heights above the page's lower reference;
// non-zero PrintSiderealMark writes "Sidereal" below the first legend.
inline constexpr int LegendDrop = 243;
inline constexpr int SecondLegendRaise = 191;
inline constexpr int PrintSiderealMark = 198;
// The printed address block: non-zero prints it; its type size and colour, how far
// below the top edge it starts and how far left of the right edge its lines end.
inline constexpr int PrintAddressBlock = 174;
inline constexpr int AddressSize = 175;
inline constexpr int AddressColour = 176;
inline constexpr int AddressDrop = 244;
inline constexpr int AddressRightMargin = 177;

// The printed aspect grid: non-zero prints it; how far left of the right edge it
// stands; its type size and the height of its reference line (in cell heights) for a
// single and for a dual wheel; the colours of the aspect families (seven slots: the
// conjunction, sextile and trine, square and opposition, quincunx, semi-square and
// sesquisquare, quintile and bi-quintile, the other minor aspects).
inline constexpr int PrintAspectGrid = 178;
inline constexpr int GridRightOffset = 179;
inline constexpr int GridSizeSingle = 180;
inline constexpr int GridSizeDual = 190;
inline constexpr int GridRaiseSingle = 188;
inline constexpr int GridRaiseDual = 189;
inline constexpr int GridColours = 181;

// Every slot something in the program reads, as ranges of first and last slot; the
// others (17, 25, 26, 29, ...) are reserved lines that nothing reads. The options
// editor refuses a save that would leave one of these without a number, and a short
// options file takes them from the factory copy at start-up.
struct SlotRange {
  int first;
  int last;
};
inline constexpr SlotRange kReadSlots[] = {
    {1, 16},    {18, 24},   {27, 28},   {30, 30},   {33, 34},   {36, 36},   {45, 45},
    {47, 47},   {50, 58},   {60, 117},  {174, 191}, {193, 196}, {198, 206}, {211, 211},
    {216, 216}, {238, 238}, {243, 244},
};
inline constexpr int HighestRead = 244;
constexpr bool IsRead(int slot) {
  for (SlotRange range : kReadSlots) {
    if (slot >= range.first && slot <= range.last) return true;
  }
  return false;
}

}  // namespace Slot
