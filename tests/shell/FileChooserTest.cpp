// The file chooser: opened on the program folder with the current file selected
// by the tail of its name; Select, Cancel and the lists it empties.

#include <gtest/gtest.h>

#include <fstream>

#include "people/NamesWindow.h"
#include "shell/FileChooser.h"
#include "support/TestSupport.h"

namespace {

using testing_support::AppTest;

// The pattern has to cover the whole name, so "NAMES.FILX" fails "*.FIL" although it contains
// ".FIL". A star may run across dots ("A.B.FIL" passes), and the dot in "*.*" is literal: "X" has
// none and does not match.
TEST(FileChooserPatternTest, PatternsMatchWithoutRegardToCase) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {{"NAMES.FIL", "*.FIL", true}, {"names.fil", "*.FIL", true},  {"NAMES.FILX", "*.FIL", false},
               {"GA_MA.LL", "*.LL", true},   {"NATAL.ORB", "*.FIL", false}, {"A.B.FIL", "*.FIL", true},
               {"X", "*.*", false},          {"X.Y", "*.*", true}};
  for (const auto& c : cases) EXPECT_EQ(shell::MatchesPattern(c.name, c.pattern), c.matches) << c.name;
}

class FileChooserTest : public AppTest {
 protected:
  FileChooserTest() {
    // Three of these names match "*.FIL" and GA_MA.LL does not, which is where the count of 3 in
    // the first chooser test comes from. The mixed case also lets the tests see how the list is
    // ordered and matched.
    for (const char* name : {"FRIENDS.FIL", "NAMES.FIL", "family.fil", "GA_MA.LL"}) {
      std::ofstream(folder.path() / name) << "";  // empty names files: no records, no message
    }
    std::filesystem::create_directory(folder.path() / "other");
  }
  // Runs a choice; the user's step runs while the chooser is shown.
  std::string Choose(const std::string& current, std::function<void()> user) {
    app->people.NamesFilePath = current;
    // The step has to be queued before the call below, which returns only when the choice is over.
    // Steps may capture the test's locals by reference because they run before this method
    // returns.
    platform.QueueWhileWaiting(std::move(user));
    return shell::ChooseNamesFile(*app, "*.FIL");
  }
  shell::FileChooser& chooser() { return app->fileChooser; }
};

TEST_F(FileChooserTest, OpensOnTheProgramFolderWithTheCurrentFileSelected) {
  std::string selected;
  std::string chosen = Choose("/somewhere/else/FRIENDS.FIL", [&] {
    selected = chooser().filList.SelectedText();
    EXPECT_EQ(chooser().filList.ListCount(), 3) << "only the names files, in either case";
    chooser().cmdSelect.Press();
  });
  EXPECT_EQ(selected, "FRIENDS.FIL");
  EXPECT_EQ(chosen, (folder.path() / "FRIENDS.FIL").string()) << "the program folder's file of that name";
  EXPECT_FALSE(chooser().IsLoaded());

  Choose("", [&] {
    selected = chooser().filList.SelectedText();
    chooser().cmdCancel.Press();
  });
  // The order ignores case: by plain byte values "FRIENDS.FIL" would come before "family.fil".
  EXPECT_EQ(selected, "family.fil") << "with no current file the first entry";
  Choose("/data/MYNAMES.FIL", [&] {
    selected = chooser().filList.SelectedText();
    chooser().cmdCancel.Press();
  });
  EXPECT_EQ(selected, "family.fil") << "only a whole name matches: NAMES.FIL is not MYNAMES.FIL";
}

TEST_F(FileChooserTest, OpensOnTheCurrentFilesFolderAndSelectReturnsThatFile) {
  std::filesystem::path other = folder.path() / "other";
  // The program folder holds the same name in capitals, so the case of the selected entry tells
  // which folder was listed.
  std::ofstream(other / "friends.fil") << "";
  std::ofstream(other / "ZEBRA.FIL") << "";
  std::string current = (other / "friends.fil").string();
  std::string selected;
  std::string chosen = Choose(current, [&] {
    selected = chooser().filList.SelectedText();
    chooser().cmdSelect.Press();
  });
  EXPECT_EQ(selected, "friends.fil");
  EXPECT_EQ(chooser().Folder(), other);
  EXPECT_EQ(chosen, current);
}

TEST_F(FileChooserTest, CancelGivesNothingAndSelectWithoutAnEntryKeepsTheCurrentFile) {
  // Cancel returns an empty string, not the current path, so a caller can tell it from Select
  // without an entry.
  EXPECT_EQ(Choose("/data/NAMES.FIL", [&] { chooser().cmdCancel.Press(); }), "");
  std::string kept = Choose("/data/NAMES.FIL", [&] {
    chooser().ShowFolder(folder.path() / "other");  // a folder without names files
    chooser().cmdSelect.Press();
  });
  EXPECT_EQ(kept, "/data/NAMES.FIL");
}

TEST_F(FileChooserTest, ChoosingEmptiesTheNamesList) {
  app->names.NamesOnFile.AddItem("M Someone");
  Choose("", [&] { chooser().filList.UserDblClick(1); });
  EXPECT_EQ(app->names.NamesOnFile.ListCount(), 0);
}

}  // namespace
