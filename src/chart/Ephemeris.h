#pragma once
// The one door to the Swiss Ephemeris library: one chart's bodies, houses, sidereal
// time, obliquity and derived points, computed into a ChartSet.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/ChartTypes.h"

namespace chart {

// The system's ephemeris data folder (Debian's swe-basic-data).
inline constexpr const char* kSystemEphemerisFolder = "/usr/share/libswe/ephe";

// What the user is told first when a date lies outside the installed ephemeris files.
// The span is that of Debian's files; files in the program folder may widen it.
inline constexpr const char* kOutsideFilesMessage =
    "This date lies outside the installed ephemeris files (Debian's files cover 1 January 1800 01:20 UT to "
    "31 December 2399 23:51 UT).";

// The result of one computation; errorText is the library's own text where it gives
// one, else a text of ours. When the library refused the date because no file covers
// it, outsideFiles is set and errorText is kOutsideFilesMessage, CR LF, the library's
// text. When the library could not open a file that stands in its folders (it says
// "not found" of such a file too), errorText names the file and the system's reason
// instead, and outsideFiles stays unset.
struct EphemerisOutcome {
  bool ok = true;
  std::string errorText;
  bool outsideFiles = false;
};

// Whether a text of the library says that no ephemeris file covers the date asked for
// (a file of the date's span is missing, or the date lies beyond a file's or a body's
// range).
bool SaysDateOutsideFiles(std::string_view libraryText);

// Hands the library its file path: the program folder, then the system folder (a
// colon-separated list, so that files in the program folder win). A list too long
// for the library is replaced by the system folder alone.
void SetEphemerisPath(const std::filesystem::path& programFolder);

class Ephemeris {
 public:
  // Hands the library the file path at once.
  explicit Ephemeris(std::filesystem::path programFolder);

  // Computes one chart from request into current: the bodies with longitude, speed and
  // declination; unless request.SkipHousesFlag is 1 also the houses (cusps MC first and
  // in house order), the Vertex, the sidereal time text, the obliquity, the South Node,
  // Ascendant, MC and Part of Fortune and the retrograde marks. A chart with houses
  // closes the ephemeris files afterwards. On failure current is left as it was and
  // the outcome carries the reason.
  EphemerisOutcome CalcChartPositions(const common::EphemerisRequest& request, common::ChartSet& current);

  // The planet file the last successful computation read; empty before the first.
  const std::string& LastPlanetFile() const;

  // While kept open, a chart with houses leaves the ephemeris files open for the next
  // one (a long run computing many charts); ending it closes them.
  void KeepFilesOpen(bool keep);

  // Closes the files for the last time on this thread, for a thread that ends: the
  // library keeps them and their buffers per thread, and a thread that ends with them
  // open leaves both behind for the life of the process. No path is handed after this close, as handing
  // it opens the planet and moon files again; a later chart on this thread hands it.
  void CloseBeforeThreadEnds();

 private:
  void HandPath();
  void CloseFiles();

  std::filesystem::path programFolder_;
  std::string pathList_;  // the folders handed to the library, made once from the program folder
  std::string lastPlanetFile_;
  bool keepFilesOpen_ = false;
};

// Keeps the ephemeris files open for the length of a run.
class EphemerisFilesOpen {
 public:
  explicit EphemerisFilesOpen(Ephemeris& ephemeris) : ephemeris_(ephemeris) { ephemeris_.KeepFilesOpen(true); }
  ~EphemerisFilesOpen() { ephemeris_.KeepFilesOpen(false); }
  EphemerisFilesOpen(const EphemerisFilesOpen&) = delete;
  EphemerisFilesOpen& operator=(const EphemerisFilesOpen&) = delete;

 private:
  Ephemeris& ephemeris_;
};

// The ARMC (degrees) as sidereal time: "hh" "h " "mm" "m " "ss" "s", every part
// truncated, two digits at least.
std::string FormatSiderealTime(double armc);

// Declinations of slots 14 to 17 (Ascendant, MC, Part of Fortune, Vertex) as points
// on the ecliptic, from their longitudes and the chart's obliquity.
void CalcAngleDeclinations(common::ChartSet& chart);

// The declination (degrees) of a direction given in equatorial rectangular coordinates.
double EclipticToEquatorial(double x, double y, double z);

}  // namespace chart
