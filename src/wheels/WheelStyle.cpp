#include "wheels/WheelStyle.h"

#include "common/OptionSlots.h"
#include "common/Palette.h"

namespace wheels {

namespace {

// The size and colour slots of each kind of text, on the window and on the printer.
struct TextSlots {
  TextStyle WheelStyle::*text;
  int windowSize, printerSize, windowColour, printerColour;
};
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

// The printer's twins or the window's slots; the window's with the half-page print's
// white background and black lines.
WheelStyle ReadWheelStyle(const common::OptionValues& o, bool printer, bool halfPage) {
  auto pick = [&](int window, int printerTwin) { return o[printer ? printerTwin : window]; };
  auto colour = [&](int window, int printerTwin) { return common::PaletteColor(pick(window, printerTwin)); };

  WheelStyle s;
  s.background = halfPage ? ui::kWhite : common::PaletteColor(o[Slot::WheelBackground]);
  s.circles = colour(Slot::WindowWheelCircles, Slot::PrinterWheelCircles);
  s.houseLines = halfPage ? ui::kBlack : colour(Slot::WindowHouseLines, Slot::PrinterHouseLines);

  for (const TextSlots& t : kTextSlots) {
    s.*t.text = TextStyle{pick(t.windowSize, t.printerSize), colour(t.windowColour, t.printerColour)};
  }
  s.pads.glyphWidth = pick(Slot::WindowGlyphCellPadWidth, Slot::PrinterGlyphCellPadWidth);
  s.pads.glyphHeight = pick(Slot::WindowGlyphCellPadHeight, Slot::PrinterGlyphCellPadHeight);
  s.pads.digitWidth = pick(Slot::WindowDigitCellPadWidth, Slot::PrinterDigitCellPadWidth);
  s.pads.digitHeight = pick(Slot::WindowDigitCellPadHeight, Slot::PrinterDigitCellPadHeight);
  s.digitShrinkFrom = pick(Slot::WindowDigitShrinkFrom, Slot::PrinterDigitShrinkFrom);
  s.digitShrinkBy = pick(Slot::WindowDigitShrinkBy, Slot::PrinterDigitShrinkBy);
  s.minutesFirstFromThirdHouse = o[Slot::MinutesFirstFromThirdHouse] == 1;
  s.transitsOnOuterRing = o[Slot::TransitsOnOuterRing] != 0;

  s.aspectLines = o[Slot::WheelAspectLines] == 1;
  s.aspectGlyphSize = pick(Slot::WindowAspectGlyphSize, Slot::PrinterAspectGlyphSize);
  for (int family = 0; family < 3; ++family) {
    s.aspectLineColours[static_cast<size_t>(family)] =
        colour(Slot::WindowAspectLineColours + family, Slot::PrinterAspectLineColours + family);
  }
  if (halfPage) s.aspectLineColours[0] = ui::kBlack;
  s.aspectLineOrbs = WheelLineOrbsOf(o);

  s.pageLegendSize = o[Slot::PrinterLegendSize];

  s.legendDrop = o[Slot::LegendDrop];
  s.secondLegendRaise = o[Slot::SecondLegendRaise];
  s.siderealMark = o[Slot::PrintSiderealMark] != 0;
  s.addressBlock = o[Slot::PrintAddressBlock] != 0;
  s.address = TextStyle{o[Slot::AddressSize], common::PaletteColor(o[Slot::AddressColour])};
  s.addressDrop = o[Slot::AddressDrop];
  s.addressRightMargin = o[Slot::AddressRightMargin];
  s.aspectGrid = o[Slot::PrintAspectGrid] != 0;
  s.gridRightOffset = o[Slot::GridRightOffset];
  s.gridSizeSingle = o[Slot::GridSizeSingle];
  s.gridSizeDual = o[Slot::GridSizeDual];
  s.gridRaiseSingle = o[Slot::GridRaiseSingle];
  s.gridRaiseDual = o[Slot::GridRaiseDual];
  for (int family = 0; family < 7; ++family) {
    s.gridColours[static_cast<size_t>(family)] = common::PaletteColor(o[Slot::GridColours + family]);
  }
  return s;
}

}  // namespace

WheelStyle ReadWindowWheelStyle(const common::OptionValues& options, bool halfPagePrint) {
  return ReadWheelStyle(options, false, halfPagePrint);
}

WheelStyle ReadPrinterWheelStyle(const common::OptionValues& options) { return ReadWheelStyle(options, true, false); }

}  // namespace wheels
