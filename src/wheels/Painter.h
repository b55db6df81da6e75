#pragma once
// The one painter of the chart wheel: every drawing step, in the wheel's user units,
// through a ui::Canvas. The same code draws the wheel window's persistent image, the
// printed page and the recording canvas the tests read; the window form and the
// printer form differ only in the coordinate system, the option slots they read and
// a few offsets.

#include <array>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "wheels/Layout.h"

class App;

namespace wheels {

// The face of the legends and the address block: ordinary text, never glyph codes.
inline constexpr const char* kLegendFace = "KoupLera";

class WheelPainter {
 public:
  // printer: the printer form (slots, offsets and vertical factors of the page).
  WheelPainter(App& app, ui::Canvas& canvas, bool printer);

  // The whole wheel on the window (the window's client size in twips; an empty
  // client area draws nothing) or on a printer page.
  void DrawOnWindow(double clientWidthTwips, double clientHeightTwips);
  void DrawOnPrinter();

  // The single drawing steps, in the order the two dispatchers call them.
  // The frame, the house numbers of a dual wheel, the house sizes, the cusp labels
  // and the intercepted signs in the frame's font, then the cells measured in the
  // bodies' font (option slots of the window or the printer).
  void DrawFrameAndCusps(int frameFontSlot, int bodyFontSlot);
  // The outer ring, then the inner ring of a dual wheel or, on a single wheel when
  // slot 47 asks for them, the aspect lines.
  void DrawRingsAndLines();
  void DrawFrame();
  void DrawHouseNumbers();
  void ComputeHouseSizes();
  void DrawCuspLabels();
  void DrawInterceptedSigns();
  void MeasureCells();
  void LayoutBodyRing();
  void DrawChartLegends();
  void PrintChartLegends();
  // The window's legends on the page of a half-page print whose picture was drawn in
  // the box: in the page's own legend size (the printer's slot), measured on the page,
  // not shrunk with the picture.
  void DrawHalfPageLegends(const ScaleBox& box);

  // The glyph and digit operations: one character at the current position.
  void PrintGlyph(int code);
  void PrintTensDigit(double value, bool bold);
  void PrintUnitsDigit(double value, bool bold);
  void StepInwardByGlyphCell();
  void StepInwardByDigitCell();
  void ShrinkDigitStep();

  // The coordinate system the wheel was drawn in (before fitting it to the page).
  const ScaleBox& Box() const { return box_; }
  bool Printer() const { return printer_; }
  ui::Canvas& canvas() { return canvas_; }
  App& app() const { return app_; }
  // Option slot n as the drawing reads it.
  float Option(int n) const { return Slot(n); }
  // The glyph face at a size (a size of 0 or less draws at 1 point).
  void UseGlyphFont(double size, bool bold = false);
  // Whether this painter's last ring layout drew the body (bodies 1 to 15): a body
  // that the layout skipped or dropped has no display angle of this drawing.
  bool Placed(int body) const {
    return body >= 0 && body < static_cast<int>(placed_.size()) && placed_[static_cast<size_t>(body)];
  }
  // The bodies of this painter's last ring layout, in the order their stacks were drawn.
  const std::vector<RingPlacement>& LastRing() const { return lastRing_; }

 private:
  float Slot(int n) const;
  // The option slot of the window form or its printer twin.
  float SizeSlot(int window, int printer) const { return Slot(printer_ ? printer : window); }
  void UseColour(int windowSlot, int printerSlot);
  void MoveTo(double x, double y);
  void PutChar(int code);
  // Measures a digit or glyph cell on one character with the given pads.
  void MeasureDigitCell(int code, int padWidthSlot, int padHeightSlot);
  void DrawLabelStack(const RingPlacement& body, int ringHouse, bool outer);
  void DrawWindowLegends(const ScaleBox& box, float size);
  bool EuropeanSingle() const;

  App& app_;
  ui::Canvas& canvas_;
  bool printer_;
  ScaleBox box_;
  double labelX_ = 0, labelY_ = 0;
  double displayAngle_ = 0;
  double glyphSize_ = 10;
  bool bold_ = false;
  std::array<bool, 16> placed_{};
  std::vector<RingPlacement> lastRing_;
};

// Seams of the aspect drawing, called by the dispatchers: the aspect lines of a
// single wheel and the printed aspect grid.
void DrawWheelAspectLines(WheelPainter& painter);
void PrintAspectGrid(WheelPainter& painter);

}  // namespace wheels
