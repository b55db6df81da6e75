#pragma once
// The direct path's comparison of one pair in batch mode, with the run's settings read
// from the App once before the workers start, and the rules' plans made from them;
// a worker and the program's thread score a pair with the same one, and get the same
// bytes.

#include <optional>
#include <string>

#include "comparison/CompareCosmodynes.h"
#include "comparison/JudgedPass.h"
#include "comparison/LeanScoring.h"
#include "comparison/PairPath.h"
#include "comparison/PersonCache.h"

class App;

namespace comparison {

// One pair's comparison and, in a search, its judged pass; the two persons it was
// scored with (none when the workers passed over the pair), which the run's person
// cache keeps for the run.
struct ScoredItem {
  const ChartedPerson* a = nullptr;
  const ChartedPerson* b = nullptr;
  ScoredPair scored;
  std::optional<JudgedPass> judged;
};

class PairScorer {
 public:
  // `pass` is the search's pass over each compared pair (none for the plain runs).
  PairScorer(App& app, int anglesOption, PairPass* pass);

  // Person a as chart A, b as the "2nd Person"'s chart B. The scores themselves are
  // dropped: the end scores the last pair again.
  // `room`: strings whose room the page's copies of the text are made in (or, in a
  // search, the copies of its pass's line); `resultRoom`: the one the result list's
  // line is kept in, when it has room enough.
  ScoredItem Score(const ChartedPerson& a, const ChartedPerson& b, common::LineCopies room = {},
                   std::string resultRoom = {}) const;

  int AnglesOption() const { return anglesOption_; }
  const ComparisonOptions& Options() const { return options_; }
  const BatchModes& Modes() const { return modes_; }

 private:
  int anglesOption_;
  BatchModes modes_;
  ComparisonOptions options_;
  RulePlans plans_;  // of options_.Rules
  PairPass::Judge judge_;
};

}  // namespace comparison
