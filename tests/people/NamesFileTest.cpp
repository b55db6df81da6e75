// Names files: reading the field stream, and "Save to disk" through the backup.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "people/InputWindows.h"
#include "people/NamesFile.h"
#include "people/NamesWindow.h"
#include "shell/FileChooser.h"
#include "support/InputFixture.h"
#include "support/SaveSteps.h"
#include "ui/ListBox.h"
#include "ui/Observer.h"

namespace {

using testing_support::InputTest;
using testing_support::ReadFileBytes;

class NamesFileTest : public InputTest {
 protected:
  std::vector<std::string> Listed() {
    std::vector<std::string> rows;
    for (const auto& row : app->names.NamesOnFile.Rows()) rows.push_back(row.text);
    return rows;
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  // Saves the natal window's person; the user picks the file in the chooser.
  void SaveInto(const std::string& name) {
    PickInChooserWhenAsked(name);
    app->inputD.cmdSave.Press();
  }
  void TypePerson(const char* name, bool east, bool south) {
    people::NatalInputWindow& w = app->inputD;
    w.txtName.SetText(name);
    w.txtMonth.SetText("3");
    w.txtDay.SetText("5");
    w.txtYear.SetText("1960");
    w.txtBirthHour.SetText("9");
    w.txtBirthMinute.SetText("5");
    w.optPM.SetValue(true);
    (east ? w.optEast : w.optWest).SetValue(true);
    w.txtLongDeg.SetText("122");
    w.txtLongMin.SetText("25");
    w.txtLatDeg.SetText("40");
    w.txtLatMin.SetText("43");
    (south ? w.optSouth : w.optNorth).SetValue(true);
    w.txtEmail.SetText("a@b.c");
  }
};

TEST_F(NamesFileTest, ReadsEightFieldsARecordWhateverTheLines) {
  app->names.NamesOnFile.Clear();  // as the file chooser leaves it before a read
  people::ReadNamesFile(
      *app, "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n\"F Ann, Jr\",01 Jan 1901,1.00,A,0,0,0,x");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"F Ann, Jr", "M Bob"})) << "the last line without its end";
  EXPECT_EQ(app->people.NameRecords.NamesFileSexCodes[0], "m");
  EXPECT_EQ(app->people.NameRecords.NamesFileEmails[1], "x");

  people::ReadNamesFile(*app, "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n\r\n");
  EXPECT_EQ(app->people.NameRecords.Count(), 1) << "a blank line at the end ends the list quietly";

}

// The names list as a sorted insert a row fills it: each record's name after the rows
// that sort before it or equal to it, in file order, the row then given its record's
// number. The list that a names file's reading leaves must be this one, row for row.
std::vector<ui::ListRow> ListedOneByOne(std::vector<ui::ListRow> rows, const people::NameRecord& records) {
  for (int k = 0; k < records.Count(); ++k) {
    const std::string& name = records.NamesFileNames[static_cast<size_t>(k)];
    auto at = std::upper_bound(
        rows.begin(), rows.end(), name,
        [](const std::string& text, const ui::ListRow& row) { return ui::ListTextLess(text, row.text); });
    rows.insert(at, ui::ListRow{name, k});
  }
  return rows;
}

// n records whose names come from a few, in every letter case and with either sex letter.
std::string ManyRepeatedNames(int n) {
  const char* const sexes[] = {"M", "F", "m", "f"};
  const char* const names[] = {"Ann Lee", "ann lee", "ANN LEE", "Bob", "bob", "Ann", "Ann Lee ", "Bo"};
  std::string file;
  unsigned state = 12345;
  for (int k = 0; k < n; ++k) {
    state = state * 1103515245u + 12345u;
    file += std::string(sexes[(state >> 16) % 4]) + " " + names[(state >> 20) % 8] + ",05 Mar " +
            std::to_string(1900 + k % 100) + ",9.05,P,5,74.00,40.43,\r\n";
  }
  return file;
}

// How often the front end hears that the names list's rows changed.
class NamesListChanges : public ui::Observer {
 public:
  explicit NamesListChanges(const ui::ListBox& list) : list_(list) {}
  void FormChanged(ui::Form&, ui::Prop) override {}
  void ControlChanged(ui::Control& control, ui::Prop prop) override {
    if (&control == &list_ && prop == ui::Prop::List) ++count;
  }
  void MenuChanged(ui::MenuItem&, ui::Prop) override {}
  int count = 0;

 private:
  const ui::ListBox& list_;
};

TEST_F(NamesFileTest, TheListHoldsEachNameWhereASortedInsertPutsItWithItsOwnRecord) {
  const std::string repeats =
      "M Bob,01 Jan 1901,1.00,A,0,0,0,\r\n"
      "m bob,02 Jan 1902,2.00,A,0,0,0,\r\n"
      "F Bob,03 Jan 1903,3.00,A,0,0,0,\r\n"
      "M BOB,04 Jan 1904,4.00,A,0,0,0,\r\n"
      "F Ann,05 Jan 1905,5.00,A,0,0,0,\r\n"
      "M Bob,06 Jan 1906,6.00,A,0,0,0,\r\n"
      "f bob,07 Jan 1907,7.00,A,0,0,0,\r\n"
      "M Ann,08 Jan 1908,8.00,A,0,0,0,\r\n"
      "M Bob,09 Jan 1909,9.00,A,0,0,0,\r\n";
  const struct {
    const char* what;
    std::string file;
    bool overRowsLeft;  // read again over the rows of the same file, with no Clear first
    bool damaged;
  } cases[] = {
      {"names that repeat and differ only in case or sex letter", repeats, false, false},
      {"the same read over a list that still holds its rows", repeats, true, false},
      {"a file that ends inside a record", repeats + "M Bob,10 Jan 1910\r\n", false, true},
      {"thousands of repeated names", ManyRepeatedNames(3000), false, false},
  };
  for (const auto& c : cases) {
    ui::ListBox& list = app->names.NamesOnFile;
    list.Clear();
    if (c.overRowsLeft) people::ReadNamesFile(*app, c.file);
    const std::vector<ui::ListRow> before = list.Rows();
    if (c.damaged) platform.ExpectMessage();
    NamesListChanges changes(list);
    app->desktop.SetObserver(&changes);
    people::ReadNamesFile(*app, c.file);
    app->desktop.SetObserver(nullptr);
    EXPECT_EQ(changes.count, 1) << c.what << ": the rows come in one fill, sorted once";
    EXPECT_TRUE(platform.ScriptDone()) << c.what;
    const people::NameRecord& records = app->people.NameRecords;
    ASSERT_EQ(list.Rows(), ListedOneByOne(before, records)) << c.what;
    // Each record has one row of its own, whichever rows share its name (beside the
    // rows that were there before).
    std::vector<int> rowsOfRecord(static_cast<size_t>(records.Count()));
    for (const ui::ListRow& row : list.Rows()) {
      ASSERT_LT(row.itemData, records.Count()) << c.what;
      EXPECT_EQ(records.NamesFileNames[static_cast<size_t>(row.itemData)], row.text) << c.what;
      ++rowsOfRecord[static_cast<size_t>(row.itemData)];
    }
    for (const ui::ListRow& row : before) --rowsOfRecord[static_cast<size_t>(row.itemData)];
    EXPECT_EQ(std::count(rowsOfRecord.begin(), rowsOfRecord.end(), 1), records.Count()) << c.what;
  }
}

TEST_F(NamesFileTest, ARecordWithoutANameIsReportedAndKeptInTheFile) {
  const std::string file =
      "M First,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n"
      ",05 Mar 1960,9.05,P,5,122.25,40.43,\r\n"
      "M Late,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n";
  const std::string damaged =
      std::string(people::kNamesFileError) +
      " Line 2 has no name, which ends the list: \",05 Mar 1960,9.05,P,5,122.25,40.43,\".";
  app->names.NamesOnFile.Clear();
  platform.ExpectMessage(damaged);
  people::ReadNamesFile(*app, file);
  EXPECT_TRUE(platform.ScriptDone());
  EXPECT_EQ(platform.messages.back().title, "Error!");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"M First"})) << "the records before it stay listed";

  // A save keeps the nameless record and every one after it.
  Write("NAMES.FIL", file);
  TypePerson("F New", false, false);
  platform.ExpectMessage(damaged);  // the names window reads the file again
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"), file + "F New,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n");
}

TEST_F(NamesFileTest, AShortLineShiftsTheRecordsAndTheEndIsReported) {
  app->names.NamesOnFile.Clear();
  // The reader meets the shift only at the file's end; the message names the line it starts on.
  platform.ExpectMessage(std::string(people::kNamesFileError) +
                         " Line 1 has 7 fields, not 8: \"M One,05 Mar 1960,9.05,P,5,122.25,40.43\".");
  people::ReadNamesFile(*app,
                        "M One,05 Mar 1960,9.05,P,5,122.25,40.43\r\n"  // seven fields
                        "M Two,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\n"
                        "M Three,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\n");
  EXPECT_EQ(platform.messages.at(0).title, "Error!");
  EXPECT_EQ(app->people.NameRecords.Count(), 2);
  EXPECT_EQ(app->people.NameRecords.NamesFileEmails[0], "M Two") << "the next line's name filled the gap";
}

TEST_F(NamesFileTest, SaveWritesTheNumberFieldsWithPeriods) {
  Write("NAMES.FIL", "");
  TypePerson("M Bob Jones", false, false);
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"),
            "M Bob Jones,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n");
  TypePerson("F Eve", true, true);
  app->inputD.txtBirthMinute.SetText("50");
  SaveInto("NAMES.FIL");
  EXPECT_NE(
      ReadFileBytes(folder.path() / "NAMES.FIL").find("F Eve,05 Mar 1960,9.50,P,-5,-122.25,-40.43,a@b.c\r\n"),
      std::string::npos)
      << ReadFileBytes(folder.path() / "NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.OLD"),
            "M Bob Jones,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n")
      << "the backup holds the file as it was before this save";
}

// The file as it stood becomes the backup: nothing is copied, so the backup keeps the
// old file's date as well as its bytes.
TEST_F(NamesFileTest, TheBackupIsTheOldFileItselfDatedAsItWas) {
  const std::string before = "M Bob Jones,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n";
  Write("NAMES.FIL", before);
  Write("NAMES.OLD", "older\r\n");
  const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(folder.path() / "NAMES.FIL", written);
  TypePerson("F Eve", false, false);
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.OLD"), before);
  EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "NAMES.OLD"), written);
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"),
            before + "F Eve,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n");
}

// A kill of the program after any step of the exchange leaves the names file and its
// backup whole, each holding one of its versions, the backup never newer than the
// file; the next save then ends with those two files alone.
TEST(NamesFileExchangeTest, AKillAfterAnyStepLeavesBothFilesWhole) {
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / "NAMES.FIL";
  const std::filesystem::path backup = folder.path() / "NAMES.OLD";
  struct Killed {};
  int steps = 0;
  for (int killAfter = 1;; ++killAfter) {
    SCOPED_TRACE(killAfter);
    std::ofstream(file, std::ios::binary) << "old\r\n";
    std::ofstream(backup, std::ios::binary) << "older\r\n";
    int step = 0;
    bool killed = false;
    try {
      people::ReplaceNamesFile(file, "old\r\n", "new\r\n", [&] {
        if (++step == killAfter) throw Killed{};
      });
    } catch (const Killed&) {
      killed = true;
    }
    const std::string now = ReadFileBytes(file);
    const std::string kept = ReadFileBytes(backup);
    EXPECT_TRUE(now == "old\r\n" || now == "new\r\n") << now;
    EXPECT_TRUE(kept == "older\r\n" || kept == "old\r\n") << kept;
    if (now == "new\r\n") {
      EXPECT_EQ(kept, "old\r\n");
    }
    if (!killed) {
      steps = step;
      EXPECT_EQ(now, "new\r\n");
      break;
    }
    ASSERT_TRUE(people::ReplaceNamesFile(file, now, "newer\r\n"));
    EXPECT_EQ(ReadFileBytes(file), "newer\r\n");
    EXPECT_EQ(ReadFileBytes(backup), now);
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.push_back(entry.path());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::filesystem::path>{file, backup}));
  }
  EXPECT_GE(steps, 3) << "the exchange is made of steps";
}

// Where the file cannot get a second name (here a link to a file on another file
// system: the backup stands beside the link), the backup is a copy of it on the disk,
// dated as it was.
TEST(NamesFileExchangeTest, WithoutALinkTheBackupIsACopy) {
  testing_support::TempFolder folder;
  // A folder of its own there: the save's scratch file lies beside the linked file.
  const std::filesystem::path elsewhereFolder = std::filesystem::path("/dev/shm") / folder.path().filename();
  const std::filesystem::path elsewhere = elsewhereFolder / "PEOPLE.FIL";
  std::error_code error;
  if (!std::filesystem::is_directory("/dev/shm") ||
      std::filesystem::equivalent("/dev/shm", folder.path().parent_path(), error)) {
    GTEST_SKIP() << "no second file system at hand";
  }
  ASSERT_TRUE(std::filesystem::create_directory(elsewhereFolder));
  struct Removed {
    std::filesystem::path folder;
    ~Removed() { std::filesystem::remove_all(folder); }
  } removed{elsewhereFolder};
  std::ofstream(elsewhere, std::ios::binary) << "old\r\n";
  const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(elsewhere, written);
  const std::filesystem::path file = folder.path() / "NAMES.FIL";
  std::filesystem::create_symlink(elsewhere, file);
  testing_support::SaveRecording recording;
  EXPECT_TRUE(people::ReplaceNamesFile(file, "old\r\n", "new\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link stays";
  EXPECT_EQ(ReadFileBytes(elsewhere), "new\r\n") << "the linked file takes the new text";
  EXPECT_TRUE(testing_support::ReplacedDurably(recording.Calls(), elsewhere));
  const std::filesystem::path backup = folder.path() / "NAMES.OLD";
  EXPECT_EQ(ReadFileBytes(backup), "old\r\n");
  EXPECT_EQ(std::filesystem::last_write_time(backup), written);
  // The copy is on the disk before it takes the backup's name, and that name after.
  EXPECT_TRUE(testing_support::ReplacedDurably(recording.Calls(), backup));
}

// The scratch file keeps its fixed name but is made afresh by the save: a link planted
// under that name goes without its target being touched, a stale file goes, and the
// new names file keeps the old one's permissions.
TEST_F(NamesFileTest, TheScratchFileIsNeverWrittenThroughWhatStandsUnderItsName) {
  const std::filesystem::path file = folder.path() / "NAMES.FIL";
  const std::filesystem::path scratch = folder.path() / "wfyert.hyq";
  const std::filesystem::path precious = folder.path() / "PRECIOUS.TXT";
  const std::string bob = "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\n";
  const std::string eve = "F Eve,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n";
  Write("PRECIOUS.TXT", "precious\r\n");
  Write("NAMES.FIL", bob);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(precious, scratch);
  TypePerson("F Eve", false, false);
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(precious), "precious\r\n") << "the planted link's target is untouched";
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
  EXPECT_EQ(ReadFileBytes(file), bob + eve);
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(scratch)));

  Write("NAMES.FIL", bob);
  Write("wfyert.hyq", "stale scratch file, longer than the new names file\r\n");
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(file), bob + eve);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(scratch)));
}

// A folder, empty or not, standing under one of the names the save writes (its scratch
// file, the backup's new name, the backup) is left alone: the save is refused with a
// box naming it, and nothing changes.
TEST_F(NamesFileTest, AFolderUnderANameOfTheSaveStaysAndTheSaveIsRefusedNamingIt) {
  const std::filesystem::path file = folder.path() / "NAMES.FIL";
  const std::string bob = "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\n";
  TypePerson("F Eve", false, false);
  for (const char* name : {"wfyert.hyq", "NAMES.OLD.new", "NAMES.OLD"}) {
    for (bool empty : {true, false}) {
      SCOPED_TRACE(std::string(name) + (empty ? ", empty" : ""));
      const std::filesystem::path inTheWay = folder.path() / name;
      Write("NAMES.FIL", bob);
      std::filesystem::remove(folder.path() / "NAMES.OLD");
      if (std::string(name) != "NAMES.OLD") Write("NAMES.OLD", "backup\r\n");
      std::filesystem::create_directory(inTheWay);
      if (!empty) Write(std::string(name) + "/INSIDE", "inside");
      platform.ExpectMessage(inTheWay.string() + " is a folder. Remove it and save again.");
      SaveInto("NAMES.FIL");
      EXPECT_EQ(platform.messages.back().title, "Warning!");
      EXPECT_EQ(ReadFileBytes(file), bob);
      EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(inTheWay)));
      if (empty) {
        std::error_code error;
        EXPECT_TRUE(std::filesystem::is_empty(inTheWay, error) && !error);
      } else {
        EXPECT_EQ(ReadFileBytes(inTheWay / "INSIDE"), "inside");
      }
      if (std::string(name) != "NAMES.OLD") {
        EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.OLD"), "backup\r\n");
      }
      std::filesystem::remove_all(inTheWay);
    }
  }
}

// A names file that is a link stays one: the file it points to takes the new text,
// and the backup stands beside the link.
TEST_F(NamesFileTest, ASaveIntoALinkedNamesFileWritesTheFileItPointsTo) {
  const std::filesystem::path people = folder.path() / "people";
  std::filesystem::create_directory(people);
  const std::filesystem::path target = people / "FRIENDS.FIL";
  const std::string bob = "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\n";
  std::ofstream(target, std::ios::binary) << bob;
  std::filesystem::remove(folder.path() / "NAMES.FIL");
  std::filesystem::create_symlink(target, folder.path() / "NAMES.FIL");
  TypePerson("F Eve", false, false);
  SaveInto("NAMES.FIL");
  ASSERT_TRUE(std::filesystem::is_symlink(folder.path() / "NAMES.FIL"));
  EXPECT_EQ(std::filesystem::read_symlink(folder.path() / "NAMES.FIL"), target);
  EXPECT_EQ(ReadFileBytes(target), bob + "F Eve,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.OLD"), bob);
  std::vector<std::filesystem::path> inPeople;
  for (const auto& entry : std::filesystem::directory_iterator(people)) inPeople.push_back(entry.path());
  EXPECT_EQ(inPeople, std::vector<std::filesystem::path>{target}) << "no scratch file is left";
}

TEST_F(NamesFileTest, ASameNameIsReplacedOnlyWhenTheUserSaysSo) {
  Write("NAMES.FIL", "J SMITH,01 Jan 1950,1.00,A,0,0,0,old\r\n");
  TypePerson("j Smith", false, false);
  platform.ExpectMessage("", ui::MsgAnswer::No);
  SaveInto("NAMES.FIL");
  EXPECT_EQ(platform.messages.at(0).title, "J SMITH already exists");
  EXPECT_NE(platform.messages.at(0).text.find("Time =  1.00 A\r\n"), std::string::npos);
  std::string both = ReadFileBytes(folder.path() / "NAMES.FIL");
  EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 2);

  Write("NAMES.FIL", "J SMITH,01 Jan 1950,1.00,A,0,0,0,old\r\n");
  platform.ExpectMessage("", ui::MsgAnswer::Yes);
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"),
            "j Smith,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n");
}

TEST_F(NamesFileTest, ACommaInTheNameSavesNothing) {
  Write("NAMES.FIL", "");
  TypePerson("M Bob, Jr", false, false);
  platform.ExpectMessage(people::kCommaInNameMessage);
  app->inputD.cmdSave.Press();
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"), "");
  EXPECT_EQ(app->people.NamesJustSaved, 1);
  EXPECT_TRUE(app->names.IsShown()) << "the names window is read again";
}

TEST_F(NamesFileTest, FieldsThatWouldShiftTheFileAreRefused) {
  Write("NAMES.FIL", "");
  const std::pair<const char*, const char*> cases[] = {{"M \"Bob\"", people::kQuoteInNameMessage},
                                                       {"M Bob", people::kCommaInEmailMessage}};
  for (const auto& [name, message] : cases) {
    TypePerson(name, false, false);
    if (std::string(name) == "M Bob") app->inputD.txtEmail.SetText("a@b.c, d@e.f");
    platform.ExpectMessage(message);
    app->inputD.cmdSave.Press();
  }
  app->inputD.txtEmail.SetText("\"quoted\"@b.c");
  platform.ExpectMessage(people::kCommaInEmailMessage);
  app->inputD.cmdSave.Press();
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"), "");
}

TEST_F(NamesFileTest, ASaveNeverDropsARecordAndAFailedOneLeavesTheFileAsItWas) {
  const std::string damaged = "M Whole,05 Mar 1960,9.05,P,5,74.00,40.43,e\r\nM Cut,05 Mar 1960,9.05\r\n";
  Write("NAMES.FIL", damaged);
  Write("NAMES.OLD", "previous backup\r\n");
  TypePerson("F New", false, false);
  platform.ExpectMessage(
      "The names file " + (folder.path() / "NAMES.FIL").string() +
      " was not saved: it ends inside a record, which would be lost. It was left as it was.");
  // The names window reads the damaged file again.
  platform.ExpectMessage(std::string(people::kNamesFileError) +
                         " Line 2 has 3 fields, not 8: \"M Cut,05 Mar 1960,9.05\".");
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"), damaged);
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.OLD"), "previous backup\r\n");

  Write("NAMES.FIL", "M Whole,05 Mar 1960,9.05,P,5,74.00,40.43,e\r\n");
  std::filesystem::create_directory(folder.path() / "wfyert.hyq");  // the scratch file cannot be made
  platform.ExpectMessage();
  SaveInto("NAMES.FIL");
  EXPECT_EQ(platform.messages.back().title, "Warning!");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"), "M Whole,05 Mar 1960,9.05,P,5,74.00,40.43,e\r\n");
  std::filesystem::remove(folder.path() / "wfyert.hyq");
  SaveInto("NAMES.FIL");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "wfyert.hyq"))
      << "the scratch file is gone after a save";
}

TEST_F(NamesFileTest, ASaveCopiesEveryRecordSoThatItReadsBackTheSame) {
  // Every kind of item the reader accepts: a quoted name with a comma, a quoted item
  // with a leading blank, an empty e-mail (also as the file's very last item), a
  // double quote inside an item, code page 1252 accents, LF and CR line ends.
  const std::string tricky =
      "\"M Smith, John\",05 Mar 1960,9.05,P,5,122.25,40.43,\r\n"
      "F Ren\xE9" "e M\xFCller,01 Jan 1901,1.00,A,0,0,0,\" lead@b.c\"\n"
      "M O\"Neil,02 Feb 1902,2.00,A,\"5,5\",-74.00,40.43,x@y.z\r"
      "  F Blanks ahead,03 Mar 1903,3.00,P,5,74.00,-40.43,\"a,b@c\"\r\n"
      "M Last,04 Apr 1904,4.00,P,5,74.00,40.43,";
  Write("NAMES.FIL", tricky);
  app->people.NamesFilePath = (folder.path() / "NAMES.FIL").string();
  people::ReadNamesFile(*app, tricky);
  const people::NameRecord before = app->people.NameRecords;
  ASSERT_EQ(before.Count(), 5);

  TypePerson("F New", false, false);
  SaveInto("NAMES.FIL");
  people::ReadNamesFile(*app, ReadFileBytes(folder.path() / "NAMES.FIL"));
  const people::NameRecord& after = app->people.NameRecords;
  ASSERT_EQ(after.Count(), 6) << ReadFileBytes(folder.path() / "NAMES.FIL");
  const std::vector<std::string> people::NameRecord::*fields[] = {
      &people::NameRecord::NamesFileNames,      &people::NameRecord::NamesFileDates,
      &people::NameRecord::NamesFileTimes,      &people::NameRecord::NamesFileAmPm,
      &people::NameRecord::NamesFileTimeZones,  &people::NameRecord::NamesFileLongitudes,
      &people::NameRecord::NamesFileLatitudes,  &people::NameRecord::NamesFileEmails,
      &people::NameRecord::NamesFileSexCodes};
  for (int k = 0; k < 5; ++k) {
    for (auto field : fields) EXPECT_EQ((after.*field)[k], (before.*field)[k]) << "record " << k;
  }
  EXPECT_EQ(after.NamesFileNames[5], "F New");
}

TEST_F(NamesFileTest, BlankLinesAtTheEndHoldNoRecordButAShortRecordIsKept) {
  Write("NAMES.FIL", "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\n\r\n \r\n");
  TypePerson("F Eve", false, false);
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"),
            "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\n"
            "F Eve,05 Mar 1960,9.05,P,5,122.25,40.43,a@b.c\r\n");

  const std::string shortLast = "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,e\r\nM Cut,05 Mar 1960\r\n\r\n";
  Write("NAMES.FIL", shortLast);
  platform.ExpectMessage();  // the refusal
  platform.ExpectMessage(std::string(people::kNamesFileError) +  // the names window reads the file again
                         " Line 2 has 2 fields, not 8: \"M Cut,05 Mar 1960\".");
  SaveInto("NAMES.FIL");
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"), shortLast);
}

TEST_F(NamesFileTest, BoxesThatWouldWriteAnUnreadableRecordAreRefused) {
  Write("NAMES.FIL", "");
  struct Case {
    ui::TextBox people::NatalInputWindow::*box;
    const char* text;
    std::string message;
    const char* ruleMessage = nullptr;  // what the box's own rule says as it is emptied
  };
  const Case cases[] = {
      {&people::NatalInputWindow::txtBirthHour, "", people::NotANumberMessage("Birth Hour"),
       "Please fill in a value for birth hour."},
      {&people::NatalInputWindow::txtBirthMinute, ".", people::NotANumberMessage("Birth Minute")},
      {&people::NatalInputWindow::txtBirthMinute, "", people::NotANumberMessage("Birth Minute")},
      {&people::NatalInputWindow::txtLongDeg, "-", people::NotANumberMessage("Long Degrees")},
      {&people::NatalInputWindow::txtLongMin, "", people::NotANumberMessage("Long Minutes")},
      {&people::NatalInputWindow::txtLatDeg, "", people::NotANumberMessage("Lat Degrees")},
      {&people::NatalInputWindow::txtLatMin, "1.2.3", people::NotANumberMessage("Lat Minutes")},
      {&people::NatalInputWindow::txtDay, "31", people::kNotADateMessage},  // in February, below
      {&people::NatalInputWindow::txtYear, "", people::kNotADateMessage},
  };
  for (const Case& c : cases) {
    TypePerson("M Bob", false, false);
    if (c.ruleMessage) platform.ExpectMessage(c.ruleMessage);
    (app->inputD.*c.box).SetText(c.text);
    if (c.box == &people::NatalInputWindow::txtDay) app->inputD.txtMonth.SetText("2");
    platform.ExpectMessage(c.message);
    app->inputD.cmdSave.Press();
    EXPECT_EQ(platform.messages.back().title, "Warning!");
  }
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.FIL"), "") << "nothing was written";
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "NAMES.OLD"));
}

TEST(NamesFilePathsTest, BackupAndCommaRules) {
  EXPECT_EQ(people::NamesBackupPath("/data/NAMES.FIL"), "/data/NAMES.OLD");
  EXPECT_EQ(people::ReplaceCommaWithPeriod("9,05"), "9.05");
  EXPECT_EQ(people::ReplaceCommaWithPeriod("122.25"), "122.25");
}

}  // namespace
