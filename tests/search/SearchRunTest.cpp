// The criteria search run over days, started by the Parameters window's Search: the
// starting-year and number-of-years prompts, the day charts, the passes printed, and
// what the run leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "chart/Ephemeris.h"
#include "chart/JulianDay.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "search/SearchRun.h"
#include "search/SearchText.h"
#include "shell/LongRun.h"
#include "shell/ReportBufferRules.h"
#include "people/NamesWindow.h"
#include "shell/OptionsFiles.h"
#include "shell/SmallWindows.h"
#include "support/EndState.h"
#include "support/InputFixture.h"
#include "support/TestSupport.h"

namespace {

using namespace testing_support;

class RecordingSearchProgress : public shell::ProgressSink {
 public:
  void Report(long done, long total) override { calls.emplace_back(done, total); }
  std::vector<std::pair<long, long>> calls;
};

class SearchRunTest : public InputTest {
 protected:
  SearchRunTest() {
    shell::ReadOptionsFile(*app);
    TypeNatal(kNatalBirth, "Test Person");
    TypeDiurnal(kSecondBirth);
    search::ParamsWindow& p = app->params;
    for (int n = 1; n <= search::kParamsCheckCount; ++n) {
      if (n != 20 && n != 21) p.Check(n).SetValue(0);
    }
  }
  void Tick(std::initializer_list<int> boxes) {
    for (int n : boxes) app->params.Check(n).SetValue(1);
  }
  // The report's lines from the first that begins with two blanks and a day's date.
  std::vector<std::string> DayLines() const {
    const auto& r = app->shell.Report;
    std::vector<std::string> lines;
    for (int k = 0; k < r.DataLineCount; ++k) lines.push_back(r.DataLines[static_cast<size_t>(k)]);
    return lines;
  }
};

// Golden run: the Moon-Moon synastry box alone over 0.1 years (36 days, 14 Mar to 18
// Apr 2024, at chart 2's 3.15 P.M. in zone -1, 14.15 universal time). The natal Moon
// stands at 190.3090 (14 Mar 1960, 15.30 universal time). By hand from swetest's Moon
// of each day: the separations 124.08 (15 Mar), 110.78 (16 Mar), 112.69 (3 Apr),
// 126.95 (4 Apr), 129.56 (11 Apr) and 115.67 (12 Apr) fall in the trine window
// 120 +/- 10 (slot 57), 60.89 (20 Mar) and 59.33 (30 Mar) in the sextile window
// 60 +/- 4 (slot 50); 64.26 (16 Apr) and 137.81 (day 0) in neither.
TEST_F(SearchRunTest, GoldenDaySearchPrintsTheDaysOfTheTickedRow) {
  Tick({12});
  app->params.Text1.SetText("1");
  app->params.Check20.SetValue(0);
  platform.ExpectInput("2024");
  platform.ExpectInput("0.1");
  RecordingSearchProgress progress;
  search::RunParamsSearch(*app, {&progress});

  struct Hit {
    const char* date;
    const char* aspect;
  };
  const Hit expected[] = {{"15 Mar 2024", "trine"},   {"16 Mar 2024", "trine"}, {"20 Mar 2024", "sextile"},
                          {"30 Mar 2024", "sextile"}, {"03 Apr 2024", "trine"}, {"04 Apr 2024", "trine"},
                          {"11 Apr 2024", "trine"},   {"12 Apr 2024", "trine"}};
  std::vector<std::string> days;
  for (const std::string& line : DayLines()) {
    if (line.size() > 14 && line.compare(0, 2, "  ") == 0 && line.find("2024,") == 9) days.push_back(line);
  }
  ASSERT_EQ(days.size(), std::size(expected));
  for (size_t k = 0; k < days.size(); ++k) {
    SCOPED_TRACE(expected[k].date);
    const std::string& text = days[k];
    EXPECT_EQ(text.substr(0, 14), std::string("  ") + expected[k].date + ",");
    // The head ends with the comparison's three numbers; then the one phrase.
    const std::string head = text.substr(0, text.find("\r\n"));
    EXPECT_EQ(std::count(head.begin(), head.end(), ','), 3);
    EXPECT_EQ(text.substr(head.size()),
              std::string("\r\n     Your Moon ") + expected[k].aspect + " other's Moon.\r\n");
  }
  // 36 passes, reported as 0 to 35 of 35.
  ASSERT_EQ(progress.calls.size(), 36u);
  EXPECT_EQ(progress.calls.front(), std::make_pair(0L, 35L));
  EXPECT_EQ(progress.calls.back(), std::make_pair(35L, 35L));
  // The run leaves its fixed settings and the last day in the current chart.
  EXPECT_TRUE(app->inputD1.Option2.Value());
  EXPECT_EQ(app->params.Check21.Value(), 0);
  EXPECT_EQ(app->shell.RunMode.MagiSearchMode, 0);
  EXPECT_EQ(app->shell.RunMode.BatchMode, 0);
  EXPECT_EQ(app->chart.EphemerisRequest.SkipHousesFlag, 1);
  EXPECT_EQ(app->chart.EphemerisRequest.EphemerisDay, 18);
  EXPECT_EQ(app->chart.EphemerisRequest.EphemerisMonth, 4);
  EXPECT_EQ(app->wheels.GraphRun.ScanDayCount, 35);
  EXPECT_FALSE(app->progressWindow.IsLoaded());
  // Chart 2 is the start date itself, put back after every day.
  EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "2024");
  EXPECT_EQ(app->inputD1.txtDiurnalMonth.Text(), "3");
  EXPECT_EQ(app->inputD1.txtDiurnalDay.Text(), "14");
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(app->chart.CurrentChart.Cusps[k], app->chart.NatalChart.Cusps[k]);
}

// The years are asked before the run starts, so the run goes on here to show that the
// days start from chart 2's own date.
TEST_F(SearchRunTest, AnEmptyStartingYearKeepsChartTwosDate) {
  platform.ExpectInput("");
  platform.ExpectInput("0.01");  // 3 days
  RecordingSearchProgress progress;
  search::RunParamsSearch(*app, {&progress});
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(progress.calls.size(), 3u);
  EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "1985");
  EXPECT_EQ(app->inputD1.txtDiurnalMonth.Text(), "7");
  EXPECT_EQ(app->inputD1.txtDiurnalDay.Text(), "4");
  EXPECT_EQ(app->chart.DiurnalChartInput.Year, 1985);
  EXPECT_EQ(app->chart.DiurnalChartInput.Month, 7);
  EXPECT_EQ(app->chart.DiurnalChartInput.Day, 4);
  EXPECT_TRUE(app->inputD1.Option2.Value());
}

// A refused span asks again; "", 0, a negative number, letters and Cancel end the
// command before the windows are hidden or any chart is computed: no day scanned, no
// progress window, and the fixed settings of a run not set.
TEST_F(SearchRunTest, YearsAnswersEndOrAreAskedAgain) {
  const std::optional<const char*> endings[] = {"", "0", "-2", "abc", std::nullopt};
  for (const std::optional<const char*>& ending : endings) {
    SCOPED_TRACE(ending ? *ending : "Cancel");
    app->inputD.Show();
    app->inputD1.Option1.SetValue(true);
    platform.ExpectInput("2024");
    platform.ExpectInput("90");  // more than 32,767 days
    platform.ExpectMessage();
    platform.ExpectInput("0.001");  // no whole day
    platform.ExpectMessage();
    if (ending) {
      platform.ExpectInput(*ending);
    } else {
      platform.ExpectInputCancel();
    }
    RecordingSearchProgress progress;
    search::RunParamsSearch(*app, {&progress});
    EXPECT_TRUE(platform.ScriptDone());
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_FALSE(app->progressWindow.IsLoaded());
    EXPECT_EQ(app->chart.InputErrorFlag, 0);
    EXPECT_EQ(app->chart.DiurnalChartInput.Year, 0) << "no chart computed";
    EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "1985");
    EXPECT_TRUE(app->inputD.IsShown());
    EXPECT_TRUE(app->inputD1.Option1.Value());
  }
}

// Typed data that the chart driver refuses, once both prompts are answered: its
// warning, and no day scanned.
TEST_F(SearchRunTest, RefusedTypedDataScansNoDay) {
  platform.ExpectInput("2024");
  platform.ExpectInput("0.1");
  app->inputD.txtMonth.SetText("13");
  platform.ExpectMessage();  // the natal month, and the birthday's month in chart 2
  platform.ExpectMessage();
  search::RunParamsSearch(*app);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(app->shell.RunMode.MagiSearchMode, 0);
  EXPECT_EQ(app->params.Check21.Value(), 0);
}

// Day d is chart 2's moment plus d days: the date of the universal moment, and the
// universal hour brought into that day, also when the clock time and the zone lie
// past midnight.
TEST_F(SearchRunTest, DayChartsAreChartTwosMomentPlusWholeDays) {
  struct Case {
    const char* hour;
    bool am;
    const char* zone;
    int day0, month0;  // the universal date of day 0
  };
  const Case cases[] = {{"3", false, "-1", 4, 7}, {"11", false, "5", 5, 7}, {"1", true, "-3", 3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    app->inputD1.txtDiurnalHour.SetText(c.hour);
    (c.am ? app->inputD1.optDiurnalAM : app->inputD1.optDiurnalPM).SetValue(true);
    app->inputD1.txtDiurnalTZ.SetText(c.zone);
    app->shell.RunMode.BatchMode = 1;
    chart::CalcNatalAndDiurnalCharts(*app);
    app->shell.RunMode.BatchMode = 0;
    ASSERT_EQ(app->chart.InputErrorFlag, 0);
    const common::EphemerisRequest& chart2 = app->chart.EphemerisRequest;
    for (int d : {0, 1, 40}) {
      SCOPED_TRACE(d);
      common::EphemerisRequest r = search::DayRequest(chart2, app->chart.DiurnalJulianDay + d);
      EXPECT_EQ(r.SkipHousesFlag, 1);
      const double hour = r.EphemerisHourUT + r.EphemerisMinute / 60.0;
      EXPECT_GE(hour, 0.0);
      EXPECT_LT(hour, 24.0);
      if (d == 0) {
        EXPECT_EQ(r.EphemerisDay, c.day0);
        EXPECT_EQ(r.EphemerisMonth, c.month0);
        // Day 0's bodies are chart 2's.
        common::ChartSet day = app->chart.CurrentChart;
        ASSERT_TRUE(app->ephemeris.CalcChartPositions(r, day).ok);
        for (int slot = 1; slot <= 11; ++slot) {
          EXPECT_NEAR(day.Longitudes[slot], app->chart.DiurnalChart.Longitudes[slot], 1e-9) << slot;
        }
      }
      if (d == 40) {
        EXPECT_EQ(r.EphemerisMonth, c.month0 + 1);
        EXPECT_EQ(r.EphemerisDay, c.day0 + 9);
      }
    }
  }
}

// A day-list run stores one dated line a day and prints the list: by cosmodynes under
// its heading and sorted by harmony, by the quick score without a heading, and in date
// order when it feeds a graph.
TEST_F(SearchRunTest, DayListsStoreOneLineADay) {
  struct Case {
    int quickScore;
    int graphRun;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.quickScore);
    common::RunModeFlags& flags = app->shell.RunMode;
    flags.BatchMode = 1;
    chart::CalcNatalAndDiurnalCharts(*app);
    flags.BatchMode = 0;
    shell::EmptyDataBuffer(app->shell.Report);
    comparison::EmptyResultList(app->comparison.Results);
    flags.DayListMode = 1;
    flags.QuickScoreMode = c.quickScore;
    flags.GraphRunMode = c.graphRun;
    app->names.Text1.SetText("0");
    platform.ExpectInput("0.02");  // 7 days
    search::PrepareSearchRun(*app);
    search::RunCriteriaSearch(*app);
    flags.DayListMode = flags.QuickScoreMode = flags.GraphRunMode = 0;
    const auto& r = app->shell.Report;
    std::vector<std::string> days;
    bool heading = false;
    for (int k = 0; k < r.DataLineCount; ++k) {
      const std::string& line = r.DataLines[static_cast<size_t>(k)];
      if (line == search::kBestDaysForYouHeading) heading = true;
      if (line.size() > 15 && line.find("1985: ") == 9) days.push_back(line);
    }
    EXPECT_EQ(heading, c.quickScore == 0);
    ASSERT_EQ(days.size(), 7u);
    if (c.quickScore == 1) {
      // Date order: 04 Jul to 10 Jul 1985, each with its signed whole score.
      for (size_t k = 0; k < days.size(); ++k) {
        EXPECT_EQ(days[k].substr(0, 15), "  " + std::string(k + 4 < 10 ? "0" : "") + std::to_string(k + 4) + " Jul 1985: ");
        const std::string score = days[k].substr(15);
        EXPECT_EQ(score.find(' '), std::string::npos);
        EXPECT_LE(std::abs(std::stoi(score)), 196);
      }
    } else {
      double last = 1e9;
      for (const std::string& line : days) {
        EXPECT_NE(line.find(": P ="), std::string::npos) << line;
        const double harmony = std::stod(line.substr(line.size() - 7));
        EXPECT_LE(harmony, last);
        last = harmony;
      }
    }
  }
}

// A day run that lists no day ends its page with one line under its heading, the same
// with the days worked out in turn and on workers: the search whose criteria no day
// meets (the Moon-Moon box alone, two criteria needed), and the day list by cosmodynes
// of Best Days for You with no day at the threshold.
TEST_F(SearchRunTest, DayRunsThatListNoDaySaySo) {
  const auto pageLines = [this] {
    const auto& r = app->shell.Report;
    return std::vector<std::string>(r.PageLines.begin(), r.PageLines.begin() + r.PageLineCount);
  };
  std::vector<std::string> searchPages[2], listPages[2];
  for (bool inTurn : {true, false}) {
    search::SearchRunOptions how;
    how.onProgramThread = inTurn;
    how.workers = 2;
    Tick({12});
    app->params.Text1.SetText("2");
    app->params.Check20.SetValue(0);
    platform.ExpectInput("2024");
    platform.ExpectInput("0.1");
    search::RunParamsSearch(*app, how);
    searchPages[inTurn] = pageLines();
    const std::vector<std::string>& searched = searchPages[inTurn];
    ASSERT_GE(searched.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(searched.end() - 3, searched.end()),
              (std::vector<std::string>{"", search::kNoDayMetTheCriteria, ""}));
    EXPECT_FALSE(searched[searched.size() - 4].empty()) << "the natal heading";

    common::RunModeFlags& flags = app->shell.RunMode;
    flags.BatchMode = 1;
    chart::CalcNatalAndDiurnalCharts(*app);
    flags.BatchMode = 0;
    flags.DayListMode = 1;
    app->names.Text1.SetText("1000");
    platform.ExpectInput("0.02");  // 7 days
    search::PrepareSearchRun(*app);
    search::RunCriteriaSearch(*app, how);
    flags.DayListMode = 0;
    listPages[inTurn] = pageLines();
    const std::vector<std::string>& listed = listPages[inTurn];
    ASSERT_GE(listed.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(listed.end() - 4, listed.end()),
              (std::vector<std::string>{search::kBestDaysForYouHeading, "", search::kNoDayMetTheCriteria, ""}));
    EXPECT_TRUE(platform.ScriptDone());
  }
  EXPECT_EQ(searchPages[0], searchPages[1]);
  EXPECT_EQ(listPages[0], listPages[1]);
}

// ---- On workers -------------------------------------------------------------------

enum class DayRunKind { Search, DayList, QuickDayList };

struct DayCase {
  const char* what;
  DayRunKind kind;
  const char* startYear;  // the search's starting year
  const char* years;
  int boxes;  // 0: the search's defaults, 1: every box and none needed
};

const DayCase kDayCases[] = {
    {"search, every box, none needed", DayRunKind::Search, "2024", "0.1", 1},
    {"search, the default boxes", DayRunKind::Search, "1990", "0.3", 0},
    {"search over three years, every box", DayRunKind::Search, "2090", "3", 1},
    {"day list by cosmodynes", DayRunKind::DayList, "", "0.1", 0},
    {"day list by quick score", DayRunKind::QuickDayList, "", "0.1", 0},
};

// One day run on an App of its own, its whole end state.
std::vector<std::string> RunDays(const DayCase& c, const search::SearchRunOptions& how) {
  TempFolder folder;
  FillProgramFolder(folder.path());
  TestPlatform platform;
  App app(platform, folder.path());
  shell::ReadOptionsFile(app);
  app.inputD.Touch();
  app.inputD.txtName.SetText("Test Person");
  TypeBirth(kNatalBirth, app.inputD.Birth());
  TypeBirth(kSecondBirth, app.inputD1.Birth());
  if (c.boxes == 1) {
    for (int n = 1; n <= search::kParamsCheckCount; ++n) {
      if (n != 21) app.params.Check(n).SetValue(1);
    }
    app.params.Text1.SetText("0");
  }
  RecordingSearchProgress progress;
  search::SearchRunOptions options = how;
  options.progressTap = &progress;
  if (c.kind == DayRunKind::Search) {
    platform.ExpectInput(c.startYear);
    platform.ExpectInput(c.years);
    search::RunParamsSearch(app, options);
  } else {
    common::RunModeFlags& flags = app.shell.RunMode;
    flags.BatchMode = 1;
    chart::CalcNatalAndDiurnalCharts(app);
    flags.BatchMode = 0;
    flags.DayListMode = 1;
    flags.QuickScoreMode = c.kind == DayRunKind::QuickDayList ? 1 : 0;
    platform.ExpectInput(c.years);
    search::PrepareSearchRun(app);
    search::RunCriteriaSearch(app, options);
    flags.DayListMode = flags.QuickScoreMode = 0;
  }
  EXPECT_TRUE(platform.ScriptDone()) << c.what;
  std::vector<std::string> state = EndState(app, platform, progress.calls, folder.path());
  EXPECT_GT(progress.calls.size(), 10U) << c.what;
  return state;
}

// The day runs on 1, 2 and 8 workers against every day worked out in turn on the
// program's thread, each from the day before's chart.
class DaysOnWorkers : public ::testing::TestWithParam<std::tuple<DayCase, int>> {};

TEST_P(DaysOnWorkers, EndAsTheDaysInTurnByteForByte) {
  const auto& [c, workers] = GetParam();
  search::SearchRunOptions inTurn;
  inTurn.onProgramThread = true;
  search::SearchRunOptions onWorkers;
  onWorkers.workers = workers;
  const std::vector<std::string> reference = RunDays(c, inTurn);
  const std::vector<std::string> pooled = RunDays(c, onWorkers);
  const size_t common = std::min(reference.size(), pooled.size());
  for (size_t k = 0; k < common; ++k) {
    ASSERT_EQ(pooled[k], reference[k]) << c.what << ": the first difference, entry " << k;
  }
  ASSERT_EQ(pooled.size(), reference.size()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Days, DaysOnWorkers,
                         ::testing::Combine(::testing::ValuesIn(kDayCases), ::testing::Values(1, 2, 8)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

TEST(DayListLineTest, DateThenScore) {
  EXPECT_EQ(search::DayListLine(3, 5, 2024, "-3"), "  05 Mar 2024: -3");
  EXPECT_EQ(search::DayListLine(3, 5, 2024, "P = 1").find(": "), 13u);
  EXPECT_EQ(search::DayListLine(12, 31, 5, "12"), "  31 Dec 5AD : 12");
}

}  // namespace
