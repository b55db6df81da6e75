#pragma once
// The hand-off to the outside atlas program: it is started and waited for, the
// place it leaves in two small text files is read, and the user accepts it.

class App;

namespace people {

struct BirthDataControls;

inline constexpr const char* kAtlasProgram = "ATLAS.EXE";

// Runs the atlas program and asks the user to accept its place; sets AtlasStatus to
// 0 when no place was read and AtlasAnswer to the user's answer.
void GetPlaceFromAtlas(App& app);
// The "ACS Atlas" link: an accepted place into one window's zone and place boxes.
void TakePlaceFromAtlas(App& app, const BirthDataControls& controls);

}  // namespace people
