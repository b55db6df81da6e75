#include "chart/EphemerisWorker.h"

#include <optional>
#include <system_error>
#include <thread>

#include "common/OpenFileLimit.h"

namespace chart {

namespace {

// What a worker opens when its count cannot be taken: the planets', the Moon's and
// the asteroids' file.
constexpr int kFilesOfAChart = 3;

// A worker's door on a fresh thread (the library keeps its files per thread), one
// full chart computed with the files kept open, the descriptors counted before and
// after. The system's folder alone: the count is the library's, whichever folder
// holds the files.
int CountDescriptorsOfOneWorker(const common::ThreadStarter& startThread) {
  int counted = 0;
  try {
    common::StartThread(startThread, common::ThreadKind::DescriptorProbe, [&counted] {
      const std::optional<int> before = common::OpenDescriptorCount();
      EphemerisWorker worker{std::filesystem::path()};
      common::EphemerisRequest noon;
      noon.EphemerisDay = 1;
      noon.EphemerisMonth = 1;
      noon.EphemerisYear = 2000;
      noon.EphemerisHourUT = 12;
      common::ChartSet chart;
      const bool computed = worker.ephemeris().CalcChartPositions(noon, chart).ok;
      const std::optional<int> after = common::OpenDescriptorCount();
      if (computed && before && after) counted = *after - *before;
    }).join();
  } catch (const std::system_error&) {
    // No thread to count on: the run's own pool will meet the same refusal.
  }
  return counted > 0 ? counted : kFilesOfAChart;
}

}  // namespace

int DescriptorsPerEphemerisWorker(const common::ThreadStarter& startThread) {
  return CountDescriptorsOfOneWorker(startThread);
}

int EphemerisWorkerCount(std::size_t items, int requestedWorkers, const common::ThreadStarter& startThread) {
  const int wanted = common::WorkerCount(items, requestedWorkers);
  if (items == 0) return wanted;
  const std::optional<std::uint64_t> softLimit = common::SoftOpenFileLimit();
  const std::optional<int> open = common::OpenDescriptorCount();
  if (!softLimit || !open) return wanted;
  // Without room for a single descriptor beside the window system's share no worker
  // fits, and the count of a worker's files is not taken while descriptors are short.
  int workers = common::WorkersWithinOpenFileLimit(*softLimit, *open, 1, wanted);
  if (workers > 0) {
    workers = common::WorkersWithinOpenFileLimit(*softLimit, *open, DescriptorsPerEphemerisWorker(startThread), wanted);
  }
  if (workers == 0) throw OpenFileLimitTooLow(common::OpenFileLimitTooLowMessage(*softLimit));
  return workers;
}

void CheckOneEphemerisWorkerFits(const common::ThreadStarter& startThread) {
  EphemerisWorkerCount(1, 1, startThread);
}

}  // namespace chart
