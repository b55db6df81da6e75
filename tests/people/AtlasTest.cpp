// The atlas hand-off. The platform plays the atlas program: a started program
// writes its answer file as the real one would, so an answer read proves that the
// hand-off started the program before reading.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "people/Atlas.h"
#include "people/InputWindows.h"
#include "support/InputFixture.h"

namespace {

using testing_support::InputTest;

// These tests drive the hand-off that fetches a birth place from the atlas program, mostly by
// clicking Label2 on the natal window. The fixture builds two folders: one for the program,
// holding PCATPATH.TXT, and one for results, which that file names. A scripted program start drops
// TSRTEMP.TXT into the results folder, where the hand-off looks for it. Program starts, messages
// and typed input must be queued before the click, because the hand-off uses them up while it
// runs. Afterwards the tests read the window's fields, the state in app->people and the platform's
// record of what was started and shown.
class AtlasTest : public InputTest {
 protected:
  AtlasTest() {
    atlas = folder.path() / "atlas";
    results = folder.path() / "results";
    std::filesystem::create_directories(atlas);
    std::filesystem::create_directories(results);
    // The path ends with a separator because the hand-off joins the name TSRTEMP.TXT directly to
    // it.
    WriteFile(atlas / "PCATPATH.TXT", (results.string() + "/\r\n"));
  }
  // Binary mode keeps each \r\n as given, and the temporary stream closes at the end of the
  // statement, so the file is complete on return.
  static void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // The next program start runs the atlas, which leaves this answer.
  void ExpectAtlas(std::string answer = "x\r\n33N45\r\n151E12\r\nx\r\n-10\r\n") {
    // The answer is captured by copy because the action runs later, when the program is started.
    // In the default answer the second line is the latitude, the third the longitude and the fifth
    // the zone.
    platform.ExpectProgram([this, answer](const ui::ProgramRequest&) {
      WriteFile(results / "TSRTEMP.TXT", answer);
      return ui::ProgramOutcome{true, 0};
    });
  }
  void ExpectNoProgramThere() {
    // A default outcome counts as a failed start, which makes the hand-off ask for the folder.
    platform.ExpectProgram([](const ui::ProgramRequest&) { return ui::ProgramOutcome{}; });
  }
  std::filesystem::path atlas;
  std::filesystem::path results;
  people::NatalInputWindow& natal() { return app->inputD; }
};

TEST_F(AtlasTest, AnAcceptedPlaceFillsTheZoneAndPlace) {
  app->people.AtlasFolder = atlas.string() + "/";
  ExpectAtlas();
  // The question gives the longitude first, although the answer file has the latitude first.
  platform.ExpectMessage(
      "Accept following data? \r\n\r\nLongitude = 151E12\r\nLatitude  = 33N45\r\nTime zone = -10",
      ui::MsgAnswer::Yes);
  natal().Label2.UserClick();
  ASSERT_EQ(platform.programsStarted.size(), 1u);
  EXPECT_EQ(platform.programsStarted[0], (ui::ProgramRequest{atlas / "ATLAS.EXE", {}, true}))
      << "the atlas is started by its path, without arguments, and waited for";
  EXPECT_EQ(app->people.ProgramStartResult, 1);
  EXPECT_EQ(platform.messages.at(0).title, "Accept or Reject data");
  EXPECT_EQ(natal().txtTZ.Text(), "-10");
  // 151E12 is split over three controls: degrees 151, the East button and minutes 12.
  EXPECT_EQ(natal().txtLongDeg.Text(), "151");
  EXPECT_EQ(natal().txtLongMin.Text(), "12");
  EXPECT_TRUE(natal().optEast.Value());
  EXPECT_EQ(natal().txtLatDeg.Text(), "33");
  EXPECT_EQ(natal().txtLatMin.Text(), "45");
  EXPECT_TRUE(natal().optNorth.Value());
}

TEST_F(AtlasTest, AMissingProgramAsksForItsFolderAndAnsweringNoChangesNothing) {
  std::string zone = natal().txtTZ.Text();
  ExpectNoProgramThere();
  // The hand-off adds the missing "/" before it stores the folder and tries again, so two starts
  // are recorded.
  platform.ExpectInput(atlas.string());  // the folder is given without its final separator
  ExpectAtlas();
  platform.ExpectMessage("", ui::MsgAnswer::No);
  natal().Label2.UserClick();
  EXPECT_EQ(app->people.AtlasFolder, atlas.string() + "/");
  ASSERT_EQ(platform.programsStarted.size(), 2u);
  EXPECT_EQ(platform.programsStarted[1].program, atlas / "ATLAS.EXE");
  EXPECT_NE(platform.inputPrompts.at(0).find("Enter the complete path for where ATLAS.EXE resides: "),
            std::string::npos);
  EXPECT_EQ(natal().txtTZ.Text(), zone);
  EXPECT_EQ(natal().txtLongDeg.Text(), "74");
}

TEST_F(AtlasTest, AnEmptyAnswerEndsTheHandOff) {
  app->people.AtlasFolder = (folder.path() / "nowhere").string() + "/";
  ExpectNoProgramThere();
  // Only one start is queued: an empty folder must end the asking without a second try.
  platform.ExpectInput("");
  natal().Label2.UserClick();
  EXPECT_EQ(app->people.ProgramStartResult, 0);
  EXPECT_EQ(app->people.AtlasStatus, 0);
  EXPECT_EQ(app->people.AtlasFolder, "") << "a folder the program cannot start from is forgotten";
}

TEST_F(AtlasTest, APlaceWithoutItsSideLettersIsRefusedClearly) {
  app->people.AtlasFolder = atlas.string() + "/";
  // The zone -10 is readable here, but it must not be written either: a place is taken whole or
  // not at all.
  ExpectAtlas("x\r\n3345\r\n15112\r\nx\r\n-10\r\n");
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
  // The path file is looked for beside the program, so the new folder needs its own copy.
  std::filesystem::copy(atlas / "PCATPATH.TXT", spaced / "PCATPATH.TXT");
  app->people.AtlasFolder = spaced.string() + "/";
  ExpectAtlas();
  platform.ExpectMessage("", ui::MsgAnswer::Yes);
  natal().Label2.UserClick();
  EXPECT_EQ(platform.programsStarted.at(0).program, spaced / "ATLAS.EXE") << "one path, never split";
  EXPECT_EQ(natal().txtLongDeg.Text(), "151");
}

TEST_F(AtlasTest, MissingOrShortFilesAreReported) {
  app->people.AtlasFolder = atlas.string() + "/";
  // The joined name points beside the results folder, so the answer is not found although the
  // atlas wrote it.
  WriteFile(atlas / "PCATPATH.TXT", results.string() + "\r\n");  // no final separator: "resultsTSRTEMP.TXT"
  ExpectAtlas();
  platform.ExpectMessage("Cannot find the file called TSRTEMP.TXT in the " + results.string() +
                         " directory.");
  people::TakePlaceFromAtlas(*app, natal().Birth());
  EXPECT_EQ(platform.messages.at(0).icon, ui::MsgIcon::Critical);

  std::filesystem::remove(atlas / "PCATPATH.TXT");
  ExpectAtlas();
  platform.ExpectMessage("Cannot find the file called PCATPATH in the " + atlas.string() + "/ directory.");
  // The second call passes the other input window's controls, so both windows' controls are used
  // here.
  people::TakePlaceFromAtlas(*app, app->inputD1.Birth());
  EXPECT_EQ(app->people.AtlasStatus, 0);
}

}  // namespace
