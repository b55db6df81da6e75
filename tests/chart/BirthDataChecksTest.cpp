// The input checks: each failing group one "Warning!", all checks run to their end,
// in their order.

#include <gtest/gtest.h>

#include <functional>

#include "chart/BirthDataChecks.h"
#include "chart/SkipReason.h"
#include "people/InputWindows.h"
#include "shell/MainWindow.h"
#include "support/InputFixture.h"

namespace {

using chart::kDiurnalInputError;
using chart::kNatalInputError;
using chart::kPolarLatitudeError;
using testing_support::Birth;
using testing_support::InputTest;

// The field order is month, day, year, hour, minute, A.M., zone, longitude degrees and minutes,
// East, latitude degrees and minutes, South: 14 March 1960, 10:30 A.M., zone 5, 74 00 West, 40 43
// North. The tables rely on these data passing every check in both windows, so that a message can
// only come from the change a case makes.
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
    // Check() runs many times on one app, so the messages and the error flag of the previous case
    // are cleared first; otherwise they would count towards the next one.
    platform.messages.clear();
    app->chart.InputErrorFlag = 0;
    // The call order fixes the order of the returned messages, which the tests compare as a whole
    // list. No check is skipped because an earlier one has failed.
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
  // The natal and the second-chart window's birth boxes, with the error each refuses with.
  struct CheckedWindow {
    const char* window;
    // These act on the window's own boxes: a text set through them is what Check() reads
    // afterwards. The shared member names let one table run against both windows, whose box names
    // differ.
    people::BirthDataControls boxes;
    const char* error;
  };
  std::vector<CheckedWindow> BothWindows() {
    return {{"natal", app->inputD.Birth(), kNatalInputError},
            {"second chart", app->inputD1.Birth(), kDiurnalInputError}};
  }
};

TEST_F(BirthDataChecksTest, EachFieldBoundaryGivesItsMessages) {
  using Messages = std::vector<std::string>;
  people::NatalInputWindow& n = app->inputD;
  people::DiurnalInputWindow& d = app->inputD1;
  // Each row starts from valid data and gives the complete list of messages it must bring. Many
  // limits come as a pair, an accepted value beside a refused one: year 2099 and 2100, zone 12 and
  // 12.5, -13 and -13.5 with East, -2 and -3 with West, latitude 66 00 and 66 01.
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
         // One polar check covers both charts, so two latitudes of 67 still give a single box; the
         // range checks, in contrast, have a message for each window.
         n.txtLatDeg.SetText("67");
         d.txtDiurnalLatDeg.SetText("67");
       },
       {kPolarLatitudeError}},
      {"latitude 95 with Morinus: no such place",
       [&] {
         // With Morinus checked the polar check keeps silent, and the only message left is the
         // range check's for 95 degrees. The loop unchecks the item again before each case.
         app->mainWindow.mnuHouseMorinus.SetChecked(true);
         n.txtLatDeg.SetText("95");
       },
       {kNatalInputError}},
      {"natal latitude minutes 75", [&] { n.txtLatMin.SetText("75"); }, {kNatalInputError}},
      {"second-chart latitude minutes 75", [&] { d.txtDiurnalLatMin.SetText("75"); }, {kDiurnalInputError}},
      {"second-chart day 32", [&] { d.txtDiurnalDay.SetText("32"); }, {kDiurnalInputError}},
      {"31 February",
       [&] {
         n.txtMonth.SetText("2");
         n.txtDay.SetText("31");
       },
       {kNatalInputError}},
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
  // The first two natal messages both stand before the polar one, so both come from the filled
  // check: the empty day counts once for its value 0 and once for its empty text. The empty zone
  // adds just one, since 0 is a valid zone.
  EXPECT_EQ(Check(), (std::vector<std::string>{kNatalInputError, kNatalInputError, kDiurnalInputError,
                                               kPolarLatitudeError, kNatalInputError, kDiurnalInputError}));
}

// A day that its month does not hold, in the calendar the chart reads the date in:
// the Julian calendar (a leap year every fourth year) before 15 October 1582, the
// Gregorian one from then on; 5 to 14 October 1582 do not exist.
TEST_F(BirthDataChecksTest, ADayTheMonthDoesNotHoldIsRefusedInBothWindows) {
  // 29 February is refused in 1700 and 1900 because 400 does not divide them, and accepted in 1600
  // and 2000; 1500 has the day under the Julian rule. Years below 1 are divided by four as
  // written: -4 has a 29 February, -1 does not.
  const struct {
    const char* month;
    const char* day;
    const char* year;
    bool refused;
  } cases[] = {
      {"4", "31", "1985", true},   {"2", "30", "1985", true},  {"2", "29", "1985", true},
      {"2", "29", "1700", true},   {"2", "29", "1900", true},  {"10", "10", "1582", true},
      {"10", "5", "1582", true},   {"10", "14", "1582", true}, {"2", "29", "-1", true},
      {"2", "29", "1984", false},  {"2", "29", "1500", false}, {"2", "29", "1600", false},
      {"2", "29", "2000", false},  {"2", "29", "-4", false},   {"2", "28", "1985", false},
      {"12", "31", "1985", false}, {"4", "30", "1985", false}, {"10", "4", "1582", false},
      {"10", "15", "1582", false}, {"9", "30", "1582", false}, {"1", "31", "1", false},
  };
  for (const CheckedWindow& w : BothWindows()) {
    for (const auto& c : cases) {
      TypeNatal(kValid);
      TypeDiurnal(kValid);
      w.boxes.month.SetText(c.month);
      w.boxes.day.SetText(c.day);
      w.boxes.year.SetText(c.year);
      const std::vector<std::string> expected =
          c.refused ? std::vector<std::string>{w.error} : std::vector<std::string>{};
      EXPECT_EQ(Check(), expected) << w.window << " " << c.day << "/" << c.month << "/" << c.year;
    }
  }
}

// No latitude lies beyond 90 degrees 00 minutes, whatever the house system; the polar
// rule of the other house systems comes first and adds its own warning.
TEST_F(BirthDataChecksTest, ALatitudeBeyondThePoleIsRefusedInBothWindows) {
  using Messages = std::vector<std::string>;
  ui::MenuItem* const morinus = &app->mainWindow.mnuHouseMorinus;
  ui::MenuItem* const meridian = &app->mainWindow.mnuHouseMeridian;
  // The polar rule takes degrees and minutes as typed and does not carry minutes over: 65 94
  // amounts to 66 34 but brings no polar warning, only the refusal of the minutes. At 90 00
  // without Morinus or Meridian the polar warning stands alone, and at 90 01 the window's own
  // error follows it.
  const struct {
    const char* degrees;
    const char* minutes;
    ui::MenuItem* houses;  // checked for the case; Placidus when none
    bool polarWarning, inputError;
  } cases[] = {
      {"90", "0", morinus, false, false},  {"90", "1", morinus, false, true},   {"95", "0", morinus, false, true},
      {"90", "0", meridian, false, false}, {"90", "1", meridian, false, true},  {"95", "0", meridian, false, true},
      {"90", "0", nullptr, true, false},   {"90", "1", nullptr, true, true},    {"95", "0", nullptr, true, true},
      {"65", "60", nullptr, false, true},  {"65", "94", nullptr, false, true},   {"89", "59", morinus, false, false},
  };
  for (const CheckedWindow& w : BothWindows()) {
    for (const auto& c : cases) {
      TypeNatal(kValid);
      TypeDiurnal(kValid);
      if (c.houses != nullptr) c.houses->SetChecked(true);
      w.boxes.latDeg.SetText(c.degrees);
      w.boxes.latMin.SetText(c.minutes);
      Messages expected;
      if (c.polarWarning) expected.push_back(kPolarLatitudeError);
      if (c.inputError) expected.push_back(w.error);
      EXPECT_EQ(Check(), expected) << w.window << " " << c.degrees << " " << c.minutes
                                   << (c.houses == morinus ? " Morinus" : c.houses == meridian ? " Meridian" : "");
      // Typing the births again does not touch the house items, so the item is unchecked here;
      // left checked, it would silence the polar rule in the rows that count on Placidus.
      if (c.houses != nullptr) c.houses->SetChecked(false);
    }
  }
}

// The reason a pair run gives for a refused pair: the last accepted date only when the
// date is a real day of a later year.
TEST_F(BirthDataChecksTest, OnlyARealDayAfter2099IsRefusedForItsYear) {
  // The year limit is given as the reason only if the day itself is real: 28 February 2100 gets
  // it, but 29 February 2100 gets the input error, as 2100 is not a leap year. RefusalReason is
  // asked directly, without running Check() first.
  const struct {
    const char* month;
    const char* day;
    const char* year;
    bool natal;  // the date in the natal window, else in the second one
    std::string reason;
  } cases[] = {
      {"2", "28", "2100", true, chart::kPastLastCheckedDate},
      {"12", "31", "2150", false, chart::kPastLastCheckedDate},
      {"2", "31", "2100", true, "Error in natal input data section"},
      {"2", "29", "2100", false, "Error in diurnal input data section"},
      {"4", "31", "2100", false, "Error in diurnal input data section"},
  };
  for (const auto& c : cases) {
    TypeNatal(kValid);
    TypeDiurnal(kValid);
    const people::BirthDataControls boxes = c.natal ? app->inputD.Birth() : app->inputD1.Birth();
    boxes.month.SetText(c.month);
    boxes.day.SetText(c.day);
    boxes.year.SetText(c.year);
    EXPECT_EQ(chart::RefusalReason(people::BirthDataOf(app->inputD.Birth()), people::BirthDataOf(app->inputD1.Birth()),
                                   true),
              c.reason)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

}  // namespace
