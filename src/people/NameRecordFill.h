#pragma once
// One person of the names file written into an input window, field by field, so
// that the windows' own rules act on what has been written so far.

#include <string>

class App;

namespace people {

// A stored date rewritten year first ("05 Mar 1960" becomes "1960 Mar 05"); a date
// already in that form (a blank in its fifth place) is returned as it is.
std::string YearFirstDate(const std::string& date);

// Person k into the natal window, then chart 2 from the natal data or the present
// moment; false when k is no record or its date cannot be read.
bool LoadNameRecordIntoNatalInput(App& app, int k);
// Person k into the second-chart window (no name); false as above.
bool LoadNameRecordIntoDiurnalInput(App& app, int k);

}  // namespace people
