// Clicks on the input windows as real widgets: a click on any control of the
// second-chart window never computes, its links do what they do in the natal
// window, and only a click on the window's bare surface presses the natal OK.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include "people/InputWindows.h"
#include "people/TimeZoneList.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "support/InputFixture.h"
#include "ui/Static.h"

namespace {

using testing_support::InputTest;

class InputWindowClicksTest : public InputTest {
 protected:
  qtfront::FormRenderer renderer{app->desktop};
  int computations = 0;

  InputWindowClicksTest() {
    // The natal OK starts the computation; the tests count its presses.
    app->inputD.cmdOK.onClick = [this] { ++computations; };
  }

  qtfront::FormWindow& Second() { return *renderer.WindowOf(app->inputD1); }
  QWidget* WidgetOf(const ui::Control& control) { return Second().WidgetOf(control); }

  // A point of the window's surface that no control covers.
  QPoint BareSpot() {
    QWidget* surface = Second().centralWidget();
    for (int y = surface->height() - 2; y > 0; --y) {
      for (int x = 2; x < surface->width(); x += 3) {
        if (surface->childAt(x, y) == nullptr) return {x, y};
      }
    }
    ADD_FAILURE() << "no bare spot";
    return {};
  }
};

TEST_F(InputWindowClicksTest, AClickOnAnyLabelOfTheSecondChartWindowDoesNotCompute) {
  people::DiurnalInputWindow& w = app->inputD1;
  for (ui::Label* label : {&w.lblDiurnalMonth, &w.lblDiurnalDay, &w.lblDiurnalHour, &w.lblDiurnalTZ,
                           &w.lblDiurnalLatMin, &w.lblDiurnalEmail}) {
    SCOPED_TRACE(label->Name());
    ASSERT_NE(qobject_cast<QLabel*>(WidgetOf(*label)), nullptr);
    QTest::mouseClick(WidgetOf(*label), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(*label), Qt::LeftButton, {}, QPoint(1, 1));
  }
  EXPECT_EQ(computations, 0);
  EXPECT_TRUE(app->inputD1.IsShown());
}

TEST_F(InputWindowClicksTest, TheSecondChartWindowsLinksDoTheirOwnWorkAndNeverCompute) {
  QTest::mouseClick(WidgetOf(app->inputD1.Label1), Qt::LeftButton);
  EXPECT_TRUE(app->timeZone.IsShown()) << "TZ Help shows the time-zone list";
  EXPECT_EQ(app->timeZone.TimeZoneListTarget, people::kTimeZoneTargetDiurnal);

  // ACS Atlas: the atlas program is not found and the prompt for its folder cancelled.
  platform.ExpectProgram([](const ui::ProgramRequest&) { return ui::ProgramOutcome{}; });
  platform.ExpectInputCancel();
  QTest::mouseClick(WidgetOf(app->inputD1.Label2), Qt::LeftButton);
  EXPECT_EQ(platform.inputPrompts.size(), 1u) << "the atlas hand-off ran";
  EXPECT_EQ(computations, 0);
  EXPECT_TRUE(app->timeZone.IsShown()) << "nothing computed, so nothing closed the list";
}

TEST_F(InputWindowClicksTest, OnlyALeftClickOnTheBareSurfaceComputes) {
  QWidget* surface = Second().centralWidget();
  QPoint bare = BareSpot();
  QTest::mouseClick(surface, Qt::RightButton, {}, bare);
  EXPECT_EQ(computations, 0);
  QTest::mouseClick(surface, Qt::LeftButton, {}, bare);
  EXPECT_EQ(computations, 1);
}

}  // namespace
