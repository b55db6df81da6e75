// Links planted under the names of the files whose name the program chooses: a
// symbolic link to a file outside the program folder, or a dangling one. Every writer
// of such a file replaces the link itself, so the file outside keeps its bytes and
// nothing is made where a dangling link points, and the save is done. A REPORTS
// folder that is itself a link is written into as any folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/TextFile.h"
#include "cosmodynes/Scans.h"
#include "people/InputWindows.h"
#include "shell/DataWindow.h"
#include "shell/PrintWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "shell/Settings.h"
#include "support/InputFixture.h"
#include "support/TestSupport.h"
#include "wheels/GraphCapture.h"
#include "wheels/GraphWindow.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

constexpr const char* kPrecious = "precious bytes, not the program's\r\n";
constexpr const char* kBob = "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n";

std::vector<fs::path> Entries(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  return entries;
}

bool IsRegularFile(const fs::path& file) { return fs::is_regular_file(fs::symlink_status(file)); }

bool StandsThere(const fs::path& file) { return fs::exists(fs::symlink_status(file)); }

class PlantedLinksTest : public testing_support::InputTest {
 protected:
  PlantedLinksTest() { app->dataWindow.Touch(); }

  fs::path File(const fs::path& name) const { return folder.path() / name; }

  // A page of two lines, shown in the Data window, and all of the data buffer.
  void ShowPage() {
    shell::EmptyDataBuffer(app->shell.Report);
    shell::StartNewPage(*app);
    for (const char* line : {"first line", "second line"}) {
      app->shell.Report.OutputLine = line;
      shell::AppendOutputLine(*app);
    }
    shell::ShowOutputPage(*app);
  }

  // "Save to disk" of the natal window's person into NAMES.FIL, which holds Bob.
  void SaveIntoNames() {
    PickInChooserWhenAsked("NAMES.FIL");
    app->inputD.cmdSave.Press();
  }

  void CheckNamesSaved() {
    const std::string names = ReadFileBytes(File("NAMES.FIL"));
    EXPECT_TRUE(names.starts_with(kBob) && names.size() > std::string(kBob).size()) << names;
    EXPECT_TRUE(IsRegularFile(File("NAMES.OLD")));
    EXPECT_EQ(ReadFileBytes(File("NAMES.OLD")), kBob);
    EXPECT_FALSE(StandsThere(File("wfyert.hyq")));
    EXPECT_FALSE(StandsThere(File("NAMES.OLD.new")));
  }

  testing_support::TempFolder outside;
};

TEST_F(PlantedLinksTest, AFileTheProgramNamesReplacesALinkUnderItsNameAndNeverWritesThroughIt) {
  const std::string page = "first line\r\nsecond line\r\n\r\n\r\n";
  struct Row {
    const char* command;
    fs::path name;                 // planted, in the program folder
    std::function<void()> before;  // what the command needs, done before the link is planted
    std::function<void()> run;
    std::function<void()> saved;  // checks that the save was done
  };
  const Row rows[] = {
      {"Print page", "PRNTFILE.XXX", [this] { ShowPage(); }, [this] { app->dataWindow.mnuPrint.UserClick(); },
       [&] {
         EXPECT_EQ(ReadFileBytes(File("PRNTFILE.XXX")), page);
         EXPECT_EQ(app->printWindow.RichtxtContent.Text(), page);
       }},
      {"Print data", "PRNTFILE.XXX", [this] { ShowPage(); },
       [this] { app->dataWindow.mnuPrintData.UserClick(); },
       [&] {
         EXPECT_EQ(ReadFileBytes(File("PRNTFILE.XXX")), page);
         EXPECT_EQ(app->printWindow.RichtxtContent.Text(), page);
       }},
      {"the Print window's Print", "PRNTFILE.XXX",
       [this] {
         ShowPage();
         app->dataWindow.mnuPrint.UserClick();
       },
       [this] { app->printWindow.btnPrint.Press(); },
       [&] {
         EXPECT_EQ(ReadFileBytes(File("PRNTFILE.XXX")), page + "\r\n");
         ASSERT_FALSE(platform.printJobs.empty());
         EXPECT_TRUE(platform.printJobs.back().ended);
       }},
      {"a page shown", fs::path("REPORTS") / "LASTPAGE.TXT", [] {}, [this] { ShowPage(); },
       [&] { EXPECT_EQ(ReadFileBytes(File(fs::path("REPORTS") / "LASTPAGE.TXT")), page); }},
      {"the settings save", "KoupLera_qe.ini", [] {}, [this] { shell::SaveSettingsFile(*app); },
       [this] { EXPECT_TRUE(ReadFileBytes(File("KoupLera_qe.ini")).starts_with("[KOUPLERA]")); }},
      {"Ctrl+K's file", "03141960_minute_cosmodynes.csv",
       [this] {
         TypeNatal(testing_support::kNatalBirth, "F Ann Lee");
         TypeDiurnal(testing_support::kSecondBirth);
       },
       [this] {
         platform.ExpectMessage("The cosmodynes of every minute of 14 Mar 1960 were written to " +
                                File("03141960_minute_cosmodynes.csv").string() + ".");
         cosmodynes::RunMinuteCosmodynes(*app);
       },
       [this] {
         std::optional<std::vector<std::string>> lines =
             common::ReadTextLines(File("03141960_minute_cosmodynes.csv"));
         ASSERT_TRUE(lines.has_value());
         EXPECT_EQ(lines->size(), 1441u) << "the heading and a line a minute";
       }},
      {"a graph's GIF", fs::path("REPORTS") / "Ann_t.gif", [this] { ShowSmallGraph(); },
       [this] { EXPECT_TRUE(wheels::CaptureGraph(*app, "t")); },
       [this] { EXPECT_TRUE(ReadFileBytes(File(fs::path("REPORTS") / "Ann_t.gif")).starts_with("GIF8")); }},
      {"the names save's scratch file", "wfyert.hyq",
       [this] { TypeNatal(testing_support::kNatalBirth, "F Ann"); }, [this] { SaveIntoNames(); },
       [this] { CheckNamesSaved(); }},
      {"the names save's backup", "NAMES.OLD", [this] { TypeNatal(testing_support::kNatalBirth, "F Ann"); },
       [this] { SaveIntoNames(); }, [this] { CheckNamesSaved(); }},
      {"the names save's new backup", "NAMES.OLD.new",
       [this] { TypeNatal(testing_support::kNatalBirth, "F Ann"); }, [this] { SaveIntoNames(); },
       [this] { CheckNamesSaved(); }},
  };
  const fs::path precious = outside.path() / "PRECIOUS.TXT";
  const fs::path absent = outside.path() / "ABSENT.TXT";
  for (const Row& row : rows) {
    for (const fs::path& pointsTo : {precious, absent}) {
      SCOPED_TRACE(std::string(row.command) + ", " + row.name.string() + " a link to " +
                   (pointsTo == precious ? "a file" : "nothing") + " outside");
      for (const fs::path& entry : Entries(outside.path())) fs::remove_all(entry);
      std::ofstream(precious, std::ios::binary) << kPrecious;
      std::ofstream(File("NAMES.FIL"), std::ios::binary) << kBob;
      fs::remove(File("NAMES.OLD"));
      row.before();
      const fs::path planted = File(row.name);
      fs::remove(planted);
      fs::create_symlink(pointsTo, planted);

      row.run();
      EXPECT_EQ(ReadFileBytes(precious), kPrecious) << "the file outside is byte for byte unchanged";
      EXPECT_EQ(Entries(outside.path()), std::vector<fs::path>{precious}) << "nothing is made outside";
      if (row.name.filename() != "wfyert.hyq" && row.name.filename() != "NAMES.OLD.new") {
        EXPECT_TRUE(IsRegularFile(planted)) << "the link is replaced by the program's file";
      }
      row.saved();
      EXPECT_TRUE(platform.ScriptDone());
      app->printWindow.Unload();
      app->graphWindow.Unload();
    }
  }
}

// The rule concerns the file's own name: REPORTS reached through a link is written
// into, and stays the link.
TEST_F(PlantedLinksTest, AReportsFolderThatIsALinkIsWrittenInto) {
  const fs::path reports = outside.path() / "reports";
  fs::create_directory(reports);
  fs::remove_all(File("REPORTS"));
  fs::create_symlink(reports, File("REPORTS"));
  ShowPage();
  EXPECT_EQ(ReadFileBytes(reports / "LASTPAGE.TXT"), "first line\r\nsecond line\r\n\r\n\r\n");
  ShowSmallGraph();
  EXPECT_TRUE(wheels::CaptureGraph(*app, "t"));
  EXPECT_TRUE(ReadFileBytes(reports / "Ann_t.gif").starts_with("GIF8"));
  EXPECT_TRUE(fs::is_symlink(File("REPORTS")));
  EXPECT_EQ(fs::read_symlink(File("REPORTS")), reports);
}

// A folder standing under the print file's name, empty or not, is never removed to
// make room for the report, whatever the windows then tell of it.
TEST_F(PlantedLinksTest, AFolderUnderThePrintFilesNameStays) {
  const fs::path printFile = File("PRNTFILE.XXX");
  for (ui::MenuItem* command : {&app->dataWindow.mnuPrint, &app->dataWindow.mnuPrintData}) {
    for (bool empty : {true, false}) {
      SCOPED_TRACE(command->Caption() + (empty ? ", an empty folder" : ", a folder holding a file"));
      ShowPage();
      fs::create_directory(printFile);
      if (!empty) std::ofstream(printFile / "INSIDE", std::ios::binary) << "inside";
      // A box about the print file is not what is checked here.
      std::function<void(const std::string&)> failure =
          std::exchange(platform.onFailure, [](const std::string&) {});
      command->UserClick();
      platform.onFailure = std::move(failure);
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(printFile)));
      if (!empty) {
        EXPECT_EQ(ReadFileBytes(printFile / "INSIDE"), "inside");
      }
      for (const fs::path& entry : Entries(folder.path())) {
        EXPECT_FALSE(entry.filename().string().starts_with("PRNTFILE.XXX.")) << "no scratch file is left";
      }
      fs::remove_all(printFile);
      app->printWindow.Unload();
    }
  }
}

}  // namespace
