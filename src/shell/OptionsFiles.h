#pragma once
// Reading the options file, the orb files and the wheel layout tables into the
// shell's state.

class App;

namespace shell {

inline constexpr const char* kOptionsFileName = "OPTIONS.OPT";
inline constexpr const char* kDefaultOptionsFileName = "OPTIONS.MAS";

// Fills OptionValues from the options file (the Options window's Save uses it too).
void ReadOptionsFile(App& app);
// The start-up reading: a missing options file is reported and the factory copy
// read in its place; when both are missing, that is reported and the values stay 0.
void ReadOptionsAtStartUp(App& app);
// Fills OrbValues from the file named by OrbFilePath.
void ReadOrbFile(App& app);
// Fills the cusp-label positions and the radius table; a missing file leaves its table as it is.
void LoadWheelLayoutTables(App& app);

}  // namespace shell
