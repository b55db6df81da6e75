// The Parameters window's numbered check boxes: reached by number, laid out without
// collisions, and back to their starting ticks each time the window loads again.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "search/ParamsWindow.h"
#include "support/TestSupport.h"
#include "ui/Static.h"

namespace {

using search::kParamsCheckCount;
using search::kParamsCheckLayout;

// Checks the Parameters window through its live controls, reached by params() on the fixture's
// app. Expected ticks come from kParamsCheckLayout, while captions, positions and text limits are
// written out as literals, so a deliberate change of design has to be made here too. Tests that
// need a fresh window call Unload first and then touch the controls again. Clicks and values set
// within a test stay on that window until then, so the order of steps inside a test matters.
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
    // Compares addresses, so a second control bearing the same name would not pass.
    EXPECT_EQ(params().FindControl(box.Name()), &box);
    EXPECT_FALSE(box.Caption().empty());
    // The insertion fails if an earlier number already led to this box.
    EXPECT_TRUE(seen.insert(&box).second);
  }
  EXPECT_EQ(&params().Check21, &params().Check(21));
  // The numbers just outside both ends must throw, not be clamped to a neighbouring box.
  EXPECT_THROW(params().Check(0), std::out_of_range);
  EXPECT_THROW(params().Check(kParamsCheckCount + 1), std::out_of_range);
}

TEST_F(ParamsWindowTest, BoxesNeitherCollideNorLeaveTheWindow) {
  const ui::Rect window = params().Geometry();
  // Boxes of one column stand a row (240 twips) apart; their 255-twip heights may
  // touch the next row, as the window was designed.
  auto sameColumn = [](const ui::Rect& a, const ui::Rect& b) {
    // Strict comparisons let edges touch: a box ending at 2020 and one starting at 2020 are in
    // different columns.
    return a.left < b.left + b.width && b.left < a.left + a.width;
  };
  auto collide = [&](const ui::Rect& a, const ui::Rect& b) {
    // Tops at 240 and 480 differ by exactly 240 and pass, though a 255-twip box reaches 15 twips
    // into the next row. At 479 they would collide.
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
    // Starting at n + 1 tries each pair once and keeps a box from being compared with itself,
    // which would count as a collision.
    for (int m = n + 1; m <= kParamsCheckCount; ++m) {
      EXPECT_FALSE(collide(box, params().Check(m).Geometry())) << "Check" << n << " and Check" << m;
    }
    const ui::Rect frame = params().fraSexes.Geometry();
    // Unlike collide, this uses the real heights, so not even a 15-twip overlap with the frame is
    // allowed.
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
  // Shows that the clicks took effect; otherwise the check after Unload could pass with nothing to
  // restore.
  EXPECT_NE(params().Check(20).Value(), 1);
  params().Unload();
  expectStartingTicks();
}

TEST_F(ParamsWindowTest, TheWindowIsCentredWithItsHeadingsThresholdsAndButtons) {
  // The screen size is set before Unload and Show, so the window is placed afresh against 19200 by
  // 15360 twips.
  platform.screen.widthTwips = 1280 * 15;
  platform.screen.heightTwips = 1024 * 15;
  params().Unload();
  params().Show();
  const ui::Rect window = params().Geometry();
  EXPECT_EQ(params().Caption(), "Parameters");
  EXPECT_DOUBLE_EQ(window.left, (1280 * 15 - window.width) / 2);
  EXPECT_DOUBLE_EQ(window.top, (1024 * 15 - window.height) / 2);
  // The client area is the window's design size; the frame comes on top of it.
  EXPECT_GE(window.width, search::kParamsClientWidth);
  EXPECT_GE(window.height, search::kParamsClientHeight);
  EXPECT_FALSE(params().minButton);
  EXPECT_FALSE(params().maxButton);
  EXPECT_FALSE(params().showInTaskbar);

  struct Heading {
    const ui::Label& label;
    const char* caption;
    double left, top;
  };
  for (const Heading& h : {Heading{params().lblComposite, "Composite Astrology", 120, 30},
                           Heading{params().lblSynastry, "Synastry Astrology", 2020, 30},
                           Heading{params().lblMagi, "Magi Astrology", 3920, 30},
                           Heading{params().lblOther, "Other", 5820, 30},
                           Heading{params().lblMoreMagi, "More Magi Astrology", 5820, 1965},
                           Heading{params().lblExclusionsSynastry, "Exclusions - synastry:", 360, 3840},
                           Heading{params().lblExclusionsNatal, "Exclusions - natal:", 3915, 3840}}) {
    SCOPED_TRACE(h.caption);
    EXPECT_EQ(h.label.Caption(), h.caption);
    EXPECT_EQ(h.label.Geometry().left, h.left);
    EXPECT_EQ(h.label.Geometry().top, h.top);
    // The blue byte is the high one in this colour order, red the low one.
    EXPECT_EQ(h.label.ForeColor(), 0xFF0000u);  // blue
  }
  // Equal ends make the line horizontal, 105 twips above the exclusion headings at 3840.
  EXPECT_EQ(params().linSeparator.Y1(), 3735);
  EXPECT_EQ(params().linSeparator.Y2(), 3735);

  EXPECT_EQ(params().txtHarmonyNeeded.Text(), "10");
  // Three characters allow a threshold up to 999; the criteria count below stops at 99.
  EXPECT_EQ(params().txtHarmonyNeeded.MaxLength(), 3);
  EXPECT_EQ(params().Text1.Text(), "5");
  EXPECT_EQ(params().Text1.MaxLength(), 2);
  EXPECT_EQ(params().lblHarmonyNeeded.Caption(), "Cosmodyne harmony needed to print day if above is checked");
  EXPECT_EQ(params().lblCriteriaNeeded.Caption(), "# of criteria needed to print day");
  EXPECT_TRUE(params().optAll.Value());
  EXPECT_EQ(params().Command1.Caption(), "Search");
  EXPECT_EQ(params().Command2.Caption(), "All vs All");
  EXPECT_EQ(params().Command3.Caption(), "One vs All");
  EXPECT_TRUE(params().Command1.GetFont().bold);
}

TEST_F(ParamsWindowTest, AThresholdBoxSelectsItsWholeTextWhenItGetsTheFocus) {
  params().Show();
  for (ui::TextBox* box : {&params().txtHarmonyNeeded, &params().Text1}) {
    SCOPED_TRACE(box->Name());
    box->SetText("42");
    // The caret goes after the 4 with nothing selected, so the full selection found below can only
    // come from SetFocus.
    box->SetSelStart(1);
    box->SetSelLength(0);
    box->SetFocus();
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 2);
    // Typing replaces the selected 42; with the caret merely placed, old digits would remain.
    box->UserTypes("7");
    EXPECT_EQ(box->Text(), "7");
  }
}

TEST_F(ParamsWindowTest, TheTickedBoxesAreThoseOfValueOne) {
  search::CheckedBoxes boxes = params().TickedBoxes();
  for (const search::ParamsCheckLayout& layout : kParamsCheckLayout) {
    EXPECT_EQ(boxes[layout.number], layout.ticked) << "Check" << layout.number;
  }
  params().Check(1).SetValue(1);
  params().Check(10).SetValue(0);
  params().Check(11).SetValue(2);  // greyed is not ticked
  // Read again after the changes, as the earlier result is not relied on to follow them. Box 11 at
  // 2 would wrongly count if any nonzero value were taken as ticked.
  boxes = params().TickedBoxes();
  EXPECT_TRUE(boxes[1]);
  EXPECT_FALSE(boxes[10]);
  EXPECT_FALSE(boxes[11]);
}

}  // namespace
