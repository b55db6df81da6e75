#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "chart/Ephemeris.h"
#include "chart/EphemerisWorker.h"
#include "chart/JulianDay.h"
#include "common/ChartTypes.h"
#include "common/OrderedWork.h"
#include "support/Swetest.h"

namespace {

namespace fs = std::filesystem;
using common::ChartSet;
using common::EphemerisRequest;
using testing_support::AngleGap;
using testing_support::GregorianJulianDay;
using testing_support::kSwetest;
using testing_support::ParseNumber;
using testing_support::Reduce360;
using testing_support::RunSwetest;
using testing_support::SwetestOutput;
using testing_support::SwetestRow;

constexpr double kTolerance = 1e-6;  // degrees, degrees a day

// ---- Helpers independent of the code under test ------------------------------------

std::string IntText(int value) {
  std::array<char, 16> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

// Whole-part rule of the sidereal time text, written out here on its own.
std::string SiderealTextByRule(double armc) {
  const double v = armc / 15.0;
  const double h = std::floor(v);
  const double m = 60.0 * (v - h);
  const double s = std::floor(60.0 * (m - std::floor(m)));
  auto two = [](double x) {
    const int n = static_cast<int>(x);
    return std::string(n < 10 ? "0" : "") + IntText(n);
  };
  return two(h) + "h " + two(std::floor(m)) + "m " + two(s) + "s";
}

// Cusp slot (MC first) of house h: houses 10, 11, 12 in slots 1..3, houses 1..9 in 4..12.
int SwetestCuspSlot(int house) { return house >= 10 ? house - 9 : house + 3; }

// An empty program folder of the running test (the library then reads the system's
// data files), removed again at the end; named by test and process, so that tests run
// side by side do not share it.
class ProgramFolder {
 public:
  explicit ProgramFolder(std::string_view suffix = "") {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("ephemeris_test_" + std::string(test->name()) + "_" + IntText(getpid()) + std::string(suffix));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  ~ProgramFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

EphemerisRequest Request(int day, int month, int year, float hour, float minute, double longitude,
                         double latitude, const char* code, std::int16_t skipHouses = 0) {
  EphemerisRequest request;
  request.EphemerisDay = static_cast<std::int16_t>(day);
  request.EphemerisMonth = static_cast<std::int16_t>(month);
  request.EphemerisYear = static_cast<std::int16_t>(year);
  request.EphemerisHourUT = hour;
  request.EphemerisMinute = minute;
  request.HouseLongitude = longitude;
  request.HouseLatitude = latitude;
  request.HouseSystemCode = code;
  request.SkipHousesFlag = skipHouses;
  return request;
}

// ---- Charts against swetest --------------------------------------------------------

struct ChartCase {
  const char* label;
  int day, month, year;
  float hour, minute;  // universal time; the hour may move the moment into another day
  double longitude, latitude;
  const char* code;
};

// Dates from 1800 to 2100 on both hemispheres, East and West, far North and South,
// every house system, hours past midnight either way, month, year and leap-day ends.
const ChartCase kCharts[] = {
    {"Greenwich 1800", 15, 6, 1800, 12, 0, 0.0, 51.48, "P"},
    {"Paris 1821", 5, 5, 1821, 17, 49, 2.35, 48.85, "R"},
    {"Cape Town 1850, hour before midnight", 1, 1, 1850, -2, 15, 18.42, -33.92, "K"},
    {"Sydney 1869", 20, 8, 1869, 3, 30.25f, 151.21, -33.87, "C"},
    {"New York 1900, no leap day", 28, 2, 1900, 30, 0, -74.0, 40.7, "O"},
    {"Reykjavik 1912", 14, 4, 1912, 23, 40, -21.9, 64.13, "P"},
    {"Buenos Aires 1929, next day", 24, 10, 1929, 25, 59.5f, -58.38, -34.6, "EA"},
    {"Tokyo 1945", 15, 8, 1945, 3, 0, 139.69, 35.69, "EM"},
    {"Anchorage 1955", 9, 11, 1955, 6, 12, -149.9, 61.22, "K"},
    {"Houston 1969", 20, 7, 1969, 20, 17, -95.37, 29.76, "M"},
    {"Tromso 1976", 2, 12, 1976, 10, 5, 18.96, 69.65, "I"},
    {"Ushuaia 1984, Antique cusp 1 past 0", 7, 3, 1984, 12, 0, -68.3, -54.8, "Q"},
    {"Longyearbyen 1990", 21, 6, 1990, 0, 0, 15.63, 78.22, "R"},
    {"Auckland 1999, into the new year", 31, 12, 1999, 26, 30, 174.76, -36.85, "P"},
    {"Delhi 2000, into the leap day", 28, 2, 2000, 24, 0, 77.2, 28.6, "EM"},
    {"McMurdo 2004", 17, 1, 2004, 8, 45, 166.67, -77.85, "C"},
    {"Nairobi 2012, back into last year", 1, 1, 2012, -1, 30, 36.82, -1.29, "O"},
    {"Date line 2024", 8, 4, 2024, 18, 18, -179.9, 0.0, "EA"},
    {"Quito 2038", 19, 1, 2038, 3, 14, -78.47, -0.18, "M"},
    {"Helsinki 2050", 30, 9, 2050, 21, 50, 24.94, 60.17, "Q"},
    {"Hobart 2077", 12, 6, 2077, 9, 9, 147.33, -42.88, "I"},
    {"Vardo 2088", 29, 2, 2088, -5, 0, 31.1, 70.37, "EA"},
    {"London 2100, no leap day", 28, 2, 2100, 36, 1, -0.12, 51.5, "K"},
    {"Santiago 2100, last minute", 31, 12, 2100, 23, 59, -70.67, -33.45, "Q"},
    // Days beyond the month's end count on into the next month.
    {"31 February 1960 is 2 March", 31, 2, 1960, 15, 30, -74.0, 40.72, "P"},
    {"30 February 1900 is 2 March", 30, 2, 1900, 8, 0, 2.35, 48.85, "K"},
    {"31 April 2001, back into 30 April", 31, 4, 2001, -3, 0, 151.21, -33.87, "R"},
    {"31 June 2050 past midnight is 2 July", 31, 6, 2050, 24, 30, 24.94, 60.17, "EA"},
};

struct LetterOfCode {
  std::string_view code;
  char letter;
};
constexpr LetterOfCode kLetters[] = {{"P", 'P'},  {"R", 'R'},  {"K", 'K'}, {"C", 'C'}, {"O", 'O'},
                                     {"EA", 'E'}, {"EM", 'D'}, {"M", 'X'}, {"I", 'M'}, {"Q", 'P'}};

char LetterFor(std::string_view code) {
  for (const LetterOfCode& entry : kLetters) {
    if (entry.code == code) return entry.letter;
  }
  ADD_FAILURE() << "no house letter for " << code;
  return 'P';
}

struct BodyRow {
  const char* name;
  int slot;
};
constexpr BodyRow kBodyRows[] = {
    {"Sun", common::kSun},       {"Moon", common::kMoon},           {"Mercury", common::kMercury},
    {"Venus", common::kVenus},   {"Mars", common::kMars},           {"Jupiter", common::kJupiter},
    {"Saturn", common::kSaturn}, {"Uranus", common::kUranus},       {"Neptune", common::kNeptune},
    {"Pluto", common::kPluto},   {"mean Node", common::kNorthNode}, {"mean Apogee", common::kLilith},
    {"Chiron", common::kChiron}, {"Juno", common::kJuno},
};

TEST(EphemerisTest, ChartsMatchSwetest) {
  ASSERT_TRUE(fs::exists(kSwetest)) << kSwetest << " is missing: install the Debian package swetest";
  const ProgramFolder folder;
  chart::Ephemeris ephemeris(folder.path());

  std::array<bool, 3> fortuneWraps{};  // Ascendant - Sun + Moon below 0, inside, 360 or more
  std::array<bool, 2> nodeWraps{};     // North Node below 180, 180 or more
  bool antiqueWrapped = false;         // an Antique cusp 1 taken back past 0

  // One chart through the table, as the program keeps one; it starts with every mark set.
  ChartSet chart;
  chart.RetrogradeFlags = std::string(20, 'R');
  for (const ChartCase& c : kCharts) {
    SCOPED_TRACE(c.label);
    const chart::EphemerisOutcome outcome = ephemeris.CalcChartPositions(
        Request(c.day, c.month, c.year, c.hour, c.minute, c.longitude, c.latitude, c.code), chart);
    ASSERT_TRUE(outcome.ok) << outcome.errorText;
    EXPECT_TRUE(outcome.errorText.empty());
    chart::CalcAngleDeclinations(chart);

    const double hour = static_cast<double>(c.hour) + static_cast<double>(c.minute) / 60.0;
    const SwetestOutput sw = RunSwetest(GregorianJulianDay(c.year, c.month, c.day, hour), c.longitude,
                                        c.latitude, LetterFor(c.code));
    ASSERT_TRUE(sw.ran) << "swetest failed";
    EXPECT_TRUE(sw.problems.empty()) << "swetest said: " << sw.problems.front();
    auto row = [&sw](const std::string& name) {
      auto found = sw.rows.find(name);
      if (found == sw.rows.end()) {
        ADD_FAILURE() << "swetest printed no row " << name;
        return SwetestRow{};
      }
      return found->second;
    };

    // The bodies, their speeds and equatorial declinations.
    std::string retrograde(20, ' ');
    for (const BodyRow& body : kBodyRows) {
      SCOPED_TRACE(body.name);
      const SwetestRow expected = row(body.name);
      EXPECT_LT(AngleGap(chart.Longitudes[body.slot], expected.longitude), kTolerance);
      EXPECT_NEAR(chart.Speeds[body.slot], expected.speed, kTolerance);
      EXPECT_NEAR(chart.Declinations[body.slot], expected.declination, kTolerance);
      if (expected.speed < 0) retrograde[static_cast<std::size_t>(body.slot - 1)] = 'R';
    }
    EXPECT_NEAR(chart.Obliquity, row("Ecl. Obl.").longitude, kTolerance);

    // The cusps: swetest's for the system, or the Antique rule on its Placidus cusps.
    std::array<double, 13> cusps{};
    for (int h = 1; h <= 12; ++h) cusps[h] = row("house " + IntText(h)).longitude;
    const std::string_view code = c.code;
    if (code == "Q") {
      antiqueWrapped = antiqueWrapped || cusps[1] < 15.0;
      const double first = Reduce360(cusps[1] - 15.0);
      for (int h = 1; h <= 12; ++h) cusps[h] = Reduce360(first + 30.0 * (h - 1));
    }
    if (code == "EM") {  // equal houses from the MC
      for (int h = 1; h <= 12; ++h) {
        EXPECT_LT(AngleGap(cusps[h], row("MC").longitude + 30.0 * (h - 10)), kTolerance);
      }
    }
    if (code == "EA") {  // equal houses from the Ascendant, so the MC point is the Ascendant + 270
      for (int h = 1; h <= 12; ++h) {
        EXPECT_LT(AngleGap(cusps[h], row("Ascendant").longitude + 30.0 * (h - 1)), kTolerance);
      }
    }
    for (int h = 1; h <= 12; ++h) {
      SCOPED_TRACE("house " + IntText(h));
      EXPECT_LT(AngleGap(chart.HouseOrderCusps[h], cusps[h]), kTolerance);
      EXPECT_EQ(chart.Cusps[SwetestCuspSlot(h)], chart.HouseOrderCusps[h]);
    }

    // Sidereal time from the ARMC, and the Vertex.
    EXPECT_EQ(chart.SiderealTimeText, SiderealTextByRule(row("ARMC").longitude));
    EXPECT_LT(AngleGap(chart.Longitudes[common::kVertex], row("Vertex").longitude), kTolerance);

    // Derived points from swetest's values.
    const double node = row("mean Node").longitude;
    nodeWraps[node < 180.0 ? 0 : 1] = true;
    EXPECT_LT(AngleGap(chart.Longitudes[common::kSouthNode], node + 180.0), kTolerance);
    EXPECT_NEAR(chart.Declinations[common::kSouthNode], -row("mean Node").declination, kTolerance);
    EXPECT_LT(AngleGap(chart.Longitudes[common::kAscendant], cusps[1]), kTolerance);
    EXPECT_LT(AngleGap(chart.Longitudes[common::kMidheaven], cusps[10]), kTolerance);
    const double fortune = cusps[1] - row("Sun").longitude + row("Moon").longitude;
    fortuneWraps[fortune < 0.0 ? 0 : fortune < 360.0 ? 1 : 2] = true;
    EXPECT_LT(AngleGap(chart.Longitudes[common::kPartOfFortune], fortune), kTolerance);
    for (int slot : {common::kSouthNode, common::kAscendant, common::kMidheaven, common::kPartOfFortune}) {
      EXPECT_GE(chart.Longitudes[slot], 0.0);
      EXPECT_LT(chart.Longitudes[slot], 360.0);
    }

    // Declinations of the angles as points on the ecliptic.
    const double epsilon = row("Ecl. Obl.").longitude * std::numbers::pi / 180.0;
    for (int slot : {common::kAscendant, common::kMidheaven, common::kPartOfFortune, common::kVertex}) {
      SCOPED_TRACE(slot);
      const double lambda = chart.Longitudes[slot] * std::numbers::pi / 180.0;
      const double expected = std::asin(std::sin(lambda) * std::sin(epsilon)) * 180.0 / std::numbers::pi;
      EXPECT_NEAR(chart.Declinations[slot], expected, kTolerance);
    }
    if (code != "Q") {
      EXPECT_NEAR(chart.Declinations[common::kAscendant], row("house 1").declination, kTolerance);
      EXPECT_NEAR(chart.Declinations[common::kMidheaven], row("house 10").declination, kTolerance);
    }
    EXPECT_NEAR(chart.Declinations[common::kVertex], row("Vertex").declination, kTolerance);

    // Retrograde marks: the bodies by swetest's speeds, never the derived points.
    EXPECT_EQ(chart.RetrogradeFlags, retrograde);
    EXPECT_EQ(chart.RetrogradeFlags[common::kNorthNode - 1], 'R');
    for (int slot : {12, 14, 15, 16, 17, 20}) {
      EXPECT_EQ(chart.RetrogradeFlags[static_cast<std::size_t>(slot - 1)], ' ');
      EXPECT_EQ(chart.Speeds[slot], 0.0);
    }
  }

  // The table reaches both sides of every reduction.
  EXPECT_TRUE(nodeWraps[0] && nodeWraps[1]);
  EXPECT_TRUE(fortuneWraps[0] && fortuneWraps[1] && fortuneWraps[2]);
  EXPECT_TRUE(antiqueWrapped);
}

// ---- Behaviour of the step ---------------------------------------------------------

TEST(EphemerisTest, SkipHousesKeepsHousesAndAnglesOfThePreviousChartAndMovesTheSouthNode) {
  const ProgramFolder folder;
  chart::Ephemeris ephemeris(folder.path());
  ChartSet chart;
  ASSERT_TRUE(ephemeris.CalcChartPositions(Request(14, 5, 1985, 9, 30, 13.4, 52.5, "P"), chart).ok);
  chart::CalcAngleDeclinations(chart);
  chart.RetrogradeFlags = std::string(20, '?');  // marks the flags as the previous chart's
  const ChartSet before = chart;

  // Placidus beyond the polar circle would fail: with houses skipped it is never asked for.
  const EphemerisRequest dayChart = Request(3, 11, 2031, 16, 5, 25.0, 75.0, "P", 1);
  ASSERT_TRUE(ephemeris.CalcChartPositions(dayChart, chart).ok);
  EXPECT_FALSE(ephemeris.LastPlanetFile().empty());

  EXPECT_EQ(chart.Cusps, before.Cusps);
  EXPECT_EQ(chart.HouseOrderCusps, before.HouseOrderCusps);
  EXPECT_EQ(chart.SiderealTimeText, before.SiderealTimeText);
  EXPECT_EQ(chart.Obliquity, before.Obliquity);
  EXPECT_EQ(chart.RetrogradeFlags, before.RetrogradeFlags);
  for (int slot : {14, 15, 16, 17}) {
    EXPECT_EQ(chart.Longitudes[slot], before.Longitudes[slot]) << slot;
  }
  for (int slot : {14, 15, 16, 17}) EXPECT_EQ(chart.Declinations[slot], before.Declinations[slot]) << slot;

  // The bodies are the day's: the same as a full chart of that moment.
  ChartSet full;
  EphemerisRequest withHouses = dayChart;
  withHouses.SkipHousesFlag = 0;
  withHouses.HouseLatitude = 45.0;
  ASSERT_TRUE(ephemeris.CalcChartPositions(withHouses, full).ok);
  for (const BodyRow& body : kBodyRows) {
    SCOPED_TRACE(body.name);
    EXPECT_EQ(chart.Longitudes[body.slot], full.Longitudes[body.slot]);
    EXPECT_EQ(chart.Speeds[body.slot], full.Speeds[body.slot]);
    EXPECT_EQ(chart.Declinations[body.slot], full.Declinations[body.slot]);
    EXPECT_NE(chart.Longitudes[body.slot], before.Longitudes[body.slot]);
  }
  // The South Node comes from the bodies alone, longitude and declination, and stands
  // where a full chart of the day has it.
  EXPECT_EQ(chart.Declinations[common::kSouthNode], -chart.Declinations[common::kNorthNode]);
  EXPECT_EQ(chart.Longitudes[common::kSouthNode], full.Longitudes[common::kSouthNode]);
  EXPECT_NE(chart.Longitudes[common::kSouthNode], before.Longitudes[common::kSouthNode]);
}

TEST(EphemerisTest, ChartsInARowReadTheSamePlanetFileFromTheProgramFolderFirst) {
  const fs::path systemFile = fs::path(chart::kSystemEphemerisFolder) / "sepl_18.se1";
  ASSERT_TRUE(fs::exists(systemFile)) << "the Debian package swe-basic-data is missing";
  const EphemerisRequest request = Request(1, 7, 1975, 12, 0, -3.7, 40.4, "R");

  {
    const ProgramFolder folder;
    chart::Ephemeris ephemeris(folder.path());
    EXPECT_TRUE(ephemeris.LastPlanetFile().empty());
    ChartSet first, second;
    ASSERT_TRUE(ephemeris.CalcChartPositions(request, first).ok);
    const std::string firstFile = ephemeris.LastPlanetFile();
    ASSERT_TRUE(ephemeris.CalcChartPositions(request, second).ok);
    EXPECT_FALSE(firstFile.empty());
    EXPECT_EQ(ephemeris.LastPlanetFile(), firstFile);
    EXPECT_EQ(fs::path(firstFile).filename(), "sepl_18.se1");
    EXPECT_EQ(fs::path(firstFile).parent_path(), fs::path(chart::kSystemEphemerisFolder));
    EXPECT_EQ(first.Longitudes, second.Longitudes);
    EXPECT_EQ(first.Cusps, second.Cusps);
  }

  // A planet file in the program folder wins over the system's, chart after chart.
  const ProgramFolder withFile("_with_file");
  const fs::path& programFolder = withFile.path();
  fs::copy_file(systemFile, programFolder / "sepl_18.se1");
  chart::Ephemeris ephemeris(programFolder);
  ChartSet chart;
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(ephemeris.CalcChartPositions(request, chart).ok);
    EXPECT_EQ(fs::path(ephemeris.LastPlanetFile()).parent_path(), programFolder) << "run " << run;
  }

  // Another adapter handing its own path in between does not take the folder away.
  {
    const ProgramFolder otherFolder("_other");
    chart::Ephemeris other(otherFolder.path());
    ASSERT_TRUE(ephemeris.CalcChartPositions(request, chart).ok);
    EXPECT_EQ(fs::path(ephemeris.LastPlanetFile()).parent_path(), programFolder);
    ASSERT_TRUE(other.CalcChartPositions(request, chart).ok);
    EXPECT_EQ(fs::path(other.LastPlanetFile()).parent_path(), fs::path(chart::kSystemEphemerisFolder));
  }
}

TEST(EphemerisTest, ChartsWithTheFilesKeptOpenForARunAreTheChartsComputedOneByOne) {
  const ProgramFolder folder("_open");
  chart::Ephemeris ephemeris(folder.path());
  const EphemerisRequest requests[] = {
      Request(14, 2, 1902, 7, 45, 0.17, 51.5, "P"),
      Request(2, 11, 1928, 6, 10, -58.38, -34.6, "K"),
      Request(17, 1, 1949, 21, 55, 139.68, 35.68, "P"),
      Request(26, 7, 2093, 3, 4, 13.4, 52.52, "EA"),
  };
  std::vector<ChartSet> oneByOne;
  for (const EphemerisRequest& request : requests) {
    ChartSet chart;
    ASSERT_TRUE(ephemeris.CalcChartPositions(request, chart).ok);
    oneByOne.push_back(chart);
  }
  {
    chart::EphemerisFilesOpen open(ephemeris);
    for (size_t k = 0; k < std::size(requests); ++k) {
      ChartSet chart;
      ASSERT_TRUE(ephemeris.CalcChartPositions(requests[k], chart).ok);
      EXPECT_EQ(chart.Longitudes, oneByOne[k].Longitudes) << k;
      EXPECT_EQ(chart.Declinations, oneByOne[k].Declinations) << k;
      EXPECT_EQ(chart.Speeds, oneByOne[k].Speeds) << k;
      EXPECT_EQ(chart.Cusps, oneByOne[k].Cusps) << k;
      EXPECT_EQ(chart.SiderealTimeText, oneByOne[k].SiderealTimeText) << k;
      EXPECT_EQ(chart.Obliquity, oneByOne[k].Obliquity) << k;
    }
  }
  // After the run the files are closed again after every chart, and the charts stay.
  ChartSet after;
  ASSERT_TRUE(ephemeris.CalcChartPositions(requests[0], after).ok);
  EXPECT_EQ(after.Longitudes, oneByOne[0].Longitudes);
}

// A program folder too long for the library's path list: the system folder alone is
// handed, not the library's built-in list, which would read the current folder first.
TEST(EphemerisTest, TooLongAProgramFolderFallsBackToTheSystemFolder) {
  const fs::path systemFile = fs::path(chart::kSystemEphemerisFolder) / "sepl_18.se1";
  const ProgramFolder folder;
  const fs::path& workFolder = folder.path();
  fs::copy_file(systemFile, workFolder / "sepl_18.se1");
  const fs::path previous = fs::current_path();
  fs::current_path(workFolder);

  chart::Ephemeris ephemeris(workFolder / std::string(300, 'x'));
  ChartSet chart;
  const bool ok = ephemeris.CalcChartPositions(Request(1, 7, 1975, 12, 0, -3.7, 40.4, "R"), chart).ok;
  const fs::path folderRead = fs::path(ephemeris.LastPlanetFile()).parent_path();
  fs::current_path(previous);

  EXPECT_TRUE(ok);
  EXPECT_EQ(folderRead, fs::path(chart::kSystemEphemerisFolder));
}

// A chart the library cannot compute fails with a text and leaves the chart as it was.
TEST(EphemerisTest, FailuresReportATextAndLeaveTheChartUntouched) {
  struct Case {
    const char* label;
    EphemerisRequest request;
  };
  const Case cases[] = {
      // Chiron (and Juno) need the asteroid file, which covers 1800 to 2400.
      {"Chiron before its file", Request(1, 1, 1700, 12, 0, 0.0, 51.5, "P")},
      {"Chiron after its file", Request(1, 6, 2450, 12, 0, 0.0, 51.5, "P")},
      {"Chiron before the library's range", Request(1, 1, 500, 12, 0, 0.0, 51.5, "P")},
      {"Chiron before its file, houses skipped", Request(1, 1, 1700, 12, 0, 0.0, 51.5, "P", 1)},
      {"Placidus beyond the polar circle", Request(1, 1, 2000, 12, 0, 25.0, 70.0, "P")},
      {"Koch beyond the southern polar circle", Request(1, 1, 2000, 12, 0, 25.0, -75.0, "K")},
      {"Antique is Placidus beyond the polar circle", Request(1, 1, 2000, 12, 0, 25.0, 80.0, "Q")},
      {"no such house system", Request(1, 1, 2000, 12, 0, 25.0, 50.0, "Z")},
      {"no month 13", Request(1, 13, 2001, 12, 0, 25.0, 50.0, "P")},
      {"no month 0", Request(1, 0, 2001, 12, 0, 25.0, 50.0, "P")},
  };
  const ProgramFolder folder;
  chart::Ephemeris ephemeris(folder.path());
  ChartSet sentinel;
  sentinel.Longitudes.fill(123.0);
  sentinel.Declinations.fill(-4.5);
  sentinel.Speeds.fill(0.25);
  sentinel.Cusps.fill(77.0);
  sentinel.HouseOrderCusps.fill(88.0);
  sentinel.SiderealTimeText = "01h 02m 03s";
  sentinel.Obliquity = 23.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChartSet chart = sentinel;
    const chart::EphemerisOutcome outcome = ephemeris.CalcChartPositions(c.request, chart);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.errorText.empty());
    EXPECT_EQ(chart.Longitudes, sentinel.Longitudes);
    EXPECT_EQ(chart.Declinations, sentinel.Declinations);
    EXPECT_EQ(chart.Speeds, sentinel.Speeds);
    EXPECT_EQ(chart.Cusps, sentinel.Cusps);
    EXPECT_EQ(chart.HouseOrderCusps, sentinel.HouseOrderCusps);
    EXPECT_EQ(chart.SiderealTimeText, sentinel.SiderealTimeText);
    EXPECT_EQ(chart.Obliquity, sentinel.Obliquity);

    // The next good chart is computed as ever.
    ChartSet good;
    EXPECT_TRUE(ephemeris.CalcChartPositions(Request(1, 1, 2000, 12, 0, 25.0, 50.0, "P"), good).ok);
    EXPECT_NE(good.Longitudes[common::kChiron], 0.0);
  }
}

// The swetest program's universal-time Julian day of a date and time; it counts a day
// beyond the month's end on into the next month, as the calendar formula does.
std::optional<double> SwetestJulianDay(int day, int month, int year, double hourUt) {
  const int minutes = static_cast<int>(std::lround(hourUt * 60.0));
  const std::string command = std::string(kSwetest) + " -b" + IntText(day) + "." + IntText(month) + "." +
                              IntText(year) + " -ut" + IntText(minutes / 60) + ":" + IntText(minutes % 60) +
                              " -p0 -eswe -edir" + chart::kSystemEphemerisFolder + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  std::array<char, 4096> chunk{};
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) text.append(chunk.data(), n);
  if (pclose(pipe) != 0) return std::nullopt;
  const std::size_t label = text.find("\nUT:");
  if (label == std::string::npos) return std::nullopt;
  std::size_t start = text.find_first_not_of(' ', label + 4);
  std::size_t stop = text.find(' ', start);
  if (start == std::string::npos || stop == std::string::npos) return std::nullopt;
  return ParseNumber(std::string_view(text).substr(start, stop - start));
}

// A day past the end of its month is the same moment as the date it carries into: the
// same chart, the same Julian day of the chart's own calendar formula, and swetest's
// Julian day of the date as typed.
TEST(EphemerisTest, ADayBeyondTheMonthsEndCarriesIntoTheNextMonth) {
  ASSERT_TRUE(fs::exists(kSwetest)) << kSwetest << " is missing: install the Debian package swetest";
  struct Case {
    int day, month, year;
    int carriedDay, carriedMonth, carriedYear;
  };
  const Case cases[] = {
      {31, 2, 1960, 2, 3, 1960}, {30, 2, 1960, 1, 3, 1960},  {30, 2, 2001, 2, 3, 2001},
      {29, 2, 1900, 1, 3, 1900}, {31, 2, 2000, 2, 3, 2000},  {31, 4, 1985, 1, 5, 1985},
      {31, 6, 2024, 1, 7, 2024}, {31, 9, 1999, 1, 10, 1999}, {31, 11, 2099, 1, 12, 2099},
      {31, 2, 1500, 2, 3, 1500},  // a Julian-calendar leap year
  };
  const ProgramFolder folder;
  chart::Ephemeris ephemeris(folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(IntText(c.day) + "." + IntText(c.month) + "." + IntText(c.year));
    common::ChartInput typed;
    typed.Day = static_cast<std::int16_t>(c.day);
    typed.Month = static_cast<std::int16_t>(c.month);
    typed.Year = static_cast<std::int16_t>(c.year);
    typed.Time = 10.30f;
    typed.AmPm = "A.M.";
    typed.TimeZone = 5.0f;  // 15:30 universal time
    common::ChartInput carried = typed;
    carried.Day = static_cast<std::int16_t>(c.carriedDay);
    carried.Month = static_cast<std::int16_t>(c.carriedMonth);
    carried.Year = static_cast<std::int16_t>(c.carriedYear);

    EXPECT_EQ(chart::CalcJulianDayNumber(c.year, c.month, c.day),
              chart::CalcJulianDayNumber(c.carriedYear, c.carriedMonth, c.carriedDay));
    const double julianDay = chart::CalcChartJulianDay(typed);
    EXPECT_EQ(julianDay, chart::CalcChartJulianDay(carried));
    const std::optional<double> swetestDay = SwetestJulianDay(c.day, c.month, c.year, 15.5);
    ASSERT_TRUE(swetestDay.has_value()) << "swetest gave no Julian day";
    EXPECT_NEAR(julianDay, *swetestDay, 1e-6);

    if (c.year < 1800) continue;  // Chiron's file starts in 1800
    ChartSet asTyped, asCarried;
    const chart::EphemerisOutcome outcome =
        ephemeris.CalcChartPositions(Request(c.day, c.month, c.year, 27, 30, -74.0, 40.72, "P"), asTyped);
    ASSERT_TRUE(outcome.ok) << outcome.errorText;
    ASSERT_TRUE(
        ephemeris
            .CalcChartPositions(
                Request(c.carriedDay, c.carriedMonth, c.carriedYear, 27, 30, -74.0, 40.72, "P"), asCarried)
            .ok);
    EXPECT_EQ(asTyped.Longitudes, asCarried.Longitudes);
    EXPECT_EQ(asTyped.Declinations, asCarried.Declinations);
    EXPECT_EQ(asTyped.Cusps, asCarried.Cusps);
    EXPECT_EQ(asTyped.SiderealTimeText, asCarried.SiderealTimeText);
  }
}

// Outside the installed files the planets come from the library's analytical theory
// with a warning (a positive return, no error) until late in 2400; Chiron's failure is
// what stops the chart. Such a date is said plainly first, with the library's text on
// a second line; other failures keep their own text alone.
TEST(EphemerisTest, ADateOutsideTheFilesIsSaidPlainlyBeforeTheLibrarysText) {
  struct Case {
    const char* label;
    EphemerisRequest request;
    const char* libraryText;  // a part of the library's line, or nullptr for no such refusal
  };
  const Case cases[] = {
      {"1700: the file of its century is missing", Request(14, 3, 1700, 15, 30, -74.0, 40.7, "P"),
       "SwissEph file 'seas_12.se1' not found"},
      {"2500: the file of its century is missing", Request(14, 3, 2500, 15, 30, -74.0, 40.7, "P"),
       "SwissEph file 'seas_24.se1' not found"},
      {"500: before Chiron's own range", Request(1, 1, 500, 12, 0, 0.0, 51.5, "P"),
       "Chiron's ephemeris is restricted to JD"},
      {"1700, houses skipped", Request(1, 1, 1700, 12, 0, 0.0, 51.5, "P", 1), "seas_12.se1"},
      {"Placidus beyond the polar circle", Request(1, 1, 2000, 12, 0, 25.0, 70.0, "P"), nullptr},
  };
  const ProgramFolder folder;
  chart::Ephemeris ephemeris(folder.path());
  const std::string plain = std::string(chart::kOutsideFilesMessage) + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ChartSet chart;
    const chart::EphemerisOutcome outcome = ephemeris.CalcChartPositions(c.request, chart);
    ASSERT_FALSE(outcome.ok);
    const std::string& text = outcome.errorText;
    if (c.libraryText == nullptr) {
      EXPECT_FALSE(outcome.outsideFiles);
      EXPECT_EQ(text.find(chart::kOutsideFilesMessage), std::string::npos) << text;
      continue;
    }
    EXPECT_TRUE(outcome.outsideFiles);
    ASSERT_TRUE(text.starts_with(plain)) << text;
    const std::string library = text.substr(plain.size());
    EXPECT_NE(library.find(c.libraryText), std::string::npos) << text;
    EXPECT_TRUE(chart::SaysDateOutsideFiles(library)) << library;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare line feed in " << text;
      }
    }
  }
}

TEST(EphemerisTest, OnlyTheLibrarysRangeTextsCountAsADateOutsideTheFiles) {
  const std::pair<const char*, bool> texts[] = {
      {"SwissEph file 'sepl_24.se1' not found in PATH '/usr/share/libswe/ephe/'", true},
      {"jd 2597641.500000 outside mean apogee range 625000.50 .. 2818000.50", true},
      {"Chiron's ephemeris is restricted to JD 1967601.5 - JD 3419437.5", true},
      {"SwissEph file '/usr/share/libswe/ephe/sepl_18.se1' damaged", false},
      {"The ephemeris could not compute a body of the chart.", false},
      {"", false},
  };
  for (const auto& [text, outside] : texts) EXPECT_EQ(chart::SaysDateOutsideFiles(text), outside) << text;
}

// The asteroid file of the system's data covers Chiron from 1 January 1800 (from about
// 01:20 terrestrial time) to 1 January 2400 (12:00); the library itself would go from
// the year 675 to 4650 with more files.
TEST(EphemerisTest, ChironRangeOfTheInstalledFiles) {
  struct Case {
    const char* label;
    EphemerisRequest request;
    bool ok;
  };
  const Case cases[] = {
      {"31 Dec 1799", Request(31, 12, 1799, 23, 0, 0.0, 51.5, "P"), false},
      {"2 Jan 1800", Request(2, 1, 1800, 0, 0, 0.0, 51.5, "P"), true},
      {"31 Dec 2399", Request(31, 12, 2399, 23, 0, 0.0, 51.5, "P"), true},
      {"2 Jan 2400", Request(2, 1, 2400, 0, 0, 0.0, 51.5, "P"), false},
  };
  const ProgramFolder folder;
  chart::Ephemeris ephemeris(folder.path());
  for (const Case& c : cases) {
    ChartSet chart;
    const chart::EphemerisOutcome outcome = ephemeris.CalcChartPositions(c.request, chart);
    EXPECT_EQ(outcome.ok, c.ok) << c.label << ": " << outcome.errorText;
  }
}

// ---- The helpers -------------------------------------------------------------------

TEST(EphemerisTest, FormatSiderealTimeTruncatesEveryPart) {
  struct Case {
    double armc;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "00h 00m 00s"},    {359.999, "23h 59m 59s"},  {123.456, "08h 13m 49s"}, {15.0, "01h 00m 00s"},
      {7.4999, "00h 29m 59s"}, {150.0041, "10h 00m 00s"}, {165.263, "11h 01m 03s"},
  };
  for (const Case& c : cases) EXPECT_EQ(chart::FormatSiderealTime(c.armc), c.text) << c.armc;
}

TEST(EphemerisTest, EclipticToEquatorialGivesTheDeclination) {
  struct Case {
    double x, y, z, declination;
  };
  const Case cases[] = {
      {0, 0, 1, 90},    {0, 0, -2, -90}, {0, 0, 0, 0},  {1, 0, 1, 45},
      {0, -1, -1, -45}, {3, 4, 0, 0},    {-1, 0, 0, 0}, {0.5, 0.5, 1, 54.735610317},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(chart::EclipticToEquatorial(c.x, c.y, c.z), c.declination, 1e-8)
        << c.x << ", " << c.y << ", " << c.z;
  }
}

TEST(EphemerisTest, AngleDeclinationsArePointsOnTheEcliptic) {
  struct Case {
    double longitude, declination;
  };
  const Case cases[] = {{90, 23.44}, {0, 0}, {270, -23.44}, {180, 0}, {30, 11.4723054511}};
  for (const Case& c : cases) {
    ChartSet chart;
    chart.Obliquity = 23.44;
    chart.Declinations.fill(7.0);
    for (int slot = common::kAscendant; slot <= common::kVertex; ++slot) chart.Longitudes[slot] = c.longitude;
    chart::CalcAngleDeclinations(chart);
    for (int slot = 0; slot < common::kBodySlots; ++slot) {
      const bool angle = slot >= common::kAscendant && slot <= common::kVertex;
      EXPECT_NEAR(chart.Declinations[slot], angle ? c.declination : 7.0, 1e-8)
          << c.longitude << " slot " << slot;
    }
  }
}

// ---- The library's state per thread -------------------------------------------------

// The ephemeris files this process holds open below a folder, by the targets of its
// file descriptors.
std::multiset<std::string> OpenFilesBelow(const fs::path& folder) {
  std::multiset<std::string> files;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(entry.path(), ec);
    if (!ec && target.extension() == ".se1" && target.parent_path() == folder) files.insert(target.string());
  }
  return files;
}

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

const EphemerisRequest kThreadRequests[] = {
    Request(14, 2, 1902, 7, 45, 0.17, 51.5, "P"),
    Request(2, 11, 1928, 6, 10, -58.38, -34.6, "K"),
    Request(17, 1, 1949, 21, 55, 139.68, 35.68, "P"),
    Request(26, 7, 2093, 3, 4, 13.4, 52.52, "EA"),
    Request(5, 5, 1985, 13, 30, -74.0, 40.7, "P", 1),
};

bool SameChart(const ChartSet& a, const ChartSet& b) {
  return a.Longitudes == b.Longitudes && a.Declinations == b.Declinations && a.Speeds == b.Speeds &&
         a.Cusps == b.Cusps && a.Obliquity == b.Obliquity && a.SiderealTimeText == b.SiderealTimeText;
}

// Two threads computing at once, each with its own path (one program folder holds a
// planet file of its own), get the charts each gets alone and read their own files.
TEST(EphemerisThreadsTest, TwoThreadsAtOnceKeepTheirOwnPathsAndGetTheChartsTheyGetAlone) {
  const fs::path systemFile = fs::path(chart::kSystemEphemerisFolder) / "sepl_18.se1";
  const ProgramFolder withFile("_with_file");
  const ProgramFolder plain("_plain");
  fs::copy_file(systemFile, withFile.path() / "sepl_18.se1");

  std::vector<ChartSet> alone;
  for (const EphemerisRequest& request : kThreadRequests) {
    chart::Ephemeris ephemeris(plain.path());
    ChartSet chart;
    ASSERT_TRUE(ephemeris.CalcChartPositions(request, chart).ok);
    alone.push_back(chart);
  }

  struct Seen {
    int charts = 0, differing = 0, foreignFiles = 0;
  };
  std::barrier start(2);
  auto compute = [&](const fs::path& folder, const fs::path& expectedFileFolder, bool reversed, Seen& seen) {
    chart::EphemerisWorker worker(folder);
    chart::Ephemeris& ephemeris = worker.ephemeris();
    start.arrive_and_wait();
    const std::size_t n = std::size(kThreadRequests);
    for (int round = 0; round < 60; ++round) {
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t r = reversed ? n - 1 - k : k;
        ChartSet chart;
        if (!ephemeris.CalcChartPositions(kThreadRequests[r], chart).ok || !SameChart(chart, alone[r])) {
          ++seen.differing;
        }
        if (fs::path(ephemeris.LastPlanetFile()).parent_path() != expectedFileFolder) ++seen.foreignFiles;
        ++seen.charts;
      }
    }
  };
  Seen first, second;
  {
    std::jthread a(compute, withFile.path(), withFile.path(), false, std::ref(first));
    std::jthread b(compute, plain.path(), fs::path(chart::kSystemEphemerisFolder), true, std::ref(second));
  }
  for (const Seen* seen : {&first, &second}) {
    EXPECT_EQ(seen->charts, 300);
    EXPECT_EQ(seen->differing, 0);
    EXPECT_EQ(seen->foreignFiles, 0);
  }
}

// The library's close in one thread closes that thread's files only. (Handing the
// path opens the planet and moon files, so the last close of a thread hands none.)
TEST(EphemerisThreadsTest, ACloseInOneThreadLeavesTheOtherThreadsFilesOpen) {
  const fs::path systemFile = fs::path(chart::kSystemEphemerisFolder) / "sepl_18.se1";
  const ProgramFolder withFile("_with_file");
  const ProgramFolder plain("_plain");
  fs::copy_file(systemFile, withFile.path() / "sepl_18.se1");
  const fs::path folderA = withFile.path();
  const fs::path systemFolder(chart::kSystemEphemerisFolder);
  ChartSet alone;
  ASSERT_TRUE(chart::Ephemeris(plain.path()).CalcChartPositions(kThreadRequests[1], alone).ok);

  std::barrier step(2);
  // The program's thread holds files of the system folder too (handing the path above).
  std::multiset<std::string> openAtStart, openAfterTheOthersClose, openAfterItsOwnClose, systemFilesBeforeB,
      systemFilesOfB, systemFilesOfBAfterClose;
  bool stillComputes = false;
  {
    std::jthread a([&] {
      chart::Ephemeris ephemeris(folderA);
      ephemeris.KeepFilesOpen(true);
      ChartSet chart;
      ephemeris.CalcChartPositions(kThreadRequests[0], chart);
      openAtStart = OpenFilesBelow(folderA);
      step.arrive_and_wait();  // B computes a chart and closes its files
      step.arrive_and_wait();
      openAfterTheOthersClose = OpenFilesBelow(folderA);
      stillComputes = ephemeris.CalcChartPositions(kThreadRequests[1], chart).ok && SameChart(chart, alone) &&
                      OpenFilesBelow(folderA) == openAtStart;
      ephemeris.CloseBeforeThreadEnds();
      openAfterItsOwnClose = OpenFilesBelow(folderA);
    });
    std::jthread b([&] {
      step.arrive_and_wait();
      systemFilesBeforeB = OpenFilesBelow(systemFolder);
      chart::Ephemeris ephemeris(plain.path());
      ephemeris.KeepFilesOpen(true);
      ChartSet chart;
      ephemeris.CalcChartPositions(kThreadRequests[2], chart);
      systemFilesOfB = OpenFilesBelow(systemFolder);
      ephemeris.CloseBeforeThreadEnds();
      systemFilesOfBAfterClose = OpenFilesBelow(systemFolder);
      step.arrive_and_wait();
    });
  }
  EXPECT_EQ(openAtStart.count((folderA / "sepl_18.se1").string()), 1U);
  EXPECT_GT(systemFilesOfB.size(), systemFilesBeforeB.size());
  EXPECT_EQ(systemFilesOfBAfterClose, systemFilesBeforeB);
  EXPECT_EQ(openAfterTheOthersClose, openAtStart);
  EXPECT_TRUE(stillComputes);
  EXPECT_TRUE(openAfterItsOwnClose.empty());
}

// Runs on eight workers, each computing day charts (which never close the files by
// themselves) with its own door to the ephemeris, leave no descriptor open.
TEST(EphemerisThreadsTest, TwoHundredRunsOnEightWorkersLeaveNoDescriptorOpen) {
  const ProgramFolder folder("_runs");
  std::vector<ChartSet> alone;
  for (int d = 0; d < 16; ++d) {
    chart::Ephemeris ephemeris(folder.path());
    ChartSet chart;
    ASSERT_TRUE(ephemeris.CalcChartPositions(Request(1 + d, 3, 1990, 12, 0, 13.4, 52.5, "P", 1), chart).ok);
    alone.push_back(chart);
  }
  const std::size_t before = OpenDescriptors();
  int differing = 0;
  for (int run = 0; run < 200; ++run) {
    common::OrderedWork<ChartSet> work(
        alone.size(), 8, [&] { return chart::EphemerisWorker(folder.path()); },
        [](chart::EphemerisWorker& worker, std::size_t d) {
          ChartSet chart;
          worker.ephemeris().CalcChartPositions(
              Request(1 + static_cast<int>(d), 3, 1990, 12, 0, 13.4, 52.5, "P", 1), chart);
          return chart;
        });
    for (std::size_t d = 0; d < alone.size(); ++d) differing += SameChart(work.Take(d), alone[d]) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
