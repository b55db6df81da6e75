// The names window: the list of the current names file, picks, the double-click
// computation, the lock across reloads, another file, and the names editor.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "shell/DataWindow.h"
#include "shell/FileChooser.h"
#include "support/InputFixture.h"
#include "ui/Buttons.h"
#include "ui/TextBox.h"

namespace {

using testing_support::InputTest;
using testing_support::ReadFileBytes;

// Builds one names line of eight fields. The comma before the line end leaves the eighth field,
// the e-mail, empty but present, so Record("P 01", 1901) gives "P 01,05 Mar
// 1901,9.05,P,5,74.00,40.43," and a CR LF. Drop that comma and the line has seven fields.
std::string Record(const std::string& name, int year = 1960) {
  return name + ",05 Mar " + std::to_string(year) + ",9.05,P,5,74.00,40.43,\r\n";
}

class NamesWindowTest : public InputTest {
 protected:
  // A names file of n people named "P 01" .. so that the sorted list keeps file order.
  void WriteNames(const std::string& file, int n) {
    // Binary mode keeps the CR LF of Record as written on every platform. Opening truncates, so a
    // second call replaces the file, and the stream closes on return, before a Reload reads it.
    std::ofstream out(folder.path() / file, std::ios::binary);
    // The year follows the number, so the year box tells which person was loaded: row 19, counted
    // from 0, is "P 20" of 1920.
    for (int i = 1; i <= n; ++i)
      out << Record("P " + std::string(i < 10 ? "0" : "") + std::to_string(i), 1900 + i);
  }
  // Unloading first makes Show read the file again. What must outlive the window, such as
  // LockedListIndex and NamesFilePath, is kept in app->people.
  void Reload() {
    names().Unload();
    names().Show();
  }
  people::NamesWindow& names() { return app->names; }
};

TEST_F(NamesWindowTest, APickLoadsThePersonAndTheLockSurvivesAReload) {
  WriteNames("NAMES.FIL", 25);
  Reload();
  EXPECT_EQ(names().NamesOnFile.ListCount(), 25);
  EXPECT_EQ(names().lblNamesOnFile.Caption(), "") << "the default file stands in for an empty path";
  names().NamesOnFile.UserClick(19);
  EXPECT_EQ(app->inputD.txtName.Text(), "P 20");
  EXPECT_EQ(app->inputD.txtYear.Text(), "1920");
  names().Check1.UserClick();  // lock on row 19
  // Overwrites the loaded name, so that "P 20" can come back only through the locked row being
  // loaded again.
  app->inputD.txtName.SetText("someone else");
  Reload();
  EXPECT_EQ(names().Check1.Value(), 1);
  EXPECT_EQ(names().NamesOnFile.ListIndex(), 19);
  // With row 7 at the top, the locked row 19 stands twelve rows below it: the reload scrolls the
  // list as well as selecting the row.
  EXPECT_EQ(names().NamesOnFile.TopIndex(), 7);
  EXPECT_EQ(app->inputD.txtName.Text(), "P 20") << "the locked person is loaded again";

  // The lock still points at row 19, which a list of five does not have, so the selection falls to
  // 5 - 1 = 4.
  WriteNames("NAMES.FIL", 5);
  Reload();
  EXPECT_EQ(names().NamesOnFile.ListIndex(), 4) << "a shorter file: the last row";
  // Sets by hand the flag of a finished save. The lock is still on here, so this also shows that
  // the flag wins over the lock.
  app->people.NamesJustSaved = 1;
  Reload();
  EXPECT_EQ(names().NamesOnFile.ListIndex(), -1) << "after a save nothing is selected";
}

TEST_F(NamesWindowTest, ALockWithNoRowSelectsTheFirstAtTheNextLoad) {
  WriteNames("NAMES.FIL", 3);
  Reload();
  // Locks while no row is selected: the index is kept as -1, and the next load turns that into row
  // 0 and loads its person.
  names().Check1.UserClick();
  EXPECT_EQ(app->people.LockedListIndex, -1);
  Reload();
  EXPECT_EQ(names().NamesOnFile.ListIndex(), 0);
  EXPECT_EQ(app->inputD.txtName.Text(), "P 01");
}

// Two people of one name with others between them in the file: the sorted list puts
// the two side by side as rows 2 and 3, and each row loads its own record however it
// is picked.
TEST_F(NamesWindowTest, EachRowOfTwoPeopleOfOneNameLoadsItsOwnRecord) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first Reload. Sorted, the four records become Early, Ames, Penwell, Penwell: rows 2 and 3 come
  // from the first and the last line of the file.
  std::ofstream(folder.path() / "NAMES.FIL", std::ios::binary)
      << "M Arthur Penwell,14 Feb 1902,7.45,A,0,000.10,51.30,\r\n"
      << Record("F Zoe Ames", 1950) << Record("A Early", 1940)
      << "M Arthur Penwell,14 Feb 1902,9.45,A,0,000.10,51.30,\r\n";
  enum class Way { Click, DoubleClick, SecondPerson, LockedAndReloaded };
  const struct {
    const char* what;
    Way way;
    int row;
    // The birth hour is the only field in which the two Penwell lines differ (7.45 and 9.45), so
    // it alone shows which record was loaded.
    const char* hour;
  } cases[] = {
      {"a click on the first row", Way::Click, 2, "7"},
      {"a click on the second row", Way::Click, 3, "9"},
      {"a double click on the first row", Way::DoubleClick, 2, "7"},
      {"a double click on the second row", Way::DoubleClick, 3, "9"},
      {"the second row into the second chart", Way::SecondPerson, 3, "9"},
      {"the second row locked, the list reloaded", Way::LockedAndReloaded, 3, "9"},
  };
  for (const auto& c : cases) {
    Reload();
    ASSERT_EQ(names().NamesOnFile.List(c.row), "M Arthur Penwell") << c.what;
    // Has to be set before the pick, because it decides whether the record goes to the natal boxes
    // or to those of the second person.
    app->inputD1.chk2ndPerson.SetValue(c.way == Way::SecondPerson ? 1 : 0);
    if (c.way == Way::DoubleClick) {
      names().NamesOnFile.UserDblClick(c.row);
      // Shows that the double click computed. The name is the same for both rows, so the hour
      // check below still has to tell them apart.
      EXPECT_EQ(app->chart.NatalName, "M Arthur Penwell") << c.what;
    } else {
      names().NamesOnFile.UserClick(c.row);
    }
    if (c.way == Way::LockedAndReloaded) {
      names().Check1.UserClick();
      // Puts in an hour that neither record has, so the expected "9" must come from the reload.
      app->inputD.txtBirthHour.SetText("1");
      Reload();
      names().Check1.UserClick();  // unlocked for the cases after it
    }
    const bool second = c.way == Way::SecondPerson;
    EXPECT_EQ((second ? app->inputD1.txtDiurnalHour : app->inputD.txtBirthHour).Text(), c.hour) << c.what;
    EXPECT_EQ((second ? app->inputD1.txtDiurnalMinute : app->inputD.txtBirthMinute).Text(), "45") << c.what;
  }
}

TEST_F(NamesWindowTest, ADoubleClickComputesUnlessASecondPersonIsLoaded) {
  WriteNames("NAMES.FIL", 3);
  Reload();
  app->inputD1.chk2ndPerson.SetValue(1);
  // With the second person box checked, the double click loads row 2 into the second window and
  // stops there: the data window stays hidden.
  names().NamesOnFile.UserDblClick(2);
  EXPECT_EQ(app->inputD1.chk2ndPerson.Caption(), "P 03");
  EXPECT_EQ(app->people.SecondPersonName, "P 03");
  EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "1903");
  EXPECT_FALSE(app->dataWindow.IsShown());

  app->inputD1.chk2ndPerson.SetValue(0);
  names().NamesOnFile.UserDblClick(0);
  EXPECT_FALSE(names().IsShown()) << "unloaded, then loaded hidden by the computation";
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_EQ(app->chart.NatalName, "P 01");
}

// Every box and choice of both input windows, the "2nd Person" caption and the second
// person's name, as lines.
std::vector<std::string> InputState(App& app) {
  std::vector<std::string> lines;
  // The casts give both pointers one type, without which the braced list could not be deduced.
  for (ui::Form* form : {static_cast<ui::Form*>(&app.inputD), static_cast<ui::Form*>(&app.inputD1)}) {
    for (ui::Control* control : form->Controls()) {
      // The form's name goes in front, so that controls of one name in the two windows stay apart
      // and a failed comparison names the box.
      const std::string c = form->Name() + "." + control->Name() + " = ";
      if (auto* box = dynamic_cast<ui::TextBox*>(control)) lines.push_back(c + box->Text());
      if (auto* check = dynamic_cast<ui::CheckBox*>(control)) {
        lines.push_back(c + std::to_string(check->Value()) + " " + check->Caption());
      }
      if (auto* option = dynamic_cast<ui::OptionButton*>(control)) lines.push_back(c + std::to_string(option->Value()));
    }
  }
  lines.push_back("SecondPersonName = " + app.people.SecondPersonName);
  return lines;
}

TEST_F(NamesWindowTest, APersonThatCannotBeLoadedLeavesBothWindowsAsTheyWere) {
  // The bad line has all eight fields, so the list is read in full and the fault in its date shows
  // only when row 1 is picked.
  std::ofstream(folder.path() / "NAMES.FIL", std::ios::binary)
      << Record("F Good", 1971) << "M Bad Line,31 Xyz 19x0,8.20,A,-1,-3.41,40.24,bad@example.org\r\n"
      << Record("M Other", 1985);
  Reload();
  ASSERT_EQ(names().NamesOnFile.List(1), "M Bad Line");
  for (bool secondPerson : {false, true}) {
    // Unchecked first, so that "F Good" goes to the natal window in the second round too, where
    // the box was left checked or not.
    app->inputD1.chk2ndPerson.SetValue(0);
    names().NamesOnFile.UserClick(0);  // "F Good" into the natal window
    if (secondPerson) {
      app->inputD1.chk2ndPerson.SetValue(1);
      names().NamesOnFile.UserClick(2);  // "M Other" as the second person
      ASSERT_EQ(app->inputD1.chk2ndPerson.Caption(), "M Other");
    }
    // Taken after the good loads and right before the bad pick, so a record that was filled in
    // halfway shows up as a difference.
    const std::vector<std::string> before = InputState(*app);
    platform.ExpectMessage(
        "Format error or typographical error in selected data. Please correct this data entry by clicking on the "
        "Edit this List command button in the Names window and editing the data associated with your chosen "
        "name.");
    names().NamesOnFile.UserClick(1);
    ASSERT_TRUE(platform.ScriptDone());
    EXPECT_EQ(platform.messages.back().title, "Error!");
    EXPECT_EQ(InputState(*app), before) << (secondPerson ? "second person" : "natal");
  }
  // OK then computes the person the boxes still hold.
  app->inputD1.chk2ndPerson.SetValue(0);
  app->inputD.cmdOK.Press();
  EXPECT_EQ(app->chart.NatalName, "F Good");
}

TEST_F(NamesWindowTest, ALoadMadeByCodeNeverOverwritesTheTypedPerson) {
  WriteNames("NAMES.FIL", 3);
  std::ofstream(folder.path() / "PLACES.LL", std::ios::binary) << "Town,ST,74W00,40N43,5\r\n";
  Reload();
  // From here on, a load of the names window that honours the lock would put "P 02" over whatever
  // is typed.
  names().NamesOnFile.UserClick(1);
  names().Check1.UserClick();  // "P 02" locked

  // "Click here for cities" unloads the names window; the cities window's
  // "Change List" then makes the chooser touch it again.
  names().Command1.Press();
  ASSERT_FALSE(names().IsLoaded());
  app->inputD.txtName.SetText("M Typed");
  // The answer is queued before the button is pressed, since the chooser asks for it during the
  // press.
  PickInChooserWhenAsked("PLACES.LL");
  app->geograph.cmdNewFileList.Press();
  EXPECT_EQ(app->inputD.txtName.Text(), "M Typed");

  // "Save to disk" with the names window unloaded again.
  app->geograph.Command1.Press();
  names().Command1.Press();
  ASSERT_FALSE(names().IsLoaded());
  app->inputD.txtName.SetText("M Typed");
  PickInChooserWhenAsked("NAMES.FIL");
  app->inputD.cmdSave.Press();
  std::string saved = ReadFileBytes(folder.path() / "NAMES.FIL");
  // The line end before the name and the comma after it show that the typed person begins a line
  // of its own, after the records already there.
  EXPECT_NE(saved.find("\r\nM Typed,"), std::string::npos) << saved;
  // The inner find gives the first "P 02" and the outer one searches from the next character on. A
  // second hit would mean that the locked person was saved in place of the typed one.
  EXPECT_EQ(saved.find("P 02", saved.find("P 02") + 1), std::string::npos) << "the locked person not saved";
}

TEST_F(NamesWindowTest, ChangeListReadsAnotherFileAndTheEditorSavesIt) {
  WriteNames("NAMES.FIL", 40);
  WriteNames("FIVE.FIL", 5);
  Reload();
  PickInChooserWhenAsked("FIVE.FIL");
  names().cmdNewFileList.Press();
  EXPECT_EQ(names().NamesOnFile.ListCount(), 5);
  EXPECT_EQ(names().lblNamesOnFile.Caption(), "FIVE.FIL");
  EXPECT_EQ(app->people.NamesFilePath, (folder.path() / "FIVE.FIL").string());

  names().cmdEditList.Press();
  people::NamesEditor& editor = app->namesEditor;
  EXPECT_EQ(editor.Caption(), "Edit: " + app->people.NamesFilePath);
  // Cuts the two characters of the CR LF. The file is then compared with the full Record, so Save
  // has to put the line end back.
  editor.txtContent.SetText(Record("M Only").substr(0, Record("M Only").size() - 2));  // no final line end
  editor.btnSave.Press();
  EXPECT_EQ(ReadFileBytes(folder.path() / "FIVE.FIL"), Record("M Only"));
  EXPECT_EQ(names().NamesOnFile.ListCount(), 5) << "the list keeps the old names until Quit";
  editor.btnQuit.Press();
  EXPECT_EQ(names().NamesOnFile.ListCount(), 1);
}

// The current file falls back to the default one without a word; when the default
// one cannot be read either, the load says so once, naming it, and writes nothing.
TEST_F(NamesWindowTest, ANamesFileThatCannotBeReadIsNamedOnceAndLeftAlone) {
  // The default names file. GONE.FIL is never created, so a path to it always forces the fallback.
  const std::filesystem::path file = folder.path() / "NAMES.FIL";
  app->people.NamesFilePath = (folder.path() / "GONE.FIL").string();
  WriteNames("NAMES.FIL", 3);
  Reload();
  EXPECT_EQ(names().NamesOnFile.ListCount(), 3) << "the first fallback is silent";

  const struct {
    const char* what;
    std::function<void()> make;
    std::filesystem::file_type type;
  } cases[] = {
      {"missing", [] {}, std::filesystem::file_type::not_found},
      {"a folder", [&] { std::filesystem::create_directory(file); }, std::filesystem::file_type::directory},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, std::filesystem::file_type::fifo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file);
    c.make();
    // Set anew for each case, because the failed load leaves the path empty, as checked below.
    app->people.NamesFilePath = (folder.path() / "GONE.FIL").string();
    platform.ExpectMessage("The names file " + file.string() + " could not be read.");
    Reload();
    ASSERT_TRUE(platform.ScriptDone()) << "the load says so";
    EXPECT_EQ(platform.messages.back().title, "Error!");
    EXPECT_EQ(names().NamesOnFile.ListCount(), 0);
    EXPECT_EQ(app->people.NamesFilePath, "");
    // Looks at the type without opening the file. In the missing case, not_found also shows that
    // no empty file was created.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), c.type) << "nothing is written over it";
  }
}

}  // namespace
