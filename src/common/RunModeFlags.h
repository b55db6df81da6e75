#pragma once
// The flags a run sets before it calls the shared scoring and report procedures
// and clears after; they change what those procedures print or store.

namespace common {

struct RunModeFlags {
  int BatchMode = 0;  // compute without reports
  int BatchFullDetails = 0;
  int IndividualAspectsMode = 0;
  int MagiSearchMode = 0;
  int PairSearchMode = 0;
  int RelationshipCosmodynesMode = 0;
  int DayListMode = 0;
  int CompositeDualMode = 0;
  int CompositePersonNumber = 0;
  int GraphRunMode = 0;
  int QuickScoreMode = 0;
};

}  // namespace common
