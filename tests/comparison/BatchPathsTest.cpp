// Each batch run made both ways, each on its own App from the same fixture: every
// person computed once without the windows, and every pair through the input windows
// and the chart driver. Their ends must agree byte for byte: the report buffers and
// the page file, the result list and the totals, the progress reports, the boxes, every
// loaded window with its controls and menus, the charts and the names file in memory.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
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

// What a run left: the end state, the pairs compared, the result lines and the
// candidates the run put to the filters.
struct RunResult {
  std::vector<std::string> state;
  long pairs = 0;
  long results = 0;
  std::int64_t walked = 0;
};

// `people` on a names file of a program folder of its own, the settings applied and
// `selected` picked; `expectBox`: the run ends with a box (a record that no longer
// reads, a full report). `options`' progress and counts are the helper's own.
RunResult RunOnPeople(const std::vector<Person>& people, const RunSettings& settings, const char* selected,
                      bool morinus, bool expectBox, Run run, comparison::BatchRunOptions options, const char* what) {
  TempFolder folder;
  FillProgramFolder(folder.path());
  WriteNamesFile(folder.path() / "NAMES.FIL", people);

  TestPlatform platform;
  App app(platform, folder.path());
  app.inputD.Touch();
  app.names.Touch();
  Apply(app, settings);
  if (morinus) app.mainWindow.mnuHouseMorinus.SetChecked(true);
  if (*selected != '\0') SelectName(app, selected);
  if (expectBox) platform.ExpectMessage();
  RecordingProgress progress;
  comparison::PairRunCounts counts;
  options.progressTap = &progress;
  options.counts = &counts;
  if (run == Run::AllVsAll) {
    comparison::RunAllVsAll(app, options);
  } else {
    comparison::RunOneVsAll(app, options);
  }
  EXPECT_TRUE(platform.ScriptDone()) << what;
  return {EndState(app, platform, progress.calls, folder.path()), static_cast<long>(app.comparison.Totals.BatchPairCount),
          static_cast<long>(app.comparison.Results.ResultLineCount), counts.candidatesWalked};
}

void ExpectSameState(const std::vector<std::string>& a, const std::vector<std::string>& b, const char* what) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t k = 0; k < common; ++k) ASSERT_EQ(a[k], b[k]) << what << ": the first difference, entry " << k;
  ASSERT_EQ(a.size(), b.size()) << what;
}

RunResult RunOnce(const Case& c, BatchPath path, int workers = 0) {
  std::vector<Person> people = kRoster;
  if (c.withBadDate) people.insert(people.begin() + 11, kBadDate);
  if (c.withShortYear) people.insert(people.begin() + 11, kShortYear);
  if (c.withNoSuchDayOrPlace) people.insert(people.begin() + 11, {kLeftOutDay, kBeyondThePole});
  if (c.withTwin) people.insert(people.begin() + 11, kLaterTwin);
  const Crowd crowd(c.crowd);
  people.insert(people.end(), crowd.people().begin(), crowd.people().end());
  // The error box of a record that no longer reads, or the box that says the report is full.
  return RunOnPeople(people, c.settings, c.selected, c.withNoSuchDayOrPlace, c.withBadDate || c.withShortYear, c.run,
                     {path, nullptr, workers}, c.what);
}

// The direct path on 1, 2 and 8 workers against the path through the windows.
class BatchPathsTest : public ::testing::TestWithParam<std::tuple<Case, int>> {};

TEST_P(BatchPathsTest, BothPathsEndInTheSameStateByteForByte) {
  const auto& [c, workers] = GetParam();
  const RunResult direct = RunOnce(c, BatchPath::Direct, workers);
  const RunResult windows = RunOnce(c, BatchPath::ThroughInputWindows);
  ASSERT_NO_FATAL_FAILURE(ExpectSameState(direct.state, windows.state, c.what));
  if (std::string(c.what).find("refused") == std::string::npos && std::string(c.what).find("polar") == std::string::npos) {
    EXPECT_GT(direct.pairs, 0) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, BatchPathsTest, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1, 2, 8)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

// ---- Runs whose filters reject most pairs -----------------------------------------

// People born in the years of people of the roster, of both sexes, so that a years
// filter of 0 lets a few pairs through: the roster with one of them after every third
// of its people, and the last two, born in the year of the file's first person, last.
const std::vector<Person> kYearMates = {
    {"F Hana Kim", "03 Mar 1970", "8.15", "A", "-1", "-003.23", "06.27", ""},
    {"M Joel Ruiz", "21 Jun 1970", "2.40", "P", "5", "074.00", "40.45", ""},
    {"F Zoe Park", "11 Nov 1949", "11.05", "A", "-9", "-139.40", "35.42", ""},
    {"M Leo Sato", "09 Sep 1949", "6.20", "P", "-9", "-139.41", "35.44", ""},
    {"F Lea Roth", "14 Aug 1980", "3.50", "A", "-1", "-002.20", "48.50", ""},
    {"M Max Weber", "30 Jan 1980", "9.09", "P", "-1", "-013.23", "52.30", ""},
    {"F Ida Moss", "02 Feb 1999", "4.45", "A", "-9", "-139.43", "35.41", ""},
    {"M Tim Cole", "17 Jul 1937", "10.10", "P", "6", "087.40", "41.50", ""},
    {"F Edith Lowe", "01 May 1902", "5.25", "P", "0", "000.12", "51.31", ""},
    {"M Hugo Brand", "20 Oct 1902", "1.35", "A", "0", "000.11", "51.29", ""},
};

// Where a record whose date cannot be read stands: before the pairs the filters pass
// (second in the file), among them (in the middle, a woman's) or after them (last).
const Person kWomansBadDate{"F Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
enum class BadAt { None, Before, Among, After };

struct FilteredCase {
  const char* what;
  Run run;
  const char* sexes;
  int orderedPairs = 0;
  const char* selected = "";  // One vs All
  BadAt bad = BadAt::None;
  int crowd = 0;  // people of a Crowd after the rest: the pairs it lets through fill the report
};

// Each with "Yrs difference" 0.
const FilteredCase kFilteredCases[] = {
    {"All vs All, all sexes", Run::AllVsAll, "All"},
    {"All vs All, same sexes", Run::AllVsAll, "Same"},
    {"All vs All, opposite sexes", Run::AllVsAll, "Opposite"},
    {"All vs All, ordered, opposite sexes", Run::AllVsAll, "Opposite", 1},
    {"All vs All, ordered, same sexes", Run::AllVsAll, "Same", 1},
    {"All vs All, opposite sexes, a bad date before the pairs", Run::AllVsAll, "Opposite", 0, "", BadAt::Before},
    {"All vs All, same sexes, a bad date among the pairs", Run::AllVsAll, "Same", 0, "", BadAt::Among},
    {"All vs All, all sexes, a bad date after the pairs", Run::AllVsAll, "All", 0, "", BadAt::After},
    {"All vs All, opposite sexes, a bad date after the pairs", Run::AllVsAll, "Opposite", 0, "", BadAt::After},
    {"All vs All, ordered, same sexes, a bad date among the pairs", Run::AllVsAll, "Same", 1, "", BadAt::Among},
    {"All vs All, opposite sexes, the report full", Run::AllVsAll, "Opposite", 0, "", BadAt::None, 700},
    {"All vs All, same sexes, the report full", Run::AllVsAll, "Same", 0, "", BadAt::None, 700},
    {"One vs All, opposite sexes, the first person", Run::OneVsAll, "Opposite", 0, "M Arthur Penwell"},
    {"One vs All, same sexes, the first person", Run::OneVsAll, "Same", 0, "M Arthur Penwell"},
    {"One vs All, same sexes, a middle person", Run::OneVsAll, "Same", 0, "M Paul Okafor"},
    {"One vs All, all sexes, a middle person", Run::OneVsAll, "All", 0, "M Paul Okafor"},
    {"One vs All, opposite sexes, the last person", Run::OneVsAll, "Opposite", 0, "M Hugo Brand"},
    {"One vs All, all sexes, a middle person, a bad date among the pairs", Run::OneVsAll, "All", 0, "M Paul Okafor",
     BadAt::Among},
    {"One vs All, opposite sexes, the first person, a bad date after the pairs", Run::OneVsAll, "Opposite", 0,
     "F Mabel Quist", BadAt::After},
};

// The pairs are those compared and the lines of the result list together.
struct FilteredOutcome {
  std::vector<std::string> state;
  long pairs = 0;
  std::int64_t walked = 0;
};

FilteredOutcome RunFiltered(const FilteredCase& c, BatchPath path, int workers, bool everyCandidate = false) {
  std::vector<Person> people;
  for (std::size_t k = 0; k < kRoster.size(); ++k) {
    people.push_back(kRoster[k]);
    if (k % 3 == 0 && k / 3 < kYearMates.size() - 2) people.push_back(kYearMates[k / 3]);
  }
  people.insert(people.end(), kYearMates.end() - 2, kYearMates.end());
  if (c.bad == BadAt::Before) people.insert(people.begin() + 1, kBadDate);
  if (c.bad == BadAt::Among) people.insert(people.begin() + static_cast<long>(people.size() / 2), kWomansBadDate);
  if (c.bad == BadAt::After) people.push_back(kBadDate);
  const Crowd crowd(c.crowd);
  people.insert(people.end(), crowd.people().begin(), crowd.people().end());
  // The error box of the record that cannot be read, or the box that says the report is full.
  RunResult result = RunOnPeople(people, {c.orderedPairs, 0, 0, c.sexes, "0", "0", true}, c.selected, false,
                                 c.bad != BadAt::None || c.crowd > 0, c.run,
                                 {path, nullptr, workers, nullptr, everyCandidate}, c.what);
  return {std::move(result.state), result.pairs + result.results, result.walked};
}

class FilteredBatchPathsTest : public ::testing::TestWithParam<std::tuple<FilteredCase, int>> {
 protected:
  // The path through the windows, once a case.
  static const FilteredOutcome& ThroughWindows(const FilteredCase& c) {
    static std::map<std::string, FilteredOutcome> outcomes;
    auto at = outcomes.find(c.what);
    if (at == outcomes.end()) at = outcomes.emplace(c.what, RunFiltered(c, BatchPath::ThroughInputWindows, 0)).first;
    return at->second;
  }
};

// The direct path on 1, 2 and 8 workers against the path through the windows.
TEST_P(FilteredBatchPathsTest, BothPathsEndInTheSameStateByteForByte) {
  const auto& [c, workers] = GetParam();
  const FilteredOutcome direct = RunFiltered(c, BatchPath::Direct, workers);
  const FilteredOutcome& windows = ThroughWindows(c);
  ExpectSameState(direct.state, windows.state, c.what);
  EXPECT_EQ(direct.walked, windows.walked) << c.what;
  if (c.bad != BadAt::Before) {
    EXPECT_GT(direct.pairs, 0) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, FilteredBatchPathsTest,
                         ::testing::Combine(::testing::ValuesIn(kFilteredCases), ::testing::Values(1, 2, 8)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

// The walk through the candidates the index gives against the walk through every pair
// of the walk, both through the windows: the same end, byte for byte, from far fewer
// pairs put to the filters.
class CandidateWalkTest : public ::testing::TestWithParam<FilteredCase> {};

TEST_P(CandidateWalkTest, TheCandidatesAloneEndAsEveryPairDoes) {
  const FilteredCase& c = GetParam();
  const FilteredOutcome everyPair = RunFiltered(c, BatchPath::ThroughInputWindows, 0, true);
  const FilteredOutcome candidates = RunFiltered(c, BatchPath::ThroughInputWindows, 0);
  ExpectSameState(candidates.state, everyPair.state, c.what);
  // "All" with a file of one sex's pairs only could pass every pair; these files
  // reject most by their years.
  EXPECT_LT(candidates.walked, everyPair.walked) << c.what;
  if (c.run == Run::AllVsAll && c.bad == BadAt::None && c.crowd == 0) {
    EXPECT_LT(candidates.walked * 5, everyPair.walked) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, CandidateWalkTest, ::testing::ValuesIn(kFilteredCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
