// The ephemeris under a limit of open files: a file the library could not open is
// named with the system's reason, and a run's pool starts only as many workers as
// the limit lets keep their files open beside the window system's share.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "chart/Ephemeris.h"
#include "chart/EphemerisWorker.h"
#include "chart/SkipReason.h"
#include "common/ChartTypes.h"
#include "common/OpenFileLimit.h"
#include "support/SoftFileLimit.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using common::ChartSet;
using common::EphemerisRequest;

EphemerisRequest March1960() {
  EphemerisRequest request;
  request.EphemerisDay = 14;
  request.EphemerisMonth = 3;
  request.EphemerisYear = 1960;
  request.EphemerisHourUT = 15;
  request.EphemerisMinute = 30;
  request.HouseLongitude = -74.0;
  request.HouseLatitude = 40.72;
  return request;
}

// Runs body in a child process, whose limits the test may lower for real without
// touching its own; what body returns comes back through a pipe.
std::string InChildProcess(const std::function<std::string()>& body) {
  int ends[2];
  if (pipe(ends) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const std::string said = body();
    std::size_t written = 0;
    while (written < said.size()) {
      const ssize_t n = write(ends[1], said.data() + written, said.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    _exit(written == said.size() ? 0 : 1);
  }
  close(ends[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(n));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed";
  return said;
}

// A chart of 14 Mar 1960 with no descriptor left: the planets' and the Moon's files
// are open since the path was handed again, the asteroids' file (Chiron) cannot be
// opened.
// The library says "not found in PATH" of it; the reason names the file that stands in
// the first of its folders and the system's reason, not the files' range.
TEST(EphemerisOpenFilesTest, AFileThatStandsInItsFolderButCannotBeOpenedIsNamedWithTheSystemsReason) {
  struct Case {
    const char* what;
    bool copyInProgramFolder;
  };
  const Case cases[] = {
      {"the system's file", false},
      {"the program folder's copy, which comes first", true},
  };
  const fs::path systemFile = fs::path(chart::kSystemEphemerisFolder) / "seas_18.se1";
  ASSERT_TRUE(fs::exists(systemFile));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder folder;
    if (c.copyInProgramFolder) fs::copy_file(systemFile, folder.path() / "seas_18.se1");
    const fs::path named = c.copyInProgramFolder ? folder.path() / "seas_18.se1" : systemFile;

    const std::string said = InChildProcess([&folder] {
      chart::Ephemeris ephemeris(folder.path());
      ChartSet chart;
      // With descriptors to spare the chart computes (and closes its files after).
      if (!ephemeris.CalcChartPositions(March1960(), chart).ok) return std::string("no chart at all");
      rlimit limit{};
      getrlimit(RLIMIT_NOFILE, &limit);
      limit.rlim_cur = static_cast<rlim_t>(common::OpenDescriptorCount().value_or(16) + 8);
      setrlimit(RLIMIT_NOFILE, &limit);
      const int spare = open("/dev/null", O_RDONLY);
      while (spare >= 0 && dup(spare) >= 0) {
      }
      const chart::EphemerisOutcome outcome = ephemeris.CalcChartPositions(March1960(), chart);
      return std::string(outcome.ok ? "ok" : "failed") + (outcome.outsideFiles ? " outside" : "") + "|" +
             outcome.errorText;
    });
    const std::string reason = "The ephemeris file " + named.string() +
                               " could not be opened: " + std::generic_category().message(EMFILE);
    EXPECT_EQ(said, "failed|" + reason + ".");
    EXPECT_EQ(chart::SkipReason(said.substr(said.find('|') + 1)), reason);
  }
}

// The ephemeris files a thread holds open.
int OpenEphemerisFiles() {
  int files = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(entry.path(), ec).extension() == ".se1") ++files;
  }
  return files;
}

// What a worker's door holds once it has computed a full chart is what the pools
// count a worker at.
TEST(EphemerisOpenFilesTest, AWorkerIsCountedAtTheFilesItsDoorHoldsOpen) {
  int held = 0;
  std::thread([&held] {
    const int before = OpenEphemerisFiles();
    chart::EphemerisWorker worker{fs::path()};
    ChartSet chart;
    ASSERT_TRUE(worker.ephemeris().CalcChartPositions(March1960(), chart).ok);
    held = OpenEphemerisFiles() - before;
  }).join();
  EXPECT_GT(held, 0);
  EXPECT_EQ(chart::DescriptorsPerEphemerisWorker({}), held);
}

// A pool of eight asked for starts as many as fit the soft limit beside the
// descriptors open now and the window system's 16; none fitting, it does not start
// and says the limit is too low. Its results are those of a lone door.
TEST(EphemerisOpenFilesTest, APoolStartsTheWorkersThatFitTheLimitOfOpenFiles) {
  testing_support::TempFolder folder;
  constexpr std::size_t kItems = 24;
  std::vector<double> alone;
  {
    chart::Ephemeris ephemeris(folder.path());
    for (std::size_t d = 0; d < kItems; ++d) {
      EphemerisRequest request = March1960();
      request.EphemerisDay = static_cast<std::int16_t>(1 + d);
      ChartSet chart;
      ASSERT_TRUE(ephemeris.CalcChartPositions(request, chart).ok);
      alone.push_back(chart.Longitudes[common::kMoon]);
    }
  }
  const int perWorker = chart::DescriptorsPerEphemerisWorker({});
  struct Row {
    int room;     // descriptors beyond those open and the window system's share
    int workers;  // 0: the pool does not start
  };
  const Row rows[] = {
      {0, 0},
      {perWorker - 1, 0},
      {perWorker, 1},
      {2 * perWorker + perWorker - 1, 2},
      {8 * perWorker, 8},
      {100 * perWorker, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("room for " + std::to_string(row.room) + " descriptors");
    const std::optional<int> open = common::OpenDescriptorCount();
    ASSERT_TRUE(open);
    const std::uint64_t soft =
        static_cast<std::uint64_t>(*open + common::kWindowSystemDescriptors + row.room);
    std::vector<double> pooled;
    int started = 0;
    std::string refusal;
    {
      testing_support::SoftFileLimit limit(soft);
      try {
        chart::EphemerisWork<double> work(kItems, 8, folder.path(),
                                          [](chart::EphemerisWorker& worker, std::size_t d) {
                                            EphemerisRequest request = March1960();
                                            request.EphemerisDay = static_cast<std::int16_t>(1 + d);
                                            ChartSet chart;
                                            return worker.ephemeris().CalcChartPositions(request, chart).ok
                                                       ? chart.Longitudes[common::kMoon]
                                                       : -1.0;
                                          },
                                          {});
        started = work.Workers();
        for (std::size_t d = 0; d < kItems; ++d) pooled.push_back(work.Take(d));
      } catch (const chart::OpenFileLimitTooLow& e) {
        refusal = e.what();
      }
    }
    EXPECT_EQ(started, row.workers);
    if (row.workers == 0) {
      EXPECT_EQ(refusal, common::OpenFileLimitTooLowMessage(soft));
    } else {
      EXPECT_EQ(refusal, "");
      EXPECT_EQ(pooled, alone);
    }
  }
}

// A pool of no items has nothing to open its files for: its idle worker starts
// whatever the limit.
TEST(EphemerisOpenFilesTest, APoolOfNoItemsStartsUnderAnyLimit) {
  testing_support::TempFolder folder;
  const std::optional<int> open = common::OpenDescriptorCount();
  ASSERT_TRUE(open);
  testing_support::SoftFileLimit limit(static_cast<std::uint64_t>(*open + 4));
  chart::EphemerisWork<int> work(0, 8, folder.path(), [](chart::EphemerisWorker&, std::size_t) { return 0; }, {});
  EXPECT_EQ(work.Workers(), 1);
}

}  // namespace
