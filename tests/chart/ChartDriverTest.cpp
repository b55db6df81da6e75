// The chart driver: the options it reads, the clock and place it hands to the
// ephemeris, the report it shows, and what a refusal leaves alone.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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

namespace {

using testing_support::Birth;
using testing_support::InputTest;

using testing_support::kNatalBirth;
using testing_support::kSecondBirth;

class ChartDriverTest : public InputTest {
 protected:
  ChartDriverTest() {
    TypeNatal(kNatalBirth, "M John Smith");
    // Chart 2 is a moment and place of its own: "Use natal data" is cleared first, or
    // OK would cast chart 2 for the natal time and place.
    app->inputD1.chkNatOrNow.SetValue(0);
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
    EXPECT_EQ(request.EphemerisDay, 14);
  }
}

TEST_F(ChartDriverTest, TheCheckedHousesItemGivesTheCode) {
  shell::UncheckHouseSystemItems(*app);
  EXPECT_EQ(chart::CheckedHouseSystemCode(*app), "P");
  app->mainWindow.mnuHouseKoch.SetChecked(true);
  app->mainWindow.mnuHouseRegiomontanus.SetChecked(true);
  EXPECT_EQ(chart::CheckedHouseSystemCode(*app), "R") << "the earlier item of the table wins";
  shell::UncheckHouseSystemItems(*app);
  app->mainWindow.mnuHouseAntique.SetChecked(true);
  EXPECT_EQ(chart::CheckedHouseSystemCode(*app), "Q");
}

TEST_F(ChartDriverTest, AComputationShowsTheHeadingAndKeepsBothCharts) {
  app->inputD1.chkRelationship.SetValue(1);
  app->inputD.cmdOK.Press();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(app->inputD.IsShown());
  EXPECT_FALSE(app->inputD1.IsShown());
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_EQ(PageText().substr(0, 16), "\r\n  M John Smith");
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
  EXPECT_DOUBLE_EQ(s.EphemerisRequest.HouseLongitude, 13.4) << "chart 2's place, East positive";
  EXPECT_DOUBLE_EQ(s.EphemerisRequest.HouseLatitude, 52.0 + 31.0 / 60.0);
  EXPECT_FLOAT_EQ(s.EphemerisRequest.EphemerisHourUT, 14.0f) << "3 P.M. with zone -1";
  EXPECT_NE(s.NatalChart.Longitudes[common::kSun], s.DiurnalChart.Longitudes[common::kSun]);
  EXPECT_EQ(s.DiurnalChart.Longitudes, s.CurrentChart.Longitudes) << "the current chart still holds chart 2";
  EXPECT_EQ(app->wheels.DiurnalWheelLongitudes, s.DiurnalChart.Longitudes);
  EXPECT_EQ(app->wheels.WheelHousePlacementText, s.NatalChart.HousePlacementText);
  EXPECT_EQ(s.NatalChart.Cusps[4], s.NatalChart.Longitudes[common::kAscendant]);
}

TEST_F(ChartDriverTest, TheAnglesChoiceAndTheSecondPersonHeadingAreRead) {
  const std::pair<ui::OptionButton*, int> choices[] = {
      {&app->inputD1.Option1, 0}, {&app->inputD1.Option2, 1}, {&app->inputD1.Option3, 2}};
  app->inputD1.chk2ndPerson.SetValue(1);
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
  common::ChartSet before = app->chart.NatalChart;
  app->inputD.Show();
  app->shell.Report = {};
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
  shell::AppendOutputLine(*app);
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
  app->inputD.txtYear.SetText("1700");
  chart::CalcNatalAndDiurnalCharts(*app);
  EXPECT_EQ(app->chart.InputErrorFlag, 1);
  EXPECT_FALSE(app->inputD.IsShown());
  EXPECT_FALSE(app->names.IsShown());
}

TEST_F(ChartDriverTest, AnEphemerisRefusalIsReportedOnceAndTheInputComesBack) {
  app->inputD.txtYear.SetText("500");  // before the years that Chiron's file covers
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
  w.cmdOK.Press();
  EXPECT_EQ(app->chart.InputErrorFlag, 0) << "from 1:20 UT the files cover the day";
}

TEST_F(ChartDriverTest, ADayBeyondTheMonthsEndIsRefusedAndNoOtherDayIsComputed) {
  const struct {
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
  app->names.Unload();
  app->inputD.Show();
  app->geograph.Show();
  app->names.Show();
  app->names.NamesOnFile.UserDblClick(0);
  EXPECT_EQ(app->chart.NatalName, "P Picked");
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_FALSE(app->geograph.IsShown()) << "the cities window would stand over the report";
}

// ---- A refused computation -----------------------------------------------------------

auto Fields(const common::ChartInput& i) {
  return std::make_tuple(i.Day, i.Month, i.Year, i.DateText, i.Time, i.TimeZone, i.AmPm, i.Longitude,
                         i.Latitude, i.EastWestWord, i.NorthSouthWord);
}
auto Fields(const common::ChartSet& c) {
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
         app->inputD1.Option1.SetValue(true);
         platform.ExpectMessage(chart::kNatalInputError);
         app->inputD.cmdOK.Press();
       },
       "F Ann Other"},
      {"Koch houses picked where only Meridian houses can be cast",
       [&] {
         TypeNatal(polar, "M Far North");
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
    TypeNatal(kNatalBirth, "M John Smith");
    TypeDiurnal(kSecondBirth);
    app->inputD1.Option2.SetValue(true);
    shell::PickHouseSystem(*app, 0);  // Placidus, and the pair computed
    c.setUp();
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
    const std::vector<std::string> again = Reports();
    ASSERT_EQ(again.size(), reports.size());
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(again[i], reports[i]) << "report " << i;
  }
}

// "Use natal data": the commands that compute from the windows cast chart 2 for the
// natal clock time and place, on chart 2's own date, unless a second person is loaded.
class UseNatalDataTest : public InputTest {
 protected:
  // London, 9:15 A.M., zone 0, 0 degrees 10 minutes West, 51 degrees 30 minutes North.
  static constexpr Birth kLondon{"6", "21", "1985", "9", "15", true, "0", "0", "10", false, "51", "30", false};
  UseNatalDataTest() { TypeNatal(kLondon, "M London"); }
  const common::EphemerisRequest& ChartTwoRequest() { return app->chart.EphemerisRequest; }
  std::string TransitData() {
    app->mainWindow.mnuDataTransitData.UserClick();
    return app->dataWindow.RichText1.Text();
  }
};

TEST_F(UseNatalDataTest, TickedOkAndHousesItemsCastChartTwoForTheTypedTimeAndPlace) {
  const struct {
    const char* what;
    std::function<void(App&)> command;
  } commands[] = {{"OK", [](App& a) { a.inputD.cmdOK.Press(); }},
                  {"Koch", [](App& a) { a.mainWindow.mnuHouseKoch.UserClick(); }},
                  {"Placidus", [](App& a) { a.mainWindow.mnuHousePlacidus.UserClick(); }}};
  ASSERT_EQ(app->inputD1.chkNatOrNow.Value(), 1) << "ticked when the windows load";
  for (const auto& c : commands) {
    people::SetDiurnalToNow(*app);  // as the windows' load leaves chart 2: now, at home
    ASSERT_EQ(app->inputD1.txtDiurnalLongDeg.Text(), "74");
    c.command(*app);
    ASSERT_EQ(app->chart.InputErrorFlag, 0) << c.what;
    const common::EphemerisRequest& r = ChartTwoRequest();
    EXPECT_DOUBLE_EQ(r.HouseLongitude, -10.0 / 60.0) << c.what;
    EXPECT_DOUBLE_EQ(r.HouseLatitude, 51.5) << c.what;
    EXPECT_FLOAT_EQ(r.EphemerisHourUT, 9.0f) << c.what;
    EXPECT_FLOAT_EQ(r.EphemerisMinute, 15.0f) << c.what;
    EXPECT_EQ(std::make_tuple(r.EphemerisDay, r.EphemerisMonth, r.EphemerisYear),
              std::make_tuple(std::int16_t{15}, std::int16_t{12}, std::int16_t{2026}))
        << c.what << ": chart 2 keeps its own date";
    std::string page = TransitData();
    EXPECT_NE(page.find("9.15 A.M.   51.30 NORTH    0.10 WEST"), std::string::npos) << c.what << "\n" << page;
  }
}

TEST_F(UseNatalDataTest, UntickedChartTwoStaysAsTyped) {
  app->inputD1.chkNatOrNow.SetValue(0);  // chart 2: now, at home
  app->inputD.cmdOK.Press();
  ASSERT_EQ(app->chart.InputErrorFlag, 0);
  EXPECT_DOUBLE_EQ(ChartTwoRequest().HouseLongitude, -74.0);
  EXPECT_DOUBLE_EQ(ChartTwoRequest().HouseLatitude, 40.0 + 43.0 / 60.0);
  EXPECT_FLOAT_EQ(ChartTwoRequest().EphemerisHourUT, 19.0f) << "2:30 P.M. in zone 5";
  EXPECT_EQ(app->inputD1.txtDiurnalLongDeg.Text(), "74");
}

TEST_F(UseNatalDataTest, ALoadedSecondPersonKeepsItsTimeAndPlace) {
  std::ofstream(folder.path() / "NAMES.FIL", std::ios::binary) << "F Second,04 Jul 1985,3.15,P,-1,-13.24,52.31,\r\n";
  app->names.Unload();
  app->names.Show();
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
    EXPECT_EQ(app->inputD1.txtDiurnalHour.Text(), "3");
    EXPECT_EQ(app->inputD1.txtDiurnalLongDeg.Text(), "13");
  }
}

}  // namespace
