// Which window is active after each of the program's shows: the window shown for
// the user takes the keys (the aspect list and the progress bar do not), a dialog
// hands them back to the window that had them or, when that one is gone, to the main
// window with no field focused; a minimised window comes back when it is shown; no
// window opens over the main window's menu titles.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "people/CitiesEditor.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/TimeZoneList.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/HelpPages.h"
#include "shell/LongRun.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/PrintWindow.h"
#include "shell/SmallWindows.h"
#include "shell/TextFileEditor.h"
#include "support/TestSupport.h"
#include "wheels/AspectListWindow.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

using testing_support::AppTest;

class ActiveWindowTest : public AppTest {
 protected:
  ActiveWindowTest() {
    app->mainWindow.Show();
    shell::InputCommand(*app);
  }
  ui::Form* Active() const { return app->desktop.ActiveForm(); }
  std::string ActiveName() const { return Active() == nullptr ? "none" : Active()->Name(); }
};

TEST_F(ActiveWindowTest, EachCommandLeavesTheWindowItShowsActive) {
  const struct {
    const char* name;
    std::function<void()> command;
    ui::Form& active;
    ui::Form* alsoShown = nullptr;
  } cases[] = {
      {"Input", [this] { shell::InputCommand(*app); }, app->names},
      {"OK", [this] { app->inputD.cmdOK.Press(); }, app->dataWindow},
      {"single natal wheel", [this] { wheels::SingleNatalWheelCommand(*app); }, app->wheelsWindow},
      {"Aspects", [this] { app->wheelsWindow.mnuAspects.UserClick(); }, app->wheelsWindow, &app->aspectList},
      {"orb editor", [this] { app->wheelsWindow.mnuOrbsEdit.UserClick(); }, app->orbEditor},
      {"help page", [this] { shell::ShowHelpPage(*app, "\\WHEELS.HLP"); }, app->dataWindow},
      {"single transits wheel", [this] { wheels::SingleChart2WheelCommand(*app); }, app->wheelsWindow},
      {"dual wheel", [this] { wheels::DualWheelCommand(*app); }, app->wheelsWindow},
      {"a run's progress bar", [this] { shell::UpdateProgressBar(*app, 1, 2); }, app->wheelsWindow,
       &app->progressWindow},
      {"Input again", [this] { shell::InputCommand(*app); }, app->names},
      {"double click on a name", [this] { app->names.NamesOnFile.UserDblClick(0); }, app->dataWindow},
      {"Params", [this] {
         shell::InputCommand(*app);
         app->names.cmdParams.Press();
       },
       app->params},
      {"Edit this List", [this] { app->names.cmdEditList.Press(); }, app->namesEditor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.command();
    EXPECT_EQ(Active(), &c.active) << ActiveName();
    if (c.alsoShown != nullptr) {
      EXPECT_TRUE(c.alsoShown->IsShown());
    }
  }
}

// A window that closes or hides while it has the keys gives them back to the window
// that was active when it was shown, while that one is still shown.
TEST_F(ActiveWindowTest, AWindowThatClosesGivesTheKeysBackToItsOpener) {
  app->inputD.cmdOK.Press();
  const struct {
    const char* name;
    std::function<void()> showOpener;
    ui::Form& opener;
    std::function<void()> open;
    ui::Form& opened;
    std::function<void()> close;
  } cases[] = {
      {"orb editor, close box", [this] { wheels::SingleNatalWheelCommand(*app); }, app->wheelsWindow,
       [this] { app->wheelsWindow.mnuOrbsEdit.UserClick(); }, app->orbEditor,
       [this] { app->orbEditor.UserClose(); }},
      {"orb editor, Quit", [this] { wheels::SingleNatalWheelCommand(*app); }, app->wheelsWindow,
       [this] { app->wheelsWindow.mnuOrbsEdit.UserClick(); }, app->orbEditor,
       [this] { app->orbEditor.btnQuit.Press(); }},
      {"cities editor", [this] { people::ShowCitiesWindowAfresh(*app); }, app->geograph,
       [this] { app->geograph.cmdEditList.Press(); }, app->longLat, [this] { app->longLat.UserClose(); }},
      {"names editor", [this] { shell::InputCommand(*app); }, app->names,
       [this] { app->names.cmdEditList.Press(); }, app->namesEditor, [this] { app->namesEditor.UserClose(); }},
      {"time zones from the natal window", [this] { app->inputD.SetFocus(); }, app->inputD,
       [this] { app->inputD.Label1.UserClick(); }, app->timeZone,
       [this] { app->timeZone.Command1.Press(); }},
      {"time zones from the second-chart window", [this] { app->inputD1.SetFocus(); }, app->inputD1,
       [this] { app->inputD1.Label1.UserClick(); }, app->timeZone,
       [this] { app->timeZone.UserClose(); }},
      {"Print window", [this] { app->inputD.cmdOK.Press(); }, app->dataWindow,
       [this] { app->dataWindow.mnuPrint.UserClick(); }, app->printWindow,
       [this] { app->printWindow.btnCancel.Press(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.showOpener();
    ASSERT_EQ(Active(), &c.opener) << ActiveName();
    c.open();
    ASSERT_EQ(Active(), &c.opened) << ActiveName();
    // The user goes to the main window and back: the opener is the window active at the show.
    app->mainWindow.SetFocus();
    c.opened.SetFocus();
    c.close();
    EXPECT_FALSE(c.opened.IsShown());
    EXPECT_EQ(Active(), &c.opener) << ActiveName();
  }

  // When the opener is gone, the main window takes the keys, with no field focused. (The
  // orb editor: the names and cities editors show their list window again as they close.)
  wheels::SingleNatalWheelCommand(*app);
  app->wheelsWindow.mnuOrbsEdit.UserClick();
  ASSERT_EQ(Active(), &app->orbEditor);
  app->wheelsWindow.Hide();
  EXPECT_EQ(Active(), &app->orbEditor) << "a window without the keys took them along";
  app->orbEditor.UserClose();
  EXPECT_EQ(Active(), &app->mainWindow) << ActiveName();
  EXPECT_EQ(app->desktop.FocusedControl(), nullptr);
}

TEST_F(ActiveWindowTest, AWindowWithADefaultButtonFocusesItsLastOrFirstControl) {
  // The natal window: its first box, then the box last focused.
  app->inputD.SetFocus();
  EXPECT_EQ(app->desktop.FocusedControl(), &app->inputD.txtName);
  app->inputD.txtBirthHour.SetFocus();
  app->names.SetFocus();
  app->inputD.SetFocus();
  EXPECT_EQ(app->desktop.FocusedControl(), &app->inputD.txtBirthHour);
  // The tip window: its OK, the first control that takes the focus.
  app->tipWindow.Show();
  EXPECT_EQ(app->desktop.FocusedControl(), &app->tipWindow.cmdOK);
  // The title window shows before its OK does; the OK takes the focus once visible.
  app->titleWindow.Touch();
  EXPECT_EQ(Active(), &app->titleWindow);
  EXPECT_EQ(app->desktop.FocusedControl(), nullptr);
  app->titleWindow.cmdOK.SetVisible(true);
  EXPECT_EQ(app->desktop.FocusedControl(), &app->titleWindow.cmdOK);
}

TEST_F(ActiveWindowTest, ADialogHandsTheFocusBackOrToTheMainWindowWhenItsWindowIsGone) {
  app->inputD.txtBirthHour.SetFocus();
  app->desktop.FocusAfterDialog(&app->inputD);
  EXPECT_EQ(Active(), &app->inputD);
  EXPECT_EQ(app->desktop.FocusedControl(), &app->inputD.txtBirthHour);

  // OK hides the input windows before the input checks' boxes.
  chart::HideInputWindows(*app);
  app->desktop.FocusAfterDialog(&app->inputD);
  EXPECT_EQ(Active(), &app->mainWindow);
  EXPECT_EQ(app->desktop.FocusedControl(), nullptr);

  shell::InputCommand(*app);
  app->inputD.txtName.SetFocus();
  app->inputD.Unload();
  app->desktop.FocusAfterDialog(&app->inputD);
  EXPECT_EQ(Active(), &app->mainWindow);
  EXPECT_EQ(app->desktop.FocusedControl(), nullptr);
}

// OK hides the input windows, the refusal's box closes and hands the keys to the main
// window (the natal window that had them is hidden); the input windows then come back
// without taking them.
TEST_F(ActiveWindowTest, ARefusedOkBringsTheInputWindowsBackBehindTheMainWindow) {
  platform.afterMessageBox = [this] { app->desktop.FocusAfterDialog(app->desktop.ActiveForm()); };
  app->inputD.txtLatMin.SetText("75");
  app->inputD.txtLatMin.SetFocus();
  platform.ExpectMessage("Error in natal input data section. Please correct.");
  app->inputD.cmdOK.Press();
  EXPECT_EQ(Active(), &app->mainWindow) << ActiveName();
  EXPECT_EQ(app->desktop.FocusedControl(), nullptr);
  for (ui::Form* form : {static_cast<ui::Form*>(&app->inputD), static_cast<ui::Form*>(&app->inputD1),
                         static_cast<ui::Form*>(&app->names)}) {
    SCOPED_TRACE(form->Name());
    EXPECT_TRUE(form->IsShown());
    EXPECT_TRUE(form->ShownBehind());
  }
  EXPECT_EQ(app->inputD.txtLatMin.Text(), "75");
  // Shown by Input, they come to the front again and the names list takes the keys.
  shell::InputCommand(*app);
  EXPECT_FALSE(app->names.ShownBehind());
  EXPECT_EQ(Active(), &app->names) << ActiveName();
}

TEST_F(ActiveWindowTest, AMinimisedWindowComesBackWhenTheProgramShowsIt) {
  app->inputD.PlatformWindowState(ui::WindowState::Minimized);
  shell::InputCommand(*app);
  EXPECT_EQ(app->inputD.GetWindowState(), ui::WindowState::Normal);
  EXPECT_GT(app->inputD.ScaleHeight(), 0);
}

TEST_F(ActiveWindowTest, WindowsPlacedOverTheMainMenuOpenBelowTheMainWindow) {
  const ui::Rect main = app->mainWindow.Geometry();
  const double below = main.top + main.height;
  const struct {
    const char* name;
    ui::Form& form;
    ui::Rect place;  // the place its Load gives it
  } cases[] = {
      {"natal", app->inputD, {45, 345, 3495, 6795}},
      {"second chart", app->inputD1, {6135, 345, 3390, 6795}},
      {"names", app->names, {3645, 345, 2385, 6795}},
      {"names editor", app->namesEditor, {60, 345, 9480, 6795}},
  };
  app->namesEditor.Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.form.Geometry(), (ui::Rect{c.place.left, below, c.place.width, c.place.height}));
  }
  // Without the main window they keep their Load place; the wheel places itself.
  app->mainWindow.Hide();
  app->namesEditor.Unload();
  app->namesEditor.Show();
  EXPECT_EQ(app->namesEditor.Geometry(), cases[3].place);
  app->mainWindow.Show();
  wheels::SingleNatalWheelCommand(*app);
  EXPECT_EQ(app->wheelsWindow.Geometry().top, 0);
}

// The main window low on the screen: each window lies whole inside the available
// area, and below the main window where that leaves room; on a screen too short for
// both, the screen comes first.
TEST_F(ActiveWindowTest, AWindowLiesWholeOnTheScreenAndKeepsClearOfTheMenuWhereThereIsRoom) {
  constexpr double kPixel = ui::kTwipsPerPixelAt96Dpi;
  const struct {
    const char* name;
    ui::Rect area;
  } screens[] = {
      {"1600x1000", {0, 0, 1600 * kPixel, 1000 * kPixel}},
      {"1280x800", {0, 0, 1280 * kPixel, 800 * kPixel}},
      {"1280x800 with a panel", {0, 24 * kPixel, 1280 * kPixel, 776 * kPixel}},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    platform.screen.availableTwips = screen.area;
    const ui::Rect main{601 * kPixel, 520 * kPixel, 8550, 675};
    app->mainWindow.SetGeometry(main);
    const double barBottom = main.top + main.height;
    const double areaBottom = screen.area.top + screen.area.height;
    const struct {
      const char* name;
      ui::Form& form;
      std::function<void()> show;
    } cases[] = {
        {"Data", app->dataWindow, [this] { app->inputD.cmdOK.Press(); }},
        {"Parameters", app->params, [this] {
           shell::InputCommand(*app);
           app->names.cmdParams.Press();
         }},
        {"names editor", app->namesEditor, [this] { app->names.cmdEditList.Press(); }},
        {"orb editor", app->orbEditor, [this] {
           app->inputD.cmdOK.Press();
           wheels::SingleNatalWheelCommand(*app);
           app->wheelsWindow.mnuOrbsEdit.UserClick();
         }},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      c.form.Unload();
      shell::InputCommand(*app);
      c.show();
      ASSERT_TRUE(c.form.IsShown());
      const ui::Rect place = c.form.Geometry();
      EXPECT_GE(place.left, screen.area.left);
      EXPECT_GE(place.top, screen.area.top);
      EXPECT_LE(place.left + place.width, screen.area.left + screen.area.width);
      EXPECT_LE(place.top + place.height, areaBottom) << "the window's foot is off the screen";
      bool overMenu = place.top < barBottom && place.top + place.height > main.top &&
                      place.left < main.left + app->mainWindow.MenuBarWidth() && place.left + place.width > main.left;
      bool room = place.height <= areaBottom - barBottom;
      EXPECT_TRUE(!overMenu || !room) << "over the menu titles with room below the main window";
      if (overMenu) {
        EXPECT_EQ(place.top + place.height, areaBottom) << "moved up more than it takes";
      }
    }
  }
}

// A window larger than the screen keeps its size with its top left corner at the area's.
TEST_F(ActiveWindowTest, AWindowLargerThanTheScreenStartsAtItsTopLeftCorner) {
  platform.screen.availableTwips = {0, 360, 4000, 3000};
  app->namesEditor.Show();
  EXPECT_EQ(app->namesEditor.Geometry(), (ui::Rect{0, 360, 9480, 6795}));
}

}  // namespace
