// The benchmark program. "--full" adds the full-size cases (All vs All over 256
// people and over names files that fill the report, Best Days and the day search over
// 89 years, names files of 10,000 and 50,000 people) to the small ones that run by
// default.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "BatchOnce.h"
#include "FullOption.h"
#include "common/HeapPolicy.h"

void RegisterFullSizeBenchmarks();
void RegisterFullSizeScanBenchmarks();
void RegisterFullSizeSearchBenchmarks();
void RegisterFullSizeNamesBenchmarks();

int main(int argc, char** argv) {
  // The program's own heap policy, set as its start-up sets it.
  common::SetHeapPolicy();
  if (argc == 2 && std::strncmp(argv[1], kAllVsAllOnceOption, std::strlen(kAllVsAllOnceOption)) == 0) {
    return RunAllVsAllOnce(std::atoi(argv[1] + std::strlen(kAllVsAllOnceOption)));
  }
  if (argc == 2 &&
      std::strncmp(argv[1], kAllVsAllFirstMalformedOnceOption, std::strlen(kAllVsAllFirstMalformedOnceOption)) == 0) {
    return RunAllVsAllFirstMalformedOnce(std::atoi(argv[1] + std::strlen(kAllVsAllFirstMalformedOnceOption)));
  }
  if (argc == 2 && std::strncmp(argv[1], kAllVsAllRepeatedOption, std::strlen(kAllVsAllRepeatedOption)) == 0) {
    return RunAllVsAllRepeated(std::atoi(argv[1] + std::strlen(kAllVsAllRepeatedOption)));
  }
  bool full = false;
  std::vector<char*> args = ArgumentsWithoutFull(argc, argv, full);
  if (full) {
    RegisterFullSizeBenchmarks();
    RegisterFullSizeScanBenchmarks();
    RegisterFullSizeSearchBenchmarks();
    RegisterFullSizeNamesBenchmarks();
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
