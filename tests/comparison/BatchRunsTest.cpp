// The batch comparisons over the names file: which pairs are compared and in what
// order, the pages they leave, the progress they report, and how they end when a
// pair cannot be computed, when nothing passes the filters and at the limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ColumnAlign.h"
#include "chart/Ephemeris.h"
#include "common/Mask.h"
#include "common/NumberText.h"
#include "comparison/CompareCosmodynes.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/SmallWindows.h"
#include "shell/ReportOutput.h"
#include "support/TestSupport.h"
#include "BatchRunsSupport.h"

namespace {

using namespace testing_support;
using comparison::BatchPath;

constexpr BatchPath kBothPaths[] = {BatchPath::Direct, BatchPath::ThroughInputWindows};

const char* PathName(BatchPath path) { return path == BatchPath::Direct ? "direct" : "through the windows"; }

class BatchRunsTest : public AppTest {
 protected:
  void UseNames(const std::vector<Person>& people) {
    WriteNamesFile(folder.path() / "NAMES.FIL", people);
    app->names.Unload();
    app->names.Touch();
  }

  void AllVsAll(BatchPath path = BatchPath::Direct, int workers = 0) {
    comparison::RunAllVsAll(*app, {path, &progress, workers});
  }
  void OneVsAll(BatchPath path = BatchPath::Direct, int workers = 0) {
    comparison::RunOneVsAll(*app, {path, &progress, workers});
  }

  std::vector<std::string> Page() const {
    const auto& r = app->shell.Report;
    return {r.PageLines.begin(), r.PageLines.begin() + r.PageLineCount};
  }

  // The pairs of the result list as "name 1 / name 2", in list order.
  std::vector<std::string> Pairs() const {
    std::vector<std::string> pairs;
    const auto& list = app->comparison.Results;
    for (int k = 0; k < list.ResultLineCount; ++k) {
      const std::string& line = list.ResultLines[static_cast<size_t>(k)];
      size_t and_ = line.find(" and ");
      std::string first = line.substr(2, line.find(" (") - 2);
      if (first.size() > and_ - 2) first = line.substr(2, and_ - 2);
      std::string second = line.substr(and_ + 5, line.find(" (", and_) - and_ - 5);
      pairs.push_back(first + " / " + second);
    }
    return pairs;
  }

  RecordingProgress progress;
};

// Three people for the order and the filters: two men born in 1960, a woman in 1962.
const std::vector<Person> kThree = {
    {"m Al", "05 Mar 1960", "10.30", "A", "5", "074.00", "40.43", ""},
    {"f Bea", "14 Jul 1962", "3.15", "P", "5", "074.00", "40.43", ""},
    {"m Cy", "22 Nov 1960", "8.00", "P", "6", "087.39", "41.51", ""},
};

TEST_F(BatchRunsTest, PairsComeInTheirOrderThroughTheSexesAndYearsFilters) {
  const struct {
    int ordered;
    const char* sexes;
    const char* years;
    std::vector<std::string> pairs;
  } cases[] = {
      {0, "All", "99", {"m Al / f Bea", "m Al / m Cy", "f Bea / m Cy"}},
      {1, "All", "99", {"m Al / f Bea", "m Al / m Cy", "f Bea / m Al", "f Bea / m Cy", "m Cy / m Al", "m Cy / f Bea"}},
      {0, "Same", "99", {"m Al / m Cy"}},
      {0, "Opposite", "99", {"m Al / f Bea", "f Bea / m Cy"}},
      {0, "All", "0", {"m Al / m Cy"}},
      {0, "All", "1", {"m Al / m Cy"}},
      {0, "All", "2", {"m Al / f Bea", "m Al / m Cy", "f Bea / m Cy"}},
  };
  UseNames(kThree);
  for (const auto& c : cases) {
    for (BatchPath path : kBothPaths) {
      RunSettings settings;
      settings.orderedPairs = c.ordered;
      settings.sexes = c.sexes;
      settings.years = c.years;
      Apply(*app, settings);
      AllVsAll(path);
      EXPECT_EQ(Pairs(), c.pairs) << c.ordered << " " << c.sexes << " " << c.years << ", " << PathName(path);
      EXPECT_EQ(app->comparison.Totals.BatchPairCount, static_cast<long>(c.pairs.size()));
    }
  }
}

// Slot 36 read both ways: any value but 0 gives All vs All both orders of every pair;
// any value but exactly 1 ends the Parameters window's All vs All with the sorted list
// (here at a threshold that no pair reaches, so that the list is its one line).
TEST_F(BatchRunsTest, AllVsAllOrdersThePairsUnlessSlot36Is0AndSortsThemUnlessItIs1) {
  const struct {
    float slot36;
    bool ordered;
    bool sorted;
  } cases[] = {{-1, true, true}, {0, false, true}, {0.5f, true, true},
               {1, true, false}, {2, true, true},  {17, true, true}};
  UseNames(kThree);
  for (const auto& c : cases) {
    for (BatchPath path : kBothPaths) {
      const std::string what = std::to_string(c.slot36) + ", " + PathName(path);
      RunSettings settings;
      settings.threshold = "1000";
      Apply(*app, settings);
      app->shell.OptionValues.Set(Slot::AllVsAllOrderedPairs, c.slot36);
      AllVsAll(path);
      EXPECT_EQ(Pairs().size(), c.ordered ? 6u : 3u) << what;
      search::RunParamsAllVsAll(*app, {path, &progress, 0});
      const std::vector<std::string> page = Page();
      const bool sortedShown =
          std::find(page.begin(), page.end(), comparison::kNoPairReachedTheThreshold) != page.end();
      EXPECT_EQ(sortedShown, c.sorted) << what;
    }
  }
}

TEST_F(BatchRunsTest, AllVsAllOverTwoPeopleShowsTheLineAndAveragesEqualToIt) {
  UseNames({kThree[0], kThree[1]});
  AllVsAll();
  EXPECT_TRUE(progress.calls.empty()) << "with two people the bar stays empty";
  std::vector<std::string> page = Page();
  ASSERT_EQ(page.size(), 8u);
  EXPECT_EQ(page[0], "");
  EXPECT_EQ(page[1], comparison::kAllVsAllHeader);
  EXPECT_EQ(page[2], "");
  EXPECT_EQ(page[3].substr(0, 37), "  m Al (05 Mar 1960, ) and f Bea (14 ");
  EXPECT_EQ(page[4], "");
  const std::string& line = app->comparison.Results.ResultLines[0];
  EXPECT_EQ(page[5], "  Average Harmony = " + line.substr(line.size() - 7));
  size_t product = line.find("(P*H = ") + 7;
  EXPECT_EQ(page[6].substr(0, 28), "  Average Power * Harmony = ");
  EXPECT_DOUBLE_EQ(common::LeadingNumber(page[6].substr(28)), common::LeadingNumber(line.substr(product)));
  EXPECT_EQ(page[7], "");
  EXPECT_EQ(app->shell.RunMode.BatchFullDetails, 1);
  EXPECT_EQ(app->shell.RunMode.BatchMode, 0);
  EXPECT_EQ(app->inputD1.chk2ndPerson.Value(), 0);
  EXPECT_EQ(app->inputD1.chk2ndPerson.Caption(), "2nd Person");
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_FALSE(app->progressWindow.IsLoaded());
}

TEST_F(BatchRunsTest, ProgressIsReportedForEveryCandidatePair) {
  UseNames({kThree[0], kThree[1], kThree[2], {"f Di", "01 Jan 1961", "1.00", "A", "5", "074.00", "40.43", ""}});
  RunSettings settings;
  settings.sexes = "Same";
  Apply(*app, settings);
  AllVsAll();
  EXPECT_EQ(progress.calls,
            (std::vector<std::pair<long, long>>{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {7, 6}}));
  progress.calls.clear();
  SelectName(*app, "f Bea");
  OneVsAll();
  EXPECT_EQ(progress.calls, (std::vector<std::pair<long, long>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(BatchRunsTest, OneVsAllWritesItsHeaderOnceAndEndsWithTheSortedList) {
  UseNames({{"m John Smith", "12 Jan 1970", "10.30", "A", "5", "074.00", "40.43", ""}, kThree[0], kThree[1]});
  app->shell.RunMode.BatchFullDetails = 1;
  SelectName(*app, "m John Smith");
  OneVsAll();
  std::vector<std::string> page = Page();
  ASSERT_EQ(page.size(), 9u);
  EXPECT_EQ(page[0], "");
  EXPECT_EQ(page[1], "  m,John,12 Jan 1970,, ,vs All,birthdate,Power,Harmony,Power times Harmony");
  EXPECT_EQ(page[2].substr(0, 15), "  m John and m ");
  EXPECT_EQ(page[3].substr(0, 15), "  m John and f ");
  EXPECT_EQ(page[4], "");
  EXPECT_EQ(page[5], "");
  const auto& list = app->comparison.Results;
  EXPECT_EQ(list.ResultLineCount, 1) << "the index of the last line";
  EXPECT_EQ(page[6], list.ResultLines[0]);
  EXPECT_EQ(page[7], list.ResultLines[1]);
  EXPECT_GE(common::LeadingNumber(page[6].substr(page[6].size() - 7)),
            common::LeadingNumber(page[7].substr(page[7].size() - 7)));
  EXPECT_EQ(page[8], "");
  EXPECT_EQ(app->shell.RunMode.BatchFullDetails, 0);
}

TEST_F(BatchRunsTest, OneVsAllWithNothingSelectedDoesNothing) {
  UseNames(kThree);
  app->inputD.Show();
  shell::AppendReportLine(*app, "kept");
  OneVsAll();
  EXPECT_TRUE(app->inputD.IsShown());
  EXPECT_EQ(app->shell.Report.DataLineCount, 1);
  EXPECT_TRUE(progress.calls.empty());
}

// A person the checks of both windows refuse (latitude minutes 75), a person above the
// polar circle, one beyond the pole, and one born on a day that the change of calendars
// left out (the only date a names file can hold that names no day: the reading refuses
// 31 February).
const Person kMinutes75{"f Rosa Lind", "11 Dec 1965", "9.20", "P", "5", "074.00", "40.75", ""};
const Person kPolar{"f Ingrid Solvang", "21 Mar 1961", "0.15", "A", "-1", "-018.57", "69.40", ""};
const Person kNadiaBeyondThePole{"f Nadia Pole", "02 Feb 1970", "4.10", "P", "0", "010.00", "95.00", ""};
const Person kGretaLeftOutDay{"f Greta Change", "10 Oct 1582", "1.00", "P", "-1", "-012.29", "41.54", ""};
const Person kAfter2099{"f Zoe Late", "14 Jul 2100", "3.15", "P", "5", "074.00", "40.43", ""};
const Person kBefore1800{"m Old Era", "05 Mar 1750", "10.30", "A", "5", "074.00", "40.43", ""};

TEST_F(BatchRunsTest, APairTheDriverRefusesIsSkippedWithoutABoxAndNamedOnThePage) {
  const struct {
    std::vector<Person> people;
    int ordered;
    std::vector<std::string> pairs;
    std::string note;
    bool morinus = false;  // Morinus houses, which have no polar rule
  } cases[] = {
      {{kMinutes75, kThree[0], kThree[1]}, 0, {"m Al / f Bea"},
       "  2 pairs skipped; the first: f Rosa Lind and m Al (Error in natal input data section)."},
      {{kMinutes75, kThree[0], kThree[1]}, 1, {"m Al / f Bea", "f Bea / m Al"},
       "  4 pairs skipped; the first: f Rosa Lind and m Al (Error in natal input data section)."},
      {{kThree[0], kMinutes75, kThree[1]}, 0, {"m Al / f Bea"},
       "  2 pairs skipped; the first: m Al and f Rosa Lind (Error in diurnal input data section)."},
      {{kThree[0], kNadiaBeyondThePole, kThree[1]}, 1, {"m Al / f Bea", "f Bea / m Al"},
       "  4 pairs skipped; the first: m Al and f Nadia Pole (Error in diurnal input data section).", true},
      {{kThree[0], kGretaLeftOutDay, kThree[1]}, 1, {"m Al / f Bea", "f Bea / m Al"},
       "  4 pairs skipped; the first: m Al and f Greta Change (Error in diurnal input data section)."},
      {{kThree[0], kPolar, kThree[1]}, 1, {"m Al / f Bea", "f Bea / m Al"},
       "  4 pairs skipped; the first: m Al and f Ingrid Solvang (Your latitude is too high)."},
      // Born after the checks' last date: refused as person 1 and as person 2.
      {{kThree[0], kAfter2099, kThree[1]}, 0, {"m Al / f Bea"},
       "  2 pairs skipped; the first: m Al and f Zoe Late (after 31 December 2099, the last date the input checks "
       "accept)."},
      // Born before the ephemeris files begin: the library refuses the chart, and the
      // plain text about the files is the reason, without the folders it looked in.
      {{kBefore1800, kThree[0], kThree[1]}, 0, {"m Al / f Bea"},
       "  2 pairs skipped; the first: m Old Era and m Al (This date lies outside the installed ephemeris files "
       "(Debian's files cover 1 January 1800 01:20 UT to 31 December 2399 23:51 UT))."},
  };
  for (const auto& c : cases) {
    for (BatchPath path : kBothPaths) {
      UseNames(c.people);
      RunSettings settings;
      settings.orderedPairs = c.ordered;
      settings.years = "999";
      Apply(*app, settings);
      app->mainWindow.mnuHouseMorinus.SetChecked(c.morinus);
      AllVsAll(path);
      EXPECT_EQ(Pairs(), c.pairs) << PathName(path);
      std::vector<std::string> page = Page();
      ASSERT_GE(page.size(), 3 + c.pairs.size() + 1);
      EXPECT_EQ(page[3 + c.pairs.size()], c.note) << PathName(path);
      EXPECT_EQ(app->comparison.Totals.BatchPairCount, static_cast<long>(c.pairs.size()));
    }
  }
}

TEST_F(BatchRunsTest, OneVsAllWhosePersonOneIsRefusedEndsAtOnce) {
  for (BatchPath path : kBothPaths) {
    UseNames({kThree[0], kPolar, kThree[1]});
    SelectName(*app, "f Ingrid Solvang");
    OneVsAll(path);
    EXPECT_EQ(Page(), (std::vector<std::string>{"", "  f Ingrid Solvang cannot be computed; no pair was compared.", ""}))
        << PathName(path);
    EXPECT_EQ(app->comparison.Results.ResultLineCount, 0);
  }
}

TEST_F(BatchRunsTest, InOneVsAllASkippedPairWritesNoHeader) {
  for (BatchPath path : kBothPaths) {
    UseNames({kThree[0], kPolar, kThree[1]});
    SelectName(*app, "m Al");
    OneVsAll(path);
    std::vector<std::string> page = Page();
    ASSERT_EQ(page.size(), 8u) << PathName(path);
    EXPECT_EQ(page[1].substr(0, 12), "  m,Al,05 Ma");
    EXPECT_EQ(page[2].substr(0, 15), "  m Al and f Be");
    EXPECT_EQ(page[3], "  1 pair skipped; the first: m Al and f Ingrid Solvang (Your latitude is too high).");
    EXPECT_EQ(page[6], app->comparison.Results.ResultLines[0]);
  }
}

TEST_F(BatchRunsTest, AllVsAllWithNoPairSaysWhyWithoutABox) {
  const struct {
    std::vector<Person> people;
    const char* sexes;
    const char* line;
  } cases[] = {{{kThree[0], kThree[1]}, "Same", comparison::kNoPairPassedTheFilters},
               {{kThree[0]}, "All", comparison::kFewerThanTwoPeople},
               {{}, "All", comparison::kFewerThanTwoPeople}};
  for (const auto& c : cases) {
    for (BatchPath path : kBothPaths) {
      app->mainWindow.mnuInputData.SetVisible(false);
      UseNames(c.people);
      RunSettings settings;
      settings.sexes = c.sexes;
      Apply(*app, settings);
      AllVsAll(path);
      EXPECT_EQ(Page(), (std::vector<std::string>{"", comparison::kAllVsAllHeader, "", c.line, ""}))
          << c.people.size() << " " << PathName(path);
      EXPECT_TRUE(app->dataWindow.IsShown());
      EXPECT_TRUE(app->mainWindow.mnuInputData.Visible()) << "the way back to the input windows";
    }
  }
  EXPECT_EQ(std::string(comparison::kFewerThanTwoPeople),
            "  The names file holds fewer than two people: there is no pair to compare.");
}

// Every pair run that ends with nothing to list says so on its page, under its own
// heading, the same on both paths: no pair through the filters (no other person born
// in f Bea's year, Sexes that no pair passes), and a sorted list of which no line
// reaches the threshold.
TEST_F(BatchRunsTest, RunsThatListNothingSaySoOnBothPaths) {
  enum class Run { OneVsAll, SearchAllVsAll, SearchOneVsAll };
  const struct {
    const char* what;
    Run run;
    std::vector<Person> people;
    RunSettings settings;
    std::vector<std::string> page;  // its last lines
  } cases[] = {
      {"One vs All, no pair within the years", Run::OneVsAll, kThree, {0, 0, 0, "All", "0"},
       {"", comparison::kNoPairPassedTheFilters, ""}},
      {"One vs All, no pair of the same sex", Run::OneVsAll, kThree, {0, 0, 0, "Same"},
       {"", comparison::kNoPairPassedTheFilters, ""}},
      {"One vs All, no pair at the threshold", Run::OneVsAll, kThree, {0, 0, 0, "All", "99", "1000"},
       {"", "", comparison::kNoPairReachedTheThreshold, ""}},
      {"Parameters, All vs All, no pair of opposite sexes", Run::SearchAllVsAll, {kThree[0], kThree[2]},
       {0, 0, 0, "Opposite"}, {"", comparison::kNoPairPassedTheFilters, ""}},
      {"Parameters, All vs All, one person", Run::SearchAllVsAll, {kThree[0]}, {},
       {comparison::kFewerThanTwoPeople, ""}},
      {"Parameters, All vs All, no pair at the threshold", Run::SearchAllVsAll, kThree, {0, 0, 0, "All", "99", "1000"},
       {"", comparison::kNoPairReachedTheThreshold, ""}},
      {"Parameters, One vs All, no pair of the same sex", Run::SearchOneVsAll, kThree, {0, 0, 0, "Same"},
       {"", comparison::kNoPairPassedTheFilters, ""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> pages[2];
    for (BatchPath path : kBothPaths) {
      UseNames(c.people);
      Apply(*app, c.settings);
      SelectName(*app, "f Bea");
      const comparison::BatchRunOptions options{path, &progress, 0};
      switch (c.run) {
        case Run::OneVsAll: comparison::RunOneVsAll(*app, options); break;
        case Run::SearchAllVsAll: search::RunParamsAllVsAll(*app, options); break;
        case Run::SearchOneVsAll: search::RunParamsOneVsAll(*app, options); break;
      }
      ASSERT_TRUE(platform.ScriptDone()) << c.what;
      EXPECT_TRUE(app->dataWindow.IsShown()) << c.what;
      pages[path == BatchPath::Direct ? 0 : 1] = Page();
    }
    EXPECT_EQ(pages[0], pages[1]) << c.what << ": the two paths";
    const std::vector<std::string>& page = pages[0];
    ASSERT_GE(page.size(), c.page.size()) << c.what;
    EXPECT_EQ(std::vector<std::string>(page.end() - static_cast<std::ptrdiff_t>(c.page.size()), page.end()), c.page)
        << c.what;
    if (c.page.front().empty() && c.page[1] == comparison::kNoPairPassedTheFilters) {
      EXPECT_EQ(page.size(), c.page.size()) << c.what << ": the heading, the line and the page's blank line";
    }
  }
}

TEST_F(BatchRunsTest, OneVsAllRefusesAFileOfOnePersonAndANameNotInTheFile) {
  for (BatchPath path : kBothPaths) {
    UseNames({kThree[0]});
    SelectName(*app, "m Al");
    platform.ExpectMessage(comparison::kOneVsAllNeedsTwoPeople);
    OneVsAll(path);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().title, "Error!");
    EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Critical);
    EXPECT_TRUE(app->mainWindow.mnuInputData.Visible());
    EXPECT_FALSE(app->progressWindow.IsLoaded());
  }

  UseNames(kThree);
  SelectName(*app, "m Cy");
  app->people.NameRecords.NamesFileNames[2] = "m Cy Renamed";
  app->inputD.Show();
  platform.ExpectMessage(comparison::kSelectedNameNotInFile);
  OneVsAll();
  EXPECT_TRUE(app->inputD.IsShown()) << "refused before the run starts";
  EXPECT_TRUE(progress.calls.empty());
}

TEST_F(BatchRunsTest, ARecordWhoseDateCannotBeReadTakesTheErrorPath) {
  const Person bad{"m Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
  const std::string record = "\r\nRecord 3 of NAMES.FIL: m Bad Date,31 Xyz 19x,5.00,A,5,074.00,40.43,";
  for (BatchPath path : kBothPaths) {
    UseNames({kThree[0], kThree[1], bad});
    platform.ExpectMessage(comparison::kAllVsAllErrorMessage + record);
    AllVsAll(path);
    EXPECT_EQ(Pairs(), (std::vector<std::string>{"m Al / f Bea"})) << PathName(path);
    EXPECT_EQ(app->inputD.txtName.Text(), "m Al") << "the loading stopped at the bad record";
    EXPECT_FALSE(app->progressWindow.IsLoaded());

    SelectName(*app, "m Al");
    platform.ExpectMessage(comparison::kOneVsAllErrorMessage + record);
    OneVsAll(path);
    EXPECT_EQ(platform.messages.back().title, "Error!");
    EXPECT_TRUE(app->mainWindow.mnuInputData.Visible());
    EXPECT_EQ(app->shell.RunMode.BatchMode, 0);
  }
}

// The record the runs could not read is named in the error box, on a line of its own:
// its number from 1, the file's name and its fields as read, cut to 80 characters.
TEST_F(BatchRunsTest, TheErrorBoxNamesTheRecordThatCouldNotBeRead) {
  const Person badLine{"M Bad Line", "31 Xyz 19x0", "6.55", "P", "-1", "003.41", "40.24", ""};
  const Person longLine{"m Bartholomew Alexander Fitzwilliam-Montgomery", "31 Xyz 19x", "5.00", "A",
                        "5",  "074.00", "40.43", "bartholomew.fitzwilliam@example.org"};
  const struct {
    const char* what;
    std::vector<Person> people;
    const char* record;
  } cases[] = {
      {"the first record", {badLine, kThree[0], kThree[1]},
       "Record 1 of NAMES.FIL: M Bad Line,31 Xyz 19x0,6.55,P,-1,003.41,40.24,"},
      {"the last record", {kThree[0], kThree[1], badLine},
       "Record 3 of NAMES.FIL: M Bad Line,31 Xyz 19x0,6.55,P,-1,003.41,40.24,"},
      {"a record longer than 80 characters", {kThree[0], longLine},
       "Record 2 of NAMES.FIL: m Bartholomew Alexander Fitzwilliam-Montgomery,31 Xyz 19x,5.00,A,5,074.00,40...."},
  };
  EXPECT_EQ(std::string_view(cases[2].record).substr(23).size(), 80u);
  for (const auto& c : cases) {
    for (BatchPath path : kBothPaths) {
      const std::string what = std::string(c.what) + ", " + PathName(path);
      UseNames(c.people);
      platform.ExpectMessage(std::string(comparison::kAllVsAllErrorMessage) + "\r\n" + c.record);
      AllVsAll(path);
      ASSERT_TRUE(platform.ScriptDone()) << what;
      EXPECT_EQ(platform.messages.back().title, "Error!");

      SelectName(*app, "m Al");
      platform.ExpectMessage(std::string(comparison::kOneVsAllErrorMessage) + "\r\n" + c.record);
      OneVsAll(path);
      ASSERT_TRUE(platform.ScriptDone()) << what;
    }
  }
}

TEST_F(BatchRunsTest, APairWithARecordThatCannotBeReadLeavesTheWindowsAsThePairBeforeLeftThem) {
  // Opposite sexes: Al and Bea are compared, Al and the bad record are passed over, and
  // the run stops at Bea and the bad record, without loading Bea into the natal window.
  const Person bad{"m Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
  for (BatchPath path : kBothPaths) {
    UseNames({kThree[0], kThree[1], bad});
    app->params.optOpposite.SetValue(true);
    platform.ExpectMessage(std::string(comparison::kAllVsAllErrorMessage) +
                           "\r\nRecord 3 of NAMES.FIL: m Bad Date,31 Xyz 19x,5.00,A,5,074.00,40.43,");
    AllVsAll(path);
    EXPECT_EQ(Pairs(), (std::vector<std::string>{"m Al / f Bea"})) << PathName(path);
    EXPECT_EQ(app->inputD.txtName.Text(), "m Al") << PathName(path);
    EXPECT_EQ(app->inputD.txtYear.Text(), "1960") << PathName(path);
    EXPECT_EQ(app->people.SecondPersonName, "f Bea") << PathName(path);
    EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "1962") << PathName(path);
    EXPECT_EQ(app->inputD1.txtDiurnalHour.Text(), "3") << PathName(path);
    EXPECT_TRUE(app->inputD1.optDiurnalPM.Value()) << PathName(path);
  }
}

// A failure that is no record's fault: a progress report that cannot be made (as a
// full memory would), and a worker's failure in a search's pass over a pair.
class FailingProgress : public shell::ProgressSink {
 public:
  void Report(long, long) override {
    if (++reports_ == 2) throw std::bad_alloc();
  }

 private:
  int reports_ = 0;
};

class FailingPass : public comparison::PairPass {
 public:
  void PassOnCharts(App&) override { throw std::runtime_error("The pass failed."); }
  Judge MakeJudge(App&) override {
    return [](const comparison::BatchPair&, const comparison::ScoredPair&) -> comparison::JudgedPass {
      throw std::runtime_error("The pass failed.");
    };
  }
  void KeepPass(App&, comparison::JudgedPass&&) override {}
  void AfterLastPass(App&) override {}
};

TEST_F(BatchRunsTest, AFailureThatIsNoRecordsShowsItsOwnTextAndCleansUp) {
  enum class Run { AllVsAll, OneVsAll, SearchAllVsAll, SearchOneVsAll };
  const struct {
    Run run;
    const char* text;
  } cases[] = {{Run::AllVsAll, "std::bad_alloc"},
               {Run::OneVsAll, "std::bad_alloc"},
               {Run::SearchAllVsAll, "The pass failed."},
               {Run::SearchOneVsAll, "The pass failed."}};
  UseNames(kThree);
  for (const auto& c : cases) {
    for (BatchPath path : kBothPaths) {
      for (int workers : {1, 8}) {
        if (path == BatchPath::ThroughInputWindows && workers > 1) continue;
        app->mainWindow.mnuInputData.SetVisible(false);
        SelectName(*app, "m Al");
        FailingProgress failing;
        FailingPass pass;
        const comparison::BatchRunOptions options{path, &failing, workers};
        platform.ExpectMessage(c.text);
        switch (c.run) {
          case Run::AllVsAll: comparison::RunAllVsAll(*app, options); break;
          case Run::OneVsAll: comparison::RunOneVsAll(*app, options); break;
          case Run::SearchAllVsAll: comparison::RunPairSearchAllVsAll(*app, pass, {path, nullptr, workers}); break;
          case Run::SearchOneVsAll: comparison::RunPairSearchOneVsAll(*app, pass, {path, nullptr, workers}); break;
        }
        const std::string what = std::string(c.text) + ", " + PathName(path) + ", " + std::to_string(workers);
        ASSERT_TRUE(platform.ScriptDone()) << what;
        EXPECT_EQ(platform.messages.back().title, "Error!") << what;
        EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Critical) << what;
        EXPECT_FALSE(app->progressWindow.IsLoaded()) << what;
        EXPECT_EQ(app->shell.RunMode.BatchMode, 0) << what;
        EXPECT_EQ(app->inputD1.chk2ndPerson.Value(), 0) << what;
        EXPECT_TRUE(app->mainWindow.mnuInputData.Visible()) << what;
      }
    }
  }
}

// An ending that itself fails (here the error box, which fails once it is answered)
// leaves the run with its exception, and the run still cleans up: the pointer, the
// Input menu and the "2nd Person" box as after every run.
TEST_F(BatchRunsTest, AnEndingThatFailsStillCleansUp) {
  UseNames(kThree);
  for (BatchPath path : kBothPaths) {
    for (bool allVsAll : {true, false}) {
      const std::string what = std::string(PathName(path)) + (allVsAll ? ", All vs All" : ", One vs All");
      app->mainWindow.mnuInputData.SetVisible(false);
      app->inputD1.chk2ndPerson.SetValue(1);
      SelectName(*app, "m Al");
      FailingProgress failing;
      const comparison::BatchRunOptions options{path, &failing, 1};
      platform.ExpectMessage("std::bad_alloc");
      platform.afterMessageBox = [this] {
        platform.afterMessageBox = nullptr;
        throw std::runtime_error("The box failed.");
      };
      EXPECT_THROW(allVsAll ? comparison::RunAllVsAll(*app, options) : comparison::RunOneVsAll(*app, options),
                   std::runtime_error)
          << what;
      ASSERT_TRUE(platform.ScriptDone()) << what;
      EXPECT_FALSE(app->progressWindow.IsLoaded()) << what;
      EXPECT_EQ(app->shell.RunMode.BatchMode, 0) << what;
      EXPECT_EQ(app->inputD1.chk2ndPerson.Value(), 0) << what;
      EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default) << what;
      EXPECT_TRUE(app->mainWindow.mnuInputData.Visible()) << what;
    }
  }
}

// A search's pass that notes what stood when the direct path replayed the last passed
// pair at the run's end (its finish), and can fail there.
class WatchingPass : public comparison::PairPass {
 public:
  WatchingPass(const ui::ScriptedPlatform& platform, bool failAtTheEnd)
      : platform_(platform), failAtTheEnd_(failAtTheEnd) {}
  void PassOnCharts(App&) override {}
  Judge MakeJudge(App&) override {
    return [](const comparison::BatchPair&, const comparison::ScoredPair&) { return comparison::JudgedPass{}; };
  }
  void KeepPass(App&, comparison::JudgedPass&&) override {}
  void AfterLastPass(App& app) override {
    ++ends;
    pageShown = app.dataWindow.IsShown();
    boxes = platform_.messages.size();
    if (failAtTheEnd_) throw std::runtime_error("The pass failed at its end.");
  }

  int ends = 0;
  bool pageShown = false;
  std::size_t boxes = 0;

 private:
  const ui::ScriptedPlatform& platform_;
  bool failAtTheEnd_;
};

// However its pairs end (after the last one, at a record that cannot be read, in a
// failure of the end's own replay), the direct path finishes once, before the page or
// the error box, and the run cleans up.
TEST_F(BatchRunsTest, TheDirectPathFinishesOnceBeforeEveryEnding) {
  const Person bad{"m Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
  const std::string record = "\r\nRecord 3 of NAMES.FIL: m Bad Date,31 Xyz 19x,5.00,A,5,074.00,40.43,";
  enum class Ending { AfterTheLastPair, UnreadRecord, FailedFinish };
  const struct {
    const char* name;
    Ending ending;
    std::vector<Person> people;
    std::string allVsAllBox, oneVsAllBox;  // none when the run ends with its page
  } cases[] = {
      {"after the last pair", Ending::AfterTheLastPair, kThree, "", ""},
      {"a record that cannot be read", Ending::UnreadRecord, {kThree[0], kThree[1], bad}, comparison::kAllVsAllErrorMessage + record,
       comparison::kOneVsAllErrorMessage + record},
      {"a failed finish", Ending::FailedFinish, kThree, "The pass failed at its end.", "The pass failed at its end."},
  };
  for (const auto& c : cases) {
    for (bool allVsAll : {true, false}) {
      for (int workers : {1, 8}) {
        const std::string what = std::string(c.name) + (allVsAll ? ", All vs All, " : ", One vs All, ") +
                                 std::to_string(workers) + " workers";
        UseNames(c.people);
        SelectName(*app, "m Al");
        app->dataWindow.Hide();
        const std::string& box = allVsAll ? c.allVsAllBox : c.oneVsAllBox;
        if (!box.empty()) platform.ExpectMessage(box);
        const std::size_t boxesBefore = platform.messages.size();
        WatchingPass pass(platform, c.ending == Ending::FailedFinish);
        const comparison::BatchRunOptions options{BatchPath::Direct, nullptr, workers};
        if (allVsAll) {
          comparison::RunPairSearchAllVsAll(*app, pass, options);
        } else {
          comparison::RunPairSearchOneVsAll(*app, pass, options);
        }
        ASSERT_TRUE(platform.ScriptDone()) << what;
        EXPECT_EQ(pass.ends, 1) << what;
        EXPECT_FALSE(pass.pageShown) << what;
        EXPECT_EQ(pass.boxes, boxesBefore) << what;
        if (box.empty()) {
          EXPECT_TRUE(app->dataWindow.IsShown()) << what;
        } else {
          EXPECT_EQ(platform.messages.back().title, "Error!") << what;
        }
        EXPECT_FALSE(app->progressWindow.IsLoaded()) << what;
        EXPECT_EQ(app->shell.RunMode.BatchMode, 0) << what;
        EXPECT_EQ(app->shell.RunMode.BatchFullDetails, 0) << what;
        EXPECT_EQ(app->inputD1.chk2ndPerson.Value(), 0) << what;
      }
    }
  }
}

// A search's pass over the pair in the chart slots compares in batch mode: the pair
// run holds that flag for its whole length, and puts it back at its end.
class BatchModeWatchingPass : public comparison::PairPass {
 public:
  void PassOnCharts(App& app) override { seen.push_back(app.shell.RunMode.BatchMode); }
  Judge MakeJudge(App&) override {
    return [](const comparison::BatchPair&, const comparison::ScoredPair&) { return comparison::JudgedPass{}; };
  }
  void KeepPass(App&, comparison::JudgedPass&&) override {}
  void AfterLastPass(App&) override {}

  std::vector<int> seen;
};

TEST_F(BatchRunsTest, ASearchsPassOnTheChartsRunsInBatchMode) {
  UseNames(kThree);
  BatchModeWatchingPass pass;
  comparison::RunPairSearchAllVsAll(*app, pass, {BatchPath::ThroughInputWindows, nullptr, 1});
  EXPECT_EQ(pass.seen, std::vector<int>(3, 1)) << "one pass a pair, each in batch mode";
  EXPECT_EQ(app->shell.RunMode.BatchMode, 0);
}

// A names window run that fails on a record has left the windows with the last pair
// before its box, and keeps the BatchFullDetails it set (All vs All 1, One vs All 0).
TEST_F(BatchRunsTest, ARunThatFailsShowsItsBoxOverTheLastPairAndKeepsItsFullDetails) {
  const Person bad{"m Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
  const std::string record = "\r\nRecord 3 of NAMES.FIL: m Bad Date,31 Xyz 19x,5.00,A,5,074.00,40.43,";
  for (BatchPath path : kBothPaths) {
    for (bool allVsAll : {true, false}) {
      const std::string what = std::string(PathName(path)) + (allVsAll ? ", All vs All" : ", One vs All");
      UseNames({kThree[0], kThree[1], bad});
      SelectName(*app, "m Al");
      app->shell.RunMode.BatchFullDetails = allVsAll ? 0 : 1;
      platform.ExpectMessage((allVsAll ? comparison::kAllVsAllErrorMessage : comparison::kOneVsAllErrorMessage) +
                             record);
      std::string natalAtTheBox, secondAtTheBox;
      platform.afterMessageBox = [&] {
        natalAtTheBox = app->inputD.txtName.Text();
        secondAtTheBox = app->people.SecondPersonName;
      };
      allVsAll ? AllVsAll(path) : OneVsAll(path);
      platform.afterMessageBox = nullptr;
      ASSERT_TRUE(platform.ScriptDone()) << what;
      EXPECT_EQ(natalAtTheBox, "m Al") << what;
      EXPECT_EQ(secondAtTheBox, "f Bea") << what;
      EXPECT_EQ(app->shell.RunMode.BatchFullDetails, allVsAll ? 1 : 0) << what;
      EXPECT_EQ(app->shell.RunMode.BatchMode, 0) << what;
    }
  }
}

TEST_F(BatchRunsTest, TheNamesWindowButtonsStartTheRuns) {
  UseNames(kThree);
  EXPECT_TRUE(app->names.Batch.Enabled());
  EXPECT_TRUE(app->names.Batch1.Enabled());
  app->names.Batch.Press();
  EXPECT_EQ(app->comparison.Results.ResultLineCount, 3);
  SelectName(*app, "f Bea");
  app->names.Batch1.Press();
  EXPECT_EQ(app->comparison.Results.ResultLineCount, 1) << "two lines, sorted";
}

// Two people of one name, born two hours apart, as the first and the last record; the
// sorted list shows them as rows 2 and 3. One vs All takes the selected row's own
// record as person 1, whose pairs then follow the file's order past it; All vs All
// pairs both.
TEST_F(BatchRunsTest, OneVsAllFromEitherRowOfOneNameTakesThatRowsRecord) {
  const Person early{"M Arthur Penwell", "14 Feb 1902", "7.45", "A", "0", "000.10", "51.30", ""};
  const Person late{"M Arthur Penwell", "14 Feb 1902", "9.45", "A", "0", "000.10", "51.30", ""};
  const struct {
    int row;
    std::vector<std::string> pairs;  // the start of each pair line, in page order
  } cases[] = {
      {2, {"  M Arthur and m Al ", "  M Arthur and f Bea ", "  M Arthur and M Arthur "}},
      {3, {"  M Arthur and M Arthur ", "  M Arthur and m Al ", "  M Arthur and f Bea "}},
  };
  for (BatchPath path : kBothPaths) {
    for (const auto& c : cases) {
      UseNames({early, kThree[0], kThree[1], late});
      ASSERT_EQ(app->names.NamesOnFile.List(c.row), "M Arthur Penwell");
      app->names.NamesOnFile.UserClick(c.row);
      OneVsAll(path);
      std::vector<std::string> page = Page();
      ASSERT_GE(page.size(), 5u) << c.row << ", " << PathName(path);
      for (size_t k = 0; k < c.pairs.size(); ++k) {
        EXPECT_EQ(page[k + 2].substr(0, c.pairs[k].size()), c.pairs[k])
            << "row " << c.row << ", pair " << k << ", " << PathName(path);
      }
    }
    UseNames({early, kThree[0], kThree[1], late});
    AllVsAll(path);
    EXPECT_EQ(Pairs(), (std::vector<std::string>{"M Arthur / m Al", "M Arthur / f Bea", "M Arthur / M Arthur",
                                                 "m Al / f Bea", "m Al / M Arthur", "f Bea / M Arthur"}))
        << PathName(path);
  }
}

// Every pair run reads the names window's years box before it starts: a text that is
// no number starts nothing and one box says so; an empty box is 0 (the two men born
// in 1960 only), blanks before a number are read past.
TEST_F(BatchRunsTest, AYearsBoxThatHoldsNoNumberStartsNoPairRun) {
  UseNames(kThree);
  search::ParamsWindow& params = app->params;
  params.Touch();
  const struct {
    const char* name;
    std::function<void(comparison::BatchRunOptions)> start;
    bool oneVsAll;
  } runs[] = {
      {"All vs All", [this](comparison::BatchRunOptions o) { comparison::RunAllVsAll(*app, o); }, false},
      {"One vs All", [this](comparison::BatchRunOptions o) { comparison::RunOneVsAll(*app, o); }, true},
      {"Parameters, All vs All", [this](comparison::BatchRunOptions o) { search::RunParamsAllVsAll(*app, o); },
       false},
      {"Parameters, One vs All", [this](comparison::BatchRunOptions o) { search::RunParamsOneVsAll(*app, o); },
       true},
  };
  const struct {
    const char* years;
    const char* box;  // what the box says; none: the run runs
    long pairsAllVsAll;
    long pairsOneVsAll;  // m Al with the others
  } cases[] = {
      {"abc", "\"abc\" in Yrs difference is not a number of years.", 0, 0},
      {"5x", "\"5x\" in Yrs difference is not a number of years.", 0, 0},
      {"", nullptr, 1, 1},
      {" 5", nullptr, 3, 2},
  };
  for (const auto& run : runs) {
    for (const auto& c : cases) {
      const std::string what = std::string(run.name) + " with \"" + c.years + "\"";
      SCOPED_TRACE(what);
      shell::InputCommand(*app);
      SelectName(*app, "m Al");
      shell::AppendReportLine(*app, "kept");
      app->names.Text2.SetText("");
      app->names.Text2.UserTypes(c.years);
      ASSERT_EQ(app->names.Text2.Text(), c.years) << "the box takes any character";
      progress.calls.clear();
      const std::size_t boxes = platform.messages.size();
      comparison::PairRunCounts counts;
      counts.fromWorkers = -1;  // the run's start clears it
      if (c.box != nullptr) platform.ExpectMessage(c.box);
      run.start({BatchPath::Direct, &progress, 0, &counts});
      ASSERT_TRUE(platform.ScriptDone());
      if (c.box != nullptr) {
        ASSERT_EQ(platform.messages.size(), boxes + 1);
        EXPECT_EQ(platform.messages.back().title, "Warning!");
        EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(counts.fromWorkers, -1) << "the run started";
        EXPECT_TRUE(app->names.IsShown());
        EXPECT_TRUE(app->inputD.IsShown());
        EXPECT_EQ(app->shell.Report.DataLineCount, 1) << "the report was emptied";
        EXPECT_TRUE(progress.calls.empty());
        EXPECT_EQ(app->names.Text2.Text(), c.years) << "the box keeps what it holds";
      } else {
        EXPECT_EQ(platform.messages.size(), boxes);
        EXPECT_EQ(counts.fromWorkers + counts.onProgramThread, run.oneVsAll ? c.pairsOneVsAll : c.pairsAllVsAll);
      }
      EXPECT_EQ(app->shell.RunMode.BatchMode, 0);
    }
  }
}

// People for the limits: alternately men and women, born in 1960 or 1962 (or, every
// fifth, 1975, which a years filter of 10 leaves out).
std::vector<Person> ManyPeople(int count, std::vector<std::string>& names) {
  names.clear();
  for (int k = 0; k < count; ++k) names.push_back((k % 2 == 0 ? "m P" : "f P") + std::to_string(k));
  std::vector<Person> people;
  for (int k = 0; k < count; ++k) {
    const char* date = k % 5 == 4 ? "02 Feb 1975" : (k % 3 == 0 ? "05 Mar 1960" : "14 Jul 1962");
    people.push_back({names[static_cast<size_t>(k)].c_str(), date, "10.30", "A", "5", "074.00", "40.43", ""});
  }
  return people;
}

// The limits on 1, 2 and 8 workers: the pairs the workers scored past the limit are
// never kept.
class BatchRunsAtTheLimit : public BatchRunsTest, public ::testing::WithParamInterface<int> {
 protected:
  // The run ends with one information box, once the page with the full line is shown
  // and the run is over.
  void ExpectTheReportFullBox() {
    platform.ExpectMessage();
    platform.afterMessageBox = [this] {
      const ui::MessageBoxRequest& box = platform.messages.back();
      EXPECT_EQ(box.title, "Information");
      EXPECT_EQ(box.icon, ui::MsgIcon::Information);
      EXPECT_TRUE(box.text.starts_with("The report is full: ")) << box.text;
      EXPECT_TRUE(app->dataWindow.RichText1.Text().ends_with("  " + box.text + "\r\n\r\n\r\n"))
          << "the page with the line was shown first";
      EXPECT_FALSE(app->progressWindow.IsLoaded());
      EXPECT_EQ(app->shell.RunMode.BatchMode, 0);
    };
  }
};

TEST_P(BatchRunsAtTheLimit, AtAFullReportAllVsAllEndsWithTheAveragesAndSaysHowManyPairs) {
  // 225 people in ordered pairs: 50,400 candidate pairs, 34,200 of them within 10
  // years, more lines than a buffer holds.
  std::vector<std::string> names;
  UseNames(ManyPeople(225, names));
  RunSettings settings;
  settings.orderedPairs = 1;
  settings.years = "10";
  Apply(*app, settings);
  ExpectTheReportFullBox();
  AllVsAll(BatchPath::Direct, GetParam());
  ASSERT_TRUE(platform.ScriptDone());
  const auto& report = app->shell.Report;
  const int k = app->comparison.Results.ResultLineCount;
  EXPECT_EQ(app->comparison.Totals.BatchPairCount, k);
  EXPECT_GT(k, common::kMaxReportLines - 20);
  EXPECT_EQ(report.DataLineCount, report.PageLineCount);
  std::vector<std::string> page = Page();
  ASSERT_EQ(page.size(), 3u + static_cast<size_t>(k) + 5) << "header, pairs, blank, averages, the full line, blank";
  const comparison::BatchTotals& t = app->comparison.Totals;
  EXPECT_EQ(page[page.size() - 4],
            "  Average Harmony = " +
                chart::PadSignedTo4(common::FormatNumber(t.BatchHarmonySum / t.BatchPairCount, "#0.00")));
  EXPECT_TRUE(page[page.size() - 3].starts_with("  Average Power * Harmony = "));
  EXPECT_EQ(page[page.size() - 2], "  The report is full: " + std::to_string(k) + " of 34200 pairs were compared.");
  EXPECT_EQ(page.back(), "");
  EXPECT_EQ(platform.messages.back().text, page[page.size() - 2].substr(2));
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_FALSE(app->progressWindow.IsLoaded());
  EXPECT_EQ(ReadFileBytes(folder.path() / "REPORTS" / "LASTPAGE.TXT").substr(0, 2), "\r\n");
}

TEST_P(BatchRunsAtTheLimit, AtAFullReportOneVsAllEndsWithTheSortedListAndSaysHowManyPairs) {
  // Each pair takes a page line and a line of the sorted list: 16,400 people fill a buffer.
  std::vector<std::string> names;
  UseNames(ManyPeople(16400, names));
  Apply(*app, RunSettings{});
  SelectName(*app, "m P0");
  ExpectTheReportFullBox();
  OneVsAll(BatchPath::Direct, GetParam());
  ASSERT_TRUE(platform.ScriptDone());
  const int k = app->comparison.Results.ResultLineCount + 1;  // the sorted list's own count is one less
  EXPECT_GT(k, common::kMaxReportLines / 2 - 20);
  std::vector<std::string> page = Page();
  ASSERT_EQ(page.size(), 2u + 2 * static_cast<size_t>(k) + 5)
      << "header, pairs, blank, blank, sorted pairs, blank, the full line, blank";
  EXPECT_EQ(page[2u + static_cast<size_t>(k) + 1], "");
  EXPECT_EQ(page[page.size() - 2], "  The report is full: " + std::to_string(k) + " of 16399 pairs were compared.");
  EXPECT_EQ(page.back(), "");
  EXPECT_EQ(platform.messages.back().text, page[page.size() - 2].substr(2));
  EXPECT_TRUE(app->dataWindow.IsShown());
}

INSTANTIATE_TEST_SUITE_P(Workers, BatchRunsAtTheLimit, ::testing::Values(1, 2, 8),
                         [](const auto& info) { return "On" + std::to_string(info.param) + "Workers"; });

}  // namespace
