#pragma once
// Names of the OptionValues slots the program reads (slot k is line k of the options
// file; the file itself keeps its numbers), and the table that gives each of them its
// kind, factory value and range.

#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "common/AspectCodes.h"

namespace Slot {

// Orbs of the natal aspect grid: the orb of aspect code c (an AspectCode) is in slot
// c - 1, from the conjunction in slot 1 to the bi-quintile in slot 15.
constexpr int NatalOrbOf(int aspectCode) { return aspectCode - 1; }
// 1 tests the quintile family in the natal grid; any non-zero value prints its legend
// (two readings: Switch::QuintilesTested and Switch::QuintileLegendPrinted).
inline constexpr int QuintileFamily = 16;

// The home place the input windows start with.
inline constexpr int HomeTimeZone = 18;  // hours, West positive
inline constexpr int HomeLongitudeDegrees = 19;
inline constexpr int HomeLongitudeMinutes = 20;
inline constexpr int HomeLongitudeEast = 21;  // non-zero: East
inline constexpr int HomeLatitudeDegrees = 22;
inline constexpr int HomeLatitudeMinutes = 23;
// Non-zero: South (Switch::HomeSouth); the composite wheel's prompt takes only -1 as
// South (Switch::CompositePromptSouth).
inline constexpr int HomeLatitudeSouth = 24;

// House system at start-up: 2 Regiomontanus .. 10 Antique, any other value Placidus.
inline constexpr int HouseSystem = 27;
inline constexpr int PrintedPageLines = 30;
// The pair order of All vs All, read by the names window's run and by the Parameters
// window's pair runs alike: 0 each pair once and the sorted list, 1 both orders
// without it, any other value both orders with it (two readings: Switch::OrderedPairs
// and Switch::SortedPairList).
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

// The table of every slot something in the program reads: its name, its kind, its value
// in the factory copy OPTIONS.MAS, and its range: every value its readers give a meaning
// (a slot read as "not 0", "exactly 1" or "any other value" takes every value). The
// options editor refuses to save a value outside the range; the reader keeps each value
// as the file gives it, except in the slots marked held (those whose users bound the
// value anyway: the type sizes and the saved page length), which it holds within their
// range. The slots not in the table (17, 25, 26, 29, ...) are reserved lines that nothing
// reads; the options editor also refuses a save that would leave a slot of the table
// without a number, and at start-up a line of the table without a number, and the lines
// after an early end of the file, take their values from the factory copy.

enum class Kind { WholeNumber, Decimal, Switch, Colour, FontSize };

struct Range {
  double low;
  double high;
  constexpr bool Holds(double value) const { return value >= low && value <= high; }
};

// Every value a slot can hold: the slots whose readers give each value a meaning.
inline constexpr Range kEveryValue{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
// Degrees either side of an exact aspect; an orb of 180 takes in every separation.
inline constexpr Range kOrbs{0, 180};
// The time zones a birth place may have, in hours, West positive.
inline constexpr Range kZoneHours{-13, 12};
inline constexpr Range kMinutes{0, 59};
// Lines per page, 0 for none; the top is the largest count seven digits write (a value
// line gives its value in seven characters).
inline constexpr Range kPageLines{0, 9999999};
// Type sizes in points; a size of 0 is the drawing's own choice, the top far beyond
// any page.
inline constexpr Range kFontSizes{0, 1000};
// A colour number of the 16-colour palette: what the editor saves; how a value outside
// it reads is the colour-number rule (Slot::ColourNumber in OptionReads.h).
inline constexpr Range kColours{0, 15};
// The program's 16-bit whole numbers, and the wheel's units in the same range.
inline constexpr Range kWholeNumbers{-32768, 32767};
inline constexpr Range kUnits = kWholeNumbers;

struct Entry {
  int slot;
  const char* name;  // the slot's name in the code
  Kind kind;
  float factory;  // the value of its line in OPTIONS.MAS
  Range range;
  bool heldWhenRead = false;
};

// In slot order.
inline constexpr Entry kTable[] = {
    {NatalOrbOf(AspectCode::Conjunction), "NatalOrbOf(Conjunction)", Kind::Decimal, 8, kOrbs},
    {NatalOrbOf(AspectCode::Sextile), "NatalOrbOf(Sextile)", Kind::Decimal, 5, kOrbs},
    {NatalOrbOf(AspectCode::Square), "NatalOrbOf(Square)", Kind::Decimal, 7, kOrbs},
    {NatalOrbOf(AspectCode::Trine), "NatalOrbOf(Trine)", Kind::Decimal, 7, kOrbs},
    {NatalOrbOf(AspectCode::Opposition), "NatalOrbOf(Opposition)", Kind::Decimal, 8, kOrbs},
    {NatalOrbOf(AspectCode::Parallel), "NatalOrbOf(Parallel)", Kind::Decimal, 1, kOrbs},
    {NatalOrbOf(AspectCode::SemiSextile), "NatalOrbOf(SemiSextile)", Kind::Decimal, 2, kOrbs},
    {NatalOrbOf(AspectCode::SemiSquare), "NatalOrbOf(SemiSquare)", Kind::Decimal, 2, kOrbs},
    {NatalOrbOf(AspectCode::Sesquisquare), "NatalOrbOf(Sesquisquare)", Kind::Decimal, 2, kOrbs},
    {NatalOrbOf(AspectCode::Quincunx), "NatalOrbOf(Quincunx)", Kind::Decimal, 3, kOrbs},
    {NatalOrbOf(AspectCode::SemiQuintile), "NatalOrbOf(SemiQuintile)", Kind::Decimal, 1, kOrbs},
    {NatalOrbOf(AspectCode::Nonagen), "NatalOrbOf(Nonagen)", Kind::Decimal, 1, kOrbs},
    {NatalOrbOf(AspectCode::Quintile), "NatalOrbOf(Quintile)", Kind::Decimal, 2, kOrbs},
    {NatalOrbOf(AspectCode::Trecile), "NatalOrbOf(Trecile)", Kind::Decimal, 1, kOrbs},
    {NatalOrbOf(AspectCode::BiQuintile), "NatalOrbOf(BiQuintile)", Kind::Decimal, 2, kOrbs},
    {QuintileFamily, "QuintileFamily", Kind::WholeNumber, 1, kEveryValue},
    {HomeTimeZone, "HomeTimeZone", Kind::Decimal, 5, kZoneHours},
    {HomeLongitudeDegrees, "HomeLongitudeDegrees", Kind::WholeNumber, 74, {0, 180}},
    {HomeLongitudeMinutes, "HomeLongitudeMinutes", Kind::WholeNumber, 0, kMinutes},
    {HomeLongitudeEast, "HomeLongitudeEast", Kind::Switch, 0, kEveryValue},
    {HomeLatitudeDegrees, "HomeLatitudeDegrees", Kind::WholeNumber, 40, {0, 90}},
    {HomeLatitudeMinutes, "HomeLatitudeMinutes", Kind::WholeNumber, 43, kMinutes},
    {HomeLatitudeSouth, "HomeLatitudeSouth", Kind::Switch, 0, kEveryValue},
    {HouseSystem, "HouseSystem", Kind::WholeNumber, 1, kEveryValue},
    {MinutesFirstFromThirdHouse, "MinutesFirstFromThirdHouse", Kind::Switch, 0, kEveryValue},
    {PrintedPageLines, "PrintedPageLines", Kind::WholeNumber, 60, kEveryValue},
    {SearchPrintExclusions, "SearchPrintExclusions", Kind::Switch, 0, kEveryValue},
    {SearchCriteriaAfterExclusion, "SearchCriteriaAfterExclusion", Kind::Switch, 0, kEveryValue},
    {AllVsAllOrderedPairs, "AllVsAllOrderedPairs", Kind::WholeNumber, 0, kEveryValue},
    {SavedPageLines, "SavedPageLines", Kind::WholeNumber, 60, kPageLines, true},
    {WheelAspectLines, "WheelAspectLines", Kind::Switch, 1, kEveryValue},
    {SearchSynastrySextileOrb, "SearchSynastrySextileOrb", Kind::Decimal, 4, kOrbs},
    {CompositeOrb, "CompositeOrb", Kind::Decimal, 8, kOrbs},
    {CompositeOrbNodes, "CompositeOrbNodes", Kind::Decimal, 4, kOrbs},
    {CompositeOrbLights, "CompositeOrbLights", Kind::Decimal, 10, kOrbs},
    {CompositeOrbQuincunx, "CompositeOrbQuincunx", Kind::Decimal, 2, kOrbs},
    {SynastryOrb, "SynastryOrb", Kind::Decimal, 8, kOrbs},
    {SynastryOrbNodes, "SynastryOrbNodes", Kind::Decimal, 4, kOrbs},
    {SynastryOrbLights, "SynastryOrbLights", Kind::Decimal, 10, kOrbs},
    {SynastryOrbMinor, "SynastryOrbMinor", Kind::Decimal, 2, kOrbs},
    {WindowGlyphCellPadWidth, "WindowGlyphCellPadWidth", Kind::WholeNumber, 5, kWholeNumbers},
    {WindowDigitCellPadWidth, "WindowDigitCellPadWidth", Kind::WholeNumber, 0, kWholeNumbers},
    {WindowGlyphCellPadHeight, "WindowGlyphCellPadHeight", Kind::WholeNumber, -2, kWholeNumbers},
    {WindowDigitCellPadHeight, "WindowDigitCellPadHeight", Kind::WholeNumber, -1, kWholeNumbers},
    {PrinterGlyphCellPadWidth, "PrinterGlyphCellPadWidth", Kind::WholeNumber, 5, kWholeNumbers},
    {PrinterDigitCellPadWidth, "PrinterDigitCellPadWidth", Kind::WholeNumber, 0, kWholeNumbers},
    {PrinterGlyphCellPadHeight, "PrinterGlyphCellPadHeight", Kind::WholeNumber, -2, kWholeNumbers},
    {PrinterDigitCellPadHeight, "PrinterDigitCellPadHeight", Kind::WholeNumber, -1, kWholeNumbers},
    {WindowLegendSize, "WindowLegendSize", Kind::FontSize, 8, kFontSizes, true},
    {WindowCuspDegreesSize, "WindowCuspDegreesSize", Kind::FontSize, 9, kFontSizes, true},
    {WindowCuspSignSize, "WindowCuspSignSize", Kind::FontSize, 10, kFontSizes, true},
    {WindowCuspMinutesSize, "WindowCuspMinutesSize", Kind::FontSize, 8, kFontSizes, true},
    {WindowBodyGlyphSize, "WindowBodyGlyphSize", Kind::FontSize, 10, kFontSizes, true},
    {WindowBodyDegreesSize, "WindowBodyDegreesSize", Kind::FontSize, 9, kFontSizes, true},
    {WindowBodySignSize, "WindowBodySignSize", Kind::FontSize, 9, kFontSizes, true},
    {WindowBodyMinutesSize, "WindowBodyMinutesSize", Kind::FontSize, 8, kFontSizes, true},
    {WindowRetrogradeSize, "WindowRetrogradeSize", Kind::FontSize, 8, kFontSizes, true},
    {WindowAspectGlyphSize, "WindowAspectGlyphSize", Kind::FontSize, 9, kFontSizes, true},
    {PrinterLegendSize, "PrinterLegendSize", Kind::FontSize, 8, kFontSizes, true},
    {PrinterCuspDegreesSize, "PrinterCuspDegreesSize", Kind::FontSize, 8, kFontSizes, true},
    {PrinterCuspSignSize, "PrinterCuspSignSize", Kind::FontSize, 8, kFontSizes, true},
    {PrinterCuspMinutesSize, "PrinterCuspMinutesSize", Kind::FontSize, 7, kFontSizes, true},
    {PrinterBodyGlyphSize, "PrinterBodyGlyphSize", Kind::FontSize, 10, kFontSizes, true},
    {PrinterBodyDegreesSize, "PrinterBodyDegreesSize", Kind::FontSize, 9, kFontSizes, true},
    {PrinterBodySignSize, "PrinterBodySignSize", Kind::FontSize, 9, kFontSizes, true},
    {PrinterBodyMinutesSize, "PrinterBodyMinutesSize", Kind::FontSize, 8, kFontSizes, true},
    {PrinterRetrogradeSize, "PrinterRetrogradeSize", Kind::FontSize, 8, kFontSizes, true},
    {PrinterAspectGlyphSize, "PrinterAspectGlyphSize", Kind::FontSize, 8, kFontSizes, true},
    {WindowLegendColour, "WindowLegendColour", Kind::Colour, 0, kColours},
    {WindowCuspDegreesColour, "WindowCuspDegreesColour", Kind::Colour, 4, kColours},
    {WindowCuspSignColour, "WindowCuspSignColour", Kind::Colour, 4, kColours},
    {WindowCuspMinutesColour, "WindowCuspMinutesColour", Kind::Colour, 4, kColours},
    {WindowBodyGlyphColour, "WindowBodyGlyphColour", Kind::Colour, 1, kColours},
    {WindowBodyDegreesColour, "WindowBodyDegreesColour", Kind::Colour, 0, kColours},
    {WindowBodySignColour, "WindowBodySignColour", Kind::Colour, 2, kColours},
    {WindowBodyMinutesColour, "WindowBodyMinutesColour", Kind::Colour, 0, kColours},
    {WindowRetrogradeColour, "WindowRetrogradeColour", Kind::Colour, 12, kColours},
    {WindowAspectLineColours, "WindowAspectLineColours", Kind::Colour, 9, kColours},
    {WindowAspectLineColours + 1, "WindowAspectLineColours + 1", Kind::Colour, 12, kColours},
    {WindowAspectLineColours + 2, "WindowAspectLineColours + 2", Kind::Colour, 2, kColours},
    {WheelBackground, "WheelBackground", Kind::Colour, 15, kColours},
    {WindowWheelCircles, "WindowWheelCircles", Kind::Colour, 0, kColours},
    {WindowHouseLines, "WindowHouseLines", Kind::Colour, 8, kColours},
    {PrinterLegendColour, "PrinterLegendColour", Kind::Colour, 0, kColours},
    {PrinterCuspDegreesColour, "PrinterCuspDegreesColour", Kind::Colour, 4, kColours},
    {PrinterCuspSignColour, "PrinterCuspSignColour", Kind::Colour, 4, kColours},
    {PrinterCuspMinutesColour, "PrinterCuspMinutesColour", Kind::Colour, 4, kColours},
    {PrinterBodyGlyphColour, "PrinterBodyGlyphColour", Kind::Colour, 1, kColours},
    {PrinterBodyDegreesColour, "PrinterBodyDegreesColour", Kind::Colour, 0, kColours},
    {PrinterBodySignColour, "PrinterBodySignColour", Kind::Colour, 2, kColours},
    {PrinterBodyMinutesColour, "PrinterBodyMinutesColour", Kind::Colour, 0, kColours},
    {PrinterRetrogradeColour, "PrinterRetrogradeColour", Kind::Colour, 12, kColours},
    {PrinterAspectLineColours, "PrinterAspectLineColours", Kind::Colour, 9, kColours},
    {PrinterAspectLineColours + 1, "PrinterAspectLineColours + 1", Kind::Colour, 12, kColours},
    {PrinterAspectLineColours + 2, "PrinterAspectLineColours + 2", Kind::Colour, 2, kColours},
    {PrinterWheelCircles, "PrinterWheelCircles", Kind::Colour, 0, kColours},
    {PrinterHouseLines, "PrinterHouseLines", Kind::Colour, 8, kColours},
    {LongestLineAt12Points, "LongestLineAt12Points", Kind::WholeNumber, 80, kEveryValue},
    {PrintAddressBlock, "PrintAddressBlock", Kind::Switch, 0, kEveryValue},
    {AddressSize, "AddressSize", Kind::FontSize, 9, kFontSizes, true},
    {AddressColour, "AddressColour", Kind::Colour, 0, kColours},
    {AddressRightMargin, "AddressRightMargin", Kind::Decimal, 10, kUnits},
    {PrintAspectGrid, "PrintAspectGrid", Kind::Switch, 1, kEveryValue},
    {GridRightOffset, "GridRightOffset", Kind::Decimal, 5, kUnits},
    {GridSizeSingle, "GridSizeSingle", Kind::FontSize, 7, kFontSizes, true},
    {GridColours, "GridColours", Kind::Colour, 0, kColours},
    {GridColours + 1, "GridColours + 1", Kind::Colour, 9, kColours},
    {GridColours + 2, "GridColours + 2", Kind::Colour, 12, kColours},
    {GridColours + 3, "GridColours + 3", Kind::Colour, 2, kColours},
    {GridColours + 4, "GridColours + 4", Kind::Colour, 5, kColours},
    {GridColours + 5, "GridColours + 5", Kind::Colour, 3, kColours},
    {GridColours + 6, "GridColours + 6", Kind::Colour, 8, kColours},
    {GridRaiseSingle, "GridRaiseSingle", Kind::Decimal, 13, kUnits},
    {GridRaiseDual, "GridRaiseDual", Kind::Decimal, 13, kUnits},
    {GridSizeDual, "GridSizeDual", Kind::FontSize, 6, kFontSizes, true},
    {SecondLegendRaise, "SecondLegendRaise", Kind::Decimal, 8, kUnits},
    {WindowDigitShrinkFrom, "WindowDigitShrinkFrom", Kind::Decimal, 99, kEveryValue},
    {WindowDigitShrinkBy, "WindowDigitShrinkBy", Kind::WholeNumber, 0, kWholeNumbers},
    {PrinterDigitShrinkFrom, "PrinterDigitShrinkFrom", Kind::Decimal, 99, kEveryValue},
    {PrinterDigitShrinkBy, "PrinterDigitShrinkBy", Kind::WholeNumber, 0, kWholeNumbers},
    {PrintSiderealMark, "PrintSiderealMark", Kind::Switch, 0, kEveryValue},
    {EmptyReportAfterChart, "EmptyReportAfterChart", Kind::Switch, 0, kEveryValue},
    {TransitsOnOuterRing, "TransitsOnOuterRing", Kind::Switch, 0, kEveryValue},
    {OppositionRule, "OppositionRule", Kind::WholeNumber, 2, kEveryValue},
    {LegendDrop, "LegendDrop", Kind::Decimal, 0, kUnits},
    {AddressDrop, "AddressDrop", Kind::Decimal, 0, kUnits},
};

// How a slot read as a switch turns on: when its value is not 0, exactly 1, anything
// but 1, or exactly -1 (compared as the slot holds it, so that a value that is no
// number is "not 0" and "not 1" but neither 1 nor -1).
enum class OnWhen { NotZero, ExactlyOne, NotOne, ExactlyMinusOne };

// Every reading of a slot as on or off, named for what it turns on. A slot whose
// readers give it two meanings (16, 24, 36, 238) has a row for each, and each reader
// names the one it means (Slot::On in OptionReads.h), so that no reader compares a
// slot's value by hand.
enum class Switch {
  QuintilesTested,             // 16 exactly 1: the natal grid tests the quintile family
  QuintileLegendPrinted,       // 16 not 0: the natal grid prints the quintile family's legend
  HomeEast,                    // 21 not 0: the input windows start East
  HomeSouth,                   // 24 not 0: the input windows start South
  CompositePromptSouth,        // 24 exactly -1: the composite wheel's latitude prompt is South
  MinutesFirstFromThirdHouse,  // 28 exactly 1: the wheel's stacks turn at the 3rd house
  PrintMatchedExclusions,      // 33 not 0: the search prints a pass with a matched exclusion
  CriteriaAfterExclusion,      // 34 not 0: the search tests the criteria after one
  OrderedPairs,                // 36 not 0: All vs All takes both orders of every pair
  SortedPairList,              // 36 not 1: All vs All ends with the sorted list
  AspectLinesDrawn,            // 47 exactly 1: a single wheel draws its aspect lines
  AddressBlockPrinted,         // 174 not 0
  AspectGridPrinted,           // 178 not 0
  SiderealMarkPrinted,         // 198 not 0
  EmptyReportAfterChart,       // 211 not 0: the data buffer is emptied after each chart
  TransitsOutside,             // 216 not 0: the transits dual wheel puts the transits outside
  OppositionRules,             // 238 not 0: the comparison applies an opposition rule
  EveryOppositionDiscord,      // 238 exactly 1: every opposition is discord
};

struct SwitchEntry {
  Switch reading;
  int slot;
  OnWhen onWhen;
};

// In the order of Switch.
inline constexpr SwitchEntry kSwitches[] = {
    {Switch::QuintilesTested, QuintileFamily, OnWhen::ExactlyOne},
    {Switch::QuintileLegendPrinted, QuintileFamily, OnWhen::NotZero},
    {Switch::HomeEast, HomeLongitudeEast, OnWhen::NotZero},
    {Switch::HomeSouth, HomeLatitudeSouth, OnWhen::NotZero},
    {Switch::CompositePromptSouth, HomeLatitudeSouth, OnWhen::ExactlyMinusOne},
    {Switch::MinutesFirstFromThirdHouse, MinutesFirstFromThirdHouse, OnWhen::ExactlyOne},
    {Switch::PrintMatchedExclusions, SearchPrintExclusions, OnWhen::NotZero},
    {Switch::CriteriaAfterExclusion, SearchCriteriaAfterExclusion, OnWhen::NotZero},
    {Switch::OrderedPairs, AllVsAllOrderedPairs, OnWhen::NotZero},
    {Switch::SortedPairList, AllVsAllOrderedPairs, OnWhen::NotOne},
    {Switch::AspectLinesDrawn, WheelAspectLines, OnWhen::ExactlyOne},
    {Switch::AddressBlockPrinted, PrintAddressBlock, OnWhen::NotZero},
    {Switch::AspectGridPrinted, PrintAspectGrid, OnWhen::NotZero},
    {Switch::SiderealMarkPrinted, PrintSiderealMark, OnWhen::NotZero},
    {Switch::EmptyReportAfterChart, EmptyReportAfterChart, OnWhen::NotZero},
    {Switch::TransitsOutside, TransitsOnOuterRing, OnWhen::NotZero},
    {Switch::OppositionRules, OppositionRule, OnWhen::NotZero},
    {Switch::EveryOppositionDiscord, OppositionRule, OnWhen::ExactlyOne},
};

constexpr const SwitchEntry& SwitchOf(Switch reading) { return kSwitches[static_cast<std::size_t>(reading)]; }

inline constexpr int HighestRead = kTable[std::size(kTable) - 1].slot;

// The table's entry of a slot, or nothing for a slot that nothing reads.
constexpr const Entry* EntryOf(int slot) {
  for (const Entry& entry : kTable) {
    if (entry.slot == slot) return &entry;
  }
  return nullptr;
}
constexpr bool IsRead(int slot) { return EntryOf(slot) != nullptr; }
// Whether the table holds the slot with that kind. Compile-time checks ask this rather
// than compare EntryOf's pointer: the sanitizers' null checks make such a comparison
// no constant expression.
constexpr bool HoldsSlotOfKind(int slot, Kind kind) {
  for (const Entry& entry : kTable) {
    if (entry.slot == slot) return entry.kind == kind;
  }
  return false;
}

constexpr bool TableIsInSlotOrderAndHoldsItsFactoryValues() {
  for (std::size_t k = 0; k < std::size(kTable); ++k) {
    if (kTable[k].slot < 1 || (k > 0 && kTable[k].slot <= kTable[k - 1].slot)) return false;
    if (!kTable[k].range.Holds(kTable[k].factory)) return false;
  }
  return true;
}
static_assert(TableIsInSlotOrderAndHoldsItsFactoryValues());

// A slot of the table of one kind, named when the program is compiled: a reader of
// that kind takes only such a slot, so that no reader reads a colour as a size.
template <Kind K>
class Of {
 public:
  // A slot name of another kind, or one the table lacks, does not compile.
  consteval Of(int slot) : slot_(slot) {
    if (!HoldsSlotOfKind(slot, K)) throw "a slot of another kind";
  }
  // The slot k places after this one, of the same kind (the colours of the aspect
  // families stand side by side).
  constexpr Of Plus(int k) const {
    if (!HoldsSlotOfKind(slot_ + k, K)) throw std::logic_error("no slot of the same kind there");
    return Of(slot_ + k, 0);
  }
  constexpr int slot() const { return slot_; }

 private:
  constexpr Of(int slot, int) : slot_(slot) {}
  int slot_;
};
using ColourSlot = Of<Kind::Colour>;
using SizeSlot = Of<Kind::FontSize>;
using WholeNumberSlot = Of<Kind::WholeNumber>;

// Every switch reads a slot of the table that holds a switch or a whole number, its
// rows stand in the order of Switch, and every switch slot has a reading.
constexpr bool SwitchesAreReadingsOfTheTable() {
  for (std::size_t k = 0; k < std::size(kSwitches); ++k) {
    if (static_cast<std::size_t>(kSwitches[k].reading) != k) return false;
    const int slot = kSwitches[k].slot;
    if (!HoldsSlotOfKind(slot, Kind::Switch) && !HoldsSlotOfKind(slot, Kind::WholeNumber)) return false;
  }
  for (const Entry& entry : kTable) {
    if (entry.kind != Kind::Switch) continue;
    bool read = false;
    for (const SwitchEntry& s : kSwitches) read = read || s.slot == entry.slot;
    if (!read) return false;
  }
  return std::size(kSwitches) == static_cast<std::size_t>(Switch::EveryOppositionDiscord) + 1;
}
static_assert(SwitchesAreReadingsOfTheTable());

}  // namespace Slot
