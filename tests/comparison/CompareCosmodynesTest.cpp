// The comparison as the program runs it: the whole report for two fixed births, the
// clipboard copy, the batch result line and the report's variants.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "chart/ChartDriver.h"
#include "comparison/CompareCosmodynes.h"
#include "support/InputFixture.h"

namespace {

using testing_support::Birth;
using testing_support::InputTest;

constexpr Birth kNatal{"3", "14", "1960", "10", "30", true, "5", "74", "0", false, "40", "43", false};
constexpr Birth kSecond{"7", "4", "1985", "3", "15", false, "-1", "13", "24", true, "52", "31", false};

class CompareCosmodynesTest : public InputTest {
 protected:
  CompareCosmodynesTest() {
    TypeNatal(kNatal, "M John Smith");
    TypeDiurnal(kSecond);
    app->shell.OptionValues.slot[238] = 2;
  }
  void SecondPerson() {
    app->inputD1.chk2ndPerson.SetValue(1);
    app->inputD1.chk2ndPerson.SetCaption("F Jane Roe");
  }
};

TEST_F(CompareCosmodynesTest, Dump) {
  SecondPerson();
  app->inputD1.Option3.SetValue(true);
  app->inputD1.chkChiron.SetValue(1);
  app->inputD.cmdOK.Press();
  std::ofstream("/tmp/cmpscratch/report.txt", std::ios::binary) << app->dataWindow.RichText1.Text();
  std::ofstream("/tmp/cmpscratch/clip.txt", std::ios::binary) << platform.clipboard;
  const auto& c = app->chart;
  std::ofstream out("/tmp/cmpscratch/charts.txt");
  out.precision(17);
  for (const auto* ch : {&c.NatalChart, &c.DiurnalChart}) {
    for (int i = 1; i <= 20; ++i) out << i << " " << ch->Longitudes[i] << " " << ch->Declinations[i] << "\n";
    out << ch->HousePlacementText << "\n";
  }
}

}  // namespace
