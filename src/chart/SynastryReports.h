#pragma once
// The synastry grids of two people: the natal person's bodies down, the second
// person's across, with the aspects between them and the parallels of their
// declinations.

#include <string_view>
#include <vector>

#include "chart/AspectClassifier.h"
#include "common/ChartTypes.h"
#include "common/OptionValues.h"

class App;

namespace chart {

// The windows of one pair: sextile, square and trine with the pair's orb (slot 57 with
// the Sun or the Moon, else slot 56 with a node, else slot 55); quincunx,
// sesquisquare, semi-square and semi-sextile with slot 58 in single precision;
// opposition and conjunction with the pair's orb; bounds included, the last matching
// window winning.
AspectRuleTable SynastryGridRules(int natalBody, int secondBody, const common::OptionValues& options);

// The names that head the grid: the name typed in the natal window, the natal chart's
// name and the second person's.
struct SynastryNames {
  std::string_view typedNatalName;
  std::string_view natalName;
  std::string_view secondName;
};

// The title, the "(Dn = ..., Across = ...)" line, the heading, 20 rows of 20 cells and
// the legend. Pairs with the empty slot 20 show no aspect.
std::vector<std::string> SynastryAspectGridLines(const common::ChartSet& natal,
                                                 const common::ChartSet& second,
                                                 const common::OptionValues& options,
                                                 const SynastryNames& names);

// The heading and 20 rows of 20 cells: parallel or contra-parallel when the
// declinations' distances from the equator differ by 1 degree or less.
std::vector<std::string> SynastryParallelGridLines(const common::ChartSet& natal,
                                                   const common::ChartSet& second);

// The two grids of the natal chart against chart 2, appended to the report buffers.
void PrintSynastryAspectGrid(App& app);
void PrintSynastryParallelGrid(App& app);

}  // namespace chart
