// The natal, relationship and composite cosmodynes reports as the Data menu runs them,
// for two fixed births (M John Smith, 14 Mar 1960 10:30 A.M., zone 5, 74W00 40N43, and
// F Jane Roe, 4 Jul 1985 3:15 P.M., zone -1, 13E24 52N31, Placidus houses).
//
// The golden pages are references, not copies of the output: each test also works out
// from the engine's results, with its own arithmetic and printf formatting, the first
// power-ranked Planet row, the Planet TOTALS line, one group or Har/Disc share and two
// corners of the grid, and finds them in the golden text.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chart/ChartDriver.h"
#include "chart/ReportHeadings.h"
#include "people/InputWindows.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "shell/ReportOutput.h"
#include "support/InputFixture.h"

namespace {

using testing_support::InputTest;

// "%*.2f" of a value, in the report's 7-character columns.
std::string F(double value, int width = 7) {
  char text[32];
  std::snprintf(text, sizeof text, "%*.2f", width, value);
  return text;
}
std::string Share(double value, double total) {
  char text[32];
  std::snprintf(text, sizeof text, "%4.1f", value * 100 / total);
  return text;
}

class CosmodynesReportsTest : public InputTest {
 protected:
  CosmodynesReportsTest() {
    TypeNatal(testing_support::kNatalBirth, "M John Smith");
    TypeDiurnal(testing_support::kSecondBirth);
    app->inputD1.chk2ndPerson.SetValue(1);
    app->inputD1.chk2ndPerson.SetCaption("F Jane Roe");
  }
  void Compute() { chart::CalcNatalAndDiurnalCharts(*app); }
  std::string Page() { return app->dataWindow.RichText1.Text(); }
  const cosmodynes::CosmodynesResults& R() { return app->cosmodynes.Results; }
  shell::MainWindow& main() { return app->mainWindow; }

  // The listed point of greatest power, and the power total of the listed points.
  struct Strongest {
    int point = 0;
    double total = 0;
  };
  Strongest StrongestOf(const std::vector<int>& listed) {
    Strongest s;
    for (int p : listed) {
      s.total += R().TotalPower[static_cast<std::size_t>(p)];
      if (s.point == 0 ||
          R().TotalPower[static_cast<std::size_t>(p)] > R().TotalPower[static_cast<std::size_t>(s.point)])
        s.point = p;
    }
    return s;
  }
  std::string FirstPlanetRow(const char* name, const std::vector<int>& listed) {
    Strongest s = StrongestOf(listed);
    auto p = static_cast<std::size_t>(s.point);
    std::string row = "  " + std::string(name);
    row.resize(19, ' ');
    return row + F(R().TotalPower[p]) + "  " + Share(R().TotalPower[p], s.total) + "       " +
           F(R().BodyHarmony[p] - R().BodyDiscord[p]);
  }
  std::string PlanetTotals(const std::vector<int>& listed) {
    double power = 0, harmony = 0, discord = 0;
    for (int p : listed) {
      power += R().TotalPower[static_cast<std::size_t>(p)];
      harmony += R().BodyHarmony[static_cast<std::size_t>(p)];
      discord += R().BodyDiscord[static_cast<std::size_t>(p)];
    }
    return "  TOTALS           " + F(power) + "             " + F(harmony - discord) + "            " +
           F(harmony) + "             " + F(discord);
  }
  // The grid's corners: row Sun ends with the Sun-last-point power, the last row starts
  // with that pair's harmony less discord; a pair without an aspect shows "  ---- ".
  void ExpectGridCorners(const std::string& page, int last, const char* lastLabel) {
    auto cell = [](float v) { return v == 0.0f ? std::string("  ---- ") : F(v, 6) + " "; };
    std::size_t grid = page.find("Harmony is listed in lower left section.");
    ASSERT_NE(grid, std::string::npos);
    auto rowOf = [&](const std::string& label) {
      std::size_t start = page.find("\r\n" + label, grid);
      if (start == std::string::npos) return std::string();
      start += 2;
      return page.substr(start, page.find("\r\n", start) - start);
    };
    std::string sunRow = rowOf("  Sun  ");
    std::string lastRow = rowOf(std::string("  ") + lastLabel + "  ");
    ASSERT_GE(sunRow.size(), 14u);
    ASSERT_GE(lastRow.size(), 14u);
    EXPECT_EQ(sunRow.substr(sunRow.size() - 7),
              cell(R().AspectStrengthGrid[1][static_cast<std::size_t>(last)]));
    EXPECT_EQ(lastRow.substr(7, 7), cell(R().AspectStrengthGrid[static_cast<std::size_t>(last)][1]));
  }
};

const std::vector<int> kPlanetsAndAsc = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};

TEST_F(CosmodynesReportsTest, NatalReportAndItsCopy) {
  Compute();
  main().mnuDataCosmodynes.UserClick();
  const std::string page = Page();
  EXPECT_TRUE(testing_support::MatchesGoldenFile(page, "cosmodynes/natal-report.txt"));
  EXPECT_TRUE(testing_support::MatchesGoldenFile(platform.clipboard, "cosmodynes/natal-clipboard.txt"));

  // Worked out from the engine's numbers: Mercury is the strongest point.
  EXPECT_NE(page.find(FirstPlanetRow("MERCURY", kPlanetsAndAsc)), std::string::npos);
  EXPECT_NE(page.find(PlanetTotals(kPlanetsAndAsc)), std::string::npos);
  double firePower = R().SignPower[1] + R().SignPower[5] + R().SignPower[9];
  double fireNet = (R().SignHarmony[1] + R().SignHarmony[5] + R().SignHarmony[9]) -
                   (R().SignDiscord[1] + R().SignDiscord[5] + R().SignDiscord[9]);
  EXPECT_NE(page.find("  Fire" + std::string(13, ' ') + F(firePower) + "             " + F(fireNet)),
            std::string::npos);
  ExpectGridCorners(page, 14, "Asc");
  EXPECT_EQ(app->cosmodynes.BatchSummaryLine, "") << "made only in batch mode";
}

TEST_F(CosmodynesReportsTest, RelationshipChartGetsTheRelationshipReport) {
  app->inputD1.Option3.SetValue(true);  // Asc + MC: the MC is still left out
  app->inputD1.chkChiron.SetValue(1);
  app->people.SecondPersonName = "F Jane Roe";
  app->inputD1.chkRelationship.SetValue(1);
  Compute();
  ASSERT_EQ(app->chart.NatalName, "M & F relationship");
  main().mnuDataCosmodynes.UserClick();
  const std::string page = Page();
  EXPECT_TRUE(testing_support::MatchesGoldenFile(page, "cosmodynes/relationship-report.txt"));
  EXPECT_TRUE(
      testing_support::MatchesGoldenFile(platform.clipboard, "cosmodynes/relationship-clipboard.txt"));
  EXPECT_EQ(app->shell.RunMode.RelationshipCosmodynesMode, 0);

  std::vector<int> listed = kPlanetsAndAsc;
  listed.push_back(13);
  EXPECT_NE(page.find(PlanetTotals(listed)), std::string::npos);
  EXPECT_EQ(page.find("  MC    "), std::string::npos) << "no MC row in the grid";
  EXPECT_EQ(page.find("  MC        "), std::string::npos) << "no MC row in the tables";
  EXPECT_NE(page.find(std::string(51, ' ') + "%\r\n"), std::string::npos);
  ExpectGridCorners(page, 14, "Asc");

  // The same name with a capital R is an ordinary natal chart.
  app->chart.NatalName = "M & F Relationship";
  main().mnuDataCosmodynes.UserClick();
  EXPECT_EQ(Page().find(std::string(51, ' ') + "%\r\n"), std::string::npos);
  EXPECT_NE(Page().find("  Signs              Power"), std::string::npos);
}

TEST_F(CosmodynesReportsTest, CompositeReportBorrowsTheNatalSlotsOnly) {
  Compute();
  const common::ChartSet natal = app->chart.NatalChart;
  const common::ChartInput natalInput = app->chart.NatalChartInput;
  ASSERT_TRUE(main().mnuDataComposite.Enabled());
  main().mnuDataComposite.UserClick();
  const std::string page = Page();
  EXPECT_TRUE(testing_support::MatchesGoldenFile(page, "cosmodynes/composite-report.txt"));
  EXPECT_TRUE(testing_support::MatchesGoldenFile(platform.clipboard, "cosmodynes/composite-clipboard.txt"));
  EXPECT_TRUE(
      platform.clipboard.starts_with("  COMPOSITE COSMODYNES of M John Smith and F Jane Roe\r\n\r\n"));

  EXPECT_NE(page.find(std::string(21, ' ') + "COMPOSITE COSMODYNES\r\n"), std::string::npos);
  EXPECT_NE(page.find(PlanetTotals(kPlanetsAndAsc)), std::string::npos);
  ExpectGridCorners(page, 14, "Asc");
  EXPECT_EQ(app->chart.NatalChart.Longitudes, natal.Longitudes);
  EXPECT_EQ(app->chart.NatalChart.Declinations, natal.Declinations);
  EXPECT_EQ(app->chart.NatalChart.Cusps, natal.Cusps);
  EXPECT_EQ(app->chart.NatalChart.HousePlacementText, natal.HousePlacementText);
  EXPECT_EQ(app->chart.NatalChartInput.DateText, natalInput.DateText);
  EXPECT_EQ(app->shell.RunMode.RelationshipCosmodynesMode, 0);

  // The natal report afterwards scores the natal chart again.
  main().mnuDataCosmodynes.UserClick();
  EXPECT_NE(Page().find(FirstPlanetRow("MERCURY", kPlanetsAndAsc)), std::string::npos);
}

TEST_F(CosmodynesReportsTest, TheAnglesAreThoseOfTheLastComputation) {
  Compute();                            // "Asc only"
  app->inputD1.Option3.SetValue(true);  // "Asc + MC", not yet computed
  main().mnuDataCosmodynes.UserClick();
  EXPECT_TRUE(testing_support::MatchesGoldenFile(Page(), "cosmodynes/natal-report.txt"));
}

TEST_F(CosmodynesReportsTest, BatchModeWritesNoLineButTheSummaryAndTheCopy) {
  Compute();
  app->shell.RunMode.BatchMode = 1;
  int before = app->shell.Report.DataLineCount;
  chart::PrintNatalReportHeading(*app);
  shell::ShowOutputPage(*app);
  const int headingOnly = app->shell.Report.DataLineCount - before;
  before = app->shell.Report.DataLineCount;
  main().mnuDataCosmodynes.UserClick();
  app->shell.RunMode.BatchMode = 0;
  EXPECT_EQ(app->shell.Report.DataLineCount - before, headingOnly) << "no line of the report itself";
  const std::string& line = app->cosmodynes.BatchSummaryLine;
  ASSERT_EQ(line.size(), 21u);
  double power = 0, net = 0;
  for (int p : kPlanetsAndAsc) {
    power += R().TotalPower[static_cast<std::size_t>(p)];
    net += R().BodyHarmony[static_cast<std::size_t>(p)] - R().BodyDiscord[static_cast<std::size_t>(p)];
  }
  EXPECT_EQ(line, "  " + F(power) + "     " + F(net));
  // The copy ends with the empty line after East/West: no grid.
  const std::string& copy = platform.clipboard;
  EXPECT_TRUE(copy.ends_with("\r\n\r\n"));
  EXPECT_EQ(copy.find("Power is listed"), std::string::npos);
  EXPECT_NE(copy.find("  East/West "), std::string::npos);
}

}  // namespace
