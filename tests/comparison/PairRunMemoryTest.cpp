// Where a direct pair run keeps what it makes, so that a run repeated in one process
// takes no more memory than the first: each person's first chart in the run's storage
// (given back whole when the run ends, wherever its workers made it), and the lines a
// compared pair leaves in the report and the result list made in the room of the
// lines they replace there, none with room to spare for good.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "BatchRunsSupport.h"
#include "chart/Ephemeris.h"
#include "comparison/PairScorer.h"
#include "comparison/PersonCache.h"
#include "shell/OptionsFiles.h"

// Named, so that its names stay apart from the other tests' in a unity build.
namespace pair_run_memory_test {
namespace {

using namespace testing_support;
using comparison::ChartedPerson;
using comparison::PairScorer;
using comparison::PersonCache;
using comparison::ScoredItem;

// An App over the first roster people, as All vs All of the names window reads it,
// with the run's person cache and the files open.
class PairRunMemoryTest : public ::testing::Test {
 protected:
  PairRunMemoryTest() {
    FillProgramFolder(folder.path());
    WriteNamesFile(folder.path() / "NAMES.FIL", {kRoster[0], kRoster[1], kRoster[3]});
    app = std::make_unique<App>(platform, folder.path());
    shell::ReadOptionsFile(*app);
    app->inputD.Touch();
    app->names.Touch();
    Apply(*app, RunSettings{});
    app->shell.RunMode.BatchMode = 1;
    app->shell.RunMode.BatchFullDetails = 1;
    cache = std::make_unique<PersonCache>(app->people.NameRecords, 0, "P", false, app->chart.CurrentChart);
    cache->KeepRecordsAtStart();
    open = std::make_unique<chart::EphemerisFilesOpen>(app->ephemeris);
  }

  const ChartedPerson& Person(int k) { return cache->FirstChart(k, app->ephemeris); }

  TempFolder folder;
  TestPlatform platform;
  std::unique_ptr<App> app;
  std::unique_ptr<PersonCache> cache;
  std::unique_ptr<chart::EphemerisFilesOpen> open;
};

TEST_F(PairRunMemoryTest, EveryPersonsFirstChartLiesInTheRunsStorage) {
  for (int k = 0; k < 3; ++k) {
    const ChartedPerson& person = Person(k);
    ASSERT_TRUE(person.chart.ok) << k;
    EXPECT_TRUE(cache->Storage().Holds(&person)) << k;
    // The same one whenever it is asked for, from any thread.
    EXPECT_EQ(&Person(k), &person) << k;
    EXPECT_EQ(cache->FirstCharted(k, app->ephemeris).get(), &person) << k;
  }
}

// The room a worker is given for a pair: the old lines it replaces, each with this
// much room beside the size of the pair's new line.
struct RoomCase {
  const char* what;
  int spare;        // the room's capacity less the new line's size
  bool roomIsUsed;  // whether the new lines lie in the room
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.what; }

const RoomCase kRoomCases[] = {
    {"room to spare", 40, true},
    {"room just enough", 0, true},
    {"room a byte short", -1, false},
};

class PairRunRoomTest : public PairRunMemoryTest, public ::testing::WithParamInterface<RoomCase> {};

// A string holding "x" with exactly `capacity` bytes of room.
std::string RoomOf(std::size_t capacity) {
  std::string room(capacity, 'x');
  room.shrink_to_fit();
  room = "x";
  return room;
}

TEST_P(PairRunRoomTest, APairsLinesAreMadeInTheRoomOfTheLinesTheyReplace) {
  const RoomCase& c = GetParam();
  const PairScorer scorer(*app, 0, nullptr);
  const ScoredItem bare = scorer.Score(Person(0), Person(2));
  ASSERT_TRUE(bare.scored.copies.has_value());
  const std::string& text = bare.scored.text;
  const std::string& result = bare.scored.resultLine;
  ASSERT_GT(text.size(), 15u);  // past a string's own small room
  ASSERT_GT(result.size(), 15u);

  const auto roomFor = [&](const std::string& line) {
    return RoomOf(static_cast<std::size_t>(static_cast<int>(line.size()) + c.spare));
  };
  common::LineCopies room{roomFor(text), roomFor(text)};
  std::string resultRoom = roomFor(result);
  const char* pageRoom = room.page.data();
  const char* dataRoom = room.output.data();
  const char* resultRoomAt = resultRoom.data();
  ScoredItem item = scorer.Score(Person(0), Person(2), std::move(room), std::move(resultRoom));

  // The same bytes wherever they lie: the data buffer's copy is the text, the page's
  // and the output line's are copies of it.
  ASSERT_TRUE(item.scored.copies.has_value());
  const common::LineCopies& copies = *item.scored.copies;
  EXPECT_EQ(item.scored.text, text) << c.what;
  EXPECT_EQ(copies.page, text) << c.what;
  EXPECT_EQ(copies.output, text) << c.what;
  EXPECT_EQ(item.scored.resultLine, result) << c.what;
  // The page's and the data buffer's lines and the result list's in the old lines' room.
  EXPECT_EQ(copies.page.data() == pageRoom, c.roomIsUsed) << c.what;
  EXPECT_EQ(item.scored.text.data() == dataRoom, c.roomIsUsed) << c.what;
  EXPECT_EQ(item.scored.resultLine.data() == resultRoomAt, c.roomIsUsed) << c.what;
  if (!c.roomIsUsed) {
    // A line made anew takes its own size, not twice the room it outgrew.
    EXPECT_EQ(copies.page.capacity(), text.size()) << c.what;
    EXPECT_EQ(item.scored.text.capacity(), text.size()) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, PairRunRoomTest, ::testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace pair_run_memory_test
