#pragma once
// The people-and-places share of the program-wide state: the current names and
// cities files, the atlas program's folder and the names window's lock state.

#include <string>

#include "people/NameRecord.h"

namespace people {

struct State {
  std::string NamesFilePath;   // the current names file
  std::string CitiesFilePath;  // the current cities file
  std::string AtlasFolder;     // folder of the outside atlas program; empty until chosen
  int LockListState = 0;       // "Lock list" as the user last set it
  int LockListRestoring = 0;   // 1 while the names window's load restores the lock box
  int LockedListIndex = -1;    // the list row of the locked person
  int NamesJustSaved = 0;      // 1 at start-up and after a names-file save
  NameRecord NameRecords;      // the people of the current names file

  // The atlas program's answer.
  int AtlasStatus = 0;  // the caller sets 1; 0 when no place was read
  int AtlasAnswer = 0;  // 6 for Yes
  int ProgramStartResult = 0;
  std::string AtlasDataFolder;
  std::string AtlasLatitudeText;
  std::string AtlasLongitudeText;
  float AtlasTimeZone = 0;
  std::string SecondPersonName;
};

}  // namespace people
