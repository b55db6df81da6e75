// The names and cities editors' Save refuses a line that the file's reader would read
// wrong (a shifted record, a list ended early, a date, time or place that cannot be
// read as it shows), naming it, and leaves the file as it was; every line that reads
// as it shows is saved, the shipped files among them. A damaged file's message names
// the line the damage starts on.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "people/CitiesEditor.h"
#include "people/CitiesFile.h"
#include "people/CitiesWindow.h"
#include "people/NameRecordFill.h"
#include "people/NamesFile.h"
#include "people/NamesWindow.h"
#include "shell/ValueFiles.h"
#include "support/TestSupport.h"

namespace {

using testing_support::AppTest;
using testing_support::ReadFileBytes;
namespace fs = std::filesystem;

// Chooses an editor together with its file: EditorOf and FileOf both map it, and the two have to
// agree.
enum class Editor { Names, Cities };

// One edit and its expected outcome, used both by the refused cases and by those that are saved.
struct LineCase {
  const char* what;
  Editor editor;
  std::function<void(std::vector<std::string>&)> edit;  // on the shipped file's lines
  const char* message;                                  // the refusal; nullptr: saved
};

// GoogleTest finds this function by its argument's type and prints the case's description; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class RecordLineChecksTest : public AppTest {
 protected:
  // Gives each test its own copies of the shipped files, so that Save never writes into the
  // program's data folder. The cases rely on the exact lines of these files: twelve names, for
  // example, with "M Rowan Ashby" last.
  RecordLineChecksTest() {
    for (const char* name : {"NAMES.FIL", "GA_MA.LL"}) {
      fs::copy_file(fs::path(PROGRAM_DATA_DIR) / name, folder.path() / name,
                    fs::copy_options::overwrite_existing);
    }
  }
  // Returns the common base, through which the tests use either editor in the same way.
  shell::TextFileEditor& EditorOf(Editor e) {
    if (e == Editor::Names) return app->namesEditor;
    return app->longLat;
  }
  static const char* FileOf(Editor e) { return e == Editor::Names ? "NAMES.FIL" : "GA_MA.LL"; }
  std::string Read(const std::string& name) { return ReadFileBytes(folder.path() / name); }

  // Opens the editor on its file, types the edited lines and presses Save.
  std::string TypeAndSave(Editor e, const std::function<void(std::vector<std::string>&)>& edit) {
    // A caller that expects a refusal has to queue its message before this call, since Save shows
    // it during the press. The text is returned as it was typed, for comparison with the box or
    // the file afterwards.
    shell::TextFileEditor& editor = EditorOf(e);
    editor.Show();
    std::vector<std::string> lines = common::SplitTextLines(editor.txtContent.Text());
    edit(lines);
    // Joins the lines in the editor's own form, so that the edit is the only difference from the
    // text that was loaded.
    const std::string typed = shell::EditorText(lines);
    editor.txtContent.SetText(typed);
    editor.btnSave.Press();
    return typed;
  }
  // Whether every record of the saved text reads as a pick reads it, with no box.
  void ExpectEveryRecordReads(Editor e, const std::string& saved, std::size_t records) {
    if (e == Editor::Names) {
      app->names.NamesOnFile.Clear();  // as the file chooser leaves it before a read
      people::ReadNamesFile(*app, saved);
      // A failed ASSERT returns from this helper only; the calling test goes on with its next
      // step.
      ASSERT_EQ(app->people.NameRecords.Count(), static_cast<int>(records));
      for (int k = 0; k < app->people.NameRecords.Count(); ++k) {
        // The date is prepared in a copy, so nothing written there reaches the app's own records
        // or the next round of the loop.
        people::NameRecord r = app->people.NameRecords;
        // Comes before BirthDataOfRecord, which then reads the prepared date in the same date
        // order.
        people::PrepareRecordDate(r, k, app->shell.DateOrder);
        EXPECT_TRUE(people::BirthDataOfRecord(r, k, app->shell.DateOrder)) << "record " << k;
      }
    } else {
      // Cities are parsed straight from the text, without opening the cities window, and the
      // result says itself whether the file is damaged.
      people::CitiesFileContent content = people::ParseCitiesFile(saved);
      EXPECT_FALSE(content.damaged);
      ASSERT_EQ(content.records.Count(), static_cast<int>(records));
      for (int k = 0; k < content.records.Count(); ++k) {
        EXPECT_TRUE(people::ReadCityPlace(content.records, k)) << content.records.CityNames[k];
      }
    }
  }
};

// Six commas and no trailing one make seven fields. It is used both as a typed line that Save
// refuses and as a line already in a damaged file.
const char* const kSevenFields = "F Missing Email,12 Dec 1990,3.15,P,5,074.00,40.43";

// Each message quotes the whole line as typed, blanks and tabs included, and ends by saying that
// nothing was saved. The counts follow the commas: a names line ends in an empty eighth field, so
// adding ",x" to l[2] gives "41.51,,x" and nine fields. The place cases sit just past a limit:
// 90N01 and 33N60 for latitude, 181W00 for longitude.
std::vector<LineCase> RefusedCases() {
  return {
      {"a names line of seven fields", Editor::Names, [](auto& l) { l.insert(l.begin() + 11, kSevenFields); },
       "Line 12 has 7 fields, not 8: \"F Missing Email,12 Dec 1990,3.15,P,5,074.00,40.43\". Nothing was "
       "saved."},
      {"a names line of nine fields", Editor::Names, [](auto& l) { l[2] += ",x"; },
       "Line 3 has 9 fields, not 8: \"F Mabel Quist,30 Jun 1937,12.00,P,6,087.39,41.51,,x\". Nothing was "
       "saved."},
      {"a names line of one field", Editor::Names, [](auto& l) { l[0] = "M Arthur Penwell"; },
       "Line 1 has 1 field, not 8: \"M Arthur Penwell\". Nothing was saved."},
      {"the last names line without its e-mail", Editor::Names,
       [](auto& l) { l[11] = "M Rowan Ashby,26 Jan 2010,5.05,A,8,122.41,45.31"; },
       "Line 12 has 7 fields, not 8: \"M Rowan Ashby,26 Jan 2010,5.05,A,8,122.41,45.31\". Nothing was "
       "saved."},
      {"an empty line in the middle of the names", Editor::Names,
       [](auto& l) { l.insert(l.begin() + 5, ""); },
       "Line 6 is empty, which ends the list: \"\". Nothing was saved."},
      {"a line of blanks in the middle of the names", Editor::Names,
       [](auto& l) { l.insert(l.begin() + 5, " \t "); },
       "Line 6 is empty, which ends the list: \" \t \". Nothing was saved."},
      {"a names line without its name", Editor::Names, [](auto& l) { l[11].erase(0, l[11].find(',')); },
       "Line 12 has no name, which ends the list: \",26 Jan 2010,5.05,A,8,122.41,45.31,\". Nothing was "
       "saved."},
      {"a date that is no calendar date", Editor::Names,
       [](auto& l) { l[0].replace(l[0].find("14 Feb"), 6, "30 Feb"); },
       "Line 1 has a date that the names window cannot read: \"M Arthur Penwell,30 Feb "
       "1902,7.45,A,0,000.10,51.30,\". "
       "Nothing was saved."},
      {"a month name mistyped", Editor::Names, [](auto& l) { l[1].replace(l[1].find("Nov"), 3, "Nvo"); },
       "Line 2 has a date that the names window cannot read: "
       "\"M Tomas Reyna,02 Nvo 1928,3.10,A,3,058.23,-34.36,treyna@example.com\". Nothing was saved."},
      {"a time with a colon", Editor::Names, [](auto& l) { l[0].replace(l[0].find("7.45"), 4, "7:45"); },
       "Line 1 has a time that is not hours and minutes (h.mm): \"M Arthur Penwell,14 Feb "
       "1902,7:45,A,0,000.10,51.30,\". "
       "Nothing was saved."},
      {"a time of 75 minutes", Editor::Names, [](auto& l) { l[0].replace(l[0].find("7.45"), 4, "7.75"); },
       "Line 1 has a time that is not hours and minutes (h.mm): \"M Arthur Penwell,14 Feb "
       "1902,7.75,A,0,000.10,51.30,\". "
       "Nothing was saved."},
      {"an empty time", Editor::Names, [](auto& l) { l[0].replace(l[0].find("7.45"), 4, ""); },
       "Line 1 has a time that is not hours and minutes (h.mm): \"M Arthur Penwell,14 Feb "
       "1902,,A,0,000.10,51.30,\". "
       "Nothing was saved."},
      {"a cities line without its zone", Editor::Cities, [](auto& l) { l[2] = "Atlanta,GA,84W23,33N45"; },
       "Line 3 has 4 fields, not 5: \"Atlanta,GA,84W23,33N45\". Nothing was saved."},
      {"a cities line of six fields", Editor::Cities, [](auto& l) { l[2] += ",EST"; },
       "Line 3 has 6 fields, not 5: \"Atlanta,GA,84W23,33N45,5,EST\". Nothing was saved."},
      {"an empty line in the middle of the cities", Editor::Cities,
       [](auto& l) { l.insert(l.begin() + 40, ""); },
       "Line 41 is empty, which ends the list: \"\". Nothing was saved."},
      {"a cities line without its city", Editor::Cities, [](auto& l) { l[0] = ",GA,84W09,31N35,5"; },
       "Line 1 has no city, which ends the list: \",GA,84W09,31N35,5\". Nothing was saved."},
      {"a latitude of 95N99", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,83W23,95N99,5"; },
       "Line 2 has a latitude outside 90 degrees or with more than 59 minutes: \"Athens,GA,83W23,95N99,5\". "
       "Nothing was saved."},
      {"a latitude of 90N01", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,83W23,90N01,5"; },
       "Line 2 has a latitude outside 90 degrees or with more than 59 minutes: \"Athens,GA,83W23,90N01,5\". "
       "Nothing was saved."},
      {"a latitude of 33N60", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,83W23,33N60,5"; },
       "Line 2 has a latitude outside 90 degrees or with more than 59 minutes: \"Athens,GA,83W23,33N60,5\". "
       "Nothing was saved."},
      {"a longitude of 181W00", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,181W00,33N57,5"; },
       "Line 2 has a longitude outside 180 degrees or with more than 59 minutes: "
       "\"Athens,GA,181W00,33N57,5\". "
       "Nothing was saved."},
      {"a longitude of 83W75", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,83W75,33N57,5"; },
       "Line 2 has a longitude outside 180 degrees or with more than 59 minutes: "
       "\"Athens,GA,83W75,33N57,5\". "
       "Nothing was saved."},
      {"a letter in the minutes of a longitude", Editor::Cities,
       [](auto& l) { l[1] = "Athens,GA,83W2x,33N57,5"; },
       "Line 2 has a longitude that is not digits of degrees, a side letter and digits of minutes: "
       "\"Athens,GA,83W2x,33N57,5\". Nothing was saved."},
      {"a letter in the degrees of a latitude", Editor::Cities,
       [](auto& l) { l[1] = "Athens,GA,83W23,3yN57,5"; },
       "Line 2 has a latitude that is not digits of degrees, a side letter and digits of minutes: "
       "\"Athens,GA,83W23,3yN57,5\". Nothing was saved."},
      {"a latitude without minutes", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,83W23,33N,5"; },
       "Line 2 has a latitude that is not digits of degrees, a side letter and digits of minutes: "
       "\"Athens,GA,83W23,33N,5\". Nothing was saved."},
      {"a zone letter", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,83W23,33N57,E"; },
       "Line 2 holds no number for the time zone: \"Athens,GA,83W23,33N57,E\". Nothing was saved."},
      {"the first of two faults", Editor::Cities,
       [](auto& l) {
         l[7] = "Columbus,GA,84W59";
         l[3] = "Augusta,GA,81W58,33N98,5";
       },
       "Line 4 has a latitude outside 90 degrees or with more than 59 minutes: \"Augusta,GA,81W58,33N98,5\". "
       "Nothing was saved."},
  };
}

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second test base.
class RefusedLineTest : public RecordLineChecksTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(RefusedLineTest, IsNamedAndTheFileStaysAsItWas) {
  const LineCase& c = GetParam();
  shell::TextFileEditor& editor = EditorOf(c.editor);
  // Read before the editor opens, so that opening is covered by the comparison as well as the
  // refused Save.
  const std::string before = Read(FileOf(c.editor));
  // Queued before the Save that shows it; ScriptDone below then tells that the message really
  // came.
  platform.ExpectMessage(c.message);
  const std::string typed = TypeAndSave(c.editor, c.edit);
  EXPECT_EQ(Read(FileOf(c.editor)), before) << "the file is left byte for byte as it was";
  ASSERT_TRUE(platform.ScriptDone()) << "the refusal was shown";
  EXPECT_EQ(platform.messages.back().title, "Warning!");
  EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Exclamation);
  EXPECT_TRUE(editor.IsShown()) << "the editor stays open";
  EXPECT_EQ(editor.txtContent.Text(), typed) << "with the text as typed";
  // The refused text is still unsaved, so Quit asks about it. The answer No is queued first and
  // closes the editor without another try at saving.
  platform.ExpectMessage("Save the changes to " + std::string(FileOf(c.editor)) + "?", ui::MsgAnswer::No);
  editor.btnQuit.Press();
  EXPECT_FALSE(editor.IsLoaded()) << "No drops the text";
}

INSTANTIATE_TEST_SUITE_P(NamesAndCities, RefusedLineTest, ::testing::ValuesIn(RefusedCases()),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                           // GoogleTest takes only letters, digits and underscores in a test's
                           // name, and the descriptions contain blanks.
                           return testing_support::CaseName(info.param.what);
                         });

// The counterpart of the refused cases: each text has to be saved without a message and then be
// read back, record by record, by the same readers that a pick uses. This keeps the check at Save
// from being stricter than the readers.
TEST_F(RecordLineChecksTest, LinesThatReadAsTheyShowAreSavedAndTheShippedFilesPass) {
  const std::vector<LineCase> cases = {
      {"the shipped NAMES.FIL", Editor::Names, [](auto&) {}, nullptr},
      {"the shipped GA_MA.LL", Editor::Cities, [](auto&) {}, nullptr},
      // The side character is read as the cities window reads it, whatever it is.
      {"a side letter that is neither E nor W", Editor::Cities,
       [](auto& l) { l[1] = "Athens,GA,10X00,33N57,5"; }, nullptr},
      {"a side letter in lower case", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,74e00,33s52,5"; },
       nullptr},
      {"one digit of degrees", Editor::Cities, [](auto& l) { l[1] = "Athens,GA,5E30,0N7,5"; }, nullptr},
      {"places at the ends of their ranges", Editor::Cities,
       [](auto& l) {
         // The ends of the ranges are taken: 90N00 and 90S00 pass where 90N01 is refused, and
         // 180E59 passes where 181W00 is refused. The zones show that a negative number and zero
         // count as numbers.
         l[1] = "North Pole,XX,180E59,90N00,-12";
         l[2] = "South Pole,XX,000W00,90S00,0";
       },
       nullptr},
      {"a zone with words after its number", Editor::Cities,
       [](auto& l) { l[1] = "Athens,GA,83W23,33N57,5 EST"; }, nullptr},
      {"a quoted city holding a comma", Editor::Cities,
       [](auto& l) { l[1] = "\"Athens, East\",GA,83W23,33N57,5"; }, nullptr},
      {"blank lines after the last city", Editor::Cities,
       [](auto& l) {
         // Blank lines end the list, which does no harm when no record follows them; the same
         // lines in the middle of a file are refused.
         l.insert(l.end(), {"", "  "});
       },
       nullptr},
      {"blank lines after the last name", Editor::Names,
       [](auto& l) {
         // The second line holds a blank and a tab and counts as empty, just as " \t " does in the
         // refused cases.
         l.insert(l.end(), {"", " \t"});
       },
       nullptr},
      {"a quoted name holding a comma", Editor::Names,
       [](auto& l) { l[0] = "\"M Penwell, Arthur\",14 Feb 1902,7.45,A,0,000.10,51.30,"; }, nullptr},
      {"dates in other forms the window reads", Editor::Names,
       [](auto& l) {
         // Year first, a month written out in lower case, and numbers with slashes. In 06/30/1937
         // the 30 cannot be a month, so the date has only one valid reading. The comma at the end
         // keeps each line at eight fields, even where the e-mail is dropped.
         l[0] = "M Arthur Penwell,1902 Feb 14,7.45,A,0,000.10,51.30,";
         l[1] = "M Tomas Reyna,2 november 1928,3.10,A,3,058.23,-34.36,";
         l[2] = "F Mabel Quist,06/30/1937,12.00,P,6,087.39,41.51,";
       },
       nullptr},
      {"times at the ends of an hour", Editor::Names,
       [](auto& l) {
         l[0] = "M Arthur Penwell,14 Feb 1902,0.00,A,0,000.10,51.30,";
         l[1] = "M Tomas Reyna,02 Nov 1928,12.59,A,3,058.23,-34.36,";
         // An hour with blanks around it and no minutes is accepted, whereas an empty time is
         // refused.
         l[2] = "F Mabel Quist,30 Jun 1937, 7 ,P,6,087.39,41.51,";
       },
       nullptr},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string typed = TypeAndSave(c.editor, c.edit);
    // The streamed part is evaluated only when the check fails, that is, when there is a message,
    // so front() is not called on an empty list.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    const std::string saved = Read(FileOf(c.editor));
    // The file has to hold what EditorFileContent makes of the typed text, which need not be the
    // same bytes as the text in the box.
    EXPECT_EQ(saved, shell::EditorFileContent(typed));
    // Counts the lines that hold more than blanks, one record each. Twelve names followed by two
    // blank lines have to give 12 records, and a quoted comma does not add one.
    std::size_t records = 0;
    for (const std::string& line : common::SplitTextLines(saved)) {
      if (line.find_first_not_of(" \t") != std::string::npos) ++records;
    }
    ExpectEveryRecordReads(c.editor, saved, records);
    // Asked a second time because the reading in between could have shown a message of its own.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    EditorOf(c.editor).btnQuit.Press();
    platform.messages.clear();
    // Puts the shipped file back, since the next case edits by line number and expects the
    // original lines.
    fs::copy_file(fs::path(PROGRAM_DATA_DIR) / FileOf(c.editor), folder.path() / FileOf(c.editor),
                  fs::copy_options::overwrite_existing);
  }
}

// Every shipped names and cities file, in every date order, is saved as it stands.
TEST_F(RecordLineChecksTest, EveryShippedNamesAndCitiesFileIsSavedUnchanged) {
  std::vector<fs::path> shipped;
  for (const fs::path& root : {fs::path(PROGRAM_DATA_DIR), fs::path(TEST_FIXTURES_DIR)}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      std::string extension = entry.path().extension().string();
      // The cast keeps toupper defined for characters that are negative as plain char. Comparing
      // in upper case also finds files ending in .fil and .ll.
      for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (extension == ".FIL" || extension == ".LL") shipped.push_back(entry.path());
    }
  }
  // Without this, a wrong folder would leave the list empty and the loops below would pass without
  // checking anything.
  ASSERT_GE(shipped.size(), 2u);
  // The check of a names line reads its date in the current order, so a shipped date could pass in
  // one order and be refused in another.
  for (int dateOrder : {0, 1, 2}) {
    app->shell.DateOrder = dateOrder;
    for (const fs::path& file : shipped) {
      SCOPED_TRACE(file.string() + ", date order " + std::to_string(dateOrder));
      // Works on a copy in the test's folder. Files of one name from different folders replace
      // each other there, which is fine because each is checked before the next is copied.
      const fs::path copy = folder.path() / file.filename();
      fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
      const bool names = file.extension() == ".FIL" || file.extension() == ".fil";
      if (names)
        app->people.NamesFilePath = copy.string();
      else
        app->people.CitiesFilePath = copy.string();
      shell::TextFileEditor& editor = EditorOf(names ? Editor::Names : Editor::Cities);
      // The path is set before this, because the editor opens whatever the current path names.
      editor.Show();
      // Nothing is typed, so any difference between the copy and the shipped file comes from
      // loading and saving alone.
      editor.btnSave.Press();
      EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
      EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(file)) << "saved byte for byte as shipped";
      editor.btnQuit.Press();
      platform.messages.clear();
    }
  }
}

// The readers count fields, not lines, and meet a shifted record only at the file's
// end; the message names the line the shift starts on.
TEST_F(RecordLineChecksTest, TheMessageOfADamagedFileNamesTheFirstLineWithoutItsRecord) {
  const std::string names = std::string(people::kNamesFileError) + " ";
  const struct {
    const char* what;
    std::string text;
    std::string message;
    // The records the reader still lists. In the first case 8 + 7 + 8 + 8 = 31 fields make three
    // full records, with seven fields left over. In the second, the ninth field is taken as the
    // next record's name; it is empty and ends the list after one. The empty line of the third
    // case does the same.
    int listed;
  } namesCases[] = {
      {"seven fields in the middle",
       "M One,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n" + std::string(kSevenFields) +
           "\r\nM Three,05 Mar 1960,9.05,P,5,122.25,40.43,\r\nM Four,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n",
       names + "Line 2 has 7 fields, not 8: \"" + kSevenFields + "\".", 3},
      {"nine fields on the first line",
       "M One,05 Mar 1960,9.05,P,5,122.25,40.43,,\r\nM Two,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n",
       names + "Line 1 has 9 fields, not 8: \"M One,05 Mar 1960,9.05,P,5,122.25,40.43,,\".", 1},
      {"an empty line in the middle",
       "M One,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n\r\nM Three,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n",
       names + "Line 2 is empty, which ends the list: \"\".", 1},
  };
  for (const auto& c : namesCases) {
    SCOPED_TRACE(c.what);
    app->names.NamesOnFile.Clear();
    // The expected text is the general error followed by the sentence on the line. Unlike the
    // refusal at Save, it does not end with "Nothing was saved."
    platform.ExpectMessage(c.message);
    people::ReadNamesFile(*app, c.text);
    ASSERT_TRUE(platform.ScriptDone());
    EXPECT_EQ(platform.messages.back().title, "Error!");
    EXPECT_EQ(app->people.NameRecords.Count(), c.listed) << "the reading itself stays as it was";
    platform.messages.clear();
  }

  // A city without its zone in the middle: the reader fills the gap with the next
  // line's city and finds a record cut short at the end.
  std::ofstream(folder.path() / "shifted.ll", std::ios::binary)
      << "Albany,GA,84W09,31N35,5\r\nAthens,GA,83W23,33N57\r\nAtlanta,GA,84W23,33N45,5\r\n";
  // Set before Show, which reads the file and brings up the message.
  app->people.CitiesFilePath = (folder.path() / "shifted.ll").string();
  platform.ExpectMessage(
      "You have an error in the current cities file. You need to check and see if you have entered the data "
      "correctly and in the proper amount. Please correct the data by clicking on the Edit this List command "
      "button in the Cities window and edit the incorrect data. Line 2 has 4 fields, not 5: "
      "\"Athens,GA,83W23,33N57\".");
  app->geograph.Show();
  ASSERT_TRUE(platform.ScriptDone());
  EXPECT_EQ(platform.messages.back().title, "Error!");
  // 5 + 4 + 5 = 14 fields make two full records; the four left over are too few for a third.
  EXPECT_EQ(app->geograph.Cities.Count(), 2) << "the reading itself stays as it was";
  EXPECT_EQ(app->geograph.Cities.CityTimeZones[1], "Atlanta");
}

}  // namespace
