#pragma once
// The composite planet listing and the composite aspect grid.

#include <string>
#include <string_view>
#include <vector>

#include "chart/AspectClassifier.h"
#include "common/ChartTypes.h"
#include "common/OptionValues.h"

class App;

namespace chart {

// ---- The composite planet listing ---------------------------------------------------

// "  " and the two names, each cut to 26 characters and padded to 27 and 28, then
// "Composite Planets": the names stand above the natal and the chart-2 block.
std::string CompositeListingHeading(std::string_view natalName, std::string_view secondName);

// The 80-character line of one body: natal, chart-2 and composite position, each with
// the body's name field and its mark (retrograde, or "A" in the composite).
std::string CompositeListingLine(const common::ChartSet& natal, const common::ChartSet& second,
                                 const common::ChartSet& composite, int body);

// The title, the column heading and one line a body: Sun, Moon, then slots 2 to 20
// without the Moon, the South Node and the empty slot 20 included.
std::vector<std::string> CompositeListingLines(const common::ChartSet& natal, const common::ChartSet& second,
                                               const common::ChartSet& composite, std::string_view natalName,
                                               std::string_view secondName);

// The second-person heading on a new page, then the listing; computes the composite
// into the current chart first.
void PrintCompositePlanetListing(App& app);

// ---- The composite aspect grid ------------------------------------------------------

// The windows of one composite pair: sextile, square, trine, quincunx (slot 54, in
// single precision), opposition and conjunction, bounds included, the last matching
// window winning. The other windows take the pair's orb: slot 53 with the Sun or the
// Moon, else slot 52 with a node, else slot 51.
AspectRuleTable CompositeGridRules(int body1, int body2, const common::OptionValues& options);

// The title, heading, the half grid above the diagonal (row 1 without a diagonal mark)
// and the legend. Pairs with the empty slot 20 show no aspect.
std::vector<std::string> CompositeAspectGridLines(const common::ChartSet& composite,
                                                  const common::OptionValues& options);

// Computes the composite into the current chart and appends its grid.
void PrintCompositeAspectGrid(App& app);

}  // namespace chart
