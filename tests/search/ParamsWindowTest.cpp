// The Parameters window's numbered check boxes: reached by number, laid out without
// collisions, and back to their starting ticks each time the window loads again.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "search/ParamsWindow.h"
#include "support/TestSupport.h"

namespace {

using search::kParamsCheckCount;
using search::kParamsCheckLayout;

class ParamsWindowTest : public testing_support::AppTest {
 protected:
  search::ParamsWindow& params() { return app->params; }
};

TEST_F(ParamsWindowTest, EveryNumberReachesTheBoxOfThatName) {
  std::set<const ui::CheckBox*> seen;
  for (int n = 1; n <= kParamsCheckCount; ++n) {
    SCOPED_TRACE(n);
    ui::CheckBox& box = params().Check(n);
    EXPECT_EQ(box.Name(), "Check" + std::to_string(n));
    EXPECT_EQ(params().FindControl(box.Name()), &box);
    EXPECT_FALSE(box.Caption().empty());
    EXPECT_TRUE(seen.insert(&box).second);
  }
  EXPECT_EQ(&params().Check21, &params().Check(21));
  EXPECT_THROW(params().Check(0), std::out_of_range);
  EXPECT_THROW(params().Check(kParamsCheckCount + 1), std::out_of_range);
}

TEST_F(ParamsWindowTest, BoxesNeitherCollideNorLeaveTheWindow) {
  const ui::Rect window = params().Geometry();
  // Boxes of one column stand a row (240 twips) apart; their 255-twip heights may
  // touch the next row, as the window was designed.
  auto sameColumn = [](const ui::Rect& a, const ui::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width;
  };
  auto collide = [&](const ui::Rect& a, const ui::Rect& b) {
    return sameColumn(a, b) && std::abs(a.top - b.top) < 240;
  };
  for (int n = 1; n <= kParamsCheckCount; ++n) {
    SCOPED_TRACE(n);
    const ui::Rect box = params().Check(n).Geometry();
    EXPECT_GT(box.width, 0);
    EXPECT_GT(box.height, 0);
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.left + box.width, window.width);
    EXPECT_LE(box.top + box.height, window.height);
    for (int m = n + 1; m <= kParamsCheckCount; ++m) {
      EXPECT_FALSE(collide(box, params().Check(m).Geometry())) << "Check" << n << " and Check" << m;
    }
    const ui::Rect frame = params().fraSexes.Geometry();
    EXPECT_FALSE(sameColumn(box, frame) && box.top < frame.top + frame.height &&
                 frame.top < box.top + box.height);
  }
}

TEST_F(ParamsWindowTest, LoadingAgainRestoresTheStartingTicks) {
  auto expectStartingTicks = [&] {
    for (const search::ParamsCheckLayout& layout : kParamsCheckLayout) {
      EXPECT_EQ(params().Check(layout.number).Value(), layout.ticked ? 1 : 0) << "Check" << layout.number;
    }
  };
  expectStartingTicks();
  // The comparison reads chart 2's houses from its own chart unless the user asks.
  EXPECT_EQ(params().Check21.Value(), 0);
  EXPECT_EQ(params().Check(20).Value(), 1);
  for (int n = 1; n <= kParamsCheckCount; ++n) params().Check(n).UserClick();
  EXPECT_NE(params().Check(20).Value(), 1);
  params().Unload();
  expectStartingTicks();
}

}  // namespace
