// The prompts of the day runs (Search, Best Days for You, G and T) and of Best Days:
// Cancel, and every answer a run ends on, end the command before it changes anything;
// a bad starting year is refused and asked again; a taken year writes the birthday in
// that year into chart 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/DayListRuns.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "search/SearchRun.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "support/EndState.h"
#include "support/InputFixture.h"

namespace {

using namespace testing_support;

enum class Command { Search, BestDaysForYou, G, T, BestDays };

const char* NameOf(Command c) {
  switch (c) {
    case Command::Search: return "Search";
    case Command::BestDaysForYou: return "Best Days for You";
    case Command::G: return "G";
    case Command::T: return "T";
    case Command::BestDays: return "Best Days";
  }
  return "";
}

// One answer to a prompt: a text with OK, or Cancel; refused answers are followed by
// their warning.
struct Answer {
  const char* prompt;  // the title of the box it answers
  std::optional<const char*> text;  // none: Cancel
  const char* warning = nullptr;    // the box the answer is refused with, when it is
};

constexpr const char* kYearRefused = search::kStartingYearRefusal;
constexpr const char* kYears = search::kYearsTitle;
constexpr const char* kStart = search::kStartingYearTitle;

struct EndingCase {
  const char* what;
  std::vector<Answer> answers;
};

// The answers that end the four runs that ask for a starting year, with nothing done.
const std::vector<EndingCase> kStartingYearEndings = {
    {"Cancel on the starting year", {{kStart, std::nullopt}}},
    {"0, 2100, abc and 1985.5 refused, then Cancel",
     {{kStart, "0", kYearRefused},
      {kStart, "2100", kYearRefused},
      {kStart, "abc", kYearRefused},
      {kStart, "1985.5", kYearRefused},
      {kStart, "-3", kYearRefused},
      {kStart, "1985x", kYearRefused},
      {kStart, std::nullopt}}},
    {"1985, then Cancel on the years", {{kStart, "1985"}, {kYears, std::nullopt}}},
    {"an empty year, then Cancel on the years", {{kStart, ""}, {kYears, std::nullopt}}},
    {"2100 refused, 1985, then no years", {{kStart, "2100", kYearRefused}, {kStart, "1985"}, {kYears, ""}}},
    {"1985, then years abc", {{kStart, "1985"}, {kYears, "abc"}}},
    {"1985, then years 0", {{kStart, "1985"}, {kYears, "0"}}},
    {"1985, then years -2", {{kStart, "1985"}, {kYears, "-2"}}},
    {"1985, a span too long, then Cancel", {{kStart, "1985"}, {kYears, "90", ""}, {kYears, std::nullopt}}},
};

// Best Days asks the years alone.
const std::vector<EndingCase> kBestDaysEndings = {
    {"Cancel on the years", {{kYears, std::nullopt}}},
    {"no years", {{kYears, ""}}},
    {"years abc", {{kYears, "abc"}}},
    {"years 0", {{kYears, "0"}}},
    {"a span too long", {{kYears, "95", ""}}},
};

class DayRunPromptsTest : public InputTest {
 protected:
  DayRunPromptsTest() {
    shell::ReadOptionsFile(*app);
    TypeNatal(kNatalBirth, "Ann");
    TypeDiurnal(kSecondBirth);
  }

  void Click(Command c) {
    switch (c) {
      case Command::Search: app->params.Command1.Press(); break;
      case Command::BestDaysForYou: app->names.Command3.Press(); break;
      case Command::G: app->names.Command4.Press(); break;
      case Command::T: app->names.Command5.Press(); break;
      case Command::BestDays: app->names.Command2.Press(); break;
    }
  }

  // A report on the page and in the data buffer, the input windows, the names window
  // and the Parameters window up, and settings a run would change.
  void SetTheScene() {
    chart::CalcNatalAndDiurnalCharts(*app);
    app->mainWindow.mnuDataNatalData.UserClick();
    ASSERT_GT(app->shell.Report.DataLineCount, 0);
    app->inputD.Show();
    app->inputD1.Show();
    app->names.Show();
    app->params.Show();
    app->inputD1.Option3.SetValue(true);
    app->params.Check21.SetValue(1);
    app->names.Text1.SetText("25");
  }

  void Script(const std::vector<Answer>& answers) {
    for (const Answer& a : answers) {
      if (a.text) {
        platform.ExpectInput(*a.text);
      } else {
        platform.ExpectInputCancel();
      }
      if (a.warning) platform.ExpectMessage(a.warning);
    }
  }

  // Everything a run could change, the boxes shown left out.
  std::vector<std::string> State() {
    std::vector<std::string> state;
    for (std::string& line : EndState(*app, platform, {}, folder.path())) {
      if (!line.starts_with("box = ")) state.push_back(std::move(line));
    }
    return state;
  }

  void ExpectNothingChanged(Command c, const EndingCase& e) {
    SCOPED_TRACE(std::string(NameOf(c)) + ": " + e.what);
    SetTheScene();
    State();  // reading the end state loads the graph and wheel windows once
    const std::vector<std::string> before = State();
    const std::size_t boxesBefore = platform.messages.size();
    Script(e.answers);
    Click(c);
    EXPECT_TRUE(platform.ScriptDone());
    std::vector<std::string> prompts(platform.inputPrompts.end() - static_cast<long>(e.answers.size()),
                                     platform.inputPrompts.end());
    for (std::size_t k = 0; k < e.answers.size(); ++k) {
      EXPECT_EQ(prompts[k], std::string(e.answers[k].prompt) == kStart ? search::kStartingYearPrompt
                                                                       : search::kYearsPrompt)
          << k;
    }
    for (std::size_t k = boxesBefore; k < platform.messages.size(); ++k) {
      const ui::MessageBoxRequest& box = platform.messages[k];
      if (box.text == kYearRefused) {
        EXPECT_EQ(box.title, "Warning!");
        EXPECT_EQ(box.icon, ui::MsgIcon::Exclamation);
      }
    }
    const std::vector<std::string> after = State();
    EXPECT_EQ(before.size(), after.size());
    int shown = 0;
    for (std::size_t k = 0; k < std::min(before.size(), after.size()) && shown < 5; ++k) {
      if (before[k] != after[k]) {
        ADD_FAILURE() << "before: " << before[k].substr(0, 200) << "\n  after:  " << after[k].substr(0, 200);
        ++shown;
      }
    }
    platform.inputPrompts.clear();
  }

  std::vector<std::string> ListedDays() const {
    const auto& r = app->shell.Report;
    std::vector<std::string> days;
    for (int k = 0; k < r.DataLineCount; ++k) {
      const std::string& line = r.DataLines[static_cast<std::size_t>(k)];
      if (line.size() > 14 && line.starts_with("  ") && line[13] == ':') days.push_back(line);
    }
    return days;
  }
};

TEST_F(DayRunPromptsTest, CancelAndEndingAnswersChangeNothing) {
  for (Command c : {Command::Search, Command::BestDaysForYou, Command::G, Command::T}) {
    for (const EndingCase& e : kStartingYearEndings) ExpectNothingChanged(c, e);
  }
  for (const EndingCase& e : kBestDaysEndings) ExpectNothingChanged(Command::BestDays, e);
}

// A taken starting year writes the natal month and day in that year; an empty answer
// keeps chart 2's date. The run then starts on that day.
TEST_F(DayRunPromptsTest, ATakenYearStartsTheRunOnTheBirthdayInThatYear) {
  struct Case {
    const char* natalMonth;
    const char* natalDay;
    const char* answer;
    const char* month;  // chart 2 afterwards
    const char* day;
    const char* year;
    const char* firstDay;  // the first day of G's list
  };
  const Case cases[] = {
      {"3", "14", "1985", "3", "14", "1985", "  14 Mar 1985: "},
      {"3", "14", " 2024 ", "3", "14", "2024", "  14 Mar 2024: "},
      {"3", "14", "", "7", "4", "1985", "  04 Jul 1985: "},
      // A 29 February birth: its birthday in a common year is 1 March.
      {"2", "29", "2023", "3", "1", "2023", "  01 Mar 2023: "},
      {"2", "29", "1900", "3", "1", "1900", "  01 Mar 1900: "},
      {"2", "29", "2024", "2", "29", "2024", "  29 Feb 2024: "},
      {"2", "29", "2000", "2", "29", "2000", "  29 Feb 2000: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.natalMonth) + "/" + c.natalDay + " from \"" + c.answer + "\"");
    TypeDiurnal(kSecondBirth);
    app->inputD.txtMonth.SetText(c.natalMonth);
    app->inputD.txtDay.SetText(c.natalDay);
    platform.ExpectInput(c.answer);
    platform.ExpectInput("0.01");  // 3 days
    search::RunGraphRun(*app, false);
    EXPECT_TRUE(platform.ScriptDone());
    EXPECT_EQ(app->inputD1.txtDiurnalMonth.Text(), c.month);
    EXPECT_EQ(app->inputD1.txtDiurnalDay.Text(), c.day);
    EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), c.year);
    const std::vector<std::string> days = ListedDays();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_TRUE(days.front().starts_with(c.firstDay)) << days.front();
  }
}

// Best Days for You and Search start on the same birthday.
TEST_F(DayRunPromptsTest, BestDaysForYouAndSearchStartAFebruary29BirthOnMarch1) {
  app->inputD.txtMonth.SetText("2");
  app->inputD.txtDay.SetText("29");
  for (Command c : {Command::BestDaysForYou, Command::Search}) {
    SCOPED_TRACE(NameOf(c));
    TypeDiurnal(kSecondBirth);
    platform.ExpectInput("2023");
    platform.ExpectInput("0.01");
    Click(c);
    EXPECT_TRUE(platform.ScriptDone());
    EXPECT_EQ(app->inputD1.txtDiurnalMonth.Text(), "3");
    EXPECT_EQ(app->inputD1.txtDiurnalDay.Text(), "1");
    EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "2023");
    EXPECT_EQ(app->chart.DiurnalChartInput.Month, 3);
    EXPECT_EQ(app->chart.DiurnalChartInput.Day, 1);
  }
}

TEST(StartingYearTest, AWholeNumberFrom1To2099IsTaken) {
  const struct {
    const char* answer;
    std::optional<int> year;
  } cases[] = {{"1985", 1985}, {"1", 1},          {"2099", 2099},      {" 1700 ", 1700},   {"1985.0", 1985},
               {"0", {}},      {"2100", {}},      {"abc", {}},         {"1985.5", {}},     {"-1985", {}},
               {"1985abc", {}}, {"19 85x", {}},   {"", {}}};
  for (const auto& c : cases) EXPECT_EQ(search::ReadStartingYear(c.answer), c.year) << '"' << c.answer << '"';
}

}  // namespace
