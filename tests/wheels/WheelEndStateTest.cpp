// What a drawn wheel leaves behind for the rest of the program: the current chart as
// the ring steps leave it (the outer ring's house text and retrograde flags, and the
// inner ring's longitudes, cusps, houses and flags after a dual wheel), the wheel's
// own copy of its rings after the exchange for "Outer = transits", and the
// half-extent that the printer sets. Recorded for every wheel kind on the window, the
// full page and the half page, and compared with the recorded golden text.

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <string>

#include "common/OptionSlots.h"
#include "people/InputWindows.h"
#include "support/InputFixture.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

std::string EndStateNumber(double value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

template <class Array>
std::string Numbers(const Array& values, size_t from, size_t to) {
  std::string line;
  for (size_t k = from; k <= to && k < values.size(); ++k) line += (k == from ? "" : " ") + EndStateNumber(values[k]);
  return line;
}

class WheelEndStateTest : public testing_support::ComputedChartsTest {
 protected:
  void TickSecondPerson(bool ticked) {
    app->inputD1.chk2ndPerson.SetCaption("Bob");
    app->inputD1.chk2ndPerson.SetValue(ticked ? 1 : 0);
  }

  // The state a drawing may leave, one line an item.
  void Record(const std::string& title) {
    const common::ChartSet& c = app->chart.CurrentChart;
    const wheels::State& w = app->wheels;
    auto line = [this](const std::string& key, const std::string& value) {
      recorded_ += key + " = " + value + "\n";
    };
    recorded_ += "== " + title + "\n";
    line("CurrentChart.Longitudes", Numbers(c.Longitudes, 1, common::BodyCount));
    line("CurrentChart.Declinations", Numbers(c.Declinations, 1, common::BodyCount));
    line("CurrentChart.Cusps", Numbers(c.Cusps, 1, 13));
    line("CurrentChart.HouseOrderCusps", Numbers(c.HouseOrderCusps, 1, 12));
    line("CurrentChart.RetrogradeFlags", "[" + c.RetrogradeFlags + "]");
    line("CurrentChart.HousePlacementText", "[" + c.HousePlacementText + "]");
    line("CurrentChart.SiderealTimeText", c.SiderealTimeText);
    line("WheelLongitudes", Numbers(w.WheelLongitudes, 1, 15));
    line("WheelCusps", Numbers(w.WheelCusps, 1, 12));
    line("WheelRetrogradeFlags", "[" + w.WheelRetrogradeFlags + "]");
    line("DiurnalWheelLongitudes", Numbers(w.DiurnalWheelLongitudes, 1, 15));
    line("DiurnalWheelRetrogradeFlags", "[" + w.DiurnalWheelRetrogradeFlags + "]");
    line("WheelHousePlacementText", "[" + w.WheelHousePlacementText + "]");
    line("DualChartsSwapped", std::to_string(w.DualChartsSwapped));
    line("WheelHalfExtent", std::to_string(w.WheelHalfExtent));
  }

  std::string recorded_;
};

TEST_F(WheelEndStateTest, EveryWheelKindLeavesTheCurrentChartAsRecorded) {
  const struct {
    const char* name;
    std::function<void()> open;
  } kinds[] = {
      {"natal, American", [this] {
         TickSecondPerson(false);
         app->wheels.WheelChartType = 0;
         wheels::SingleNatalWheelCommand(*app);
       }},
      {"natal, European", [this] {
         app->wheels.WheelChartType = 1;
         wheels::SingleNatalWheelCommand(*app);
       }},
      {"transits", [this] {
         app->wheels.WheelChartType = 0;
         wheels::SingleChart2WheelCommand(*app);
       }},
      {"second person", [this] {
         TickSecondPerson(true);
         wheels::SingleChart2WheelCommand(*app);
       }},
      {"composite", [this] {
         platform.ExpectInput("99");
         wheels::SingleCompositeWheelCommand(*app);
       }},
      {"transits dual, inner = transits", [this] {
         TickSecondPerson(false);
         app->shell.OptionValues.Set(Slot::TransitsOnOuterRing, 0);
         wheels::DualWheelCommand(*app);
       }},
      {"transits dual, outer = transits", [this] {
         app->shell.OptionValues.Set(Slot::TransitsOnOuterRing, 1);
         wheels::DualWheelCommand(*app);
       }},
      {"second-person dual with slot 216 set", [this] {
         TickSecondPerson(true);
         wheels::DualWheelCommand(*app);
       }},
      {"second-person dual", [this] {
         app->shell.OptionValues.Set(Slot::TransitsOnOuterRing, 0);
         wheels::DualWheelCommand(*app);
       }},
      {"second-person dual, switched", [this] { app->wheelsWindow.mnuSwitch.UserClick(); }},
  };
  for (const auto& kind : kinds) {
    kind.open();
    ASSERT_TRUE(app->wheelsWindow.Visible()) << kind.name;
    Record(std::string(kind.name) + ", window");
    app->wheelsWindow.PrintFullPage();
    Record(std::string(kind.name) + ", full page");
    app->wheelsWindow.PrintHalfPage();
    Record(std::string(kind.name) + ", half page");
    app->wheelsWindow.Redraw();
    Record(std::string(kind.name) + ", window again");
  }
  EXPECT_TRUE(testing_support::MatchesGoldenFile(recorded_, "wheels/end-state.txt"));
}

}  // namespace
