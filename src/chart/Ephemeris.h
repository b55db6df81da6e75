#pragma once
// The one door to the Swiss Ephemeris library.

#include <filesystem>

namespace chart {

// Where the library looks for its data files: the program folder first, then the
// system's ephemeris folder.
void SetEphemerisPath(const std::filesystem::path& programFolder);

}  // namespace chart
