// The input windows' rules: the hour rule, the zone sign rule, the key filters,
// NOW and the loads, the second-person switch and "Use natal data".

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "people/InputWindows.h"
#include "shell/MainWindow.h"
#include "support/InputFixture.h"

namespace {

using testing_support::InputTest;

// Drives the natal window and the second-chart window through their controls and reads the results
// back from the boxes, option buttons and main menus. Some steps write as the program does, with
// SetText and SetValue, others as a user does, with keys and clicks, because the windows' rules
// answer both. The tests share the app and platform of the fixture, which GoogleTest builds anew
// for each test, so a value set in one does not reach the next. A message box must be announced
// with ExpectMessage before the step that raises it.
class InputWindowsTest : public InputTest {
 protected:
  people::NatalInputWindow& natal() { return app->inputD; }
  people::DiurnalInputWindow& second() { return app->inputD1; }
};

// Hours above 12 drop by twelves until they are 12 or less, and P.M. is chosen: 99 loses 96 and
// leaves 3, while 24 stops at 12. A plain 0 becomes 12 with the half of the day unchanged. "012"
// keeps its leading zero, since a value that needs no change is not rewritten.
TEST_F(InputWindowsTest, TheHourRuleKeepsATwelveHourClock) {
  const struct {
    const char* written;
    const char* hour;
    bool pm;
  } cases[] = {{"0", "12", false},    {"13", "1", true},     {"24", "12", true},
               {"99", "3", true},     {"012", "012", false}, {"7", "7", false},
               {"12.5", "0.5", true}, {"1e9", "4", true}};  // a huge hour ends in one write
  for (const auto& c : cases) {
    // A.M. is put back for each row; otherwise the P.M. left by "99" would still stand when "012"
    // expects A.M.
    natal().optAM.SetValue(true);
    natal().txtBirthHour.SetText(c.written);
    EXPECT_EQ(natal().txtBirthHour.Text(), c.hour) << c.written;
    EXPECT_EQ(natal().optPM.Value(), c.pm) << c.written;
  }
}

TEST_F(InputWindowsTest, TypingIntoTheHourBoxRunsTheRuleOnEveryKey) {
  natal().txtBirthHour.SetText("5");
  natal().optAM.SetValue(true);
  // Selecting the 5 makes the typed 0 replace it; without the selection the box would hold two
  // digits.
  natal().txtBirthHour.UserSelect(0, 1);
  natal().txtBirthHour.UserTypes("0");  // 0 becomes 12 at once
  EXPECT_EQ(natal().txtBirthHour.Text(), "12");
  natal().txtBirthHour.UserSelect(0, 2);
  // The rule runs between the two keys: "1" replaces the selected 12 and stands, then "5" makes
  // 15, which turns into 3 P.M.
  natal().txtBirthHour.UserTypes("15");
  EXPECT_EQ(natal().txtBirthHour.Text(), "3");
  EXPECT_TRUE(natal().optPM.Value());

  // Emptying the box raises the message through the change rule, whether by Backspace here or by
  // SetText in the second window below, which has its own wording.
  platform.ExpectMessage("Please fill in a value for birth hour.");
  natal().txtBirthHour.UserSelect(1, 0);  // the caret after the digit
  natal().txtBirthHour.UserKey(ui::kKeyBackspace);
  EXPECT_EQ(natal().txtBirthHour.Text(), "");
  platform.ExpectMessage("Please fill in a value for diurnal hour.");
  second().txtDiurnalHour.SetText("");
}

TEST_F(InputWindowsTest, TypingOverTheSelectedTextKeepsEveryCharacterTyped) {
  // The focus selects the whole text; a typed character equal to it leaves the text
  // as it was, and the next character goes after it rather than over it.
  const auto cases = testing_support::TypingOverSelectionCases(natal());
  platform.clipboard = "A";
  for (bool byClick : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (byClick ? ", focused by a click" : ", focused by Tab"));
      c.box.SetText(c.before);
      int changes = 0;
      // The box's own rule is kept and called from the counting wrapper, so the text still changes
      // as it does in the program. The wrapper goes in after SetText, which therefore is not
      // counted.
      auto rule = c.box.onChange;
      c.box.onChange = [&] {
        ++changes;
        if (rule) rule();
      };
      natal().txtEmail.SetFocus();  // the focus comes from another box
      c.box.SetFocus();
      if (byClick) {
        c.box.UserMouseDown(ui::MouseButton::Left, 0, 30, 30);
        c.box.UserMouseUp(ui::MouseButton::Left);
      }
      ASSERT_EQ(c.box.SelLength(), static_cast<int>(std::string(c.before).size()));
      // In the typed text "^V" stands for one press of the paste key and uses up two characters;
      // anything else is one key per character.
      for (std::string_view rest = c.typed; !rest.empty();) {
        if (rest.substr(0, 2) == "^V") {
          c.box.UserKey(ui::kKeyPaste);
          rest.remove_prefix(2);
        } else {
          c.box.UserKey(static_cast<unsigned char>(rest[0]));
          rest.remove_prefix(1);
        }
        EXPECT_EQ(c.box.SelLength(), 0) << "what was typed stays selected";
      }
      EXPECT_EQ(c.box.Text(), c.after);
      EXPECT_EQ(c.box.SelStart(), static_cast<int>(c.box.Text().size()));
      EXPECT_EQ(changes, c.changes);
      // The wrapper refers to the local counter, so it has to be taken off before this pass ends.
      c.box.onChange = rule;
    }
  }
}

TEST_F(InputWindowsTest, TheZoneSignFollowsTheEastWestChoice) {
  natal().optWest.SetValue(true);
  natal().txtTZ.SetText("5.5");
  natal().optEast.UserClick();
  EXPECT_EQ(natal().txtTZ.Text(), "-5.5");
  natal().txtTZ.SetText("-3");
  natal().optEast.UserClick();  // already East: no change of selection, no rule
  EXPECT_EQ(natal().txtTZ.Text(), "-3");
  natal().optWest.UserClick();
  EXPECT_EQ(natal().txtTZ.Text(), "3");
  // Zero has no sign to turn: the change to East must leave "0", not "-0".
  second().txtDiurnalTZ.SetText("0");
  second().optDiurnalEast.SetValue(true);
  EXPECT_EQ(second().txtDiurnalTZ.Text(), "0");
}

TEST_F(InputWindowsTest, FilteredBoxesTakeOnlyTheirCharacters) {
  // The boxes differ in what they let through: the year takes a minus sign but no comma, so
  // "-19a6,0" leaves -1960, while the month drops both minus and period. The name box takes a
  // comma, although saving such a name is refused later.
  const struct {
    ui::TextBox& box;
    const char* typed;
    const char* kept;
  } cases[] = {
      {natal().txtYear, "-19a6,0", "-1960"},
      {natal().txtBirthMinute, "3.5x", "3.5"},
      {natal().txtTZ, "-5.5e", "-5.5"},
      {natal().txtMonth, "1-2.", "12"},
      {natal().txtName, "M Ann-Lee, 2", "M Ann-Lee, 2"},
  };
  for (const auto& c : cases) {
    c.box.SetText("");
    c.box.UserTypes(c.typed);
    EXPECT_EQ(c.box.Text(), c.kept) << c.typed;
  }
  // The clipboard holds a digit, so the unchanged day shows that the paste key itself is refused,
  // not an unsuitable character.
  platform.clipboard = "7";
  natal().txtDay.SetText("1");
  natal().txtDay.UserKey(ui::kKeyPaste);
  EXPECT_EQ(natal().txtDay.Text(), "1") << "Ctrl+V pastes nothing";
  natal().txtDay.SetFocus();
  EXPECT_EQ(natal().txtDay.SelLength(), 1) << "the focus selects the whole text";
}

TEST_F(InputWindowsTest, TheLoadsAndNowFillThePresentMomentAndTheHomePlace) {
  // The fixture's present moment is 15 December 2026, 14:30, on a 12-hour desktop.
  EXPECT_EQ(natal().txtName.Text(), "Now");
  EXPECT_EQ(natal().txtMonth.Text(), "12");
  EXPECT_EQ(natal().txtDay.Text(), "15");
  EXPECT_EQ(natal().txtYear.Text(), "2026");
  // 14:30 is shown on the twelve-hour clock: 14 less 12 is 2, with P.M. selected.
  EXPECT_EQ(natal().txtBirthHour.Text(), "2");
  EXPECT_EQ(natal().txtBirthMinute.Text(), "30");
  EXPECT_TRUE(natal().optPM.Value());
  EXPECT_EQ(natal().txtTZ.Text(), "5");
  EXPECT_EQ(natal().txtLongDeg.Text(), "74");
  EXPECT_EQ(natal().txtLatMin.Text(), "43");
  EXPECT_TRUE(second().IsShown()) << "the natal window's load shows the second-chart window";
  EXPECT_EQ(second().txtDiurnalHour.Text(), "2");
  EXPECT_TRUE(second().optDiurnalPM.Value());

  platform.now = {2026, 12, 15, 12, 30, 0};  // noon: only the P.M. test gives P.M.
  // Starting from A.M. proves that the button selects P.M. itself; the hour rule leaves a written
  // 12 alone and would not do it.
  natal().optAM.SetValue(true);
  natal().cmdNow.Press();
  EXPECT_EQ(natal().txtBirthHour.Text(), "12");
  EXPECT_TRUE(natal().optPM.Value());
  // Half past midnight also shows 12, and the P.M. left by the previous press has to go back to
  // A.M.
  platform.now = {2026, 12, 15, 0, 30, 0};
  natal().cmdNow.Press();
  EXPECT_EQ(natal().txtBirthHour.Text(), "12");
  EXPECT_TRUE(natal().optAM.Value());

  // The side is chosen before the zone is written, so the zone stands as stored
  // whatever side was selected before.
  app->shell.OptionValues.Set(18, -5);
  app->shell.OptionValues.Set(21, 1);  // home East
  natal().optWest.SetValue(true);
  natal().cmdNow.Press();
  EXPECT_EQ(natal().txtTZ.Text(), "-5");
  EXPECT_TRUE(natal().optEast.Value());
  // The first press changed the side from West to East, this one finds East already selected; the
  // zone must come out the same both ways.
  natal().cmdNow.Press();
  EXPECT_EQ(natal().txtTZ.Text(), "-5");
}

TEST_F(InputWindowsTest, TheSecondPersonSwitchRenamesTheMenusAndOpensTheComposites) {
  shell::MainWindow& main = app->mainWindow;
  second().chk2ndPerson.SetValue(1);
  EXPECT_EQ(main.mnuDataTransits.Caption(), "2nd &Person");
  EXPECT_EQ(main.mnuDataTransitsAspectstoNatal.Caption(), "&Interchart Aspects");
  EXPECT_EQ(main.mnuWheelsDualNatTran.Caption(), "2nd &Person Natal vs Natal");
  EXPECT_TRUE(main.mnuDataCompositeDC.Enabled());
  EXPECT_TRUE(main.mnuDataComposite.Enabled());
  EXPECT_EQ(second().chk2ndPerson.Caption(), "2nd Person");
  // A person's name in the caption and a switched dual wheel are set up here so that clearing the
  // box has something to undo.
  second().chk2ndPerson.SetCaption("F Jane Roe");
  app->wheels.DualWheelSwitched = 1;
  second().chk2ndPerson.SetValue(0);
  EXPECT_EQ(second().chk2ndPerson.Caption(), "2nd Person");
  EXPECT_EQ(main.mnuDataTransitData.Caption(), "&Data");
  EXPECT_FALSE(main.mnuDataCompositeDC.Enabled());
  EXPECT_FALSE(main.mnuDataComposite.Enabled());
  EXPECT_FALSE(main.mnuWheelsSingleComposite.Enabled());
  EXPECT_EQ(app->wheels.DualWheelSwitched, 0);
}

TEST_F(InputWindowsTest, UseNatalDataCopiesTimeAndPlaceButNotTheDate) {
  natal().txtBirthHour.SetText("9");
  natal().optAM.SetValue(true);
  natal().txtLatDeg.SetText("33");
  natal().optSouth.SetValue(true);
  natal().txtYear.SetText("1960");
  // Passing through 0 makes the following 1 a real change, whatever the box held before.
  second().chkNatOrNow.SetValue(0);  // clearing sets the present moment again
  second().chkNatOrNow.SetValue(1);
  EXPECT_EQ(second().txtDiurnalHour.Text(), "9");
  EXPECT_TRUE(second().optDiurnalAM.Value());
  EXPECT_EQ(second().txtDiurnalLatDeg.Text(), "33");
  EXPECT_TRUE(second().optDiurnalSouth.Value());
  // The natal year is 1960, so 2026 here shows that the date stayed at the present moment while
  // time and place were copied.
  EXPECT_EQ(second().txtDiurnalYear.Text(), "2026");
}

}  // namespace
