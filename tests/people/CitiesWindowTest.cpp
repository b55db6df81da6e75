// The cities window: its list, the fills into either input window, the cities
// editor and the change of cities file.

#include <gtest/gtest.h>

#include <fstream>

#include "people/CitiesEditor.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "shell/FileChooser.h"
#include "support/InputFixture.h"

namespace {

using testing_support::InputTest;
using testing_support::ReadFileBytes;

// These tests work the cities window through its controls and check what reaches the two input
// windows. The shared state is CitiesFilePath: the fixture writes a file and points the path at
// it, and showing the window reads that file into a sorted list. Picking a row turns its record
// into a place and fills the natal window, the second chart or both, depending on the ticked
// boxes. The editor and the file chooser change the file or the path, after which the list is read
// again. A message must be queued before the action that raises it.
const char* const kCities =
    "Atlanta,GA,84W23,33N45,5\r\n"
    "Sydney,NSW,151E12,33S52,-10\r\n"
    "boston,MA,71W04,42N21,5\r\n"
    "Kolkata,IN,88e22,22N32,-5.5\r\n"
    "Typo,XX,84W23,33N45,EST\r\n"
    "Atlanta,GA,1W01,1N01,1\r\n"
    "Macon,GA,83Q38,32E50,5 EST\r\n";

// This is only the first part of the message: the window adds the line number, the count of fields
// and the text of the line.
const char* const kMessageDamaged =
    "You have an error in the current cities file. You need to check and see if you have entered the data "
    "correctly and in the proper amount. Please correct the data by clicking on the Edit this List command "
    "button "
    "in the Cities window and edit the incorrect data.";
// This one appears when a row is picked, not when the file is read, since a record with an
// unreadable zone is still listed.
const char* const kMessageFormat =
    "Format error or typographical error in selected data. Please correct this data entry by clicking on the "
    "Edit "
    "this List command button in the Cities window and editing the data associated with your chosen city.";

class CitiesWindowTest : public InputTest {
 protected:
  // Every test of this fixture starts with the seven records above unless it replaces the file or
  // the path.
  CitiesWindowTest() { UseCitiesFile("my_cities.ll", kCities); }
  // Binary mode keeps the \r\n line ends, which the byte comparisons in the editor tests depend
  // on.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    std::filesystem::path file = folder.path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // This sets only the path. A window already shown keeps its old rows until it reads the file
  // again.
  void UseCitiesFile(const std::string& name, const std::string& bytes) {
    app->people.CitiesFilePath = Write(name, bytes).string();
  }
  people::CitiesWindow& cities() { return app->geograph; }
  // Clicks the first row with this text, so of two equal rows the upper one is taken. A text that
  // is not listed fails the test but does not stop it.
  void Pick(const std::string& text) {
    for (int i = 0; i < cities().CitiesOnFile.ListCount(); ++i) {
      if (cities().CitiesOnFile.List(i) == text) {
        cities().CitiesOnFile.UserClick(i);
        return;
      }
    }
    ADD_FAILURE() << "not listed: " << text;
  }
  // The order is longitude degrees, side, minutes, zone, then latitude degrees, side, minutes.
  // Only the East and South buttons are read; when they are off, the side is given as W or N.
  std::vector<std::string> Place(const people::BirthDataControls& c) {
    return {c.longDeg.Text(), c.east.Value() ? "E" : "W",  c.longMin.Text(), c.zone.Text(),
            c.latDeg.Text(),  c.south.Value() ? "S" : "N", c.latMin.Text()};
  }
  std::vector<std::string> NatalPlace() { return Place(app->inputD.Birth()); }
  std::vector<std::string> DiurnalPlace() { return Place(app->inputD1.Birth()); }
};

TEST_F(CitiesWindowTest, TheWindowListsTheCurrentFileSorted) {
  cities().Show();
  EXPECT_EQ(cities().Caption(), "Cities");
  EXPECT_EQ(cities().lblCitiesOnFile.Caption(), "MY_CITIES.LL");
  std::vector<std::string> rows;
  for (const auto& row : cities().CitiesOnFile.Rows()) rows.push_back(row.text);
  // Sorting ignores case, which puts "boston" between Atlanta and Kolkata. Both Atlanta rows stay,
  // and so does the record whose zone is EST.
  EXPECT_EQ(rows, (std::vector<std::string>{"Atlanta,GA", "Atlanta,GA", "boston,MA", "Kolkata,IN", "Macon,GA",
                                            "Sydney,NSW", "Typo,XX"}));
  // Redraw must be on again once the list is filled; the test of a file cut short checks the same
  // after an error.
  EXPECT_TRUE(cities().CitiesOnFile.Redraw());
  EXPECT_EQ(cities().Cities.Count(), 7);
}

TEST_F(CitiesWindowTest, WithoutACitiesFileSetTheProgramFoldersListIsUsed) {
  app->people.CitiesFilePath.clear();
  // With an empty path the window falls back on GA_MA.LL, looked up in the program folder, which
  // is the test's own folder here.
  Write("GA_MA.LL", "Macon,GA,83W38,32N50,5\r\n");
  cities().Show();
  EXPECT_EQ(cities().lblCitiesOnFile.Caption(), "GA_MA.LL");
  ASSERT_EQ(cities().CitiesOnFile.ListCount(), 1);
  EXPECT_EQ(cities().CitiesOnFile.List(0), "Macon,GA");
}

TEST_F(CitiesWindowTest, AFileCutShortListsItsWholeRecordsAfterTheMessage) {
  UseCitiesFile("cut.ll", "Atlanta,GA,84W23,33N45,5\r\nBoston,MA,71W04,42N21\r\n");
  platform.ExpectMessage(std::string(kMessageDamaged) +
                         " Line 2 has 4 fields, not 5: \"Boston,MA,71W04,42N21\".");
  cities().Show();
  EXPECT_EQ(platform.messages.at(0).title, "Error!");
  EXPECT_EQ(platform.messages.at(0).icon, ui::MsgIcon::Critical);
  ASSERT_EQ(cities().CitiesOnFile.ListCount(), 1);
  EXPECT_EQ(cities().CitiesOnFile.List(0), "Atlanta,GA");
  EXPECT_TRUE(cities().CitiesOnFile.Redraw());
}

TEST_F(CitiesWindowTest, AMissingFileIsReportedAndTheListStaysEmpty) {
  // The file is never written. The label still shows its name, because the caption comes from the
  // path and not from the content.
  app->people.CitiesFilePath = (folder.path() / "gone.ll").string();
  platform.ExpectMessage("The cities file " + app->people.CitiesFilePath + " could not be read.");
  cities().Show();
  EXPECT_EQ(cities().CitiesOnFile.ListCount(), 0);
  EXPECT_EQ(cities().lblCitiesOnFile.Caption(), "GONE.LL");
}

TEST_F(CitiesWindowTest, APlaceFillsTheNatalWindowThroughItsRules) {
  // Starting from West and zone 5 makes Sydney change the side. A change of side also rewrites the
  // zone, so the zone from the file has to be written after the side, or it would not stand.
  app->inputD.optWest.SetValue(true);
  app->inputD.txtTZ.SetText("5");
  cities().Show();
  Pick("Sydney,NSW");
  EXPECT_EQ(NatalPlace(), (std::vector<std::string>{"151", "E", "12", "-10", "33", "S", "52"}));
  EXPECT_EQ(DiurnalPlace(), NatalPlace()) << "\"Use natal data\" is ticked: the place is copied";

  Pick("boston,MA");
  EXPECT_EQ(NatalPlace(), (std::vector<std::string>{"71", "W", "4", "5", "42", "N", "21"}))
      << "West turned the old zone -10 into 10; the file's 5 then stands";
  Pick("Kolkata,IN");
  EXPECT_EQ(NatalPlace(), (std::vector<std::string>{"88", "E", "22", "-5.5", "22", "N", "32"}))
      << "a lower-case side letter keeps its side";
  Pick("Macon,GA");
  EXPECT_EQ(NatalPlace(), (std::vector<std::string>{"83", "W", "38", "5", "32", "N", "50"}))
      << "other side letters give West and North; the zone is its leading number";
}

TEST_F(CitiesWindowTest, WithoutNatalDataTheSecondChartIsSetToNow) {
  app->inputD1.chkNatOrNow.SetValue(0);
  // The 1 is a mark that must be gone afterwards: with "Use natal data" unticked, the pick resets
  // the second chart instead of copying Sydney to it.
  app->inputD1.txtDiurnalLongDeg.SetText("1");
  cities().Show();
  Pick("Sydney,NSW");
  EXPECT_EQ(NatalPlace()[0], "151");
  EXPECT_EQ(DiurnalPlace(), (std::vector<std::string>{"74", "W", "0", "5", "40", "N", "43"}))
      << "the home place";
  // The date is filled in as well as the place.
  EXPECT_EQ(app->inputD1.txtDiurnalYear.Text(), "2026");
}

TEST_F(CitiesWindowTest, WithASecondPersonThePlaceGoesToTheSecondChart) {
  app->inputD1.chk2ndPerson.SetValue(1);
  // The natal place is saved before the pick, to show that the fill went to the second chart
  // alone.
  std::vector<std::string> natal = NatalPlace();
  cities().Show();
  Pick("Sydney,NSW");
  EXPECT_EQ(DiurnalPlace(), (std::vector<std::string>{"151", "E", "12", "-10", "33", "S", "52"}));
  EXPECT_EQ(NatalPlace(), natal);
}

TEST_F(CitiesWindowTest, TwoEqualLinesFillTheFirstRecord) {
  cities().Show();
  // Rows 0 and 1 both read "Atlanta,GA". Either click gives the record that comes first in the
  // file, 84W23 and 33N45 with zone 5, never the later 1W01 and 1N01 with zone 1.
  for (int i = 0; i < 2; ++i) {
    cities().CitiesOnFile.UserClick(i);
    EXPECT_EQ(NatalPlace(), (std::vector<std::string>{"84", "W", "23", "5", "33", "N", "45"})) << i;
  }
}

TEST_F(CitiesWindowTest, AMalformedPlaceIsReportedAndWritesNothing) {
  cities().Show();
  std::vector<std::string> natal = NatalPlace();
  // The coordinates of this record are good and only its zone, EST, has no number. Nothing may be
  // written even so, so the whole record must be read before the first control is filled.
  platform.ExpectMessage(kMessageFormat);
  Pick("Typo,XX");
  EXPECT_EQ(platform.messages.at(0).icon, ui::MsgIcon::Critical);
  EXPECT_EQ(NatalPlace(), natal);
}

TEST_F(CitiesWindowTest, TheNamesButtonHandsOverToAFreshNamesWindow) {
  cities().Show();
  // Showing and hiding the names window first leaves it in use but out of sight, so the button has
  // to bring it back and not only create it.
  app->names.Show();
  app->names.Hide();
  cities().Command1.Press();
  EXPECT_FALSE(cities().IsLoaded());
  EXPECT_TRUE(app->names.IsShown());
}

TEST_F(CitiesWindowTest, TheEditorSavesTheFileAndQuitShowsItAfresh) {
  cities().Show();
  cities().cmdEditList.Press();
  people::CitiesEditor& editor = app->longLat;
  ASSERT_TRUE(editor.IsShown());
  EXPECT_EQ(editor.Caption(), "Edit: " + app->people.CitiesFilePath);
  // The editor shows the file's text unchanged, line ends included.
  EXPECT_EQ(editor.txtContent.Text(), kCities);
  EXPECT_EQ(editor.Label1.Caption(), "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);

  // The text has no line end after Rome; saving adds one, as the bytes compared below show.
  editor.txtContent.SetText("Macon,GA,83W38,32N50,5\r\nRome,GA,85W10,34N15,5");
  editor.btnSave.Press();
  EXPECT_EQ(ReadFileBytes(app->people.CitiesFilePath), "Macon,GA,83W38,32N50,5\r\nRome,GA,85W10,34N15,5\r\n");
  EXPECT_TRUE(editor.IsShown()) << "Save leaves the editor open";
  // The seven old rows remain although the file now has two, because saving does not refresh the
  // list; Quit does.
  EXPECT_EQ(cities().CitiesOnFile.ListCount(), 7) << "and the list as it was";

  editor.txtContent.SetText("unsaved");
  // Quit asks because the text differs from what was last saved, and the question gives the file
  // name without its folder.
  platform.ExpectMessage(
      "Save the changes to " + std::filesystem::path(app->people.CitiesFilePath).filename().string() + "?",
      ui::MsgAnswer::No);
  editor.btnQuit.Press();
  EXPECT_FALSE(editor.IsLoaded());
  EXPECT_EQ(ReadFileBytes(app->people.CitiesFilePath), "Macon,GA,83W38,32N50,5\r\nRome,GA,85W10,34N15,5\r\n")
      << "No drops the edit";
  EXPECT_TRUE(cities().IsShown());
  ASSERT_EQ(cities().CitiesOnFile.ListCount(), 2);
  EXPECT_EQ(cities().CitiesOnFile.List(1), "Rome,GA");
}

TEST_F(CitiesWindowTest, TheEditorSavesToTheFileItRead) {
  // The path is copied because CitiesFilePath is about to point elsewhere while the editor is
  // still open.
  std::string first = app->people.CitiesFilePath;
  cities().cmdEditList.Press();
  UseCitiesFile("other.ll", "Rome,GA,85W10,34N15,5\r\n");
  app->longLat.txtContent.SetText("Macon,GA,83W38,32N50,5\r\n");
  // Save must go to the file the text came from. Writing to the current path would replace the
  // Rome list with the edited text of another file.
  app->longLat.btnSave.Press();
  EXPECT_EQ(ReadFileBytes(first), "Macon,GA,83W38,32N50,5\r\n");
  EXPECT_EQ(ReadFileBytes(app->people.CitiesFilePath), "Rome,GA,85W10,34N15,5\r\n");

  // The editor is still open at this point, so pressing the button again must load the current
  // file and not just bring the old text forward.
  cities().cmdEditList.Press();
  EXPECT_EQ(app->longLat.Caption(), "Edit: " + app->people.CitiesFilePath) << "reopened on the current file";
  EXPECT_EQ(app->longLat.txtContent.Text(), "Rome,GA,85W10,34N15,5\r\n");
}

// The window cannot fill a place whose zone holds no number, so the editor will not
// save one: it names the line, writes nothing and stays open with the text as typed.
TEST_F(CitiesWindowTest, TheEditorRefusesAZoneWithoutANumberNamingItsLine) {
  const std::string file = app->people.CitiesFilePath;
  cities().cmdEditList.Press();
  people::CitiesEditor& editor = app->longLat;
  const std::string typed = "Macon,GA,83W38,32N50,5\r\nRome,GA,85W10,34N15,E5";
  editor.txtContent.SetText(typed);
  const char* refusal =
      "Line 2 holds no number for the time zone: \"Rome,GA,85W10,34N15,E5\". Nothing was saved.";
  platform.ExpectMessage(refusal);
  editor.btnSave.Press();
  // The script must be used up before the last message is looked at; otherwise there might be no
  // message to read.
  ASSERT_TRUE(platform.ScriptDone());
  EXPECT_EQ(platform.messages.back().title, "Warning!");
  EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Exclamation);
  EXPECT_EQ(ReadFileBytes(file), kCities);
  EXPECT_TRUE(editor.IsShown());
  EXPECT_EQ(editor.txtContent.Text(), typed);

  // Yes to Quit's question meets the same refusal and keeps the editor open.
  platform.ExpectMessage("Save the changes to my_cities.ll?", ui::MsgAnswer::Yes);
  platform.ExpectMessage(refusal);
  editor.btnQuit.Press();
  EXPECT_TRUE(editor.IsShown());
  EXPECT_EQ(ReadFileBytes(file), kCities);

  // With a zone the window reads ("5 EST" is 5) the text is saved and the place picked.
  editor.txtContent.SetText("Macon,GA,83W38,32N50,5\r\nRome,GA,85W10,34N15,5 EST");
  platform.ExpectMessage("Save the changes to my_cities.ll?", ui::MsgAnswer::Yes);
  editor.btnQuit.Press();
  EXPECT_FALSE(editor.IsLoaded());
  // The zone is stored as typed, "5 EST"; it becomes 5 only when the row is picked.
  EXPECT_EQ(ReadFileBytes(file), "Macon,GA,83W38,32N50,5\r\nRome,GA,85W10,34N15,5 EST\r\n");
  // No Show is needed first, since Quit has already brought the cities window back with the saved
  // rows.
  Pick("Rome,GA");
  EXPECT_EQ(NatalPlace(), (std::vector<std::string>{"85", "W", "10", "5", "34", "N", "15"}));
}

TEST_F(CitiesWindowTest, TheEditorDoesNotOpenOnAMissingFile) {
  cities().Show();
  // The file goes away after the window has read it, so the rows are still there and only the
  // editor's own reading can fail.
  std::filesystem::remove(app->people.CitiesFilePath);
  platform.ExpectMessage("The cities file " + app->people.CitiesFilePath + " could not be read.");
  cities().cmdEditList.Press();
  EXPECT_FALSE(app->longLat.IsLoaded());
}

TEST_F(CitiesWindowTest, ChangeListReadsTheChosenFile) {
  std::filesystem::path other = Write("WORLD.LL", "Rome,IT,12E29,41N54,-1\r\n");
  cities().Show();
  // Pressing the button below waits until the chooser is done, so the choice has to be queued
  // beforehand and runs during that wait.
  platform.QueueWhileWaiting([&] {
    shell::FileChooser& chooser = app->fileChooser;
    // The row is found by its text because its position depends on what else the folder holds.
    for (int i = 0; i < chooser.filList.ListCount(); ++i) {
      if (chooser.filList.List(i) == "WORLD.LL") chooser.filList.SetListIndex(i);
    }
    chooser.cmdSelect.Press();
  });
  cities().cmdNewFileList.Press();
  // Once the press returns, the path, the label and the rows must all belong to the chosen file.
  EXPECT_EQ(app->people.CitiesFilePath, other.string());
  EXPECT_EQ(cities().lblCitiesOnFile.Caption(), "WORLD.LL");
  ASSERT_EQ(cities().CitiesOnFile.ListCount(), 1);
  EXPECT_EQ(cities().CitiesOnFile.List(0), "Rome,IT");
  Pick("Rome,IT");
  EXPECT_EQ(NatalPlace(), (std::vector<std::string>{"12", "E", "29", "-1", "41", "N", "54"}));
}

TEST(CitiesFileNameTest, TheLabelShowsTheLastPartInCapitals) {
  // Either kind of slash ends the folder part, whatever the platform; a name without one is taken
  // whole.
  EXPECT_EQ(people::FileNameInCapitals("/home/me/ga_ma.ll"), "GA_MA.LL");
  EXPECT_EQ(people::FileNameInCapitals("C:\\DATA\\World.ll"), "WORLD.LL");
  EXPECT_EQ(people::FileNameInCapitals("cities.ll"), "CITIES.LL");
}

}  // namespace
