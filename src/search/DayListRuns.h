#pragma once
// The names window's day lists and graph runs: "Best Days for You" lists the days of
// a span of years from the person's birthday in a chosen year with the two-chart
// cosmodynes of each day, best first; "G" makes the same list in date order and shows
// it as a graph, "T" a list of each day's quick aspect balance as a graph. The graph
// runs then write the graph's image into REPORTS.

class App;

namespace search {

void RunBestDaysForYou(App& app);      // Command3
void RunGraphRun(App& app, bool quickScore);  // Command4 "G" (false), Command5 "T" (true)

}  // namespace search
