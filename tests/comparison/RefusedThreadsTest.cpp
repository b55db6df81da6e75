// Every run on workers made three times, each on its own App from the same fixture:
// with the system's threads, with a starter that refuses every start after the first
// worker's (the descriptor probe apart), and with one that refuses every start. Refused
// after the first worker, a run ends as with threads, byte for byte; refused every
// time, it ends through its failure path with the system's text and leaves no page
// file half written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "BatchRunsSupport.h"
#include "cosmodynes/Scans.h"
#include "search/ParamsRuns.h"
#include "shell/DataWindow.h"
#include "shell/OptionsFiles.h"
#include "support/EndState.h"
#include "support/InputFixture.h"
#include "support/RefusedThreads.h"

// A namespace of its own: the thread checker's build joins this file with the other both-ways
// tests in one unit.
namespace refused_threads {

using namespace testing_support;
using comparison::BatchPath;

constexpr int kWorkers = 4;

struct Case {
  const char* what;
  // Sets the App up and makes the run, its progress reports told to `progress`.
  std::function<void(App& app, ui::ScriptedPlatform& platform, RecordingProgress& progress)> run;
};

void TypeBothCharts(App& app) {
  app.inputD.txtName.SetText("F Ann Lee");
  TypeBirth(kNatalBirth, app.inputD.Birth());
  TypeBirth(kSecondBirth, app.inputD1.Birth());
}

const Case kCases[] = {
    {"All vs All of 2415 pairs, its page followed",
     [](App& app, ui::ScriptedPlatform&, RecordingProgress& progress) {
       comparison::RunAllVsAll(app, {BatchPath::Direct, &progress, kWorkers});
     }},
    {"One vs All",
     [](App& app, ui::ScriptedPlatform&, RecordingProgress& progress) {
       SelectName(app, "F Chloe Garnier");
       comparison::RunOneVsAll(app, {BatchPath::Direct, &progress, kWorkers});
     }},
    {"the pair search",
     [](App& app, ui::ScriptedPlatform&, RecordingProgress& progress) {
       app.params.Text1.SetText("1");
       search::RunParamsAllVsAll(app, {BatchPath::Direct, &progress, kWorkers});
     }},
    {"Best Days",
     [](App& app, ui::ScriptedPlatform& platform, RecordingProgress& progress) {
       TypeBothCharts(app);
       platform.ExpectInput("0.25");
       cosmodynes::RunBestDays(app, {cosmodynes::ScanPath::Direct, &progress, kWorkers});
     }},
    {"the day search",
     [](App& app, ui::ScriptedPlatform& platform, RecordingProgress& progress) {
       TypeBothCharts(app);
       for (int n = 1; n <= search::kParamsCheckCount; ++n)
         app.params.Check(n).SetValue(n == 12 || n == 21 ? 1 : 0);
       app.params.Text1.SetText("1");
       platform.ExpectInput("2024");
       platform.ExpectInput("0.1");
       search::RunParamsSearch(app, {&progress, kWorkers});
     }},
    {"every minute of a day (Ctrl+K)",
     [](App& app, ui::ScriptedPlatform&, RecordingProgress& progress) {
       TypeBothCharts(app);
       cosmodynes::RunMinuteCosmodynes(app, {cosmodynes::ScanPath::Direct, &progress, kWorkers});
     }},
};

struct Outcome {
  std::vector<std::string> state;
  std::string failure;               // what a run that threw said
  std::vector<std::string> boxes;    // the texts of the boxes shown
  std::vector<std::string> reports;  // the names in REPORTS
  std::string lastPage;              // LASTPAGE.TXT's bytes, if any
  std::string shownPage;             // the Data window's text
};

Outcome RunOnce(const Case& c, const common::ThreadStarter& threads) {
  TempFolder folder;
  FillProgramFolder(folder.path());
  std::vector<Person> people = kRoster;
  const Crowd crowd(70 - static_cast<int>(people.size()));
  people.insert(people.end(), crowd.people().begin(), crowd.people().end());
  WriteNamesFile(folder.path() / "NAMES.FIL", people);

  TestPlatform platform;
  platform.onFailure = [](const std::string&) {};  // every box is recorded and answered OK
  App app(platform, folder.path());
  shell::ReadOptionsFile(app);
  app.inputD.Touch();
  app.names.Touch();
  Apply(app, RunSettings{});
  app.threads = threads;
  RecordingProgress progress;
  Outcome outcome;
  try {
    c.run(app, platform, progress);
  } catch (const std::exception& e) {
    outcome.failure = e.what();
  }
  for (const auto& box : platform.messages) outcome.boxes.push_back(box.text);
  const std::filesystem::path reports = folder.path() / "REPORTS";
  for (const auto& entry : std::filesystem::directory_iterator(reports))
    outcome.reports.push_back(entry.path().filename().string());
  std::sort(outcome.reports.begin(), outcome.reports.end());
  if (std::filesystem::exists(reports / "LASTPAGE.TXT"))
    outcome.lastPage = ReadFileBytes(reports / "LASTPAGE.TXT");
  outcome.shownPage = app.dataWindow.RichText1.Text();
  outcome.state = EndState(app, platform, progress.calls, folder.path());
  // The folder's name differs from App to App; the boxes that name a file say it.
  const std::string named = folder.path().string();
  for (std::vector<std::string>* texts : {&outcome.boxes, &outcome.state}) {
    for (std::string& text : *texts) {
      for (std::size_t at = text.find(named); at != std::string::npos; at = text.find(named, at))
        text.replace(at, named.size(), "<folder>");
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().extension() == ".csv") outcome.state.push_back(ReadFileBytes(entry.path()));
  }
  return outcome;
}

class RefusedThreadsTest : public ::testing::TestWithParam<Case> {};

// One worker carries the whole run, the page followed and written on the program's
// thread: the end is the same as with every thread, byte for byte.
TEST_P(RefusedThreadsTest, RefusedAfterTheFirstWorkerARunEndsAsWithThreads) {
  const Case& c = GetParam();
  const Outcome threaded = RunOnce(c, {});
  const Outcome alone = RunOnce(c, RefusingAfterWorkers(1));
  EXPECT_EQ(alone.failure, threaded.failure) << c.what;
  EXPECT_EQ(alone.boxes, threaded.boxes) << c.what;
  EXPECT_EQ(alone.reports, threaded.reports) << c.what;
  EXPECT_EQ(alone.lastPage, threaded.lastPage) << c.what << ": LASTPAGE.TXT";
  const std::size_t common = std::min(alone.state.size(), threaded.state.size());
  for (std::size_t k = 0; k < common; ++k) {
    ASSERT_EQ(alone.state[k], threaded.state[k]) << c.what << ": the first difference, entry " << k;
  }
  EXPECT_EQ(alone.state.size(), threaded.state.size()) << c.what;
}

// No thread at all: the run ends through its failure path, which tells the system's
// reason, and the page file is whole (what the Data window shows) or not there, with
// no scratch file beside it.
TEST_P(RefusedThreadsTest, RefusedEveryStartARunEndsThroughItsFailurePath) {
  const Case& c = GetParam();
  const Outcome refused = RunOnce(c, RefusingEveryThread());
  std::string told = refused.failure;
  for (const std::string& box : refused.boxes) told += "\n" + box;
  EXPECT_NE(told.find(std::generic_category().message(EAGAIN)), std::string::npos) << c.what << ": " << told;
  for (const std::string& name : refused.reports) {
    EXPECT_FALSE(name.starts_with("LASTPAGE.TXT") && name != "LASTPAGE.TXT") << c.what << ": " << name;
  }
  if (!refused.lastPage.empty()) EXPECT_EQ(refused.lastPage, refused.shownPage) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Runs, RefusedThreadsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace refused_threads
