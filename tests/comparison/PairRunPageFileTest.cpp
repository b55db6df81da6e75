// The page file REPORTS/LASTPAGE.TXT that a pair run leaves, however the run ends:
// after its last pair, at the report's limit, at a record whose date cannot be read,
// with pairs the chart checks refuse, and when the program is killed in the middle of
// a run. The file is always whole: the page the Data window shows when the run showed
// its page, else the file that stood there before; never a part of a page, and never
// written in place.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "BatchRunsSupport.h"
#include "common/TextFile.h"
#include "people/InputWindows.h"
#include "search/ParamsRuns.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "shell/ReportOutput.h"
#include "support/SaveSteps.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using comparison::BatchPath;

// The names of the files in a folder, sorted.
std::vector<std::string> ReportFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Whether two texts are the same, told by the first line where they part (the pages
// at the limit are too long to be shown whole).
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto parting = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
  const std::size_t at = static_cast<std::size_t>(parting - actual.begin());
  const std::size_t line = static_cast<std::size_t>(std::count(actual.begin(), parting, '\n')) + 1;
  const std::size_t lineEnd = at == 0 ? std::string::npos : actual.rfind('\n', at - 1);
  const std::size_t from = lineEnd == std::string::npos ? 0 : lineEnd + 1;
  auto lineAt = [from](const std::string& text) {
    return text.substr(from, std::min<std::size_t>(text.find('\n', from) - from, 160));
  };
  return ::testing::AssertionFailure()
         << actual.size() << " bytes against " << expected.size() << ", parting in line " << line << ":\n  \""
         << lineAt(actual) << "\"\nagainst\n  \"" << lineAt(expected) << "\"";
}

// The page a run shows: the page buffer's lines and its spare entry, each ended by CR LF.
std::string PageBufferText(const App& app) {
  const common::ReportBuffer& report = app.shell.Report;
  return common::JoinCrLf(report.PageLines.begin(), report.PageLines.begin() + report.PageLineCount + 1);
}

// Every step of the saves made while it lives, and the page file's bytes as each
// rename over it left them: the pages as the disk held them one after the other.
class PageWrites {
 public:
  explicit PageWrites(fs::path pageFile) : pageFile_(std::move(pageFile)) {}
  PageWrites(const PageWrites&) = delete;
  PageWrites& operator=(const PageWrites&) = delete;

  const std::vector<std::string>& pages() const { return pages_; }

  // Whether the page file was only ever replaced whole: never created or written
  // under its own name, and every rename over it made from a file that was created
  // and written in full before.
  ::testing::AssertionResult OnlyReplacedWhole() const {
    for (std::size_t k = 0; k < calls_.size(); ++k) {
      const common::SaveCall& call = calls_[k];
      if (call.step != common::SaveStep::Rename && call.path == pageFile_) {
        return ::testing::AssertionFailure() << "the page file was written in place:\n"
                                             << DescribeCalls(calls_);
      }
      if (call.step != common::SaveStep::Rename || call.to != pageFile_) continue;
      bool created = false, written = false;
      for (std::size_t before = 0; before < k; ++before) {
        if (calls_[before].path != call.path) continue;
        created = created || calls_[before].step == common::SaveStep::Create;
        written = written || (created && calls_[before].step == common::SaveStep::Write);
      }
      if (!created || !written) {
        return ::testing::AssertionFailure()
               << "a file renamed over the page file was not written in full first:\n"
               << DescribeCalls(calls_);
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  fs::path pageFile_;
  std::vector<common::SaveCall> calls_;
  std::vector<std::string> pages_;
  // Last: installed when the rest stands.
  const common::SaveWatch watch_{[this](const common::SaveCall& call) {
    calls_.push_back(call);
    if (call.step == common::SaveStep::Rename && call.to == pageFile_) pages_.push_back(ReadFileBytes(pageFile_));
  }};
};

// ---- The endings of a run ------------------------------------------------------------

enum class RunKind { AllVsAll, OneVsAll, SearchAllVsAll };
enum class PageFileEnding { AfterTheLastPair, AtALimit, AtAnUnreadableRecord, WithRefusedPairs };

struct PageFileCase {
  const char* what;
  RunKind run;
  PageFileEnding ending;
};

const PageFileCase kPageFileEndings[] = {
    {"All vs All after the last pair", RunKind::AllVsAll, PageFileEnding::AfterTheLastPair},
    {"All vs All at the report limit", RunKind::AllVsAll, PageFileEnding::AtALimit},
    {"All vs All at an unreadable record", RunKind::AllVsAll, PageFileEnding::AtAnUnreadableRecord},
    {"All vs All with refused pairs", RunKind::AllVsAll, PageFileEnding::WithRefusedPairs},
    {"One vs All after the last pair", RunKind::OneVsAll, PageFileEnding::AfterTheLastPair},
    {"One vs All at the report limit", RunKind::OneVsAll, PageFileEnding::AtALimit},
    {"One vs All at an unreadable record", RunKind::OneVsAll, PageFileEnding::AtAnUnreadableRecord},
    {"One vs All with refused pairs", RunKind::OneVsAll, PageFileEnding::WithRefusedPairs},
    {"Parameters All vs All after the last pair", RunKind::SearchAllVsAll, PageFileEnding::AfterTheLastPair},
    {"Parameters All vs All at the result list limit", RunKind::SearchAllVsAll, PageFileEnding::AtALimit},
    {"Parameters All vs All at an unreadable record", RunKind::SearchAllVsAll,
     PageFileEnding::AtAnUnreadableRecord},
    {"Parameters All vs All with refused pairs", RunKind::SearchAllVsAll, PageFileEnding::WithRefusedPairs},
};

// People whose every pair computes; One vs All starts from the first of them.
const std::vector<Person> kFewPeople = RosterPeople({"F Chloe Garnier", "M Arthur Penwell", "F Mabel Quist",
                                                     "M Tomas Reyna", "M Kenji Hayasaka", "F Amara Nwosu"});

class PairRunPageFileTest : public AppTest,
                            public ::testing::WithParamInterface<std::tuple<PageFileCase, int>> {
 protected:
  fs::path PageFile() const { return folder.path() / "REPORTS" / "LASTPAGE.TXT"; }

  // A page shown before the run: the Data window and the page file hold it.
  std::string ShowPageBefore() {
    shell::StartNewPage(*app);
    shell::AppendReportLine(*app, "  the page shown before the run");
    shell::ShowOutputPage(*app);
    return ReadFileBytes(PageFile());
  }
};

TEST_P(PairRunPageFileTest, ThePageFileIsThePageShownOrElseTheOldFileWhole) {
  const auto& [c, workers] = GetParam();
  const bool limit = c.ending == PageFileEnding::AtALimit;
  // One vs All fills the report with one line of its own and one of the sorted list
  // for each pair, All vs All with its line for each ordered pair; a search over the
  // ordered pairs fills the result list.
  Crowd crowd(limit ? (c.run == RunKind::OneVsAll ? 16400 : 182) : 0);
  std::vector<Person> people = limit ? crowd.people() : kFewPeople;
  if (c.ending == PageFileEnding::AtAnUnreadableRecord) people.insert(people.begin() + 3, kBadDate);
  if (c.ending == PageFileEnding::WithRefusedPairs)
    people.insert(people.begin() + 3, {kLeftOutDay, kBeyondThePole});
  WriteNamesFile(folder.path() / "NAMES.FIL", people);
  shell::ReadOptionsFile(*app);
  app->inputD.Touch();
  app->names.Unload();
  app->names.Touch();
  RunSettings settings;
  settings.orderedPairs = limit && c.run != RunKind::OneVsAll ? 1 : 0;
  settings.years = "999";
  Apply(*app, settings);
  if (c.run == RunKind::SearchAllVsAll) {
    app->params.Text1.SetText("0");
    // Ordered pairs without the sorted list: the limit is reached with its entries.
    if (limit) app->shell.OptionValues.Set(Slot::AllVsAllOrderedPairs, 1);
  }
  SelectName(*app, people.front().name);

  const std::string before = ShowPageBefore();
  ASSERT_EQ(before, "  the page shown before the run\r\n\r\n\r\n");
  ASSERT_EQ(app->dataWindow.RichText1.Text(), before);
  if (c.ending == PageFileEnding::AtALimit || c.ending == PageFileEnding::AtAnUnreadableRecord)
    platform.ExpectMessage();

  PageWrites writes(PageFile());
  const comparison::BatchRunOptions options{BatchPath::Direct, nullptr, workers};
  switch (c.run) {
    case RunKind::AllVsAll:
      comparison::RunAllVsAll(*app, options);
      break;
    case RunKind::OneVsAll:
      comparison::RunOneVsAll(*app, options);
      break;
    case RunKind::SearchAllVsAll:
      search::RunParamsAllVsAll(*app, options);
      break;
  }
  ASSERT_TRUE(platform.ScriptDone());

  // The run ended the way the case makes it end.
  const std::string page = PageBufferText(*app);
  switch (c.ending) {
    case PageFileEnding::AfterTheLastPair:
      EXPECT_EQ(page.find("skipped"), std::string::npos) << page;
      break;
    case PageFileEnding::AtALimit:
      EXPECT_TRUE(platform.messages.back().text.starts_with("The report is full: "))
          << platform.messages.back().text;
      EXPECT_NE(page.find("\r\n  The report is full: "), std::string::npos);
      // The names window's runs stop where the report is full, a search with its
      // few printed pairs where the result list is.
      EXPECT_TRUE(app->shell.Report.PageLineCount > common::kMaxReportLines - 400 ||
                  app->comparison.Results.ResultLineCount == comparison::kMaxResultLines)
          << app->shell.Report.PageLineCount << " page lines";
      break;
    case PageFileEnding::AtAnUnreadableRecord:
      EXPECT_NE(platform.messages.back().text.find("\r\nRecord 4 of NAMES.FIL: M Bad Date,"),
                std::string::npos)
          << platform.messages.back().text;
      break;
    case PageFileEnding::WithRefusedPairs:
      EXPECT_NE(page.find(" skipped; the first: "), std::string::npos) << page;
      break;
  }

  const std::string file = ReadFileBytes(PageFile());
  EXPECT_EQ(ReportFiles(folder.path() / "REPORTS"), std::vector<std::string>{"LASTPAGE.TXT"})
      << "no scratch file is left";
  EXPECT_TRUE(writes.OnlyReplacedWhole());
  EXPECT_TRUE(SameText(file, app->dataWindow.RichText1.Text()))
      << "the page file is what the Data window shows";
  if (c.ending == PageFileEnding::AtAnUnreadableRecord) {
    // The run ends in its error box without showing its page: the page shown before stays.
    EXPECT_TRUE(SameText(file, before));
    EXPECT_TRUE(writes.pages().empty());
    return;
  }
  EXPECT_TRUE(SameText(file, page)) << "the page file is the page buffer";
  EXPECT_TRUE(app->dataWindow.IsShown());
  ASSERT_FALSE(writes.pages().empty());
  EXPECT_TRUE(SameText(writes.pages().back(), file)) << "the last page written";
  // Each page the run wrote is a whole page of the run: it begins as the last one
  // and ends with the page's blank line and its spare entry.
  const std::string head = file.substr(0, file.find("\r\n", 2) + 2);
  for (const std::string& written : writes.pages()) {
    EXPECT_TRUE(written.starts_with(head)) << written.substr(0, 200);
    EXPECT_TRUE(written.ends_with("\r\n\r\n\r\n"))
        << written.substr(written.size() - std::min<size_t>(200, written.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, PairRunPageFileTest,
                         ::testing::Combine(::testing::ValuesIn(kPageFileEndings), ::testing::Values(1, 4)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

// ---- A run killed in its middle ------------------------------------------------------

enum class KillPoint { AmongThePairs, PageScratchCreated, PageScratchWritten };

struct KillCase {
  const char* what;
  KillPoint point;
};

const KillCase kKills[] = {
    {"among the pairs", KillPoint::AmongThePairs},
    {"with the scratch file of the page created", KillPoint::PageScratchCreated},
    {"with the scratch file of the page written", KillPoint::PageScratchWritten},
};

constexpr int kKilledRunPeople = 120;  // 7,140 pairs
constexpr long kStopAtPair = 3000;

// Tells the parent through fd that the run stands at its kill point, then waits there
// to be killed.
[[noreturn]] void StandStill(int fd) {
  const char reached = 'K';
  (void)!::write(fd, &reached, 1);
  for (;;) ::pause();
}

class StopAtPair : public shell::ProgressSink {
 public:
  explicit StopAtPair(int fd) : fd_(fd) {}
  void Report(long done, long) override {
    if (done >= kStopAtPair) StandStill(fd_);
  }

 private:
  int fd_;
};

// The child's part: All vs All over the crowd on the program folder, standing still
// at the kill point. It writes 'E' when the run ended without reaching the point.
[[noreturn]] void RunUntilKilled(const fs::path& programFolder, KillPoint point, int workers, int fd) {
  try {
    const fs::path pageFile = programFolder / "REPORTS" / "LASTPAGE.TXT";
    ui::ScriptedPlatform platform;
    App app(platform, programFolder);
    app.inputD.Touch();
    app.names.Touch();
    StopAtPair stop(fd);
    std::optional<common::SaveWatch> watch;
    if (point != KillPoint::AmongThePairs) {
      const common::SaveStep step =
          point == KillPoint::PageScratchCreated ? common::SaveStep::Create : common::SaveStep::Write;
      watch.emplace([step, pageFile, fd](const common::SaveCall& call) {
        if (call.step == step && call.path.parent_path() == pageFile.parent_path() &&
            call.path.filename().string().starts_with("LASTPAGE.TXT") && call.path != pageFile) {
          StandStill(fd);
        }
      });
    }
    comparison::RunAllVsAll(
        app, {BatchPath::Direct, point == KillPoint::AmongThePairs ? &stop : nullptr, workers});
  } catch (...) {
  }
  const char ended = 'E';
  (void)!::write(fd, &ended, 1);
  ::_exit(0);
}

class KilledPairRunTest : public ::testing::TestWithParam<std::tuple<KillCase, int>> {};

TEST_P(KilledPairRunTest, LeavesTheOldPageFileWholeAndNoScratchFileTakenForIt) {
  const auto& [c, workers] = GetParam();
  TempFolder folder;
  FillProgramFolder(folder.path());
  Crowd crowd(kKilledRunPeople);
  WriteNamesFile(folder.path() / "NAMES.FIL", crowd.people());
  const fs::path reports = folder.path() / "REPORTS";
  const fs::path pageFile = reports / "LASTPAGE.TXT";
  const std::string old = "  the page that stood there before\r\n\r\n\r\n";
  {
    std::ofstream out(pageFile, std::ios::binary);
    out << old;
  }

  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ends[0]);
    RunUntilKilled(folder.path(), c.point, workers, ends[1]);
  }
  ::close(ends[1]);
  pollfd ready{ends[0], POLLIN, 0};
  char said = 0;
  const bool told = ::poll(&ready, 1, 60000) == 1 && ::read(ends[0], &said, 1) == 1;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ends[0]);
  ASSERT_TRUE(told) << "the child told nothing";
  ASSERT_EQ(said, 'K') << "the run ended before its kill point";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  EXPECT_TRUE(SameText(ReadFileBytes(pageFile), old)) << "the old page file stands whole";
  std::vector<std::string> files = ReportFiles(reports);
  std::erase(files, "LASTPAGE.TXT");
  if (c.point == KillPoint::AmongThePairs) {
    // A long page is written to its scratch file as it grows: the kill may leave that
    // file, holding the first lines of the page, never the page file's name.
    ASSERT_LE(files.size(), 1u);
    if (!files.empty()) {
      EXPECT_TRUE(files.front().starts_with("LASTPAGE.TXT.") && files.front().ends_with(".tmp")) << files.front();
      const std::string scratch = ReadFileBytes(reports / files.front());
      const std::string start = "\r\n" + std::string(comparison::kAllVsAllHeader) + "\r\n";
      EXPECT_TRUE(scratch.empty() || scratch.starts_with(start) || start.starts_with(scratch)) << scratch.substr(0, 200);
    }
  } else {
    // The kill left the page's scratch file beside the page file, under a name of its own.
    ASSERT_EQ(files.size(), 1u);
    const std::string scratch = ReadFileBytes(reports / files.front());
    if (c.point == KillPoint::PageScratchWritten) {
      EXPECT_TRUE(scratch.starts_with("\r\n" + std::string(comparison::kAllVsAllHeader) + "\r\n"))
          << scratch.substr(0, 200);
    }
  }

  // The program started again does not take the scratch file for the page file, and
  // the next page shown replaces the page file whole beside it.
  const std::vector<std::string> left = ReportFiles(reports);
  TestPlatform platform;
  App app(platform, folder.path());
  app.dataWindow.Touch();
  EXPECT_TRUE(SameText(ReadFileBytes(pageFile), old));
  shell::StartNewPage(app);
  shell::AppendReportLine(app, "  the next page");
  shell::ShowOutputPage(app);
  EXPECT_EQ(ReadFileBytes(pageFile), "  the next page\r\n\r\n\r\n");
  EXPECT_EQ(ReportFiles(reports), left);
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledPairRunTest,
                         ::testing::Combine(::testing::ValuesIn(kKills), ::testing::Values(1, 4)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).what) + "On" +
                                  std::to_string(std::get<1>(info.param)) + "Workers";
                         });

}  // namespace
