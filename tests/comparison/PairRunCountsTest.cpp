// The direct pair runs' counts on 2 and 8 workers, for All vs All and One vs All of
// the names window and of the Parameters window, over people whose dates no loading
// rewrites and whose charts all stand: every compared pair's result comes from the
// workers (a walk that disagrees with the run's loops, or a pool whose results are
// never taken, leaves the pairs to the program's thread with the same output), and
// the workers never run further ahead of the run than the pool's window.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "BatchRunsSupport.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "shell/OptionsFiles.h"

// Named, so that its names stay apart from the other tests' in a unity build.
namespace pair_run_counts_test {
namespace {

using namespace testing_support;
using namespace std::chrono_literals;
using comparison::BatchPath;

enum class Window { Names, Parameters };
enum class Run { AllVsAll, OneVsAll };

struct Case {
  const char* what;
  Window window;
  Run run;
  int people;  // more pairs than the window of 2 or 8 workers holds
};

const Case kCases[] = {
    {"names window, All vs All", Window::Names, Run::AllVsAll, 22},
    {"names window, One vs All", Window::Names, Run::OneVsAll, 100},
    {"Parameters window, All vs All", Window::Parameters, Run::AllVsAll, 22},
    {"Parameters window, One vs All", Window::Parameters, Run::OneVsAll, 100},
};

// People born from 1930 to 1989 at all hours, East and West, North and South, none
// above the polar circle, every date day-first with a four-digit year (date order 0
// reads it as it stands).
struct People {
  explicit People(int count) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int k = 0; k < count; ++k) {
      const bool east = k % 3 == 0;
      const int degrees = (k * 23) % 170;
      char date[24], time[8], longitude[16], latitude[16];
      std::snprintf(date, sizeof date, "%02d %s %d", 1 + (k * 7) % 28, kMonths[k % 12], 1930 + (k * 13) % 60);
      std::snprintf(time, sizeof time, "%d.%02d", 1 + k % 12, (k * 11) % 60);
      std::snprintf(longitude, sizeof longitude, "%s%03d.%02d", east ? "-" : "", degrees, (k * 29) % 60);
      std::snprintf(latitude, sizeof latitude, "%s%02d.%02d", k % 4 == 0 ? "-" : "", 5 + (k * 7) % 55, (k * 17) % 60);
      const std::string zone = std::to_string((east ? -1 : 1) * (degrees / 15));
      texts.push_back({(k % 2 == 0 ? "M P" : "F P") + std::to_string(k), date, time, k % 2 == 0 ? "A" : "P", zone,
                       longitude, latitude});
    }
    for (const auto& t : texts) {
      people.push_back({t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                        t[6].c_str(), ""});
    }
  }
  std::vector<std::vector<std::string>> texts;
  std::vector<Person> people;
};

// Holds the program's thread before its first pair, so that the workers go as far
// ahead as the pool lets them.
class HeadStart : public shell::ProgressSink {
 public:
  void Report(long, long) override {
    if (started_) return;
    started_ = true;
    std::this_thread::sleep_for(300ms);
  }

 private:
  bool started_ = false;
};

// The window of a pool of this many workers over this many pairs: 8 chunks a worker,
// a chunk a sixteenth of a worker's share, from 1 to 64 pairs.
std::size_t PoolWindow(std::size_t pairs, int workers) {
  const std::size_t w = static_cast<std::size_t>(workers);
  return std::clamp<std::size_t>(pairs / (w * 16), 1, 64) * w * 8;
}

class PairRunCountsTest : public ::testing::TestWithParam<std::tuple<Case, int>> {};

TEST_P(PairRunCountsTest, EveryPairComesFromTheWorkersWithinThePoolsWindow) {
  const auto& [c, workers] = GetParam();
  TempFolder folder;
  FillProgramFolder(folder.path());
  const People people(c.people);
  WriteNamesFile(folder.path() / "NAMES.FIL", people.people);
  TestPlatform platform;
  App app(platform, folder.path());
  shell::ReadOptionsFile(app);
  app.inputD.Touch();
  app.names.Touch();
  Apply(app, RunSettings{});
  app.params.Text1.SetText("1");
  if (c.run == Run::OneVsAll) SelectName(app, people.people[0].name);

  HeadStart headStart;
  comparison::PairRunCounts counts;
  const comparison::BatchRunOptions options{BatchPath::Direct, &headStart, workers, &counts};
  if (c.window == Window::Names) {
    (c.run == Run::AllVsAll ? comparison::RunAllVsAll : comparison::RunOneVsAll)(app, options);
  } else {
    (c.run == Run::AllVsAll ? search::RunParamsAllVsAll : search::RunParamsOneVsAll)(app, options);
  }
  EXPECT_TRUE(platform.ScriptDone()) << c.what;

  const std::size_t n = static_cast<std::size_t>(c.people);
  const std::size_t pairs = c.run == Run::AllVsAll ? n * (n - 1) / 2 : n - 1;
  const std::size_t window = PoolWindow(pairs, workers);
  ASSERT_LT(window, pairs) << c.what << ": the fixture's pairs do not fill the window";
  EXPECT_EQ(counts.fromWorkers, static_cast<std::int64_t>(pairs)) << c.what;
  EXPECT_EQ(counts.onProgramThread, 0) << c.what;
  EXPECT_EQ(counts.window, window) << c.what;
  EXPECT_GT(counts.farthestLead, 0u) << c.what;
  EXPECT_LE(counts.farthestLead, window) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Runs, PairRunCountsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(2, 8)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

}  // namespace
}  // namespace pair_run_counts_test
