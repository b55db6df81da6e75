#include "search/PassJudgement.h"

#include <utility>

namespace search {

JudgedPass JudgePass(const PassSettings& settings, const PassCharts& charts, const HeadSource& head,
                     std::string outputLine, float harmony) {
  const SearchComposite composite = MakeSearchComposite(charts.natalLongitudes, charts.otherLongitudes);
  const StageInput input{charts.natalLongitudes, charts.natalDeclinations, charts.otherLongitudes,
                         charts.otherDeclinations, composite,          settings.options,
                         settings.boxes,           charts.pairRun,     charts.natalName,
                         charts.secondPersonName};
  PassState pass = RunCriteriaStages(input, head, std::move(outputLine));
  JudgedPass judged;
  judged.printed = PassIsPrinted(settings.print, pass.SearchCriteriaCount, pass.SearchExclusionCount, harmony);
  judged.text = judged.printed ? PrintedText(pass, head) : std::move(pass.OutputLine);
  return judged;
}

}  // namespace search
