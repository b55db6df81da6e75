/*
 * Draws the wheel on a canvas, for the window or for the printer. Both forms first set the canvas
 * scale, then draw the frame and cusps, the bodies and aspect lines, and the legends. The steps
 * pass results on through drawing_, which is also the return value: cusps and house sizes have to
 * be there before a ring is laid out. Text is placed through shared state, namely the current
 * font, the label position and the measured cell sizes, so the order of font, measuring, stepping
 * and printing calls matters.
 */
#include "wheels/Painter.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "chart/AngleMath.h"
#include "chart/HousePlacement.h"
#include "common/GlyphTable.h"
#include "common/NumberText.h"
#include "common/OptionBounds.h"
#include "common/OptionSlots.h"

namespace wheels {

namespace {

using chart::CosDeg;
using chart::SinDeg;

// Pie is given its angles in radians; CosDeg and SinDeg take degrees.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The vertical factor of straight house lines on each target.
constexpr double kWindowLineFactor = 0.9675;
constexpr double kPrinterLineFactor = 0.9475;
// Units added at each side of the printer's box before it is fitted to the page.
constexpr double kPrinterSideRoom = 12;

// Where the dual wheel's house numbers stand (top-left corner of each character).
struct HouseDigit {
  char digit;
  double x, y;
};
// Houses 10 to 12 use two entries each, which makes fifteen. All the corners lie between the
// circles of radius 40 and 62.
constexpr std::array<HouseDigit, 15> kHouseDigits = {{{'1', -52, -6},
                                                      {'2', -40, -30},
                                                      {'3', -16, -44},
                                                      {'4', 10, -44},
                                                      {'5', 32, -30},
                                                      {'6', 46, -6},
                                                      {'7', 46, 18},
                                                      {'8', 32, 40},
                                                      {'9', 10, 52},
                                                      {'1', -20, 52},
                                                      {'0', -12, 52},
                                                      {'1', -44, 40},
                                                      {'1', -36, 40},
                                                      {'1', -56, 18},
                                                      {'2', -48, 18}}};

// The house number (1 to 12) a house placement text gives a body.
int HouseOf(const std::string& text, int body) {
  // Each body has a ten-character field that begins with its house number: body 3 is read at
  // offset 20. A text that ends too early, or a number outside 1 to 12, puts the body in house 1.
  size_t at = static_cast<size_t>(10 * body - 10);
  if (at + 2 > text.size()) return 1;
  int h = static_cast<int>(common::LeadingNumber(text.substr(at, 2)));
  return h >= 1 && h <= 12 ? h : 1;
}

// The type size of a legend setting: 8 points for a setting of 0 or less.
double LegendSize(double setting) {
  return setting > 0 ? common::BoundedOptionValue(setting, Slot::kFontSizes) : 8.0;
}

}  // namespace

WheelPainter::WheelPainter(ui::Canvas& canvas, WheelForm form, const WheelStyle& style, WheelInput input)
    : canvas_(canvas), form_(form), style_(style), input_(std::move(input)) {
  // Copied from the member because the parameter has already been moved from. LayoutBodyRing
  // changes this copy and leaves input_ alone.
  drawing_.chart = input_.chart;
}

void WheelPainter::UseGlyphFont(double size, bool bold) {
  // Size and weight are remembered so that PrintGlyph and the digit methods can change the font
  // and then go back. A size of 0 or less becomes 1.
  glyphSize_ = size > 0 ? common::BoundedOptionValue(size, Slot::kFontSizes) : 1;
  bold_ = bold;
  canvas_.font = ui::Font{common::kGlyphFace, glyphSize_, bold_};
}

void WheelPainter::UseText(const TextStyle& text) {
  UseGlyphFont(text.size);
  canvas_.foreColor = text.colour;
}

void WheelPainter::MoveTo(double x, double y) {
  canvas_.currentY = y;
  canvas_.currentX = x;
}

void WheelPainter::PutChar(int code) {
  // Print moves the current position, so it is put back; callers place each character themselves
  // with MoveTo or a step method.
  double x = canvas_.currentX, y = canvas_.currentY;
  canvas_.fontTransparent = true;
  canvas_.Print(std::string(1, static_cast<char>(code)));
  MoveTo(x, y);
}

void WheelPainter::PrintGlyph(int code) {
  double factor = common::GlyphSizeFactor(static_cast<unsigned char>(code));
  if (factor == 1.0) {
    PutChar(code);
    return;
  }
  // A two-letter stand-in, drawn smaller and lowered so that it sits on the symbols' line.
  double size = glyphSize_;
  // Has to be measured before the font shrinks, since the lowering depends on the difference of
  // the two heights.
  double full = std::abs(canvas_.TextHeight("0"));
  UseGlyphFont(size * factor, bold_);
  double y = canvas_.currentY;
  // A negative ScaleHeight means y grows upward, so lowering subtracts. With heights of 20 and 15
  // the glyph moves 0.6 * 5 = 3 units down on either kind of scale.
  canvas_.currentY =
      y - (full - std::abs(canvas_.TextHeight("0"))) * (canvas_.ScaleHeight() < 0 ? 0.6 : -0.6);
  PutChar(code);
  canvas_.currentY = y;
  UseGlyphFont(size, bold_);
}

// Takes the tens by truncation: 27 prints 2 and 5 prints 0. The double remainder keeps the digit
// within 0 to 9 for a negative value too. After a bold digit the font is left regular.
void WheelPainter::PrintTensDigit(double value, bool bold) {
  if (bold) UseGlyphFont(glyphSize_, true);
  int tens = static_cast<int>(std::trunc(value / 10.0));
  PutChar('0' + ((tens % 10) + 10) % 10);
  if (bold) UseGlyphFont(glyphSize_, false);
}

// Rounds the value first, where PrintTensDigit truncates, so the two digits belong together for
// whole values: 27 prints 7.
void WheelPainter::PrintUnitsDigit(double value, bool bold) {
  if (bold) UseGlyphFont(glyphSize_, true);
  long whole = std::lround(std::nearbyint(value));
  PutChar('0' + static_cast<int>(((whole % 10) + 10) % 10));
  if (bold) UseGlyphFont(glyphSize_, false);
}

void WheelPainter::StepInwardByGlyphCell() {
  labelX_ -= glyphStep_.width * CosDeg(displayAngle_);
  labelY_ -= (glyphStep_.height / (PrinterForm() ? 600.0 / 480.0 : 640.0 / 480.0)) * SinDeg(displayAngle_);
  MoveTo(labelX_, labelY_);
}

// Uses whatever digitStep_ was measured last, so a change of font needs a MeasureDigitCell before
// the next step.
void WheelPainter::StepInwardByDigitCell() {
  labelX_ -= digitStep_.width * CosDeg(displayAngle_);
  labelY_ -= (digitStep_.height / (PrinterForm() ? 600.0 / 480.0 : 640.0 / 480.0)) * SinDeg(displayAngle_);
  MoveTo(labelX_, labelY_);
}

// Lowers the step height in place, so it belongs after a fresh MeasureDigitCell; a second call
// without one would shorten the step twice. Minutes smaller than digitShrinkFrom keep the full
// step.
void WheelPainter::ShrinkDigitStep() {
  // The printer shortens the step on the right side of the wheel only.
  if (PrinterForm() && displayAngle_ > 75 && displayAngle_ < 310) return;
  if (style_.bodyMinutes.size >= style_.digitShrinkFrom) {
    digitStep_.height = common::WholeOptionValue(digitStep_.height - style_.digitShrinkBy);
  }
}

// Measures in the current font, which therefore has to be set first. The height is taken without
// its sign because the scale may run upward.
void WheelPainter::MeasureDigitCell(int code, float padWidth, float padHeight) {
  std::string c(1, static_cast<char>(code));
  digitStep_.width = common::WholeOptionValue(canvas_.TextWidth(c) + padWidth);
  digitStep_.height = common::WholeOptionValue(std::abs(canvas_.TextHeight(c)) + padHeight);
}

// ---- The dispatchers ------------------------------------------------------------------

WheelDrawing WheelPainter::Draw(double clientWidthTwips, double clientHeightTwips) {
  return PrinterForm() ? DrawPrinterForm() : DrawWindowForm(clientWidthTwips, clientHeightTwips);
}

WheelDrawing WheelPainter::DrawWindowForm(double clientWidthTwips, double clientHeightTwips) {
  // Without an area the ratio below would divide by zero, so nothing is drawn.
  if (clientWidthTwips <= 0 || clientHeightTwips <= 0) return drawing_;
  double r = std::abs(clientHeightTwips / clientWidthTwips);
  // Because r is height over width, one unit is equally long on both axes and circles stay round.
  box_ = WindowBox(input_.halfExtent, r);
  canvas_.Scale(box_.left, box_.top, box_.right, box_.bottom);
  canvas_.fillSolid = false;
  // Filled first, because everything after it is drawn on top.
  canvas_.Box(box_.left, box_.top, box_.right, box_.bottom, style_.background, true);
  canvas_.backColor = style_.background;
  canvas_.foreColor = ui::kBlack;
  DrawFrameAndCusps();
  DrawRingsAndLines();
  DrawChartLegends();
  return drawing_;
}

WheelDrawing WheelPainter::DrawPrinterForm() {
  box_ = PrinterBox(input_.halfExtent);
  // One scale for x and y: the box, with room at the sides for the cusp labels of the
  // Descendant's side, is grown to the page's shape and centred on it.
  canvas_.Scale(0, 0, 0, 0);
  // Only this copy gets the side room. box_ keeps its own edges, and PrintChartLegends sets its
  // margins from them.
  ScaleBox room = box_;
  room.left -= kPrinterSideRoom;
  room.right += kPrinterSideRoom;
  ScaleBox page = FitBox(room, canvas_.ScaleWidth(), canvas_.ScaleHeight());
  canvas_.Scale(page.left, page.top, page.right, page.bottom);
  canvas_.foreColor = ui::kBlack;
  canvas_.fillSolid = false;
  DrawFrameAndCusps();
  DrawRingsAndLines();
  PrintChartLegends();
  if (style_.aspectGrid) PrintAspectGrid(*this);
  return drawing_;
}

// ---- The frame ------------------------------------------------------------------------

void WheelPainter::DrawRingsAndLines() {
  // The inner ring refills the display angles and the placed flags, so for a dual wheel drawing_
  // ends up holding those of the inner ring. For a single wheel the aspect lines come after the
  // ring because they are handed the drawing_ it has just filled.
  LayoutBodyRing(true);
  if (input_.dual) {
    LayoutBodyRing(false);
  } else if (style_.aspectLines) {
    DrawWheelAspectLines(*this, drawing_);
  }
}

// The order matters: ComputeHouseSizes copies the cusps that DrawCuspLabels reads from drawing_,
// and MeasureCells needs the body glyph font set just before it.
void WheelPainter::DrawFrameAndCusps() {
  DrawFrame();
  UseGlyphFont(style_.cuspDegrees.size);
  canvas_.foreColor = ui::kBlack;
  if (input_.dual) DrawHouseNumbers();
  ComputeHouseSizes();
  DrawCuspLabels();
  DrawInterceptedSigns();
  UseGlyphFont(style_.bodyGlyph.size);
  MeasureCells();
}

void WheelPainter::DrawFrame() {
  const bool printer = PrinterForm();
  const ui::Color circles = style_.circles;
  const ui::Color lines = style_.houseLines;
  // Flattens the straight lines only, not the circles: in the window a line at 90 degrees ends at
  // 217 * 0.9675, about 210.
  const double f = printer ? kPrinterLineFactor : kWindowLineFactor;

  auto straightLine = [&](double angle, double inner) {
    canvas_.Line(inner * CosDeg(angle), inner * SinDeg(angle) * f, 217 * CosDeg(angle),
                 217 * SinDeg(angle) * f, lines);
  };
  auto singleLines = [&] {
    if (!input_.european) {
      for (int i = 0; i < 12; ++i) straightLine(30.0 * i, 120);
      return;
    }
    // House 1 is fixed at 180 degrees and the other cusps follow by their distance from it. With
    // the first cusp at 350 and the second at 20, d is -330 + 360 = 30 and the line stands at 210.
    const auto& c = input_.cusps;
    double first = c[CuspSlotOfHouse(1)];
    straightLine(180, 120);
    for (int h = 2; h <= 12; ++h) {
      double d = c[CuspSlotOfHouse(h)] - first;
      if (d < 0) d += 360;
      double a = 180 + d;
      if (a >= 360) a -= 360;
      straightLine(a, 120);
    }
  };

  if (!input_.dual) {
    if (printer) {
      canvas_.Circle(0, 0, 217, circles);
      canvas_.Circle(0, 0, 120, circles);
      singleLines();
    } else {
      singleLines();
      canvas_.Circle(0, 0, 217, circles);
      canvas_.Circle(0, 0, 120, circles);
    }
    return;
  }
  if (printer) {
    for (double r : {217.0, 138.0, 62.0, 40.0}) canvas_.Circle(0, 0, r, circles);
    for (int i = 0; i < 12; ++i) straightLine(30.0 * i, 40);
    return;
  }
  for (int i = 0; i < 12; ++i) {
    double a = 30.0 * i;
    canvas_.Pie(0, 0, 217, a * kRadiansPerDegree, (a + 30) * kRadiansPerDegree, lines);
  }
  for (double r : {217.0, 138.0, 62.0, 40.0}) canvas_.Circle(0, 0, r, circles);
  // The pie sectors run to the centre, so a filled disc in the background colour clears the hub.
  // Its outline has to be drawn again afterwards because the disc covers it.
  canvas_.fillSolid = true;
  canvas_.fillColor = style_.background;
  canvas_.Circle(0, 0, 40, style_.background);
  canvas_.fillSolid = false;
  canvas_.Circle(0, 0, 40, circles);
}

void WheelPainter::DrawHouseNumbers() {
  for (const HouseDigit& d : kHouseDigits) {
    MoveTo(d.x, d.y);
    PutChar(d.digit);
  }
}

void WheelPainter::ComputeHouseSizes() {
  drawing_.cusps = input_.cusps;
  drawing_.houseSizes = HouseSizes(drawing_.cusps);
}

void WheelPainter::DrawCuspLabels() {
  const auto& table = input_.cuspLabelPositions;
  const bool europeanSingle = input_.EuropeanSingle();
  for (int i = 1; i <= 12; ++i) {
    chart::LongitudeSplit split = chart::SplitLongitude(drawing_.cusps[static_cast<size_t>(i)]);
    std::array<Point, 5> at{};
    // Slots 4 and 10 are the cusps of houses 1 and 7, which take their places from the table even
    // on the European wheel; its other cusps move, so their labels are computed at the rim.
    if (i == 4 || i == 10 || !europeanSingle) {
      for (size_t n = 0; n < 5; ++n) {
        // Ten numbers per cusp, an x and a y for each of five characters: the third character of
        // cusp 2 is at 10 + 4 = 14 and 15.
        size_t v = static_cast<size_t>(10 * i - 10) + 2 * n;
        at[n] = {static_cast<double>(table[v]), static_cast<double>(table[v + 1])};
      }
    } else {
      at = RimLabelPositions(CuspAngle(input_.cusps, i), PrinterForm());
    }
    UseText(style_.cuspDegrees);
    MoveTo(at[0].x, at[0].y);
    PrintTensDigit(split.SplitDegrees, true);
    MoveTo(at[1].x, at[1].y);
    PrintUnitsDigit(split.SplitDegrees, true);
    UseText(style_.cuspSign);
    MoveTo(at[2].x, at[2].y);
    PrintGlyph(common::SignGlyphCode(split.SignOrAspectCode));
    UseText(style_.cuspMinutes);
    MoveTo(at[3].x, at[3].y);
    PrintTensDigit(split.SplitMinutes, false);
    MoveTo(at[4].x, at[4].y);
    PrintUnitsDigit(split.SplitMinutes, false);
  }
}

void WheelPainter::DrawInterceptedSigns() {
  std::array<int, 13> signs = InterceptedSigns(input_.cusps);
  UseText(style_.cuspSign);
  // Here i is a house number, whereas in DrawCuspLabels it is a cusp slot.
  for (int i = 1; i <= 12; ++i) {
    if (signs[static_cast<size_t>(i)] == 0) continue;
    Point p = InterceptedSignPosition(input_.cusps, i, input_.EuropeanSingle());
    MoveTo(p.x, p.y);
    PrintGlyph(common::SignGlyphCode(signs[static_cast<size_t>(i)]));
  }
}

// Sets the steps from the current font, with Chiron's glyph as the symbol cell and 0 as the digit
// cell. The copies in drawing_ are taken now because the label stacks keep changing digitStep_.
void WheelPainter::MeasureCells() {
  std::string chiron(1, static_cast<char>(common::BodyGlyphCode(common::kChiron)));
  const CellPads& pads = style_.pads;
  glyphStep_.width = common::WholeOptionValue(canvas_.TextWidth(chiron) + pads.glyphWidth);
  glyphStep_.height = common::WholeOptionValue(std::abs(canvas_.TextHeight(chiron)) + pads.glyphHeight);
  digitStep_.width = common::WholeOptionValue(canvas_.TextWidth("0") + pads.digitWidth);
  digitStep_.height = common::WholeOptionValue(std::abs(canvas_.TextHeight("0")) + pads.digitHeight);
  drawing_.glyphCell = glyphStep_;
  drawing_.digitCell = digitStep_;
}

// ---- The body rings -------------------------------------------------------------------

template <class Longitudes>
void WheelPainter::PlaceAmongWheelCusps(const Longitudes& longitudes) {
  // Writes the ring's longitudes and the wheel's cusps into the chart copy, so that the houses are
  // assigned against the cusps actually drawn. LayoutBodyRing then reads them from
  // HousePlacementText.
  common::ChartSet& current = drawing_.chart;
  for (size_t i = 1; i <= 15; ++i) current.Longitudes[i] = longitudes[i];
  for (size_t i = 1; i <= 12; ++i) current.Cusps[i] = input_.cusps[i];
  chart::AssignPlanetHouses(current);
}

void WheelPainter::LayoutBodyRing(bool outer) {
  common::ChartSet& current = drawing_.chart;
  // A single wheel has just the outer ring, so a request for the inner one is treated as the
  // outer.
  outer = outer || !input_.dual;

  RingInput in;
  in.outer = outer;
  in.european = input_.EuropeanSingle();
  in.vedic = input_.LegendLine(1).ends_with("vedic");
  in.radiusTable = &input_.radiusTable;
  in.cuspCopy = drawing_.cusps;
  in.houseSizes = drawing_.houseSizes;
  in.wheelCusps = input_.cusps;

  if (outer) {
    // The given house text stands unless a dual wheel shows transits outside or has its charts
    // swapped; then the houses are worked out again from the wheel's cusps. The inner ring below
    // does that every time.
    current.HousePlacementText = input_.houseText;
    if (input_.dual && (style_.transitsOnOuterRing || input_.chartsSwapped))
      PlaceAmongWheelCusps(input_.longitudes);
    current.RetrogradeFlags = input_.retrogradeFlags;
    for (size_t i = 1; i <= 15; ++i) in.longitudes[i] = input_.longitudes[i];
  } else {
    PlaceAmongWheelCusps(input_.innerLongitudes);
    current.RetrogradeFlags = input_.innerRetrogradeFlags;
    for (size_t i = 1; i <= 15; ++i) in.longitudes[i] = input_.innerLongitudes[i];
  }
  for (int i = 1; i <= 15; ++i) in.houses[static_cast<size_t>(i)] = HouseOf(current.HousePlacementText, i);

  // LayoutRing may leave bodies out. Their display angles are not cleared here, so an angle
  // belongs to this ring only where placed is true.
  drawing_.placed.fill(false);
  lastRing_ = LayoutRing(in);
  for (const RingPlacement& body : lastRing_) {
    drawing_.displayAngles[static_cast<size_t>(body.body)] = body.angle;
    if (body.body >= 1 && body.body <= 15) drawing_.placed[static_cast<size_t>(body.body)] = true;
    DrawLabelStack(body, body.house, outer);
  }
}

void WheelPainter::DrawLabelStack(const RingPlacement& body, int h, bool outer) {
  const bool europeanSingle = input_.EuropeanSingle();
  // The first of six houses whose labels put the minutes outermost: houses 3 to 8 or houses 4 to
  // 9.
  const int threshold = style_.minutesFirstFromThirdHouse && !europeanSingle ? 3 : 4;
  chart::LongitudeSplit split = chart::SplitLongitude(body.longitude);
  UseGlyphFont(style_.bodyGlyph.size);

  double radius = body.radius;
  if (!outer) {
    const RingSettings ring = RingSettingsFor(false);
    int next = h == 12 ? 1 : h + 1;
    // Slides the radius from this house's value towards the next one's by the slot's share of the
    // house. With radii of 100 and 110, slot 2 of 5 gives 104.
    radius += (ring.ring->Radii[static_cast<size_t>(next)] - ring.ring->Radii[static_cast<size_t>(h)]) *
              static_cast<double>(body.slot) / ring.slotsPerHouse;
  }
  if (PrinterForm()) radius *= 0.9875;
  displayAngle_ = body.angle;
  labelY_ = SinDeg(displayAngle_) * radius;
  labelX_ = CosDeg(displayAngle_) * radius;
  canvas_.foreColor = style_.bodyGlyph.colour;
  MoveTo(labelX_, labelY_);
  PrintGlyph(common::BodyGlyphCode(body.body));

  const double a = displayAngle_;
  // The label is printed from the rim inward, which runs rightward on the left half of the wheel
  // and leftward on the right half. Changing the order keeps degrees, sign and minutes readable
  // from left to right on both. The European wheel decides by the angle, since its houses have no
  // fixed place.
  const bool degreesFirst =
      (h < threshold || h > threshold + 5 || europeanSingle) && (!europeanSingle || (a >= 75 && a < 255));
  if (degreesFirst) {
    DrawDegreesFirst(split);
  } else {
    DrawMinutesFirst(split);
  }
  const int b = body.body;
  // Body b has its flag at character b - 1, and a text too short for it marks nothing. Bodies 11,
  // 12, 14 and 15 are never marked.
  const std::string& flags = drawing_.chart.RetrogradeFlags;
  bool marked =
      (b <= 10 || b == 13) && static_cast<size_t>(b) <= flags.size() && flags[static_cast<size_t>(b - 1)] == 'R';
  if (marked) {
    // Both stack methods end with a step inward, so the mark falls just past the last digit.
    UseGlyphFont(style_.retrograde.size);
    ui::Color keep = canvas_.foreColor;
    canvas_.foreColor = style_.retrograde.colour;
    PrintGlyph(common::kRetrogradeGlyphCode);
    canvas_.foreColor = keep;
  }
}

void WheelPainter::DrawDegreesFirst(const chart::LongitudeSplit& split) {
  const CellPads& pads = style_.pads;
  StepInwardByGlyphCell();
  UseGlyphFont(style_.bodyDegrees.size);
  MeasureDigitCell('0', pads.digitWidth, pads.digitHeight);
  canvas_.foreColor = style_.bodyDegrees.colour;
  PrintTensDigit(split.SplitDegrees, true);
  StepInwardByDigitCell();
  PrintUnitsDigit(split.SplitDegrees, true);
  StepInwardByDigitCell();
  UseText(style_.bodySign);
  PrintGlyph(common::SignGlyphCode(split.SignOrAspectCode));
  // The step after the sign is measured from the sign's own glyph in the sign font, since its
  // width differs from a digit's. The cell goes back to 0 before the minutes.
  MeasureDigitCell(common::SignGlyphCode(split.SignOrAspectCode), pads.glyphWidth, pads.glyphHeight);
  StepInwardByDigitCell();
  UseText(style_.bodyMinutes);
  MeasureDigitCell('0', pads.digitWidth, pads.digitHeight);
  PrintTensDigit(split.SplitMinutes, false);
  StepInwardByDigitCell();
  PrintUnitsDigit(split.SplitMinutes, false);
  StepInwardByDigitCell();
}

void WheelPainter::DrawMinutesFirst(const chart::LongitudeSplit& split) {
  const CellPads& pads = style_.pads;
  canvas_.foreColor = style_.bodyMinutes.colour;
  // Still in the body glyph font here, so the first step is sized to clear the body's symbol. The
  // cell is measured again once the smaller or larger minutes font is set.
  MeasureDigitCell('0', pads.digitWidth, pads.digitHeight);
  ShrinkDigitStep();
  StepInwardByDigitCell();
  UseGlyphFont(style_.bodyMinutes.size);
  MeasureDigitCell('0', pads.digitWidth, pads.digitHeight);
  ShrinkDigitStep();
  // Units come before tens because this stack is built from its right-hand end: 27 is printed as
  // 7, then 2 further in.
  PrintUnitsDigit(split.SplitMinutes, false);
  StepInwardByDigitCell();
  PrintTensDigit(split.SplitMinutes, false);
  StepInwardByDigitCell();
  // Measured again without ShrinkDigitStep, so this second step in a row has the full height and
  // leaves room for the sign.
  MeasureDigitCell('0', pads.digitWidth, pads.digitHeight);
  StepInwardByDigitCell();
  UseText(style_.bodySign);
  PrintGlyph(common::SignGlyphCode(split.SignOrAspectCode));
  UseText(style_.bodyDegrees);
  MeasureDigitCell('0', pads.digitWidth, pads.digitHeight);
  StepInwardByDigitCell();
  PrintUnitsDigit(split.SplitDegrees, true);
  StepInwardByDigitCell();
  PrintTensDigit(split.SplitDegrees, true);
  StepInwardByDigitCell();
}

// ---- The legends ----------------------------------------------------------------------

void WheelPainter::DrawChartLegends() { DrawWindowLegends(box_, style_.legend.size); }

// Differs from DrawChartLegends in the box and the type size only.
void WheelPainter::DrawHalfPageLegends(const ScaleBox& box) { DrawWindowLegends(box, style_.pageLegendSize); }

namespace {

// Prints lines 1 to 7 of a legend one below the other, each at x.
void PrintLegendLines(ui::Canvas& canvas, const std::vector<std::string>& legend, double x) {
  // Entry 0 is not printed. A missing line is printed empty, so a legend takes seven lines
  // whatever its length, and what follows it stays in place. Print moves down a line each time,
  // and x has to be set again.
  for (size_t i = 1; i <= 7; ++i) {
    canvas.currentX = x;
    canvas.Print(i < legend.size() ? legend[i] : "");
  }
}

std::string FirstLine(const std::vector<std::string>& legend) {
  return legend.size() > 1 ? legend[1] : std::string();
}

}  // namespace

void WheelPainter::DrawWindowLegends(const ScaleBox& box, float size) {
  canvas_.font = ui::Font{kLegendFace, LegendSize(size), false};
  canvas_.foreColor = style_.legend.colour;
  canvas_.fontTransparent = true;
  const double x = box.left + 10;
  MoveTo(x, box.top);
  PrintLegendLines(canvas_, input_.legend, x);
  MoveTo(x, 8 * std::abs(canvas_.TextHeight(FirstLine(input_.secondLegend))) + box.bottom);
  PrintLegendLines(canvas_, input_.secondLegend, x);
}

void WheelPainter::PrintChartLegends() {
  canvas_.font = ui::Font{kLegendFace, LegendSize(style_.legend.size), false};
  canvas_.foreColor = style_.legend.colour;
  canvas_.fontTransparent = true;
  const double x = box_.left + 30;
  MoveTo(x, box_.top - style_.legendDrop);
  PrintLegendLines(canvas_, input_.legend, x);
  // Relies on the position Print left behind, so the word comes directly below the seventh line.
  if (style_.siderealMark) {
    canvas_.currentX = x;
    canvas_.Print("Sidereal");
  }
  // Half the printer's scale height (-2.36875 k) below the wheel's centre, raised by
  // the second legend's raise in line heights.
  MoveTo(x, style_.secondLegendRaise * std::abs(canvas_.TextHeight(FirstLine(input_.secondLegend))) -
                1.184375 * input_.halfExtent);
  PrintLegendLines(canvas_, input_.secondLegend, x);
  // The address block: optional; its caller leaves out the lines when the file
  // cannot be read.
  if (!style_.addressBlock || !input_.addressLines) return;
  canvas_.font = ui::Font{kLegendFace, LegendSize(style_.address.size), false};
  canvas_.foreColor = style_.address.colour;
  canvas_.currentY = box_.top - style_.addressDrop;
  for (const std::string& line : *input_.addressLines) {
    // Each line is measured and set against the right margin: with an edge at 250, a margin of 20
    // and a width of 80 it starts at 150. The font therefore has to be set before the loop.
    canvas_.currentX = box_.right - style_.addressRightMargin - canvas_.TextWidth(line);
    canvas_.Print(line);
  }
}

}  // namespace wheels
