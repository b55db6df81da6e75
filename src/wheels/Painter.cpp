#include "wheels/Painter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/App.h"
#include "chart/AngleMath.h"
#include "chart/HousePlacement.h"
#include "common/GlyphTable.h"
#include "common/NumberText.h"
#include "common/OptionBounds.h"
#include "common/OptionSlots.h"
#include "common/Palette.h"
#include "common/TextFile.h"
#include "people/InputWindows.h"

namespace wheels {

namespace {

using chart::CosDeg;
using chart::SinDeg;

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
  size_t at = static_cast<size_t>(10 * body - 10);
  if (at + 2 > text.size()) return 1;
  int h = static_cast<int>(common::LeadingNumber(text.substr(at, 2)));
  return h >= 1 && h <= 12 ? h : 1;
}

// The type size of a legend setting: 8 points for a setting of 0 or less.
double LegendSize(double setting) {
  return setting > 0 ? common::BoundedOptionValue(setting, 0, common::kLargestFontPoints) : 8.0;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

WheelPainter::WheelPainter(App& app, ui::Canvas& canvas, bool printer)
    : app_(app), canvas_(canvas), printer_(printer) {}

float WheelPainter::Slot(int n) const { return app_.shell.OptionValues[n]; }

bool WheelPainter::EuropeanSingle() const {
  return app_.wheels.WheelChartType == 1 && app_.wheels.WheelCount == 1;
}

void WheelPainter::UseGlyphFont(double size, bool bold) {
  glyphSize_ = size > 0 ? common::BoundedOptionValue(size, 0, common::kLargestFontPoints) : 1;
  bold_ = bold;
  canvas_.font = ui::Font{common::kGlyphFace, glyphSize_, bold_};
}

void WheelPainter::UseColour(int windowSlot, int printerSlot) {
  canvas_.foreColor = common::PaletteColor(Slot(printer_ ? printerSlot : windowSlot));
}

void WheelPainter::MoveTo(double x, double y) {
  canvas_.currentY = y;
  canvas_.currentX = x;
}

void WheelPainter::PutChar(int code) {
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
  double full = std::abs(canvas_.TextHeight("0"));
  UseGlyphFont(size * factor, bold_);
  double y = canvas_.currentY;
  canvas_.currentY = y - (full - std::abs(canvas_.TextHeight("0"))) * (canvas_.ScaleHeight() < 0 ? 0.6 : -0.6);
  PutChar(code);
  canvas_.currentY = y;
  UseGlyphFont(size, bold_);
}

void WheelPainter::PrintTensDigit(double value, bool bold) {
  if (bold) UseGlyphFont(glyphSize_, true);
  int tens = static_cast<int>(std::trunc(value / 10.0));
  PutChar('0' + ((tens % 10) + 10) % 10);
  if (bold) UseGlyphFont(glyphSize_, false);
}

void WheelPainter::PrintUnitsDigit(double value, bool bold) {
  if (bold) UseGlyphFont(glyphSize_, true);
  long whole = std::lround(std::nearbyint(value));
  PutChar('0' + static_cast<int>(((whole % 10) + 10) % 10));
  if (bold) UseGlyphFont(glyphSize_, false);
}

void WheelPainter::StepInwardByGlyphCell() {
  const State& w = app_.wheels;
  labelX_ -= w.GlyphCellWidth * CosDeg(displayAngle_);
  labelY_ -= (w.GlyphCellHeight / (printer_ ? 600.0 / 480.0 : 640.0 / 480.0)) * SinDeg(displayAngle_);
  MoveTo(labelX_, labelY_);
}

void WheelPainter::StepInwardByDigitCell() {
  const State& w = app_.wheels;
  labelX_ -= w.DigitCellWidth * CosDeg(displayAngle_);
  labelY_ -= (w.DigitCellHeight / (printer_ ? 600.0 / 480.0 : 640.0 / 480.0)) * SinDeg(displayAngle_);
  MoveTo(labelX_, labelY_);
}

void WheelPainter::ShrinkDigitStep() {
  State& w = app_.wheels;
  if (!printer_) {
    if (Slot(75) >= Slot(193)) w.DigitCellHeight = common::WholeOptionValue(w.DigitCellHeight - Slot(194));
    return;
  }
  if (displayAngle_ > 75 && displayAngle_ < 310) return;
  if (Slot(85) >= Slot(195)) w.DigitCellHeight = common::WholeOptionValue(w.DigitCellHeight - Slot(196));
}

void WheelPainter::MeasureDigitCell(int code, int padWidthSlot, int padHeightSlot) {
  State& w = app_.wheels;
  std::string c(1, static_cast<char>(code));
  w.DigitCellWidth = common::WholeOptionValue(canvas_.TextWidth(c) + Slot(padWidthSlot));
  w.DigitCellHeight = common::WholeOptionValue(std::abs(canvas_.TextHeight(c)) + Slot(padHeightSlot));
}

// ---- The dispatchers ------------------------------------------------------------------

void WheelPainter::DrawOnWindow(double clientWidthTwips, double clientHeightTwips) {
  State& w = app_.wheels;
  if (clientWidthTwips <= 0 || clientHeightTwips <= 0) return;
  double r = std::abs(clientHeightTwips / clientWidthTwips);
  box_ = WindowBox(w.WheelHalfExtent, r);
  canvas_.Scale(box_.left, box_.top, box_.right, box_.bottom);
  ui::Color background = w.WheelHalfPagePrint == 1 ? ui::kWhite : common::PaletteColor(Slot(100));
  canvas_.fillSolid = false;
  canvas_.Box(box_.left, box_.top, box_.right, box_.bottom, background, true);
  canvas_.backColor = background;
  canvas_.foreColor = ui::kBlack;
  DrawFrameAndCusps(69, 72);
  if (Slot(Slot::TransitsOnOuterRing) != 0 && w.DualChartsSwapped == 0) {
    // Puts the transits on the outer ring of a transits dual wheel, once a showing.
    if (w.WheelRingMode == 1 && app_.inputD1.chk2ndPerson.Value() != 1) {
      w.DualChartsSwapped = 1;
      for (int i = 1; i <= 15; ++i) std::swap(w.WheelLongitudes[i], w.DiurnalWheelLongitudes[i]);
      std::swap(w.WheelRetrogradeFlags, w.DiurnalWheelRetrogradeFlags);
    }
  }
  DrawRingsAndLines();
  DrawChartLegends();
}

void WheelPainter::DrawOnPrinter() {
  State& w = app_.wheels;
  w.WheelHalfExtent = static_cast<std::int16_t>(PrinterHalfExtent(EuropeanSingle()));
  box_ = PrinterBox(w.WheelHalfExtent);
  // One scale for x and y: the box, with room at the sides for the cusp labels of the
  // Descendant's side, is grown to the page's shape and centred on it.
  canvas_.Scale(0, 0, 0, 0);
  ScaleBox room = box_;
  room.left -= kPrinterSideRoom;
  room.right += kPrinterSideRoom;
  ScaleBox page = FitBox(room, canvas_.ScaleWidth(), canvas_.ScaleHeight());
  canvas_.Scale(page.left, page.top, page.right, page.bottom);
  canvas_.foreColor = ui::kBlack;
  canvas_.fillSolid = false;
  DrawFrameAndCusps(79, 82);
  DrawRingsAndLines();
  PrintChartLegends();
  if (Slot(178) != 0) PrintAspectGrid(*this);
}

// ---- The frame ------------------------------------------------------------------------

void WheelPainter::DrawRingsAndLines() {
  State& w = app_.wheels;
  w.RingSelector = 1;
  LayoutBodyRing();
  if (w.WheelRingMode == 1) {
    w.RingSelector = 0;
    LayoutBodyRing();
  } else if (Slot(47) == 1) {
    DrawWheelAspectLines(*this);
  }
}

void WheelPainter::DrawFrameAndCusps(int frameFontSlot, int bodyFontSlot) {
  DrawFrame();
  UseGlyphFont(Slot(frameFontSlot));
  canvas_.foreColor = ui::kBlack;
  if (app_.wheels.WheelRingMode == 1) DrawHouseNumbers();
  ComputeHouseSizes();
  DrawCuspLabels();
  DrawInterceptedSigns();
  UseGlyphFont(Slot(bodyFontSlot));
  MeasureCells();
}

void WheelPainter::DrawFrame() {
  const State& w = app_.wheels;
  const bool dual = w.WheelRingMode == 1;
  ui::Color circles = common::PaletteColor(Slot(printer_ ? 115 : 101));
  ui::Color lines = common::PaletteColor(Slot(printer_ ? 116 : 102));
  if (!printer_ && w.WheelHalfPagePrint == 1) lines = ui::kBlack;
  const double f = printer_ ? kPrinterLineFactor : kWindowLineFactor;

  auto straightLine = [&](double angle, double inner) {
    canvas_.Line(inner * CosDeg(angle), inner * SinDeg(angle) * f, 217 * CosDeg(angle), 217 * SinDeg(angle) * f,
                 lines);
  };
  auto singleLines = [&] {
    if (w.WheelChartType != 1) {
      for (int i = 0; i < 12; ++i) straightLine(30.0 * i, 120);
      return;
    }
    const auto& c = w.WheelCusps;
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

  if (!dual) {
    if (printer_) {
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
  if (printer_) {
    for (double r : {217.0, 138.0, 62.0, 40.0}) canvas_.Circle(0, 0, r, circles);
    for (int i = 0; i < 12; ++i) straightLine(30.0 * i, 40);
    return;
  }
  for (int i = 0; i < 12; ++i) {
    double a = 30.0 * i;
    canvas_.Pie(0, 0, 217, a * kRadiansPerDegree, (a + 30) * kRadiansPerDegree, lines);
  }
  for (double r : {217.0, 138.0, 62.0, 40.0}) canvas_.Circle(0, 0, r, circles);
  ui::Color disc = w.WheelHalfPagePrint == 1 ? ui::kWhite : common::PaletteColor(Slot(100));
  canvas_.fillSolid = true;
  canvas_.fillColor = disc;
  canvas_.Circle(0, 0, 40, disc);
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
  State& w = app_.wheels;
  w.WheelCuspCopy = w.WheelCusps;
  w.WheelHouseSizes = HouseSizes(w.WheelCuspCopy);
}

void WheelPainter::DrawCuspLabels() {
  const State& w = app_.wheels;
  const auto& table = app_.shell.CuspLabelPositions;
  const bool europeanSingle = EuropeanSingle();
  for (int i = 1; i <= 12; ++i) {
    chart::LongitudeSplit split = chart::SplitLongitude(w.WheelCuspCopy[static_cast<size_t>(i)]);
    std::array<Point, 5> at{};
    if (i == 4 || i == 10 || !europeanSingle) {
      for (size_t n = 0; n < 5; ++n) {
        size_t v = static_cast<size_t>(10 * i - 10) + 2 * n;
        at[n] = {static_cast<double>(table[v]), static_cast<double>(table[v + 1])};
      }
    } else {
      at = RimLabelPositions(CuspAngle(w.WheelCusps, i), printer_);
    }
    UseGlyphFont(SizeSlot(69, 79));
    UseColour(89, 104);
    MoveTo(at[0].x, at[0].y);
    PrintTensDigit(split.SplitDegrees, true);
    MoveTo(at[1].x, at[1].y);
    PrintUnitsDigit(split.SplitDegrees, true);
    UseGlyphFont(SizeSlot(70, 80));
    UseColour(90, 105);
    MoveTo(at[2].x, at[2].y);
    PrintGlyph(common::SignGlyphCode(split.SignOrAspectCode));
    UseColour(91, 106);
    UseGlyphFont(SizeSlot(71, 81));
    MoveTo(at[3].x, at[3].y);
    PrintTensDigit(split.SplitMinutes, false);
    MoveTo(at[4].x, at[4].y);
    PrintUnitsDigit(split.SplitMinutes, false);
  }
}

void WheelPainter::DrawInterceptedSigns() {
  const State& w = app_.wheels;
  std::array<int, 13> signs = InterceptedSigns(w.WheelCusps);
  UseGlyphFont(SizeSlot(70, 80));
  UseColour(90, 105);
  for (int i = 1; i <= 12; ++i) {
    if (signs[static_cast<size_t>(i)] == 0) continue;
    Point p = InterceptedSignPosition(w.WheelCusps, i, EuropeanSingle());
    MoveTo(p.x, p.y);
    PrintGlyph(common::SignGlyphCode(signs[static_cast<size_t>(i)]));
  }
}

void WheelPainter::MeasureCells() {
  State& w = app_.wheels;
  std::string chiron(1, static_cast<char>(common::BodyGlyphCode(common::kChiron)));
  w.GlyphCellWidth = common::WholeOptionValue(canvas_.TextWidth(chiron) + SizeSlot(60, 64));
  w.GlyphCellHeight = common::WholeOptionValue(std::abs(canvas_.TextHeight(chiron)) + SizeSlot(62, 66));
  w.DigitCellWidth = common::WholeOptionValue(canvas_.TextWidth("0") + SizeSlot(61, 65));
  w.DigitCellHeight = common::WholeOptionValue(std::abs(canvas_.TextHeight("0")) + SizeSlot(63, 67));
}

// ---- The body rings -------------------------------------------------------------------

void WheelPainter::LayoutBodyRing() {
  State& w = app_.wheels;
  common::ChartSet& current = app_.chart.CurrentChart;
  const bool outer = w.WheelRingMode == 0 || w.RingSelector == 1;

  RingInput in;
  in.outer = outer;
  in.european = EuropeanSingle();
  in.vedic = EndsWith(w.WheelLegendLines.size() > 1 ? w.WheelLegendLines[1] : std::string(), "vedic");
  in.radiusTable = &app_.shell.RadiusTable;
  in.cuspCopy = w.WheelCuspCopy;
  in.houseSizes = w.WheelHouseSizes;
  in.wheelCusps = w.WheelCusps;

  auto placeAmongWheelCusps = [&](const auto& longitudes) {
    for (int i = 1; i <= 15; ++i) current.Longitudes[static_cast<size_t>(i)] = longitudes[static_cast<size_t>(i)];
    for (int i = 1; i <= 12; ++i) current.Cusps[static_cast<size_t>(i)] = w.WheelCusps[static_cast<size_t>(i)];
    chart::AssignPlanetHouses(current);
  };
  if (outer) {
    current.HousePlacementText = w.WheelHousePlacementText;
    if (w.WheelRingMode == 1 && (Slot(Slot::TransitsOnOuterRing) != 0 || w.DualChartsSwapped == 1)) placeAmongWheelCusps(w.WheelLongitudes);
    current.RetrogradeFlags = w.WheelRetrogradeFlags;
    for (int i = 1; i <= 15; ++i) in.longitudes[static_cast<size_t>(i)] = w.WheelLongitudes[static_cast<size_t>(i)];
  } else {
    placeAmongWheelCusps(w.DiurnalWheelLongitudes);
    current.RetrogradeFlags = w.DiurnalWheelRetrogradeFlags;
    for (int i = 1; i <= 15; ++i)
      in.longitudes[static_cast<size_t>(i)] = w.DiurnalWheelLongitudes[static_cast<size_t>(i)];
  }
  for (int i = 1; i <= 15; ++i) in.houses[static_cast<size_t>(i)] = HouseOf(current.HousePlacementText, i);

  placed_.fill(false);
  lastRing_ = LayoutRing(in);
  for (const RingPlacement& body : lastRing_) {
    w.WheelDisplayAngles[static_cast<size_t>(body.body)] = body.angle;
    if (body.body >= 1 && body.body <= 15) placed_[static_cast<size_t>(body.body)] = true;
    DrawLabelStack(body, body.house, outer);
  }
}

void WheelPainter::DrawLabelStack(const RingPlacement& body, int h, bool outer) {
  const bool europeanSingle = EuropeanSingle();
  const int threshold = Slot(28) == 1 && !europeanSingle ? 3 : 4;
  chart::LongitudeSplit split = chart::SplitLongitude(body.longitude);
  UseGlyphFont(SizeSlot(72, 82));

  double radius = body.radius;
  if (!outer) {
    const RingSettings ring = RingSettingsFor(false);
    int next = h == 12 ? 1 : h + 1;
    radius += (ring.ring->Radii[static_cast<size_t>(next)] - ring.ring->Radii[static_cast<size_t>(h)]) *
              static_cast<double>(body.slot) / ring.slotsPerHouse;
  }
  if (printer_) radius *= 0.9875;
  displayAngle_ = body.angle;
  labelY_ = SinDeg(displayAngle_) * radius;
  labelX_ = CosDeg(displayAngle_) * radius;
  UseColour(92, 107);
  MoveTo(labelX_, labelY_);
  PrintGlyph(common::BodyGlyphCode(body.body));

  const int padDigitW = printer_ ? 65 : 61, padDigitH = printer_ ? 67 : 63;
  const int padGlyphW = printer_ ? 64 : 60, padGlyphH = printer_ ? 66 : 62;
  const double a = displayAngle_;
  bool degreesFirst = (h < threshold || h > threshold + 5 || europeanSingle) && (!europeanSingle || (a >= 75 && a < 255));
  if (degreesFirst) {
    StepInwardByGlyphCell();
    UseGlyphFont(SizeSlot(73, 83));
    MeasureDigitCell('0', padDigitW, padDigitH);
    UseColour(93, 108);
    PrintTensDigit(split.SplitDegrees, true);
    StepInwardByDigitCell();
    PrintUnitsDigit(split.SplitDegrees, true);
    StepInwardByDigitCell();
    UseGlyphFont(SizeSlot(74, 84));
    UseColour(94, 109);
    PrintGlyph(common::SignGlyphCode(split.SignOrAspectCode));
    MeasureDigitCell(common::SignGlyphCode(split.SignOrAspectCode), padGlyphW, padGlyphH);
    StepInwardByDigitCell();
    UseGlyphFont(SizeSlot(75, 85));
    UseColour(95, 110);
    MeasureDigitCell('0', padDigitW, padDigitH);
    PrintTensDigit(split.SplitMinutes, false);
    StepInwardByDigitCell();
    PrintUnitsDigit(split.SplitMinutes, false);
    StepInwardByDigitCell();
  } else {
    UseColour(95, 110);
    MeasureDigitCell('0', padDigitW, padDigitH);
    ShrinkDigitStep();
    StepInwardByDigitCell();
    UseGlyphFont(SizeSlot(75, 85));
    MeasureDigitCell('0', padDigitW, padDigitH);
    ShrinkDigitStep();
    PrintUnitsDigit(split.SplitMinutes, false);
    StepInwardByDigitCell();
    PrintTensDigit(split.SplitMinutes, false);
    StepInwardByDigitCell();
    MeasureDigitCell('0', padDigitW, padDigitH);
    StepInwardByDigitCell();
    UseGlyphFont(SizeSlot(74, 84));
    UseColour(94, 109);
    PrintGlyph(common::SignGlyphCode(split.SignOrAspectCode));
    UseGlyphFont(SizeSlot(73, 83));
    UseColour(93, 108);
    MeasureDigitCell('0', padDigitW, padDigitH);
    StepInwardByDigitCell();
    PrintUnitsDigit(split.SplitDegrees, true);
    StepInwardByDigitCell();
    PrintTensDigit(split.SplitDegrees, true);
    StepInwardByDigitCell();
  }
  const int b = body.body;
  const std::string& flags = app_.chart.CurrentChart.RetrogradeFlags;
  bool marked = (b <= 10 || b == 13) && static_cast<size_t>(b) <= flags.size() && flags[static_cast<size_t>(b - 1)] == 'R';
  if (marked) {
    UseGlyphFont(SizeSlot(76, 86));
    ui::Color keep = canvas_.foreColor;
    UseColour(96, 111);
    PrintGlyph(common::kRetrogradeGlyphCode);
    canvas_.foreColor = keep;
  }
}

// ---- The legends ----------------------------------------------------------------------

void WheelPainter::DrawChartLegends() { DrawWindowLegends(box_, Slot(68)); }

void WheelPainter::DrawHalfPageLegends(const ScaleBox& box) { DrawWindowLegends(box, Slot(78)); }

void WheelPainter::DrawWindowLegends(const ScaleBox& box, float size) {
  const State& w = app_.wheels;
  canvas_.font = ui::Font{kLegendFace, LegendSize(size), false};
  canvas_.foreColor = common::PaletteColor(Slot(88));
  canvas_.fontTransparent = true;
  MoveTo(box.left + 10, box.top);
  for (int i = 1; i <= 7; ++i) {
    canvas_.currentX = box.left + 10;
    canvas_.Print(i < static_cast<int>(w.WheelLegendLines.size()) ? w.WheelLegendLines[static_cast<size_t>(i)] : "");
  }
  const std::string first = w.SecondWheelLegendLines.size() > 1 ? w.SecondWheelLegendLines[1] : std::string();
  MoveTo(box.left + 10, 8 * std::abs(canvas_.TextHeight(first)) + box.bottom);
  for (int i = 1; i <= 7; ++i) {
    canvas_.currentX = box.left + 10;
    canvas_.Print(i < static_cast<int>(w.SecondWheelLegendLines.size()) ? w.SecondWheelLegendLines[static_cast<size_t>(i)]
                                                                        : "");
  }
}

void WheelPainter::PrintChartLegends() {
  const State& w = app_.wheels;
  canvas_.font = ui::Font{kLegendFace, LegendSize(Slot(78)), false};
  canvas_.foreColor = common::PaletteColor(Slot(103));
  canvas_.fontTransparent = true;
  const double x = box_.left + 30;
  MoveTo(x, box_.top - Slot(243));
  for (int i = 1; i <= 7; ++i) {
    canvas_.currentX = x;
    canvas_.Print(i < static_cast<int>(w.WheelLegendLines.size()) ? w.WheelLegendLines[static_cast<size_t>(i)] : "");
  }
  if (Slot(198) != 0) {
    canvas_.currentX = x;
    canvas_.Print("Sidereal");
  }
  const std::string first = w.SecondWheelLegendLines.size() > 1 ? w.SecondWheelLegendLines[1] : std::string();
  // Half the printer's scale height (-2.36875 k) below the wheel's centre, raised by
  // slot 191 line heights.
  MoveTo(x, Slot(191) * std::abs(canvas_.TextHeight(first)) - 1.184375 * w.WheelHalfExtent);
  for (int i = 1; i <= 7; ++i) {
    canvas_.currentX = x;
    canvas_.Print(i < static_cast<int>(w.SecondWheelLegendLines.size()) ? w.SecondWheelLegendLines[static_cast<size_t>(i)]
                                                                        : "");
  }
  if (Slot(174) == 0) return;
  // The address block: optional, and skipped silently when it cannot be read.
  auto lines = common::ReadTextLines(app_.ProgramFile("PERSONAL.NAM"));
  if (!lines) return;
  canvas_.font = ui::Font{kLegendFace, LegendSize(Slot(175)), false};
  canvas_.foreColor = common::PaletteColor(Slot(176));
  canvas_.currentY = box_.top - Slot(244);
  for (const std::string& line : *lines) {
    canvas_.currentX = box_.right - Slot(177) - canvas_.TextWidth(line);
    canvas_.Print(line);
  }
}

}  // namespace wheels
