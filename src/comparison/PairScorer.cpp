#include "comparison/PairScorer.h"

#include "app/App.h"

namespace comparison {

PairScorer::PairScorer(App& app, int anglesOption, PairPass* pass)
    : anglesOption_(anglesOption),
      modes_(ReadBatchModes(app)),
      options_(ComparisonOptionsFor(app, anglesOption_, app.chart.NatalChartInput, app.chart.NatalChartInput)),
      plans_(options_.Rules) {
  if (pass != nullptr) {
    // The pass compares in the pair search's mode.
    modes_.pairSearch = true;
    judge_ = pass->MakeJudge(app);
  }
}

ScoredItem PairScorer::Score(const ChartedPerson& a, const ChartedPerson& b, common::LineCopies room) const {
  BatchPair pair{.chartA = a.chart.current,
                 .chartB = b.chart.current,
                 .inputA = a.chart.input,
                 .inputB = b.chart.input,
                 .anglesOption = anglesOption_,
                 .natalDate = a.shownDate,
                 .diurnalDate = b.shownDate,
                 .natalName = a.name,
                 .natalEmail = a.email,
                 .secondPerson = true,
                 .secondPersonName = b.name,
                 .diurnalEmail = b.email};
  // Each person's point values are made once, with the person's chart.
  if (a.chart.ok) pair.pointsA = &a.points;
  if (b.chart.ok) pair.pointsB = &b.points;
  ScoredItem item;
  item.scored = ScoreBatchPair(pair, PairOptions(options_, pair.inputA, pair.inputB), modes_, plans_);
  if (judge_) item.judged = judge_(pair, item.scored);
  item.scored.run.reset();  // the end scores the last pair again
  // The page's copies of the lines, made here on the worker.
  if (TextGoesOnPage(modes_)) {
    room.page.assign(item.scored.text);
    room.output.assign(item.scored.text);
    item.scored.copies = std::move(room);
  }
  if (item.judged && item.judged->printed) item.judged->copies = common::LineCopies{item.judged->text, item.judged->text};
  return item;
}

}  // namespace comparison
