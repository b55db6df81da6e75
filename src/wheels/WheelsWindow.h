#pragma once
// Wheels, the chart-wheel window: shows the wheel a Wheels-menu command prepared,
// keeps it as a persistent image, and prints it (full page or half page).

#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "wheels/Layout.h"
#include "wheels/WheelDrawing.h"
#include "wheels/WheelStyle.h"

class App;

namespace wheels {

class WheelsWindow : public ui::Form {
 public:
  explicit WheelsWindow(App& app);

  ui::MenuItem mnuAspects;
  ui::MenuItem mnuOrbs;
  ui::MenuItem mnuOrbsChange;
  ui::MenuItem mnuOrbsEdit;
  ui::MenuItem mnuPrintChartwheel;
  ui::MenuItem mnuSwitch;
  ui::MenuItem mnuChartType;
  ui::MenuItem mnuCTAmerican;
  ui::MenuItem mnuCTEuropean;
  ui::MenuItem mnuHelp;

  // The drawing dispatcher on the window: clears it and draws the whole wheel.
  void Redraw();
  // Prints the wheel: full page in the printer form, or the window's image at the
  // top of a page.
  void PrintFullPage();
  void PrintHalfPage();

  // What the last drawing of the wheel left (the window's, the full page's or the
  // half-page image's).
  const WheelDrawing& LastDrawing() const { return lastDrawing_; }

 private:
  void Form_Load();
  // The first left edge at which the window leaves the main window's menu bar
  // uncovered, when the screen is wide enough for that; else the screen's left edge.
  double LeftClearOfMainMenu();
  void Form_Resize();
  void mnuOrbsChange_Click();
  void mnuPrintChartwheel_Click();
  void mnuSwitch_Click();
  void SetChartType(int type);
  // Draws the wheel in the window's form and the given style (the window's, or the
  // half-page print's) on a canvas of the window's shape, keeps what the drawing left,
  // and returns the coordinate system it drew in.
  ScaleBox DrawWindowWheel(ui::Canvas& canvas, const WheelStyle& style, double width, double height,
                           int halfExtent);
  // Keeps what a drawing left and writes its chart back as the current chart.
  void Keep(WheelDrawing drawing);

  App& app_;
  // What the last drawing left. Its chart is the current chart as the ring steps left
  // it (the outer ring's house text and retrograde flags, then, on a dual wheel, the
  // inner ring placed among the wheel's cusps); Keep writes it back to CurrentChart.
  WheelDrawing lastDrawing_;
};

// The seam of the aspect list window, which the Aspects command and a new orb file
// open again.
void ReopenAspectList(App& app);

}  // namespace wheels
