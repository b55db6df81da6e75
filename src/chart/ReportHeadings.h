#pragma once
// The report headings and the two chart data listings, written into the report
// buffers.

class App;

namespace chart {

// New page; a blank line, the natal name and its data line.
void PrintNatalReportHeading(App& app);
// The natal heading and chart 2's date.
void PrintTransitReportHeading(App& app);
// The natal heading, then the second person's name and data line.
void PrintSecondPersonReportHeading(App& app);
// Chart 2's data line.
void AppendDiurnalDataLine(App& app);
// The house-cusp block of the current chart.
void AppendHouseCusps(App& app);
// Data > Natal > Data: the natal chart's cusps and positions.
void PrintNatalData(App& app);
// Data > Transits > Data: chart 2's cusps and positions.
void PrintDiurnalPositions(App& app);

}  // namespace chart
