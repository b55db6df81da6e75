// The chart driver: the options it reads, the clock and place it hands to the
// ephemeris, the report it shows, and what a refusal leaves alone.

#include <gtest/gtest.h>

#include "chart/BirthDataChecks.h"
#include "chart/ChartDriver.h"
#include "shell/MainCommands.h"
#include "shell/ReportOutput.h"
#include "support/InputFixture.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

constexpr const Birth& kNatal = testing_support::kNatalBirth;
constexpr const Birth& kSecond = testing_support::kSecondBirth;

class ChartDriverTest : public InputTest {
 protected:
  ChartDriverTest() {
    TypeNatal(kNatal, "M John Smith");
    TypeDiurnal(kSecond);
  }
  std::string PageText() { return app->dataWindow.RichText1.Text(); }
};

TEST(ChartDriverRulesTest, TwelveHourClockAndWestZonesGiveUniversalTime) {
  const struct {
    double hour;
    bool am;
    double zone;
    double ut;
  } cases[] = {
      {12, true, 5, 5}, {12, false, 5, 17}, {11, false, 5, 28}, {3, true, -10, -7}, {1, false, 0, 13}};
  for (const auto& c : cases) {
    EXPECT_EQ(chart::TwentyFourHour(c.hour, c.am) + c.zone, c.ut) << c.hour << (c.am ? " AM" : " PM");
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
  EXPECT_FALSE(app->inputD.IsShown()) << "OK hid the windows before the driver refused";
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

  app->shell.OptionValues.slot[211] = 1;  // empty the data buffer after each computation
  chart::CalcNatalAndDiurnalCharts(*app);
  EXPECT_EQ(app->shell.Report.DataLineCount, 0);
}

TEST_F(ChartDriverTest, AnEphemerisRefusalIsReportedOnceAndTheInputComesBack) {
  app->inputD.txtYear.SetText("500");  // before the years that Chiron's file covers
  platform.ExpectMessage();
  app->inputD.cmdOK.Press();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Warning!");
  EXPECT_FALSE(platform.messages[0].text.empty());
  EXPECT_EQ(app->chart.InputErrorFlag, 1);
  EXPECT_TRUE(app->inputD.IsShown());
  EXPECT_FALSE(app->dataWindow.IsShown());
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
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

}  // namespace
