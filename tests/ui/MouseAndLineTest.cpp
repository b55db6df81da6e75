// Mouse presses and moves reach forms and pictures in their scale units with the
// button and shift keys; releasing the left button over a form clicks it; the line
// control keeps its ends and style as design values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Line.h"
#include "ui/Picture.h"

namespace {

using testing_support::TestPlatform;

// The form and its picture write into the same events list, so a test that finds one event there
// also knows that the other surface did not report the same press. The values set in the
// constructor come before EndDesign and are thus the design values that Unload brings back.
class DrawingForm : public ui::Form {
 public:
  explicit DrawingForm(ui::Desktop& desktop)
      : ui::Form(desktop, "Drawing"), Picture1(*this, "Picture1"), Line1(*this, "Line1") {
    Picture1.Move(300, 300, 2000, 1000);
    Line1.SetEnds(100, 200, 2100, 200);
    Line1.SetBorderColor(0x0000FF);
    onMouseDown = [this](const ui::MouseEvent& e) { events.push_back(e); };
    onMouseMove = [this](const ui::MouseEvent& e) { events.push_back(e); };
    onMouseUp = [this](ui::MouseButton b) {
      log.push_back("MouseUp " + std::to_string(static_cast<int>(b)));
    };
    onClick = [this] { log.push_back("Click"); };
    Picture1.onMouseDown = [this](const ui::MouseEvent& e) { events.push_back(e); };
    Picture1.onMouseMove = [this](const ui::MouseEvent& e) { events.push_back(e); };
  }
  ui::Picture Picture1;
  ui::Line Line1;
  std::vector<ui::MouseEvent> events;
  std::vector<std::string> log;
};

// Keeps the properties of control changes in the order they are reported; form and menu changes
// are ignored.
class Counter : public ui::Observer {
 public:
  void FormChanged(ui::Form&, ui::Prop) override {}
  void ControlChanged(ui::Control&, ui::Prop prop) override { props.push_back(prop); }
  void MenuChanged(ui::MenuItem&, ui::Prop) override {}
  std::vector<ui::Prop> props;
};

class MouseTest : public ::testing::Test {
 protected:
  MouseTest() {
    desktop.EndDesign();
    // A client area of 3000 x 1500 twips.
    form.PlatformGeometry({0, 0, 3240, 1890}, 3000, 1500);
  }
  TestPlatform platform;
  // The order of these members matters: the desktop is built on the platform and the form on the
  // desktop, and they are destroyed the other way round.
  ui::Desktop desktop{platform};
  DrawingForm form{desktop};
};

// One press: the surface and its scale, the position in twips, and the x and y expected in the
// event.
struct ScaleCase {
  const char* what;
  bool onPicture;
  double left, top, right, bottom;  // the scale set; all 0: none
  double xTwips, yTwips;
  double x, y;
};

// The position is taken as a share of the client size and laid onto the scale. On the picture,
// 2000 by 1000 twips, x 1000 is half of 0 to 20, so 10, and y 250 is a quarter of the way from 10
// down to 0, so 7.5.
TEST_F(MouseTest, APressArrivesInTheScaleUnitsOfItsSurface) {
  // The cases share one form and a scale stays set, so each surface's case without a scale must
  // come before its scaled ones.
  const ScaleCase cases[] = {
      {"form without a scale: twips", false, 0, 0, 0, 0, 1234, 567, 1234, 567},
      {"form scaled 0..100 both ways", false, 0, 0, 100, 100, 1500, 750, 50, 50},
      {"form with y up", false, -1, 1, 1, -1, 0, 0, -1, 1},
      {"form with y up, centre", false, -1, 1, 1, -1, 1500, 750, 0, 0},
      {"picture without a scale: twips", true, 0, 0, 0, 0, 400, 100, 400, 100},
      {"picture with its own scale", true, 0, 10, 20, 0, 1000, 250, 10, 7.5},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    form.events.clear();
    ui::Canvas& canvas = c.onPicture ? form.Picture1.canvas() : form.canvas();
    if (c.right != c.left) canvas.Scale(c.left, c.top, c.right, c.bottom);
    canvas.Line(0, 0, 1, 1);  // drawing after the scale does not hide it
    if (c.onPicture) {
      form.Picture1.UserMouseDown(ui::MouseButton::Right, ui::kShiftKey, c.xTwips, c.yTwips);
    } else {
      form.UserMouseDown(ui::MouseButton::Right, ui::kShiftKey, c.xTwips, c.yTwips);
    }
    ASSERT_EQ(form.events.size(), 1u);
    EXPECT_EQ(form.events[0], (ui::MouseEvent{ui::MouseButton::Right, ui::kShiftKey, c.x, c.y}));
  }
}

TEST_F(MouseTest, TheScaleOutlivesAClearAndTheLastScaleCounts) {
  form.canvas().Scale(0, 0, 10, 10);
  form.canvas().Scale(0, 0, 300, 150);
  form.canvas().Cls();
  // 300 of 3000 twips is a tenth of 300 units, so 30, and 150 of 1500 is a tenth of 150, so 15.
  // The first scale would have given 1 and 1.
  form.UserMouseMove(ui::MouseButton::Left, ui::kCtrlKey | ui::kAltKey, 300, 150);
  ASSERT_EQ(form.events.size(), 1u);
  EXPECT_EQ(form.events[0], (ui::MouseEvent{ui::MouseButton::Left, ui::kCtrlKey | ui::kAltKey, 30, 15}));
}

TEST_F(MouseTest, AMoveCarriesTheButtonHeldAndADisabledPictureHearsNothing) {
  form.Picture1.UserMouseMove(ui::MouseButton::None, 0, 10, 20);
  form.Picture1.SetEnabled(false);
  form.Picture1.UserMouseMove(ui::MouseButton::Left, 0, 10, 20);
  form.Picture1.UserMouseDown(ui::MouseButton::Left, 0, 10, 20);
  // The single event is the move made before the picture was disabled.
  ASSERT_EQ(form.events.size(), 1u);
  EXPECT_EQ(form.events[0].button, ui::MouseButton::None);
}

TEST_F(MouseTest, ReleasingTheLeftButtonOverTheFormAlsoClicksIt) {
  form.UserMouseUp(ui::MouseButton::Right);
  form.UserMouseUp(ui::MouseButton::Left);
  // The right button logs no click, and for the left one the click follows the release.
  EXPECT_EQ(form.log, (std::vector<std::string>{"MouseUp 2", "MouseUp 1", "Click"}));
}

TEST_F(MouseTest, TheLineKeepsItsDesignEndsAndMovesInOneChange) {
  EXPECT_EQ(form.Line1.X1(), 100);
  EXPECT_EQ(form.Line1.X2(), 2100);
  EXPECT_EQ(form.Line1.BorderColor(), 0x0000FFu);
  Counter counter;
  desktop.SetObserver(&counter);
  form.Line1.SetEnds(0, 0, 500, 700);
  // All four ends differ from the design values, yet one Geometry change is reported rather than
  // one for each end.
  EXPECT_EQ(counter.props, (std::vector<ui::Prop>{ui::Prop::Geometry}));
  form.Line1.SetEnds(0, 0, 500, 700);
  form.Line1.SetY2(700);
  EXPECT_EQ(counter.props.size(), 1u) << "writing the same ends changes nothing";
  // Comes after the count is checked, so a change it reports does not disturb that check.
  form.Line1.SetBorderWidth(3);
  EXPECT_EQ(form.Line1.BorderWidth(), 3);
  // The counter is local while the desktop belongs to the fixture and outlives it, so it must be
  // detached before the test returns.
  desktop.SetObserver(nullptr);
  form.Unload();
  // The end returns to the 200 set in the form's constructor; the width, which the constructor
  // does not set, returns to its default of 1.
  EXPECT_EQ(form.Line1.Y2(), 200);
  EXPECT_EQ(form.Line1.BorderWidth(), 1);
}

}  // namespace
