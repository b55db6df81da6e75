// The chart driver: the options it reads, the clock and place it hands to the
// ephemeris, the report it shows, and what a refusal leaves alone.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "chart/Ephemeris.h"
#include "chart/PersonChart.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "support/InputFixture.h"
#include "support/Swetest.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

using testing_support::kNatalBirth;
using testing_support::kSecondBirth;

class ChartDriverTest : public InputTest {
 protected:
  ChartDriverTest() {
    TypeNatal(kNatalBirth, "M John Smith");
    TypeDiurnal(kSecondBirth);
  }
  std::string PageText() { return app->dataWindow.RichText1.Text(); }
};

TEST(ChartDriverRulesTest, TwelveHourClockAndWestZonesGiveUniversalTime) {
  // The hour the ephemeris is asked for, from the boxes as typed: 12 A.M. is midnight,
  // zones West positive, an hour past 24 or below 0 left for the ephemeris to carry
  // into the next or previous day; the minutes go alongside.
  const struct {
    const char* hour;
    const char* minute;
    bool am;
    const char* zone;
    float ut;
    float minutes;
  } cases[] = {{"12", "0", true, "5", 5, 0},     {"12", "30", false, "5", 17, 30},
               {"11", "59", false, "5", 28, 59}, {"3", "15", true, "-10", -7, 15},
               {"1", "5", false, "0", 13, 5},    {"9", "45", true, "3.5", 12.5f, 45}};
  // Worked rows: 12:30 P.M. in zone 5 is hour 12 + 5 = 17 with 30 minutes alongside; 11:59 P.M. is
  // 23 + 5 = 28; 3:15 A.M. in zone -10 is 3 - 10 = -7. A half-hour zone stays in the hour, 9 + 3.5
  // = 12.5, and is not moved into the minutes.
  for (const auto& c : cases) {
    common::BirthData data;
    data.Month = "3";
    data.Day = "14";
    data.Year = "1960";
    data.Hour = c.hour;
    data.Minute = c.minute;
    data.AM = c.am;
    data.TimeZone = c.zone;
    data.LongitudeDegrees = "74";
    data.LongitudeMinutes = "0";
    data.LatitudeDegrees = "40";
    data.LatitudeMinutes = "43";
    const common::EphemerisRequest request =
        chart::EphemerisRequestOf(data, chart::ChartInputOf(data, 0), "P");
    SCOPED_TRACE(std::string(c.hour) + ":" + c.minute + (c.am ? " A.M." : " P.M.") + " zone " + c.zone);
    EXPECT_FLOAT_EQ(request.EphemerisHourUT, c.ut);
    EXPECT_FLOAT_EQ(request.EphemerisMinute, c.minutes);
    // The day stays 14 even for the hours 28 and -7. The ephemeris carries those hours itself, so
    // a day adjusted here as well would be counted twice.
    EXPECT_EQ(request.EphemerisDay, 14);
  }
}

TEST_F(ChartDriverTest, TheCheckedHousesItemGivesTheCode) {
  shell::UncheckHouseSystemItems(*app);
  // With no item checked the code falls back to P, so a computation has a house system even then.
  EXPECT_EQ(chart::CheckedHouseSystemCode(*app), "P");
  app->mainWindow.mnuHouseKoch.SetChecked(true);
  app->mainWindow.mnuHouseRegiomontanus.SetChecked(true);
  EXPECT_EQ(chart::CheckedHouseSystemCode(*app), "R") << "the earlier item of the table wins";
  shell::UncheckHouseSystemItems(*app);
  app->mainWindow.mnuHouseAntique.SetChecked(true);
  EXPECT_EQ(chart::CheckedHouseSystemCode(*app), "Q");
}

TEST_F(ChartDriverTest, AComputationShowsTheHeadingAndKeepsBothCharts) {
  // Ticked beforehand so that the 0 found after the computation shows that the box was cleared.
  app->inputD1.chkRelationship.SetValue(1);
  app->inputD.cmdOK.Press();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(app->inputD.IsShown());
  EXPECT_FALSE(app->inputD1.IsShown());
  EXPECT_TRUE(app->dataWindow.IsShown());
  // The first 16 characters are the line break (2), the indent (2) and the name (12).
  EXPECT_EQ(PageText().substr(0, 16), "\r\n  M John Smith");
  // Places in the heading are degrees and minutes with a point between, 40.43 for 40 degrees 43
  // minutes, whereas the ephemeris request further down holds decimal degrees, 13.4 for 13 degrees
  // 24 minutes.
  EXPECT_NE(PageText().find("  14 Mar 1960    TZ = 5.0      10.30 A.M.   40.43 NORTH    74.00 WEST"),
            std::string::npos)
      << PageText();
  EXPECT_TRUE(app->mainWindow.mnuData.Visible());
  EXPECT_TRUE(app->mainWindow.mnuWheels.Visible());
  EXPECT_TRUE(app->mainWindow.mnuInputData.Visible());
  EXPECT_EQ(app->inputD1.chkRelationship.Value(), 0);
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);

  const chart::State& s = app->chart;
  EXPECT_EQ(s.NatalName, "M John Smith");
  EXPECT_EQ(s.ChartKind, 3);
  EXPECT_EQ(s.HouseSystemCode, "P");
  EXPECT_EQ(s.AnglesOption, 1);
  // The state keeps a single request, and chart 2 is computed last, so the request describes chart
  // 2. Its hour is 3 + 12 - 1 = 14, without the minutes.
  EXPECT_DOUBLE_EQ(s.EphemerisRequest.HouseLongitude, 13.4) << "chart 2's place, East positive";
  EXPECT_DOUBLE_EQ(s.EphemerisRequest.HouseLatitude, 52.0 + 31.0 / 60.0);
  EXPECT_FLOAT_EQ(s.EphemerisRequest.EphemerisHourUT, 14.0f) << "3 P.M. with zone -1";
  // CurrentChart holds chart 2 at the end, so the natal chart must have been stored before chart 2
  // took its place; equal Suns would mean that it was not.
  EXPECT_NE(s.NatalChart.Longitudes[common::kSun], s.DiurnalChart.Longitudes[common::kSun]);
  EXPECT_EQ(s.DiurnalChart.Longitudes, s.CurrentChart.Longitudes) << "the current chart still holds chart 2";
  EXPECT_EQ(app->wheels.DiurnalWheelLongitudes, s.DiurnalChart.Longitudes);
  EXPECT_EQ(app->wheels.WheelHousePlacementText, s.NatalChart.HousePlacementText);
  // The cusps start with the midheaven in slot 1, so the ascendant, the cusp of house 1, is in
  // slot 4.
  EXPECT_EQ(s.NatalChart.Cusps[4], s.NatalChart.Longitudes[common::kAscendant]);
}

TEST_F(ChartDriverTest, TheAnglesChoiceAndTheSecondPersonHeadingAreRead) {
  const std::pair<ui::OptionButton*, int> choices[] = {
      {&app->inputD1.Option1, 0}, {&app->inputD1.Option2, 1}, {&app->inputD1.Option3, 2}};
  app->inputD1.chk2ndPerson.SetValue(1);
  // The caption of the 2nd Person box is where the second name comes from; the heading of chart 2
  // prints it above the date.
  app->inputD1.chk2ndPerson.SetCaption("F Jane Roe");
  for (const auto& [option, angles] : choices) {
    option->SetValue(true);
    chart::CalcNatalAndDiurnalCharts(*app);
    EXPECT_EQ(app->chart.AnglesOption, angles);
  }
  EXPECT_NE(PageText().find("\r\n\r\n  F Jane Roe\r\n  04 Jul 1985"), std::string::npos) << PageText();
}

TEST_F(ChartDriverTest, RefusedInputChangesNothing) {
  chart::CalcNatalAndDiurnalCharts(*app);
  // A good pair is computed first, so that there are results a refusal could spoil. That
  // computation hides the input window and fills the report, hence the Show and the emptied report
  // before the refused one.
  common::ChartSet before = app->chart.NatalChart;
  app->inputD.Show();
  app->shell.Report = {};
  // Month 13 fails in the natal window and zone 13 in the second one, so one press of OK brings
  // one box for each window, natal first.
  app->inputD.txtMonth.SetText("13");
  app->inputD1.txtDiurnalTZ.SetText("13");
  platform.ExpectMessage(chart::kNatalInputError);
  platform.ExpectMessage(chart::kDiurnalInputError);
  app->inputD.cmdOK.Press();
  EXPECT_EQ(app->chart.InputErrorFlag, 1);
  EXPECT_EQ(app->chart.NatalChart.Longitudes, before.Longitudes);
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
  EXPECT_TRUE(app->inputD.IsShown()) << "OK hid the windows; the refusal gives them back";
  EXPECT_TRUE(app->inputD1.IsShown());
  EXPECT_TRUE(app->names.IsShown());
  EXPECT_EQ(app->inputD.txtMonth.Text(), "13") << "the refused value stays to be corrected";
  EXPECT_EQ(app->inputD1.txtDiurnalTZ.Text(), "13");
  EXPECT_EQ(app->shell.Report.PageLineCount, 0);
}

TEST_F(ChartDriverTest, ABatchRunGetsTheChartsWithoutAReport) {
  app->shell.RunMode.BatchMode = 1;
  app->shell.Report.OutputLine = "kept";
  // One line is put into the data buffer before the run: a batch computation must leave it in
  // place, unless option 211 is set, when the count falls to 0.
  shell::AppendOutputLine(*app);
  // In a batch run the pointer belongs to the run: the hourglass set here must survive, while a
  // single computation ends with the default pointer.
  app->platform.SetPointer(ui::Pointer::Hourglass);
  chart::CalcNatalAndDiurnalCharts(*app);
  EXPECT_EQ(app->shell.Report.DataLineCount, 1);
  EXPECT_FALSE(app->dataWindow.IsShown());
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Hourglass);
  EXPECT_NE(app->chart.NatalChart.Longitudes[common::kSun], 0.0);

  app->shell.OptionValues.Set(211, 1);  // empty the data buffer after each computation
  chart::CalcNatalAndDiurnalCharts(*app);
  EXPECT_EQ(app->shell.Report.DataLineCount, 0);

  // A refusal inside a run leaves the run's windows as they are.
  app->inputD.Hide();
  // 1700 passes the input checks and is refused by the ephemeris. No message is scripted, and the
  // hidden windows must stay hidden, whereas a refusal after OK shows them again.
  app->inputD.txtYear.SetText("1700");
  chart::CalcNatalAndDiurnalCharts(*app);
  EXPECT_EQ(app->chart.InputErrorFlag, 1);
  EXPECT_FALSE(app->inputD.IsShown());
  EXPECT_FALSE(app->names.IsShown());
}

TEST_F(ChartDriverTest, AnEphemerisRefusalIsReportedOnceAndTheInputComesBack) {
  app->inputD.txtYear.SetText("500");  // before the years that Chiron's file covers
  // Called without a text, the script fixes only that a box comes. The text also carries the
  // library's own words, so just its beginning is compared below.
  platform.ExpectMessage();
  app->inputD.cmdOK.Press();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Warning!");
  EXPECT_FALSE(platform.messages[0].text.empty());
  EXPECT_TRUE(platform.messages[0].text.starts_with(std::string(chart::kOutsideFilesMessage) + "\r\n"))
      << platform.messages[0].text;
  EXPECT_EQ(app->chart.InputErrorFlag, 1);
  EXPECT_TRUE(app->inputD.IsShown());
  EXPECT_TRUE(app->inputD1.IsShown());
  EXPECT_TRUE(app->names.IsShown());
  EXPECT_EQ(app->inputD.txtYear.Text(), "500");
  EXPECT_FALSE(app->dataWindow.IsShown());
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
}

TEST_F(ChartDriverTest, TheFirstMinutesOf1800AreRefusedWithTheSpanOfTheInstalledFiles) {
  const std::string first =
      "This date lies outside the installed ephemeris files (Debian's files cover 1 January 1800 01:20 UT to "
      "31 December 2399 23:51 UT).\r\n";
  people::NatalInputWindow& w = app->inputD;
  w.txtMonth.SetText("1");
  w.txtDay.SetText("1");
  w.txtYear.SetText("1800");
  // Zone 0 makes the typed clock time universal time: 12 A.M. is 0:00 and 1 A.M. is 1:00, both
  // before the files begin at 01:20, while the 2 A.M. typed after the loop lies within them.
  w.txtTZ.SetText("0");
  for (const char* hour : {"12", "1"}) {  // 0:00 and 1:00 A.M. UT
    w.txtBirthHour.SetText(hour);
    w.txtBirthMinute.SetText("0");
    w.optAM.SetValue(true);
    platform.ExpectMessage();
    w.cmdOK.Press();
    ASSERT_TRUE(platform.ScriptDone()) << hour;
    const std::string& text = platform.messages.back().text;
    ASSERT_TRUE(text.starts_with(first)) << text;
    EXPECT_GT(text.size(), first.size()) << "the library's text follows on the next line";
    EXPECT_EQ(app->chart.InputErrorFlag, 1);
  }
  w.txtBirthHour.SetText("2");
  // Minute 0 and A.M. still stand from the loop, so the hour alone corrects the refused data. The
  // flag goes back to 0 through the computation, without any reset by the test.
  w.cmdOK.Press();
  EXPECT_EQ(app->chart.InputErrorFlag, 0) << "from 1:20 UT the files cover the day";
}

TEST_F(ChartDriverTest, ADayBeyondTheMonthsEndIsRefusedAndNoOtherDayIsComputed) {
  const struct {
    // Each date would turn into a real one if the surplus days were carried on: 31 February 1960
    // and 30 February 2001 into 2 March, 31 April into 1 May, 31 November into 1 December. The
    // Julian days compared below would show such a carry.
    Birth natal, second;  // as typed
  } cases[] = {
      {{"2", "31", "1960", "10", "30", true, "5", "74", "0", false, "40", "43", false},
       {"2", "30", "2001", "3", "15", false, "-1", "13", "24", true, "52", "31", false}},
      {{"4", "31", "1985", "11", "0", false, "5", "74", "0", false, "40", "43", false},
       {"11", "31", "1999", "12", "5", true, "-1", "13", "24", true, "52", "31", false}},
  };
  for (const auto& c : cases) {
    TypeNatal(kNatalBirth);
    TypeDiurnal(kSecondBirth);
    chart::CalcNatalAndDiurnalCharts(*app);
    const chart::State before = app->chart;

    TypeNatal(c.natal);
    TypeDiurnal(c.second);
    platform.ExpectMessage(chart::kNatalInputError);
    platform.ExpectMessage(chart::kDiurnalInputError);
    chart::CalcNatalAndDiurnalCharts(*app);
    ASSERT_TRUE(platform.ScriptDone()) << c.natal.day << "/" << c.natal.month;
    const chart::State& s = app->chart;
    EXPECT_EQ(s.InputErrorFlag, 1);
    EXPECT_EQ(s.NatalChartInput.DateText, before.NatalChartInput.DateText) << "the previous charts stay";
    EXPECT_EQ(s.NatalJulianDay, before.NatalJulianDay);
    EXPECT_EQ(s.DiurnalJulianDay, before.DiurnalJulianDay);
    EXPECT_EQ(s.NatalChart.Longitudes, before.NatalChart.Longitudes);
    EXPECT_EQ(s.DiurnalChart.Longitudes, before.DiurnalChart.Longitudes);
  }
}

TEST_F(ChartDriverTest, AHousesItemChecksItsSystemAndComputes) {
  app->mainWindow.mnuHouseKoch.UserClick();
  int checked = 0;
  for (ui::MenuItem* item : app->mainWindow.HouseSystemItems()) checked += item->Checked() ? 1 : 0;
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(app->mainWindow.mnuHouseKoch.Checked());
  EXPECT_EQ(app->chart.HouseSystemCode, "K");
  EXPECT_TRUE(app->dataWindow.IsShown());
}

TEST_F(ChartDriverTest, AComputationHidesTheCitiesWindowWithTheOtherInputWindows) {
  app->geograph.Show();
  app->names.Show();
  app->params.Show();
  chart::CalcNatalAndDiurnalCharts(*app);
  EXPECT_FALSE(app->geograph.IsShown());
  EXPECT_FALSE(app->names.IsShown());
  EXPECT_FALSE(app->params.IsShown());
  EXPECT_TRUE(app->dataWindow.IsShown());

  // A double click in the names list computes with the cities window still open.
  std::ofstream(folder.path() / "NAMES.FIL", std::ios::binary)
      << "P Picked,05 Mar 1961,9.05,P,5,74.00,40.43,\r\n";
  // The names file is complete by now, since the unnamed stream closes at the end of its
  // statement. The window is unloaded so that its next Show starts from the new file.
  app->names.Unload();
  app->inputD.Show();
  app->geograph.Show();
  app->names.Show();
  // The double click alone loads the person and computes, without OK, so this path too has to hide
  // the cities window.
  app->names.NamesOnFile.UserDblClick(0);
  EXPECT_EQ(app->chart.NatalName, "P Picked");
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_FALSE(app->geograph.IsShown()) << "the cities window would stand over the report";
}

// ---- A refused computation -----------------------------------------------------------

auto Fields(const common::ChartInput& i) {
  // Packs the fields into a tuple so that one EXPECT_EQ compares the whole record. A field that is
  // not listed here is not compared, so one added to ChartInput has to be added here too.
  return std::make_tuple(i.Day, i.Month, i.Year, i.DateText, i.Time, i.TimeZone, i.AmPm, i.Longitude,
                         i.Latitude, i.EastWestWord, i.NorthSouthWord);
}
auto Fields(const common::ChartSet& c) {
  // The same for a computed chart. The numbers are compared for exact equality, with no tolerance,
  // because a refusal must leave the stored values alone.
  return std::make_tuple(c.Longitudes, c.Declinations, c.Speeds, c.Cusps, c.HouseOrderCusps,
                         c.RetrogradeFlags, c.HousePlacementText, c.SiderealTimeText, c.Obliquity);
}

class RefusedChartTest : public ChartDriverTest {
 protected:
  // The Data menu's natal data (F2), transit data (F5) and cosmodynes (Ctrl+C), each
  // on an empty page.
  std::vector<std::string> Reports() {
    std::vector<std::string> pages;
    for (ui::MenuItem* item : {&app->mainWindow.mnuDataNatalData, &app->mainWindow.mnuDataTransitData,
                               &app->mainWindow.mnuDataTransitCosmodynes}) {
      // Both buffers are emptied before each command; otherwise a page could also hold the reports
      // before it, and the second call of Reports() would not match the first.
      shell::EmptyDataBuffer(app->shell.Report);
      shell::EmptyPageBuffer(app->shell.Report);
      item->UserClick();
      pages.push_back(PageText());
    }
    return pages;
  }
  std::vector<bool> HouseChecks() {
    std::vector<bool> checks;
    for (ui::MenuItem* item : app->mainWindow.HouseSystemItems()) checks.push_back(item->Checked());
    return checks;
  }
};

TEST_F(RefusedChartTest, TheReportsAfterARefusalAreThoseOfThePreviousChart) {
  const Birth early{"3", "14", "1700", "10", "30", true, "5", "74", "0", false, "40", "43", false};
  const Birth otherNatal{"11", "2", "1971", "7", "45", false, "-2", "28", "3", true, "12", "0", false};
  const Birth polar{"3", "14", "1960", "10", "30", true, "-1", "18", "57", true, "70", "0", false};
  // The rows stop a computation at different points: at the natal ephemeris chart, at the second
  // one when a good natal chart is already there and must still be dropped, at the input checks,
  // and at the polar rule after a new house system was clicked.
  const struct {
    const char* what;
    std::function<void()> setUp;   // computes the chart that a refusal must leave standing
    std::function<void()> refuse;  // types and starts the computation that is refused
    const char* name;              // what the natal name box holds afterwards
  } cases[] = {
      {"a natal birth the ephemeris refuses", [] {},
       [&] {
         TypeNatal(early, "F Early Bird");
         platform.ExpectMessage();
         app->inputD.cmdOK.Press();
       },
       "F Early Bird"},
      {"a second chart the ephemeris refuses after a good natal chart", [] {},
       [&] {
         TypeNatal(otherNatal, "F Ann Other");
         TypeDiurnal(early);
         platform.ExpectMessage();
         app->inputD.cmdOK.Press();
       },
       "F Ann Other"},
      {"data the checks refuse, with another angles choice", [] {},
       [&] {
         TypeNatal(otherNatal, "F Ann Other");
         app->inputD.txtMonth.SetText("13");
         // The angles choice changes together with the bad month, so the test sees whether the
         // options are held back too: AnglesOption must stay at the value that Option2 gave it.
         app->inputD1.Option1.SetValue(true);
         platform.ExpectMessage(chart::kNatalInputError);
         app->inputD.cmdOK.Press();
       },
       "F Ann Other"},
      {"Koch houses picked where only Meridian houses can be cast",
       [&] {
         TypeNatal(polar, "M Far North");
         // At latitude 70 Meridian houses can be computed, so this leaves a good chart. The click
         // on Koch afterwards meets the polar limit, and the check mark has to be on Meridian
         // again.
         app->mainWindow.mnuHouseMeridian.UserClick();
       },
       [&] {
         platform.ExpectMessage(chart::kPolarLatitudeError);
         app->mainWindow.mnuHouseKoch.UserClick();
       },
       "M Far North"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins by computing the same Placidus pair anew, since the case before it left its
    // refused data in the boxes and possibly another house system.
    TypeNatal(kNatalBirth, "M John Smith");
    TypeDiurnal(kSecondBirth);
    app->inputD1.Option2.SetValue(true);
    shell::PickHouseSystem(*app, 0);  // Placidus, and the pair computed
    c.setUp();
    // The setup must run without a box, because the count of exactly one message after the refusal
    // takes in everything shown since the last clearing.
    ASSERT_TRUE(platform.messages.empty());
    const std::vector<std::string> reports = Reports();
    const chart::State before = app->chart;
    const std::vector<bool> checks = HouseChecks();
    const std::string wheelHouses = app->wheels.WheelHousePlacementText;
    const auto wheelLongitudes = app->wheels.DiurnalWheelLongitudes;

    c.refuse();
    ASSERT_EQ(platform.messages.size(), 1u);
    platform.messages.clear();
    const chart::State& after = app->chart;
    EXPECT_EQ(after.InputErrorFlag, 1);
    EXPECT_EQ(app->inputD.txtName.Text(), c.name) << "the typed data stay to be corrected";
    EXPECT_EQ(Fields(after.NatalChart), Fields(before.NatalChart));
    EXPECT_EQ(Fields(after.DiurnalChart), Fields(before.DiurnalChart));
    EXPECT_EQ(Fields(after.CurrentChart), Fields(before.CurrentChart));
    EXPECT_EQ(Fields(after.NatalChartInput), Fields(before.NatalChartInput));
    EXPECT_EQ(Fields(after.DiurnalChartInput), Fields(before.DiurnalChartInput));
    EXPECT_EQ(after.NatalName, before.NatalName);
    EXPECT_EQ(after.NatalJulianDay, before.NatalJulianDay);
    EXPECT_EQ(after.DiurnalJulianDay, before.DiurnalJulianDay);
    EXPECT_EQ(after.HouseSystemCode, before.HouseSystemCode);
    EXPECT_EQ(after.AnglesOption, before.AnglesOption);
    EXPECT_EQ(after.NatalEastWestWord, before.NatalEastWestWord);
    EXPECT_EQ(after.NatalNorthSouthWord, before.NatalNorthSouthWord);
    EXPECT_EQ(after.ChartKind, before.ChartKind);
    EXPECT_EQ(HouseChecks(), checks);
    EXPECT_EQ(app->wheels.WheelHousePlacementText, wheelHouses);
    EXPECT_EQ(app->wheels.DiurnalWheelLongitudes, wheelLongitudes);
    // The reports are produced afresh from the state after the refusal, which also catches a
    // changed value that they use but that is not among the fields compared above.
    const std::vector<std::string> again = Reports();
    ASSERT_EQ(again.size(), reports.size());
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(again[i], reports[i]) << "report " << i;
  }
}

// London, 9:15 A.M., zone 0, 0 degrees 10 minutes West, 51 degrees 30 minutes North.
constexpr Birth kLondon{"6", "21", "1985", "9", "15", true, "0", "0", "10", false, "51", "30", false};

// "Use natal data" is an event and nothing more: ticking it copies the natal clock time
// and place into chart 2 (on chart 2's own date), and so do a person loaded into the
// natal window and a city picked there; typing copies nothing. OK and a Houses item
// compute chart 2 as its window shows it.
class UseNatalDataTest : public InputTest {
 protected:
  // Types the natal birth only. Chart 2 keeps what it shows at start-up, the moment of the test
  // clock at home, with "Use natal data" ticked.
  UseNatalDataTest() { TypeNatal(kLondon, "M London"); }
  const common::EphemerisRequest& ChartTwoRequest() { return app->chart.EphemerisRequest; }
};

// What the second-chart window shows, box by box and choice by choice.
std::vector<std::string> Shown(const Birth& b) {
  // Both overloads list the same thirteen items in the same order and put the choices into the
  // same words, so a typed birth and a window can be compared as two vectors, and a mismatch
  // prints readably.
  return {b.month,
          b.day,
          b.year,
          b.hour,
          b.minute,
          b.am ? "A.M." : "P.M.",
          b.zone,
          b.longDeg,
          b.longMin,
          b.east ? "E" : "W",
          b.latDeg,
          b.latMin,
          b.south ? "S" : "N"};
}
std::vector<std::string> Shown(const people::BirthDataControls& c) {
  return {c.month.Text(),
          c.day.Text(),
          c.year.Text(),
          c.hour.Text(),
          c.minute.Text(),
          c.am.Value() ? "A.M." : "P.M.",
          c.zone.Text(),
          c.longDeg.Text(),
          c.longMin.Text(),
          c.east.Value() ? "E" : "W",
          c.latDeg.Text(),
          c.latMin.Text(),
          c.south.Value() ? "S" : "N"};
}

double Number(const char* text) {
  const std::optional<double> value = testing_support::ParseNumber(text);
  // An unreadable text is reported as a failure but does not stop the test; the caller goes on
  // with 0.
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(0.0);
}

// A chart against swetest's chart of a birth as its boxes show it, the moment and place
// worked out here: 12 A.M. is midnight, zones are West positive, and the ephemeris
// takes East longitude and North latitude positive.
void ExpectChartOfTheBoxes(const common::ChartSet& chart, const Birth& b, char houseLetter) {
  // The remainder by 12 turns 12 into 0, so 12 A.M. is 0 and 12 P.M. is 12. For the Tokyo birth,
  // 11 + 12 = 23, plus 47/60, plus zone -9, gives 14.78 hours UT. The sum may fall outside 0 to 24
  // and is passed on to the Julian day as it is.
  const double hour = std::fmod(Number(b.hour), 12.0) + (b.am ? 0.0 : 12.0);
  const double universal = hour + Number(b.minute) / 60.0 + Number(b.zone);
  // The sign is applied after the minutes are added: 33 52 South is -(33 + 52/60) = -33.87.
  // Signing only the degrees would give -32.13.
  const double longitude = (Number(b.longDeg) + Number(b.longMin) / 60.0) * (b.east ? 1.0 : -1.0);
  const double latitude = (Number(b.latDeg) + Number(b.latMin) / 60.0) * (b.south ? -1.0 : 1.0);
  const double julianDay =
      testing_support::GregorianJulianDay(static_cast<int>(Number(b.year)), static_cast<int>(Number(b.month)),
                                          static_cast<int>(Number(b.day)), universal);
  const testing_support::SwetestOutput sw =
      testing_support::RunSwetest(julianDay, longitude, latitude, houseLetter);
  // An ASSERT leaves only this helper. It stops here so that the rows of a failed swetest run are
  // not read; the calling test goes on after the call.
  ASSERT_TRUE(sw.ran) << "swetest failed";
  ASSERT_TRUE(sw.problems.empty()) << "swetest said: " << sw.problems.front();
  const std::pair<const char*, int> points[] = {
      {"Sun", common::kSun},           {"Moon", common::kMoon},         {"Mercury", common::kMercury},
      {"Venus", common::kVenus},       {"Mars", common::kMars},         {"Saturn", common::kSaturn},
      {"house 1", common::kAscendant}, {"house 10", common::kMidheaven}};
  for (const auto& [name, slot] : points) {
    ASSERT_EQ(sw.rows.count(name), 1u) << name;
    EXPECT_LT(testing_support::AngleGap(chart.Longitudes[slot], sw.rows.at(name).longitude), 1e-6) << name;
  }
  for (int house = 1; house <= 12; ++house) {
    const std::string name = "house " + std::to_string(house);
    ASSERT_EQ(sw.rows.count(name), 1u) << name;
    // House 10 falls into slot 1, 11 into 2, 12 into 3, house 1 into 4 and house 9 into 12.
    const int slot = house >= 10 ? house - 9 : house + 3;  // the cusps begin with the MC
    EXPECT_LT(testing_support::AngleGap(chart.Cusps[slot], sw.rows.at(name).longitude), 1e-6) << name;
  }
}

// What the user does before a chart is computed.
enum class Step {
  ClearNatalData,      // "Use natal data" cleared: chart 2 is now, at home
  TickNatalData,       // "Use natal data" ticked: the natal time and place copied
  SecondPerson,        // "2nd Person" ticked
  BothEast,            // East chosen in both windows
  TypeNatal,           // the London birth typed into the natal window
  TypeChartTwo,        // a moment in Tokyo typed into the second-chart window
  CorrectNatalMinute,  // the natal minute typed again, 16 for 15
  CorrectNatalZone,    // the natal zone typed as 5
  PickBerlin,          // "F Berlin" picked in the names list
  PickChicago,         // "M Chicago", zone -5 (as stored) and a West longitude, picked
  PickSydney,          // Sydney picked in the cities list
  RelationshipChart,   // "Relationship chart" ticked while "2nd Person" is
};

struct ChartTwoCase {
  const char* what;
  std::vector<Step> steps;
  Birth shown;  // what the second-chart window shows after the steps
};
// GoogleTest finds this function by its name and prints the description of a failing case instead
// of the bytes of the struct. It has to stay in the namespace of ChartTwoCase to be found.
void PrintTo(const ChartTwoCase& c, std::ostream* out) { *out << c.what; }

// At start-up and whenever "Use natal data" is cleared: the test clock's moment
// (15 Dec 2026, 2:30 P.M.) at the home place (zone 5, 74 West, 40 43 North).
constexpr Birth kNowAtHome{"12", "15", "2026", "2", "30", false, "5", "74", "0", false, "40", "43", false};
constexpr Birth kTokyo{"11", "3", "2031", "11", "47", false, "-9", "139", "41", true, "35", "41", false};

// London typed into the natal window leaves chart 2 at now and home; ticking again brings 9:15
// A.M. and London's place but keeps 15 December 2026. A picked person likewise gives time and
// place, and with "2nd Person" ticked the record's date as well, 4 July 1985. A picked city gives
// zone and place: in the ticked row the time beside it is the natal 9:15 A.M., while the second
// person keeps 11:47 P.M.
const ChartTwoCase kChartTwoCases[] = {
    {"ticked at start-up, the natal typed", {Step::TypeNatal}, kNowAtHome},
    {"ticked, chart 2 typed after the natal", {Step::TypeNatal, Step::TypeChartTwo}, kTokyo},
    {"ticked, chart 2 typed before the natal", {Step::TypeChartTwo, Step::TypeNatal}, kTokyo},
    {"ticked, a natal minute corrected after chart 2 was typed",
     {Step::TypeNatal, Step::TypeChartTwo, Step::CorrectNatalMinute},
     kTokyo},
    {"cleared, the natal typed", {Step::ClearNatalData, Step::TypeNatal}, kNowAtHome},
    {"cleared, both typed", {Step::ClearNatalData, Step::TypeNatal, Step::TypeChartTwo}, kTokyo},
    {"a second person typed, a natal minute corrected",
     {Step::SecondPerson, Step::TypeNatal, Step::TypeChartTwo, Step::CorrectNatalMinute},
     kTokyo},
    {"ticked again after the natal was typed",
     {Step::TypeNatal, Step::ClearNatalData, Step::TickNatalData},
     {"12", "15", "2026", "9", "15", true, "0", "0", "10", false, "51", "30", false}},
    {"a person picked, ticked",
     {Step::PickBerlin},
     {"12", "15", "2026", "3", "15", false, "-1", "13", "24", true, "52", "31", false}},
    {"a person picked, cleared", {Step::ClearNatalData, Step::PickBerlin}, kNowAtHome},
    {"a person picked, then chart 2 typed", {Step::PickBerlin, Step::TypeChartTwo}, kTokyo},
    {"a second person picked",
     {Step::SecondPerson, Step::TypeNatal, Step::PickBerlin},
     {"7", "4", "1985", "3", "15", false, "-1", "13", "24", true, "52", "31", false}},
    {"a city picked, ticked",
     {Step::TypeNatal, Step::PickSydney},
     {"12", "15", "2026", "9", "15", true, "-10", "151", "12", true, "33", "52", true}},
    {"a city picked for the second person",
     {Step::SecondPerson, Step::TypeNatal, Step::TypeChartTwo, Step::PickSydney},
     {"11", "3", "2031", "11", "47", false, "-10", "151", "12", true, "33", "52", true}},
    {"the relationship chart",
     {Step::SecondPerson, Step::TypeNatal, Step::TypeChartTwo, Step::RelationshipChart},
     kNowAtHome},
    // The copy writes the zone -5, then West turns it into 5; the natal window keeps the
    // record's -5, which the natal check refuses until it is corrected.
    {"a West person of zone minus 5 picked while both windows show East",
     {Step::BothEast, Step::PickChicago, Step::CorrectNatalZone},
     {"12", "15", "2026", "10", "30", true, "5", "87", "39", false, "41", "51", false}},
};

class ChartTwoAsShownTest : public InputTest, public testing::WithParamInterface<ChartTwoCase> {
 protected:
  ChartTwoAsShownTest() {
    // Longitudes in NAMES.FIL are West positive, so Berlin has -13.24 and Chicago 87.39, in
    // degrees and minutes with a point between; times are written likewise, 3.15 with P for 3:15
    // P.M. The file must be there before the names window is shown.
    std::ofstream(folder.path() / "NAMES.FIL", std::ios::binary)
        << "F Berlin,04 Jul 1985,3.15,P,-1,-13.24,52.31,\r\n"
        << "M Chicago,05 Mar 1960,10.30,A,-5,87.39,41.51,\r\n";
    app->names.Unload();
    app->names.Show();
    std::ofstream(folder.path() / "PLACES.LL", std::ios::binary) << "Sydney,NSW,151E12,33S52,-10\r\n";
    app->people.CitiesFilePath = (folder.path() / "PLACES.LL").string();
  }
  void PickName(const std::string& name) {
    ui::ListBox& list = app->names.NamesOnFile;
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == name) return list.UserClick(i);
    }
    // Reached only if the list holds no such name, as a hit returns at once. The failure is
    // recorded and the remaining steps still run.
    ADD_FAILURE() << "not listed: " << name;
  }
  void Do(Step step) {
    people::DiurnalInputWindow& second = app->inputD1;
    switch (step) {
      case Step::ClearNatalData:
        return second.chkNatOrNow.SetValue(0);
      case Step::TickNatalData:
        return second.chkNatOrNow.SetValue(1);
      case Step::SecondPerson:
        return second.chk2ndPerson.SetValue(1);
      case Step::BothEast:
        // East must be showing in both windows beforehand, so that picking the West person really
        // switches the side, which is what turns the copied zone -5 into 5.
        app->inputD.optEast.SetValue(true);
        return second.optDiurnalEast.SetValue(true);
      case Step::TypeNatal:
        return TypeNatal(kLondon, "M London");
      case Step::TypeChartTwo:
        return TypeDiurnal(kTokyo);
      case Step::CorrectNatalMinute:
        return app->inputD.txtBirthMinute.SetText("16");
      case Step::CorrectNatalZone:
        return app->inputD.txtTZ.SetText("5");
      case Step::PickBerlin:
        return PickName("F Berlin");
      case Step::PickChicago:
        return PickName("M Chicago");
      case Step::PickSydney:
        app->geograph.Show();
        // The click goes by row number, so the list is first checked to begin with Sydney; a
        // failure here leaves only Do().
        ASSERT_EQ(app->geograph.CitiesOnFile.List(0), "Sydney,NSW");
        return app->geograph.CitiesOnFile.UserClick(0);
      case Step::RelationshipChart:
        app->people.SecondPersonName = "F Tokyo";
        return second.chkRelationship.SetValue(1);
    }
  }
};

TEST_P(ChartTwoAsShownTest, OkAndAHousesItemCastChartTwoAsItsWindowShowsIt) {
  const ChartTwoCase& c = GetParam();
  for (Step step : c.steps) Do(step);
  ASSERT_EQ(Shown(app->inputD1.Birth()), Shown(c.shown)) << "the second-chart window after the steps";
  const struct {
    const char* what;
    std::function<void(App&)> command;
    char houseLetter;
  } commands[] = {{"OK", [](App& a) { a.inputD.cmdOK.Press(); }, 'P'},
                  {"Koch", [](App& a) { a.mainWindow.mnuHouseKoch.UserClick(); }, 'K'}};
  // Both commands run on the same app with nothing typed between them, so the Koch pass starts
  // from whatever OK left in the boxes. The letter given to swetest has to match the system the
  // command computes with, P for the start-up Placidus and K for Koch.
  for (const auto& command : commands) {
    SCOPED_TRACE(command.what);
    command.command(*app);
    ASSERT_EQ(app->chart.InputErrorFlag, 0);
    ExpectChartOfTheBoxes(app->chart.DiurnalChart, c.shown, command.houseLetter);
    EXPECT_EQ(Shown(app->inputD1.Birth()), Shown(c.shown)) << "the computation left the window alone";
  }
}

INSTANTIATE_TEST_SUITE_P(UseNatalData, ChartTwoAsShownTest, testing::ValuesIn(kChartTwoCases),
                         [](const testing::TestParamInfo<ChartTwoCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a case
                           // name, and each name just once, so the descriptions are converted and
                           // have to stay distinct after that.
                           return testing_support::CaseName(info.param.what);
                         });

// Chart 2 does not take the natal place, so a natal place the checks refuse gives the
// natal box alone (in house systems without the polar limit, which would add its own).
TEST_F(UseNatalDataTest, ARefusedNatalPlaceGivesTheNatalBoxAlone) {
  ASSERT_EQ(app->inputD1.chkNatOrNow.Value(), 1);
  shell::UncheckHouseSystemItems(*app);
  app->mainWindow.mnuHouseMeridian.SetChecked(true);
  app->inputD.txtLatDeg.SetText("95");
  // Taken before the commands: if OK copied the natal place into chart 2, 95 would appear there
  // and the second window's own error would follow.
  const std::vector<std::string> chartTwo = Shown(app->inputD1.Birth());
  for (const auto& command :
       {std::function<void()>([this] { app->inputD.cmdOK.Press(); }),
        std::function<void()>([this] { app->mainWindow.mnuHouseMorinus.UserClick(); })}) {
    platform.ExpectMessage("Error in natal input data section. Please correct.");
    command();
    ASSERT_TRUE(platform.ScriptDone());
    EXPECT_EQ(app->chart.InputErrorFlag, 1);
    EXPECT_EQ(Shown(app->inputD1.Birth()), chartTwo);
  }
}

TEST_F(UseNatalDataTest, UntickedChartTwoStaysAsTyped) {
  app->inputD1.chkNatOrNow.SetValue(0);  // chart 2: now, at home
  app->inputD.cmdOK.Press();
  ASSERT_EQ(app->chart.InputErrorFlag, 0);
  // East is positive in the request, so the home place, 74 West, becomes -74; the natal London
  // place would give about -0.17.
  EXPECT_DOUBLE_EQ(ChartTwoRequest().HouseLongitude, -74.0);
  EXPECT_DOUBLE_EQ(ChartTwoRequest().HouseLatitude, 40.0 + 43.0 / 60.0);
  EXPECT_FLOAT_EQ(ChartTwoRequest().EphemerisHourUT, 19.0f) << "2:30 P.M. in zone 5";
  EXPECT_EQ(app->inputD1.txtDiurnalLongDeg.Text(), "74");
}

TEST_F(UseNatalDataTest, ALoadedSecondPersonKeepsItsTimeAndPlace) {
  std::ofstream(folder.path() / "NAMES.FIL", std::ios::binary) << "F Second,04 Jul 1985,3.15,P,-1,-13.24,52.31,\r\n";
  app->names.Unload();
  app->names.Show();
  // Ticked before the click, so that the record is loaded into the second window: -13.24 in the
  // file becomes 13 degrees 24 minutes East there, and 13.4 in the request.
  app->inputD1.chk2ndPerson.SetValue(1);
  app->names.NamesOnFile.UserClick(0);
  ASSERT_EQ(app->inputD1.chk2ndPerson.Caption(), "F Second");
  for (const auto& command : {std::function<void()>([this] { app->inputD.cmdOK.Press(); }),
                              std::function<void()>([this] { app->mainWindow.mnuHouseKoch.UserClick(); })}) {
    command();
    ASSERT_EQ(app->chart.InputErrorFlag, 0);
    EXPECT_DOUBLE_EQ(ChartTwoRequest().HouseLongitude, 13.4);
    EXPECT_DOUBLE_EQ(ChartTwoRequest().HouseLatitude, 52.0 + 31.0 / 60.0);
    EXPECT_FLOAT_EQ(ChartTwoRequest().EphemerisHourUT, 14.0f) << "3:15 P.M. in zone -1";
    EXPECT_EQ(ChartTwoRequest().EphemerisYear, 1985);
    // The boxes keep the form a user types, hour 3 and 13 degrees without a sign, so neither
    // command writes its converted numbers back.
    EXPECT_EQ(app->inputD1.txtDiurnalHour.Text(), "3");
    EXPECT_EQ(app->inputD1.txtDiurnalLongDeg.Text(), "13");
  }
}

}  // namespace
