#pragma once
// The aspect reports of one chart and of transits: the natal aspect grid with its
// parallels, legend and detail list, and the two transit aspect lists.

#include <optional>
#include <string>
#include <vector>

#include "chart/AspectClassifier.h"
#include "common/ChartTypes.h"
#include "common/OptionValues.h"

class App;

namespace chart {

// ---- The natal aspect grid ------------------------------------------------------------

// The grid's windows from the user's orbs (slots 1 to 15), compared in single
// precision, bounds included, the last matching window winning; the conjunction comes
// last. The quintile family (36, 40, 72, 108, 144) is tested only when slot 16 is 1.
AspectRuleTable NatalGridRules(const common::OptionValues& options);

// A value in whole degrees and minutes, the minutes rounded to the nearest minute and
// 60 carried into the next degree.
struct DegreesMinutes {
  int degrees = 0;
  int minutes = 0;
};
DegreesMinutes ToDegreesMinutes(double value);

// One line of the detail list (without its line end): the two name fields, the
// separation as "ddd" + "d mm" + "m" and the unsigned deviation from exact.
std::string NatalAspectDetailLine(int rowBody, int columnBody, double separation, double deviation);

// The whole natal grid report of a chart: title, heading, one row a body (aspects left
// of the diagonal, parallels and contra-parallels within slot 6 right of it), the
// legend, and as the last entry the detail list: one text whose lines all end in CR LF.
// Pairs with the empty slot 20 show no aspect and no parallel; the South Node's row
// adds nothing to the detail list.
std::vector<std::string> NatalAspectGridLines(const common::ChartSet& chart,
                                              const common::OptionValues& options);

// The natal grid of the current chart, appended to the report buffers.
void PrintNatalAspectGrid(App& app);

// ---- The transit aspect lists -----------------------------------------------------------

// The line of one pair when it makes an aspect by the fixed windows of ClassifyAspect:
// difference is the first body's longitude minus the second's; the orb's sign follows
// ReversesOrbSign.
std::optional<std::string> TransitAspectLine(int firstBody, int secondBody, double difference);

// Title and lines: every chart-2 body but the South Node and Chiron against every
// natal body but the South Node.
std::vector<std::string> TransitToNatalAspectLines(const common::ChartSet& transits,
                                                   const common::ChartSet& natal);

// Title and lines: every chart-2 pair (first body as above, second one after it, not
// the South Node).
std::vector<std::string> TransitToTransitAspectLines(const common::ChartSet& transits);

// The two lists of chart 2 against the natal chart and against itself, appended to the
// report buffers.
void PrintTransitToNatalAspects(App& app);
void PrintTransitToTransitAspects(App& app);

}  // namespace chart
