// The relationship chart: the midpoint in time and place of two births.

#include <gtest/gtest.h>

#include "chart/RelationshipChart.h"
#include "people/InputWindows.h"
#include "shell/MainWindow.h"
#include "support/InputFixture.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

// Drives the relationship calculation through the input windows: two births are typed, ticking the
// relationship box starts the work, and the result is read back from the natal window. That window
// is both source and target, since the midpoint replaces the first birth and its name. Build
// therefore types everything afresh for each case, and ExpectNatal compares the fields afterwards.
// The tests cover plain midpoints, minutes that round past midnight, the state left behind in the
// second window, and the conditions under which nothing is computed.
class RelationshipChartTest : public InputTest {
 protected:
  // Texts are compared exactly as the window shows them, so hours, minutes and degrees carry no
  // leading zeros. The time flag is true for P.M., the reverse of the flag in a Birth row, which
  // is true for A.M. Only the degrees of the latitude are held, not its minutes.
  struct Expected {
    const char* month;
    const char* day;
    const char* year;
    const char* hour;
    const char* minute;
    bool pm;
    const char* zone;
    const char* longDeg;
    const char* longMin;
    bool east;
    const char* latDeg;
    bool south;
  };
  // Ticking the relationship box has to come last, because that is what computes the chart; with
  // "2nd Person" still clear it would do nothing. That box must be set again on each call, since a
  // computation leaves it clear.
  void Build(const Birth& one, const Birth& two) {
    app->inputD1.chkRelationship.SetValue(0);  // the last computation clears it
    TypeNatal(one, "M John Smith");
    TypeDiurnal(two);
    app->inputD1.chk2ndPerson.SetValue(1);
    app->people.SecondPersonName = "F Jane Roe";
    app->inputD1.chkRelationship.SetValue(1);
  }
  // Uses EXPECT rather than ASSERT, so one wrong field does not hide the others, and each failure
  // names its case.
  void ExpectNatal(const Expected& e, const char* what) {
    people::NatalInputWindow& w = app->inputD;
    EXPECT_EQ(w.txtMonth.Text(), e.month) << what;
    EXPECT_EQ(w.txtDay.Text(), e.day) << what;
    EXPECT_EQ(w.txtYear.Text(), e.year) << what;
    EXPECT_EQ(w.txtBirthHour.Text(), e.hour) << what;
    EXPECT_EQ(w.txtBirthMinute.Text(), e.minute) << what;
    EXPECT_EQ(w.optPM.Value(), e.pm) << what;
    EXPECT_EQ(w.txtTZ.Text(), e.zone) << what;
    EXPECT_EQ(w.txtLongDeg.Text(), e.longDeg) << what;
    EXPECT_EQ(w.txtLongMin.Text(), e.longMin) << what;
    EXPECT_EQ(w.optEast.Value(), e.east) << what;
    EXPECT_EQ(w.txtLatDeg.Text(), e.latDeg) << what;
    EXPECT_EQ(w.optSouth.Value(), e.south) << what;
  }
};

TEST_F(RelationshipChartTest, TheMidpointOfTwoBirths) {
  // Clock time, zone and place are each averaged. In the first row, 10:00 A.M. on the 1st and 2:00
  // P.M. on the 3rd lie 52 hours apart, and 26 hours after the first is noon on the 2nd; zones 5
  // and 6 give 5.5. Longitudes count with their sign: 10 East and 20 West give 5 West, and equal
  // opposite ones give 0 with East off. Half minutes round up, so 10:59 and 11:00 give 11:00, and
  // 70°59' and 71°00' give 71°00'.
  const struct {
    const char* what;
    Birth one, two;
    Expected result;
  } cases[] = {
      {"two days apart",
       {"1", "1", "2000", "10", "0", true, "5", "70", "0", false, "40", "0", false},
       {"1", "3", "2000", "2", "0", false, "6", "90", "0", false, "30", "0", false},
       {"1", "2", "2000", "12", "0", true, "5.5", "80", "0", false, "35", false}},
      {"a day apart in the morning",
       {"1", "1", "2000", "10", "0", true, "5", "70", "0", false, "40", "0", false},
       {"1", "2", "2000", "10", "0", true, "5", "70", "0", false, "40", "0", false},
       {"1", "1", "2000", "10", "0", true, "5", "70", "0", false, "40", false}},
      {"a day apart in the evening",
       {"1", "1", "2000", "10", "0", false, "5", "70", "0", false, "40", "0", false},
       {"1", "2", "2000", "10", "0", false, "5", "70", "0", false, "40", "0", false},
       {"1", "2", "2000", "10", "0", false, "5", "70", "0", false, "40", false}},
      {"minutes",
       {"1", "1", "2000", "10", "59", true, "5", "10", "0", true, "40", "0", false},
       {"1", "1", "2000", "11", "59", true, "5", "20", "0", false, "40", "0", false},
       {"1", "1", "2000", "11", "29", false, "5", "5", "0", false, "40", false}},
      {"half past noon",
       {"1", "1", "2000", "12", "30", false, "5", "10", "30", true, "40", "0", false},
       {"1", "1", "2000", "2", "0", false, "5", "10", "30", false, "40", "0", false},
       {"1", "1", "2000", "1", "15", true, "5", "0", "0", false, "40", false}},
      {"minutes carried into the hour and the degree",
       {"1", "1", "2000", "10", "59", true, "5", "70", "59", false, "40", "0", false},
       {"1", "1", "2000", "11", "0", true, "5", "71", "0", false, "40", "0", false},
       {"1", "1", "2000", "11", "0", false, "5", "71", "0", false, "40", false}},
      {"half past midnight",
       {"1", "1", "2000", "12", "30", true, "5", "70", "0", false, "33", "52", true},
       {"1", "1", "2000", "1", "30", true, "5", "70", "0", false, "33", "52", true},
       {"1", "1", "2000", "1", "0", false, "5", "70", "0", false, "33", true}},
  };
  for (const auto& c : cases) {
    Build(c.one, c.two);
    ExpectNatal(c.result, c.what);
  }
  // The typed names are "M John Smith" and "F Jane Roe", so the first words joined here are the
  // letters M and F.
  EXPECT_EQ(app->inputD.txtName.Text(), "M & F relationship");
}

// The mean of 11:59 A.M. and 12:00 P.M. on days an odd number apart is 11:59:30 P.M.,
// which the minute rounding carries to midnight, the start of the next day.
TEST_F(RelationshipChartTest, AMinuteCarriedPastMidnightMovesToTheNextDay) {
  // The last row is the contrast: with both births on one day the mean is 11:59:30 A.M., which
  // rounds to noon and leaves the date alone.
  const struct {
    const char* what;
    const char *month1, *day1, *year1;
    bool am1;
    const char *month2, *day2, *year2;
    bool am2;
    const char *month, *day, *year, *hour;
    bool pm;
  } cases[] = {
      {"into the next day", "1", "1", "2000", true, "1", "2", "2000", false, "1", "2", "2000", "12", false},
      {"second birth first", "1", "2", "2000", false, "1", "1", "2000", true, "1", "2", "2000", "12", false},
      {"into the next month", "1", "30", "2000", true, "2", "2", "2000", false, "2", "1", "2000", "12",
       false},
      {"into the next year", "12", "31", "1999", true, "1", "1", "2000", false, "1", "1", "2000", "12",
       false},
      {"three days apart, into the next year", "12", "30", "1999", true, "1", "2", "2000", false, "1", "1",
       "2000", "12", false},
      {"no leap day in 2001", "2", "28", "2001", true, "3", "1", "2001", false, "3", "1", "2001", "12",
       false},
      {"into the leap day", "2", "28", "2000", true, "2", "29", "2000", false, "2", "29", "2000", "12",
       false},
      {"out of the leap day", "2", "29", "2000", true, "3", "1", "2000", false, "3", "1", "2000", "12",
       false},
      {"no leap day in 1900", "2", "28", "1900", true, "3", "1", "1900", false, "3", "1", "1900", "12",
       false},
      {"the same day: noon", "5", "5", "2000", true, "5", "5", "2000", false, "5", "5", "2000", "12", true},
  };
  for (const auto& c : cases) {
    // Each birth is either 11:59 A.M. or 12:00 P.M., so its A.M. flag alone settles the hour and
    // minute.
    const bool firstAtNoon = !c.am1;
    Build({c.month1, c.day1, c.year1, firstAtNoon ? "12" : "11", firstAtNoon ? "0" : "59", c.am1, "5", "70",
           "0", false, "40", "0", false},
          {c.month2, c.day2, c.year2, c.am2 ? "11" : "12", c.am2 ? "59" : "0", c.am2, "5", "70", "0", false,
           "40", "0", false});
    ExpectNatal({c.month, c.day, c.year, c.hour, "0", c.pm, "5", "70", "0", false, "40", false}, c.what);
    // The stored chart input is checked as well as the window, so a day carried forward in the
    // text but not in the numbers would fail.
    const common::ChartInput& n = app->chart.NatalChartInput;
    EXPECT_EQ(n.Day, std::stoi(c.day)) << c.what;
    EXPECT_EQ(n.Month, std::stoi(c.month)) << c.what;
    EXPECT_EQ(n.Year, std::stoi(c.year)) << c.what;
    EXPECT_EQ(n.AmPm, c.pm ? "P.M." : "A.M.") << c.what;
  }
}

// A name without a space comes back whole.
TEST_F(RelationshipChartTest, TheNamesAndTheSecondChartAfterwards) {
  EXPECT_EQ(chart::FirstWord("John Smith"), "John");
  EXPECT_EQ(chart::FirstWord("Madonna"), "Madonna");
  Build({"1", "1", "2000", "10", "0", true, "5", "70", "0", false, "40", "0", false},
        {"1", "3", "2000", "2", "0", false, "6", "90", "0", false, "30", "0", false});
  // The second birth is used up by the computation: its box is clear again and its typed year 2000
  // is gone.
  EXPECT_EQ(app->inputD1.chk2ndPerson.Value(), 0);
  EXPECT_EQ(app->inputD1.chkNatOrNow.Value(), 0);
  EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "2026") << "chart 2 is now again";
  EXPECT_EQ(app->mainWindow.mnuDataTransits.Caption(), "&Transits");
}

TEST_F(RelationshipChartTest, NothingHappensWithTheBoxClearOrWithoutASecondPerson) {
  std::string name = app->inputD.txtName.Text();
  app->inputD1.chkRelationship.SetValue(1);  // "2nd Person" clear
  EXPECT_EQ(app->inputD.txtName.Text(), name);
  app->inputD1.chkRelationship.SetValue(0);
  // Calling the function directly skips the tick box's own handling, so this shows that the
  // function itself leaves the natal name alone when the box is clear.
  chart::BuildRelationshipChart(*app);
  EXPECT_EQ(app->inputD.txtName.Text(), name);
}

}  // namespace
