// Loading a names file into the names window, as the window's load reads the current
// file: the file read from the disk, its records into NameRecord and their names into
// the sorted list. The people's names repeat and come in no order, as a file that
// grew by hand holds them. Beside the time ("run_seconds", its share of the 0.5 s
// goal) stands the bare cost of the same reading without the window: the file read,
// its fields split and the names sorted once ("bare_seconds", the best of three;
// "ratio_to_bare"); the time over n log2 n ("ns_per_n_log_n") stays flat from size
// to size when the load grows as n log n and rises with n when it grows as n².

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "RunFigures.h"
#include "app/App.h"
#include "common/FieldReader.h"
#include "common/TextFile.h"
#include "people/NamesWindow.h"
#include "ui/ListBox.h"
#include "ui/ScriptedPlatform.h"

namespace {

// n people whose names are drawn from a few given and family names, so that many
// repeat, some in other letter cases, with the sex letter first.
void WriteShuffledPeople(const std::filesystem::path& file, int people) {
  static const char* const kGiven[] = {"Anna", "Ben",  "Clara", "David", "Eva",  "Frank", "Greta", "Hugo",
                                       "Ida",  "Jon",  "Karla", "Leo",   "Mia",  "Nils",  "Olga",  "Paul",
                                       "Rosa", "Sven", "Tina",  "Uwe",   "Vera", "Wim",   "Xenia", "Yann"};
  static const char* const kFamily[] = {"Adler", "Berg",  "Christ", "Dorn",  "Eck",   "Falk",  "Graf",
                                        "Horn",  "Imhof", "Jung",   "Kurz",  "Lang",  "Moser", "Noll",
                                        "Ott",   "Pohl",  "Quast",  "Roth",  "Stein", "Thal",  "Ulm",
                                        "Vogt",  "Wolf",  "Zeh",    "Brand", "Kranz", "Lorenz"};
  std::mt19937 random(7);
  std::ofstream out(file, std::ios::binary);
  for (int k = 0; k < people; ++k) {
    std::string family = kFamily[random() % std::size(kFamily)];
    if (random() % 16 == 0) {
      for (char& c : family) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    char line[160];
    std::snprintf(line, sizeof line, "%c %s %s %u,%02u Mar %u,9.05,P,5,74.00,40.43,\r\n",
                  random() % 2 ? 'M' : 'F', kGiven[random() % std::size(kGiven)], family.c_str(),
                  static_cast<unsigned>(random() % 50), static_cast<unsigned>(1 + random() % 28),
                  static_cast<unsigned>(1900 + random() % 100));
    out << line;
  }
}

// The file read, its fields split into records and its names sorted once, as a list
// sorts them: the reading's own cost, without the window.
double BareSeconds(const std::filesystem::path& file) {
  auto start = std::chrono::steady_clock::now();
  std::optional<std::string> text = common::ReadWholeFile(file);
  std::vector<std::vector<std::string>> records;
  common::FieldReader reader(text.value_or(""));
  while (!reader.RestIsBlank()) {
    std::vector<std::string> fields;
    for (int i = 0; i < 8; ++i) {
      std::optional<std::string> field = reader.Next();
      if (!field) break;
      fields.push_back(std::move(*field));
    }
    if (fields.size() < 8) break;
    records.push_back(std::move(fields));
  }
  std::vector<std::string> names;
  names.reserve(records.size());
  for (const auto& r : records) names.push_back(r[0]);
  std::stable_sort(names.begin(), names.end(), ui::ListTextLess);
  benchmark::DoNotOptimize(names.data());
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return seconds.count();
}

void BM_NamesFileLoad(benchmark::State& state) {
  const int people = static_cast<int>(state.range(0));
  BenchFolder folder("kouplera-bench-names-");
  WriteShuffledPeople(folder.path() / "NAMES.FIL", people);
  ui::ScriptedPlatform platform;
  std::vector<std::string> failures;
  platform.onFailure = [&failures](const std::string& what) { failures.push_back(what); };
  App app(platform, folder.path());
  app.names.Touch();
  double seconds = 0;
  for (auto _ : state) {
    app.names.Unload();
    seconds += TimeCall([&] { app.names.Touch(); }).wall;
  }
  if (!failures.empty() || app.people.NameRecords.Count() != people ||
      app.names.NamesOnFile.ListCount() != people) {
    for (const std::string& f : failures) std::fprintf(stderr, "%s\n", f.c_str());
    state.SkipWithError("the names file was not listed whole");
    return;
  }
  constexpr double kGoalSeconds = 0.5;
  const double perLoad = seconds / static_cast<double>(state.iterations());
  double bare = BareSeconds(folder.path() / "NAMES.FIL");
  for (int k = 0; k < 2; ++k) bare = std::min(bare, BareSeconds(folder.path() / "NAMES.FIL"));
  state.counters["records"] = people;
  state.counters["run_seconds"] = perLoad;
  state.counters["ratio_to_goal"] = perLoad / kGoalSeconds;
  state.counters["bare_seconds"] = bare;
  state.counters["ratio_to_bare"] = perLoad / bare;
  state.counters["ns_per_n_log_n"] = perLoad * 1e9 / (people * std::log2(static_cast<double>(people)));
}

}  // namespace

// A small file by default (the CI run); RegisterFullSizeNamesBenchmarks adds the
// large ones (the --full switch of the benchmark program).
BENCHMARK(BM_NamesFileLoad)->Arg(1000)->Unit(benchmark::kMillisecond);

void RegisterFullSizeNamesBenchmarks() {
  benchmark::RegisterBenchmark("BM_NamesFileLoad", BM_NamesFileLoad)
      ->Arg(10000)
      ->Arg(50000)
      ->Unit(benchmark::kMillisecond);
}
