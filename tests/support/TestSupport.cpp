/*
 * Gives tests their scratch program folder, their App and their comparisons with golden texts. An
 * AppTest first fills its folder with the shipped data and then builds the App on it, while its
 * platform turns failures it reports into GoogleTest failures. Golden comparisons take page and
 * text as bytes, so line endings count, and leave the differing page on disk.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "common/ChartTypes.h"
#include "shell/FileChooser.h"

namespace testing_support {

TempFolder::TempFolder() {
  // The counter keeps two folders of one process apart even if the random number repeats.
  static std::atomic<int> counter{0};
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("kouplera-test-" + std::to_string(random()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure instead of throwing, which in a destructor
  // would end the test run.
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
  // The data must be in place before the App is constructed on the folder.
  FillProgramFolder(folder.path());
  app = std::make_unique<App>(platform, folder.path());
}

void AppTest::TearDown() { EXPECT_TRUE(platform.ScriptDone()) << "the test script has unused answers"; }

std::string CaseName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      wordStart = true;
      continue;
    }
    // Only a word's first character is raised, the rest keep their case: "x-ray 2" gives "XRay2".
    // The casts matter because the character functions are undefined for negative values.
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

std::string AllInHouse(int house) {
  // The space pads one-digit houses so that each field is ten characters wide: " 7TH HOUSE", "12TH
  // HOUSE".
  std::string field = (house < 10 ? " " : "") + std::to_string(house) + "TH HOUSE";
  std::string text;
  for (int k = 0; k < common::BodyCount; ++k) text += field;
  return text;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& golden,
                                         const std::string& name) {
  if (actual == golden) return ::testing::AssertionSuccess();
#ifdef GOLDEN_ACTUAL_DIR
  const std::filesystem::path folder = GOLDEN_ACTUAL_DIR;
#else
  const std::filesystem::path folder = std::filesystem::current_path() / "golden-actual";
#endif
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path written = folder / name;
  std::ofstream(written, std::ios::binary) << actual;
  // The first line that differs, counted from 1, with both texts of it.
  std::size_t line = 1;
  std::size_t start = 0;
  std::size_t k = 0;
  while (k < actual.size() && k < golden.size() && actual[k] == golden[k]) {
    if (actual[k] == '\n') {
      ++line;
      start = k + 1;
    }
    ++k;
  }
  auto lineAt = [start](const std::string& text) {
    // Both texts agree up to start, so one offset serves both. Without a further newline end is
    // npos, and substr then takes all that is left.
    std::size_t end = text.find('\n', start);
    return start >= text.size() ? std::string("(end of text)") : text.substr(start, end - start);
  };
  return ::testing::AssertionFailure()
         << "the page differs from golden " << name << " at line " << line << "\n  golden: " << lineAt(golden)
         << "\n  actual: " << lineAt(actual) << "\nthe whole actual page is in " << written.string();
}

::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& fixture) {
#ifdef TEST_FIXTURES_DIR
  const std::filesystem::path file = std::filesystem::path(TEST_FIXTURES_DIR) / fixture;
#else
  const std::filesystem::path file = fixture;
#endif
  // An unreadable golden file counts as empty text, so a page with any content fails against it.
  return MatchesGolden(actual, ReadFileBytes(file), std::filesystem::path(fixture).filename().string());
}

void AppTest::PickInChooserWhenAsked(const std::string& fileName) {
  // The name is captured by value because the answer runs later, when the caller's string may be
  // gone.
  platform.QueueWhileWaiting([this, fileName] {
    ui::ListBox& files = app->fileChooser.filList;
    for (int i = 0; i < files.ListCount(); ++i) {
      if (files.List(i) == fileName) files.SetListIndex(i);
    }
    app->fileChooser.cmdSelect.Press();
  });
}

}  // namespace testing_support
