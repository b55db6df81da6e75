// The long runs on workers under a low limit of open files: every one of them starts
// its workers through the one pool that counts the descriptors, so that none starts
// when not even one worker fits, and a run whose workers were capped ends as the
// uncapped run, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartDriver.h"
#include "chart/EphemerisWorker.h"
#include "common/OpenFileLimit.h"
#include "comparison/BatchRunsSupport.h"
#include "cosmodynes/Scans.h"
#include "people/NamesWindow.h"
#include "search/DayListRuns.h"
#include "search/ParamsRuns.h"
#include "shell/OptionsFiles.h"
#include "shell/SmallWindows.h"
#include "app/RunApp.h"
#include "support/EndState.h"
#include "support/InputFixture.h"
#include "support/SoftFileLimit.h"

namespace open_file_limit_runs_test {
namespace {

using namespace testing_support;

// People born 1950 to 1989 whom every run computes.
const std::vector<Person> kPeople =
    RosterPeople({"F Leonie Marchetti", "M Paul Okafor", "F Ana Souza", "M Omar Haddad", "F Chloe Garnier",
                  "M Diego Alvarez", "F Nora Quinn", "M Ivan Petrov", "F Grace Hill", "M Ken Adler"});

struct RunCase {
  const char* what;
  std::vector<const char*> answers;  // the input boxes' answers the run asks for
  std::function<void(App&)> run;
  const char* selected = nullptr;  // the names list's row selected before the run
};

const RunCase kRuns[] = {
    {"All vs All", {}, [](App& app) { comparison::RunAllVsAll(app); }},
    {"One vs All", {}, [](App& app) { comparison::RunOneVsAll(app); }, "M Omar Haddad"},
    {"the Parameters window's All vs All", {}, [](App& app) { search::RunParamsAllVsAll(app); }},
    {"Best Days", {"0.25"}, [](App& app) { cosmodynes::RunBestDays(app); }},
    {"the cosmodynes of every minute of a day", {}, [](App& app) { cosmodynes::RunMinuteCosmodynes(app); }},
    {"the Parameters window's Search", {"2024", "0.1"}, [](App& app) { search::RunParamsSearch(app); }},
    {"Best Days for You", {"2024", "0.1"}, [](App& app) { search::RunBestDaysForYou(app); }},
    {"the graph of a day list", {"2024", "0.1"}, [](App& app) { search::RunGraphRun(app, false); }},
    {"the graph of the quick scores", {"2024", "0.1"}, [](App& app) { search::RunGraphRun(app, true); }},
};

// What a user has before a run: a chart computed, its report in the buffers and on
// the Data window, and the names window and both input windows shown again.
void ComputeAChartFirst(App& app) {
  chart::HideInputAndCompute(app);
  app.names.Show();
  app.inputD.Show();
  app.inputD1.Show();
}

// The first entry in which two end states differ, both sides shown; empty when none.
std::string FirstDifference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  const std::size_t common = std::min(before.size(), after.size());
  for (std::size_t k = 0; k < common; ++k) {
    if (after[k] != before[k]) {
      return "entry " + std::to_string(k) + ": before \"" + before[k] + "\", after \"" + after[k] + "\"";
    }
  }
  if (after.size() != before.size()) {
    return std::to_string(before.size()) + " entries before, " + std::to_string(after.size()) + " after";
  }
  return "";
}

// The box of a run that does not start under a soft limit of `soft` open files.
std::string TooFewFilesBox(std::uint64_t soft) {
  return "The limit of open files (" + std::to_string(soft) +
         ") is too low for this run. Raise the limit and start the run again.";
}

// With the descriptors open now and the window system's share above the soft limit,
// no run starts: one box says the limit is too low (the scans and the day runs end
// through the front end's dispatch, which shows the failure's text in the box, as
// this test does), no item is computed, and the whole end state (the buffers, the
// page file, the windows, the charts, the flags, the pointer) is as it was before the
// run, byte for byte, but for that box.
TEST(OpenFileLimitRunsTest, NoRunOnWorkersStartsWhenNotOneWorkerFits) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.what);
    RunApp r(kPeople);
    ComputeAChartFirst(*r.app);
    if (c.selected != nullptr) SelectName(*r.app, c.selected);
    ASSERT_TRUE(r.platform.messages.empty());
    const std::vector<std::string> before = EndState(*r.app, r.platform, {}, r.folder.path());
    for (const char* answer : c.answers) r.platform.ExpectInput(answer);
    const std::uint64_t soft = static_cast<std::uint64_t>(common::OpenDescriptorCount().value_or(0) + 10);
    const std::string message = TooFewFilesBox(soft);
    EXPECT_EQ(message, common::OpenFileLimitTooLowMessage(soft));
    r.platform.ExpectMessage(message);
    {
      SoftFileLimit limit(soft);
      try {
        c.run(*r.app);
      } catch (const std::exception& failure) {
        ui::ShowMessage(r.platform, failure.what(), ui::MsgIcon::Critical, "Error!");
      }
    }
    EXPECT_TRUE(r.platform.ScriptDone());
    EXPECT_EQ(r.platform.messages.size(), 1u);
    if (!r.platform.messages.empty()) {
      EXPECT_EQ(r.platform.messages[0].text, message);
      EXPECT_EQ(r.platform.messages[0].title, "Error!");
      EXPECT_EQ(r.platform.messages[0].icon, ui::MsgIcon::Critical);
    }
    EXPECT_EQ(r.app->comparison.Totals.BatchPairCount, 0);
    EXPECT_EQ(r.app->comparison.Results.ResultLineCount, 0);
    EXPECT_EQ(r.app->shell.RunMode.BatchMode, 0);
    EXPECT_FALSE(r.app->progressWindow.IsShown());
    EXPECT_EQ(r.platform.CurrentPointer(), ui::Pointer::Default);
    // The one box aside, nothing differs.
    r.platform.messages.clear();
    const std::vector<std::string> after = EndState(*r.app, r.platform, {}, r.folder.path());
    EXPECT_EQ(FirstDifference(before, after), "");
  }
}

struct PairRunEnd {
  std::vector<std::string> state;
  comparison::PairRunCounts counts;
};

// All vs All on eight workers asked for, with the soft limit leaving room for about
// `workers` workers' files beside the descriptors open and the window system's share
// (no limit set: as the process has it).
PairRunEnd AllVsAllOnEight(std::optional<int> roomForWorkers) {
  RunApp r(kPeople);
  RecordingProgress progress;
  PairRunEnd end;
  {
    std::optional<SoftFileLimit> limit;
    if (roomForWorkers) {
      const int open = common::OpenDescriptorCount().value_or(0);
      limit.emplace(static_cast<std::uint64_t>(open + common::kWindowSystemDescriptors +
                                               *roomForWorkers * chart::DescriptorsPerEphemerisWorker({})));
    }
    comparison::RunAllVsAll(*r.app, {comparison::BatchPath::Direct, &progress, 8, &end.counts});
  }
  EXPECT_TRUE(r.platform.ScriptDone());
  end.state = EndState(*r.app, r.platform, progress.calls, r.folder.path());
  return end;
}

TEST(OpenFileLimitRunsTest, ARunWhoseWorkersWereCappedEndsAsTheUncappedRunByteForByte) {
  const PairRunEnd uncapped = AllVsAllOnEight(std::nullopt);
  const PairRunEnd capped = AllVsAllOnEight(2);
  EXPECT_EQ(uncapped.counts.workers, 8);
  EXPECT_GE(capped.counts.workers, 1);
  EXPECT_LT(capped.counts.workers, 8);
  EXPECT_EQ(capped.counts.fromWorkers, uncapped.counts.fromWorkers);
  EXPECT_EQ(uncapped.counts.fromWorkers, 45);
  const std::size_t common = std::min(capped.state.size(), uncapped.state.size());
  for (std::size_t k = 0; k < common; ++k) {
    ASSERT_EQ(capped.state[k], uncapped.state[k]) << "the first difference, entry " << k;
  }
  ASSERT_EQ(capped.state.size(), uncapped.state.size());
}

}  // namespace
}  // namespace open_file_limit_runs_test
