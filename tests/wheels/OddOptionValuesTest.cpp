// Option values that no sensible options file holds (zero, negative, huge, not a
// number): the bounding helper itself, and every wheel kind drawn on the window and
// printed on both page forms with every slot holding such a value. The sanitizer
// build runs these too, where a value converted outside its type stops the test.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/OptionBounds.h"
#include "common/OptionSlots.h"
#include "common/Palette.h"
#include "support/InputFixture.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The odd values: as the options file gives them (texts read by the file's number
// rule) and as a slot may hold them.
std::vector<std::pair<std::string, float>> OddValues() {
  std::vector<std::pair<std::string, float>> values;
  for (const char* text : {"0", "-1", "32767", "65536", "1E30", "-1E30", "3.4E38", "nan", "inf", "", "x"}) {
    values.emplace_back(text, static_cast<float>(common::LeadingNumber(text)));
  }
  values.emplace_back("NaN in the slot", kNaN);
  values.emplace_back("+infinity in the slot", kInf);
  values.emplace_back("-infinity in the slot", -kInf);
  return values;
}

TEST(OptionBoundsTest, EveryValueLandsInsideTheRangeAskedFor) {
  const struct {
    double value;
    int whole;          // in -32768..32767
    int small;          // in 1..12
    double size;        // in 0..1000
  } cases[] = {
      {0, 0, 1, 0},
      {-1, -1, 1, 0},
      {2.5, 2, 2, 2.5},  // a half goes to the even neighbour
      {3.5, 4, 4, 3.5},
      {32767, 32767, 12, 1000},
      {65536, 32767, 12, 1000},
      {1E30, 32767, 12, 1000},
      {-1E30, -32768, 1, 0},
      {3.4E38, 32767, 12, 1000},
      {kInf, 32767, 12, 1000},
      {-kInf, -32768, 1, 0},
      {kNaN, 0, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::WholeOptionValue(c.value), c.whole) << c.value;
    EXPECT_EQ(common::WholeOptionValue(c.value, 1, 12), c.small) << c.value;
    EXPECT_EQ(common::BoundedOptionValue(c.value, 0, common::kLargestFontPoints), c.size) << c.value;
  }
  // A colour number of any value names one of the 16 colours.
  for (const auto& [text, value] : OddValues()) {
    int index = common::PaletteIndex(value);
    EXPECT_TRUE(index >= 0 && index <= 15) << text;
  }
  EXPECT_EQ(common::PaletteIndex(17), 1);
  EXPECT_EQ(common::PaletteIndex(-1), 15);
}

class OddOptionValuesTest : public testing_support::ComputedChartsTest {
 protected:
  // Every slot holds value, but the aspect lines stay on, so that their sizes and
  // colours are read as well.
  void SetEverySlot(float value) {
    for (int k = 0; k < common::kOptionSlotCount; ++k) app->shell.OptionValues.Set(k, value);
    app->shell.OptionValues.Set(Slot::WheelAspectLines, 1);
  }

  // Sizes, colours and cells of one drawing are all inside their ranges.
  void ExpectBounded(const std::vector<ui::DrawCommand>& commands, const std::string& what) {
    for (const ui::DrawCommand& command : commands) {
      const auto* text = std::get_if<ui::DrawText>(&command);
      if (text == nullptr) continue;
      ASSERT_TRUE(text->font.size > 0 && text->font.size <= common::kLargestFontPoints)
          << what << ": a type size of " << text->font.size;
    }
    const wheels::WheelDrawing& w = app->wheelsWindow.LastDrawing();
    for (int cell : {w.glyphCell.width, w.glyphCell.height, w.digitCell.width, w.digitCell.height}) {
      ASSERT_TRUE(cell >= -32768 && cell <= 32767) << what << ": a cell of " << cell;
    }
  }
};

TEST_F(OddOptionValuesTest, EveryWheelKindDrawsAndPrintsWithOddValuesInEverySlot) {
  const struct {
    const char* name;
    std::function<void()> command;
  } kinds[] = {
      {"natal, American", [this] {
         app->wheels.WheelChartType = 0;
         wheels::SingleNatalWheelCommand(*app);
       }},
      {"natal, European", [this] {
         app->wheels.WheelChartType = 1;
         wheels::SingleNatalWheelCommand(*app);
       }},
      {"chart 2", [this] { wheels::SingleChart2WheelCommand(*app); }},
      {"composite", [this] {
         platform.ExpectInput("99");
         wheels::SingleCompositeWheelCommand(*app);
       }},
      {"transits dual", [this] {
         app->inputD1.chk2ndPerson.SetValue(0);
         wheels::DualWheelCommand(*app);
       }},
      {"second-person dual", [this] {
         app->inputD1.chk2ndPerson.SetCaption("Bob");
         app->inputD1.chk2ndPerson.SetValue(1);
         wheels::DualWheelCommand(*app);
       }},
  };
  for (const auto& [text, value] : OddValues()) {
    for (const auto& kind : kinds) {
      const std::string what = std::string(kind.name) + " with " + (text.empty() ? "an empty line" : text);
      SetEverySlot(value);
      kind.command();
      ExpectBounded(app->wheelsWindow.canvas().Commands(), what + ", window");
      for (ui::MsgAnswer form : {ui::MsgAnswer::Yes, ui::MsgAnswer::No}) {
        size_t jobs = platform.printJobs.size();
        platform.ExpectMessage("", form);
        app->wheelsWindow.mnuPrintChartwheel.UserClick();
        ASSERT_EQ(platform.printJobs.size(), jobs + 1) << what;
        for (const auto& page : platform.printJobs.back().drawings) {
          ExpectBounded(page, what + (form == ui::MsgAnswer::Yes ? ", full page" : ", half page"));
        }
      }
      if (HasFailure()) return;
    }
  }
}

}  // namespace
