#pragma once
// How the pair runs of the names file get each pair loaded, computed and compared:
// through the input windows and the chart driver, or each person computed once with
// the pairs worked out ahead on workers (PairsOnWorkers.h). Both end with the windows,
// the charts and the report as the pair-by-pair computation leaves them.

#include <string>

#include "comparison/PairWalk.h"

class App;

namespace comparison {

class PairPath {
 public:
  virtual ~PairPath() = default;
  // Before the first pair: the walk the run takes and its filters, read when the loops
  // start.
  virtual void Begin(const PairWalk& /*walk*/, const PairFilters& /*filters*/) {}
  // The loading step: person i into the natal window, j into the second-chart window
  // as its "2nd Person"; false when a record's date cannot be read.
  virtual bool Load(int i, int j) = 0;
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
