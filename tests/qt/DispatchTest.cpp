// Every entry from Qt into the model goes through one dispatcher: a handler that
// throws shows a critical "Error!" box and the next event still arrives; while a
// long run is in progress input, close requests and timers are held back, but the
// window still resizes and paints. Also the mouse and line pieces as the front end
// delivers and draws them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/Line.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/Static.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace {

using testing_support::TestPlatform;

// A form whose handlers count what reached them and throw while `failing` is set.
class BusyForm : public ui::Form {
 public:
  explicit BusyForm(ui::Desktop& desktop)
      : ui::Form(desktop, "BusyForm"),
        txtName(*this, "txtName"),
        chkOn(*this, "chkOn"),
        cmdGo(*this, "cmdGo"),
        lblNote(*this, "lblNote"),
        picBoard(*this, "picBoard"),
        linRule(*this, "linRule"),
        tmrTick(*this, "tmrTick"),
        mnuRun(*this, "mnuRun") {
    SetCaption("Busy");
    SetGeometry({0, 0, 7200, 6000});
    txtName.Move(120, 120, 2400, 300);
    chkOn.Move(120, 600, 2400, 300);
    cmdGo.Move(120, 1000, 1200, 400);
    cmdGo.SetCaption("Go");
    lblNote.Move(3000, 120, 1500, 300);
    lblNote.SetCaption("Note");
    picBoard.Move(120, 1500, 3000, 1500);
    linRule.SetEnds(300, 3300, 1800, 3300);
    linRule.SetBorderColor(0x0000FF);
    linRule.SetBorderWidth(2);
    tmrTick.SetInterval(60000);
    mnuRun.SetCaption("&Run");
    txtName.onKeyPress = [this](int&) { Hit("key"); };
    chkOn.onClick = [this] { Hit("check"); };
    cmdGo.onClick = [this] { Hit("button"); };
    mnuRun.onClick = [this] { Hit("menu"); };
    tmrTick.onTimer = [this] { Hit("timer"); };
    picBoard.onMouseDown = [this](const ui::MouseEvent& e) {
      pictureMice.push_back(e);
      Hit("mouse");
    };
    picBoard.onMouseMove = [this](const ui::MouseEvent& e) { pictureMice.push_back(e); };
    onMouseDown = [this](const ui::MouseEvent& e) { formMice.push_back(e); };
    onUnload = [this](int&) { Hit("close"); };
    onPaint = [this] { ++paints; };
  }

  void Hit(const std::string& what) {
    hits.push_back(what);
    if (failing) throw std::runtime_error(what + " went wrong");
  }

  ui::TextBox txtName;
  ui::CheckBox chkOn;
  ui::CommandButton cmdGo;
  ui::Label lblNote;
  ui::Picture picBoard;
  ui::Line linRule;
  ui::Timer tmrTick;
  ui::MenuItem mnuRun;
  bool failing = false;
  std::vector<std::string> hits;
  std::vector<ui::MouseEvent> pictureMice;
  std::vector<ui::MouseEvent> formMice;
  int paints = 0;
};

class DispatchTest : public ::testing::Test {
 protected:
  DispatchTest() {
    desktop.EndDesign();
    form.Show();
  }
  qtfront::FormWindow* Window() { return renderer.WindowOf(form); }
  QWidget* Widget(const ui::Control& control) { return Window()->WidgetOf(control); }

  // The user's ways into the model, one per kind of entry.
  struct Way {
    const char* hit;
    std::function<void(DispatchTest&)> act;
  };
  static std::vector<Way> Ways() {
    return {
        {"button", [](DispatchTest& t) { QTest::mouseClick(t.Widget(t.form.cmdGo), Qt::LeftButton); }},
        {"check",
         [](DispatchTest& t) {
           QTest::mouseClick(t.Widget(t.form.chkOn), Qt::LeftButton, {}, QPoint(6, 10));
         }},
        {"key", [](DispatchTest& t) { QTest::keyClick(t.Widget(t.form.txtName), Qt::Key_A); }},
        {"menu", [](DispatchTest& t) { t.Window()->ActionOf(t.form.mnuRun)->trigger(); }},
        {"timer",
         [](DispatchTest& t) { QMetaObject::invokeMethod(t.renderer.TimerOf(t.form.tmrTick), "timeout"); }},
        {"mouse", [](DispatchTest& t) { QTest::mouseClick(t.Widget(t.form.picBoard), Qt::LeftButton); }},
        {"close", [](DispatchTest& t) { t.Window()->close(); }},
    };
  }

  TestPlatform platform;
  ui::Desktop desktop{platform};
  BusyForm form{desktop};
  qtfront::FormRenderer renderer{desktop};
};

TEST_F(DispatchTest, AFailingHandlerShowsAnErrorBoxAndTheNextEventStillArrives) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.hit);
    if (!form.IsShown()) form.Show();
    form.hits.clear();
    form.failing = true;
    platform.ExpectMessage(std::string(way.hit) + " went wrong");
    way.act(*this);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().title, "Error!");
    EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Critical);

    form.failing = false;
    if (!form.IsShown()) form.Show();
    way.act(*this);
    EXPECT_EQ(form.hits, (std::vector<std::string>{way.hit, way.hit})) << "the program goes on";
  }
  EXPECT_TRUE(platform.ScriptDone());
}

TEST_F(DispatchTest, ALongRunHoldsBackInputClosingAndTimersButTheWindowStillSizesAndPaints) {
  desktop.BeginLongRun();
  for (const Way& way : Ways()) way.act(*this);
  EXPECT_TRUE(form.hits.empty());
  EXPECT_TRUE(form.IsShown()) << "the close request was not delivered";
  EXPECT_EQ(form.chkOn.Value(), 0);
  EXPECT_FALSE(qobject_cast<QCheckBox*>(Widget(form.chkOn))->isChecked())
      << "the widget stays with the model";

  double width = form.ScaleWidth();
  int paints = form.paints;
  Window()->resize(Window()->width() + 40, Window()->height());
  // The layout, then the paint the resize asks for.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_GT(form.ScaleWidth(), width);
  EXPECT_GT(form.paints, paints);

  desktop.EndLongRun();
  QTest::mouseClick(Widget(form.cmdGo), Qt::LeftButton);
  EXPECT_EQ(form.hits, std::vector<std::string>{"button"});
}

// A place report whose error box itself fails (the failure leaves the report) leaves
// the window hearing the model again: its echo rule ends with the report.
TEST_F(DispatchTest, APlaceReportThatFailsEndsItsEchoRule) {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  // The model reckons with another client area. Maximising the window tells the
  // model the new state (its Resize passes), then the client area the window has
  // (its Resize fails).
  form.PlatformGeometry(form.Geometry(), 15, 15);
  form.onResize = [this] {
    form.Hit("resize");
    form.failing = true;
  };
  platform.ExpectMessage("resize went wrong");
  platform.afterMessageBox = [this] {
    platform.afterMessageBox = nullptr;
    throw std::runtime_error("the box failed");
  };
  EXPECT_THROW(Window()->showMaximized(), std::runtime_error);
  EXPECT_EQ(form.hits, (std::vector<std::string>{"resize", "resize"}));
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_FALSE(Window()->HandlingPlatformEvent());
}

TEST_F(DispatchTest, MousePressesAndMovesArriveInTheirSurfacesScaleUnits) {
  form.picBoard.canvas().Scale(0, 0, 200, -100);  // 200 x 100 pixels, y up
  QTest::mousePress(Widget(form.picBoard), Qt::RightButton, Qt::ShiftModifier, QPoint(50, 25));
  QWidget* picture = Widget(form.picBoard);
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 30), picture->mapToGlobal(QPointF(60, 30)), Qt::NoButton,
                   Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(picture, &move);
  ASSERT_EQ(form.pictureMice.size(), 2u);
  EXPECT_EQ(form.pictureMice[0], (ui::MouseEvent{ui::MouseButton::Right, ui::kShiftKey, 50, -25}));
  EXPECT_EQ(form.pictureMice[1], (ui::MouseEvent{ui::MouseButton::Left, ui::kCtrlKey, 60, -30}));

  QWidget* client = Window()->centralWidget();
  QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(400, 10));
  QTest::mouseClick(Widget(form.lblNote), Qt::LeftButton);
  ASSERT_EQ(form.formMice.size(), 1u) << "a press on a label is the label's, not the form's";
  EXPECT_EQ(form.formMice[0], (ui::MouseEvent{ui::MouseButton::Left, 0, 400 * 15.0, 10 * 15.0}));
}

TEST_F(DispatchTest, TheLineIsDrawnWhereTheModelPutsIt) {
  auto redAt = [this](int x, int y) {
    QImage image = Window()->centralWidget()->grab().toImage();
    return image.pixelColor(x, y) == QColor(255, 0, 0);
  };
  EXPECT_TRUE(redAt(70, 220));  // 300..1800 twips at 3300: pixels 20..120 at 220
  form.linRule.SetEnds(300, 3600, 1800, 3600);
  EXPECT_TRUE(redAt(70, 240));
  EXPECT_FALSE(redAt(70, 220));
  form.linRule.SetVisible(false);
  EXPECT_FALSE(redAt(70, 240));
}

}  // namespace
