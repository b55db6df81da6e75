// The options and orb editors: loading, the Save rule, the factory restore and
// the messages when files are missing or cannot be written.

#include <gtest/gtest.h>

#include <fstream>

#include "shell/TextFileEditor.h"
#include "support/TestSupport.h"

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
  shell::OpenOptionsEditor(*app);
  app->optionsEditor.btnSave.Press();
  EXPECT_EQ(Read("OPTIONS.OPT"), "8      conjunction\r\n5      sextile\r\n")
      << "saved unchanged: the same lines";
  app->shell.CaptionPrefix.clear();
  app->optionsEditor.txtContent.SetText("3      conjunction\r\n5      sextile");
  app->optionsEditor.btnSave.Press();
  EXPECT_EQ(Read("OPTIONS.OPT"), "3      conjunction\r\n5      sextile\r\n");
  EXPECT_EQ(app->shell.OptionValues[1], 3.0f);
  EXPECT_EQ(app->shell.CaptionPrefix, "KoupLera (Tropical zodiac) - ");
  EXPECT_TRUE(app->optionsEditor.IsShown()) << "the window stays open";
  app->optionsEditor.btnQuit.Press();
  EXPECT_FALSE(app->optionsEditor.IsLoaded());
}

TEST_F(EditorsTest, RestoreCopiesTheFactoryFileButKeepsTheValuesInUse) {
  shell::OpenOptionsEditor(*app);
  app->shell.OptionValues.slot[1] = 8;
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
  Write("TRANSIT.ORB", "2      conjunction\r\n");
  app->shell.OrbFilePath = (folder.path() / "TRANSIT.ORB").string();
  app->orbEditor.Show();
  EXPECT_EQ(app->orbEditor.Caption(), "Edit: " + app->shell.OrbFilePath);
  app->orbEditor.txtContent.SetText("1.5    conjunction\r\n");
  app->orbEditor.btnSave.Press();
  EXPECT_EQ(Read("TRANSIT.ORB"), "1.5    conjunction\r\n");
  EXPECT_EQ(app->shell.OrbValues[1], 0.0f) << "Save does not read the orbs again";
}

TEST_F(EditorsTest, AFailedSaveSaysSoAndLeavesNothingHalfWritten) {
  app->shell.OrbFilePath = (folder.path() / "no such folder" / "X.ORB").string();
  app->orbEditor.Show();
  app->orbEditor.txtContent.SetText("1");
  platform.ExpectMessage();
  app->orbEditor.btnSave.Press();
  EXPECT_EQ(platform.messages.at(0).title, "Warning!");
  EXPECT_NE(platform.messages.at(0).text.find("could not be saved"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(app->shell.OrbFilePath));
}

}  // namespace
