#pragma once
// The cosmodynes' share of the program-wide state: the last engine run's results and
// the line that the natal report leaves for a batch run.

#include <string>

#include "cosmodynes/Engine.h"

namespace cosmodynes {

struct State {
  CosmodynesResults Results;
  // The Planet totals of the last natal report made in batch mode.
  std::string BatchSummaryLine;
};

}  // namespace cosmodynes
