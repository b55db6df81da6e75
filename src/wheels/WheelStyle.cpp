/*
 * Builds a WheelStyle out of the option values in a single pass. Both public readers end in one
 * shared function, which takes either the window slot or its printer twin for each paired value
 * and a single slot for the rest, whatever the target. Text styles are filled from a table of
 * slots, while aspect line and grid colours are found by an offset from a first slot. The
 * half-page print is the window style with three colours replaced. Nothing is kept between calls,
 * so a style reflects the options as they were when it was read.
 */
#include "wheels/WheelStyle.h"

#include "common/OptionReads.h"

namespace wheels {

namespace {

// The size and colour slots of each kind of text, on the window and on the printer.
struct TextSlots {
  // A pointer to member names a field without naming an object, which lets one loop fill every
  // style in the table.
  TextStyle WheelStyle::*text;
  Slot::SizeSlot windowSize, printerSize;
  Slot::ColourSlot windowColour, printerColour;
};
// The two sizes of a row share a type, as do the two colours, so swapping window and printer
// within a pair would still compile. A TextStyle with no row here keeps size 0 and colour 0 unless
// it is set by hand, as the address is.
constexpr TextSlots kTextSlots[] = {
    {&WheelStyle::cuspDegrees, Slot::WindowCuspDegreesSize, Slot::PrinterCuspDegreesSize,
     Slot::WindowCuspDegreesColour, Slot::PrinterCuspDegreesColour},
    {&WheelStyle::cuspSign, Slot::WindowCuspSignSize, Slot::PrinterCuspSignSize, Slot::WindowCuspSignColour,
     Slot::PrinterCuspSignColour},
    {&WheelStyle::cuspMinutes, Slot::WindowCuspMinutesSize, Slot::PrinterCuspMinutesSize,
     Slot::WindowCuspMinutesColour, Slot::PrinterCuspMinutesColour},
    {&WheelStyle::bodyGlyph, Slot::WindowBodyGlyphSize, Slot::PrinterBodyGlyphSize,
     Slot::WindowBodyGlyphColour, Slot::PrinterBodyGlyphColour},
    {&WheelStyle::bodyDegrees, Slot::WindowBodyDegreesSize, Slot::PrinterBodyDegreesSize,
     Slot::WindowBodyDegreesColour, Slot::PrinterBodyDegreesColour},
    {&WheelStyle::bodySign, Slot::WindowBodySignSize, Slot::PrinterBodySignSize, Slot::WindowBodySignColour,
     Slot::PrinterBodySignColour},
    {&WheelStyle::bodyMinutes, Slot::WindowBodyMinutesSize, Slot::PrinterBodyMinutesSize,
     Slot::WindowBodyMinutesColour, Slot::PrinterBodyMinutesColour},
    {&WheelStyle::retrograde, Slot::WindowRetrogradeSize, Slot::PrinterRetrogradeSize,
     Slot::WindowRetrogradeColour, Slot::PrinterRetrogradeColour},
    {&WheelStyle::legend, Slot::WindowLegendSize, Slot::PrinterLegendSize, Slot::WindowLegendColour,
     Slot::PrinterLegendColour},
};

// The first colour slot of each group of families.
constexpr Slot::ColourSlot kWindowAspectLineColours = Slot::WindowAspectLineColours;
constexpr Slot::ColourSlot kPrinterAspectLineColours = Slot::PrinterAspectLineColours;
// One run serves both targets: the grid colours have no printer twins.
constexpr Slot::ColourSlot kGridColours = Slot::GridColours;

// The printer's twins or the window's slots; the window's with the half-page print's
// white background and black lines.
WheelStyle ReadWheelStyle(const common::OptionValues& o, bool printer, bool halfPage) {
  auto pick = [&](int window, int printerTwin) { return o[printer ? printerTwin : window]; };
  auto colour = [&](Slot::ColourSlot window, Slot::ColourSlot printerTwin) {
    return Slot::Colour(o, printer ? printerTwin : window);
  };
  auto size = [&](Slot::SizeSlot window, Slot::SizeSlot printerTwin) {
    return Slot::Size(o, printer ? printerTwin : window);
  };

  WheelStyle s;
  // There is no printer twin here, so the full-page style carries the same background slot as the
  // window's.
  s.background = halfPage ? ui::kWhite : Slot::Colour(o, Slot::WheelBackground);
  s.circles = colour(Slot::WindowWheelCircles, Slot::PrinterWheelCircles);
  s.houseLines = halfPage ? ui::kBlack : colour(Slot::WindowHouseLines, Slot::PrinterHouseLines);

  for (const TextSlots& t : kTextSlots) {
    // The dot binds tighter than .*, so t.text is looked up first and then applied to s. For the
    // legend row with printer set, s.legend gets PrinterLegendSize and PrinterLegendColour.
    s.*t.text = TextStyle{size(t.windowSize, t.printerSize), colour(t.windowColour, t.printerColour)};
  }
  s.pads.glyphWidth = pick(Slot::WindowGlyphCellPadWidth, Slot::PrinterGlyphCellPadWidth);
  s.pads.glyphHeight = pick(Slot::WindowGlyphCellPadHeight, Slot::PrinterGlyphCellPadHeight);
  s.pads.digitWidth = pick(Slot::WindowDigitCellPadWidth, Slot::PrinterDigitCellPadWidth);
  s.pads.digitHeight = pick(Slot::WindowDigitCellPadHeight, Slot::PrinterDigitCellPadHeight);
  s.digitShrinkFrom = pick(Slot::WindowDigitShrinkFrom, Slot::PrinterDigitShrinkFrom);
  s.digitShrinkBy = pick(Slot::WindowDigitShrinkBy, Slot::PrinterDigitShrinkBy);
  s.minutesFirstFromThirdHouse = Slot::On(o, Slot::Switch::MinutesFirstFromThirdHouse);
  s.transitsOnOuterRing = Slot::On(o, Slot::Switch::TransitsOutside);

  s.aspectLines = Slot::On(o, Slot::Switch::AspectLinesDrawn);
  s.aspectGlyphSize = size(Slot::WindowAspectGlyphSize, Slot::PrinterAspectGlyphSize);
  // The bound must match the size of aspectLineColours, and family numbers follow its order: 0 is
  // sextile and trine, 1 square and opposition, 2 quincunx.
  for (int family = 0; family < 3; ++family) {
    s.aspectLineColours[static_cast<size_t>(family)] =
        colour(kWindowAspectLineColours.Plus(family), kPrinterAspectLineColours.Plus(family));
  }
  // Has to follow the loop, which would otherwise put the option's colour back. Families 1 and 2
  // keep theirs.
  if (halfPage) s.aspectLineColours[0] = ui::kBlack;
  s.aspectLineOrbs = WheelLineOrbsOf(o);

  // Read from the printer slot even for a window style, where s.legend.size holds the window's
  // size; in a printer style the two are equal.
  s.pageLegendSize = Slot::Size(o, Slot::PrinterLegendSize);

  s.legendDrop = o[Slot::LegendDrop];
  s.secondLegendRaise = o[Slot::SecondLegendRaise];
  s.siderealMark = Slot::On(o, Slot::Switch::SiderealMarkPrinted);
  s.addressBlock = Slot::On(o, Slot::Switch::AddressBlockPrinted);
  s.address = TextStyle{Slot::Size(o, Slot::AddressSize), Slot::Colour(o, Slot::AddressColour)};
  s.addressDrop = o[Slot::AddressDrop];
  s.addressRightMargin = o[Slot::AddressRightMargin];
  s.aspectGrid = Slot::On(o, Slot::Switch::AspectGridPrinted);
  s.gridRightOffset = o[Slot::GridRightOffset];
  s.gridSizeSingle = Slot::Size(o, Slot::GridSizeSingle);
  s.gridSizeDual = Slot::Size(o, Slot::GridSizeDual);
  s.gridRaiseSingle = o[Slot::GridRaiseSingle];
  s.gridRaiseDual = o[Slot::GridRaiseDual];
  // Offsets 0 to 6 fill the seven entries of gridColours in their declared order.
  for (int family = 0; family < 7; ++family) {
    s.gridColours[static_cast<size_t>(family)] = Slot::Colour(o, kGridColours.Plus(family));
  }
  return s;
}

}  // namespace

WheelStyle ReadWindowWheelStyle(const common::OptionValues& options, bool halfPagePrint) {
  return ReadWheelStyle(options, false, halfPagePrint);
}

// Passing false for halfPage keeps the colour replacements out of the full page.
WheelStyle ReadPrinterWheelStyle(const common::OptionValues& options) { return ReadWheelStyle(options, true, false); }

}  // namespace wheels
