// The print window: loading the print file (font size by the longest line, the
// out-of-memory trimming), printing the box's text with the page breaks of the
// options and of the printer, and where the printout went.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "shell/DataWindow.h"
#include "shell/PrintWindow.h"
#include "shell/ReportOutput.h"
#include "shell/SmallWindows.h"
#include "support/TestSupport.h"

namespace {

using testing_support::AppTest;
using testing_support::ReadFileBytes;

// Numbering starts at 1, so a printed page can be matched to its source lines by their text; an n
// of 0 gives an empty list.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// Gives each test an app whose options say 80 characters a line at 12 points and 60 lines a page,
// with a scripted printer whose own page of 1000 lines is too long to add breaks. A test that
// studies the printer's breaks lowers printerLinesPerPage itself.
class PrintWindowTest : public AppTest {
 protected:
  PrintWindowTest() {
    app->shell.OptionValues.Set(Slot::LongestLineAt12Points, 80);
    app->shell.OptionValues.Set(Slot::PrintedPageLines, 60);
    platform.printerLinesPerPage = 1000;
  }
  shell::PrintWindow& window() { return app->printWindow; }
  std::filesystem::path PrintFile() const { return folder.path() / "PRNTFILE.XXX"; }
  void WritePrintFile(const std::vector<std::string>& lines) {
    // ASSERT_TRUE returns from this helper only: after a failed write the test is marked failed,
    // but the caller still goes on to its next statement.
    ASSERT_TRUE(common::WriteTextLines(PrintFile(), lines));
  }
  // Opens the window on these lines and prints them.
  const ui::RecordedPrintJob& Print(const std::vector<std::string>& lines) {
    // The order matters: the window reads the file when it is shown, so the file has to be there
    // first. The reference returned is to the last recorded job, so read it before printing again.
    WritePrintFile(lines);
    window().ShowPrintFile();
    window().btnPrint.Press();
    return platform.printJobs.back();
  }
  // Reduces a job to the number of lines on each page, which is enough to check where the breaks
  // fall; a page that was started but got no line counts as 0.
  static std::vector<size_t> PageSizes(const ui::RecordedPrintJob& job) {
    std::vector<size_t> sizes;
    for (const auto& page : job.pages) sizes.push_back(page.size());
    return sizes;
  }
};

TEST_F(PrintWindowTest, HasItsControlsAndShowsThePrintFile) {
  WritePrintFile({"a", "", "b"});
  window().ShowPrintFile();
  EXPECT_TRUE(window().IsShown());
  EXPECT_EQ(window().Caption(), "Data To Be Printed");
  // Each line is loaded with its own CR LF, the last one included, and the empty line in the
  // middle is kept.
  EXPECT_EQ(window().RichtxtContent.Text(), "a\r\n\r\nb\r\n");
  EXPECT_EQ(window().Label1.Caption(), "Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste.");
  EXPECT_EQ(window().btnPrint.Caption(), "Print");
  EXPECT_EQ(window().btnCancel.Caption(), "Cancel");
  EXPECT_EQ(window().GetFont(), (ui::Font{"Courier New", 9, true, false, false}));
  EXPECT_FALSE(window().resizable);
  EXPECT_FALSE(window().showInTaskbar);
}

TEST_F(PrintWindowTest, TheLongestLineAsLoadedChoosesTwelveOrTenPoint) {
  // 80 is the slot's limit, so a line of 80 still prints at 12 points and 81 is the first to drop
  // to 10. With a length of 0 the other line, "short", is the longest.
  const std::vector<std::pair<size_t, double>> cases = {{80, 12}, {81, 10}, {0, 12}};
  for (const auto& [longest, points] : cases) {
    const ui::RecordedPrintJob& job = Print({"short", std::string(longest, 'x')});
    ASSERT_EQ(job.fonts.size(), 1u);
    EXPECT_EQ(job.fonts[0], (ui::Font{"Courier New", points, false, false, false})) << longest;
  }
}

TEST_F(PrintWindowTest, TypingALongLineKeepsTheSizeChosenAtLoadAndIsPrinted) {
  // At 12 points a character takes 12 x 0.6 x 20 = 144 twips, so 120 of them need 17280. The usual
  // line of 11520 would hold only 80 and force a smaller size, hiding what is tested here.
  platform.printerPageWidthTwips = 30000;  // wide enough for the typed line at 12 pt
  WritePrintFile({"short"});
  window().ShowPrintFile();
  // The text changes after the load, which judged the size by "short". Judged again at printing,
  // 120 characters would exceed the limit of 80 and give 10 points.
  window().RichtxtContent.SetText(std::string(120, 'y') + "\r\n");
  window().btnPrint.Press();
  const ui::RecordedPrintJob& job = platform.printJobs.back();
  EXPECT_EQ(job.fonts.at(0).size, 12);
  // The typed text ends in CR LF, so an empty line follows it on the page. The file gets one more
  // CR LF after the box's text, which is why it ends in two.
  EXPECT_EQ(job.pages.at(0), (std::vector<std::string>{std::string(120, 'y'), ""}));
  EXPECT_EQ(ReadFileBytes(PrintFile()), std::string(120, 'y') + "\r\n\r\n") << "the box's text and one CR LF";
  EXPECT_FALSE(window().IsLoaded()) << "Print closes the window";
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
}

// The scripted printer's 8-inch line holds 96 characters at 10 pt (0.6 of the size a
// character) and 80 at 12 pt; a page holds printerLinesPerPage lines at any size.
TEST_F(PrintWindowTest, LinesTooWideOrTooManyForThePagePrintAtTheLargestSizeThatFits) {
  // The first case starts at 10 points for being over 80 characters, but 108 x 10 x 12 = 12960
  // twips exceed 11520. The exact limit is about 8.89 points, taken down to a tenth. The other two
  // fill the line exactly: 96 x 120 and 80 x 144 are both 11520, so a line that just fits must not
  // shrink.
  const struct {
    std::vector<std::string> lines;
    int linesPerPage;
    double points;
  } cases[] = {
      {{"short", std::string(108, 'x')}, 1000, 8.8},  // 108 x 8.8 x 12 twips fit in 11520; 8.9 would not
      {{"short", std::string(96, 'x')}, 1000, 10},
      {{"short", std::string(80, 'x')}, 1000, 12},
  };
  for (const auto& c : cases) {
    platform.printerLinesPerPage = c.linesPerPage;
    const ui::RecordedPrintJob& job = Print(c.lines);
    ASSERT_EQ(job.fonts.size(), 1u);
    EXPECT_DOUBLE_EQ(job.fonts[0].size, c.points) << c.lines.back().size() << " characters";
    EXPECT_EQ(job.fonts[0].name, "Courier New");
    // Index 1 is the wide line, as "short" is printed before it; a line wrapped or cut to the page
    // width would fail here.
    EXPECT_EQ(job.pages.at(0).at(1), c.lines[1]) << "the line itself is printed whole";
  }
}

TEST_F(PrintWindowTest, SlotThirtyStartsANewPageOnlyAtAWholePositiveCount) {
  struct Case {
    // The slot holds a float, so it can carry a fraction or a negative number. Such values act
    // like 0: the options then add no page break at all.
    float slot30;
    std::vector<size_t> pages;
  };
  // 129 lines in the file; printing adds the empty line of the closing CR LF.
  const std::vector<Case> cases = {
      {60, {60, 60, 10}}, {0, {130}},      {-60, {130}},
      {60.5f, {130}},     {130, {130, 0}},  // the last line ends a page: an empty page follows
  };
  // 129 lines and the closing empty one make 130: breaks after 60 and 120 leave 10 for the third
  // page. With a count of 130 the break comes right after the last line, so the page it opens
  // stays empty and counts as 0.
  for (const Case& c : cases) {
    app->shell.OptionValues.Set(Slot::PrintedPageLines, c.slot30);
    const ui::RecordedPrintJob& job = Print(Numbered(129));
    EXPECT_EQ(PageSizes(job), c.pages) << c.slot30;
    EXPECT_EQ(job.pages.front().front(), "line 1");
    EXPECT_TRUE(job.ended);
  }
}

TEST_F(PrintWindowTest, AFullPrinterPageStartsANewPageSoNoLineIsLost) {
  // Both kinds of break act together here. The 70 printed lines break after 25 and 50 for the
  // printer, then after 60 for the slot, which leaves 10 on the third page and 10 on the fourth.
  // The slot's count therefore runs on across the printer's breaks; restarted at each of them, it
  // would never reach 60.
  platform.printerLinesPerPage = 25;
  std::vector<std::string> lines = Numbered(69);
  const ui::RecordedPrintJob& job = Print(lines);
  EXPECT_EQ(PageSizes(job), (std::vector<size_t>{25, 25, 10, 10}));
  // Joining the pages again shows that no line is dropped, doubled or moved at a break, which the
  // page sizes alone would not prove.
  std::vector<std::string> printed;
  for (const auto& page : job.pages) printed.insert(printed.end(), page.begin(), page.end());
  // The closing CR LF of the file prints as one more empty line, so the expected list needs it
  // too.
  lines.push_back("");
  EXPECT_EQ(printed, lines);
}

// A printout of more than one page runs with the progress window, which is painted
// again after each page; one page prints without it.
TEST_F(PrintWindowTest, APrintoutOfSeveralPagesShowsItsProgressAPageAtATime) {
  const struct {
    float slot30;
    int printerLines;
    int fileLines;
    int repaints;
  } cases[] = {
      {60, 1000, 129, 3},  // 130 lines printed: after 60, 120 and the last
      {60, 1000, 59, 0},   // 60 lines: one page
      {0, 25, 69, 3},      // the printer's pages of 25: after 25, 50 and the last
      {0, 1000, 129, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fileLines) + " lines");
    app->shell.OptionValues.Set(Slot::PrintedPageLines, c.slot30);
    platform.printerLinesPerPage = c.printerLines;
    // The repaint counts add up over printouts, so each case has to start from none.
    platform.repaints.clear();
    Print(Numbered(c.fileLines));
    // Looking up a window that was never repainted gives 0, which is what the one-page cases
    // expect.
    EXPECT_EQ(platform.repaints[&app->progressWindow], c.repaints);
    // Printing has to put everything back, with or without the progress window: no window left
    // loaded, no long run still active and the normal pointer.
    EXPECT_FALSE(app->progressWindow.IsLoaded());
    EXPECT_FALSE(app->desktop.LongRunActive());
    EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
  }
}

TEST_F(PrintWindowTest, CancelPrintsNothingAndLeavesThePrintFile) {
  WritePrintFile({"as written"});
  window().ShowPrintFile();
  // Print writes the box's text back to the file, so an edit made before Cancel shows whether
  // Cancel wrongly does the same.
  window().RichtxtContent.SetText("changed");
  window().btnCancel.Press();
  EXPECT_TRUE(platform.printJobs.empty());
  EXPECT_EQ(ReadFileBytes(PrintFile()), "as written\r\n");
  EXPECT_FALSE(window().IsLoaded());
}

TEST_F(PrintWindowTest, ANewPrintCommandReloadsAWindowThatIsStillOpen) {
  app->shell.Report.OutputLine = "first page";
  shell::AppendOutputLine(*app);
  app->dataWindow.mnuPrintData.UserClick();
  // This edit must be lost: the second command loads the file over the text of the open window
  // instead of only bringing that window forward.
  window().RichtxtContent.SetText("edited but not printed");

  app->shell.Report.OutputLine = std::string(90, 'z');
  shell::AppendOutputLine(*app);
  app->dataWindow.mnuPrintData.UserClick();
  // The text ends in two CR LF because the data buffer's empty spare entry is written after the
  // last line.
  EXPECT_EQ(window().RichtxtContent.Text(), "first page\r\n" + std::string(90, 'z') + "\r\n\r\n");
  // 90 characters are over the limit of 80, so 10 points prove that the size was chosen anew; the
  // first load had only "first page", which gives 12.
  window().btnPrint.Press();
  EXPECT_EQ(platform.printJobs.back().fonts.at(0).size, 10) << "the reload also judged the new long line";
}

TEST_F(PrintWindowTest, TooMuchTextIsTrimmedFiftyCharactersAtATimeAndTheTrimmingEnds) {
  struct Case {
    // The most text the box accepts, in bytes, with the CR LF of each line counted: a line of 40
    // characters needs 42.
    size_t capacity;
    std::vector<std::string> lines;
    size_t messages;
    size_t keptBytes;
  };
  // With a capacity of 100, two lines make 84 bytes and the third would make 126. One message
  // comes, 50 bytes are cut and 34 stay; the third line is not tried again, though 34 + 42 would
  // fit. With 60, only 22 bytes are loaded when the second line fails, too few to cut 50 from, so
  // the box ends up empty.
  const std::vector<Case> cases = {
      {1000, {std::string(40, 'a'), std::string(40, 'b')}, 0, 84},
      {100, {std::string(40, 'a'), std::string(40, 'b'), std::string(40, 'c')}, 1, 84 - 50},
      {60, {std::string(20, 'a'), std::string(60, 'b')}, 1, 0},  // fewer than 50 left: nothing kept
      {30, {std::string(40, 'a')}, 1, 0},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    // Unloading makes each case a new load. The capacity has to be set before ShowPrintFile,
    // because the trimming happens while the file is loaded.
    window().Unload();
    window().textCapacity = c.capacity;
    WritePrintFile(c.lines);
    for (size_t i = 0; i < c.messages; ++i) platform.ExpectMessage(shell::PrintWindow::kOutOfMemoryMessage);
    window().ShowPrintFile();
    EXPECT_EQ(platform.messages.size(), c.messages) << c.capacity;
    if (!platform.messages.empty()) {
      EXPECT_EQ(platform.messages[0].title, "Warning!");
    }
    EXPECT_EQ(window().RichtxtContent.Text().size(), c.keptBytes) << c.capacity;
  }
}

TEST_F(PrintWindowTest, WithoutAPrinterThePrintoutIsAFileAndTheUserIsToldWhere) {
  // A missing printer is no failure: the job is still recorded, with a folder for the file. The
  // message has to be scripted before Print, since it appears during the button press.
  platform.printerAvailable = false;
  std::string pdf = (folder.path() / "REPORTS" / "PRINTOUT.PDF").string();
  platform.ExpectMessage("There is no printer on this computer. The printout was saved as " + pdf + ".");
  const ui::RecordedPrintJob& job = Print({"x"});
  EXPECT_EQ(job.request.fileFolder, folder.path() / "REPORTS");
  EXPECT_EQ(platform.messages.back().title, "Information");
}

TEST_F(PrintWindowTest, APrinterThatCannotStartIsReported) {
  // A printer that fails takes the same way out as a good printout: the window closes and the
  // pointer returns to normal, so the user is not left with a busy screen.
  platform.printerFails = true;
  platform.ExpectMessage("The printer could not be started. Nothing was printed.");
  WritePrintFile({"x"});
  window().ShowPrintFile();
  window().btnPrint.Press();
  EXPECT_EQ(platform.messages.back().title, "Warning!");
  EXPECT_FALSE(window().IsLoaded());
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
}

}  // namespace
