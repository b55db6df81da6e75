#pragma once
// How one drawing of the wheel looks: the type sizes, colours, cell pads and
// switches of the options file, read once by the drawing's caller (the window's
// slots, their printer twins, or the window's slots with the half-page print's white
// background and black lines) and handed to the painter. Sizes stay as the file
// gives them: the painter bounds them where it uses them.

#include <array>

#include "common/OptionValues.h"
#include "ui/Geometry.h"
#include "wheels/AspectRules.h"

namespace wheels {

// One kind of text: its type size as the options file holds it, and its colour.
struct TextStyle {
  float size = 0;
  ui::Color colour = 0;
};

// Units added to a measured character to make a cell of a label stack.
struct CellPads {
  float glyphWidth = 0, glyphHeight = 0;
  float digitWidth = 0, digitHeight = 0;
};

struct WheelStyle {
  // The frame: the background (and the dual wheel's centre disc on the window), the
  // circles and the house lines.
  ui::Color background = 0;
  ui::Color circles = 0;
  ui::Color houseLines = 0;

  // The cusp labels; the degrees' size is also the dual wheel's house numbers' and
  // the sign's that of the intercepted signs.
  TextStyle cuspDegrees, cuspSign, cuspMinutes;

  // The label stacks; the body glyph's size is the one the cells are measured in.
  TextStyle bodyGlyph, bodyDegrees, bodySign, bodyMinutes, retrograde;
  CellPads pads;
  // A minutes size of at least shrinkFrom shortens the digit step by shrinkBy.
  float digitShrinkFrom = 0, digitShrinkBy = 0;
  bool minutesFirstFromThirdHouse = false;
  // Transits on the outer ring of a transits dual wheel: the outer ring is then
  // placed among the wheel's cusps.
  bool transitsOnOuterRing = false;

  // The aspect lines of a single wheel: whether they are drawn, their glyph size,
  // their colours (sextile and trine, square and opposition, quincunx) and orbs.
  bool aspectLines = false;
  float aspectGlyphSize = 0;
  std::array<ui::Color, 3> aspectLineColours{};
  WheelLineOrbs aspectLineOrbs;

  // The legends on this target, and the printer's legend size, which the half-page
  // print's legends take on the page.
  TextStyle legend;
  float pageLegendSize = 0;

  // The printed page only.
  float legendDrop = 0;
  float secondLegendRaise = 0;
  bool siderealMark = false;
  bool addressBlock = false;
  TextStyle address;
  float addressDrop = 0;
  float addressRightMargin = 0;
  bool aspectGrid = false;
  float gridRightOffset = 0;
  float gridSizeSingle = 0, gridSizeDual = 0;
  float gridRaiseSingle = 0, gridRaiseDual = 0;
  // Conjunction, sextile and trine, square and opposition, quincunx, semi-square and
  // sesquisquare, quintile and bi-quintile, the other minor aspects.
  std::array<ui::Color, 7> gridColours{};
};

// The window's slots. The half-page print's picture (WheelHalfPagePrint) takes them
// with a white background, black house lines and black sextile and trine lines.
WheelStyle ReadWindowWheelStyle(const common::OptionValues& options, bool halfPagePrint = false);
// The printer's twins of the window's slots: the full printed page (WheelPrinterMode).
WheelStyle ReadPrinterWheelStyle(const common::OptionValues& options);

}  // namespace wheels
