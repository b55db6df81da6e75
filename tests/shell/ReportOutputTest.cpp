// The report buffers: both buffers at once, their 32,767-line limits and the
// message for refused lines, and showing a page in the Data window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "people/NamesWindow.h"
#include "shell/DataWindow.h"
#include "shell/MainWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "support/SmallFileSystem.h"
#include "support/TestSupport.h"

namespace {

using testing_support::AppTest;
using testing_support::ReadFileBytes;

// Fills a buffer's count to the limit without going through the appends.
void FillTo(std::vector<std::string>& lines, std::int16_t& count, std::int16_t n) {
  // A buffer holds one entry more than its count, the empty spare at the end, so n lines need n +
  // 1 entries. Without the spare, the tests that look at the entry after the last line would read
  // past the end.
  lines.assign(static_cast<size_t>(n) + 1, "x");
  lines.back().clear();
  count = n;
}

// Adds short ways to the app's report buffers and to the file that ShowOutputPage writes; the
// tests read the buffers' counts and lines directly.
class ReportOutputTest : public AppTest {
 protected:
  common::ReportBuffer& report() { return app->shell.Report; }
  void Append(const std::string& line) {
    // AppendOutputLine has no text parameter: it takes the line from OutputLine, which therefore
    // has to be set first.
    report().OutputLine = line;
    shell::AppendOutputLine(*app);
  }
  std::filesystem::path PageFile() const { return folder.path() / "REPORTS" / "LASTPAGE.TXT"; }
};

TEST_F(ReportOutputTest, LinesGoUnchangedToBothBuffersEachWithASpareEntry) {
  Append("   leading blanks");
  shell::AppendBlankLine(*app);
  Append(std::string(5000, 'w'));
  EXPECT_EQ(report().DataLineCount, 3);
  EXPECT_EQ(report().PageLineCount, 3);
  // Three lines and the spare entry.
  ASSERT_EQ(report().DataLines.size(), 4u);
  EXPECT_EQ(report().DataLines[0], "   leading blanks");
  EXPECT_EQ(report().DataLines[1], "");
  EXPECT_EQ(report().DataLines[2].size(), 5000u);
  EXPECT_EQ(report().DataLines[3], "");
  EXPECT_EQ(report().PageLines, report().DataLines);
  EXPECT_EQ(report().OutputLine, std::string(5000, 'w')) << "appending leaves the line as it was";

  shell::StartNewPage(*app);
  EXPECT_EQ(report().PageLineCount, 0);
  // After a new page the buffer has two empty entries while its count is 0. The count, not the
  // size of the vector, tells how many lines there are.
  EXPECT_EQ(report().PageLines, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(report().DataLineCount, 3) << "a new page keeps the data buffer";
  EXPECT_TRUE(app->dataWindow.IsLoaded()) << "a new page creates the Data window";
  EXPECT_FALSE(app->dataWindow.IsShown());
}

TEST_F(ReportOutputTest, AFullDataBufferRefusesEveryLineWithTheMessageOnce) {
  FillTo(report().DataLines, report().DataLineCount, common::kMaxReportLines);
  // Copies from before the refusals: a line that the data buffer refuses must not reach the page
  // buffer either, although that one still has room.
  const std::vector<std::string> dataBefore = report().DataLines;
  const std::vector<std::string> pageBefore = report().PageLines;
  platform.ExpectMessage(shell::kBufferFullMessage);
  Append("one");
  Append("two");
  ASSERT_EQ(platform.messages.size(), 1u) << "one box for the lines one command refuses";
  EXPECT_EQ(platform.messages[0].title, "Warning!");
  EXPECT_EQ(platform.messages[0].icon, ui::MsgIcon::Critical);
  EXPECT_EQ(report().DataLines, dataBefore);
  EXPECT_EQ(report().PageLines, pageBefore);
  EXPECT_EQ(report().PageLineCount, 0);
}

// The box comes back once for each later menu, key or button command that meets the
// full buffer, and after a new page; refusals of the page buffer and of the data
// buffer share it.
TEST_F(ReportOutputTest, TheBufferFullBoxComesBackWithTheNextCommandOrPage) {
  // Two refusals in each step, so that one box for a whole command can be told from one box for
  // each line.
  auto twoLines = [this] {
    Append("refused");
    Append("refused too");
  };
  // The handlers are replaced, so each command does nothing but append the two lines; what the
  // real commands do cannot add boxes or lines.
  app->mainWindow.mnuHelpAbout.onClick = twoLines;
  app->names.Batch.onClick = twoLines;
  app->names.Text1.onKeyPress = [&](int&) { twoLines(); };
  app->dataWindow.onKeyPress = [&](int&) { twoLines(); };
  // The page buffer is full first, so "page full" still enters the data buffer and its refusal by
  // the page brings the box. "data full" is then refused by the other buffer without a second box.
  FillTo(report().PageLines, report().PageLineCount, common::kMaxReportLines);
  platform.ExpectMessage(shell::kBufferFullMessage);
  Append("page full");
  FillTo(report().DataLines, report().DataLineCount, common::kMaxReportLines);
  Append("data full");
  ASSERT_EQ(platform.messages.size(), 1u) << "a full page, then a full data buffer: one box";

  const struct {
    const char* what;
    std::function<void()> step;
  } steps[] = {
      {"a menu command", [&] { app->mainWindow.mnuHelpAbout.UserClick(); }},
      {"a button command", [&] { app->names.Batch.Press(); }},
      {"a key in a text box", [&] { app->names.Text1.UserKey('5'); }},
      {"a key in a window", [&] { app->dataWindow.UserKey('x'); }},
      {"a new page", [&] {
         // No command runs in this step: starting the page is enough to allow the box again. The
         // data buffer is still full, so both lines are refused although the new page has room.
         shell::StartNewPage(*app);
         twoLines();
       }},
  };
  for (const auto& step : steps) {
    const std::size_t before = platform.messages.size();
    platform.ExpectMessage(shell::kBufferFullMessage);
    step.step();
    EXPECT_EQ(platform.messages.size(), before + 1) << step.what;
  }
  twoLines();  // the same page, no command since: no box
  // Confirms that the expected boxes were all shown, with none left over in the script.
  EXPECT_TRUE(platform.ScriptDone());
}

TEST_F(ReportOutputTest, ReportLinesGoInOrderThroughOutputLineAndEachRefusalIsShown) {
  shell::AppendReportLines(*app, {"first", "", "third"});
  EXPECT_EQ(report().DataLines, (std::vector<std::string>{"first", "", "third", ""}));
  EXPECT_EQ(report().OutputLine, "third") << "the last line stays in OutputLine, as after AppendOutputLine";

  // One below the limit leaves room for a single line: "fits" takes the last place, index 32766,
  // and the two lines after it are refused with one box between them.
  FillTo(report().DataLines, report().DataLineCount, common::kMaxReportLines - 1);
  platform.ExpectMessage(shell::kBufferFullMessage);
  shell::AppendReportLines(*app, {"fits", "refused", "refused too"});
  EXPECT_EQ(report().DataLineCount, common::kMaxReportLines);
  EXPECT_EQ(report().DataLines[common::kMaxReportLines - 1], "fits");
  EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(ReportOutputTest, AFullPageBufferKeepsTheLineInTheDataBufferAndAsThePagesLastEntry) {
  FillTo(report().PageLines, report().PageLineCount, common::kMaxReportLines);
  platform.ExpectMessage(shell::kBufferFullMessage);
  Append("late");
  EXPECT_EQ(report().DataLineCount, 1);
  EXPECT_EQ(report().DataLines[0], "late");
  EXPECT_EQ(report().PageLineCount, common::kMaxReportLines);
  // The line goes into the spare entry, at index 32767, while the count stays at the limit. That
  // entry exists only because the buffer is one longer than its count.
  EXPECT_EQ(report().PageLines[common::kMaxReportLines], "late");
}

TEST_F(ReportOutputTest, ShowingAPageWritesThePageFileAndShowsTheDataWindow) {
  // This line goes into both buffers, but the new page drops it from the page buffer: it counts in
  // DataLineCount below and does not appear in the page file.
  Append("line one");
  shell::StartNewPage(*app);
  Append("Report");
  Append("  body");
  // Showing the page first appends a blank line to both buffers. The page then has three lines and
  // the spare entry, four CR LF in the file, and the data buffer has "line one" and those three,
  // which makes 4.
  shell::ShowOutputPage(*app);
  EXPECT_EQ(ReadFileBytes(PageFile()), "Report\r\n  body\r\n\r\n\r\n")
      << "the blank line, then the spare entry";
  EXPECT_EQ(app->dataWindow.RichText1.Text(), "Report\r\n  body\r\n\r\n\r\n");
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_EQ(app->dataWindow.Caption(), "KoupLera (Tropical zodiac) - Data");
  EXPECT_EQ(report().DataLineCount, 4);

  shell::ShowOutputPage(*app);  // shown twice: one more blank line in both buffers
  EXPECT_EQ(report().PageLineCount, 4);
  EXPECT_EQ(report().DataLineCount, 5);
}

TEST_F(ReportOutputTest, AnEmptyPageWithDataShowsTwoEmptyLines) {
  Append("data");
  shell::StartNewPage(*app);
  // The blank line added by showing becomes the page's only line; with the spare entry after it
  // the file has two CR LF.
  shell::ShowOutputPage(*app);
  EXPECT_EQ(ReadFileBytes(PageFile()), "\r\n\r\n");
  EXPECT_EQ(report().DataLineCount, 2);
}

TEST_F(ReportOutputTest, NothingIsShownWithoutDataOrWithoutRoomInTheDataWindow) {
  Append("page line");
  // Only the data buffer is emptied; the page keeps its line. That the page count is still 1
  // afterwards shows that the call stopped before adding its blank line.
  shell::EmptyDataBuffer(report());
  shell::ShowOutputPage(*app);
  EXPECT_FALSE(std::filesystem::exists(PageFile()));
  EXPECT_EQ(report().PageLineCount, 1);

  // With a data line present again, the missing height is the only thing left that can stop the
  // page.
  Append("more");
  ui::Rect outer = app->dataWindow.Geometry();
  app->dataWindow.PlatformGeometry(outer, outer.width, 0);  // a client area without height
  shell::ShowOutputPage(*app);
  EXPECT_FALSE(std::filesystem::exists(PageFile()));
  EXPECT_EQ(report().DataLineCount, 1);
  EXPECT_FALSE(app->dataWindow.IsShown());
}

TEST_F(ReportOutputTest, APageShownIntoAMinimisedDataWindowBringsItBack) {
  shell::StartNewPage(*app);
  Append("first");
  shell::ShowOutputPage(*app);
  // A minimised window has a height of 0, the state in which the test above shows nothing. The
  // window has to be back to normal before its height is judged, or the second page would be lost.
  app->dataWindow.PlatformWindowState(ui::WindowState::Minimized);
  ASSERT_EQ(app->dataWindow.ScaleHeight(), 0);
  shell::StartNewPage(*app);
  Append("second");
  shell::ShowOutputPage(*app);
  EXPECT_EQ(app->dataWindow.GetWindowState(), ui::WindowState::Normal);
  EXPECT_GT(app->dataWindow.ScaleHeight(), 0);
  EXPECT_EQ(ReadFileBytes(PageFile()), "second\r\n\r\n\r\n");
  EXPECT_EQ(app->dataWindow.RichText1.Text(), "second\r\n\r\n\r\n");
  EXPECT_TRUE(app->dataWindow.IsShown());
}

TEST_F(ReportOutputTest, AFullDiskKeepsTheOldPageFileAndWarnsOnceUntilAWriteSucceeds) {
  const std::filesystem::path reports = folder.path() / "REPORTS";
  // A file system of 64 KB on the REPORTS folder can really be filled, so the write fails as on a
  // full disk. The rest of the test needs that mount, hence the skip.
  testing_support::SmallFileSystem disk(reports, 64 * 1024);
  SKIP_UNLESS_MOUNTED(disk);
  auto showPage = [this](const std::string& line) {
    shell::StartNewPage(*app);
    Append(line);
    shell::ShowOutputPage(*app);
  };
  auto files = [&reports] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(reports)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  };
  showPage("first page");
  const std::string first = ReadFileBytes(PageFile());
  ASSERT_EQ(first, "first page\r\n\r\n\r\n");

  disk.Fill();
  const std::string warning = "The file " + PageFile().string() + " could not be written.";
  platform.ExpectMessage(warning);
  showPage("second page");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages.back().title, "Warning!");
  // Writing straight over the old file would have cut it short before the disk ran out, so the new
  // text may replace the old only once it is written in full.
  EXPECT_EQ(ReadFileBytes(PageFile()), first) << "the old page file stays whole";
  EXPECT_EQ(app->dataWindow.RichText1.Text(), "second page\r\n\r\n\r\n") << "the page is shown all the same";
  EXPECT_EQ(files(), (std::vector<std::string>{".filler", "LASTPAGE.TXT"})) << "no temporary file is left";

  // No message is scripted here, so the list of messages has to stay as it was; the page itself
  // goes the same way as the second.
  showPage("third page");  // the same failure is not told twice

  disk.Free();
  // This write succeeds, which replaces the file left from the first page and also allows the
  // warning again.
  showPage("fourth page");
  EXPECT_EQ(ReadFileBytes(PageFile()), "fourth page\r\n\r\n\r\n");

  disk.Fill();  // a new failure after a write that succeeded is told again
  platform.ExpectMessage(warning);
  showPage("fifth page");
  EXPECT_EQ(ReadFileBytes(PageFile()), "fourth page\r\n\r\n\r\n");
}

}  // namespace
