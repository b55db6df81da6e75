// Every durable save, step by step as the file layer takes them: the new file on the
// disk before its rename, the folder after it, the names file's backup the old file
// itself; a save of a file the user owns into a symbolic link writes the file it
// points to and keeps the link, a file the program names replaces the link. A sync
// of the folder that fails is told, in each save's own words.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cosmodynes/Scans.h"
#include "people/CitiesEditor.h"
#include "people/NamesFile.h"
#include "people/NamesWindow.h"
#include "shell/DataWindow.h"
#include "shell/OptionsFiles.h"
#include "shell/ReportOutput.h"
#include "shell/Settings.h"
#include "shell/TextFileEditor.h"
#include "support/InputFixture.h"
#include "support/SaveSteps.h"
#include "support/TestSupport.h"
#include "wheels/GraphCapture.h"
#include "wheels/GraphWindow.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

ino_t InodeOf(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A file's text with LF line ends: what the editors read as the same lines, and
// write back with CR LF, so that their save changes the file's bytes.
std::string WithLfEnds(std::string text) {
  std::string lf;
  for (char c : text) {
    if (c != '\r') lf += c;
  }
  return lf;
}

class DurableSavesTest : public testing_support::InputTest {
 protected:
  struct Row {
    const char* what;
    fs::path file;                           // the file saved, in the program folder
    std::function<void(const fs::path&)> save;  // saves into that file
    bool backup = false;                     // the save keeps the old file as NAMES.OLD
    bool edited = false;                     // an editor's save of the shipped file it loads
    bool programNamed = false;               // the program chose the name: never through a link
  };

  std::vector<Row> Rows() {
    return {
        {"names", "NAMES.FIL",
         [](const fs::path& file) {
           const std::string old = ReadFileBytes(file);
           ASSERT_TRUE(people::ReplaceNamesFile(file, old, old + "F New,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n"));
         },
         true},
        {"options", shell::kOptionsFileName,
         [this](const fs::path&) {
           shell::OpenOptionsEditor(*app);
           app->optionsEditor.btnSave.Press();
           app->optionsEditor.Unload();
         },
         false, true},
        {"orbs", "NATAL.ORB",
         [this](const fs::path& file) {
           app->shell.OrbFilePath = file.string();
           app->orbEditor.Show();
           app->orbEditor.btnSave.Press();
           app->orbEditor.Unload();
         },
         false, true},
        {"cities", "GA_MA.LL",
         [this](const fs::path& file) {
           app->longLat.OpenOn(file);
           app->longLat.btnSave.Press();
           app->longLat.Unload();
         },
         false, true},
        {"settings", shell::kSettingsFileName, [this](const fs::path&) { shell::SaveSettingsFile(*app); },
         false, false, true},
        {"report file", "REPORT.DOC",
         [this](const fs::path& file) {
           shell::StartNewPage(*app);
           app->shell.Report.OutputLine = "a report line";
           shell::AppendOutputLine(*app);
           shell::ShowOutputPage(*app);
           platform.ExpectSaveDialog(file);
           app->dataWindow.mnuFileSaveAs.UserClick();
         }},
        {"minute file", "03141960_minute_cosmodynes.csv",
         [this](const fs::path&) {
           TypeNatal(testing_support::kNatalBirth, "F Ann Lee");
           TypeDiurnal(testing_support::kSecondBirth);
           platform.ExpectMessage();  // the box that names the file written
           cosmodynes::RunMinuteCosmodynes(*app);
         },
         false, false, true},
        {"graph image", fs::path("REPORTS") / "Ann_t.gif",
         [this](const fs::path&) {
           comparison::ResultList& list = app->comparison.Results;
           list.ResultLines = {"  05 Mar 2024: 3", "  06 Mar 2024: -1", "  07 Mar 2024: 2", "  08 Mar 2024: 5", ""};
           list.ResultLineCount = 4;
           app->wheels.GraphRun = {3, 4, 0, 5};
           app->chart.NatalName = "Ann";
           app->graphWindow.ShowGraph();
           ASSERT_TRUE(wheels::CaptureGraph(*app, "t"));
           app->graphWindow.Unload();
         },
         false, false, true},
    };
  }

  // Makes the row's file hold bytes that its save changes: an edited file with LF
  // line ends, else a line of its own; linked, the file lies in another folder and a
  // symbolic link takes its place. The file the save is to write comes back.
  fs::path Prepare(const Row& row, bool linked) {
    const fs::path file = folder.path() / row.file;
    std::string old = row.edited ? WithLfEnds(ReadFileBytes(file)) : "old\n";
    if (row.backup) old = "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n";
    fs::path target = file;
    if (linked) {
      target = folder.path() / "elsewhere" / row.file.filename();
      fs::create_directories(target.parent_path());
      fs::remove(file);
      fs::create_symlink(target, file);
    }
    std::ofstream(target, std::ios::binary) << old;
    return target;
  }
};

TEST_F(DurableSavesTest, EverySaveSyncsItsNewFileBeforeTheRenameAndTheFolderAfterIt) {
  for (const Row& row : Rows()) {
    for (bool linked : {false, true}) {
      SCOPED_TRACE(std::string(row.what) + (linked ? " through a link" : ""));
      const fs::path file = folder.path() / row.file;
      const fs::path target = Prepare(row, linked);
      const std::string old = ReadFileBytes(target);
      const ino_t oldInode = InodeOf(target);
      testing_support::SaveRecording recording;
      row.save(file);
      const fs::path written = row.programNamed ? file : target;
      EXPECT_TRUE(testing_support::ReplacedDurably(recording.Calls(), written));
      EXPECT_TRUE(ReadFileBytes(written) != old) << "the file the save writes holds the new text";
      if (linked && row.programNamed) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "the link is replaced";
        EXPECT_EQ(ReadFileBytes(target), old) << "the link's target is untouched";
      } else if (linked) {
        EXPECT_TRUE(fs::is_symlink(file)) << "the link stays";
        if (fs::is_symlink(file)) {
          EXPECT_EQ(fs::read_symlink(file), target);
        }
      } else {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
      }
      if (row.backup) {
        // Beside the file the user chose, whichever folder the linked file lies in.
        const fs::path backup = people::NamesBackupPath(file);
        EXPECT_EQ(InodeOf(backup), oldInode) << "the backup is the old file itself";
        EXPECT_EQ(ReadFileBytes(backup), old);
        const std::vector<common::SaveCall>& calls = recording.Calls();
        auto renamed = std::find_if(calls.begin(), calls.end(), [&](const common::SaveCall& c) {
          return c.step == common::SaveStep::Rename && c.to == backup;
        });
        EXPECT_TRUE(std::find_if(renamed, calls.end(), [&](const common::SaveCall& c) {
                      return c.step == common::SaveStep::SyncFolder && c.path == backup.parent_path();
                    }) != calls.end())
            << "the backup's folder is synced after its rename\n"
            << testing_support::DescribeCalls(calls);
      }
    }
  }
}

// With the sync of the folder failing, the file is written but may lose its new name
// if the power fails: each durable save says so in its own box, naming its file; the
// settings, written as the program ends, stay silent.
TEST_F(DurableSavesTest, ASaveWhoseFolderSyncFailsIsToldAsWrittenButNotConfirmed) {
  const struct {
    const char* what;
    fs::path file;  // in the program folder, named in the box; empty: no box
    std::function<void()> save;
  } saves[] = {
      {"names save", "NAMES.FIL",
       [this] {
         TypeNatal(testing_support::kNatalBirth, "F Ann Lee");
         PickInChooserWhenAsked("NAMES.FIL");
         app->inputD.cmdSave.Press();
       }},
      {"options editor", shell::kOptionsFileName,
       [this] {
         shell::OpenOptionsEditor(*app);
         app->optionsEditor.btnSave.Press();
         app->optionsEditor.Unload();
       }},
      {"options editor's Restore Default Settings", shell::kOptionsFileName,
       [this] {
         shell::OpenOptionsEditor(*app);
         app->optionsEditor.cmdRestoreDefault.Press();
         app->optionsEditor.Unload();
       }},
      {"orb editor", "NATAL.ORB",
       [this] {
         app->shell.OrbFilePath = (folder.path() / "NATAL.ORB").string();
         app->orbEditor.Show();
         app->orbEditor.btnSave.Press();
         app->orbEditor.Unload();
       }},
      {"cities editor", "GA_MA.LL",
       [this] {
         app->longLat.OpenOn(folder.path() / "GA_MA.LL");
         app->longLat.btnSave.Press();
         app->longLat.Unload();
       }},
      {"names editor", "NAMES.FIL",
       [this] {
         app->people.NamesFilePath = (folder.path() / "NAMES.FIL").string();
         app->namesEditor.Show();
         app->namesEditor.btnSave.Press();
         app->namesEditor.Unload();
       }},
      {"report file", "REPORT.DOC",
       [this] {
         shell::StartNewPage(*app);
         app->shell.Report.OutputLine = "a report line";
         shell::AppendOutputLine(*app);
         shell::ShowOutputPage(*app);
         platform.ExpectSaveDialog(folder.path() / "REPORT.DOC");
         app->dataWindow.mnuFileSaveAs.UserClick();
       }},
      {"minute file", "03141960_minute_cosmodynes.csv",
       [this] {
         TypeNatal(testing_support::kNatalBirth, "F Ann Lee");
         TypeDiurnal(testing_support::kSecondBirth);
         cosmodynes::RunMinuteCosmodynes(*app);
       }},
      {"graph image", fs::path("REPORTS") / "Ann_t.gif",
       [this] {
         ShowSmallGraph();
         EXPECT_TRUE(wheels::CaptureGraph(*app, "t")) << "the image is written";
         app->graphWindow.Unload();
       }},
      {"settings", {}, [this] { shell::SaveSettingsFile(*app); }},
  };
  for (const auto& save : saves) {
    SCOPED_TRACE(save.what);
    // The boxes the save shows are taken as they come and checked after it, so that a
    // save that tells nothing or the wrong thing leaves the next one's check whole.
    std::vector<std::string> failures;
    std::function<void(const std::string&)> failure =
        std::exchange(platform.onFailure, [&failures](const std::string& what) { failures.push_back(what); });
    const std::size_t before = platform.messages.size();
    {
      testing_support::SaveRecording recording;
      recording.FailSync(common::SaveStep::SyncFolder);
      save.save();
    }
    platform.onFailure = std::move(failure);
    std::vector<std::string> shown;
    for (std::size_t i = before; i < platform.messages.size(); ++i) {
      shown.push_back(platform.messages[i].text);
      EXPECT_EQ(platform.messages[i].title, "Warning!");
      EXPECT_EQ(platform.messages[i].icon, ui::MsgIcon::Exclamation);
    }
    std::vector<std::string> expected;
    if (!save.file.empty()) expected.push_back(common::NotConfirmedMessage(folder.path() / save.file));
    EXPECT_EQ(shown, expected);
    for (const std::string& what : failures) {
      EXPECT_TRUE(what.starts_with("unexpected message box")) << what;
    }
  }
}

}  // namespace
