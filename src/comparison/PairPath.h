#pragma once
// How the pair runs of the names file get each pair loaded, computed and compared:
// through the input windows and the chart driver, or each person computed once with
// the pairs scored ahead on workers (the direct path, DirectPath.h). Both end with the
// windows, the charts and the report as the pair-by-pair computation leaves them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comparison/JudgedPass.h"
#include "comparison/PairWalk.h"

class App;

namespace comparison {

struct BatchPair;
class CandidateIndex;
struct ScoredPair;

// What the Parameters window's pair runs make of every compared pair instead of the
// plain comparison: a search pass.
class PairPass {
 public:
  virtual ~PairPass() = default;
  // The pass of the pair that the chart slots and the input windows hold.
  virtual void PassOnCharts(App& app) = 0;
  // The pass of a pair given directly (the chart slots hold some earlier pair), in two
  // halves. The first, read from the App before the workers start, is what a worker
  // makes of a pair once the comparison has scored it (in the pair search's mode); the
  // second is what the program's thread keeps of it, after the pair's result.
  using Judge = std::function<JudgedPass(const BatchPair& pair, const ScoredPair& scored)>;
  virtual Judge MakeJudge(App& app) = 0;
  // The output line's old text is left in `judged` for its owner to free.
  virtual void KeepPass(App& app, JudgedPass&& judged) = 0;
  // Once the direct path has put the last passed pair into the chart slots: what the
  // passes on the charts would have left besides.
  virtual void AfterLastPass(App& app) = 0;
};

// The lines a run's start emptied from the report buffers and the result list, still
// to be given back to the heap: the direct path's workers give them back as they go,
// so that the program's thread does not spend the run's start on them.
struct EmptiedLines {
  std::vector<std::string> data, page, results;
};

class PairPath {
 public:
  virtual ~PairPath() = default;
  // Before the first pair: the walk the run takes and its filters, read when the loops
  // start, the index of the candidates the run takes when it does not take every pair
  // of the walk (it outlives the path's work), and the lines the run's start emptied.
  virtual void Begin(const PairWalk& /*walk*/, const PairFilters& /*filters*/, const CandidateIndex* /*index*/,
                     EmptiedLines /*emptied*/) {}
  // The loading step: person i into the natal window, j into the second-chart window
  // as its "2nd Person"; false when a record's date cannot be read.
  virtual bool Load(int i, int j) = 0;
  // The birth year of record k as its date reads after the loading step (nothing when
  // the date gives none).
  virtual std::optional<int> BirthYear(int k) = 0;
  // The chart computation of the loaded pair: true when both charts stand.
  virtual bool Compute(int i, int j) = 0;
  // After a refused computation: whether person 1 alone is refused, and why the
  // computation was refused (a skip reason: chart::SkipReason).
  virtual bool PersonOneRefused(int i) = 0;
  virtual std::string RefusalReason() = 0;
  // Person 1's name, birth date text and e-mail as the header reads them, after a
  // successful computation.
  virtual std::string Header(int i) = 0;
  virtual void Compare(int i, int j) = 0;
  // Leaves the windows and the charts as the pair-by-pair path leaves them.
  virtual void Finish() = 0;
};

// The header of One vs All: the cut of person 1's name, the birth date, the e-mail,
// with the second character made a comma.
std::string OneVsAllHeader(const std::string& name, const std::string& dateText, int dateOrder,
                           const std::string& email);

// The loading step into the windows: person i into the natal window, j as the "2nd
// Person" into the second-chart window; false when a record's date cannot be read,
// and then nothing is written.
bool LoadIntoWindows(App& app, int i, int j);

}  // namespace comparison
