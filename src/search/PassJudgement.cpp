#include "search/PassJudgement.h"

#include <optional>
#include <utility>

namespace search {

namespace {

// What the stages are given for the composite when no ticked row reads it.
const SearchComposite kUnmadeComposite;

}  // namespace

JudgedPass JudgePass(const PassSettings& settings, const PassCharts& charts, const HeadSource& head,
                     std::string outputLine, float harmony) {
  // Only the stages' rows read the composite, so a pass whose ticked rows do not
  // leaves it unmade.
  std::optional<SearchComposite> composite;
  if (settings.ticked.ReadsComposite()) {
    composite = MakeSearchComposite(charts.natalLongitudes, charts.otherLongitudes);
  }
  const StageInput input{charts.natalLongitudes,   charts.natalDeclinations,
                         charts.otherLongitudes,   charts.otherDeclinations,
                         composite ? *composite : kUnmadeComposite,
                         settings.options,         settings.ticked.Boxes(),
                         charts.pairRun,           charts.natalName,
                         charts.secondPersonName,  &settings.ticked};
  PassState pass = RunCriteriaStages(input, head, std::move(outputLine));
  JudgedPass judged;
  judged.printed = PassIsPrinted(settings.print, pass.SearchCriteriaCount, pass.SearchExclusionCount, harmony);
  judged.text = judged.printed ? PrintedText(pass, head) : std::move(pass.OutputLine);
  return judged;
}

}  // namespace search
