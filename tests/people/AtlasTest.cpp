// The atlas hand-off with a small fake atlas program that really runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "people/Atlas.h"
#include "people/InputWindows.h"
#include "support/InputFixture.h"

namespace {

using testing_support::InputTest;

class AtlasTest : public InputTest {
 protected:
  AtlasTest() {
    atlas = folder.path() / "atlas";
    results = folder.path() / "results";
    std::filesystem::create_directories(atlas);
    std::filesystem::create_directories(results);
    // The fake program writes the result file itself, so a result proves that it ran.
    WriteFile(atlas / "ATLAS.EXE", "#!/bin/sh\nprintf 'x\\r\\n33N45\\r\\n151E12\\r\\nx\\r\\n-10\\r\\n' > '" +
                                       (results / "TSRTEMP.TXT").string() + "'\n");
    std::filesystem::permissions(atlas / "ATLAS.EXE", std::filesystem::perms::owner_all);
    WriteFile(atlas / "PCATPATH.TXT", (results.string() + "/\r\n"));
  }
  static void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::filesystem::path atlas;
  std::filesystem::path results;
  people::NatalInputWindow& natal() { return app->inputD; }
};

TEST_F(AtlasTest, AnAcceptedPlaceFillsTheZoneAndPlace) {
  app->people.AtlasFolder = atlas.string() + "/";
  platform.ExpectMessage(
      "Accept following data? \r\n\r\nLongitude = 151E12\r\nLatitude  = 33N45\r\nTime zone = -10",
      ui::MsgAnswer::Yes);
  natal().Label2.UserClick();
  EXPECT_EQ(platform.messages.at(0).title, "Accept or Reject data");
  EXPECT_EQ(natal().txtTZ.Text(), "-10");
  EXPECT_EQ(natal().txtLongDeg.Text(), "151");
  EXPECT_EQ(natal().txtLongMin.Text(), "12");
  EXPECT_TRUE(natal().optEast.Value());
  EXPECT_EQ(natal().txtLatDeg.Text(), "33");
  EXPECT_EQ(natal().txtLatMin.Text(), "45");
  EXPECT_TRUE(natal().optNorth.Value());
}

TEST_F(AtlasTest, AMissingProgramAsksForItsFolderAndAnsweringNoChangesNothing) {
  std::string zone = natal().txtTZ.Text();
  platform.ExpectInput(atlas.string());  // the folder is given without its final separator
  platform.ExpectMessage("", ui::MsgAnswer::No);
  natal().Label2.UserClick();
  EXPECT_EQ(app->people.AtlasFolder, atlas.string() + "/");
  EXPECT_NE(platform.inputPrompts.at(0).find("Enter the complete path for where ATLAS.EXE resides: "),
            std::string::npos);
  EXPECT_EQ(natal().txtTZ.Text(), zone);
  EXPECT_EQ(natal().txtLongDeg.Text(), "74");
}

TEST_F(AtlasTest, AnEmptyAnswerEndsTheHandOff) {
  app->people.AtlasFolder = (folder.path() / "nowhere").string() + "/";
  platform.ExpectInput("");
  natal().Label2.UserClick();
  EXPECT_EQ(app->people.AtlasStatus, 0);
  EXPECT_EQ(app->people.AtlasFolder, "") << "a folder the program cannot start from is forgotten";
}

TEST_F(AtlasTest, APlaceWithoutItsSideLettersIsRefusedClearly) {
  app->people.AtlasFolder = atlas.string() + "/";
  WriteFile(results / "TSRTEMP.TXT", "x\r\n3345\r\n15112\r\nx\r\n-10\r\n");
  WriteFile(atlas / "ATLAS.EXE", "#!/bin/sh\nexit 0\n");
  std::string zone = natal().txtTZ.Text();
  platform.ExpectMessage("", ui::MsgAnswer::Yes);
  platform.ExpectMessage(
      "The atlas gave a place without its E or W and N or S letters (longitude 15112, latitude 3345). "
      "Nothing was "
      "changed.");
  natal().Label2.UserClick();
  EXPECT_EQ(natal().txtTZ.Text(), zone);
}

TEST_F(AtlasTest, AFolderWithABlankInItsNameWorks) {
  std::filesystem::path spaced = folder.path() / "my atlas";
  std::filesystem::create_directories(spaced);
  std::filesystem::copy(atlas / "ATLAS.EXE", spaced / "ATLAS.EXE");
  std::filesystem::copy(atlas / "PCATPATH.TXT", spaced / "PCATPATH.TXT");
  app->people.AtlasFolder = spaced.string() + "/";
  platform.ExpectMessage("", ui::MsgAnswer::Yes);
  natal().Label2.UserClick();
  EXPECT_EQ(natal().txtLongDeg.Text(), "151");
}

TEST_F(AtlasTest, MissingOrShortFilesAreReported) {
  app->people.AtlasFolder = atlas.string() + "/";
  WriteFile(atlas / "PCATPATH.TXT", results.string() + "\r\n");  // no final separator: "resultsTSRTEMP.TXT"
  platform.ExpectMessage("Cannot find the file called TSRTEMP.TXT in the " + results.string() +
                         " directory.");
  people::TakePlaceFromAtlas(*app, natal().Birth());
  EXPECT_EQ(platform.messages.at(0).icon, ui::MsgIcon::Critical);

  std::filesystem::remove(atlas / "PCATPATH.TXT");
  platform.ExpectMessage("Cannot find the file called PCATPATH in the " + atlas.string() + "/ directory.");
  people::TakePlaceFromAtlas(*app, app->inputD1.Birth());
  EXPECT_EQ(app->people.AtlasStatus, 0);
}

}  // namespace
