// The start-up goes through the dispatcher like every other entry: a start-up that
// fails half-way shows the "Error!" box with its reason, and the program ends without
// writing the settings, the options or any other file of the program folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "app/App.h"
#include "qt/Dispatch.h"
#include "qt/DeliverStartUp.h"
#include "shell/MainWindow.h"
#include "shell/SmallWindows.h"
#include "support/TestSupport.h"

namespace {

using testing_support::ReadFileBytes;

// A platform that fails when the start-up asks for the screen, after the settings and
// options were read.
class FailingScreenPlatform : public testing_support::TestPlatform {
 public:
  ui::ScreenMetrics Screen() override { throw std::runtime_error("The screen could not be read."); }
};

// Every file under the folder with its bytes.
std::map<std::filesystem::path, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path()] = ReadFileBytes(entry.path());
  }
  return files;
}

TEST(DeliverStartUpTest, AFailedStartShowsTheErrorAndWritesNoFile) {
  testing_support::TempFolder folder;
  testing_support::FillProgramFolder(folder.path());
  FailingScreenPlatform platform;
  App app(platform, folder.path());
  qtfront::Dispatcher dispatcher(app.desktop);
  const auto before = FolderContents(folder.path());

  platform.QueueWhileWaiting([&app] { app.titleWindow.cmdOK.Press(); });
  platform.ExpectMessage("The screen could not be read.");
  EXPECT_FALSE(qtfront::DeliverStartUp(app, dispatcher));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Error!");
  EXPECT_TRUE(app.shell.ProgramEnded);

  // Closing what was left (as the windows' teardown may) still writes nothing.
  app.mainWindow.Unload();
  EXPECT_EQ(FolderContents(folder.path()), before);
}

TEST(DeliverStartUpTest, AStartThatSucceedsLeavesTheProgramRunning) {
  testing_support::TempFolder folder;
  testing_support::FillProgramFolder(folder.path());
  testing_support::TestPlatform platform;
  App app(platform, folder.path());
  qtfront::Dispatcher dispatcher(app.desktop);
  platform.QueueWhileWaiting([&app] { app.titleWindow.cmdOK.Press(); });
  EXPECT_TRUE(qtfront::DeliverStartUp(app, dispatcher));
  EXPECT_FALSE(app.shell.ProgramEnded);
  EXPECT_TRUE(app.mainWindow.IsShown());
}

}  // namespace
