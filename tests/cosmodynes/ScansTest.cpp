// The best-days scan and the minute scan: what a user sees and gets, their mends, and
// each scan made both ways (the person's chart alone for each day or minute, and every
// day or minute through the natal window and the chart driver), each on its own App,
// ending byte for byte alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/Ephemeris.h"
#include "common/NumberText.h"
#include "common/OptionSlots.h"
#include "common/Threads.h"
#include "common/TextFile.h"
#include "comparison/ResultLine.h"
#include "cosmodynes/Engine.h"
#include "cosmodynes/MinuteTable.h"
#include "cosmodynes/Scans.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "shell/DataWindow.h"
#include "shell/LongRun.h"
#include "shell/MainWindow.h"
#include "shell/SmallWindows.h"
#include "support/EndState.h"
#include "support/InputFixture.h"

namespace {

using cosmodynes::ScanPath;
using testing_support::Birth;

class RecordingScanProgress : public shell::ProgressSink {
 public:
  void Report(long done, long total) override { calls.emplace_back(done, total); }
  std::vector<std::pair<long, long>> calls;
};

// A birth at 11:30 P.M. zone 5 West: its universal time falls on the next day.
constexpr Birth kLateBirth{"3", "14", "1960", "11", "30", false, "5", "74", "0", false, "40", "43", false};
// Ten days before the checks' last year ends.
constexpr Birth kLastDays{"12", "22", "2099", "9", "15", true, "-1", "13", "24", true, "52", "31", false};
// A second window the checks refuse (latitude degrees 95: beyond the pole, and above
// the polar circle of the Placidus houses, two warnings).
constexpr Birth kBadSecond{"7", "4", "1985", "3", "15", false, "-1", "13", "24", true, "95", "31", false};
// A second window that passes the checks but lies before the ephemeris files.
constexpr Birth kYear500Second{"7", "4", "500", "3", "15", false, "-1", "13", "24", true, "52", "31", false};
// A birth on a day that February does not hold.
constexpr Birth k31February{"2", "31", "1985", "9", "15", true, "5", "74", "0", false, "40", "43", false};
// A birth at 2:30 P.M.
constexpr Birth kAfternoonBirth{"3", "14", "1960", "2", "30", false, "5", "74", "0", false, "40", "43", false};
// A birth at 2:00 A.M. UT on the files' first day: the scan's first minutes lie before them.
constexpr Birth kFirstDayOfTheFiles{"1", "1", "1800", "2", "0", true, "0", "0", "0", false, "51", "30", false};

class ScansTest : public testing_support::InputTest {
 protected:
  void Type(const Birth& natal, const Birth& second = testing_support::kSecondBirth) {
    TypeNatal(natal, "F Ann Lee");
    TypeDiurnal(second);
  }
  std::string Page() { return app->dataWindow.RichText1.Text(); }
  std::vector<std::string> PageLines() {
    std::vector<std::string> lines = common::SplitTextLines(Page());
    return lines;
  }
  std::filesystem::path MinuteFile(const char* name) { return folder.path() / name; }
};

TEST_F(ScansTest, BestDaysListsTheDaysByHarmonyAndGivesTheBirthBack) {
  Type(testing_support::kNatalBirth);
  chart::CalcNatalAndDiurnalCharts(*app);
  const std::string birthDate = app->chart.NatalChartInput.DateText;
  const double birthDay = app->chart.NatalJulianDay;
  platform.ExpectInput("0.25");
  cosmodynes::RunBestDays(*app);

  std::vector<std::string> lines = PageLines();
  ASSERT_GE(lines.size(), 6u + 91);
  EXPECT_EQ(lines[1], "  Best Days According to Cosmodyne Harmony");
  EXPECT_EQ(lines[3], "                    Power     Harmony");
  // The day before the birth date (universal time) to 89 days after it, best first.
  double previous = 1e9;
  int days = 0;
  for (std::size_t k = 5; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    ASSERT_EQ(lines[k].size(), 37u) << lines[k];
    double harmony = common::LeadingNumber(lines[k].substr(30));
    EXPECT_LE(harmony, previous);
    previous = harmony;
    ++days;
  }
  EXPECT_EQ(days, 91);
  EXPECT_NE(Page().find("  13 Mar 1960 - "), std::string::npos);
  EXPECT_NE(Page().find("  11 Jun 1960 - "), std::string::npos);
  EXPECT_EQ(Page().find("  12 Jun 1960 - "), std::string::npos);

  // The birth again in the window and the charts; "Asc only" back; the Input menu.
  EXPECT_EQ(app->inputD.txtMonth.Text(), "3");
  EXPECT_EQ(app->inputD.txtDay.Text(), "14");
  EXPECT_EQ(app->inputD.txtYear.Text(), "1960");
  EXPECT_EQ(app->chart.NatalChartInput.DateText, birthDate);
  EXPECT_EQ(app->chart.NatalJulianDay, birthDay);
  EXPECT_TRUE(app->inputD1.Option2.Value());
  EXPECT_TRUE(app->mainWindow.mnuInputData.Visible());
  // The clipboard holds the copy of the last day scored, without the grid.
  EXPECT_TRUE(platform.clipboard.starts_with("  F Ann Lee, 11 Jun 1960, ")) << platform.clipboard.substr(0, 80);
  EXPECT_EQ(platform.clipboard.find("Power is listed"), std::string::npos);
}

// Each worker closes its ephemeris files in its own thread before it ends: two hundred
// scans on eight workers leave no more descriptors open than there were.
TEST_F(ScansTest, TwoHundredScansOnEightWorkersLeaveNoFileOpen) {
  Type(testing_support::kNatalBirth);
  auto openDescriptors = [] {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
  };
  platform.ExpectInput("0.01");
  cosmodynes::RunBestDays(*app, {ScanPath::Direct, nullptr, 8});
  const std::size_t before = openDescriptors();
  for (int run = 0; run < 200; ++run) {
    platform.ExpectInput("0.01");  // 4 days
    cosmodynes::RunBestDays(*app, {ScanPath::Direct, nullptr, 8});
  }
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(openDescriptors(), before);
}

TEST_F(ScansTest, BestDaysAnswersThatChangeNothing) {
  Type(testing_support::kNatalBirth);
  const struct {
    const char* answer;
    bool limitBox;
  } cases[] = {{"", false}, {"0", false}, {"-2", false}, {"abc", false}, {"89.7", true}};
  for (const auto& c : cases) {
    platform.ExpectInput(c.answer);
    if (c.limitBox) platform.ExpectMessage(cosmodynes::kBestDaysLimitMessage);
    cosmodynes::RunBestDays(*app);
    EXPECT_TRUE(app->inputD.IsShown()) << c.answer;
    EXPECT_TRUE(app->inputD1.Option2.Value()) << c.answer;
    EXPECT_EQ(app->shell.Report.PageLineCount, 0) << c.answer;
  }
  // A span under one day computes the start and prints nothing.
  platform.ExpectInput("0.002");
  cosmodynes::RunBestDays(*app);
  EXPECT_EQ(app->comparison.Results.ResultLineCount, 0);
  EXPECT_EQ(Page(), "");
}

TEST_F(ScansTest, BestDaysSkipsRefusedDaysAndStopsOnARefusedStart) {
  const struct {
    const char* years;
    const char* skipped;
  } spans[] = {
      {"0.05", "  7 days skipped"},  // 18 days: 21 December 2099 to 7 January 2100
      {"0.033", "  1 day skipped"},  // 12 days: 21 December 2099 to 1 January 2100
  };
  for (const auto& span : spans) {
    Type(kLastDays);
    platform.ExpectInput(span.years);
    cosmodynes::RunBestDays(*app);
    EXPECT_NE(Page().find("  31 Dec 2099 - "), std::string::npos);
    EXPECT_EQ(Page().find("  01 Jan 2100 - "), std::string::npos);
    EXPECT_NE(Page().find(std::string(span.skipped) +
                          "; the first: 01 Jan 2100 (after 31 December 2099, the last date the input checks accept)."),
              std::string::npos)
        << Page().substr(Page().size() - std::min<std::size_t>(Page().size(), 200));
    EXPECT_EQ(app->inputD.txtYear.Text(), "2099");
  }

  // A second window that the checks refuse ends the scan before any day, its warnings once.
  app->inputD1.txtDiurnalLatDeg.SetText("95");
  platform.ExpectInput("0.25");
  platform.ExpectMessage(chart::kPolarLatitudeError);
  platform.ExpectMessage(chart::kDiurnalInputError);
  app->comparison.Results.ResultLineCount = 0;
  cosmodynes::RunBestDays(*app);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(app->comparison.Results.ResultLineCount, 0);
}

// Noon UT on Christmas 2082; the damaged planet file below refuses 5 January 2083 on.
constexpr Birth kChristmas2082{"12", "25", "2082", "12", "0", false, "0", "0", "0", false, "51", "30", false};

// The system's planet file copied into the program folder (read before the system's)
// with a stretch of its coefficients overwritten, so that the library refuses the
// days from 5 January 2083 (noon UT) on and computes those before.
void WriteDamagedPlanetFile(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "sepl_18.se1";
  std::filesystem::copy_file(std::filesystem::path(chart::kSystemEphemerisFolder) / "sepl_18.se1", file);
  std::string bytes = testing_support::ReadFileBytes(file);
  ASSERT_GT(bytes.size(), 470000u);
  bytes.replace(450000, 20000, 20000, '\xff');
  ASSERT_TRUE(common::WriteTextFileBytes(file, bytes));
}

// The page's line that counts the skipped days; empty when there is none.
std::string SkippedDaysLine(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.find(" days skipped") != std::string::npos) return line;
  }
  return {};
}

// The days the scan skipped end the page on one line with the first of them and why:
// a day after the checks' last year, or the library's own reason, on both paths.
TEST_F(ScansTest, TheSkippedDaysLineSaysTheFirstDayAndWhy) {
  // Eighty-nine years from a chart of a day in 2025: 32,507 days, the last 5,264 after 2099.
  Type({"6", "1", "2025", "10", "30", true, "5", "74", "0", false, "40", "43", false});
  platform.ExpectInput("89");
  cosmodynes::RunBestDays(*app);
  EXPECT_EQ(SkippedDaysLine(PageLines()),
            "  5264 days skipped; the first: 01 Jan 2100 (after 31 December 2099, the last date the input checks "
            "accept).");

  WriteDamagedPlanetFile(folder.path());
  const std::string damage = "  6 days skipped; the first: 05 Jan 2083 (error in ephemeris file " +
                             (folder.path() / "sepl_18.se1").string() + ": 90 coefficients instead of 26).";
  for (ScanPath path : {ScanPath::Direct, ScanPath::ThroughInputWindows}) {
    Type(kChristmas2082);
    platform.ExpectInput("0.05");  // 18 days: 24 December 2082 to 10 January 2083
    cosmodynes::RunBestDays(*app, {path, nullptr, 8});
    EXPECT_EQ(SkippedDaysLine(PageLines()), damage);
    EXPECT_NE(Page().find("  04 Jan 2083 - "), std::string::npos);
    EXPECT_EQ(Page().find("  05 Jan 2083 - "), std::string::npos);
  }
  EXPECT_TRUE(platform.ScriptDone());
}

// Scans whose workers the system refuses every thread end through their failure path
// with the system's reason, everything put back as at a scan's end.
TEST_F(ScansTest, AScanWhoseWorkersCannotStartEndsWithTheSystemsReason) {
  Type(testing_support::kNatalBirth);
  app->threads = [](common::ThreadKind, std::function<void()>) -> std::jthread {
    throw std::system_error(EAGAIN, std::generic_category());
  };
  for (bool minutes : {false, true}) {
    SCOPED_TRACE(minutes ? "every minute" : "best days");
    const cosmodynes::ScanOptions options{ScanPath::Direct, nullptr, 4};
    std::string failure;
    try {
      if (minutes) {
        cosmodynes::RunMinuteCosmodynes(*app, options);
      } else {
        platform.ExpectInput("0.25");
        cosmodynes::RunBestDays(*app, options);
      }
    } catch (const std::system_error& e) {
      failure = e.what();
    }
    EXPECT_NE(failure.find(std::generic_category().message(EAGAIN)), std::string::npos) << failure;
    EXPECT_TRUE(app->inputD1.Option2.Value());
    EXPECT_TRUE(app->mainWindow.mnuInputData.Visible());
    EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
    EXPECT_FALSE(app->progressWindow.IsShown());
    EXPECT_EQ(app->shell.RunMode.BatchMode, 0);
    EXPECT_EQ(app->inputD.txtDay.Text(), "14");
    EXPECT_EQ(app->inputD.txtBirthHour.Text(), "10");
  }
  EXPECT_TRUE(platform.ScriptDone());
}

TEST_F(ScansTest, MinuteFileHasEveryMinuteOfTheBirthDate) {
  Type(testing_support::kNatalBirth);
  chart::CalcNatalAndDiurnalCharts(*app);
  app->inputD.txtBirthHour.SetText("7");
  app->inputD.optPM.SetValue(true);
  // The run ends by telling where the file went, with its full path.
  const std::string path = MinuteFile("03141960_minute_cosmodynes.csv").string();
  platform.ExpectMessage("The cosmodynes of every minute of 14 Mar 1960 were written to " + path + ".");
  app->mainWindow.mnuDataCosmodynesEveryMinute.UserClick();
  EXPECT_TRUE(platform.ScriptDone());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Information");
  EXPECT_EQ(platform.messages[0].icon, ui::MsgIcon::Information);

  std::optional<std::vector<std::string>> lines = common::ReadTextLines(MinuteFile("03141960_minute_cosmodynes.csv"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 1441u);
  auto cells = [&](int minute) {
    std::vector<std::string> fields;
    const std::string& line = (*lines)[static_cast<std::size_t>(minute) + 1];
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
      fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
  };
  const struct {
    int minute;
    const char* time;
    const char* ampm;
  } rows[] = {{0, " 12.00", " A.M."}, {1, " 12.01", " A.M."}, {60, " 01.00", " A.M."}, {719, " 11.59", " A.M."},
              {720, " 12.00", " P.M."}, {780, " 01.00", " P.M."}, {1439, " 11.59", " P.M."}};
  for (const auto& r : rows) {
    std::vector<std::string> f = cells(r.minute);
    ASSERT_EQ(f.size(), 228u) << r.minute;
    EXPECT_EQ(f[6], r.time) << r.minute;
    EXPECT_EQ(f[7], r.ampm) << r.minute;
    EXPECT_EQ(f[0], "14");
  }
  EXPECT_EQ(std::count((*lines)[0].begin(), (*lines)[0].end(), ','), 227);
  // The clock as it was; "Asc only" back.
  EXPECT_EQ(app->inputD.txtBirthHour.Text(), "7");
  EXPECT_TRUE(app->inputD.optPM.Value());
  EXPECT_TRUE(app->inputD1.Option2.Value());
}

TEST_F(ScansTest, AfterTheMinuteScanTheReportsAreTheBirthsOnBothPaths) {
  for (ScanPath path : {ScanPath::Direct, ScanPath::ThroughInputWindows}) {
    Type(kAfternoonBirth);
    chart::CalcNatalAndDiurnalCharts(*app);
    const common::ChartSet birthChart = app->chart.NatalChart;
    const common::ChartSet secondChart = app->chart.DiurnalChart;
    platform.ExpectMessage();  // the file written
    cosmodynes::RunMinuteCosmodynes(*app, {path, nullptr});
    EXPECT_FLOAT_EQ(app->chart.NatalChartInput.Time, 2.30f);
    EXPECT_EQ(app->chart.NatalChartInput.AmPm, "P.M.");
    EXPECT_EQ(app->chart.NatalChart.Longitudes, birthChart.Longitudes);
    EXPECT_EQ(app->chart.NatalChart.Cusps, birthChart.Cusps);
    EXPECT_EQ(app->chart.DiurnalChart.Longitudes, secondChart.Longitudes);
    EXPECT_EQ(app->chart.InputErrorFlag, 0);
    // The engine arrays hold the birth's scores, not those of 11:59 P.M.
    cosmodynes::CosmodynesOptions bothAngles;
    bothAngles.AnglesOption = 2;
    bothAngles.UseChiron = app->inputD1.chkChiron.Value() == 1;
    bothAngles.BeneficsMalefics = app->inputD1.chkCheck2.Value() == 1;
    EXPECT_EQ(app->cosmodynes.Results.TotalPower, cosmodynes::RunCosmodynesEngine(birthChart, bothAngles).TotalPower);

    // F2 reports the birth typed, as the natal window shows it.
    app->mainWindow.mnuDataNatalData.UserClick();
    EXPECT_NE(Page().find(" 2.30 P.M."), std::string::npos) << Page().substr(0, 300);
    EXPECT_EQ(Page().find("11.59 P.M."), std::string::npos);
    EXPECT_TRUE(app->inputD1.Option2.Value());
  }
}

TEST_F(ScansTest, AScanStoppedAtARefusedMinuteStillComputesTheBirth) {
  Type(kFirstDayOfTheFiles);
  platform.ExpectMessage();  // the first minute's refusal, once
  cosmodynes::RunMinuteCosmodynes(*app);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(app->chart.InputErrorFlag, 0);
  EXPECT_FLOAT_EQ(app->chart.NatalChartInput.Time, 2.00f);
  EXPECT_EQ(app->chart.NatalChartInput.AmPm, "A.M.");
  EXPECT_FALSE(std::filesystem::exists(MinuteFile("01011800_minute_cosmodynes.csv")));
}

TEST_F(ScansTest, ASecondChartBeforeTheFilesWritesNoMinuteFile) {
  Type(testing_support::kNatalBirth, kYear500Second);
  platform.ExpectMessage();  // the ephemeris's warning, once
  cosmodynes::RunMinuteCosmodynes(*app);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_FALSE(std::filesystem::exists(MinuteFile("03141960_minute_cosmodynes.csv")));
  EXPECT_EQ(app->chart.InputErrorFlag, 1);
  EXPECT_NE(app->chart.DiurnalChartInput.Year, 500);
}

TEST_F(ScansTest, TheProgressWindowStaysUpUntilTheMinuteFileIsWritten) {
  Type(testing_support::kNatalBirth);
  chart::CalcNatalAndDiurnalCharts(*app);
  const auto file = MinuteFile("03141960_minute_cosmodynes.csv");
  std::optional<bool> fileThereAtFirstUnload;
  app->progressWindow.onUnload = [&](int&) {
    if (!fileThereAtFirstUnload) fileThereAtFirstUnload = std::filesystem::exists(file);
  };
  // The box that names the file comes once the progress window is down.
  std::optional<bool> progressUpAtTheBox;
  platform.ExpectMessage();
  platform.afterMessageBox = [&] { progressUpAtTheBox = app->progressWindow.IsShown(); };
  app->mainWindow.mnuDataCosmodynesEveryMinute.UserClick();
  ASSERT_TRUE(fileThereAtFirstUnload);
  EXPECT_TRUE(*fileThereAtFirstUnload);
  EXPECT_FALSE(app->progressWindow.IsShown());
  ASSERT_TRUE(progressUpAtTheBox);
  EXPECT_FALSE(*progressUpAtTheBox);
}

TEST_F(ScansTest, ARefusedMinuteScanLeavesAnExistingFileAsItWas) {
  Type(testing_support::kNatalBirth, kBadSecond);
  const auto file = MinuteFile("03141960_minute_cosmodynes.csv");
  ASSERT_TRUE(common::WriteTextFileBytes(file, "old\r\n"));
  platform.ExpectMessage(chart::kPolarLatitudeError);
  platform.ExpectMessage(chart::kDiurnalInputError);
  cosmodynes::RunMinuteCosmodynes(*app);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(testing_support::ReadFileBytes(file), "old\r\n");
  EXPECT_TRUE(app->mainWindow.mnuInputData.Visible()) << "the input windows can come back";
}

// The minute scan keeps the typed date, so it refuses a day that the month does not
// hold as the chart does, and writes no file.
TEST_F(ScansTest, TheMinuteScanRefusesADayTheMonthDoesNotHold) {
  for (ScanPath path : {ScanPath::Direct, ScanPath::ThroughInputWindows}) {
    Type(k31February);
    platform.ExpectMessage(chart::kNatalInputError);
    cosmodynes::RunMinuteCosmodynes(*app, {path});
    EXPECT_TRUE(platform.ScriptDone());
    EXPECT_EQ(app->chart.InputErrorFlag, 1);
    EXPECT_EQ(app->inputD.txtDay.Text(), "31");
    EXPECT_EQ(app->inputD.txtMonth.Text(), "2");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      EXPECT_NE(entry.path().extension(), ".csv") << entry.path();
    }
  }
}

// ---- Both ways ----------------------------------------------------------------------

struct BothWaysCase {
  const char* what;
  Birth natal;
  Birth second;
  int emptyAfterChart;  // slot 211
  bool minutes;         // the minute scan, else 30 days of Best Days
  int expectedBoxes;
};

std::vector<std::string> RunOnce(const BothWaysCase& c, ScanPath path, int workers = 0) {
  testing_support::TempFolder folder;
  testing_support::FillProgramFolder(folder.path());
  testing_support::TestPlatform platform;
  App app(platform, folder.path());
  app.inputD.Touch();
  app.shell.OptionValues.Set(Slot::EmptyReportAfterChart, static_cast<float>(c.emptyAfterChart));
  app.inputD.txtName.SetText("F Ann Lee");
  testing_support::TypeBirth(c.natal, app.inputD.Birth());
  testing_support::TypeBirth(c.second, app.inputD1.Birth());
  for (int k = 0; k < c.expectedBoxes; ++k) platform.ExpectMessage();
  RecordingScanProgress progress;
  if (c.minutes) {
    cosmodynes::RunMinuteCosmodynes(app, {path, &progress, workers});
  } else {
    platform.ExpectInput("0.0822");  // 30 days
    cosmodynes::RunBestDays(app, {path, &progress, workers});
  }
  EXPECT_TRUE(platform.ScriptDone()) << c.what;
  std::vector<std::string> state = testing_support::EndState(app, platform, progress.calls, folder.path());
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().extension() == ".csv") {
      state.push_back(entry.path().filename().string() + " = " + testing_support::ReadFileBytes(entry.path()));
    }
  }
  // The library names the program folder, which differs from App to App.
  const std::string path = folder.path().string();
  for (std::string& line : state) {
    for (std::size_t at; (at = line.find(path)) != std::string::npos;) line.replace(at, path.size(), "<folder>");
  }
  return state;
}

const BothWaysCase kBothWaysCases[] = {
    {"best days, late birth", kLateBirth, testing_support::kSecondBirth, 0, false, 0},
    {"best days across the year limit, slot 211", kLastDays, testing_support::kSecondBirth, 1, false, 0},
    {"best days, a refused second window", testing_support::kNatalBirth, kBadSecond, 0, false, 2},
    {"minutes, slot 211", testing_support::kNatalBirth, testing_support::kSecondBirth, 1, true, 1},
    {"minutes, late birth", kLateBirth, testing_support::kSecondBirth, 0, true, 1},
    {"minutes, a refused second window", testing_support::kNatalBirth, kBadSecond, 0, true, 2},
    {"minutes, 31 February", k31February, testing_support::kSecondBirth, 0, true, 1},
    {"best days, second year 500", testing_support::kNatalBirth, kYear500Second, 0, false, 1},
    {"minutes, second year 500", testing_support::kNatalBirth, kYear500Second, 0, true, 1},
    {"minutes, the first minutes before the files", kFirstDayOfTheFiles, testing_support::kSecondBirth, 0, true,
     1},
};

// The direct path on 1, 2 and 8 workers against the path through the windows.
class ScansBothWays : public ::testing::TestWithParam<std::tuple<BothWaysCase, int>> {};

TEST_P(ScansBothWays, EndInTheSameStateByteForByte) {
  const auto& [c, workers] = GetParam();
  std::vector<std::string> direct = RunOnce(c, ScanPath::Direct, workers);
  std::vector<std::string> windows = RunOnce(c, ScanPath::ThroughInputWindows);
  ASSERT_EQ(direct.size(), windows.size()) << c.what;
  int shown = 0;
  for (std::size_t k = 0; k < direct.size() && shown < 5; ++k) {
    if (direct[k] != windows[k]) {
      ADD_FAILURE() << c.what << "\n  direct:  " << direct[k].substr(0, 300) << "\n  windows: "
                    << windows[k].substr(0, 300);
      ++shown;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scans, ScansBothWays,
                         ::testing::Combine(::testing::ValuesIn(kBothWaysCases), ::testing::Values(1, 2, 8)),
                         [](const auto& info) {
                           return testing_support::CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

}  // namespace
