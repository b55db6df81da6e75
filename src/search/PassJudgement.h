#pragma once
// Everything of a search pass after its comparison, made without the App (a run's
// workers make it): the composite, the stages and the print decision. What every
// pass of a run reads the same is read once on the program's thread, the ticked
// rows listed from the boxes with it.

#include <string>
#include <string_view>

#include "common/OptionValues.h"
#include "comparison/JudgedPass.h"
#include "search/Criteria.h"
#include "search/SearchText.h"

namespace search {

struct PassSettings {
  PrintSettings print;
  TickedRows ticked;
  common::OptionValues options;
};

// The two charts of one pass and the names the stages' phrases read.
struct PassCharts {
  const BodyValues& natalLongitudes;
  const BodyValues& natalDeclinations;
  const BodyValues& otherLongitudes;
  const BodyValues& otherDeclinations;
  bool pairRun = false;
  std::string_view natalName;
  std::string_view secondPersonName;
};

using comparison::JudgedPass;

// One pass: `outputLine` as the comparison left it, `harmony` the comparison's harmony
// as the print decision reads it.
JudgedPass JudgePass(const PassSettings& settings, const PassCharts& charts, const HeadSource& head,
                     std::string outputLine, float harmony);

}  // namespace search
