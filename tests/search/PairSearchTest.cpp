// The Parameters window's pair runs, All vs All and One vs All. Each run is made both
// ways on its own App from the same fixture (every person computed once without the
// windows, and every pair through the input windows and the chart driver) and their
// ends must agree byte for byte; a small run is checked line by line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/OptionSlots.h"
#include "comparison/BatchRunsSupport.h"
#include "people/InputWindows.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "shell/OptionsFiles.h"
#include "support/EndState.h"

namespace {

using namespace testing_support;
using comparison::BatchPath;

// Men and women from 1928 to 1999, a zone of -5.5, a place in the South and one whose
// latitude minutes (75) the checks refuse.
const std::vector<Person> kPeople =
    RosterPeople({"F Mabel Quist", "M Tomas Reyna", "M Kenji Hayasaka", "F Leonie Marchetti", "F Rosa Lind",
                  "M Paul Okafor", "M Omar Haddad", "F Chloe Garnier", "M Ravi Menon", "F Yuki Tanaka"});

enum class PairRun { AllVsAll, OneVsAll };

struct PairCase {
  const char* what;
  PairRun run;
  RunSettings settings;
  const char* selected = "";
  bool withBadDate = false;
  const char* criteriaNeeded = "1";
  bool everyBox = false;  // every box ticked, else the window's defaults
};

const PairCase kPairCases[] = {
    {"All vs All, unordered, default boxes", PairRun::AllVsAll, {}},
    {"All vs All, ordered without the sorted list, every box, none needed", PairRun::AllVsAll,
     {1, 0, 0, "All", "99", "0", true}, "", false, "0", true},
    {"All vs All, opposite sexes, 30 years, date order 2, none needed", PairRun::AllVsAll,
     {2, 1, 2, "Opposite", "30", "0", true}, "", false, "0"},
    {"One vs All, every box", PairRun::OneVsAll, {0, 0, 1, "All", "99", "0", true}, "F Chloe Garnier", false, "1", true},
    {"One vs All, person 1 refused by the natal checks", PairRun::OneVsAll, {}, "F Rosa Lind"},
    {"All vs All into a bad date", PairRun::AllVsAll, {0, 0, 0, "All", "99", "0", true}, "", true},
    {"One vs All into a bad date", PairRun::OneVsAll, {}, "M Ravi Menon", true},
    // Filters that reject most pairs: the runs take only the pairs they can pass.
    {"All vs All, same sexes, 10 years, every box, none needed", PairRun::AllVsAll, {0, 0, 0, "Same", "10", "0", true},
     "", false, "0", true},
    {"All vs All, ordered, opposite sexes, 10 years, none needed", PairRun::AllVsAll,
     {1, 0, 0, "Opposite", "10", "0", true}, "", false, "0"},
    {"All vs All into a bad date, 10 years, none needed", PairRun::AllVsAll, {0, 0, 0, "All", "10", "0", true}, "",
     true, "0"},
    {"One vs All, opposite sexes, 10 years, every box, none needed", PairRun::OneVsAll,
     {0, 0, 0, "Opposite", "10", "0", true}, "F Chloe Garnier", false, "0", true},
};

struct PairOutcome {
  std::vector<std::string> state;
  std::vector<std::string> lines;
};

// A program folder with the fixture's names file (or the given people), and an App on
// it with the options read and the input and names windows loaded.
struct SearchApp {
  explicit SearchApp(bool withBadDate, const std::vector<Person>& only = {})
      : filled(Fill(folder, withBadDate, only)), app(platform, folder.path()) {
    shell::ReadOptionsFile(app);
    app.inputD.Touch();
    app.names.Touch();
  }
  static bool Fill(const TempFolder& folder, bool withBadDate, const std::vector<Person>& only) {
    FillProgramFolder(folder.path());
    std::vector<Person> people = only.empty() ? kPeople : only;
    if (withBadDate) people.insert(people.begin() + 6, kBadDate);
    WriteNamesFile(folder.path() / "NAMES.FIL", people);
    return true;
  }
  TempFolder folder;
  bool filled;
  TestPlatform platform;
  App app;
};

std::vector<std::string> DataLines(const App& app) {
  const auto& r = app.shell.Report;
  return {r.DataLines.begin(), r.DataLines.begin() + r.DataLineCount};
}

PairOutcome RunPairOnce(const PairCase& c, BatchPath path, int workers = 0, bool everyCandidate = false) {
  SearchApp run(c.withBadDate);
  TempFolder& folder = run.folder;
  TestPlatform& platform = run.platform;
  App& app = run.app;
  Apply(app, c.settings);
  app.params.Text1.SetText(c.criteriaNeeded);
  if (c.everyBox) {
    for (int n = 1; n <= search::kParamsCheckCount; ++n) {
      if (n != 21) app.params.Check(n).SetValue(1);
    }
  }
  if (*c.selected != '\0') SelectName(app, c.selected);
  if (c.withBadDate) platform.ExpectMessage();
  RecordingProgress progress;
  const comparison::BatchRunOptions options{path, &progress, workers, nullptr, everyCandidate};
  if (c.run == PairRun::AllVsAll) {
    search::RunParamsAllVsAll(app, options);
  } else {
    search::RunParamsOneVsAll(app, options);
  }
  EXPECT_TRUE(platform.ScriptDone()) << c.what;
  return {EndState(app, platform, progress.calls, folder.path()), DataLines(app)};
}

// The direct path on 1, 2 and 8 workers against the path through the windows.
class PairSearchPathsTest : public ::testing::TestWithParam<std::tuple<PairCase, int>> {};

TEST_P(PairSearchPathsTest, BothPathsEndInTheSameStateByteForByte) {
  const auto& [c, workers] = GetParam();
  PairOutcome direct = RunPairOnce(c, BatchPath::Direct, workers);
  PairOutcome windows = RunPairOnce(c, BatchPath::ThroughInputWindows);
  size_t common = std::min(direct.state.size(), windows.state.size());
  for (size_t k = 0; k < common; ++k) {
    ASSERT_EQ(direct.state[k], windows.state[k]) << c.what << ": the first difference, entry " << k;
  }
  ASSERT_EQ(direct.state.size(), windows.state.size()) << c.what;
  if (std::string(c.what).find("refused") == std::string::npos && !c.withBadDate) {
    // Something was printed: at least one pass, its head and lines in one entry.
    bool head = std::any_of(direct.lines.begin(), direct.lines.end(), [](const std::string& l) {
      return l.find(" and ") != std::string::npos && l.find("\r\n") != std::string::npos;
    });
    EXPECT_TRUE(head) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, PairSearchPathsTest,
                         ::testing::Combine(::testing::ValuesIn(kPairCases), ::testing::Values(1, 2, 8)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

// Through the windows, the walk through the candidates the filters can pass ends as the
// walk through every pair does, byte for byte.
class PairSearchCandidateWalkTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairSearchCandidateWalkTest, TheCandidatesAloneEndAsEveryPairDoes) {
  const PairCase& c = GetParam();
  const PairOutcome everyPair = RunPairOnce(c, BatchPath::ThroughInputWindows, 0, true);
  const PairOutcome candidates = RunPairOnce(c, BatchPath::ThroughInputWindows);
  ASSERT_EQ(candidates.state.size(), everyPair.state.size()) << c.what;
  for (size_t k = 0; k < candidates.state.size(); ++k) {
    ASSERT_EQ(candidates.state[k], everyPair.state[k]) << c.what << ": the first difference, entry " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, PairSearchCandidateWalkTest, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// Golden pair run: three people, the Moon-Moon synastry box alone, one criterion
// needed. By hand from swetest's Moons (Mabel 358.40, Tomas 99.36, Leonie 226.35):
// Mabel-Tomas are 100.96 apart and Mabel-Leonie 132.04, outside the trine window
// 120 +/- 10 (slot 57) and the sextile window 60 +/- 4 (slot 50); Tomas-Leonie are
// 127.00 apart, a trine. So only Tomas and Leonie print, under their pair head; an
// empty line follows the pairs of Mabel and those of Tomas; the sorted list shows all
// three pairs by harmony.
TEST(PairSearchTest, GoldenAllVsAllPrintsThePairsOfTheTickedRow) {
  SearchApp run(false, {kPeople[0], kPeople[1], kPeople[3]});
  TestPlatform& platform = run.platform;
  App& app = run.app;
  for (int n = 1; n <= search::kParamsCheckCount; ++n) {
    if (n != 20 && n != 21) app.params.Check(n).SetValue(0);
  }
  app.params.Check(12).SetValue(1);
  app.params.Check20.SetValue(0);
  app.params.Text1.SetText("1");
  app.names.Text2.SetText("99");
  app.names.Text1.SetText("0");
  search::RunParamsAllVsAll(app);
  EXPECT_TRUE(platform.ScriptDone());

  const std::vector<std::string> lines = DataLines(app);
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "");
  const std::string tomasAndLeonie =
      "M Tomas (02 Nov 1928, treyna@example.com) and F Leonie (09 Sep 1956, leonie@example.org)   ";
  EXPECT_EQ(lines[1].substr(0, tomasAndLeonie.size()), tomasAndLeonie);
  EXPECT_EQ(lines[1].substr(lines[1].find("\r\n")), "\r\n     Your Moon trine other's Moon.\r\n");
  EXPECT_EQ(lines[2], "");
  // The sorted list: every compared pair, the highest harmony first.
  std::vector<std::string> sorted;
  for (const std::string& line : lines) {
    if (line.find("P =") != std::string::npos && line.find("\r\n") == std::string::npos) sorted.push_back(line);
  }
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].substr(0, 10), "  F Mabel ");
  EXPECT_NE(sorted[0].find("F Leonie"), std::string::npos);
  EXPECT_EQ(sorted[1].substr(0, 10), "  M Tomas ");
  EXPECT_NE(sorted[2].find("M Tomas"), std::string::npos);
  EXPECT_EQ(app.shell.RunMode.BatchMode, 0);
  EXPECT_EQ(app.shell.RunMode.BatchFullDetails, 0);
  EXPECT_EQ(app.shell.RunMode.PairSearchMode, 0);
  EXPECT_EQ(app.inputD1.chk2ndPerson.Value(), 0);
}

// Rosa's latitude minutes (75) are refused by the checks of both windows: each of her
// pairs is skipped without a box, and one closing line counts them and names the first.
TEST(PairSearchTest, RefusedPairsAreSkippedWithOneClosingLine) {
  SearchApp run(false);
  TestPlatform& platform = run.platform;
  App& app = run.app;
  app.names.Text2.SetText("99");
  search::RunParamsAllVsAll(app);
  EXPECT_TRUE(platform.ScriptDone());
  const std::vector<std::string> lines = DataLines(app);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("skipped") != std::string::npos; }),
            1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  9 pairs skipped; the first: F Mabel Quist and F Rosa Lind (Error in diurnal input data section)."),
            lines.end());
}

// With slot 36 at 1 the pairs are ordered and no sorted list follows; One vs All with
// nothing selected does nothing.
TEST(PairSearchTest, OrderedPairsWithoutTheListAndNothingSelected) {
  SearchApp run(false, {kPeople[0], kPeople[1], kPeople[3]});
  TestPlatform& platform = run.platform;
  App& app = run.app;
  app.names.Text2.SetText("99");
  app.shell.OptionValues.Set(Slot::AllVsAllOrderedPairs, 1);
  RecordingProgress progress;
  search::RunParamsAllVsAll(app, {BatchPath::Direct, &progress});
  EXPECT_EQ(progress.calls.size(), 6u);
  EXPECT_EQ(app.comparison.Results.ResultLineCount, 6);
  for (const std::string& line : DataLines(app)) {
    EXPECT_TRUE(line.empty() || line.find("\r\n") != std::string::npos) << line;
  }

  const int before = app.shell.Report.DataLineCount;
  search::RunParamsOneVsAll(app);
  EXPECT_EQ(app.shell.Report.DataLineCount, before);
  EXPECT_TRUE(platform.ScriptDone());
}

}  // namespace
