// The aspect drawing of the wheel: the aspect lines across a single wheel (window and
// printer) and the aspect grid at the bottom right of the printed page.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "chart/AngleMath.h"
#include "common/AspectCodes.h"
#include "common/GlyphTable.h"
#include "wheels/AspectRules.h"
#include "wheels/Painter.h"

namespace wheels {

namespace {

using chart::CosDeg;
using chart::SinDeg;

// The inner circle on which the lines end, and each target's vertical factor.
constexpr double kLineRadius = 120;
constexpr double kWindowFactor = 0.9675;
constexpr double kPrinterFactor = 0.9475;

// A cell is a quarter larger than the number text it is measured on.
constexpr double kCellGrowth = 1.25;
// Labels stand this many units from the grid's bottom line and right edge.
constexpr double kLabelGap = 5;

// The bodies that the aspect lines join: the planets, the Moon and Chiron.
constexpr std::array<int, 11> kLineBodies = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};

// 0 sextile and trine, 1 square and opposition, 2 quincunx.
int LineFamily(int code) {
  if (code == AspectCode::Sextile || code == AspectCode::Trine) return 0;
  if (code == AspectCode::Square || code == AspectCode::Opposition) return 1;
  return 2;
}

// The grid's colour family of an aspect (an index into the style's grid colours).
int GridFamily(int code) {
  switch (code) {
    case AspectCode::Conjunction:
      return 0;
    case AspectCode::Sextile:
    case AspectCode::Trine:
      return 1;
    case AspectCode::Square:
    case AspectCode::Opposition:
      return 2;
    case AspectCode::Quincunx:
      return 3;
    case AspectCode::SemiSquare:
    case AspectCode::Sesquisquare:
      return 4;
    case AspectCode::Quintile:
    case AspectCode::BiQuintile:
      return 5;
    default:  // semi-sextile, semi-quintile, nonagen, trecile, septile
      return 6;
  }
}

// A code written as a number text: one blank (the sign's place) and its digits. The
// grid's cells are measured on these texts, never on the glyphs they stand for.
std::string NumberText(int code) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
  return " " + std::string(digits, end);
}

struct TextCell {
  double width;   // the number text's width
  double height;  // its height, as a positive number
};

TextCell Measure(ui::Canvas& canvas, int code) {
  const std::string text = NumberText(code);
  return {canvas.TextWidth(text), std::abs(canvas.TextHeight(text))};
}

void PutGlyphAt(WheelPainter& painter, int code, double x, double y) {
  ui::Canvas& canvas = painter.canvas();
  canvas.currentY = y;
  canvas.currentX = x;
  canvas.fontTransparent = true;
  painter.PrintGlyph(code);
}

// The cells of the grid whose left reference and lowest line are given: the aspect
// glyph where column body a meets row body b, in the colour of its family.
void PrintGridCells(WheelPainter& painter, double left, double bottom) {
  const WheelInput& in = painter.Input();
  const WheelStyle& style = painter.Style();
  ui::Canvas& canvas = painter.canvas();
  const bool single = in.wheelCount == 1;
  const TextCell aspect = Measure(canvas, 175);
  const OrbSlots& orbs = *in.gridOrbs;
  for (int i = 1; i <= 15; ++i) {
    const size_t a = static_cast<size_t>(kAspectBodyOrder[static_cast<size_t>(i)]);
    for (int j = 1; j <= 15; ++j) {
      const size_t b = static_cast<size_t>(kAspectBodyOrder[static_cast<size_t>(j)]);
      double la = 0, lb = 0;
      if (single) {
        if (i <= j) continue;
        la = in.longitudes[a];
        lb = in.longitudes[b];
      } else if (!in.chartsSwapped) {
        la = in.longitudes[a];
        lb = in.innerLongitudes[b];
      } else {
        la = in.innerLongitudes[a];
        lb = in.longitudes[b];
      }
      const int code = ClassifyByOrbFile(chart::FoldedSeparation(la, lb), orbs);
      if (code == 0) continue;
      canvas.foreColor = style.gridColours[static_cast<size_t>(GridFamily(code))];
      PutGlyphAt(painter, common::AspectGlyphCode(code), left + i * kCellGrowth * aspect.width + aspect.width / 3,
                 bottom + j * kCellGrowth * aspect.height - aspect.height / 4);
    }
  }
}

}  // namespace

void DrawWheelAspectLines(WheelPainter& painter, const WheelDrawing& drawing) {
  const WheelInput& in = painter.Input();
  const WheelStyle& style = painter.Style();
  ui::Canvas& canvas = painter.canvas();
  if (in.LegendLine(1).ends_with("90 degree wheel")) return;
  painter.UseGlyphFont(style.aspectGlyphSize);
  const double f = painter.PrinterForm() ? kPrinterFactor : kWindowFactor;

  for (size_t i = 0; i < kLineBodies.size(); ++i) {
    const int a = kLineBodies[i];
    for (size_t k = i + 1; k < kLineBodies.size(); ++k) {
      const int b = kLineBodies[k];
      // A body this drawing did not place has no display angle of its own.
      if (!drawing.Placed(a) || !drawing.Placed(b)) continue;
      const double s = chart::FoldedSeparation(in.longitudes[static_cast<size_t>(a)],
                                               in.longitudes[static_cast<size_t>(b)]);
      const int code = ClassifyWheelLine(s, style.aspectLineOrbs);
      if (code == 0) continue;
      const ui::Color colour = style.aspectLineColours[static_cast<size_t>(LineFamily(code))];
      canvas.foreColor = colour;

      const double da = drawing.displayAngles[static_cast<size_t>(a)];
      const double db = drawing.displayAngles[static_cast<size_t>(b)];
      const double xa = kLineRadius * CosDeg(da), ya = kLineRadius * f * SinDeg(da);
      const double xb = kLineRadius * CosDeg(db), yb = kLineRadius * f * SinDeg(db);
      canvas.Line(xa, ya, xb, yb, colour);

      // The glyph centred on the line's middle; heights are negative in a scale whose
      // y grows upward.
      const std::string glyph(1, static_cast<char>(common::AspectGlyphCode(code)));
      const double gw = canvas.TextWidth(glyph);
      const double gh = std::abs(canvas.TextHeight(glyph));
      PutGlyphAt(painter, common::AspectGlyphCode(code), (xa + xb) / 2 - gw / 2, (ya + yb) / 2 + gh / 2);
    }
  }
}

void PrintAspectGrid(WheelPainter& painter) {
  const WheelInput& in = painter.Input();
  const WheelStyle& style = painter.Style();
  ui::Canvas& canvas = painter.canvas();
  // Without the orbs of the file the page gets no grid at all.
  if (!painter.PrinterForm() || (in.wheelCount != 1 && in.wheelCount != 2) || !in.gridOrbs) return;
  const bool single = in.wheelCount == 1;

  painter.UseGlyphFont(single ? style.gridSizeSingle : style.gridSizeDual);
  canvas.foreColor = ui::kBlack;
  // The page's user scale is centred across, with its middle 53.06 units below the
  // wheel's centre: half its width is the right edge's x, half its height (negative)
  // the lower reference point.
  const double x0 = canvas.ScaleWidth() / 2 - style.gridRightOffset;
  const double halfHeight = canvas.ScaleHeight() / 2;
  const TextCell sun = Measure(canvas, common::BodyGlyphCode(1));
  const double cw = kCellGrowth * sun.width;
  const double ch = kCellGrowth * sun.height;
  const double right = x0 - sun.width;
  const double left = right - 16 * cw;

  auto line = [&](double x1, double y1, double x2, double y2) { canvas.Line(x1, y1, x2, y2, ui::kBlack); };
  // A body glyph as a column label (over the column of position m) or a row label
  // (beside the band of position v), each measured on its own code's number text.
  auto columnLabel = [&](int m, double y) {
    const int code = common::BodyGlyphCode(kAspectBodyOrder[static_cast<size_t>(m)]);
    const TextCell c = Measure(canvas, code);
    PutGlyphAt(painter, code, left + m * kCellGrowth * c.width + c.width / 3, y);
  };
  auto rowLabel = [&](int v, double bottom) {
    const int code = common::BodyGlyphCode(kAspectBodyOrder[static_cast<size_t>(v)]);
    const TextCell c = Measure(canvas, code);
    PutGlyphAt(painter, code, right + kLabelGap, bottom + v * kCellGrowth * c.height - c.height / 4);
  };

  double bottom = 0;  // the lowest horizontal line
  if (single) {
    // A staircase: band k (below line k) holds k cells at its right end.
    const double y0 = halfHeight + style.gridRaiseSingle * ch;
    auto y = [&](int k) { return y0 - (k + 1) * ch; };
    bottom = y(15);
    for (int k = 1; k <= 15; ++k) line(right - std::min(k, 14) * cw, y(k), right, y(k));
    line(right, y(1), right, bottom);
    for (int m = 1; m <= 14; ++m) line(right - m * cw, y(m), right - m * cw, bottom);
    for (int m = 2; m <= 15; ++m) columnLabel(m, bottom - kLabelGap);
    for (int v = 14; v >= 1; --v) rowLabel(v, bottom);
  } else {
    // A full square: chart 1 in the columns, chart 2 in the rows.
    const double y0 = halfHeight + style.gridRaiseDual * ch;
    auto y = [&](int k) { return y0 - k * ch; };
    bottom = y(16);
    for (int k = 1; k <= 16; ++k) line(right - 15 * cw, y(k), right, y(k));
    for (int m = 1; m <= 16; ++m) line(right - (m - 1) * cw, y(1), right - (m - 1) * cw, bottom);
    for (int m = 1; m <= 15; ++m) columnLabel(m, bottom - kLabelGap);
    // The name of chart 1 ends at the grid's left edge, on the line of the column
    // labels. It is ordinary text, so it is written in the legends' face, where the
    // code page's letters stay letters.
    const double cw15 = kCellGrowth * Measure(canvas, common::BodyGlyphCode(15)).width;
    const ui::Font glyphFont = canvas.font;
    canvas.font = ui::Font{kLegendFace, glyphFont.size, false};
    const std::string name = in.LegendLine(1) + ": ";
    canvas.currentY = bottom - kLabelGap;
    canvas.currentX = left + cw15 - canvas.TextWidth(name);
    canvas.fontTransparent = true;
    canvas.Print(name);
    canvas.font = glyphFont;
    for (int v = 15; v >= 1; --v) rowLabel(v, bottom);
  }

  PrintGridCells(painter, left, bottom);
}

}  // namespace wheels
