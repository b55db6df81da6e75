// The names window's day lists and graph runs: Best Days for You sorted by harmony,
// G and T in date order shown as a graph and written as an image, the threshold on
// the T run's own scores, and a refused start that scans no day.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "comparison/SortedResults.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/DayListRuns.h"
#include "search/ParamsWindow.h"
#include "search/SearchRun.h"
#include "shell/OptionsFiles.h"
#include "support/InputFixture.h"
#include "wheels/GraphWindow.h"

namespace {

using namespace testing_support;

// Each test gets its own fixture with both births already typed in, so it only has to queue the
// prompt answers and start a run.
class DayListRunsTest : public InputTest {
 protected:
  DayListRunsTest() {
    shell::ReadOptionsFile(*app);
    TypeNatal(kNatalBirth, "Ann");
    TypeDiurnal(kSecondBirth);
  }
  // Copies just the first DataLineCount entries, since entries past the count are not part of the
  // report.
  std::vector<std::string> DataLines() const {
    const auto& r = app->shell.Report;
    return {r.DataLines.begin(), r.DataLines.begin() + r.DataLineCount};
  }
  // The listed days: lines of two blanks, a date of 11 characters and a colon.
  std::vector<std::string> ListedDays() const {
    // In "  14 Mar 2030: " the blanks take indexes 0 and 1, the date 2 to 12 and the colon 13. The
    // size test comes first so that line[13] is never read past the end of a short line.
    std::vector<std::string> days;
    for (const std::string& line : DataLines())
      if (line.size() > 14 && line.starts_with("  ") && line[13] == ':') days.push_back(line);
    return days;
  }
  // The whole line must match; a heading with extra text around it does not count.
  bool HasLine(const std::string& text) const {
    for (const std::string& line : DataLines())
      if (line == text) return true;
    return false;
  }
  std::filesystem::path Image(const char* name) const { return folder.path() / "REPORTS" / name; }
};

TEST_F(DayListRunsTest, BestDaysForYouListsTheDaysBestFirstAndLeavesItsFixedValues) {
  platform.ExpectInput("2030");
  // The second answer is the span in years: 0.05 of a year is a little over 18 days, which gives
  // 14 to 31 March with both ends counted.
  platform.ExpectInput("0.05");
  search::RunBestDaysForYou(*app);
  std::vector<std::string> days = ListedDays();
  ASSERT_EQ(days.size(), 18u) << "18 days from the birthday in 2030";
  // Comparing neighbours is enough to prove the whole order, and equal scores may stand side by
  // side.
  for (std::size_t k = 1; k < days.size(); ++k)
    EXPECT_GE(comparison::LineScore(days[k - 1]), comparison::LineScore(days[k])) << days[k];
  EXPECT_TRUE(HasLine(search::kBestDaysForYouHeading));
  // Chart 2 is left on the first day of the span, not on the last day scanned.
  EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "2030");
  EXPECT_EQ(app->inputD1.txtDiurnalMonth.Text(), "3");
  EXPECT_EQ(app->inputD1.txtDiurnalDay.Text(), "14");
  EXPECT_TRUE(app->inputD1.Option2.Value());
  EXPECT_EQ(app->params.Check21.Value(), 0);
  EXPECT_EQ(app->names.Text1.Text(), "40");
  EXPECT_EQ(app->shell.RunMode.DayListMode, 0);
}

TEST_F(DayListRunsTest, GListsTheDaysInDateOrderAndShowsAndWritesTheGraph) {
  platform.ExpectInput("2030");
  platform.ExpectInput("0.05");
  search::RunGraphRun(*app, false);
  std::vector<std::string> days = ListedDays();
  // A fatal check, because front() and back() below must not be called on an empty list.
  ASSERT_EQ(days.size(), 18u);
  EXPECT_EQ(app->wheels.GraphRun.DayLineCount, 18);
  EXPECT_TRUE(days.front().starts_with("  14 Mar 2030: ")) << days.front();
  EXPECT_TRUE(days.back().starts_with("  31 Mar 2030: ")) << days.back();
  EXPECT_TRUE(HasLine(search::kBestDaysForYouHeading));
  EXPECT_TRUE(app->graphWindow.IsShown());
  EXPECT_EQ(app->wheels.GraphRun.WideGraphScale, 1);
  EXPECT_EQ(app->wheels.GraphRun.GraphXShift, -15);
  // The label index equals the day count, so day 18 of the run is 14 March plus 17 days.
  EXPECT_EQ(app->graphWindow.Data().DateLabels[18], "03/31/2030") << "the last day is plotted";
  EXPECT_TRUE(std::filesystem::exists(Image("Ann_g.gif")));
  EXPECT_EQ(app->shell.RunMode.GraphRunMode, 0);
}

TEST_F(DayListRunsTest, TListsBareScoresWhoseThresholdReadsTheScoreItself) {
  app->names.Text1.SetText("5");
  platform.ExpectInput("");  // chart 2's date stays
  platform.ExpectInput("0.05");
  search::RunGraphRun(*app, true);
  std::vector<std::string> days = ListedDays();
  EXPECT_FALSE(HasLine(search::kBestDaysForYouHeading));
  // Without this check an empty list would skip the loop and the threshold would go untested.
  ASSERT_FALSE(days.empty());
  for (const std::string& day : days) {
    // Keeps what follows the colon and its blank, so "  04 Jul 1985: 12" yields "12".
    const std::string score = day.substr(day.find(": ") + 2);
    ASSERT_FALSE(score.empty());
    EXPECT_EQ(score.find(' '), std::string::npos) << day;
    // The size of the score counts, not its sign: -7 passes a threshold of 5 and 3 does not.
    EXPECT_GE(std::abs(std::stoi(score)), 5) << "the threshold reads the day's own score: " << day;
  }
  EXPECT_TRUE(std::filesystem::exists(Image("Ann_t.gif")));
  EXPECT_EQ(app->wheels.GraphRun.GraphXShift, 5);
  EXPECT_EQ(app->shell.RunMode.QuickScoreMode, 0);
}

TEST_F(DayListRunsTest, ARefusedStartScansNoDay) {
  app->inputD1.txtDiurnalLatDeg.SetText("95");  // above the polar circle and beyond the pole
  // Both prompts are still answered here, as the refusal comes only after them, with two message
  // boxes.
  platform.ExpectInput("2030");
  platform.ExpectInput("0.05");
  platform.ExpectMessage();
  platform.ExpectMessage();
  search::RunGraphRun(*app, false);
  EXPECT_TRUE(ListedDays().empty());
  EXPECT_FALSE(std::filesystem::exists(Image("Ann_g.gif")));
}

}  // namespace
