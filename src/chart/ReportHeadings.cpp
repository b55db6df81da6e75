/*
 * Writes headings and chart data into the report by passing names, inputs and the date order from
 * the application's state to the line builders and appending what they return. The three heading
 * functions start a new page first; the others continue where the report stands. The two data
 * listings also change state: they make their chart the current one and set ChartKind to match.
 */
#include "chart/ReportHeadings.h"

#include <string>
#include <vector>

#include "app/App.h"
#include "chart/ChartListings.h"
#include "people/InputWindows.h"
#include "shell/ReportOutput.h"

namespace chart {

namespace {

// A stored chart's positions, declinations, cusps, house text and retrograde marks
// into the current chart; what only the ephemeris step writes there (speeds,
// sidereal time, obliquity) stays.
void MakeCurrent(App& app, const common::ChartSet& chart) {
  // A reference, so the assignments below change the application's own current chart.
  common::ChartSet& current = app.chart.CurrentChart;
  current.Longitudes = chart.Longitudes;
  current.Declinations = chart.Declinations;
  current.Cusps = chart.Cusps;
  current.HousePlacementText = chart.HousePlacementText;
  current.RetrogradeFlags = chart.RetrogradeFlags;
}

bool SecondPersonTicked(App& app) { return app.inputD1.chk2ndPerson.Value() == 1; }

}  // namespace

void PrintNatalReportHeading(App& app) {
  // The page has to start before the lines are appended, or the heading would follow the previous
  // report's text.
  shell::StartNewPage(app);
  shell::AppendReportLines(
      app, NatalHeaderLines(app.chart.NatalName, app.chart.NatalChartInput, app.shell.DateOrder));
}

void PrintTransitReportHeading(App& app) {
  shell::StartNewPage(app);
  shell::AppendReportLines(app, TransitHeadingLines(app.chart.NatalName, app.chart.NatalChartInput,
                                                    app.chart.DiurnalChartInput, app.shell.DateOrder));
}

void PrintSecondPersonReportHeading(App& app) {
  shell::StartNewPage(app);
  // The second person's name is taken from the check box caption, not from the chart state.
  shell::AppendReportLines(app, SecondPersonHeadingLines(app.chart.NatalName, app.chart.NatalChartInput,
                                                         app.inputD1.chk2ndPerson.Caption(),
                                                         app.chart.DiurnalChartInput, app.shell.DateOrder));
}

void AppendDiurnalDataLine(App& app) {
  shell::AppendReportLines(app, {ChartDataLine(app.chart.DiurnalChartInput, app.shell.DateOrder)});
}

void AppendHouseCusps(App& app) {
  // Prints the cusps of whichever chart was made current last: the natal ones after
  // PrintNatalData, chart 2's after PrintDiurnalPositions.
  shell::AppendReportLines(app, HouseCuspLines(app.chart.CurrentChart, app.chart.HouseSystemCode));
}

void PrintNatalData(App& app) {
  // The listing below reads the stored natal chart directly; this step serves later readers of the
  // current chart, such as AppendHouseCusps.
  MakeCurrent(app, app.chart.NatalChart);
  app.chart.ChartKind = 0;
  shell::AppendReportLines(app, NatalDataLines(app.chart.NatalChart, app.chart.HouseSystemCode));
}

void PrintDiurnalPositions(App& app) {
  // Kind 3 goes with chart 2 as the current chart, as 0 does with the natal chart, so change the
  // two together.
  app.chart.ChartKind = 3;
  MakeCurrent(app, app.chart.DiurnalChart);
  shell::AppendReportLines(
      app, DiurnalPositionsLines(app.chart.DiurnalChart, app.chart.DiurnalChartInput, SecondPersonTicked(app),
                                 app.inputD1.chk2ndPerson.Caption(), app.chart.HouseSystemCode,
                                 app.shell.DateOrder));
}

}  // namespace chart
