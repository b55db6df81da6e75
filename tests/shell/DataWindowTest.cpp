// The Data window's controls and menus, its load and resize geometry rules, and
// its keys and mouse.

#include <gtest/gtest.h>

#include <tuple>

#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "ui/MenuItem.h"

namespace {

using testing_support::AppTest;

// Drives the Data window through its load, its resizing and its keys and mouse, and checks the
// controls, the saved layout in the shell state and the active form. Touch loads the window
// without a call to Show, so whatever the load reads has to be set before it; the resize and focus
// tests show the window first.
class DataWindowTest : public AppTest {};

TEST_F(DataWindowTest, HasEveryMenuWithItsCaptionAndShortcut) {
  const std::vector<std::tuple<std::string, std::string, std::string>> items = {
      {"mnuFileSave", "&Save", "F5"},
      {"mnuFileSaveAs", "Save &As", "F6"},
      {"mnuFonts", "F&ont", ""},
      {"mnuFontsIncrease", "&Increase", "F7"},
      {"mnuFontsDecrease", "&Decrease", "F8"},
      {"mnuFontsBold", "&Bold", "F11"},
      {"mnuFontsItalic", "I&talic", "F12"},
      {"mnuClearBuffer", "&Clear all data", ""},
      {"mnuPrint", "&Print page", ""},
      {"mnuPrintData", "Print &data", ""},
      {"mnuHelp", "&Help", ""},
      {"mnuMore", "&More", ""},
      {"mnuMoreForward", "&Forward", "F2"},
      {"mnuMoreBackward", "&Backward", "F3"},
      {"mnuMoreNewDate", "&New Date", "F4"},
  };
  for (const auto& [name, caption, shortcut] : items) {
    ui::MenuItem* item = app->dataWindow.FindMenuItem(name);
    // Stops the test at a missing name, because the lines below dereference the pointer.
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->Caption(), caption) << name;
    EXPECT_EQ(item->Shortcut(), shortcut) << name;
  }
  EXPECT_FALSE(app->dataWindow.mnuMore.Visible()) << "More is hidden when the window loads";
  EXPECT_TRUE(app->dataWindow.mnuFontsIncrease.Enabled());
  EXPECT_TRUE(app->dataWindow.RichText1.MultiLine());
  EXPECT_FALSE(app->dataWindow.showInTaskbar);
  EXPECT_FALSE(app->dataWindow.minButton);
}

// The saved values go in before Touch, because loading is what reads them. The rectangle lists
// left, top, width and height, so a top of 100 and a left of -300 become {-300, 100, 7000, 5000}.
// A stored -1 means bold is on, and the menu's check mark has to agree with the font.
TEST_F(DataWindowTest, LoadRestoresTheSavedPlaceAndFontWithoutStoringIt) {
  shell::State& s = app->shell;
  s.DataWindowTop = 100;
  s.DataWindowLeft = -300;
  s.DataWindowHeight = 5000;
  s.DataWindowWidth = 7000;
  s.DataFontSize = 11.5;
  s.DataFontBold = -1;
  app->dataWindow.Touch();
  EXPECT_EQ(app->dataWindow.Geometry(), (ui::Rect{-300, 100, 7000, 5000}));
  // Placing the window during the load must not write back over the saved place.
  EXPECT_EQ(s.DataWindowTop, 100);
  ui::Font font = app->dataWindow.RichText1.GetFont();
  EXPECT_EQ(font.name, "COURIER NEW");
  EXPECT_EQ(font.size, 11.5);
  EXPECT_TRUE(font.bold);
  EXPECT_FALSE(font.italic);
  EXPECT_TRUE(app->dataWindow.mnuFontsBold.Checked());
  EXPECT_FALSE(app->dataWindow.mnuFontsItalic.Checked());
  // The text box fills the client area.
  ui::Rect box = app->dataWindow.RichText1.Geometry();
  EXPECT_EQ(box.width, app->dataWindow.ScaleWidth());
  EXPECT_EQ(box.height, app->dataWindow.ScaleHeight());
}

TEST_F(DataWindowTest, AMissingFontIsReportedAndLoadingGoesOn) {
  // The font list is emptied and the message announced before Touch, as the box appears during the
  // load. The hidden More menu at the end shows that the load ran on past the message.
  platform.availableFonts.clear();
  platform.ExpectMessage(
      "You must have the COURIER NEW font installed in Windows. Please add this font through CONTROL PANEL - "
      "FONTS.");
  app->dataWindow.Touch();
  EXPECT_EQ(platform.messages.at(0).title, "Information!");
  EXPECT_EQ(platform.messages.at(0).icon, ui::MsgIcon::Exclamation);
  EXPECT_FALSE(app->dataWindow.mnuMore.Visible());
}

TEST_F(DataWindowTest, ResizeByTheUserStoresTheRoundedGeometryButAMoveDoesNot) {
  app->dataWindow.Show();
  // The arguments are the outer rectangle, then the client width and height. A change of client
  // area alone counts as a resize, so the top of 20 is stored.
  app->dataWindow.PlatformGeometry({10, 20, 9600, 6540}, 9360, 5700.4);  // only the client area changed
  EXPECT_EQ(app->shell.DataWindowTop, 20);
  // Each value is rounded to a whole number: 500.4 gives 500, 600.6 gives 601, and the half in
  // 8000.5 goes to the even 8000. The text box takes the client size, not the outer one.
  app->dataWindow.PlatformGeometry({500.4, 600.6, 8000.5, 4000.2}, 7760, 3200);
  EXPECT_EQ(app->shell.DataWindowLeft, 500);
  EXPECT_EQ(app->shell.DataWindowTop, 601);
  EXPECT_EQ(app->shell.DataWindowWidth, 8000);
  EXPECT_EQ(app->shell.DataWindowHeight, 4000);
  EXPECT_EQ(app->dataWindow.RichText1.Geometry(), (ui::Rect{0, 0, 7760, 3200}));
  // Same outer and client sizes as before with a new position, so the stored left stays 500 rather
  // than becoming 900.
  app->dataWindow.PlatformGeometry({900, 900, 8000.5, 4000.2}, 7760, 3200);
  EXPECT_EQ(app->shell.DataWindowLeft, 500) << "moving without resizing stores nothing";
}

TEST_F(DataWindowTest, EscAndTheRightButtonHandTheFocusToTheMainWindow) {
  app->mainWindow.Show();
  app->dataWindow.Show();
  app->dataWindow.RichText1.SetFocus();
  app->dataWindow.RichText1.UserTypes("ab");
  app->dataWindow.RichText1.UserKey(ui::kKeyEscape);
  EXPECT_EQ(app->dataWindow.RichText1.Text(), "ab") << "Esc is eaten";
  EXPECT_EQ(app->desktop.ActiveForm(), &app->mainWindow);

  // Esc has already made the main window active, so the focus must come back here first, or the
  // right button's check would pass without any effect. The left button is tried before it to show
  // that it leaves the focus alone.
  app->dataWindow.SetFocus();
  EXPECT_EQ(app->desktop.ActiveForm(), &app->dataWindow);
  app->dataWindow.RichText1.UserMouseUp(ui::MouseButton::Left);
  EXPECT_EQ(app->desktop.ActiveForm(), &app->dataWindow);
  app->dataWindow.RichText1.UserMouseUp(ui::MouseButton::Right);
  EXPECT_EQ(app->desktop.ActiveForm(), &app->mainWindow);
}

}  // namespace
