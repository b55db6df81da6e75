#pragma once
// Reading the options file, the orb files and the wheel layout tables into the
// shell's state.

#include <cstddef>

class App;

namespace shell {

inline constexpr const char* kOptionsFileName = "OPTIONS.OPT";
inline constexpr const char* kDefaultOptionsFileName = "OPTIONS.MAS";

// Fills OptionValues from the options file (the Options window's Save uses it too).
void ReadOptionsFile(App& app);
// The start-up reading: a missing options file is reported and the factory copy
// read in its place; when both are missing, that is reported and the values stay 0.
void ReadOptionsAtStartUp(App& app);
// The orb-file lines the aspect procedures read: conjunction (1) to septile (16).
inline constexpr std::size_t kOrbLinesUsed = 16;

// Fills OrbValues from the file named by OrbFilePath. True when the file was read and
// gave every orb up to line 16; false when it could not be opened or ended (or held
// an unreadable value) before that line, in which case the orbs it did not give keep
// their old values and must not be used. Shows no message of its own.
bool ReadOrbFile(App& app);
// Fills the cusp-label positions and the radius table; a missing file leaves its table as it is.
void LoadWheelLayoutTables(App& app);

}  // namespace shell
