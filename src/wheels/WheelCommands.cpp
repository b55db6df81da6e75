/*
 * Prepares a wheel and hands it to the window: a command writes the legends, orb file path, chart
 * kind and ring settings into the application state, then reloads the wheel window, which draws
 * from that state. The reload therefore comes last. The single wheels share FillNatalWheelLegend
 * and ShowSingleWheel; the dual wheel also fills the inner ring and reopens the window itself.
 */
#include "wheels/WheelCommands.h"

#include <cmath>

#include "app/App.h"
#include "chart/ChartListings.h"
#include "chart/CompositeChart.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "common/OptionReads.h"
#include "people/InputWindows.h"
#include "shell/MainWindow.h"
#include "wheels/WheelsWindow.h"

namespace wheels {

namespace {

// The program folder followed by an orb file's name.
std::string OrbFile(App& app, const char* name) { return app.ProgramFile(name).string(); }

void EmptyLegends(State& w) {
  w.WheelLegendLines.assign(8, std::string());
  w.SecondWheelLegendLines.assign(8, std::string());
}

void PutDataBlock(std::vector<std::string>& legend, const common::ChartInput& input, const std::string& amPm,
                  int dateOrder) {
  auto block = ChartDataBlock(input, amPm, dateOrder);
  for (size_t i = 0; i < 4; ++i) legend[2 + i] = block[i];
}

// The outer ring from one chart: its cusps, longitudes, retrograde flags and houses.
void CopyToCurrentChart(App& app, const common::ChartSet& from) {
  common::ChartSet& current = app.chart.CurrentChart;
  // Both loops begin at slot 1, so slot 0 of the current chart keeps its old value.
  for (size_t i = 1; i <= 13; ++i) current.Cusps[i] = from.Cusps[i];
  for (size_t i = 1; i <= static_cast<size_t>(common::BodyCount); ++i) current.Longitudes[i] = from.Longitudes[i];
  current.RetrogradeFlags = from.RetrogradeFlags;
  current.HousePlacementText = from.HousePlacementText;
  // ReadWheelInput takes the outer ring's house text from this copy, not from the current chart.
  app.wheels.WheelHousePlacementText = from.HousePlacementText;
}

// No house text is copied: the painter finds the inner ring's houses by placing its longitudes
// among the wheel's cusps.
void CopyToInnerRing(App& app, const common::ChartSet& from) {
  app.wheels.DiurnalWheelLongitudes = from.Longitudes;
  app.wheels.DiurnalWheelRetrogradeFlags = from.RetrogradeFlags;
}

std::string HouseSystemCaption(App& app) { return std::string(chart::HouseSystemName(app.chart.HouseSystemCode)); }

}  // namespace

std::array<std::string, 4> ChartDataBlock(const common::ChartInput& in, const std::string& amPm, int dateOrder) {
  return {chart::FormatChartDate(in.DateText, dateOrder),
          common::FormatNumber(in.Time, "#0.00") + " " + amPm + " (" + common::PlainNumberText(in.TimeZone) + ")",
          common::FormatNumber(std::fabs(in.Longitude), "##0.00") + " " + in.EastWestWord,
          common::FormatNumber(std::fabs(in.Latitude), "#0.00") + " " + in.NorthSouthWord};
}

bool SecondPersonTicked(App& app) { return app.inputD1.chk2ndPerson.Value() == 1; }

std::string SecondPersonName(App& app) { return app.inputD1.chk2ndPerson.Caption(); }

void SetHouseSystemCaption(App& app) {
  std::string name = HouseSystemCaption(app);
  if (!name.empty()) app.wheels.WheelLegendLines[7] = name;
}

void FillNatalWheelLegend(App& app) {
  State& w = app.wheels;
  EmptyLegends(w);
  w.WheelLegendLines[1] = app.chart.NatalName + " - natal";
  PutDataBlock(w.WheelLegendLines, app.chart.NatalChartInput, app.chart.NatalAmPmForWheel, app.shell.DateOrder);
  w.WheelLegendLines[6] = app.chart.NatalChart.SiderealTimeText;
  SetHouseSystemCaption(app);
}

// The wheel window loaded afresh, shown and drawn.
void ReopenWheelWindow(App& app) {
  // The window's Load copies the outer ring's chart into the wheel state, so a loaded window must
  // be unloaded first to pick up the new chart.
  app.wheelsWindow.Unload();
  app.wheelsWindow.Show();
  app.wheelsWindow.Redraw();
}

void ShowWheelWindow(App& app) {
  app.mainWindow.Show();
  app.platform.SetPointer(ui::Pointer::Hourglass);
  // A switch left from a two-person wheel is dropped once the box is unticked. ShowDualWheel does
  // not pass through here and tests the box itself.
  if (!SecondPersonTicked(app)) app.wheels.DualWheelSwitched = 0;
  ReopenWheelWindow(app);
  app.platform.SetPointer(ui::Pointer::Default);
}

// The common end of the single-wheel commands: one ring, the kind of chart the window
// draws, and the window shown.
void ShowSingleWheel(App& app, int chartKind) {
  // The drawing reads the ring mode and WheelCount separately, so the two must agree: the callers
  // set WheelCount to 1 before this.
  app.wheels.WheelRingMode = 0;
  app.chart.ChartKind = chartKind;
  ShowWheelWindow(app);
}

void SingleNatalWheelCommand(App& app) {
  State& w = app.wheels;
  FillNatalWheelLegend(app);
  w.WheelCount = 1;
  app.shell.OrbFilePath = OrbFile(app, "NATAL.ORB");
  CopyToCurrentChart(app, app.chart.NatalChart);
  ShowSingleWheel(app, 0);
}

void SingleChart2WheelCommand(App& app) {
  State& w = app.wheels;
  FillNatalWheelLegend(app);
  w.WheelLegendLines[1] = "Transit chart";
  PutDataBlock(w.WheelLegendLines, app.chart.DiurnalChartInput, app.chart.DiurnalChartInput.AmPm,
               app.shell.DateOrder);
  w.WheelLegendLines[6] = app.chart.DiurnalChart.SiderealTimeText;
  w.WheelCount = 1;
  app.shell.OrbFilePath = OrbFile(app, "TRANSIT.ORB");
  CopyToCurrentChart(app, app.chart.DiurnalChart);
  // With the box ticked chart 2 counts as another natal chart, so its name and the natal orbs
  // replace the transit ones.
  if (SecondPersonTicked(app)) {
    w.WheelLegendLines[1] = SecondPersonName(app);
    app.shell.OrbFilePath = OrbFile(app, "NATAL.ORB");
  }
  ShowSingleWheel(app, 3);
}

void SingleCompositeWheelCommand(App& app) {
  const common::OptionValues& o = app.shell.OptionValues;
  // The minutes become the two decimals: 40 degrees 45 minutes gives 40.45, not 40.75.
  float home = static_cast<float>(o[Slot::HomeLatitudeDegrees] + o[Slot::HomeLatitudeMinutes] / 100.0);
  if (Slot::On(o, Slot::Switch::CompositePromptSouth)) home = -home;
  const std::string defaultAnswer = common::SignedNumberText(home);
  const std::string prompt =
      "Enter the latitude of the relationship:\r\n\r\n(Enter 99 if you want midpoint composite houses)";
  std::string answer;
  // Asks again until the number is 99 or within -90 to 90; 120 is refused. An empty answer ends
  // the command before the legends, the orb file or the window are touched, but
  // CompositeLatitudeText is already emptied.
  for (;;) {
    answer = app.platform.InputBox(prompt, "Current latitude", defaultAnswer).text;
    app.chart.CompositeLatitudeText = answer;
    if (answer.empty()) return;
    double value = common::LeadingNumber(answer);
    if (value == 99 || (value >= -90 && value <= 90)) break;
  }
  // The composite houses are always the midpoint houses, whatever latitude was typed.
  chart::CalcCompositeChart(app);
  app.shell.OrbFilePath = OrbFile(app, "COMPOSIT.ORB");
  FillNatalWheelLegend(app);
  State& w = app.wheels;
  w.WheelCount = 1;
  std::string houseSystem = w.WheelLegendLines[7];
  const std::string& text = app.chart.CompositeLatitudeText;
  double value = common::LeadingNumber(text);
  std::string line4;
  // 99 is tested first, since it would also pass as a northern latitude. For "-33.5" the last
  // branch drops the first character and gives "Latitude = 33.5 South".
  if (value == 99) {
    line4 = "Midpoint composite houses";
  } else if (value >= 0) {
    line4 = "Latitude = " + text + " North";
  } else {
    line4 = "Latitude = " + text.substr(1) + " South";
  }
  w.WheelLegendLines = {"", app.chart.NatalName, SecondPersonName(app), "Composite chart", line4, houseSystem, "", ""};
  ShowSingleWheel(app, 6);
}

void ShowDualWheel(App& app) {
  State& w = app.wheels;
  chart::State& c = app.chart;
  EmptyLegends(w);
  SetHouseSystemCaption(app);
  app.shell.OrbFilePath = OrbFile(app, "NAT2TRAN.ORB");
  const bool second = SecondPersonTicked(app);
  // The switch counts only with a second person; a wheel with transits ignores it.
  const bool switched = w.DualWheelSwitched == 1 && second;
  auto& outer = w.WheelLegendLines;
  auto& inner = w.SecondWheelLegendLines;
  if (!switched) {
    outer[1] = c.NatalName + " - natal";
    PutDataBlock(outer, c.NatalChartInput, c.NatalAmPmForWheel, app.shell.DateOrder);
    outer[6] = c.NatalChart.SiderealTimeText;
    inner[1] = second ? SecondPersonName(app) : "Diurnal data";
    PutDataBlock(inner, c.DiurnalChartInput, c.DiurnalChartInput.AmPm, app.shell.DateOrder);
    if (second) {
      inner[6] = c.DiurnalChart.SiderealTimeText;
      inner[7] = "Inner - natal";
    } else {
      inner[6] = Slot::On(app.shell.OptionValues, Slot::Switch::TransitsOutside) ? "Outer = transits"
                                                                                 : "Inner = transits";
    }
  } else {
    outer[1] = SecondPersonName(app) + " - natal";
    PutDataBlock(outer, c.DiurnalChartInput, c.DiurnalChartInput.AmPm, app.shell.DateOrder);
    outer[6] = c.DiurnalChart.SiderealTimeText;
    inner[1] = c.NatalName;
    PutDataBlock(inner, c.NatalChartInput, c.NatalAmPmForWheel, app.shell.DateOrder);
    inner[6] = c.NatalChart.SiderealTimeText;
    inner[7] = "Inner - natal";
  }
  if (second) app.shell.OrbFilePath = OrbFile(app, "SYNASTRY.ORB");
  if (!switched) {
    // Switching exchanges only what is copied. The natal chart and chart 2 stay as computed, so a
    // later call can build either arrangement from them.
    CopyToCurrentChart(app, c.NatalChart);
    CopyToInnerRing(app, c.DiurnalChart);
  } else {
    CopyToCurrentChart(app, c.DiurnalChart);
    CopyToInnerRing(app, c.NatalChart);
  }
  c.ChartKind = 0;
  w.WheelRingMode = 1;
  w.WheelCount = 2;
  // Goes past ShowWheelWindow, so DualWheelSwitched keeps its value and neither the main window
  // nor the pointer is touched.
  ReopenWheelWindow(app);
}

void DualWheelCommand(App& app) { ShowDualWheel(app); }

}  // namespace wheels
