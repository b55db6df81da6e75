#pragma once
// The physical limit of a long run: the Swiss Ephemeris library's own calls for the
// charts the run computes (the date conversions, two positions a body, the houses and
// the obliquity where the chart has houses), made straight on the library with its
// files open, and nothing else. A run can never be faster than this.

#include <filesystem>
#include <vector>

#include "common/ChartTypes.h"

// Seconds the library takes for these charts on this thread.
double RawEphemerisSeconds(const std::filesystem::path& programFolder,
                           const std::vector<common::EphemerisRequest>& requests);
