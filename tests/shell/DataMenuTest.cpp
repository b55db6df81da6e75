// The main window's Data menu on a computed pair: what each command shows.

#include <gtest/gtest.h>

#include <functional>

#include "chart/ChartDriver.h"
#include "common/Tables.h"
#include "people/InputWindows.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "support/InputFixture.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

using testing_support::kNatalBirth;
using testing_support::kSecondBirth;

// Runs Data menu commands on charts computed from two typed births and looks for a marker of the
// expected report in the Data window's text box. Each test calls Compute first, since the commands
// report on the charts it leaves in the shared app state.
class DataMenuTest : public InputTest {
 protected:
  void Compute(bool secondPerson) {
    TypeNatal(kNatalBirth, "M John Smith");
    TypeDiurnal(kSecondBirth);
    // The second person's name is carried by the check box's caption, and the reports print it
    // from there as "  F Jane Roe".
    app->inputD1.chk2ndPerson.SetValue(secondPerson ? 1 : 0);
    if (secondPerson) app->inputD1.chk2ndPerson.SetCaption("F Jane Roe");
    chart::CalcNatalAndDiurnalCharts(*app);
  }
  std::string Page() { return app->dataWindow.RichText1.Text(); }
  shell::MainWindow& main() { return app->mainWindow; }
};

TEST_F(DataMenuTest, EveryCommandShowsItsReport) {
  Compute(false);
  const struct {
    ui::MenuItem& item;
    std::string mark;
  } transits[] = {
      {main().mnuDataNatalData, "  HOUSE CUSPS - Placidus"},
      {main().mnuDataNatalAspects, std::string(common::NatalAspectGridHeader)},
      {main().mnuCoLAspects, "  M John Smith"},
      {main().mnuDataTransitData, "  TRANSIT POSITIONS"},
      {main().mnuDataTransitsAspectstoNatal, "  Diurnal date = 04 Jul 1985"},
      {main().mnuDataTransitAspectsToTransits, "  Diurnal date = 04 Jul 1985"},
      {main().mnuDataTransitCosmodynes, "POWER"},
      {main().mnuDataTransitCosmodynesAspects, "POWER"},
  };
  for (const auto& c : transits) {
    // Several commands share a mark, such as "POWER", so without this clearing a command that
    // showed nothing would pass on the previous report.
    app->dataWindow.RichText1.SetText("");
    c.item.UserClick();
    EXPECT_NE(Page().find(c.mark), std::string::npos) << c.item.Name() << "\n" << Page().substr(0, 400);
  }
  // Starts from a nonzero kind, so that the 0 below can come only from the click.
  app->chart.ChartKind = 3;
  main().mnuDataTransitData.UserClick();
  EXPECT_EQ(app->chart.ChartKind, 0) << "Transits > Data leaves chart kind 0";
}

TEST_F(DataMenuTest, TheSecondPersonFormsShowTheSecondPersonsReports) {
  Compute(true);
  // A copy taken before any command runs, as the composite command is later checked against it.
  common::ChartSet natal = app->chart.NatalChart;
  main().mnuDataTransitData.UserClick();
  EXPECT_NE(Page().find("  F Jane Roe's NATAL POSITIONS"), std::string::npos);
  main().mnuDataTransitsAspectstoNatal.UserClick();
  EXPECT_NE(Page().find("  F Jane Roe"), std::string::npos);
  EXPECT_NE(Page().find(std::string(common::SynastryGridHeader)), std::string::npos);
  main().mnuDataTransitAspectsToTransits.UserClick();
  // Sixteen characters are the whole heading: two for the line break, twelve for the indented
  // name, two for the closing break.
  EXPECT_EQ(Page().substr(0, 16), "\r\n  F Jane Roe\r\n");
  main().mnuDataCompositeDC.UserClick();
  EXPECT_NE(Page().find("  M John Smith's COSMODYNES vs COMPOSITE CHART with F Jane Roe"), std::string::npos);
  EXPECT_NE(Page().find("  F Jane Roe's COSMODYNES vs COMPOSITE CHART with M John Smith"), std::string::npos);
  EXPECT_EQ(app->chart.NatalChart.Longitudes, natal.Longitudes) << "the stored charts are as they were";
  // Has to come after the composite command, or a composite left in CurrentChart would go
  // unnoticed.
  main().mnuDataNatalAspects.UserClick();
  EXPECT_EQ(app->chart.CurrentChart.Longitudes, natal.Longitudes)
      << "the natal chart again, not the composite";
}

}  // namespace
