// The Data window's commands: the report file and its name, Save and Save As with
// their failures, the font steps, clearing the data buffer, and handing a buffer
// to the print window.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/OptionSlots.h"
#include "shell/DataWindow.h"
#include "shell/MainCommands.h"
#include "shell/PrintWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportFile.h"
#include "shell/ReportOutput.h"
#include "support/SaveSteps.h"
#include "support/SmallFileSystem.h"
#include "support/TestSupport.h"

namespace {

using testing_support::AppTest;
using testing_support::ReadFileBytes;

// The data-buffer layout after n appended lines "L0", "L1", ...
common::ReportBuffer BufferOf(int n) {
  common::ReportBuffer buffer;
  for (int i = 0; i < n; ++i) shell::AppendLine(buffer, "L" + std::to_string(i));
  return buffer;
}

// The indices of the entries that a form-feed line follows, the closing one as -1.
std::vector<int> FormFeedsAfter(const std::string& text) {
  std::vector<int> after;
  int entry = -1;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line == "\f") {
      after.push_back(start >= text.size() ? -1 : entry);
    } else {
      ++entry;
    }
  }
  return after;
}

TEST(ReportFileTest, PagePeriodIsTheSettingLessOneRoundedAndZeroBelowTwo) {
  const std::vector<std::pair<double, int>> cases = {
      {60, 59}, {2, 1}, {3.4, 2}, {2.5, 2}, {3.5, 2}, {4.5, 4},  // halves go to the even neighbour
      {1.9, 0}, {1, 0}, {0, 0},   {-5, 0},
  };
  for (const auto& [setting, period] : cases) EXPECT_EQ(shell::ReportPagePeriod(setting), period) << setting;
}

TEST(ReportFileTest, FormFeedLinesFollowEveryFullPageAndCloseTheFile) {
  struct Case {
    int lines;
    int period;
    std::vector<int> formFeedsAfter;
  };
  const std::vector<Case> cases = {
      {3, 59, {-1}},             // 4 text lines (the last empty) and the closing form feed
      {60, 59, {59, -1}},        // after entry 59, then the spare entry 60 and the closing one
      {118, 59, {59, 118, -1}},  // the spare entry 118 is itself a page end
      {5, 2, {2, 4, -1}},        // entry 0 never starts a page
      {5, 0, {-1}},              // no page period: only the closing form feed
      {0, 59, {-1}},
  };
  for (const Case& c : cases) {
    std::string text = shell::BuildReportFileText(BufferOf(c.lines), c.period);
    EXPECT_EQ(FormFeedsAfter(text), c.formFeedsAfter) << c.lines << " lines, period " << c.period;
  }
  EXPECT_EQ(shell::BuildReportFileText(BufferOf(3), 59), "L0\r\nL1\r\nL2\r\n\r\n\f\r\n");
}

TEST(ReportFileTest, ProposedNameIsTheFirstNameCutToEightCharacters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Jane Doe", "Jane.DOC"},
      {"Bartholomew Doe", "Bartholo.DOC"},
      {"Bob", "Bob.DOC"},
      {" Jane", ".DOC"},
      {"", ".DOC"},
      {"Maximilianus", "Maximili.DOC"},
  };
  for (const auto& [natal, proposed] : cases)
    EXPECT_EQ(shell::ProposedReportFileName(natal), proposed) << natal;
}

class DataWindowCommandsTest : public AppTest {
 protected:
  DataWindowCommandsTest() {
    app->shell.OptionValues.Set(Slot::SavedPageLines, 60);
    app->dataWindow.Touch();
  }
  common::ReportBuffer& report() { return app->shell.Report; }
  shell::DataWindow& window() { return app->dataWindow; }
  // A shown page of n lines.
  void ShowPage(int n) {
    shell::StartNewPage(*app);
    for (int i = 0; i < n; ++i) {
      report().OutputLine = "line " + std::to_string(i);
      shell::AppendOutputLine(*app);
    }
    shell::ShowOutputPage(*app);
  }
  std::filesystem::path File(const std::string& name) const { return folder.path() / name; }

  // With the print file unwritable, Print data into a Print window not loaded, then
  // Print page into that window still open: each tells it in one box and the window
  // holds that command's report, whatever stands under the print file's name.
  void ExpectPrintCommandsToldAndShownFromMemory() {
    const std::string told = "The file " + File("PRNTFILE.XXX").string() +
                             " could not be written. The report is shown in the Print window from memory.";
    const struct {
      const char* what;
      ui::MenuItem& item;
      std::string shown;
    } commands[] = {
        {"Print data", window().mnuPrintData, "line 0\r\nline 1\r\n\r\nline 0\r\n\r\n\r\n"},
        {"Print page", window().mnuPrint, "line 0\r\n\r\n\r\n"},
    };
    app->printWindow.Unload();
    for (const auto& command : commands) {
      SCOPED_TRACE(command.what);
      platform.messages.clear();
      platform.ExpectMessage(told);
      command.item.UserClick();
      EXPECT_EQ(platform.messages.size(), 1u);
      if (!platform.messages.empty()) {
        EXPECT_EQ(platform.messages[0].title, "Warning!");
      }
      EXPECT_TRUE(app->printWindow.IsShown());
      EXPECT_EQ(app->printWindow.RichtxtContent.Text(), command.shown);
      EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
    }
  }
};

TEST_F(DataWindowCommandsTest, SaveAsProposesTheNameAndSaveThenWritesThereWithoutAsking) {
  app->chart.NatalName = "Bartholomew Doe";
  ShowPage(2);
  platform.ExpectSaveDialog(File("out.DOC"));
  window().mnuFileSave.UserClick();  // nothing remembered yet: Save asks as Save As does
  ASSERT_EQ(platform.saveDialogs.size(), 1u);
  const ui::SaveFileRequest& asked = platform.saveDialogs[0];
  EXPECT_EQ(asked.fileName, "Bartholo.DOC");
  EXPECT_EQ(asked.initialFolder, folder.path());
  EXPECT_EQ(asked.filter, "Data Files (*.DOC) | *.DOC");
  EXPECT_EQ(asked.defaultExtension, "doc");
  EXPECT_TRUE(asked.askBeforeOverwrite);
  EXPECT_TRUE(asked.folderMustExist);
  EXPECT_EQ(app->shell.LastSaveAsPath, File("out.DOC").string());
  EXPECT_EQ(ReadFileBytes(File("out.DOC")), "line 0\r\nline 1\r\n\r\n\r\n\f\r\n");

  ShowPage(1);  // the data buffer keeps the first page too
  window().mnuFileSave.UserClick();
  EXPECT_EQ(platform.saveDialogs.size(), 1u) << "Save wrote to the remembered path";
  EXPECT_EQ(ReadFileBytes(File("out.DOC")), "line 0\r\nline 1\r\n\r\nline 0\r\n\r\n\r\n\f\r\n");

  shell::InputCommand(*app);
  EXPECT_EQ(app->shell.LastSaveAsPath, "");
  ShowPage(1);
  platform.ExpectSaveDialog(std::nullopt);
  window().mnuFileSave.UserClick();
  EXPECT_EQ(platform.saveDialogs.size(), 2u) << "after Input, Save asks again";
}

// A save killed before its rename leaves "<file>.<hex>.tmp" beside the file, in a
// folder start-up never clears: the next save there removes that file's own old ones.
TEST_F(DataWindowCommandsTest, ASaveRemovesOnlyItsOwnFilesOldLeftovers) {
  const std::filesystem::path folder = File("letters");
  std::filesystem::create_directory(folder);
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(11);
  const auto young = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(9);
  const struct {
    const char* name;
    bool oldFile;
    bool removed;
    bool link = false;
  } files[] = {
      {"out.DOC.1f3a9c.tmp", true, true},
      {"out.DOC.7b.tmp", false, false},       // a save may still be writing it
      {"OUT.DOC.2d.tmp", true, false},        // another file's
      {"other.DOC.1f3a9c.tmp", true, false},  // another file's
      {"out.DOC.tmp", true, false},           // no hex digits
      {"out.DOC.5a.tmp", true, false, true},  // a link to an old file
  };
  const std::filesystem::path target = folder / "kept.txt";
  std::ofstream(target) << "kept";
  std::filesystem::last_write_time(target, old);
  for (const auto& f : files) {
    if (f.link) {
      std::filesystem::create_symlink(target, folder / f.name);
      continue;
    }
    std::ofstream(folder / f.name) << "x";
    std::filesystem::last_write_time(folder / f.name, f.oldFile ? old : young);
  }
  ShowPage(1);
  platform.ExpectSaveDialog(folder / "out.DOC");
  window().mnuFileSaveAs.UserClick();
  EXPECT_EQ(ReadFileBytes(folder / "out.DOC"), "line 0\r\n\r\n\r\n\f\r\n");
  for (const auto& f : files) {
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(folder / f.name)), !f.removed)
        << f.name;
  }
  EXPECT_EQ(ReadFileBytes(target), "kept");
}

TEST_F(DataWindowCommandsTest, CancelWritesNothingAndKeepsTheRememberedPath) {
  ShowPage(1);
  app->shell.LastSaveAsPath = File("kept.DOC").string();
  platform.ExpectSaveDialog(std::nullopt);
  window().mnuFileSaveAs.UserClick();
  EXPECT_EQ(app->shell.LastSaveAsPath, File("kept.DOC").string());
  EXPECT_FALSE(std::filesystem::exists(File("kept.DOC")));
}

TEST_F(DataWindowCommandsTest, SavingWithoutDataSaysSoAndAsksNothing) {
  for (ui::MenuItem* item : {&window().mnuFileSave, &window().mnuFileSaveAs}) {
    platform.ExpectMessage(shell::DataWindow::kNoDataToWriteMessage);
    item->UserClick();
    EXPECT_EQ(platform.messages.back().title, "Information");
    EXPECT_EQ(platform.messages.back().icon, ui::MsgIcon::Exclamation);
  }
  EXPECT_TRUE(platform.saveDialogs.empty());
}

// A path that could not be written is not remembered: after a failed Save As, and after a
// failed Save to the remembered path, Save asks for a name again, as after Input.
TEST_F(DataWindowCommandsTest, AFailedSaveWarnsNamingTheFileAndSaveThenAsksForANameAgain) {
  app->chart.NatalName = "Jane Doe";
  ShowPage(1);
  const std::string unwritable = (folder.path() / "no such folder" / "r.DOC").string();
  platform.ExpectSaveDialog(unwritable);
  platform.ExpectMessage("The file " + unwritable + " could not be saved.");
  window().mnuFileSaveAs.UserClick();
  EXPECT_EQ(platform.messages.back().title, "Warning!");
  EXPECT_EQ(app->shell.LastSaveAsPath, "") << "the failing path is forgotten";

  platform.ExpectSaveDialog(File("good.DOC"));
  window().mnuFileSave.UserClick();
  ASSERT_EQ(platform.saveDialogs.size(), 2u) << "Save asks for a name instead of the failing path";
  EXPECT_EQ(platform.saveDialogs[1].fileName, "Jane.DOC");
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(ReadFileBytes(File("good.DOC")), "line 0\r\n\r\n\r\n\f\r\n");
  EXPECT_EQ(app->shell.LastSaveAsPath, File("good.DOC").string());

  // The remembered file's place stops being writable: a folder now stands under its name.
  std::filesystem::remove(File("good.DOC"));
  std::filesystem::create_directories(File("good.DOC") / "inside");
  platform.ExpectMessage("The file " + File("good.DOC").string() + " could not be saved.");
  window().mnuFileSave.UserClick();
  EXPECT_EQ(platform.saveDialogs.size(), 2u) << "the remembered path is tried once";
  EXPECT_EQ(app->shell.LastSaveAsPath, "");
  platform.ExpectSaveDialog(std::nullopt);
  window().mnuFileSave.UserClick();
  EXPECT_EQ(platform.saveDialogs.size(), 3u) << "then Save asks again";
  EXPECT_EQ(platform.messages.size(), 2u);
}

TEST_F(DataWindowCommandsTest, SlotFortyFiveBelowTwoWritesOnlyTheClosingFormFeed) {
  app->shell.OptionValues.Set(Slot::SavedPageLines, 1);
  ShowPage(3);
  platform.ExpectSaveDialog(File("flat.DOC"));
  window().mnuFileSaveAs.UserClick();
  EXPECT_EQ(ReadFileBytes(File("flat.DOC")), "line 0\r\nline 1\r\nline 2\r\n\r\n\r\n\f\r\n");
}

TEST_F(DataWindowCommandsTest, FontStepsGoHalfAStepAndStopOneHalfStepBeyondTheLimits) {
  app->shell.WheelWindowLayout.DataFontStep = 1.5;
  ShowPage(1);
  struct Step {
    ui::MenuItem* item;
    double size;
    bool increaseEnabled;
    bool decreaseEnabled;
  };
  const std::vector<Step> steps = {
      {&window().mnuFontsIncrease, 10.75, true, true},  {&window().mnuFontsIncrease, 11.5, true, true},
      {&window().mnuFontsIncrease, 12.25, false, true}, {&window().mnuFontsIncrease, 12.25, false, true},
      {&window().mnuFontsDecrease, 11.5, true, true},   {&window().mnuFontsDecrease, 10.75, true, true},
      {&window().mnuFontsDecrease, 10, true, true},     {&window().mnuFontsDecrease, 9.25, true, true},
      {&window().mnuFontsDecrease, 8.5, true, true},    {&window().mnuFontsDecrease, 7.75, true, false},
      {&window().mnuFontsDecrease, 7.75, true, false},
  };
  int step = 0;
  for (const Step& s : steps) {
    s.item->UserClick();
    EXPECT_EQ(app->shell.DataFontSize, s.size) << "step " << step;
    EXPECT_EQ(window().RichText1.GetFont().size, s.size) << "step " << step;
    EXPECT_EQ(window().mnuFontsIncrease.Enabled(), s.increaseEnabled) << "step " << step;
    EXPECT_EQ(window().mnuFontsDecrease.Enabled(), s.decreaseEnabled) << "step " << step;
    ++step;
  }
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
}

TEST_F(DataWindowCommandsTest, EachFontCommandShowsThePageAgainWithOneMoreBlankLine) {
  ShowPage(2);  // 3 lines in each buffer
  for (ui::MenuItem* item : {&window().mnuFontsIncrease, &window().mnuFontsDecrease, &window().mnuFontsBold,
                             &window().mnuFontsItalic}) {
    std::int16_t before = report().PageLineCount;
    item->UserClick();
    EXPECT_EQ(report().PageLineCount, before + 1) << item->Name();
    EXPECT_EQ(report().DataLineCount, report().PageLineCount) << item->Name();
  }
  EXPECT_EQ(window().RichText1.Text(), "line 0\r\nline 1\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

  shell::StartNewPage(*app);  // an empty page: the commands change the font only
  window().mnuFontsBold.UserClick();
  EXPECT_EQ(report().PageLineCount, 0);
  EXPECT_EQ(report().DataLineCount, 7);
}

TEST_F(DataWindowCommandsTest, BoldAndItalicToggleTheFontTheCheckMarkAndTheStoredValue) {
  struct Toggle {
    ui::MenuItem* item;
    double shell::State::*value;
    bool ui::Font::*flag;
  };
  for (const Toggle& t :
       {Toggle{&window().mnuFontsBold, &shell::State::DataFontBold, &ui::Font::bold},
        Toggle{&window().mnuFontsItalic, &shell::State::DataFontItalic, &ui::Font::italic}}) {
    t.item->UserClick();
    EXPECT_EQ(app->shell.*t.value, -1) << t.item->Name();
    EXPECT_TRUE(window().RichText1.GetFont().*t.flag);
    EXPECT_TRUE(t.item->Checked());
    t.item->UserClick();
    EXPECT_EQ(app->shell.*t.value, 0) << t.item->Name();
    EXPECT_FALSE(window().RichText1.GetFont().*t.flag);
    EXPECT_FALSE(t.item->Checked());
  }
}

TEST_F(DataWindowCommandsTest, ClearAllDataEmptiesOnlyTheDataBufferSoPrintPageStillWorks) {
  ShowPage(2);
  std::string shown = window().RichText1.Text();
  platform.ExpectMessage(shell::DataWindow::kClearedMessage);
  window().mnuClearBuffer.UserClick();
  EXPECT_EQ(platform.messages.back().title, "Information!");
  EXPECT_EQ(report().DataLineCount, 0);
  EXPECT_EQ(report().PageLineCount, 3);
  EXPECT_EQ(window().RichText1.Text(), shown);

  platform.ExpectMessage(shell::DataWindow::kNoDataToPrintMessage);
  window().mnuPrintData.UserClick();
  EXPECT_EQ(platform.messages.back().title, "Information");
  EXPECT_FALSE(app->printWindow.IsLoaded());

  window().mnuPrint.UserClick();
  EXPECT_EQ(ReadFileBytes(File("PRNTFILE.XXX")), "line 0\r\nline 1\r\n\r\n\r\n");
  EXPECT_TRUE(app->printWindow.IsShown());
  EXPECT_EQ(app->printWindow.RichtxtContent.Text(), "line 0\r\nline 1\r\n\r\n\r\n");
}

TEST_F(DataWindowCommandsTest, PrintPageWithAnEmptyPageDoesNothingAndPrintDataSendsTheDataBuffer) {
  ShowPage(1);
  shell::StartNewPage(*app);
  window().mnuPrint.UserClick();
  EXPECT_FALSE(app->printWindow.IsLoaded());
  EXPECT_FALSE(std::filesystem::exists(File("PRNTFILE.XXX")));
  window().mnuPrintData.UserClick();
  EXPECT_EQ(ReadFileBytes(File("PRNTFILE.XXX")), "line 0\r\n\r\n\r\n");
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
}

TEST_F(DataWindowCommandsTest, APrintFileThatIsAFolderIsToldAndTheReportShownFromMemory) {
  ShowPage(2);
  ShowPage(1);
  std::filesystem::create_directory(File("PRNTFILE.XXX"));
  ExpectPrintCommandsToldAndShownFromMemory();
}

// A read-only folder and a full disk, each holding an older print file: that file
// stays as it was and never passes for the report. The folder is a file system of the
// test's own mounted over the program folder, read-only or filled, so that the write
// fails for root as well.
TEST_F(DataWindowCommandsTest, AnUnwritablePrintFileBesideAnOlderOneIsToldAndTheReportShownFromMemory) {
  ShowPage(2);
  ShowPage(1);  // before the mount: a page shown writes its own file
  const std::string old = "an older print file\r\nof another report\r\n";
  for (const bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly ? "a read-only folder" : "a full disk");
    testing_support::SmallFileSystem disk(folder.path(), 64 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    std::ofstream(File("PRNTFILE.XXX"), std::ios::binary) << old;
    if (readOnly) {
      ASSERT_TRUE(disk.MakeReadOnly());
    } else {
      disk.Fill();
    }
    ExpectPrintCommandsToldAndShownFromMemory();
    EXPECT_EQ(ReadFileBytes(File("PRNTFILE.XXX")), old);
  }
}

// A kill of the program after any step of writing the print file, for either command,
// leaves the print file whole: the old text or the new one, never an empty or cut file.
TEST_F(DataWindowCommandsTest, AKillAfterAnyStepOfThePrintFileLeavesItWhole) {
  ShowPage(2);
  const std::string old = "an older print file\r\nof two lines\r\n";
  const struct {
    const char* what;
    ui::MenuItem& item;
    std::string written;
  } commands[] = {
      {"Print page", window().mnuPrint, "line 0\r\nline 1\r\n\r\n\r\n"},
      {"Print data", window().mnuPrintData, "line 0\r\nline 1\r\n\r\n\r\n"},
  };
  for (const auto& command : commands) {
    int steps = 0;
    for (int killAfter = 1;; ++killAfter) {
      SCOPED_TRACE(std::string(command.what) + ", killed after step " + std::to_string(killAfter));
      std::ofstream(File("PRNTFILE.XXX"), std::ios::binary) << old;
      app->printWindow.Unload();
      testing_support::SaveRecording recording;
      recording.KillAfter(killAfter);
      bool killed = false;
      try {
        command.item.UserClick();
      } catch (const testing_support::SaveRecording::Killed&) {
        killed = true;
      }
      const std::string now = ReadFileBytes(File("PRNTFILE.XXX"));
      EXPECT_TRUE(now == old || now == command.written) << testing::PrintToString(now);
      if (!killed) {
        steps = killAfter - 1;
        EXPECT_EQ(now, command.written);
        EXPECT_EQ(app->printWindow.RichtxtContent.Text(), command.written);
        break;
      }
      app->platform.SetPointer(ui::Pointer::Default);
    }
    EXPECT_GE(steps, 2) << command.what << ": the print file is written in steps";
  }
}

}  // namespace
