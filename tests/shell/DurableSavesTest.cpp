// Every durable save, step by step as the file layer takes them: the new file on the
// disk before its rename, the folder after it, the names file's backup the old file
// itself; a save of a file the user owns into a symbolic link writes the file it
// points to and keeps the link, a file the program names replaces the link. A sync
// of the folder that fails is told, in each save's own words.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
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
#include "shell/PrintWindow.h"
#include "shell/ReportBufferRules.h"
#include "shell/ReportOutput.h"
#include "shell/Settings.h"
#include "shell/TextFileEditor.h"
#include "support/InputFixture.h"
#include "support/SaveSteps.h"
#include "support/TestSupport.h"
#include "support/UnprivilegedUser.h"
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

  // Every durable save, each into its file in the program folder.
  struct Save {
    const char* what;
    fs::path file;
    std::function<void()> save;
    bool programNamed = false;      // the program chose the name: never through a link
    bool tellsNotConfirmed = true;  // a box tells a folder sync that failed
    std::string refusal = {};       // a file the user owns: the box when it cannot be written
  };

  std::vector<Save> EverySave() {
    auto notSaved = [this](const fs::path& file) {
      return "The file " + (folder.path() / file).string() + " could not be saved. It was left as it was.";
    };
    return {
        {"names save", "NAMES.FIL",
         [this] {
           TypeNatal(testing_support::kNatalBirth, "F Ann Lee");
           PickInChooserWhenAsked("NAMES.FIL");
           app->inputD.cmdSave.Press();
         },
         false, true,
         "The names file " + (folder.path() / "NAMES.FIL").string() +
             " was not saved: it could not be written. It was left as it was."},
        {"options editor", shell::kOptionsFileName,
         [this] {
           shell::OpenOptionsEditor(*app);
           app->optionsEditor.btnSave.Press();
           app->optionsEditor.Unload();
         },
         false, true, notSaved(shell::kOptionsFileName)},
        {"options editor's Restore Default Settings", shell::kOptionsFileName,
         [this] {
           shell::OpenOptionsEditor(*app);
           app->optionsEditor.cmdRestoreDefault.Press();
           app->optionsEditor.Unload();
         },
         false, true, "Error in operation. Cannot do what is requested."},
        {"orb editor", "NATAL.ORB",
         [this] {
           app->shell.OrbFilePath = (folder.path() / "NATAL.ORB").string();
           app->orbEditor.Show();
           app->orbEditor.btnSave.Press();
           app->orbEditor.Unload();
         },
         false, true, notSaved("NATAL.ORB")},
        {"cities editor", "GA_MA.LL",
         [this] {
           app->longLat.OpenOn(folder.path() / "GA_MA.LL");
           app->longLat.btnSave.Press();
           app->longLat.Unload();
         },
         false, true, notSaved("GA_MA.LL")},
        {"names editor", "NAMES.FIL",
         [this] {
           app->people.NamesFilePath = (folder.path() / "NAMES.FIL").string();
           app->namesEditor.Show();
           app->namesEditor.btnSave.Press();
           app->namesEditor.Unload();
         },
         false, true, notSaved("NAMES.FIL")},
        {"report file", "REPORT.DOC",
         [this] {
           shell::StartNewPage(*app);
           app->shell.Report.OutputLine = "a report line";
           shell::AppendOutputLine(*app);
           shell::ShowOutputPage(*app);
           platform.ExpectSaveDialog(folder.path() / "REPORT.DOC");
           app->dataWindow.mnuFileSaveAs.UserClick();
         },
         false, true, "The file " + (folder.path() / "REPORT.DOC").string() + " could not be saved."},
        {"minute file", "03141960_minute_cosmodynes.csv",
         [this] {
           TypeNatal(testing_support::kNatalBirth, "F Ann Lee");
           TypeDiurnal(testing_support::kSecondBirth);
           cosmodynes::RunMinuteCosmodynes(*app);
         },
         true},
        {"graph image", fs::path("REPORTS") / "Ann_t.gif",
         [this] {
           ShowSmallGraph();
           EXPECT_TRUE(wheels::CaptureGraph(*app, "t")) << "the image is written";
           app->graphWindow.Unload();
         },
         true},
        {"settings", shell::kSettingsFileName, [this] { shell::SaveSettingsFile(*app); }, true, false},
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
  const std::vector<Save> saves = EverySave();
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
    if (save.tellsNotConfirmed) expected.push_back(common::NotConfirmedMessage(folder.path() / save.file));
    EXPECT_EQ(shown, expected);
    for (const std::string& what : failures) {
      EXPECT_TRUE(what.starts_with("unexpected message box")) << what;
    }
  }
}

// A file the user owns or picked that the user may not write (mode 0444), under its
// name or reached through a link, is not replaced by its save: the save's own box says
// it could not be saved, the file keeps its bytes and its mode, the link stays, and
// no scratch file is left. The files whose names the program chooses are replaced as
// always, read-only or not. Run as a user who is not root: root may write every file.
TEST_F(DurableSavesTest, AFileTheUserMayNotWriteIsNotReplacedAndTheProgramsOwnFilesAre) {
  const fs::path elsewhere = folder.path() / "elsewhere";
  fs::create_directories(elsewhere);
  const testing_support::ChildRun run = testing_support::RunAsUnprivilegedUser({folder.path()}, [&] {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    auto entries = [](const fs::path& at) {
      std::vector<fs::path> names;
      for (const fs::directory_entry& entry : fs::directory_iterator(at)) names.push_back(entry.path());
      std::sort(names.begin(), names.end());
      return names;
    };
    // The boxes a save shows, taken as they come.
    auto boxesOf = [this](const std::function<void()>& save) {
      const std::size_t before = platform.messages.size();
      std::function<void(const std::string&)> failure =
          std::exchange(platform.onFailure, [](const std::string&) {});
      save();
      platform.onFailure = std::move(failure);
      std::vector<std::string> shown;
      for (std::size_t i = before; i < platform.messages.size(); ++i)
        shown.push_back(platform.messages[i].text);
      return shown;
    };
    for (const Save& save : EverySave()) {
      if (save.programNamed) continue;
      const fs::path file = folder.path() / save.file;
      const std::string shipped = fs::exists(file) ? ReadFileBytes(file) : "";
      // Bytes that a save changes: the editors write CR LF.
      const std::string old = shipped.empty() ? "old\n" : WithLfEnds(shipped);
      for (bool linked : {false, true}) {
        SCOPED_TRACE(std::string(save.what) + (linked ? ", read-only behind a link" : ", read-only"));
        fs::path target = file;
        if (linked) {
          target = elsewhere / save.file.filename();
          fs::remove(file);
          fs::create_symlink(target, file);
        }
        std::ofstream(target, std::ios::binary) << old;
        fs::permissions(target, readOnly);
        const std::vector<fs::path> inFolder = entries(folder.path());
        const std::vector<fs::path> inElsewhere = entries(elsewhere);
        EXPECT_EQ(boxesOf(save.save), std::vector<std::string>{save.refusal});
        EXPECT_EQ(ReadFileBytes(target), old) << "the file is byte for byte as it was";
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, readOnly);
        EXPECT_EQ(fs::is_symlink(file), linked);
        EXPECT_EQ(entries(folder.path()), inFolder) << "no scratch file, no backup";
        EXPECT_EQ(entries(elsewhere), inElsewhere) << "no scratch file beside the link's target";
        // As it was for the next row: the shipped bytes under the name.
        fs::remove(file);
        fs::remove(target);
        if (!shipped.empty()) std::ofstream(file, std::ios::binary) << shipped;
        app->names.Unload();
      }
    }

    // The program's own files, read-only: each save puts its new bytes in their place.
    const fs::path reports = folder.path() / "REPORTS";
    auto showPage = [this] {
      shell::EmptyDataBuffer(app->shell.Report);
      shell::StartNewPage(*app);
      app->shell.Report.OutputLine = "a report line";
      shell::AppendOutputLine(*app);
      shell::ShowOutputPage(*app);
    };
    std::vector<Save> own;
    for (const Save& save : EverySave()) {
      if (save.programNamed) own.push_back(save);
    }
    own.push_back({"a page shown", fs::path("REPORTS") / "LASTPAGE.TXT", showPage, true});
    own.push_back({"Print page", "PRNTFILE.XXX",
                   [&] {
                     showPage();
                     app->dataWindow.mnuPrint.UserClick();
                     app->printWindow.Unload();
                   },
                   true});
    own.push_back({"the names save's backup", "NAMES.OLD", EverySave().front().save, true});
    own.push_back(
        {"the names save's scratch file", people::kNamesTempFileName, EverySave().front().save, true});
    for (const Save& save : own) {
      SCOPED_TRACE(std::string(save.what) + ", " + save.file.string() + " read-only");
      const fs::path file = folder.path() / save.file;
      std::ofstream(file, std::ios::binary) << "old\n";
      fs::permissions(file, readOnly);
      boxesOf(save.save);
      if (save.file == people::kNamesTempFileName) {
        EXPECT_FALSE(fs::exists(file)) << "the scratch file became the names file";
        EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.OLD").find("old\n"), std::string::npos);
      } else {
        EXPECT_NE(ReadFileBytes(file), "old\n") << "the file holds the save's bytes";
      }
      app->names.Unload();
    }
  });
  if (run == testing_support::ChildRun::NoSuchUser) GTEST_SKIP() << "cannot run as a user who is not root";
  EXPECT_EQ(run, testing_support::ChildRun::Passed);
}

// A save killed before its rename leaves "<file>.<hex>.tmp" beside the file it was
// writing, which start-up never sees when a link leads the save out of the program
// folder: every save of a file the user owns or picked removes its own old ones
// beside the file it writes, and leaves a young one (a save may still be writing
// it) and another file's.
TEST_F(DurableSavesTest, EverySaveOfAUsersFileRemovesItsOwnOldLeftoversBesideItsTarget) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(11);
  const auto young = fs::file_time_type::clock::now() - std::chrono::minutes(9);
  const fs::path elsewhere = folder.path() / "elsewhere";
  fs::create_directories(elsewhere);
  for (const Save& save : EverySave()) {
    // The names save's scratch file has a name of its own, which start-up clears.
    if (save.programNamed || save.what == std::string("names save")) continue;
    SCOPED_TRACE(save.what);
    const fs::path file = folder.path() / save.file;
    const fs::path target = elsewhere / save.file.filename();
    if (fs::exists(file)) {
      fs::rename(file, target);
    } else {
      std::ofstream(target, std::ios::binary) << "old\n";
    }
    fs::create_symlink(target, file);
    const std::string name = target.filename().string();
    const fs::path oldLeftover = elsewhere / (name + ".1f3a9c.tmp");
    const fs::path youngLeftover = elsewhere / (name + ".7b.tmp");
    const fs::path anothersLeftover = elsewhere / "OTHER.TXT.1f3a9c.tmp";
    for (const fs::path& leftover : {oldLeftover, youngLeftover, anothersLeftover}) {
      std::ofstream(leftover, std::ios::binary) << "x";
      fs::last_write_time(leftover, leftover == youngLeftover ? young : old);
    }
    std::function<void(const std::string&)> failure =
        std::exchange(platform.onFailure, [](const std::string&) {});
    save.save();
    platform.onFailure = std::move(failure);
    EXPECT_FALSE(fs::exists(oldLeftover)) << "its own old leftover goes";
    EXPECT_TRUE(fs::exists(youngLeftover));
    EXPECT_TRUE(fs::exists(anothersLeftover));
    for (const fs::path& leftover : {youngLeftover, anothersLeftover}) fs::remove(leftover);
    fs::remove(file);
    fs::rename(target, file);
  }
}

}  // namespace
