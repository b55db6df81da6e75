// Golden pages of the chart reports for two fixed births.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "chart/AspectReports.h"
#include "chart/ChartDriver.h"
#include "chart/ChurchOfLight.h"
#include "chart/CompositeReports.h"
#include "chart/SynastryReports.h"
#include "shell/ReportBuffer.h"
#include "support/InputFixture.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

constexpr Birth kNatal{"3", "14", "1960", "10", "30", true, "5", "74", "0", false, "40", "43", false};
constexpr Birth kSecond{"7", "4", "1985", "3", "15", false, "-1", "13", "24", true, "52", "31", false};

class ChartReportsGoldenTest : public InputTest {
 protected:
  ChartReportsGoldenTest() {
    TypeNatal(kNatal, "M John Smith");
    TypeDiurnal(kSecond);
    app->inputD1.chk2ndPerson.SetValue(1);
    app->inputD1.chk2ndPerson.SetCaption("F Jane Roe");
    const float orbs[][2] = {{1, 8},  {2, 5},  {3, 7},   {4, 7},  {5, 8},  {6, 1},  {7, 2},   {8, 2},
                             {9, 2},  {10, 3}, {11, 1},  {12, 1}, {13, 2}, {14, 1}, {15, 2},  {16, 1},
                             {51, 8}, {52, 4}, {53, 10}, {54, 2}, {55, 8}, {56, 4}, {57, 10}, {58, 2}};
    for (const auto& [slot, value] : orbs)
      app->shell.OptionValues.slot[static_cast<std::size_t>(slot)] = value;
    chart::CalcNatalAndDiurnalCharts(*app);
  }

  // The page a procedure writes, as the Data window shows it, every line end marked "|".
  std::string Page(const std::function<void(App&)>& print) {
    shell::EmptyPageBuffer(app->shell.Report);
    print(*app);
    std::string text;
    const common::ReportBuffer& report = app->shell.Report;
    for (int i = 0; i < report.PageLineCount; ++i)
      text += report.PageLines[static_cast<std::size_t>(i)] + "\r\n";
    std::string marked;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\r\n") == 0) {
        marked += "|\n";
        ++i;
      } else {
        marked += text[i];
      }
    }
    return marked;
  }
};

TEST_F(ChartReportsGoldenTest, Dump) {
  for (int b = 1; b <= 20; ++b)
    std::printf("%2d %12.6f %12.6f   %12.6f %12.6f  [%s]\n", b, app->chart.NatalChart.Longitudes[b], app->chart.NatalChart.Declinations[b],
                app->chart.DiurnalChart.Longitudes[b], app->chart.DiurnalChart.Declinations[b], app->chart.NatalChart.HousePlacementText.substr(10*(b-1),10).c_str());
  app->chart.CurrentChart.Longitudes = app->chart.NatalChart.Longitudes;
  app->chart.CurrentChart.Declinations = app->chart.NatalChart.Declinations;
  std::cout << "=== natal\n" << Page(chart::PrintNatalAspectGrid);
  std::cout << "=== t2n\n" << Page(chart::PrintTransitToNatalAspects);
  std::cout << "=== t2t\n" << Page(chart::PrintTransitToTransitAspects);
  std::cout << "=== syn\n" << Page(chart::PrintSynastryAspectGrid);
  std::cout << "=== par\n" << Page(chart::PrintSynastryParallelGrid);
  std::cout << "=== complist\n" << Page(chart::PrintCompositePlanetListing);
  std::cout << "=== compgrid\n" << Page(chart::PrintCompositeAspectGrid);
  std::cout << "=== col\n" << Page(chart::PrintChurchOfLightAspects);
}

}  // namespace
