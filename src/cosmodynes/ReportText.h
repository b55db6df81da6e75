#pragma once
// The natal and the relationship cosmodynes reports as text, from one engine run's
// results: the report's lines in order and the shorter copy in which each block's two
// tables stand side by side. Nothing here reads a window or the clipboard.

#include <string>
#include <vector>

#include "cosmodynes/Engine.h"
#include "shell/ReportCopy.h"

namespace cosmodynes {

// Both reports' copies are made with this many lines; the largest copy fills 85.
inline constexpr int kReportCopyLines = 86;

struct ReportOptions {
  int AnglesOption = 1;  // as the last chart computation stored it
  bool UseChiron = false;
  // Natal report only: no report line and no grid, but the batch summary line.
  bool BatchMode = false;
  std::string CopyHeading;  // the copy's first line
};

struct ReportText {
  std::vector<std::string> Lines;  // report lines in order; an empty text is a blank line
  shell::ReportCopy Copy{kReportCopyLines};
  std::string BatchSummaryLine;    // natal report in batch mode only
};

// Planet, Sign and House blocks, the sign and house group sums, the hemispheres and,
// outside batch mode, the aspect-strength grid.
ReportText NatalReportText(const CosmodynesResults& results, const ReportOptions& options);

// The natal report's batch summary line alone, as NatalReportText makes it in batch
// mode: for the scans that want one line a day and only the last day's copy.
std::string NatalBatchSummary(const CosmodynesResults& results, const ReportOptions& options);

// Planet, Sign and House blocks with Har/Disc shares, then the aspect-strength grid
// without the MC. The Planet tables list the ten planets, the Ascendant and Chiron
// when it is used.
ReportText RelationshipReportText(const CosmodynesResults& results, const ReportOptions& options);

// The points a grid or a Planet table shows: 1..10, Chiron when used, the Ascendant
// and the MC as the angles option adds them, never the nodes; no MC in relationship
// runs.
std::vector<int> ShownPoints(int anglesOption, bool useChiron, bool relationship);

}  // namespace cosmodynes
