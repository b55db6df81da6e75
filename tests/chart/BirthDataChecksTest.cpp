// The input checks: each failing group one "Warning!", all checks run to their end,
// in their order.

#include <gtest/gtest.h>

#include <functional>

#include "chart/BirthDataChecks.h"
#include "people/InputWindows.h"
#include "shell/MainWindow.h"
#include "support/InputFixture.h"

namespace {

using chart::kDiurnalInputError;
using chart::kNatalInputError;
using chart::kPolarLatitudeError;
using testing_support::Birth;
using testing_support::InputTest;

constexpr Birth kValid{"3", "14", "1960", "10", "30", true, "5", "74", "0", false, "40", "43", false};

class BirthDataChecksTest : public InputTest {
 protected:
  BirthDataChecksTest() {
    TypeNatal(kValid);
    TypeDiurnal(kValid);
  }
  // Runs the four checks and returns the messages they showed.
  std::vector<std::string> Check() {
    platform.onFailure = [](const std::string&) {};  // every box here is expected
    platform.messages.clear();
    app->chart.InputErrorFlag = 0;
    chart::CheckInputFilled(*app);
    chart::CheckPolarLatitude(*app);
    chart::CheckNatalRanges(*app);
    chart::CheckDiurnalRanges(*app);
    std::vector<std::string> texts;
    for (const auto& m : platform.messages) {
      EXPECT_EQ(m.title, "Warning!");
      EXPECT_EQ(m.icon, ui::MsgIcon::Information);
      texts.push_back(m.text);
    }
    EXPECT_EQ(app->chart.InputErrorFlag, texts.empty() ? 0 : 1);
    return texts;
  }
};

TEST_F(BirthDataChecksTest, EachFieldBoundaryGivesItsMessages) {
  using Messages = std::vector<std::string>;
  people::NatalInputWindow& n = app->inputD;
  people::DiurnalInputWindow& d = app->inputD1;
  const struct {
    const char* what;
    std::function<void()> change;
    Messages expected;
  } cases[] = {
      {"valid data", [] {}, {}},
      {"empty natal month: value 0 and empty text",
       [&] { n.txtMonth.SetText(""); },
       {kNatalInputError, kNatalInputError}},
      {"natal year 2100", [&] { n.txtYear.SetText("2100"); }, {kNatalInputError}},
      {"natal year 2099", [&] { n.txtYear.SetText("2099"); }, {}},
      {"natal year 0", [&] { n.txtYear.SetText("0"); }, {kNatalInputError}},
      {"natal hour 13 written by code stays 1 PM", [&] { n.txtBirthHour.SetText("13"); }, {}},
      {"natal minute 60", [&] { n.txtBirthMinute.SetText("60"); }, {kNatalInputError}},
      {"zone 12", [&] { n.txtTZ.SetText("12"); }, {}},
      {"zone 12.5", [&] { n.txtTZ.SetText("12.5"); }, {kNatalInputError}},
      {"zone -13 East",
       [&] {
         n.optEast.SetValue(true);
         n.txtTZ.SetText("-13");
       },
       {}},
      {"zone -13.5 East",
       [&] {
         n.optEast.SetValue(true);
         n.txtTZ.SetText("-13.5");
       },
       {kNatalInputError}},
      {"West with zone -3", [&] { n.txtTZ.SetText("-3"); }, {kNatalInputError}},
      {"West with zone -2", [&] { n.txtTZ.SetText("-2"); }, {}},
      {"longitude 181", [&] { n.txtLongDeg.SetText("181"); }, {kNatalInputError}},
      {"latitude 66 00",
       [&] {
         n.txtLatDeg.SetText("66");
         n.txtLatMin.SetText("0");
       },
       {}},
      {"latitude 66 01",
       [&] {
         n.txtLatDeg.SetText("66");
         n.txtLatMin.SetText("1");
       },
       {kPolarLatitudeError}},
      {"latitude 67 both charts: one message",
       [&] {
         n.txtLatDeg.SetText("67");
         d.txtDiurnalLatDeg.SetText("67");
       },
       {kPolarLatitudeError}},
      {"latitude 95 with Morinus",
       [&] {
         app->mainWindow.mnuHouseMorinus.SetChecked(true);
         n.txtLatDeg.SetText("95");
       },
       {}},
      {"natal latitude minutes 75", [&] { n.txtLatMin.SetText("75"); }, {kNatalInputError}},
      {"second-chart latitude minutes 75 pass", [&] { d.txtDiurnalLatMin.SetText("75"); }, {}},
      {"second-chart day 32", [&] { d.txtDiurnalDay.SetText("32"); }, {kDiurnalInputError}},
      {"31 February passes",
       [&] {
         n.txtMonth.SetText("2");
         n.txtDay.SetText("31");
       },
       {}},
  };
  for (const auto& c : cases) {
    TypeNatal(kValid);
    TypeDiurnal(kValid);
    app->mainWindow.mnuHouseMorinus.SetChecked(false);
    c.change();
    EXPECT_EQ(Check(), c.expected) << c.what;
  }
}

TEST_F(BirthDataChecksTest, ErrorsInBothWindowsComeInTheChecksOrder) {
  people::NatalInputWindow& n = app->inputD;
  people::DiurnalInputWindow& d = app->inputD1;
  n.txtDay.SetText("");              // filled: natal
  d.txtDiurnalTZ.SetText("");        // filled: second chart
  n.txtLatDeg.SetText("70");         // polar
  n.txtLongMin.SetText("60");        // natal range
  d.txtDiurnalYear.SetText("3000");  // second-chart range
  EXPECT_EQ(Check(), (std::vector<std::string>{kNatalInputError, kNatalInputError, kDiurnalInputError,
                                               kPolarLatitudeError, kNatalInputError, kDiurnalInputError}));
}

}  // namespace
