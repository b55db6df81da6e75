#include "comparison/PairScorer.h"

#include "app/App.h"

namespace comparison {

namespace {

// `line` made again in `room` when it fits there (`room` then holds what `line` held).
void KeepInRoom(std::string& line, std::string& room) {
  if (room.capacity() < line.size()) return;
  room.assign(line);
  line.swap(room);
}

// `text` copied into `to`, in its room when it fits there, else into a string of the
// text's own size (room that assigning doubled would be kept run after run).
void CopyInto(std::string& to, const std::string& text) {
  if (to.capacity() >= text.size()) {
    to.assign(text);
  } else {
    to = std::string(text);
  }
}

// The copies of `text` for the page buffer and the data buffer (left in `text`), in
// the room of the lines they replace there (`room`: the page's and the data's); the
// text's own string goes to the output line.
common::LineCopies CopiesInRoom(std::string& text, common::LineCopies room) {
  CopyInto(room.page, text);
  CopyInto(room.output, text);
  text.swap(room.output);
  return room;
}

}  // namespace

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

ScoredItem PairScorer::Score(const ChartedPerson& a, const ChartedPerson& b, common::LineCopies room,
                             std::string resultRoom) const {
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
  // The lines the run keeps after the pair are made here on the worker, each in the room
  // of the line it replaces where that room suffices: what the last run left then stays
  // where it stands, rather than going back to the heap of a thread that has ended
  // while this thread's heap takes as much again (and run after run the heaps of ever
  // other threads). The text's fresh string becomes the output line, of which the
  // report keeps only the last.
  KeepInRoom(item.scored.resultLine, resultRoom);
  if (TextGoesOnPage(modes_)) {
    item.scored.copies = CopiesInRoom(item.scored.text, std::move(room));
  } else if (item.judged && item.judged->printed) {
    item.judged->copies = CopiesInRoom(item.judged->text, std::move(room));
  }
  return item;
}

}  // namespace comparison
