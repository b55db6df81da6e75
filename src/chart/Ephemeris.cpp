#include "chart/Ephemeris.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "chart/AngleMath.h"
#include "swephexp.h"

namespace chart {

namespace {

// The library ignores a path list longer than this (its buffer keeps room for a file
// name) and silently falls back to its built-in list, which starts with the current
// folder.
constexpr std::size_t kMaxPathListLength = AS_MAXCH - 1 - 13;

constexpr std::int32_t kPositionFlags = SEFLG_SWIEPH | SEFLG_SPEED;           // 258
constexpr std::int32_t kEquatorialFlags = kPositionFlags | SEFLG_EQUATORIAL;  // 2306
static_assert(kPositionFlags == 258 && kEquatorialFlags == 2306);

// The bodies in the order they are computed, with the chart slot each one fills.
struct BodySource {
  int libraryBody;
  int slot;
};
constexpr std::array<BodySource, 14> kBodies = {{
    {SE_SUN, common::kSun},
    {SE_MOON, common::kMoon},
    {SE_MERCURY, common::kMercury},
    {SE_VENUS, common::kVenus},
    {SE_MARS, common::kMars},
    {SE_JUPITER, common::kJupiter},
    {SE_SATURN, common::kSaturn},
    {SE_URANUS, common::kUranus},
    {SE_NEPTUNE, common::kNeptune},
    {SE_PLUTO, common::kPluto},
    {SE_MEAN_NODE, common::kNorthNode},
    {SE_MEAN_APOG, common::kLilith},
    {SE_CHIRON, common::kChiron},
    {SE_AST_OFFSET + 3, common::kJuno},
}};

// House system codes of the Houses menu and the letter the library knows them by.
// Antique is Placidus with the cusps then replaced by equal houses.
struct HouseSystem {
  std::string_view code;
  char letter;
  std::string_view name;
  bool antique;
};
constexpr std::array<HouseSystem, 10> kHouseSystems = {{
    {"P", 'P', "Placidus", false},
    {"R", 'R', "Regiomontanus", false},
    {"K", 'K', "Koch", false},
    {"C", 'C', "Campanus", false},
    {"O", 'O', "Porphyry", false},
    {"EA", 'E', "Equal (Ascendant)", false},
    {"EM", 'D', "Equal (MC)", false},
    {"M", 'X', "Meridian", false},
    {"I", 'M', "Morinus", false},
    {"Q", 'P', "Antique", true},
}};

const HouseSystem* FindHouseSystem(std::string_view code) {
  for (const HouseSystem& system : kHouseSystems) {
    if (system.code == code) return &system;
  }
  return nullptr;
}

// The path list last handed to the library; its state is kept per thread.
thread_local std::string handedPathList;

// The folders the library looks in, in its order: the program folder, then the
// system folder; the system folder alone when the list would be too long for it.
std::vector<std::filesystem::path> PathFolders(const std::filesystem::path& programFolder) {
  const std::string folder = programFolder.string();
  if (folder.empty() ||
      folder.size() + 1 + std::string_view(kSystemEphemerisFolder).size() > kMaxPathListLength) {
    return {kSystemEphemerisFolder};
  }
  return {programFolder, kSystemEphemerisFolder};
}

std::string PathList(const std::filesystem::path& programFolder) {
  std::string list;
  for (const std::filesystem::path& folder : PathFolders(programFolder)) {
    if (!list.empty()) list += ':';
    list += folder.string();
  }
  return list;
}

void HandPathList(const std::string& list) {
  swe_set_ephe_path(list.c_str());
  handedPathList = list;
}

// The library's text, or ours when it left none.
std::string LibraryText(const char* text, std::string_view fallback) {
  std::string result(text);
  return result.empty() ? std::string(fallback) : result;
}

EphemerisOutcome Failure(std::string text) { return EphemerisOutcome{false, std::move(text)}; }

// The library says a file is "not found" also when it found the file but could not
// open it (too many files open, no permission). When the file it names stands in one
// of its folders, the text that names that file and the system's reason for refusing
// it, asked again now; nothing when the file stands in none of them.
std::optional<std::string> UnopenedFileText(std::string_view library,
                                            const std::filesystem::path& programFolder) {
  constexpr std::string_view kBefore = "SwissEph file '";
  const std::size_t start = library.find(kBefore);
  if (start == std::string_view::npos || library.find("not found in PATH") == std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t nameStart = start + kBefore.size();
  const std::size_t nameEnd = library.find('\'', nameStart);
  if (nameEnd == std::string_view::npos || nameEnd == nameStart) return std::nullopt;
  const std::string name(library.substr(nameStart, nameEnd - nameStart));
  for (const std::filesystem::path& folder : PathFolders(programFolder)) {
    const std::filesystem::path file = folder / name;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    std::string text = "The ephemeris file " + file.string() + " could not be opened";
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
    } else {
      text += ": " + std::generic_category().message(errno);
    }
    return text + ".";
  }
  return std::nullopt;
}

// A body the library could not compute. A file that stands in the library's folders
// but could not be opened is named with the system's reason. A date outside the files
// is said plainly first, the library's own text (its line ends made CR LF) on the next
// line.
EphemerisOutcome BodyFailure(const char* text, std::string_view fallback,
                             const std::filesystem::path& programFolder) {
  std::string library = LibraryText(text, fallback);
  if (std::optional<std::string> unopened = UnopenedFileText(library, programFolder)) {
    return Failure(std::move(*unopened));
  }
  if (!SaysDateOutsideFiles(library)) return Failure(std::move(library));
  std::string joined = kOutsideFilesMessage;
  joined += "\r\n";
  for (char c : library) {
    if (c == '\n' && !joined.ends_with('\r')) joined += '\r';
    joined += c;
  }
  return EphemerisOutcome{false, std::move(joined), true};
}

void AppendTwoDigits(std::string& text, int value) {
  std::array<char, 16> digits{};
  auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  std::string_view part(digits.data(), static_cast<std::size_t>(end - digits.data()));
  if (ec == std::errc() && value >= 0 && part.size() < 2) text += '0';
  text += part;
}

}  // namespace

bool SaysDateOutsideFiles(std::string_view libraryText) {
  // "SwissEph file '...' not found in PATH '...'", "jd ... outside ... range ...",
  // "Chiron's ephemeris is restricted to JD ... - JD ...".
  const std::string_view markers[] = {"not found in PATH", "outside", "is restricted to JD"};
  for (std::string_view marker : markers) {
    if (libraryText.find(marker) != std::string_view::npos) return true;
  }
  return false;
}

void SetEphemerisPath(const std::filesystem::path& programFolder) { HandPathList(PathList(programFolder)); }

Ephemeris::Ephemeris(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)), pathList_(PathList(programFolder_)) {
  HandPath();
}

void Ephemeris::HandPath() { HandPathList(pathList_); }

const std::string& Ephemeris::LastPlanetFile() const { return lastPlanetFile_; }

// Close the files and hand the path again, as the library asks after every close
// (handing it opens the planet and moon files again).
void Ephemeris::CloseFiles() {
  swe_close();
  HandPath();
}

void Ephemeris::KeepFilesOpen(bool keep) {
  bool wasKept = keepFilesOpen_;
  keepFilesOpen_ = keep;
  if (wasKept && !keep) CloseFiles();
}

void Ephemeris::CloseBeforeThreadEnds() {
  keepFilesOpen_ = false;
  swe_close();
  handedPathList.clear();
}

EphemerisOutcome Ephemeris::CalcChartPositions(const common::EphemerisRequest& request,
                                               common::ChartSet& current) {
  // Another instance may have handed its own folder on this thread since.
  if (handedPathList != pathList_) HandPath();

  const HouseSystem* houseSystem = nullptr;
  if (request.SkipHousesFlag != 1) {
    houseSystem = FindHouseSystem(request.HouseSystemCode);
    if (houseSystem == nullptr) return Failure("Unknown house system \"" + request.HouseSystemCode + "\".");
  }

  auto closeFiles = [this] { CloseFiles(); };
  auto fail = [&closeFiles](std::string text) {
    closeFiles();
    return Failure(std::move(text));
  };
  // The reason is found before the files close, while whatever kept a file from
  // opening still holds.
  auto failBody = [this, &closeFiles](const char* text) {
    EphemerisOutcome outcome =
        BodyFailure(text, "The ephemeris could not compute a body of the chart.", programFolder_);
    closeFiles();
    return outcome;
  };

  const int year = request.EphemerisYear;
  const int month = request.EphemerisMonth;
  const int day = request.EphemerisDay;
  const double hour =
      static_cast<double>(request.EphemerisHourUT) + static_cast<double>(request.EphemerisMinute) / 60.0;

  // A day beyond the month's end counts on into the next month (31 February is 2 or 3
  // March), as in the chart's own calendar formula, and an hour outside 0 to 24 moves
  // the moment into the day before or after. A month outside 1 to 12 names no date.
  if (month < 1 || month > 12) return Failure("The chart date is not a valid calendar date.");
  const double julianDayUt = swe_julday(year, month, day, hour, SE_GREG_CAL);
  const double julianDayEt = julianDayUt + swe_deltat(julianDayUt);

  common::ChartSet chart = current;
  std::array<double, 6> xx{};
  std::array<char, AS_MAXCH> errorText{};

  for (const BodySource& body : kBodies) {
    errorText[0] = '\0';
    xx.fill(0.0);
    if (swe_calc(julianDayEt, body.libraryBody, kPositionFlags, xx.data(), errorText.data()) < 0) {
      return failBody(errorText.data());
    }
    chart.Longitudes[body.slot] = xx[0];
    chart.Speeds[body.slot] = xx[3];

    errorText[0] = '\0';
    xx.fill(0.0);
    if (swe_calc(julianDayEt, body.libraryBody, kEquatorialFlags, xx.data(), errorText.data()) < 0) {
      return failBody(errorText.data());
    }
    chart.Declinations[body.slot] = xx[1];
  }
  // The South Node lies opposite the North Node, so its declination is the negated one.
  chart.Declinations[common::kSouthNode] = -chart.Declinations[common::kNorthNode];

  double fileStart = 0.0;
  double fileEnd = 0.0;
  int fileDenum = 0;
  const char* planetFile = swe_get_current_file_data(0, &fileStart, &fileEnd, &fileDenum);
  std::string planetFileName = planetFile != nullptr ? planetFile : "";

  if (request.SkipHousesFlag == 1) {
    // Positions only; the files stay open for the next day chart. The South Node
    // follows the North Node as in a full chart, its declination having been made
    // above; the angles and derived points stay those of the chart before.
    chart.Longitudes[common::kSouthNode] = Normalize360(chart.Longitudes[common::kNorthNode] + 180.0);
    current = std::move(chart);
    lastPlanetFile_ = std::move(planetFileName);
    return {};
  }

  std::array<double, 13> cusps{};
  std::array<double, 10> ascmc{};
  if (swe_houses(julianDayUt, request.HouseLatitude, request.HouseLongitude, houseSystem->letter,
                 cusps.data(), ascmc.data()) < 0) {
    return fail("The " + std::string(houseSystem->name) +
                " house cusps cannot be computed for this place and time (the system fails beyond the "
                "polar circles). Choose another house system.");
  }
  chart.SiderealTimeText = FormatSiderealTime(ascmc[2]);
  chart.Longitudes[common::kVertex] = ascmc[3];
  if (houseSystem->antique) {
    cusps[1] = Normalize360(cusps[1] - 15.0);
    for (int k = 2; k <= 12; ++k) cusps[k] = Normalize360(cusps[1] + 30.0 * (k - 1));
  }
  for (int h = 1; h <= 12; ++h) chart.HouseOrderCusps[h] = cusps[h];
  for (int h = 1; h <= 9; ++h) chart.Cusps[h + 3] = cusps[h];
  for (int h = 10; h <= 12; ++h) chart.Cusps[h - 9] = cusps[h];

  errorText[0] = '\0';
  xx.fill(0.0);
  if (swe_calc(julianDayEt, SE_ECL_NUT, 0, xx.data(), errorText.data()) < 0) {
    return fail(LibraryText(errorText.data(), "The ephemeris could not compute the obliquity."));
  }
  chart.Obliquity = xx[0];

  planetFile = swe_get_current_file_data(0, &fileStart, &fileEnd, &fileDenum);
  if (planetFile != nullptr) planetFileName = planetFile;
  if (!keepFilesOpen_) closeFiles();

  auto& lon = chart.Longitudes;
  lon[common::kSouthNode] = Normalize360(lon[common::kNorthNode] + 180.0);
  lon[common::kAscendant] = chart.Cusps[4];
  lon[common::kMidheaven] = chart.Cusps[1];
  lon[common::kPartOfFortune] =
      Normalize360(lon[common::kAscendant] - lon[common::kSun] + lon[common::kMoon]);

  // Only bodies with a speed of their own can be retrograde.
  chart.RetrogradeFlags = common::InitialRetrogradeFlags();
  for (const BodySource& body : kBodies) {
    if (chart.Speeds[body.slot] < 0.0) chart.RetrogradeFlags[static_cast<std::size_t>(body.slot - 1)] = 'R';
  }

  current = std::move(chart);
  lastPlanetFile_ = std::move(planetFileName);
  return {};
}

std::string FormatSiderealTime(double armc) {
  const double v = armc / 15.0;
  const double hours = std::floor(v);
  const double m = 60.0 * (v - hours);
  const double minutes = std::floor(m);
  const double seconds = std::floor(60.0 * (m - minutes));
  std::string text;
  AppendTwoDigits(text, ClampToInt(hours));
  text += "h ";
  AppendTwoDigits(text, ClampToInt(minutes));
  text += "m ";
  AppendTwoDigits(text, ClampToInt(seconds));
  text += "s";
  return text;
}

void CalcAngleDeclinations(common::ChartSet& chart) {
  const double obliquity = chart.Obliquity;
  for (int slot = common::kAscendant; slot <= common::kVertex; ++slot) {
    const double longitude = chart.Longitudes[slot];
    const double x = CosDeg(longitude);
    const double y = SinDeg(longitude) * CosDeg(obliquity);
    const double z = SinDeg(longitude) * SinDeg(obliquity);
    chart.Declinations[slot] = EclipticToEquatorial(x, y, z);
  }
}

double EclipticToEquatorial(double x, double y, double z) {
  const double rho = std::sqrt(x * x + y * y);
  if (rho == 0.0) {
    if (z > 0.0) return 90.0;
    if (z < 0.0) return -90.0;
    return 0.0;
  }
  return RadiansToDegrees(std::atan(z / rho));
}

}  // namespace chart
