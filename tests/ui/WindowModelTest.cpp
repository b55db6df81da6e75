// The window model's event rules: writes from code raise the user's events inside
// the write, option groups, lists, lazy loading, unloading, key filters, focus,
// default and cancel buttons, and the paint rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/Observer.h"
#include "ui/Picture.h"
#include "ui/Static.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace {

using testing_support::TestPlatform;

// A form with one of each kind of control; its handlers write what happened to log.
class SampleForm : public ui::Form {
 public:
  explicit SampleForm(ui::Desktop& desktop)
      : ui::Form(desktop, "Sample"),
        txtA(*this, "txtA"),
        txtB(*this, "txtB"),
        chkX(*this, "chkX"),
        optOne(*this, "optOne"),
        optTwo(*this, "optTwo"),
        Frame1(*this, "Frame1"),
        optInside(*this, "optInside", &Frame1),
        optInside2(*this, "optInside2", &Frame1),
        lstNames(*this, "lstNames"),
        cmdOK(*this, "cmdOK"),
        cmdCancel(*this, "cmdCancel"),
        lblInfo(*this, "lblInfo"),
        Timer1(*this, "Timer1"),
        Picture1(*this, "Picture1"),
        mnuFile(*this, "mnuFile"),
        mnuFileSave(*this, "mnuFileSave", &mnuFile) {
    // Design values: none of these raise events.
    txtA.SetText("design");
    chkX.SetValue(1);
    optOne.SetValue(true);
    optInside.SetValue(true);
    lstNames.SetSorted(true);
    cmdOK.SetCaption("OK");
    SetDefaultButton(&cmdOK);
    SetCancelButton(&cmdCancel);
    Timer1.SetInterval(1000);

    onLoad = [this] {
      log.push_back("Load");
      loadSawText = txtA.Text();  // touching its own control while loading
    };
    onUnload = [this](int& cancel) {
      log.push_back("Unload");
      cancel = cancelUnload ? 1 : 0;
    };
    onResize = [this] { log.push_back("Resize"); };
    txtA.onChange = [this] {
      log.push_back("txtA.Change:" + txtA.Text());
      if (txtA.Text() == "copy") txtB.SetText("from A");
    };
    txtB.onChange = [this] { log.push_back("txtB.Change:" + txtB.Text()); };
    chkX.onClick = [this] { log.push_back("chkX.Click:" + std::to_string(chkX.Value())); };
    optOne.onClick = [this] { log.push_back("optOne.Click"); };
    optTwo.onClick = [this] { log.push_back("optTwo.Click"); };
    optInside.onClick = [this] { log.push_back("optInside.Click"); };
    optInside2.onClick = [this] { log.push_back("optInside2.Click"); };
    lstNames.onClick = [this] { log.push_back("lstNames.Click:" + lstNames.SelectedText()); };
    lstNames.onDblClick = [this] { log.push_back("lstNames.DblClick"); };
    cmdOK.onClick = [this] { log.push_back("cmdOK.Click"); };
    cmdCancel.onClick = [this] { log.push_back("cmdCancel.Click"); };
    Timer1.onTimer = [this] { log.push_back("Timer"); };
    mnuFileSave.onClick = [this] { log.push_back("mnuFileSave.Click"); };
    txtA.onGotFocus = [this] { log.push_back("txtA.GotFocus"); };
    txtA.onLostFocus = [this] { log.push_back("txtA.LostFocus"); };
    txtB.onGotFocus = [this] { log.push_back("txtB.GotFocus"); };
  }

  ui::TextBox txtA;
  ui::TextBox txtB;
  ui::CheckBox chkX;
  ui::OptionButton optOne;
  ui::OptionButton optTwo;
  ui::Frame Frame1;
  ui::OptionButton optInside;
  ui::OptionButton optInside2;
  ui::ListBox lstNames;
  ui::CommandButton cmdOK;
  ui::CommandButton cmdCancel;
  ui::Label lblInfo;
  ui::Timer Timer1;
  ui::Picture Picture1;
  ui::MenuItem mnuFile;
  ui::MenuItem mnuFileSave;

  std::vector<std::string> log;
  std::string loadSawText;
  bool cancelUnload = false;
};

class WindowModelTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  ui::Desktop desktop{platform};
  SampleForm form{desktop};

  WindowModelTest() { desktop.EndDesign(); }

  // Loads the form and forgets the Load entry.
  void Loaded() {
    form.Touch();
    form.log.clear();
  }
};

TEST_F(WindowModelTest, FirstTouchOfAnyControlRunsLoadOnceWithoutShowing) {
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.chkX.Value(), 1);  // reading a control is a touch
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_FALSE(form.IsShown());
  form.txtB.SetText("x");
  form.Show();
  // Shown, the window with a default button gives its first control the focus.
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "txtB.Change:x", "txtA.GotFocus"}));
  EXPECT_EQ(form.loadSawText, "design");  // the form was used as it stood inside its own Load
}

TEST_F(WindowModelTest, AWriteToAnUntouchedFormLoadsItFirstAndIsNoDesignValue) {
  form.txtA.SetText("written");  // Load runs first, then the write with its event
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "txtA.Change:written"}));
  form.Unload();
  EXPECT_EQ(form.txtA.Text(), "design");
}

TEST_F(WindowModelTest, DesignValuesRaiseNoEvents) {
  Loaded();
  EXPECT_EQ(form.txtA.Text(), "design");
  EXPECT_TRUE(form.optOne.Value());
  EXPECT_TRUE(form.optInside.Value());
  EXPECT_TRUE(form.log.empty());
}

TEST_F(WindowModelTest, CodeWritesRaiseTheirEventsInsideTheWriteAndOnlyOnChange) {
  Loaded();
  form.txtA.SetText("copy");  // its handler writes txtB, whose handler runs before txtA's returns
  form.txtA.SetText("copy");  // the same text: no event
  form.chkX.SetValue(0);
  form.chkX.SetValue(0);
  form.chkX.SetValue(2);
  EXPECT_EQ(form.log, (std::vector<std::string>{"txtA.Change:copy", "txtB.Change:from A", "chkX.Click:0",
                                                "chkX.Click:2"}));
}

TEST_F(WindowModelTest, OptionButtonsExcludeEachOtherWithinTheirContainerOnly) {
  Loaded();
  form.optTwo.SetValue(true);
  EXPECT_FALSE(form.optOne.Value());
  EXPECT_TRUE(form.optInside.Value()) << "a frame is a group of its own";
  form.optTwo.SetValue(true);  // already selected: nothing
  form.optInside2.UserClick();
  form.optInside2.UserClick();
  form.optTwo.SetValue(false);  // clearing raises nothing
  EXPECT_FALSE(form.optInside.Value());
  EXPECT_FALSE(form.optTwo.Value());
  EXPECT_EQ(form.log, (std::vector<std::string>{"optTwo.Click", "optInside2.Click"}));
}

TEST_F(WindowModelTest, ListsSortThemselvesAndClickOnSelection) {
  Loaded();
  for (const char* name : {"delta", "Alpha", "charlie", "Bravo"}) form.lstNames.AddItem(name);
  EXPECT_EQ(form.lstNames.List(0), "Alpha");
  EXPECT_EQ(form.lstNames.List(1), "Bravo");
  EXPECT_EQ(form.lstNames.List(2), "charlie");
  EXPECT_EQ(form.lstNames.List(3), "delta");
  EXPECT_TRUE(form.log.empty()) << "filling a list raises nothing";

  form.lstNames.SetListIndex(2);
  form.lstNames.SetListIndex(2);      // the same row from code: nothing
  form.lstNames.AddItem("aardvark");  // the selected row moves down and stays selected
  EXPECT_EQ(form.lstNames.ListIndex(), 3);
  form.lstNames.UserClick(3);  // a user's click on the selected row still clicks
  form.lstNames.UserDblClick(0);
  form.lstNames.SetListIndex(9);  // out of range: ignored
  EXPECT_EQ(form.log, (std::vector<std::string>{"lstNames.Click:charlie", "lstNames.Click:charlie",
                                                "lstNames.Click:aardvark", "lstNames.DblClick"}));
  form.lstNames.RemoveItem(0);
  EXPECT_EQ(form.lstNames.ListIndex(), -1);
}

TEST_F(WindowModelTest, UnloadRestoresDesignValuesAndTheNextTouchLoadsAgain) {
  form.Show();
  form.txtA.SetText("typed");
  form.optTwo.SetValue(true);
  form.lstNames.AddItem("one");
  form.mnuFileSave.SetChecked(true);
  form.SetCaption("changed");
  form.log.clear();

  form.Unload();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(form.IsShown());
  EXPECT_EQ(form.log, (std::vector<std::string>{"Unload"}));
  EXPECT_EQ(form.txtA.Text(), "design");  // this touch loads it again
  EXPECT_TRUE(form.optOne.Value());
  EXPECT_FALSE(form.optTwo.Value());
  EXPECT_EQ(form.lstNames.ListCount(), 0);
  EXPECT_FALSE(form.mnuFileSave.Checked());
  EXPECT_EQ(form.Caption(), "");
  EXPECT_EQ(form.log, (std::vector<std::string>{"Unload", "Load"}));
}

TEST_F(WindowModelTest, UnloadCanBeCancelledByItsHandler) {
  form.Show();
  form.cancelUnload = true;
  form.UserClose();
  EXPECT_TRUE(form.IsShown());
  form.Unload();  // an unloaded form stays as it is
  form.cancelUnload = false;
  form.Unload();
  form.Unload();
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "txtA.GotFocus", "Unload", "Unload", "Unload"}));
}

TEST_F(WindowModelTest, KeyPressFiltersChangesOrEatsTypedCharacters) {
  Loaded();
  form.txtB.onKeyPress = [](int& key) {
    if (key >= '0' && key <= '9') key = 0;    // no digits
    if (key >= 'a' && key <= 'z') key -= 32;  // upper case
  };
  form.txtB.UserTypes("ab1c");
  EXPECT_EQ(form.txtB.Text(), "ABC");
  form.txtB.UserKey(ui::kKeyBackspace);
  EXPECT_EQ(form.txtB.Text(), "AB");

  platform.clipboard = "x9";
  form.txtB.UserKey(ui::kKeyPaste);
  EXPECT_EQ(form.txtB.Text(), "ABx9") << "a paste that the filter lets through inserts the clipboard";
  form.txtB.onKeyPress = [](int& key) {
    if (key == ui::kKeyPaste) key = 0;
  };
  form.txtB.UserKey(ui::kKeyPaste);
  EXPECT_EQ(form.txtB.Text(), "ABx9") << "an eaten Ctrl+V pastes nothing";

  form.txtB.UserSelect(1, 2);
  form.txtB.UserTypes("-");
  EXPECT_EQ(form.txtB.Text(), "A-9") << "a typed key replaces the selection";
  EXPECT_EQ(form.txtB.SelStart(), 2);
}

TEST_F(WindowModelTest, EnterAndEscPressTheDefaultAndCancelButtons) {
  form.Show();
  form.txtA.SetFocus();
  form.UserKey(ui::kKeyEnter);
  form.UserKey(ui::kKeyEscape);
  form.cmdOK.SetEnabled(false);
  form.UserKey(ui::kKeyEnter);  // no default button to press: the key goes to the focused box
  form.cmdOK.SetEnabled(true);
  form.cmdCancel.SetFocus();
  form.UserKey(ui::kKeyEnter);  // a focused button takes Enter itself
  form.UserKey(ui::kKeyEscape);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "txtA.GotFocus", "cmdOK.Click", "cmdCancel.Click",
                                                "txtA.LostFocus", "cmdCancel.Click", "cmdCancel.Click"}));
}

TEST_F(WindowModelTest, FocusMovesWithLostAndGotFocusAndOnlyToShownControls) {
  form.txtA.SetFocus();  // the form is hidden: no focus
  EXPECT_EQ(desktop.FocusedControl(), nullptr);
  form.Show();
  form.txtA.SetFocus();
  form.txtB.SetFocus();
  EXPECT_EQ(desktop.FocusedControl(), &form.txtB);
  form.Hide();
  EXPECT_EQ(desktop.FocusedControl(), nullptr);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "txtA.GotFocus", "txtA.LostFocus", "txtB.GotFocus"}));
}

// The form focus requests the front end hears of, by form.
class FocusRequests : public ui::Observer {
 public:
  void FormChanged(ui::Form& form, ui::Prop prop) override {
    if (prop == ui::Prop::Focus) requests.push_back(form.Name());
  }
  void ControlChanged(ui::Control&, ui::Prop) override {}
  void MenuChanged(ui::MenuItem&, ui::Prop) override {}
  std::vector<std::string> requests;
};

// Setting the focus to a form asks the window system once for it, whether another
// form was active (the form becomes the active one) or the form already was (the
// user may have brought another program's window to the front).
TEST_F(WindowModelTest, SettingTheFocusToAFormAsksForItOnce) {
  ui::Form other(desktop, "Other");
  form.Show();
  other.Show();
  FocusRequests focus;
  desktop.SetObserver(&focus);
  form.SetFocus();
  EXPECT_EQ(focus.requests, (std::vector<std::string>{"Sample"})) << "from another active form";
  EXPECT_EQ(desktop.ActiveForm(), &form);
  focus.requests.clear();
  form.SetFocus();
  EXPECT_EQ(focus.requests, (std::vector<std::string>{"Sample"})) << "already the active form";
  desktop.SetObserver(nullptr);
}

TEST_F(WindowModelTest, SizeChangesFromCodeRaiseResizeAlsoInsideLoadButMovesDoNot) {
  form.onLoad = [this] { form.SetHeight(5000); };
  form.Touch();
  form.SetLeft(300);
  form.SetTop(200);
  form.SetWidth(6000);
  form.SetWidth(6000);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Resize", "Resize"}));
  EXPECT_EQ(form.Geometry(), (ui::Rect{300, 200, 6000, 5000}));
  form.PlatformGeometry({300, 200, 6000, 5000}, 5700, 0);  // the client area lost its height
  EXPECT_EQ(form.ScaleHeight(), 0);
  form.PlatformWindowState(ui::WindowState::Minimized);
  EXPECT_EQ(form.ScaleWidth(), 0);
  EXPECT_EQ(form.log.size(), 4u);
}

TEST_F(WindowModelTest, TimersAndMenusRespectTheirEnabledState) {
  Loaded();
  form.Timer1.Fire();
  form.Timer1.SetEnabled(false);
  form.Timer1.Fire();
  form.mnuFileSave.UserClick();
  form.mnuFile.SetEnabled(false);
  form.mnuFileSave.UserClick();  // its menu is disabled
  EXPECT_EQ(form.log, (std::vector<std::string>{"Timer", "mnuFileSave.Click"}));
}

TEST_F(WindowModelTest, PaintHandlersMayNotWriteControlsOrShowBoxes) {
  std::vector<std::string> failures;
  platform.onFailure = [&](const std::string& what) { failures.push_back(what); };
  form.Picture1.onPaint = [this] {
    form.Picture1.canvas().Line(0, 0, 10, 10);  // drawing is what Paint is for
    form.lblInfo.SetCaption("painted");
    ui::ShowMessage(platform, "boo", ui::MsgIcon::None, "t");
  };
  form.Picture1.RaisePaint();
  ASSERT_EQ(failures.size(), 3u);  // the write, the box, and the box nobody expected
  EXPECT_NE(failures[0].find("lblInfo"), std::string::npos);
  EXPECT_NE(failures[1].find("Paint"), std::string::npos);
  EXPECT_EQ(form.Picture1.canvas().Commands().size(), 1u);
}

TEST(ScriptedPlatformTest, AnswersFromTheScriptAndReportsWhatItDidNotExpect) {
  ui::ScriptedPlatform platform;
  std::vector<std::string> failures;
  platform.onFailure = [&](const std::string& what) { failures.push_back(what); };
  platform.ExpectMessage("Save?", ui::MsgAnswer::No);
  platform.ExpectInput("42");
  platform.ExpectInput("");
  platform.ExpectInputCancel();
  EXPECT_EQ(ui::ShowMessage(platform, "Save?", ui::MsgIcon::Question, "Q", ui::MsgButtons::YesNo),
            ui::MsgAnswer::No);
  EXPECT_EQ(platform.InputBox("How many?", "", ""), (ui::InputAnswer{"42", false}));
  // An empty OK is not a Cancel.
  EXPECT_EQ(platform.InputBox("How many?", "", ""), (ui::InputAnswer{"", false}));
  EXPECT_EQ(platform.InputBox("How many?", "", ""), (ui::InputAnswer{"", true}));
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_TRUE(failures.empty());

  ui::ShowMessage(platform, "Surprise", ui::MsgIcon::None, "");
  EXPECT_EQ(platform.InputBox("Again?", "", ""), (ui::InputAnswer{"", true}));
  bool done = false;
  platform.WaitUntil([&] { return done; });  // nothing queued would ever end the wait
  EXPECT_EQ(failures.size(), 3u);
  EXPECT_EQ(platform.messages.size(), 2u);

  ui::ScriptedPlatform strict;  // without a hook, a surprise is an exception
  EXPECT_THROW(ui::ShowMessage(strict, "x", ui::MsgIcon::None, ""), std::logic_error);
}

TEST(ScriptedPlatformTest, WaitUntilRunsQueuedStepsUntilTheConditionHolds) {
  ui::ScriptedPlatform platform;
  int presses = 0;
  platform.QueueWhileWaiting([&] { ++presses; });
  platform.QueueWhileWaiting([&] { ++presses; });
  platform.QueueWhileWaiting([&] { ++presses; });
  platform.WaitUntil([&] { return presses == 2; });
  EXPECT_EQ(presses, 2);
  EXPECT_FALSE(platform.ScriptDone());
  platform.ProcessPendingEvents();
  EXPECT_EQ(presses, 3);
}

}  // namespace
