// The text file editors: loading, the Save rule and the check of the options and orb
// lines before it, the factory restore, the messages when files are missing or cannot
// be written, the question about unsaved changes on Quit, the close box and Exit, and
// the file each editor saves into when another one is put in use while it is open.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "common/NumberText.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "people/CitiesEditor.h"
#include "people/CitiesWindow.h"
#include "people/NamesWindow.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "shell/TextFileEditor.h"
#include "shell/ValueFiles.h"
#include "support/TestSupport.h"
#include "wheels/WheelCommands.h"
#include "wheels/WheelsWindow.h"

namespace {

using testing_support::AppTest;
using testing_support::ReadFileBytes;

class EditorsTest : public AppTest {
 protected:
  EditorsTest() {
    Write("OPTIONS.OPT", "8      conjunction\r\n5      sextile\r\n");
    Write("OPTIONS.MAS", "9      factory\r\n");
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) { return ReadFileBytes(folder.path() / name); }
  // Puts the shipped file back in the program folder.
  void UseShipped(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(PROGRAM_DATA_DIR) / name, folder.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(EditorsTest, TheOptionsMenuOpensTheEditorOnTheFile) {
  shell::OpenOptionsEditor(*app);
  EXPECT_TRUE(app->optionsEditor.IsShown());
  EXPECT_EQ(app->optionsEditor.Caption(), "Edit: OPTIONS.OPT");
  EXPECT_EQ(app->optionsEditor.txtContent.Text(), "8      conjunction\r\n5      sextile\r\n");
  EXPECT_EQ(app->optionsEditor.cmdRestoreDefault.Caption(), "Restore Default Settings");
}

TEST_F(EditorsTest, AFileWithCrOnlyLineEndsOpensLineByLine) {
  Write("OPTIONS.OPT", "8      conjunction\r5      sextile\r");
  shell::OpenOptionsEditor(*app);
  EXPECT_EQ(app->optionsEditor.txtContent.Text(), "8      conjunction\r\n5      sextile\r\n");
}

TEST_F(EditorsTest, WithoutAnOptionsFileTheEditorDoesNotOpen) {
  std::filesystem::remove(folder.path() / "OPTIONS.OPT");
  platform.ExpectMessage("File Not Found");
  shell::OpenOptionsEditor(*app);
  EXPECT_EQ(platform.messages.at(0).title, "Warning!");
  EXPECT_EQ(platform.messages.at(0).icon, ui::MsgIcon::Information);
  EXPECT_FALSE(app->optionsEditor.IsLoaded());
}

TEST_F(EditorsTest, SaveWritesTheBoxAndReadsTheOptionsAgain) {
  UseShipped("OPTIONS.OPT");
  const std::string shipped = Read("OPTIONS.OPT");
  shell::OpenOptionsEditor(*app);
  app->optionsEditor.btnSave.Press();
  EXPECT_EQ(Read("OPTIONS.OPT"), shipped) << "saved unchanged: the same lines";
  app->shell.CaptionPrefix.clear();
  std::string typed = shipped;
  typed.replace(0, 1, "3");  // the conjunction orb
  typed.resize(typed.size() - 2);  // without the last line end
  app->optionsEditor.txtContent.SetText(typed);
  app->optionsEditor.btnSave.Press();
  EXPECT_EQ(Read("OPTIONS.OPT"), typed + "\r\n");
  EXPECT_EQ(app->shell.OptionValues[1], 3.0f);
  EXPECT_EQ(app->shell.CaptionPrefix, "KoupLera (Tropical zodiac) - ");
  EXPECT_TRUE(app->optionsEditor.IsShown()) << "the window stays open";
  app->optionsEditor.btnQuit.Press();
  EXPECT_FALSE(app->optionsEditor.IsLoaded());
}

TEST_F(EditorsTest, RestoreCopiesTheFactoryFileButKeepsTheValuesInUse) {
  shell::OpenOptionsEditor(*app);
  app->shell.OptionValues.Set(1, 8);
  app->optionsEditor.cmdRestoreDefault.Press();
  EXPECT_EQ(Read("OPTIONS.OPT"), "9      factory\r\n");
  EXPECT_EQ(app->optionsEditor.txtContent.Text(), "9      factory\r\n");
  EXPECT_EQ(app->shell.OptionValues[1], 8.0f);

  std::filesystem::remove(folder.path() / "OPTIONS.MAS");
  platform.ExpectMessage("Error in operation. Cannot do what is requested.");
  app->optionsEditor.cmdRestoreDefault.Press();
  EXPECT_EQ(Read("OPTIONS.OPT"), "9      factory\r\n") << "unchanged when the copy failed";
}

TEST_F(EditorsTest, TheOrbEditorWorksOnTheCurrentOrbFile) {
  app->shell.OrbFilePath = (folder.path() / "TRANSIT.ORB").string();
  app->orbEditor.Show();
  EXPECT_EQ(app->orbEditor.Caption(), "Edit: " + app->shell.OrbFilePath);
  std::string typed = app->orbEditor.txtContent.Text();
  typed.replace(0, typed.find(' '), "1.5");
  app->orbEditor.txtContent.SetText(typed);
  app->orbEditor.btnSave.Press();
  EXPECT_EQ(Read("TRANSIT.ORB"), typed);
  EXPECT_EQ(app->shell.OrbValues[1], 0.0f) << "Save does not read the orbs again";
}

TEST_F(EditorsTest, AFailedSaveSaysSoAndLeavesNothingHalfWritten) {
  app->shell.OrbFilePath = (folder.path() / "no such folder" / "X.ORB").string();
  app->orbEditor.Show();
  app->orbEditor.txtContent.SetText(ReadFileBytes(std::filesystem::path(PROGRAM_DATA_DIR) / "NATAL.ORB"));
  platform.ExpectMessage();
  app->orbEditor.btnSave.Press();
  EXPECT_EQ(platform.messages.at(0).title, "Warning!");
  EXPECT_NE(platform.messages.at(0).text.find("could not be saved"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(app->shell.OrbFilePath));
}

std::string Joined(const std::vector<std::string>& lines) { return shell::EditorText(lines); }

struct RefusedCase {
  const char* what;
  const char* file;  // OPTIONS.OPT, or the orb file
  std::function<void(std::vector<std::string>&)> edit;
  const char* message;
};

TEST_F(EditorsTest, ASaveThatLeavesAReadLineWithoutANumberOrOutsideItsRangeIsRefusedAndNamesTheLine) {
  UseShipped("OPTIONS.OPT");
  const std::vector<RefusedCase> cases = {
      {"abc for the conjunction orb", "OPTIONS.OPT", [](auto& l) { l[0].replace(0, 1, "abc"); },
       "Line 1 holds no number: \"abc        1 orb: conjunction\". Nothing was saved."},
      {"a blank value field", "OPTIONS.OPT", [](auto& l) { l[17].replace(0, 1, " "); },
       "Line 18 holds no number: \"        18 home time zone in hours, West positive\". Nothing was saved."},
      {"an unread line emptied, which ends the values", "OPTIONS.OPT", [](auto& l) { l[16].clear(); },
       "Line 17 holds no number: \"\". Nothing was saved."},
      {"an empty line inserted before a read slot", "OPTIONS.OPT",
       [](auto& l) { l.insert(l.begin() + 29, ""); }, "Line 30 holds no number: \"\". Nothing was saved."},
      {"a read value too large to keep", "OPTIONS.OPT", [](auto& l) { l[0] = "9E99   1 orb: conjunction"; },
       "Line 1 holds a number too large to keep: \"9E99   1 orb: conjunction\". Nothing was saved."},
      {"1e39 for an orb", "NATAL.ORB", [](auto& l) { l[1] = "1e39   orb: sextile"; },
       "Line 2 holds a number too large to keep: \"1e39   orb: sextile\". Nothing was saved."},
      {"1e39 with a letter after it", "NATAL.ORB", [](auto& l) { l[1] = "1e39x  orb: sextile"; },
       "Line 2 holds no number: \"1e39x  orb: sextile\". Nothing was saved."},
      // A value field holds its number and blanks, nothing else: look-alike typos are refused.
      {"1O (one and the letter O) for the conjunction orb", "OPTIONS.OPT",
       [](auto& l) { l[0] = "1O     orb: conjunction"; },
       "Line 1 holds no number: \"1O     orb: conjunction\". Nothing was saved."},
      {"8x for the conjunction orb", "OPTIONS.OPT", [](auto& l) { l[0].replace(0, 2, "8x"); },
       "Line 1 holds no number: \"8x       1 orb: conjunction\". Nothing was saved."},
      {"a label after a tab inside the value field", "OPTIONS.OPT", [](auto& l) { l[0] = "5\torb"; },
       "Line 1 holds no number: \"5\torb\". Nothing was saved."},
      {"1O for an orb", "NATAL.ORB", [](auto& l) { l[2] = "1O     orb: square (90)"; },
       "Line 3 holds no number: \"1O     orb: square (90)\". Nothing was saved."},
      {"a label after a tab for an orb", "NATAL.ORB", [](auto& l) { l[0] = "5\torb: conjunction (0)"; },
       "Line 1 holds no number: \"5\torb: conjunction (0)\". Nothing was saved."},
      {"an orb of 181", "NATAL.ORB", [](auto& l) { l[0].replace(0, 3, "181"); },
       "Line 1 holds 181, outside 0 to 180. Nothing was saved."},
      {"a negative orb in the orb file", "NATAL.ORB", [](auto& l) { l[15].replace(0, 6, "-99999"); },
       "Line 16 holds -99999, outside 0 to 180. Nothing was saved."},
      {"the box ends after line 200", "OPTIONS.OPT", [](auto& l) { l.resize(200); },
       "Line 201 holds no number: \"\". Nothing was saved."},
      {"the box ends one line short", "OPTIONS.OPT", [](auto& l) { l.pop_back(); },
       "Line 244 holds no number: \"\". Nothing was saved."},
      {"an empty box", "OPTIONS.OPT", [](auto& l) { l.clear(); },
       "Line 1 holds no number: \"\". Nothing was saved."},
      {"abc for an orb", "NATAL.ORB", [](auto& l) { l[2].replace(0, 1, "abc"); },
       "Line 3 holds no number: \"abc      orb: square (90)\". Nothing was saved."},
      {"an orb file without its septile line", "NATAL.ORB", [](auto& l) { l.resize(15); },
       "Line 16 holds no number: \"\". Nothing was saved."},
      {"an empty orb box", "NATAL.ORB", [](auto& l) { l.clear(); },
       "Line 1 holds no number: \"\". Nothing was saved."},
      {"15 for the home zone", "OPTIONS.OPT", [](auto& l) { l[17].replace(0, 1, "15"); },
       "Line 18 holds 15, outside -13 to 12. Nothing was saved."},
      {"a home zone of 12.5", "OPTIONS.OPT", [](auto& l) { l[17].replace(0, 4, "12.5"); },
       "Line 18 holds 12.5, outside -13 to 12. Nothing was saved."},
      {"a home zone of -13.5", "OPTIONS.OPT", [](auto& l) { l[17].replace(0, 5, "-13.5"); },
       "Line 18 holds -13.5, outside -13 to 12. Nothing was saved."},
      {"a negative orb", "OPTIONS.OPT", [](auto& l) { l[0].replace(0, 2, "-1"); },
       "Line 1 holds -1, outside 0 to 180. Nothing was saved."},
      {"a type size of 1001", "OPTIONS.OPT", [](auto& l) { l[67].replace(0, 4, "1001"); },
       "Line 68 holds 1001, outside 0 to 1000. Nothing was saved."},
      {"colour 16 for the background", "OPTIONS.OPT", [](auto& l) { l[99].replace(0, 2, "16"); },
       "Line 100 holds 16, outside 0 to 15. Nothing was saved."},
      {"the last read line out of its range", "OPTIONS.OPT", [](auto& l) { l[243].replace(0, 6, "-40000"); },
       "Line 244 holds -40000, outside -32768 to 32767. Nothing was saved."},
      {"a line out of its range before a line without a number", "OPTIONS.OPT",
       [](auto& l) {
         l[17].replace(0, 1, "15");
         l[29].replace(0, 2, "xx");
       },
       "Line 18 holds 15, outside -13 to 12. Nothing was saved."},
      {"a line without a number before a line out of its range", "OPTIONS.OPT",
       [](auto& l) {
         l[1].replace(0, 1, "x");
         l[17].replace(0, 1, "15");
       },
       "Line 2 holds no number: \"x        2 orb: sextile\". Nothing was saved."},
  };
  app->shell.OrbFilePath = (folder.path() / "NATAL.ORB").string();
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool options = std::string(c.file) == "OPTIONS.OPT";
    shell::TextFileEditor& editor =
        options ? static_cast<shell::TextFileEditor&>(app->optionsEditor) : app->orbEditor;
    const std::string before = Read(c.file);
    app->shell.OptionValues.Set(1, 8);
    if (options) shell::OpenOptionsEditor(*app);
    else editor.Show();
    std::vector<std::string> lines = common::SplitTextLines(editor.txtContent.Text());
    c.edit(lines);
    const std::string typed = lines.empty() ? "" : Joined(lines);
    editor.txtContent.SetText(typed);
    platform.ExpectMessage(c.message);
    editor.btnSave.Press();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.back().title, "Warning!");
    EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(Read(c.file), before) << "the file is unchanged";
    EXPECT_EQ(app->shell.OptionValues[1], 8.0f) << "the options are not read again";
    EXPECT_TRUE(editor.IsShown()) << "the editor stays open";
    EXPECT_EQ(editor.txtContent.Text(), typed) << "with the text as typed";
    // Dropping the text: Quit asks, No closes.
    platform.ExpectMessage("", ui::MsgAnswer::No);
    editor.btnQuit.Press();
    EXPECT_FALSE(editor.IsLoaded());
    platform.messages.clear();
  }
}

// Every line of the slot table at one end of its slot's range, as the options file
// writes a value: in its first seven characters.
void AtRangeEnds(std::vector<std::string>& lines, double Slot::Range::*end) {
  for (const Slot::Entry& entry : Slot::kTable) {
    std::string value = common::PlainNumberText(entry.range.*end);
    value.resize(7, ' ');
    lines[static_cast<std::size_t>(entry.slot - 1)] = value + " " + entry.name;
  }
}

struct AcceptedCase {
  const char* what;
  const char* file;
  std::function<void(std::vector<std::string>&)> edit;
};

TEST_F(EditorsTest, LinesNothingReadsAreWrittenAsTypedAndTheShippedFilesPass) {
  UseShipped("OPTIONS.OPT");
  const std::vector<AcceptedCase> cases = {
      {"the shipped options", "OPTIONS.OPT", [](auto&) {}},
      {"the shipped factory options", "OPTIONS.MAS", [](auto&) {}},
      {"the shipped NATAL.ORB", "NATAL.ORB", [](auto&) {}},
      {"the shipped TRANSIT.ORB", "TRANSIT.ORB", [](auto&) {}},
      {"the shipped COMPOSIT.ORB", "COMPOSIT.ORB", [](auto&) {}},
      {"the shipped NAT2TRAN.ORB", "NAT2TRAN.ORB", [](auto&) {}},
      {"the shipped SYNASTRY.ORB", "SYNASTRY.ORB", [](auto&) {}},
      {"the comment of a read line", "OPTIONS.OPT", [](auto& l) { l[0] = "8       my own words"; }},
      {"a value written 7.5 with a label", "OPTIONS.OPT", [](auto& l) { l[0] = "7.5    conjunction"; }},
      {"an unread line as text", "OPTIONS.OPT", [](auto& l) { l[16] = "abc"; }},
      {"an unread line blank", "OPTIONS.OPT", [](auto& l) { l[28] = "   "; }},
      {"comment lines after the last read slot", "OPTIONS.OPT",
       [](auto& l) { l.insert(l.end(), {"", "my notes", ""}); }},
      {"the orb file's reserved line", "NATAL.ORB", [](auto& l) { l[16] = "reserved"; }},
      {"an unread line beyond every range", "OPTIONS.OPT", [](auto& l) { l[16] = "-99999 reserved"; }},
      {"every read line at the low end of its range", "OPTIONS.OPT",
       [](auto& l) { AtRangeEnds(l, &Slot::Range::low); }},
      {"every read line at the high end of its range", "OPTIONS.OPT",
       [](auto& l) { AtRangeEnds(l, &Slot::Range::high); }},
      {"an unread value too large to keep, like a text", "OPTIONS.OPT",
       [](auto& l) { l[16] = "9E99   17 reserved"; }},
      {"an unread value with a letter after it", "OPTIONS.OPT", [](auto& l) { l[16] = "1O"; }},
      {"blanks inside the number: 1 0 is 10", "OPTIONS.OPT",
       [](auto& l) { l[0] = "1 0    orb: conjunction"; }},
      {"a tab after the number", "OPTIONS.OPT", [](auto& l) { l[0] = "5\t     orb: conjunction"; }},
      // Values whose readers give them a meaning: 238 like 2, 27 Placidus, 36 ordered pairs
      // with the sorted list, 16 the legend alone, 24 South, 21 East, 47 no aspect lines.
      {"values read as \"not 0\", \"exactly 1\" or \"any other value\"", "OPTIONS.OPT",
       [](auto& l) {
         using Line = std::pair<int, const char*>;
         for (auto [slot, value] :
              {Line{238, "0.5"}, Line{27, "0"}, Line{36, "-7"}, Line{16, "2"}, Line{24, "5"}, Line{21, "-3"},
               Line{47, "0.5"}, Line{30, "-60"}, Line{117, "-1"}, Line{211, "9"}, Line{195, "5000"}})
           l[static_cast<std::size_t>(slot - 1)] = std::string(value) + "      meaningful";
       }},
      {"238 at -1 and 27 at 11", "OPTIONS.OPT",
       [](auto& l) {
         l[237] = "-1     opposition rule";
         l[26] = "11     house system";
       }},
      {"a conjunction orb of 99", "NATAL.ORB", [](auto& l) { l[0].replace(0, 1, "99"); }},
      {"orbs at both ends of their range", "NATAL.ORB",
       [](auto& l) {
         l[0].replace(0, 1, "0");
         l[15].replace(0, 1, "180");
       }},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool options = std::string(c.file).starts_with("OPTIONS");
    if (!options) app->shell.OrbFilePath = (folder.path() / c.file).string();
    if (options) Write("OPTIONS.OPT", ReadFileBytes(std::filesystem::path(PROGRAM_DATA_DIR) / c.file));
    shell::TextFileEditor& editor =
        options ? static_cast<shell::TextFileEditor&>(app->optionsEditor) : app->orbEditor;
    editor.Show();
    std::vector<std::string> lines = common::SplitTextLines(editor.txtContent.Text());
    c.edit(lines);
    editor.txtContent.SetText(Joined(lines));
    editor.btnSave.Press();
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    EXPECT_EQ(Read(options ? "OPTIONS.OPT" : c.file), Joined(lines));
    // What the editor saved reads without a box: at start-up, and when the orbs are read.
    if (options) {
      App restarted(platform, folder.path());
      shell::ReadOptionsAtStartUp(restarted);
      EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    } else {
      EXPECT_TRUE(shell::ReadOrbFile(*app).complete);
    }
    for (const Slot::Entry& entry : Slot::kTable) {
      if (!options) break;
      const std::string& line = lines[static_cast<std::size_t>(entry.slot - 1)];
      EXPECT_EQ(app->shell.OptionValues[entry.slot], static_cast<float>(common::LeadingNumber(line.substr(0, 7))))
          << "read again as saved: " << line;
    }
    editor.btnQuit.Press();
    EXPECT_FALSE(editor.IsLoaded()) << "saved: Quit closes at once";
  }
}

// The question about unsaved changes, in each editor, by Quit, by the close box and by
// File, Exit.
enum class Way { Quit, CloseBox, Exit, MainCloseBox };
enum class Editor { Names, Cities, Options, Orbs };

struct ChangesCase {
  Editor editor;
  Way way;
  ui::MsgAnswer answer;
  bool saved;
  bool closed;  // the editor is closed (after an exit: the program ended)
};

class UnsavedChangesTest : public EditorsTest, public ::testing::WithParamInterface<ChangesCase> {
 protected:
  void SetUp() override {
    UseShipped("OPTIONS.OPT");
    app->shell.OrbFilePath = (folder.path() / "NATAL.ORB").string();
  }
  shell::TextFileEditor& EditorOf(Editor e) {
    switch (e) {
      case Editor::Names:
        return app->namesEditor;
      case Editor::Cities:
        return app->longLat;
      case Editor::Options:
        return app->optionsEditor;
      case Editor::Orbs:
        return app->orbEditor;
    }
    return app->optionsEditor;
  }
  static const char* FileOf(Editor e) {
    switch (e) {
      case Editor::Names:
        return "NAMES.FIL";
      case Editor::Cities:
        return "GA_MA.LL";
      case Editor::Options:
        return "OPTIONS.OPT";
      case Editor::Orbs:
        return "NATAL.ORB";
    }
    return "";
  }
  // Opens the editor and types into it: a copy of the first line before it (names,
  // cities), or 7 for the first value.
  std::string OpenAndType(Editor e) {
    shell::TextFileEditor& editor = EditorOf(e);
    if (e == Editor::Options) shell::OpenOptionsEditor(*app);
    else editor.Show();
    std::string text = editor.txtContent.Text();
    if (e == Editor::Names || e == Editor::Cities) text.insert(0, text.substr(0, text.find("\r\n") + 2));
    else text.replace(0, 1, "7");
    editor.txtContent.SetText(text);
    return text;
  }
  void Close(Editor e, Way way) {
    switch (way) {
      case Way::Quit:
        EditorOf(e).btnQuit.Press();
        break;
      case Way::CloseBox:
        EditorOf(e).UserClose();
        break;
      case Way::Exit:
        app->mainWindow.mnuFileExit.UserClick();
        break;
      case Way::MainCloseBox:
        app->mainWindow.Show();  // loaded, as it is from the start-up on
        app->mainWindow.UserClose();
        break;
    }
  }
};

TEST_P(UnsavedChangesTest, AreSavedDroppedOrKeptAsTheUserAnswers) {
  const ChangesCase& c = GetParam();
  shell::TextFileEditor& editor = EditorOf(c.editor);
  const std::string before = Read(FileOf(c.editor));
  const std::string typed = OpenAndType(c.editor);
  const std::string caption = editor.Caption();
  platform.ExpectMessage(std::string("Save the changes to ") + FileOf(c.editor) + "?", c.answer);
  Close(c.editor, c.way);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, caption);
  EXPECT_EQ(platform.messages[0].buttons, ui::MsgButtons::YesNoCancel);
  EXPECT_EQ(Read(FileOf(c.editor)), c.saved ? typed : before);
  if (c.way == Way::Exit || c.way == Way::MainCloseBox) {
    EXPECT_EQ(platform.programEnded, c.closed);
    EXPECT_EQ(app->shell.ProgramEnded, c.closed);
  } else {
    EXPECT_EQ(editor.IsLoaded(), !c.closed);
  }
  if (!c.closed) {
    EXPECT_EQ(editor.txtContent.Text(), typed) << "the text stays as typed";
  }
  if (c.closed && c.way != Way::Exit && c.way != Way::MainCloseBox) {
    // The names and cities editors show their list window afresh, as Quit does.
    if (c.editor == Editor::Names) {
      EXPECT_TRUE(app->names.IsShown());
    }
    if (c.editor == Editor::Cities) {
      EXPECT_TRUE(app->geograph.IsShown());
    }
  }
  if (c.saved && c.editor == Editor::Options) {
    EXPECT_EQ(app->shell.OptionValues[1], 7.0f) << "read again, as Save does";
  }
}

std::vector<ChangesCase> AllChangesCases() {
  std::vector<ChangesCase> cases;
  for (Editor e : {Editor::Names, Editor::Cities, Editor::Options, Editor::Orbs}) {
    for (Way w : {Way::Quit, Way::CloseBox, Way::Exit, Way::MainCloseBox}) {
      cases.push_back({e, w, ui::MsgAnswer::Yes, true, true});
      cases.push_back({e, w, ui::MsgAnswer::No, false, true});
      cases.push_back({e, w, ui::MsgAnswer::Cancel, false, false});
    }
  }
  return cases;
}

std::string ChangesCaseName(const ::testing::TestParamInfo<ChangesCase>& info) {
  const char* editors[] = {"Names", "Cities", "Options", "Orbs"};
  const char* ways[] = {"Quit", "CloseBox", "Exit", "MainCloseBox"};
  const char* answer = info.param.answer == ui::MsgAnswer::Yes  ? "Yes"
                       : info.param.answer == ui::MsgAnswer::No ? "No"
                                                                : "Cancel";
  return std::string(editors[static_cast<int>(info.param.editor)]) + ways[static_cast<int>(info.param.way)] +
         answer;
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, UnsavedChangesTest, ::testing::ValuesIn(AllChangesCases()),
                         ChangesCaseName);

TEST_F(UnsavedChangesTest, AnUnchangedTextClosesWithoutAQuestion) {
  for (Editor e : {Editor::Names, Editor::Cities, Editor::Options, Editor::Orbs}) {
    for (Way w : {Way::Quit, Way::CloseBox}) {
      SCOPED_TRACE(FileOf(e));
      shell::TextFileEditor& editor = EditorOf(e);
      OpenAndType(e);
      editor.btnSave.Press();  // saved: nothing left to ask about
      Close(e, w);
      EXPECT_FALSE(editor.IsLoaded());
      editor.Show();  // loaded and untouched
      Close(e, w);
      EXPECT_FALSE(editor.IsLoaded());
    }
  }
  // A restored factory file is what the box shows: nothing to ask about either.
  shell::OpenOptionsEditor(*app);
  app->optionsEditor.cmdRestoreDefault.Press();
  app->optionsEditor.UserClose();
  EXPECT_FALSE(app->optionsEditor.IsLoaded());
  EXPECT_TRUE(platform.messages.empty());
  for (Editor e : {Editor::Names, Editor::Cities, Editor::Options, Editor::Orbs}) EditorOf(e).Show();
  app->mainWindow.mnuFileExit.UserClick();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.programEnded);
}

TEST_F(UnsavedChangesTest, ExitAsksForEachEditorHoldingChangesAndARefusalStopsIt) {
  const std::string names = Read("NAMES.FIL");
  const std::string orbs = Read("NATAL.ORB");
  const std::string typedNames = OpenAndType(Editor::Names);
  OpenAndType(Editor::Orbs);
  app->optionsEditor.Show();  // unchanged: not asked about
  platform.ExpectMessage("Save the changes to NAMES.FIL?", ui::MsgAnswer::No);
  platform.ExpectMessage("Save the changes to NATAL.ORB?", ui::MsgAnswer::Cancel);
  app->mainWindow.mnuFileExit.UserClick();
  EXPECT_FALSE(platform.programEnded);
  EXPECT_EQ(Read("NAMES.FIL"), names);
  EXPECT_EQ(Read("NATAL.ORB"), orbs);

  // Yes to a text the check refuses: the refusal stops the exit too.
  std::string bad = app->orbEditor.txtContent.Text();
  bad.replace(0, 1, "x");
  app->orbEditor.txtContent.SetText(bad);
  platform.ExpectMessage("Save the changes to NAMES.FIL?", ui::MsgAnswer::Yes);
  platform.ExpectMessage("Save the changes to NATAL.ORB?", ui::MsgAnswer::Yes);
  platform.ExpectMessage("Line 1 holds no number: \"x      orb: conjunction (0)\". Nothing was saved.");
  app->mainWindow.mnuFileExit.UserClick();
  EXPECT_FALSE(platform.programEnded);
  EXPECT_EQ(Read("NAMES.FIL"), typedNames);
  EXPECT_EQ(Read("NATAL.ORB"), orbs);
  EXPECT_TRUE(app->orbEditor.IsShown());

  // The same refusal on Quit and on the close box keeps the editor open.
  for (bool closeBox : {false, true}) {
    platform.ExpectMessage("Save the changes to NATAL.ORB?", ui::MsgAnswer::Yes);
    platform.ExpectMessage("Line 1 holds no number: \"x      orb: conjunction (0)\". Nothing was saved.");
    if (closeBox) app->orbEditor.UserClose();
    else app->orbEditor.btnQuit.Press();
    EXPECT_TRUE(app->orbEditor.IsShown());
  }
  EXPECT_FALSE(app->namesEditor.HoldsChanges()) << "saved on Yes";
  platform.ExpectMessage("Save the changes to NATAL.ORB?", ui::MsgAnswer::No);
  app->mainWindow.mnuFileExit.UserClick();
  EXPECT_TRUE(platform.programEnded);
  EXPECT_EQ(Read("NATAL.ORB"), orbs);
}

// The program's commands put another file in use while an editor stays open on the one
// it read: Save, and Yes to the question, write the file read; the caption and the
// question name it; the file now in use is left byte for byte.
TEST_F(EditorsTest, AnEditorSavesIntoTheFileItReadWhateverFileIsInUseMeanwhile) {
  Write("OTHER.FIL", "F Other Person,01 Jan 1950,1.00,A,5,071.04,42.21,\r\n");
  Write("OTHER.LL", "Rome,GA,85W10,34N15,5\r\n");
  auto openOrbsFromNatalWheel = [this] {
    wheels::SingleNatalWheelCommand(*app);
    app->wheelsWindow.mnuOrbsEdit.UserClick();
  };
  const struct {
    const char* what;
    shell::TextFileEditor& editor;
    std::function<void()> open;
    const std::string& inUse;  // the path of the file in use
    const char* opened;
    std::function<void()> switchFile;
    const char* other;
  } cases[] = {
      {"orbs, then a transit wheel", app->orbEditor, openOrbsFromNatalWheel, app->shell.OrbFilePath,
       "NATAL.ORB", [this] { wheels::SingleChart2WheelCommand(*app); }, "TRANSIT.ORB"},
      {"orbs, then a dual wheel", app->orbEditor, openOrbsFromNatalWheel, app->shell.OrbFilePath, "NATAL.ORB",
       [this] { wheels::DualWheelCommand(*app); }, "NAT2TRAN.ORB"},
      {"orbs, then another orb file chosen", app->orbEditor, openOrbsFromNatalWheel, app->shell.OrbFilePath,
       "NATAL.ORB",
       [this] {
         PickInChooserWhenAsked("SYNASTRY.ORB");
         app->wheelsWindow.mnuOrbsChange.UserClick();
       },
       "SYNASTRY.ORB"},
      {"orbs from a transit wheel, then a natal wheel", app->orbEditor,
       [this] {
         wheels::SingleChart2WheelCommand(*app);
         app->wheelsWindow.mnuOrbsEdit.UserClick();
       },
       app->shell.OrbFilePath, "TRANSIT.ORB", [this] { wheels::SingleNatalWheelCommand(*app); }, "NATAL.ORB"},
      {"names, then Change List", app->namesEditor, [this] { app->names.cmdEditList.Press(); },
       app->people.NamesFilePath, "NAMES.FIL",
       [this] {
         PickInChooserWhenAsked("OTHER.FIL");
         app->names.cmdNewFileList.Press();
       },
       "OTHER.FIL"},
      {"cities, then Change List", app->longLat, [this] { app->geograph.cmdEditList.Press(); },
       app->people.CitiesFilePath, "GA_MA.LL",
       [this] {
         PickInChooserWhenAsked("OTHER.LL");
         app->geograph.cmdNewFileList.Press();
       },
       "OTHER.LL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string other = Read(c.other);
    const std::string caption = "Edit: " + (folder.path() / c.opened).string();
    c.open();
    ASSERT_TRUE(c.editor.IsShown());
    ASSERT_EQ(c.editor.Caption(), caption);
    // A first line typed twice keeps every file readable.
    std::string typed = c.editor.txtContent.Text();
    typed.insert(0, typed.substr(0, typed.find("\r\n") + 2));
    c.editor.txtContent.SetText(typed);

    c.switchFile();
    ASSERT_EQ(c.inUse, (folder.path() / c.other).string()) << "the command put the other file in use";
    EXPECT_EQ(c.editor.Caption(), caption);
    c.editor.btnSave.Press();
    EXPECT_EQ(Read(c.opened), typed);
    EXPECT_EQ(Read(c.other), other);

    typed.insert(0, typed.substr(0, typed.find("\r\n") + 2));
    c.editor.txtContent.SetText(typed);
    platform.ExpectMessage(std::string("Save the changes to ") + c.opened + "?", ui::MsgAnswer::Yes);
    c.editor.btnQuit.Press();
    ASSERT_TRUE(platform.ScriptDone());
    EXPECT_EQ(platform.messages.back().title, caption);
    EXPECT_FALSE(c.editor.IsLoaded());
    EXPECT_EQ(Read(c.opened), typed);
    EXPECT_EQ(Read(c.other), other);
    platform.messages.clear();
  }
}

// "Edit this List" on another cities file while the editor holds typed text asks about
// that text first, naming the file it belongs to.
TEST_F(EditorsTest, TheCitiesEditorOpenedOnAnotherFileAsksAboutTheTypedTextFirst) {
  Write("OTHER.LL", "Rome,GA,85W10,34N15,5\r\n");
  const std::string first = Read("GA_MA.LL");
  const std::string other = Read("OTHER.LL");
  const std::string typed = "Macon,GA,83W38,32N50,5\r\n" + first;
  for (ui::MsgAnswer answer : {ui::MsgAnswer::Yes, ui::MsgAnswer::No, ui::MsgAnswer::Cancel}) {
    SCOPED_TRACE(static_cast<int>(answer));
    Write("GA_MA.LL", first);
    app->people.CitiesFilePath.clear();
    app->geograph.Show();
    app->geograph.cmdEditList.Press();
    app->longLat.txtContent.SetText(typed);
    PickInChooserWhenAsked("OTHER.LL");
    app->geograph.cmdNewFileList.Press();
    platform.ExpectMessage("Save the changes to GA_MA.LL?", answer);
    app->geograph.cmdEditList.Press();
    ASSERT_TRUE(platform.ScriptDone());
    EXPECT_EQ(platform.messages.back().title, "Edit: " + (folder.path() / "GA_MA.LL").string());
    EXPECT_EQ(Read("GA_MA.LL"), answer == ui::MsgAnswer::Yes ? typed : first);
    EXPECT_EQ(Read("OTHER.LL"), other);
    ASSERT_TRUE(app->longLat.IsShown());
    if (answer == ui::MsgAnswer::Cancel) {
      // Still on the file it read, with the text as typed: Save writes there.
      EXPECT_EQ(app->longLat.Caption(), "Edit: " + (folder.path() / "GA_MA.LL").string());
      EXPECT_EQ(app->longLat.txtContent.Text(), typed);
      app->longLat.btnSave.Press();
      EXPECT_EQ(Read("GA_MA.LL"), typed);
      EXPECT_EQ(Read("OTHER.LL"), other);
    } else {
      EXPECT_EQ(app->longLat.Caption(), "Edit: " + app->people.CitiesFilePath);
      EXPECT_EQ(app->longLat.txtContent.Text(), other);
    }
    app->longLat.btnQuit.Press();
    EXPECT_FALSE(app->longLat.IsLoaded());
    platform.messages.clear();
  }
}

}  // namespace
