#pragma once
// Reading the options file, the orb files and the wheel layout tables into the
// shell's state.

#include <cstddef>
#include <optional>
#include <string>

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

// What reading the orb file gave.
struct OrbFileRead {
  // The file was read and gave every orb up to line 16. When not, the orbs must not be
  // used: those it did not give keep their old values, and a line without a number gave 0.
  bool complete = false;
  // The first of lines 1 to 16 whose value field holds no number, or one too large for
  // single precision, and its text.
  std::optional<std::size_t> lineWithoutOrb;
  std::string lineText;
};
// Fills OrbValues from the file named by OrbFilePath and says whether it gave every orb.
// Shows no message of its own.
OrbFileRead ReadOrbFile(App& app);
// Fills the cusp-label positions and the radius table from their files as they read; a file
// that cannot be read leaves its table as it is. Gives the text of the one box that names each
// file that did not give the wheels every value they read, or held items that are not numbers
// or more than its table keeps; empty when both gave what the wheels read. Shows no box itself.
std::string LoadWheelLayoutTables(App& app);

}  // namespace shell
