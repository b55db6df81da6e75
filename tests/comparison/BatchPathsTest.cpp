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
#include <vector>

#include "BatchRunsSupport.h"
#include "support/EndState.h"
#include "people/InputWindows.h"
#include "search/ParamsWindow.h"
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

// The fixture: men and women, East and South places, a noon birth and one at 12 A.M.,
// stored hours 0 and 13, a zone of -5.5, a person whose latitude minutes (75) the natal
// checks refuse and the second-chart checks let through, one above the polar circle,
// and births from 1902 to 1999 so that the year filter bites.
const std::vector<Person> kPeople = {
    {"M Arthur Penwell", "14 Feb 1902", "7.45", "A", "0", "000.10", "51.30", ""},
    {"F Mabel Quist", "30 Jun 1937", "12.00", "P", "6", "087.39", "41.51", "mq@example.org"},
    {"M Tomas Reyna", "02 Nov 1928", "3.10", "A", "3", "058.23", "-34.36", "treyna@example.com"},
    {"M Kenji Hayasaka", "17 Jan 1949", "6.55", "P", "-9", "-139.41", "35.41", ""},
    {"F Leonie Marchetti", "09 Sep 1956", "10.05", "A", "-1", "-012.29", "41.54", "leonie@example.org"},
    {"F Ingrid Solvang", "21 Mar 1961", "0.15", "A", "-1", "-018.57", "69.40", ""},
    {"M Paul Okafor", "05 May 1970", "13.30", "A", "-1", "-003.23", "06.27", ""},
    {"F Rosa Lind", "11 Dec 1965", "9.20", "P", "5", "074.00", "40.75", ""},
    {"M Omar Haddad", "28 Aug 1975", "4.40", "P", "-2", "-031.14", "30.03", ""},
    {"F Chloe Garnier", "03 Apr 1980", "11.11", "A", "-1", "-002.21", "48.51", "chloe@example.org"},
    {"M Diego Alvarez", "19 Jul 1984", "8.05", "P", "3", "058.22", "-34.37", ""},
    {"F Amara Nwosu", "14 Oct 1990", "5.50", "A", "-1", "-003.24", "06.28", ""},
    {"M Lars Berg", "29 Jan 1995", "2.35", "P", "-1", "-010.45", "59.55", ""},
    {"F Yuki Tanaka", "07 Jun 1999", "7.07", "A", "-9", "-139.42", "35.40", ""},
    {"M Sam Porter", "16 Sep 1944", "10.50", "P", "8", "118.15", "34.03", ""},
    {"F Nora Quinn", "23 Feb 1952", "1.25", "A", "0", "006.15", "53.20", ""},
    {"M Ivan Petrov", "12 Nov 1967", "6.00", "P", "-3", "-037.37", "55.45", ""},
    {"F Grace Hill", "30 Aug 1972", "12.00", "A", "5", "077.02", "38.54", ""},
    {"M Ravi Menon", "01 Jan 1988", "9.45", "A", "-5.5", "-077.13", "28.38", ""},
    {"F Ana Souza", "18 May 1983", "3.33", "P", "3", "046.38", "-23.33", ""},
    {"M Ken Adler", "09 Mar 1958", "11.59", "P", "5", "087.38", "41.53", "ken@example.org"},
    {"F Eva Brandt", "26 Jul 1993", "4.04", "A", "-1", "-013.24", "52.31", ""},
};
const Person kBadDate{"M Bad Date", "31 Xyz 19x", "5.00", "A", "5", "074.00", "40.43", ""};
// Under date order 2 the year-first rewrite leaves this date without a blank in fifth
// place, so every load rewrites it again, until it no longer reads.
const Person kShortYear{"F Short Year", "05 Mar 960", "5.00", "A", "5", "074.00", "40.43", ""};

enum class Run { AllVsAll, OneVsAll };

struct Case {
  const char* what;
  Run run;
  RunSettings settings;
  const char* selected = "";  // One vs All: the name clicked in the list
  bool withBadDate = false;   // a record whose date cannot be read stands after the tenth
  bool withShortYear = false;  // a record of a three-digit year stands after the tenth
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
};

// ---- One run on an App of its own -------------------------------------------------

struct Outcome {
  std::vector<std::string> state;
  long pairs = 0;
};

Outcome RunOnce(const Case& c, BatchPath path) {
  TempFolder folder;
  FillProgramFolder(folder.path());
  std::vector<Person> people = kPeople;
  if (c.withBadDate) people.insert(people.begin() + 11, kBadDate);
  if (c.withShortYear) people.insert(people.begin() + 11, kShortYear);
  WriteNamesFile(folder.path() / "NAMES.FIL", people);

  TestPlatform platform;
  App app(platform, folder.path());
  app.inputD.Touch();
  app.names.Touch();
  Apply(app, c.settings);
  if (*c.selected != '\0') SelectName(app, c.selected);
  if (c.withBadDate || c.withShortYear) platform.ExpectMessage();
  RecordingProgress progress;
  if (c.run == Run::AllVsAll) {
    comparison::RunAllVsAll(app, {path, &progress});
  } else {
    comparison::RunOneVsAll(app, {path, &progress});
  }
  EXPECT_TRUE(platform.ScriptDone()) << c.what;
  return {EndState(app, platform, progress.calls, folder.path()), static_cast<long>(app.comparison.Totals.BatchPairCount)};
}

class BatchPathsTest : public ::testing::TestWithParam<Case> {};

TEST_P(BatchPathsTest, BothPathsEndInTheSameStateByteForByte) {
  const Case& c = GetParam();
  Outcome direct = RunOnce(c, BatchPath::Direct);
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

INSTANTIATE_TEST_SUITE_P(Runs, BatchPathsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
