#pragma once
// The one painter of the chart wheel: every drawing step, in the wheel's user units,
// through a ui::Canvas. The same code draws the wheel window's persistent image, the
// printed page and the recording canvas the tests read. The canvas is the device;
// the form (the window's or the printer's) gives the coordinate system, the order of
// the steps and a few offsets; the style, read by the caller, gives sizes and colours.
// The painter draws its input in its form and style and returns what the drawing
// leaves; it reads and writes no program state.

#include <array>
#include <string>
#include <vector>

#include "chart/AngleMath.h"
#include "common/OptionValues.h"
#include "ui/Canvas.h"
#include "wheels/Layout.h"
#include "wheels/WheelDrawing.h"
#include "wheels/WheelInput.h"
#include "wheels/WheelStyle.h"

namespace wheels {

// The two forms of the wheel's drawing, whatever canvas it is drawn on.
enum class WheelForm {
  // The window's coordinate system and steps: the wheel window, the half-page print's
  // picture and that print's legends on the printed page.
  Window,
  // The printer's (WheelPrinterMode): the full printed page, with the printed legends,
  // the address block and the aspect grid.
  Printer,
};

// The face of the legends and the address block: ordinary text, never glyph codes.
inline constexpr const char* kLegendFace = "KoupLera";

class WheelPainter {
 public:
  // A painter of one form on a canvas, in a style its caller read once.
  WheelPainter(ui::Canvas& canvas, WheelForm form, const WheelStyle& style, WheelInput input);

  // The whole wheel in the painter's form, and what the drawing left: the window's
  // form in a client area of the given size in twips (an empty one draws nothing), the
  // printer's on the canvas's page (the size is not used).
  WheelDrawing Draw(double clientWidthTwips = 0, double clientHeightTwips = 0);

  // The single drawing steps, in the order the two dispatchers call them.
  // The frame, the house numbers of a dual wheel, the house sizes, the cusp labels
  // and the intercepted signs in the frame's font, then the cells measured in the
  // bodies' font.
  void DrawFrameAndCusps();
  // The outer ring, then the inner ring of a dual wheel or, on a single wheel whose
  // style asks for them, the aspect lines.
  void DrawRingsAndLines();
  void DrawFrame();
  void DrawHouseNumbers();
  void ComputeHouseSizes();
  void DrawCuspLabels();
  void DrawInterceptedSigns();
  void MeasureCells();
  // Lays out and draws one ring: the outer ring (every single wheel) or the inner ring
  // of a dual wheel.
  void LayoutBodyRing(bool outer);
  void DrawChartLegends();
  void PrintChartLegends();
  // The window's legends on the page of a half-page print whose picture was drawn in
  // the box: in the page's own legend size (the printer's), measured on the page,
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
  bool PrinterForm() const { return form_ == WheelForm::Printer; }
  ui::Canvas& canvas() { return canvas_; }
  const WheelStyle& Style() const { return style_; }
  const WheelInput& Input() const { return input_; }
  // What the steps drawn so far left.
  const WheelDrawing& Drawing() const { return drawing_; }
  // The glyph face at a size (a size of 0 or less draws at 1 point).
  void UseGlyphFont(double size, bool bold = false);
  // The bodies of this painter's last ring layout, in the order their stacks were drawn.
  const std::vector<RingPlacement>& LastRing() const { return lastRing_; }

 private:
  // The two dispatchers: the window's form (also the half-page image's) and the
  // printer's.
  WheelDrawing DrawWindowForm(double clientWidthTwips, double clientHeightTwips);
  WheelDrawing DrawPrinterForm();
  void MoveTo(double x, double y);
  void PutChar(int code);
  void UseText(const TextStyle& text);
  // Measures the working digit cell on one character with the given pads.
  void MeasureDigitCell(int code, float padWidth, float padHeight);
  // The ring's longitudes placed among the wheel's cusps in the working chart, so that
  // its house text gives their houses there.
  template <class Longitudes>
  void PlaceAmongWheelCusps(const Longitudes& longitudes);
  // A body's label stack: its glyph, then inward its degrees, sign and minutes (or
  // minutes, sign and degrees), and its retrograde mark.
  void DrawLabelStack(const RingPlacement& body, int ringHouse, bool outer);
  void DrawDegreesFirst(const chart::LongitudeSplit& split);
  void DrawMinutesFirst(const chart::LongitudeSplit& split);
  void DrawWindowLegends(const ScaleBox& box, float size);

  ui::Canvas& canvas_;
  const WheelForm form_;
  const WheelStyle style_;
  const WheelInput input_;
  WheelDrawing drawing_;
  ScaleBox box_;
  // The cells the label stack steps by; the digit cell is measured again along a stack.
  CellSize glyphStep_, digitStep_;
  double labelX_ = 0, labelY_ = 0;
  double displayAngle_ = 0;
  double glyphSize_ = 10;
  bool bold_ = false;
  std::vector<RingPlacement> lastRing_;
};

// Seams of the aspect drawing, called by the dispatchers: the aspect lines of a
// single wheel between the bodies where the drawing put them, and the printed
// aspect grid.
void DrawWheelAspectLines(WheelPainter& painter, const WheelDrawing& drawing);
void PrintAspectGrid(WheelPainter& painter);

}  // namespace wheels
