#pragma once
// What most tests need: a scripted platform that turns unexpected boxes into test
// failures, a temporary program folder of their own, and an App built on both.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/App.h"
#include "ui/ScriptedPlatform.h"

namespace testing_support {

// A folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Fills a folder as the build leaves the program folder: the shipped files beside the
// program and a REPORTS folder.
void FillProgramFolder(const std::filesystem::path& folder);

// A scripted platform whose failures are GoogleTest failures.
class TestPlatform : public ui::ScriptedPlatform {
 public:
  TestPlatform();
};

// An App on its own temporary program folder holding the shipped data files and a
// REPORTS folder.
class AppTest : public ::testing::Test {
 protected:
  AppTest();
  void TearDown() override;

  // The next time the program waits for the file chooser, the user picks this file
  // of its list and presses Select.
  void PickInChooserWhenAsked(const std::string& fileName);

  TempFolder folder;
  TestPlatform platform;
  std::unique_ptr<App> app;
};

// A parameterized case's name made of its description: its letters and digits, each
// word begun with a capital ("All vs All, date order 2" gives "AllVsAllDateOrder2").
std::string CaseName(std::string_view description);

// A chart's house placement text with every body in the given house.
std::string AllInHouse(int house);

// A whole file's bytes, or an empty text when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);

// Whether a page equals its golden text. When it does not, the page is written beside
// the build as golden-actual/<name> and the failure names that file and the first line
// that differs, so that an intended change arrives as a diff against the golden text.
::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& golden,
                                         const std::string& name);
// The same against a golden file of the test fixtures ("cosmodynes/natal-report.txt").
::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& fixture);

}  // namespace testing_support
