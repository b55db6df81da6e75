#include "support/TestSupport.h"

#include "shell/FileChooser.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace testing_support {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("kouplera-test-" + std::to_string(random()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestPlatform::TestPlatform() {
  onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
}

void FillProgramFolder(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_DATA_DIR)) {
    std::filesystem::copy(entry.path(), folder / entry.path().filename(),
                          std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::create_directories(folder / "REPORTS");
}

AppTest::AppTest() {
  FillProgramFolder(folder.path());
  app = std::make_unique<App>(platform, folder.path());
}

void AppTest::TearDown() { EXPECT_TRUE(platform.ScriptDone()) << "the test script has unused answers"; }

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void AppTest::PickInChooserWhenAsked(const std::string& fileName) {
  platform.QueueWhileWaiting([this, fileName] {
    ui::ListBox& files = app->fileChooser.filList;
    for (int i = 0; i < files.ListCount(); ++i) {
      if (files.List(i) == fileName) files.SetListIndex(i);
    }
    app->fileChooser.cmdSelect.Press();
  });
}

}  // namespace testing_support
