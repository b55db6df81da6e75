// Each batch run made both ways, each on its own App from the same fixture: every
// person computed once without the windows, and every pair through the input windows
// and the chart driver. Their ends must agree byte for byte: the report buffers and
// the page file, the result list and the totals, the progress reports, the boxes, every
// loaded window with its controls and menus, the charts and the names file in memory.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "BatchRunsSupport.h"
#include "support/EndState.h"
#include "people/InputWindows.h"
#include "search/ParamsWindow.h"
#include "shell/MainWindow.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

namespace {

using namespace testing_support;
using comparison::BatchPath;

enum class Run { AllVsAll, OneVsAll };

struct Case {
  const char* what;
  Run run;
  RunSettings settings;
  const char* selected = "";  // One vs All: the name clicked in the list
  bool withBadDate = false;   // a record whose date cannot be read stands after the tenth
  bool withShortYear = false;  // a record of a three-digit year stands after the tenth
  bool withNoSuchDayOrPlace = false;  // kLeftOutDay and kBeyondThePole stand after the tenth, Morinus houses
  int crowd = 0;  // people of a Crowd after the roster, enough to fill the report
  bool withTwin = false;  // a second "M Arthur Penwell", born two hours later, stands after the tenth
};

const Case kCases[] = {
    {"All vs All, unordered, date order 0", Run::AllVsAll, {}},
    {"All vs All, ordered, opposite sexes, 20 years, date order 2, slot 211, now as chart 2", Run::AllVsAll,
     {1, 1, 2, "Opposite", "20", "0", false}},
    {"All vs All, same sexes, 5 years, date order 1", Run::AllVsAll, {0, 0, 1, "Same", "5", "0", true}},
    {"One vs All, threshold 5", Run::OneVsAll, {0, 0, 0, "All", "99", "5", true}, "F Chloe Garnier"},
    {"One vs All, same sexes, date order 2, slot 211", Run::OneVsAll, {0, 1, 2, "Same", "99", "0", false},
     "M Paul Okafor"},
    {"One vs All, person 1 refused by the natal checks", Run::OneVsAll, {}, "F Rosa Lind"},
    {"One vs All, person 1 above the polar circle", Run::OneVsAll, {}, "F Ingrid Solvang"},
    {"All vs All into a bad date", Run::AllVsAll, {0, 0, 2, "All", "99", "0", true}, "", true},
    {"One vs All into a bad date", Run::OneVsAll, {}, "M Ken Adler", true},
    {"All vs All, a three-digit year under date order 2", Run::AllVsAll, {0, 0, 2, "All", "99", "0", true}, "", false,
     true},
    {"All vs All, ordered, a left-out day and a place beyond the pole, Morinus houses", Run::AllVsAll,
     {1, 0, 0, "All", "999", "0", true}, "", false, false, true},
    // Each pair takes a page line and a line of the sorted list, so the crowd fills the
    // report; the run stops there, with the records past its last pair as the file
    // held them and the three-digit year rewritten by its one load.
    {"One vs All stopped at the report limit, date order 2, a three-digit year", Run::OneVsAll,
     {0, 0, 2, "All", "99", "0", true}, "M Paul Okafor", false, true, false, 16400},
    // The name's last row, the second record of that name, is person 1.
    {"One vs All from the second of two people of one name", Run::OneVsAll, {}, "M Arthur Penwell", false, false,
     false, 0, true},
};

const Person kLaterTwin{"M Arthur Penwell", "14 Feb 1902", "9.45", "A", "0", "000.10", "51.30", ""};

// ---- One run on an App of its own -------------------------------------------------

struct Outcome {
  std::vector<std::string> state;
  long pairs = 0;
};

Outcome RunOnce(const Case& c, BatchPath path, int workers = 0) {
  TempFolder folder;
  FillProgramFolder(folder.path());
  std::vector<Person> people = kRoster;
  if (c.withBadDate) people.insert(people.begin() + 11, kBadDate);
  if (c.withShortYear) people.insert(people.begin() + 11, kShortYear);
  if (c.withNoSuchDayOrPlace) people.insert(people.begin() + 11, {kLeftOutDay, kBeyondThePole});
  if (c.withTwin) people.insert(people.begin() + 11, kLaterTwin);
  const Crowd crowd(c.crowd);
  people.insert(people.end(), crowd.people().begin(), crowd.people().end());
  WriteNamesFile(folder.path() / "NAMES.FIL", people);

  TestPlatform platform;
  App app(platform, folder.path());
  app.inputD.Touch();
  app.names.Touch();
  Apply(app, c.settings);
  if (c.withNoSuchDayOrPlace) app.mainWindow.mnuHouseMorinus.SetChecked(true);
  if (*c.selected != '\0') SelectName(app, c.selected);
  // The error box of a record that no longer reads, or the box that says the report is full.
  if (c.withBadDate || c.withShortYear) platform.ExpectMessage();
  RecordingProgress progress;
  if (c.run == Run::AllVsAll) {
    comparison::RunAllVsAll(app, {path, &progress, workers});
  } else {
    comparison::RunOneVsAll(app, {path, &progress, workers});
  }
  EXPECT_TRUE(platform.ScriptDone()) << c.what;
  return {EndState(app, platform, progress.calls, folder.path()), static_cast<long>(app.comparison.Totals.BatchPairCount)};
}

// The direct path on 1, 2 and 8 workers against the path through the windows.
class BatchPathsTest : public ::testing::TestWithParam<std::tuple<Case, int>> {};

TEST_P(BatchPathsTest, BothPathsEndInTheSameStateByteForByte) {
  const auto& [c, workers] = GetParam();
  Outcome direct = RunOnce(c, BatchPath::Direct, workers);
  Outcome windows = RunOnce(c, BatchPath::ThroughInputWindows);
  size_t common = std::min(direct.state.size(), windows.state.size());
  for (size_t k = 0; k < common; ++k) {
    ASSERT_EQ(direct.state[k], windows.state[k]) << c.what << ": the first difference, entry " << k;
  }
  ASSERT_EQ(direct.state.size(), windows.state.size()) << c.what;
  if (std::string(c.what).find("refused") == std::string::npos && std::string(c.what).find("polar") == std::string::npos) {
    EXPECT_GT(direct.pairs, 0) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, BatchPathsTest, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1, 2, 8)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

}  // namespace
