// Start-up in its order, the second-copy guard, the title wait, the Houses check,
// the clock caption and shut-down writing the settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/BirthDataChecks.h"
#include "chart/Ephemeris.h"
#include "common/NumberText.h"
#include "common/OptionSlots.h"
#include "common/TextFile.h"
#include "people/CitiesWindow.h"
#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "people/TimeZoneList.h"
#include "search/ParamsWindow.h"
#include "shell/DataWindow.h"
#include "shell/FileChooser.h"
#include "shell/MainWindow.h"
#include "shell/OptionsFiles.h"
#include "shell/Settings.h"
#include "shell/SettingsFile.h"
#include "shell/SmallWindows.h"
#include "shell/Startup.h"
#include "shell/ValueFiles.h"
#include "support/TestSupport.h"
#include "ui/Buttons.h"
#include "ui/TextBox.h"

namespace {

using testing_support::AppTest;
using testing_support::ReadFileBytes;

// An App whose program folder holds the shipped data files.
class StartupTest : public AppTest {
 protected:
  // Start-up makes the REPORTS folder itself, so any copy in the program folder is taken away
  // before each test. The first test then proves that the folder was created, and tests that need
  // it earlier make it themselves. remove_all does nothing when the folder is absent.
  StartupTest() {
    std::filesystem::remove_all(folder.path() / "REPORTS");
  }

  // Starts the program; the user presses the title window's OK during the wait.
  void Start() {
    // StartUp does not return until the title window is acknowledged, so the press has to be
    // queued before the call. The states seen during the wait are gone afterwards; the action
    // therefore copies them into members, which the test checks once StartUp is back.
    platform.QueueWhileWaiting([this] {
      titleShownDuringWait = app->titleWindow.IsShown();
      okVisibleDuringWait = app->titleWindow.cmdOK.Visible();
      mainShownDuringWait = app->mainWindow.IsShown();
      app->titleWindow.cmdOK.Press();
    });
    shell::StartUp(*app);
  }

  // Each flag starts at the opposite of what the first test expects. If the queued action never
  // ran, the flags would keep these values and the test would fail instead of passing by default.
  bool titleShownDuringWait = false;
  bool okVisibleDuringWait = false;
  bool mainShownDuringWait = true;
};

TEST_F(StartupTest, StartsThroughTheTitleWaitToTheMainWindow) {
  // Three values over two lines, parted once by a comma and a blank and once by a line end: 12
  // goes to slot 0, 34 to slot 1 and 56 to slot 2. The braces around the stream close it, so the
  // text is on disk before start-up reads it.
  std::filesystem::path hcdata = folder.path() / "HCDATA.DAT";
  { std::ofstream(hcdata) << "12, 34\r\n56\r\n"; }
  // The box comes up inside StartUp, so it has to be announced before Start is called. The count
  // it names, 3 of 120, follows from the three values just written.
  platform.ExpectMessage(
      "The wheel layout file HCDATA.DAT gives 3 of the 120 values the wheels read. The cusp label characters "
      "that it does not place are drawn at the centre of the wheel.");
  Start();
  EXPECT_TRUE(titleShownDuringWait);
  EXPECT_TRUE(okVisibleDuringWait) << "the title's OK shows once the wheel tables are read";
  EXPECT_FALSE(mainShownDuringWait);
  EXPECT_FALSE(app->titleWindow.IsLoaded()) << "OK closes the title window";
  EXPECT_EQ(app->shell.TitleAcknowledged, 1);

  const shell::MainWindow& main = app->mainWindow;
  EXPECT_TRUE(main.IsShown());
  EXPECT_EQ(main.Caption(), "KoupLera") << "until the clock first ticks";
  EXPECT_EQ(app->shell.CaptionPrefix, "KoupLera (Tropical zodiac) - ");
  EXPECT_FALSE(main.mnuData.Visible());
  EXPECT_FALSE(main.mnuWheels.Visible());
  EXPECT_TRUE(main.mnuInputData.Visible()) << "the way back to closed input windows";
  EXPECT_TRUE(main.mnuHousePlacidus.Checked()) << "slot 27 of the shipped options is 1";
  EXPECT_FALSE(main.mnuDataComposite.Enabled());
  EXPECT_FALSE(main.mnuDataCompositeDC.Enabled());
  EXPECT_FALSE(main.mnuWheelsSingleComposite.Enabled());
  EXPECT_TRUE(main.mnuWheelsSingleNatal.Enabled());

  // Slot 1 holds 8 in the shipped options and 0 before any file is read, so it serves as the sign
  // that the options were read. The second-copy test uses the same slot the other way round.
  EXPECT_EQ(app->shell.OptionValues[1], 8.0f);
  EXPECT_EQ(app->shell.CuspLabelPositions[0], 12);
  EXPECT_EQ(app->shell.CuspLabelPositions[2], 56);
  EXPECT_EQ(app->shell.OrbFilePath, (folder.path() / "NATAL.ORB").string());
  EXPECT_EQ(app->shell.DataWindowFontName, "COURIER NEW");
  EXPECT_EQ(app->people.NamesFilePath, (folder.path() / "NAMES.FIL").string());
  EXPECT_EQ(app->people.NamesJustSaved, 1);
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "REPORTS"));
  EXPECT_EQ(platform.messages.size(), 1u) << "the short HCDATA.DAT is told, nothing else";
}

// However the user closes the title window during the wait, the start-up goes on to
// the main window.
TEST_F(StartupTest, TheTitleWindowClosedByTheWindowSystemAlsoEndsTheWait) {
  // Start is not used here because its queued action presses OK. This action closes the window as
  // the window system would, and TitleAcknowledged must still become 1, since that is what lets
  // the wait end.
  platform.QueueWhileWaiting([this] {
    titleShownDuringWait = app->titleWindow.IsShown();
    app->titleWindow.UserClose();  // the close box, Alt+F4
  });
  shell::StartUp(*app);
  EXPECT_TRUE(titleShownDuringWait);
  EXPECT_FALSE(app->titleWindow.IsLoaded());
  EXPECT_EQ(app->shell.TitleAcknowledged, 1);
  EXPECT_TRUE(app->mainWindow.IsShown());
  EXPECT_TRUE(app->inputD.IsShown());
  EXPECT_FALSE(app->shell.ProgramEnded);
}

TEST_F(StartupTest, ASecondCopyOnlyWarnsAndEnds) {
  // This stands for another copy already holding the single-instance guard. No action is queued
  // for the title wait, because start-up has to end before it gets that far.
  platform.singleInstanceFree = false;
  platform.ExpectMessage(shell::kAlreadyRunningMessage);
  shell::StartUp(*app);
  EXPECT_EQ(platform.messages.at(0).title, "WARNING!");
  EXPECT_EQ(platform.messages.at(0).icon, ui::MsgIcon::Critical);
  EXPECT_TRUE(platform.programEnded);
  EXPECT_TRUE(app->shell.ProgramEnded);
  EXPECT_FALSE(app->mainWindow.IsShown());
  EXPECT_FALSE(app->titleWindow.IsLoaded());
  // Slot 1 still at 0, no settings file and no REPORTS folder together show that the second copy
  // touches nothing on disk, which the first copy may be using.
  EXPECT_EQ(app->shell.OptionValues[1], 0.0f) << "no file is read";
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "KoupLera_qe.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "REPORTS"));
}

TEST_F(StartupTest, AnExistingReportsFolderDoesNotStopStartUp) {
  // The fixture's constructor removed the folder, so it is put back here to make start-up meet one
  // that already exists.
  std::filesystem::create_directory(folder.path() / "REPORTS");
  Start();
  EXPECT_TRUE(app->mainWindow.IsShown());
}

TEST_F(StartupTest, TemporaryFilesLeftByAKillAreRemovedOnlyWhenTheyAreTheProgramsAndOld) {
  const std::filesystem::path reports = folder.path() / "REPORTS";
  std::filesystem::create_directory(reports);
  // The two ages lie on either side of the limit: a file eleven minutes old counts as left over,
  // one nine minutes old does not. The minute of room on the young side keeps a slow test run from
  // ageing those files past the limit.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(11);
  const auto young = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(9);
  // The link's target is made old on purpose. Asking a link for its write time gives that of its
  // target, so the link looks old enough to go and can only be spared for being a link. The text
  // shows later that the target was not touched either.
  const std::filesystem::path target = folder.path() / "target.txt";
  std::ofstream(target) << "kept";
  std::filesystem::last_write_time(target, old);
  // oldFile chooses the age the file is given and removed is what the check expects. They differ
  // for old files whose name or folder does not fit. link has a default, so only the last row
  // needs to give it.
  const struct {
    std::filesystem::path file;
    bool oldFile;
    bool removed;
    bool link = false;
  } files[] = {
      {folder.path() / "OPTIONS.OPT.1f3a9c.tmp", true, true},
      {folder.path() / "options.opt.7B.tmp", true, true},  // names match without regard to case
      {folder.path() / "KoupLera_qe.ini.c0ffee.tmp", true, true},
      {folder.path() / "NATAL.ORB.2d.tmp", true, true},
      {folder.path() / "NAMES.FIL.a.tmp", true, true},
      {folder.path() / "03141990_minute_cosmodynes.csv.ff01.tmp", true, true},
      {reports / "LASTPAGE.TXT.9e.tmp", true, true},
      {reports / "PRINT_20261216_093000.PDF.5a5a.tmp", true, true},
      {folder.path() / "OPTIONS.OPT.1f3a9d.tmp", false, false},  // a second copy may be saving it
      {folder.path() / "OPTIONS.OPT.tmp", true, false},          // no hex digits
      {folder.path() / "OPTIONS.OPT.12g4.tmp", true, false},     // not hex digits
      {folder.path() / "OPTIONS.OPT.1f3a9c.TMP", true, false},
      {folder.path() / "letter.doc.1f3a9c.tmp", true, false},     // not a file of the program
      {folder.path() / "LASTPAGE.TXT.9e.tmp", true, false},       // the page file lives in REPORTS
      {reports / "OPTIONS.OPT.1f3a9c.tmp", true, false},          // the options live in the program folder
      {folder.path() / "OPTIONS.OPT.5a.tmp", true, false, true},  // a link to an old file
  };
  for (const auto& f : files) {
    // A link is left without a time of its own, since last_write_time follows links and would
    // change the target instead.
    if (f.link) {
      std::filesystem::create_symlink(target, f.file);
      continue;
    }
    // The unnamed stream closes at the end of this statement. The time has to be set after that,
    // because writing the file would renew it.
    std::ofstream(f.file) << "x";
    std::filesystem::last_write_time(f.file, f.oldFile ? old : young);
  }
  Start();
  for (const auto& f : files) {
    // symlink_status looks at the link itself and does not follow it, so the answer for the link
    // row does not depend on its target.
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(f.file)), !f.removed) << f.file;
  }
  EXPECT_EQ(ReadFileBytes(target), "kept");
}

// A names save killed midway leaves its scratch file beside the file it replaces and
// the backup's new name beside the names file chosen. Start-up removes the old ones,
// regular files only, in the program folder and beside the names file in use (here a
// link, so its scratch file lies beside the file it points to); young ones, folders,
// links and the backups themselves stay.
TEST_F(StartupTest, ANamesSaveKilledMidwayLeavesFilesThatStartUpRemovesWhenOld) {
  // The names file lives outside the program folder here, as a link in people to the real file in
  // store. That gives start-up three places to look at: the program folder, the folder of the link
  // and the folder of the real file.
  testing_support::TempFolder elsewhere;
  const std::filesystem::path people = elsewhere.path() / "people";
  const std::filesystem::path store = elsewhere.path() / "store";
  std::filesystem::create_directories(people);
  std::filesystem::create_directories(store);
  std::ofstream(store / "MY.FIL", std::ios::binary) << "M Bob,05 Mar 1960,9.05,P,5,122.25,40.43,\r\n";
  std::filesystem::create_symlink(store / "MY.FIL", people / "MY.FIL");
  // The settings file is what leads start-up to the names file in people. It has to be written
  // before the first Start; the loop below then starts a new App from it on every pass.
  shell::SettingsValues settings;
  settings.DataFile = (people / "MY.FIL").string();
  settings.GeoDataFile = (folder.path() / "GA_MA.LL").string();
  ASSERT_TRUE(
      common::WriteTextLines(folder.path() / shell::kSettingsFileName, shell::SettingsFileLines(settings)));
  // In the program folder any name ending in .old.new goes, in capitals or not, as NAMES.OLD.new
  // and other.old.new show. Beside the chosen names file only the name made from it goes: MY.FIL
  // gives MY.OLD.new. The scratch file wfyert.hyq is removed in all three folders.
  const std::filesystem::path leftovers[] = {
      folder.path() / "wfyert.hyq", folder.path() / "NAMES.OLD.new", folder.path() / "other.old.new",
      people / "wfyert.hyq",        people / "MY.OLD.new",           store / "wfyert.hyq",
  };
  // These stay on every pass, even as old regular files. That pins down the name rule in people
  // and shows that store, where the real file lies, is searched for the scratch file but not for a
  // backup's new name.
  const std::filesystem::path kept[] = {
      folder.path() / "NAMES.OLD", people / "MY.OLD", people / "OTHER.OLD.new",  // another names file's
      store / "MY.OLD.new",  // the backup stands beside the link
  };
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(11);
  const auto young = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(9);
  const std::filesystem::path target = elsewhere.path() / "target";
  enum class Kind { OldFile, YoungFile, OldFolder, LinkToAnOldFile };
  // Each pass puts the same names on disk as another kind of entry. The names fit on every pass,
  // so only the kind and the age decide, and OldFile is the one kind for which the leftovers may
  // go.
  for (Kind kind : {Kind::OldFile, Kind::YoungFile, Kind::OldFolder, Kind::LinkToAnOldFile}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Writing the target renews its time, so it is set back to old straight afterwards on every
    // pass. Otherwise the links would be spared for being young and not for being links.
    std::ofstream(target) << "kept";
    std::filesystem::last_write_time(target, old);
    // Makes one entry of the pass's kind. The link branch returns early, because setting a time
    // through the link would alter the target; files and folders both go on to get their time
    // below.
    auto make = [&](const std::filesystem::path& file) {
      if (kind == Kind::LinkToAnOldFile) {
        std::filesystem::create_symlink(target, file);
        return;
      }
      if (kind == Kind::OldFolder) {
        std::filesystem::create_directory(file);
      } else {
        std::ofstream(file) << "x";
      }
      std::filesystem::last_write_time(file, kind == Kind::YoungFile ? young : old);
    };
    for (const auto& file : leftovers) make(file);
    for (const auto& file : kept) make(file);
    // Start-up has run on the App of the pass before, so each pass takes a new one over the same
    // folder. Start reaches it through the member app, which is why the member is replaced and no
    // local App is used.
    app = std::make_unique<App>(platform, folder.path());
    Start();
    // Without this check the kept files would prove little, since start-up might have read another
    // names file and never looked in people. The path also has to stay that of the link, not of
    // the file it points to.
    ASSERT_EQ(app->people.NamesFilePath, (people / "MY.FIL").string());
    for (const auto& file : leftovers) {
      EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(file)), kind != Kind::OldFile)
          << file;
      // The place is cleared for the next pass, which makes an entry of another kind under the
      // same name. remove takes files, empty folders and links alike, a link without its target,
      // and reports no error when start-up has already removed the file.
      std::filesystem::remove(file);
    }
    for (const auto& file : kept) {
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file))) << file;
      std::filesystem::remove(file);
    }
    EXPECT_EQ(ReadFileBytes(target), "kept");
    EXPECT_TRUE(std::filesystem::is_symlink(people / "MY.FIL"));
  }
}

TEST_F(StartupTest, TheClockCaptionTicksWithDateFiveBlanksAndTime) {
  Start();
  // The clock is set only after start-up, and the timer is fired by hand, so the caption depends
  // on no real time. Hour 9, minute 5 and second 7 show that each part is filled to two digits:
  // 09:05:07.
  platform.now = {2026, 12, 14, 9, 5, 7};
  app->mainWindow.Timer1.Fire();
  EXPECT_EQ(app->mainWindow.Caption(), "KoupLera (Tropical zodiac) - 14 Dec 2026     09:05:07");
  EXPECT_EQ(app->mainWindow.Timer1.Interval(), 1000);
}

TEST_F(StartupTest, TheCloseBoxWritesTheSettingsFileExactlyAsFileExitDoes) {
  Start();
  // Gives the main window a place and size as the window system would report them. Left 300 and
  // width 9000 are the figures looked for in the settings file below.
  app->mainWindow.PlatformGeometry({300, 15, 9000, 675}, 8760, 0);
  app->shell.DataFontSize = 11.5;
  app->mainWindow.UserClose();
  EXPECT_TRUE(platform.programEnded);
  std::string closed = ReadFileBytes(folder.path() / "KoupLera_qe.ini");
  EXPECT_EQ(closed.substr(0, closed.find("\r\n")),
            "[KOUPLERA] - Do NOT change the order of these variables.");
  EXPECT_NE(closed.find("FontSize= 11.5\r\n"), std::string::npos);
  EXPECT_NE(closed.find("KOUPLERALeft= 300\r\n"), std::string::npos);
  EXPECT_NE(closed.find("KOUPLERAWidth= 9000\r\n"), std::string::npos);

  // A second run reads it back and File > Exit writes the same bytes.
  std::filesystem::remove(folder.path() / "KoupLera_qe.ini");
  // The second run shares the folder and the platform but is an App of its own, so Start cannot
  // serve: it would press OK on the first App's title window. The wait's action is queued for the
  // second one instead.
  App second(platform, folder.path());
  platform.QueueWhileWaiting([&] { second.titleWindow.cmdOK.Press(); });
  { std::ofstream(folder.path() / "KoupLera_qe.ini", std::ios::binary) << closed; }
  shell::StartUp(second);
  // The font size and the window's left edge can have reached this new App only through the file,
  // so they show that what shut-down wrote is read back into the same settings.
  EXPECT_EQ(second.shell.DataFontSize, 11.5);
  EXPECT_EQ(second.mainWindow.Geometry().left, 300);
  second.mainWindow.mnuFileExit.UserClick();
  EXPECT_EQ(ReadFileBytes(folder.path() / "KoupLera_qe.ini"), closed);
}

TEST_F(StartupTest, AMissingOptionsFileIsReportedAndTheFactoryCopyRead) {
  std::filesystem::remove(folder.path() / "OPTIONS.OPT");
  platform.ExpectMessage(
      "The options file OPTIONS.OPT was not found. The factory settings of OPTIONS.MAS are used instead.");
  // The options reading is called alone, which leaves out the title wait and the other files, so
  // any box seen here comes from the options.
  shell::ReadOptionsAtStartUp(*app);
  EXPECT_EQ(app->shell.OptionValues[1], 8.0f);

  std::filesystem::remove(folder.path() / "OPTIONS.MAS");
  // A new App starts with its slots at 0. The first App already holds the factory values, so
  // reading into it again could not show that nothing was found.
  App bare(platform, folder.path());
  platform.ExpectMessage(
      "Neither the options file OPTIONS.OPT nor its factory copy OPTIONS.MAS was found. Every option is 0 "
      "until an options file is restored.");
  shell::ReadOptionsAtStartUp(bare);
  EXPECT_EQ(bare.shell.OptionValues[1], 0.0f);
  // Both Apps report to the same platform and the list is not cleared between them, so index 1 is
  // the box of the second reading.
  EXPECT_EQ(platform.messages.at(1).title, "Warning!");
}

TEST_F(StartupTest, AShortOptionsFileTakesTheSlotsAfterItsEndFromTheFactoryCopy) {
  // The factory values are indexed by slot number, like OptionValues, so factory[k] belongs to
  // line k of the file and element 0 takes no part in the comparison.
  std::array<float, common::kOptionSlotCount> factory{};
  ASSERT_TRUE(shell::ReadValueLines(folder.path() / "OPTIONS.MAS", factory));
  struct Case {
    const char* what;
    std::string file;
    int lines;  // value lines the file gives
    const char* message;
  };
  std::string tenLines;
  for (int k = 1; k <= 10; ++k) tenLines += "0.5    my value\r\n";
  // In two cases a line with a number follows the empty line. If the reading skipped empty lines,
  // that 3 or 7 would land in a slot and the comparison with the factory values would find it.
  const Case cases[] = {
      {"empty", "", 0,
       "The options file OPTIONS.OPT holds no values. The factory settings of OPTIONS.MAS are used instead."},
      {"an empty first line", "\r\n3      never read\r\n", 0,
       "Line 1 of OPTIONS.OPT is empty, so the values end there. The factory settings of OPTIONS.MAS are "
       "used for the lines after it."},
      {"ten lines", tenLines, 10,
       "The options file OPTIONS.OPT ends at line 10. The factory settings of OPTIONS.MAS are used for the "
       "lines after it."},
      {"ten lines and an empty one", tenLines + "\r\n7      never read\r\n", 10,
       "Line 11 of OPTIONS.OPT is empty, so the values end there. The factory settings of OPTIONS.MAS are "
       "used for the lines after it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Binary mode keeps the line ends exactly as written, so the file can be compared byte for
    // byte after the reading.
    std::ofstream(folder.path() / "OPTIONS.OPT", std::ios::binary) << c.file;
    App fresh(platform, folder.path());
    platform.ExpectMessage(c.message);
    shell::ReadOptionsAtStartUp(fresh);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Warning!");
    EXPECT_EQ(platform.messages[0].icon, ui::MsgIcon::Exclamation);
    for (int k = 1; k <= Slot::HighestRead; ++k) {
      // With ten lines, slots 1 to 10 must hold the file's 0.5 and slot 11 onwards the factory
      // value; with no lines, every slot comes from the factory copy. 0.5 has an exact float form,
      // so plain equality is enough.
      EXPECT_EQ(fresh.shell.OptionValues[k], k <= c.lines ? 0.5f : factory[k]) << "slot " << k;
    }
    EXPECT_EQ(ReadFileBytes(folder.path() / "OPTIONS.OPT"), c.file) << "the file is left as it is";
    // The platform is shared by all the cases. Without clearing, the next case would find two
    // boxes and its count of one would fail.
    platform.messages.clear();
  }
  EXPECT_EQ(factory[Slot::HomeLatitudeDegrees], 40.0f) << "the factory values are not 0";
}

// The start-up reading of options lines that give their slot no number: a line of a read slot
// without one, or with one too large for single precision, takes the factory value, and one box
// names the first such line; an empty line ends the values and is named; a line of blanks, a
// slot nothing reads and a value outside its slot's range are read as they stand.
TEST_F(StartupTest, OptionsLinesWithoutANumberTakeTheFactoryValuesAndTheFirstIsNamed) {
  // A factory copy whose values differ from every shipped one, so that each taken value shows.
  std::vector<std::string> factoryLines;
  // Line k of this factory copy holds 500 + k, so slot 30 gives 530. A slot filled from the wrong
  // factory line shows up as well as one filled from the wrong file.
  for (int k = 1; k <= Slot::HighestRead; ++k) factoryLines.push_back(std::to_string(500 + k) + " factory");
  { std::ofstream(folder.path() / "OPTIONS.MAS", std::ios::binary) << common::JoinCrLf(factoryLines); }
  const std::vector<std::string> shipped =
      common::ReadTextLines(std::filesystem::path(PROGRAM_DATA_DIR) / "OPTIONS.OPT").value();
  // One line for each slot is what lets the cases below put a text into line k simply by writing
  // to index k - 1.
  ASSERT_EQ(shipped.size(), static_cast<std::size_t>(Slot::HighestRead));

  const std::string factoryForEvery =
      " The factory settings of OPTIONS.MAS are used for every line that holds no number the options "
      "can keep.";
  // The box quotes the whole line, label included, and not just the part that should have held the
  // number.
  auto noNumber = [](int k, const std::string& line) {
    return "Line " + std::to_string(k) + " of OPTIONS.OPT holds no number: \"" + line + "\".";
  };
  auto emptyLine = [](int k) {
    return "Line " + std::to_string(k) +
           " of OPTIONS.OPT is empty, so the values end there. The factory settings of OPTIONS.MAS are "
           "used for the lines after it.";
  };
  // A case changes single lines of the shipped file. fromFactory lists slots refused one by one,
  // while valuesEnd covers everything from an empty line on; its 0 means there is no such line.
  // Both can apply in one case.
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> lines;  // line number, its text in place of the shipped one
    std::string message;                             // "": no box
    std::vector<int> fromFactory;                    // the slots that take the factory value
    int valuesEnd = 0;  // an empty line: every slot from it takes the factory value
  };
  // The value field is the first seven characters: here abc and four blanks, with the label after
  // them. The 5 of the label must not be taken for the value.
  const std::string line5 = "abc      5 orb: opposition";
  const Case cases[] = {
      {"abc in a middle line", {{5, line5}}, noNumber(5, line5) + factoryForEvery, {5}},
      {"x60 in line 30", {{30, "x60"}}, noNumber(30, "x60") + factoryForEvery, {30}},
      {"nan in line 30", {{30, "nan    lines"}}, noNumber(30, "nan    lines") + factoryForEvery, {30}},
      {"1e39 in line 30: the reading goes on",
       {{30, "1e39"}, {31, "7"}, {36, "2"}},
       "Line 30 of OPTIONS.OPT holds a number too large to keep: \"1e39\"." + factoryForEvery,
       {30}},
      {"abc in the first line", {{1, "abc"}}, noNumber(1, "abc") + factoryForEvery, {1}},
      {"abc in the last line", {{244, "abc    drop"}}, noNumber(244, "abc    drop") + factoryForEvery, {244}},
      {"a blank value field before the label",
       {{18, "       18 home zone"}},
       noNumber(18, "       18 home zone") + factoryForEvery,
       {18}},
      {"two such lines: the first is named",
       {{238, "-"}, {27, "Koch"}},
       noNumber(27, "Koch") + factoryForEvery,
       {27, 238}},
      {"an empty line", {{100, ""}}, emptyLine(100), {}, 100},
      {"an empty first line", {{1, ""}}, emptyLine(1), {}, 1},
      {"an empty last line", {{244, ""}}, emptyLine(244), {}, 244},
      {"abc before an empty line: one box",
       {{5, line5}, {100, ""}, {150, "never read"}},
       noNumber(5, line5) + factoryForEvery + " " + emptyLine(100),
       {5},
       100},
      {"abc after an empty line is never read", {{100, ""}, {150, "abc"}}, emptyLine(100), {}, 100},
      {"a line of blanks reads 0", {{1, "   "}, {18, "\t "}}, "", {}},
      {"letters and a huge value in slots nothing reads", {{17, "abc"}, {40, "1e39"}, {242, "x"}}, "", {}},
      {"values outside their ranges stay", {{36, "-7"}, {18, "15"}, {238, "0.5"}, {27, "11"}}, "", {}},
      {"a trailing letter: the leading number", {{1, "1O"}, {2, "8x"}, {3, "5\torb"}, {4, "1 0"}}, "", {}},
      {"the shipped file", {}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> file = shipped;
    for (const auto& [k, text] : c.lines) file[static_cast<std::size_t>(k - 1)] = text;
    { std::ofstream(folder.path() / "OPTIONS.OPT", std::ios::binary) << common::JoinCrLf(file); }
    App fresh(platform, folder.path());
    if (!c.message.empty()) platform.ExpectMessage(c.message);
    shell::ReadOptionsAtStartUp(fresh);
    // The count is checked for quiet cases too: a line of blanks, or letters in a slot nothing
    // reads, must bring up no box at all.
    ASSERT_EQ(platform.messages.size(), c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
      EXPECT_EQ(platform.messages[0].title, "Warning!");
      EXPECT_EQ(platform.messages[0].icon, ui::MsgIcon::Exclamation);
    }
    for (int k = 1; k <= Slot::HighestRead; ++k) {
      const bool factory = std::find(c.fromFactory.begin(), c.fromFactory.end(), k) != c.fromFactory.end() ||
                           (c.valuesEnd != 0 && k >= c.valuesEnd);
      const std::string& line = file[static_cast<std::size_t>(k - 1)];
      // The leading number of the value field; 0 for none, or for one beyond single precision.
      const double read = common::LeadingNumber(line.substr(0, 7));
      common::OptionValues expected;  // as the reading keeps a value, held slots within their range
      // The largest float is about 3.4e38. The size is tested before the cast because converting a
      // double beyond the float range is undefined behaviour; 1e39 in a slot nothing reads is
      // therefore expected as 0.
      const float fromFile = std::fabs(read) > 3.5e38 ? 0.0f : static_cast<float>(read);
      // The expected value goes through the same Set as the program's own. Where Set holds a slot
      // within limits, both sides are held alike, even for a factory value such as 536.
      expected.Set(k, factory ? static_cast<float>(500 + k) : fromFile);
      ASSERT_EQ(fresh.shell.OptionValues[k], expected[k]) << "slot " << k << ": " << line;
    }
    platform.messages.clear();
  }

  // Without the factory copy such a line reads 0, and the box says so.
  std::filesystem::remove(folder.path() / "OPTIONS.MAS");
  std::vector<std::string> file = shipped;
  file[4] = line5;
  { std::ofstream(folder.path() / "OPTIONS.OPT", std::ios::binary) << common::JoinCrLf(file); }
  App bare(platform, folder.path());
  platform.ExpectMessage(noNumber(5, line5) +
                         " Such lines read 0, as the factory copy OPTIONS.MAS could not be read.");
  shell::ReadOptionsAtStartUp(bare);
  EXPECT_EQ(bare.shell.OptionValues[Slot::NatalOrbOf(AspectCode::Opposition)], 0.0f);
  // The home latitude still comes from the options file, so losing the factory copy costs only the
  // line without a number and not the rest.
  EXPECT_EQ(bare.shell.OptionValues[Slot::HomeLatitudeDegrees], 40.0f);
}

TEST_F(StartupTest, TheShippedOptionsAndOrbFilesReadWithoutABox) {
  for (const char* name : {"OPTIONS.OPT", "OPTIONS.MAS"}) {
    // Start-up reads the options under the name OPTIONS.OPT, so each shipped file is copied to
    // that name in turn. The file is already there, and copy_file would fail without the leave to
    // overwrite it.
    std::filesystem::copy_file(std::filesystem::path(PROGRAM_DATA_DIR) / name, folder.path() / "OPTIONS.OPT",
                               std::filesystem::copy_options::overwrite_existing);
    App fresh(platform, folder.path());
    shell::ReadOptionsAtStartUp(fresh);
    EXPECT_TRUE(platform.messages.empty()) << name;
    EXPECT_EQ(fresh.shell.OptionValues[Slot::HomeLatitudeDegrees], 40.0f) << name;
  }
  for (const char* name : {"NATAL.ORB", "TRANSIT.ORB", "COMPOSIT.ORB", "NAT2TRAN.ORB", "SYNASTRY.ORB"}) {
    // ReadOrbFile is given no path; it takes the one set in the shell, which therefore has to be
    // changed before each reading.
    app->shell.OrbFilePath = app->ProgramFile(name).string();
    const shell::OrbFileRead read = shell::ReadOrbFile(*app);
    EXPECT_TRUE(read.complete) << name;
    EXPECT_FALSE(read.lineWithoutOrb.has_value()) << name;
  }
}

// A wheel layout table's items, written ten a line as the shipped files are.
std::string LayoutFileText(const std::vector<std::string>& items) {
  // Builds the text in rows of ten. With 12 items, a line end follows the tenth and the twelfth
  // and commas follow the others. No items give an empty text, which the empty file case relies
  // on.
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k)
    text += items[k] + (k % 10 == 9 || k + 1 == items.size() ? "\r\n" : ",");
  return text;
}

// The items of a shipped wheel layout table.
std::vector<std::string> ShippedLayoutItems(const char* name) {
  std::vector<std::string> items;
  std::string item;
  // The comma added at the end closes the last item, so nothing has to be stored after the loop
  // even when the file does not end in a separator.
  for (char c : ReadFileBytes(std::filesystem::path(PROGRAM_DATA_DIR) / name) + ",") {
    if (c == ',' || c == '\r' || c == '\n' || c == ' ') {
      // Separators often stand together, as a comma before a blank or the two characters of a line
      // end. Storing only items with text keeps such pairs from giving empty entries that would
      // shift every later index.
      if (!item.empty()) items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  return items;
}

// A damaged wheel layout table is named in one box at start-up, and the program goes on with
// the table as read (what the file does not give stays 0) and the other table whole. The
// shipped files hold 120 values for the cusp labels' table of 121 (the labels read 120) and the
// 361 radii; they give no box.
TEST_F(StartupTest, ADamagedWheelLayoutTableIsNamedInOneBoxAndStartUpGoesOnWithWhatItGave) {
  const std::string labelsCentred =
      " The cusp label characters that it does not place are drawn at the centre of the wheel.";
  const std::string bodiesCentred =
      " The outer-ring bodies at the angles that it gives no radius are drawn at the centre of the wheel.";
  struct Table {
    const char* name;
    std::size_t size;  // slots of the table
    std::size_t read;  // values the wheels read
    std::string centred;
  };
  // The label table has one slot more than the wheels read, 121 against 120, while the radius
  // table is read to its end. A short file is measured against the read count and an overlong one
  // against the size, so the two are kept apart.
  const Table tables[] = {{"HCDATA.DAT", 121, 120, labelsCentred}, {"RADIUS.DAT", 361, 361, bodiesCentred}};
  for (const Table& table : tables) {
    const std::vector<std::string> shipped = ShippedLayoutItems(table.name);
    ASSERT_EQ(shipped.size(), std::string(table.name) == "HCDATA.DAT" ? 120u : 361u);
    const std::string named = std::string("the wheel layout file ") + table.name;
    // The name starts a sentence in most of the boxes but stands inside one in the box about a
    // single item, so both spellings are needed.
    const std::string Named = "T" + named.substr(1);
    // Half is taken by whole-number division: 60 of the 120 label values and 180 of the 361 radii.
    // Those are the counts the box has to name.
    std::vector<std::string> half(shipped.begin(), shipped.begin() + static_cast<long>(table.read / 2));
    std::vector<std::string> letter = shipped;
    // Index 9 is the item the box calls 10, since the boxes count from one. The reading goes on
    // past it, so only this slot becomes 0.
    letter[9] = "x";
    std::vector<std::string> over = shipped;
    while (over.size() <= table.size) over.push_back("7");
    std::vector<std::string> full = shipped;
    // For the label table this adds one 7 to the 120 shipped values; the radii already fill their
    // 361 slots and stay as they are. It is also what remains of the overlong list once the item
    // past the table's end is dropped.
    full.resize(table.size, "7");  // every slot of the table, the spare one too
    // Either items or folderInItsPlace says what stands at the file's place. With neither, the
    // file is missing.
    struct Case {
      std::string what;
      std::optional<std::vector<std::string>> items;  // nothing: no file; empty: an empty file
      bool folderInItsPlace;
      std::string message;  // "": no box
      std::vector<std::string> expected;  // the table's values as read; the rest 0
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, Named + " was not found." + table.centred, {}},
        {"empty", std::vector<std::string>{}, false,
         Named + " gives none of the " + std::to_string(table.read) + " values the wheels read." +
             table.centred,
         {}},
        {"half", half, false,
         Named + " gives " + std::to_string(half.size()) + " of the " + std::to_string(table.read) +
             " values the wheels read." + table.centred,
         half},
        {"a letter at item 10", letter, false,
         "Item 10 of " + named + " is not a number: \"x\". It reads 0.", letter},
        {"a folder", std::nullopt, true, Named + " could not be read." + table.centred, {}},
        {"one item more than the table holds", over, false,
         Named + " holds " + std::to_string(table.size + 1) + " items, more than the " +
             std::to_string(table.size) + " of its table; those after item " + std::to_string(table.size) +
             " are not read.",
         full},
        {"every slot of the table", full, false, "", full},
        {"the shipped file", shipped, false, "", shipped},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(table.name) + ", " + c.what);
      // Every case has its own program folder, filled anew, so the damage done for one case and
      // whatever start-up writes there do not reach the next.
      testing_support::TempFolder programFolder;
      testing_support::FillProgramFolder(programFolder.path());
      const std::filesystem::path file = programFolder.path() / table.name;
      // The shipped file goes first in all cases. Afterwards the place holds a folder, a written
      // file or nothing; a list that is present but empty still writes a file of no length, which
      // has a box of its own.
      std::filesystem::remove(file);
      if (c.folderInItsPlace) std::filesystem::create_directory(file);
      if (c.items) std::ofstream(file, std::ios::binary) << LayoutFileText(*c.items);
      App fresh(platform, programFolder.path());
      // The action refers to the App of this case. Start would act on the fixture's App, whose
      // title window plays no part here. StartUp runs the action before fresh goes out of scope.
      platform.QueueWhileWaiting([&fresh] { fresh.titleWindow.cmdOK.Press(); });
      if (!c.message.empty()) platform.ExpectMessage(c.message);
      shell::StartUp(fresh);
      ASSERT_EQ(platform.messages.size(), c.message.empty() ? 0u : 1u);
      if (!c.message.empty()) {
        EXPECT_EQ(platform.messages[0].title, "Error!");
        EXPECT_EQ(platform.messages[0].icon, ui::MsgIcon::Critical);
      }
      EXPECT_TRUE(fresh.mainWindow.IsShown()) << "start-up goes on";
      const bool labels = std::string(table.name) == "HCDATA.DAT";
      // The two tables are arrays of different lengths. Viewing either through a span lets the one
      // loop below check every slot, the spare one of the label table included.
      const std::span<const std::int16_t> values =
          labels ? std::span<const std::int16_t>(fresh.shell.CuspLabelPositions)
                 : std::span<const std::int16_t>(fresh.shell.RadiusTable);
      for (std::size_t k = 0; k < values.size(); ++k) {
        // Slots past the end of the list must be 0, as with slot 60 of the half label table. The
        // item x has no leading number, so it is expected as 0 without a rule of its own.
        const std::int16_t expected =
            k < c.expected.size() ? static_cast<std::int16_t>(common::LeadingNumber(c.expected[k])) : 0;
        ASSERT_EQ(values[k], expected) << "slot " << k;
      }
      const std::vector<std::string> other = ShippedLayoutItems(labels ? "RADIUS.DAT" : "HCDATA.DAT");
      // One value well inside the undamaged table is compared with its shipped file: slot 200 of
      // the radii or slot 45 of the labels. It shows that a fault in one table does not stop or
      // shift the reading of the other.
      EXPECT_EQ(labels ? fresh.shell.RadiusTable[200] : fresh.shell.CuspLabelPositions[45],
                static_cast<std::int16_t>(common::LeadingNumber(other[labels ? 200 : 45])))
          << "the other table is read whole";
      platform.messages.clear();
    }
  }
}

// Both tables damaged: one box names each, and a number too large for a table's 16 bits ends
// its reading there.
TEST_F(StartupTest, TwoDamagedWheelLayoutTablesAreNamedInOneBox) {
  { std::ofstream(folder.path() / "HCDATA.DAT", std::ios::binary) << "1,2,40000,4\r\n"; }
  std::filesystem::remove(folder.path() / "RADIUS.DAT");
  // The table keeps 16-bit signed numbers, which end at 32767, so 40000 does not fit. Unlike a
  // letter, which costs one item, it stops the reading: only 1 and 2 count, and the 4 after it is
  // dropped. The missing second file adds its sentences to the same box.
  platform.ExpectMessage(
      "Item 3 of the wheel layout file HCDATA.DAT holds a number too large to keep: \"40000\". The items "
      "from it on are not read. HCDATA.DAT gives 2 of the 120 values the wheels read. The cusp label "
      "characters that it does not place are drawn at the centre of the wheel. The wheel layout file "
      "RADIUS.DAT was not found. The outer-ring bodies at the angles that it gives no radius are drawn at "
      "the centre of the wheel.");
  Start();
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(app->shell.CuspLabelPositions[1], 2);
  EXPECT_EQ(app->shell.CuspLabelPositions[2], 0);
  EXPECT_EQ(app->shell.CuspLabelPositions[3], 0);
  EXPECT_TRUE(app->mainWindow.IsShown());
}

TEST(OptionSlotsTest, EveryNamedSlotIsAReadSlotAndTheReservedOnesAreNot) {
  for (int slot : {Slot::QuintileFamily, Slot::HomeTimeZone, Slot::HomeLatitudeSouth, Slot::HouseSystem,
                   Slot::PrintedPageLines, Slot::AllVsAllOrderedPairs, Slot::SavedPageLines,
                   Slot::SearchSynastrySextileOrb, Slot::SynastryOrbMinor, Slot::LongestLineAt12Points,
                   Slot::TransitsOnOuterRing, Slot::EmptyReportAfterChart, Slot::OppositionRule,
                   Slot::GridColours + 6, Slot::PrintAddressBlock, Slot::AddressDrop, Slot::LegendDrop,
                   Slot::PrinterDigitShrinkBy, Slot::PrintSiderealMark, Slot::MinutesFirstFromThirdHouse})
    EXPECT_TRUE(Slot::IsRead(slot)) << slot;
  // Slot 0 is refused because options lines count from 1. Slots 17 and 242 are also the ones that
  // the test of lines without a number fills with letters, expecting no box.
  for (int slot : {0, 17, 25, 26, 29, 31, 35, 46, 49, 59, 118, 173, 192, 197, 207, 215, 237, 242, 245})
    EXPECT_FALSE(Slot::IsRead(slot)) << slot;
  EXPECT_TRUE(Slot::IsRead(Slot::HighestRead));
}
TEST_F(StartupTest, ANewUserTypesABirthAndPressesOk) {
  Start();
  people::NatalInputWindow& natal = app->inputD;
  EXPECT_TRUE(natal.IsShown());
  EXPECT_TRUE(app->inputD1.IsShown());
  natal.txtName.SetFocus();
  natal.txtName.UserTypes("M Sam Example");
  for (auto [box, typed] :
       std::initializer_list<std::pair<ui::TextBox*, const char*>>{{&natal.txtMonth, "13"},
                                                                   {&natal.txtDay, "2"},
                                                                   {&natal.txtYear, "1971"},
                                                                   {&natal.txtBirthHour, "7"}}) {
    box->SetFocus();  // the focus selects the whole text, so typing replaces it
    box->UserTypes(typed);
  }
  platform.ExpectMessage("Error in natal input data section. Please correct.");
  natal.UserKey(ui::kKeyEnter);  // OK is the default button
  EXPECT_FALSE(app->dataWindow.IsShown()) << "a wrong month computes nothing";
  EXPECT_FALSE(app->mainWindow.mnuData.Visible());

  natal.Show();
  // Only the month is typed again. The name, day, year and hour have to be as the user left them,
  // or the data page could not show this name with 02 Nov 1971.
  natal.txtMonth.SetFocus();
  natal.txtMonth.UserTypes("11");
  natal.UserKey(ui::kKeyEnter);
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_NE(app->dataWindow.RichText1.Text().find("  M Sam Example\r\n  02 Nov 1971"), std::string::npos)
      << app->dataWindow.RichText1.Text();
  EXPECT_TRUE(app->mainWindow.mnuData.Visible());
}

TEST(HouseSystemTest, SlotTwentySevenChecksOneHousesItem) {
  // Besides its own code 1, Placidus is also what 0, 11 and the fraction 2.5 lead to, none of
  // which picks another system. 2.5 is not rounded down to 2, which would check Regiomontanus.
  const std::vector<std::pair<float, std::string>> cases = {
      {0, "mnuHousePlacidus"},    {1, "mnuHousePlacidus"},      {11, "mnuHousePlacidus"},
      {2.5f, "mnuHousePlacidus"}, {2, "mnuHouseRegiomontanus"}, {7, "mnuHouseEqualMC"},
      {9, "mnuHouseMorinus"},     {10, "mnuHouseAntique"},
  };
  for (const auto& [code, expected] : cases) {
    // Each code gets a fresh App, so no check mark is left over from the code before. The App is
    // declared after the folder and the platform it is given, and so is destroyed before them.
    testing_support::TempFolder folder;
    testing_support::TestPlatform platform;
    App app(platform, folder.path());
    app.shell.OptionValues.Set(Slot::HouseSystem, code);
    shell::CheckHouseSystemFromOptions(app);
    int checked = 0;
    // All the items are gone through and the marks counted, because finding the expected item
    // checked would not show that the others are clear.
    for (ui::MenuItem* item : app.mainWindow.HouseSystemItems()) {
      if (!item->Checked()) continue;
      ++checked;
      EXPECT_EQ(item->Name(), expected) << "slot 27 = " << code;
    }
    EXPECT_EQ(checked, 1) << "slot 27 = " << code;
  }
}

TEST_F(StartupTest, TheRegionalSettingsComeFromTheDesktop) {
  // The length 2 keeps the zero character at the end of the text, where the plain constructor
  // would stop before it. The value must read as 1 with that character, as here, or without it, as
  // for iTime.
  platform.internationalSettings["iDate"] = {ui::kRegistryText, std::string("1\0", 2)};
  platform.internationalSettings["iTime"] = {ui::kRegistryText, "1"};
  Start();
  EXPECT_EQ(app->shell.DateOrder, 1);
  EXPECT_EQ(app->shell.TwentyFourHourClock, 1);
}

}  // namespace

namespace {

using testing_support::ReadFileBytes;

// What every text box, check box and option button of a window holds.
std::vector<std::string> BoxesOf(const ui::Form& form) {
  // Lists each box as its name and content, in the order of the form's controls, so two lists
  // compare equal only when nothing has changed. Controls of other kinds add nothing.
  std::vector<std::string> boxes;
  for (ui::Control* control : form.Controls()) {
    if (auto* box = dynamic_cast<ui::TextBox*>(control)) boxes.push_back(box->Name() + "=" + box->Text());
    if (auto* check = dynamic_cast<ui::CheckBox*>(control))
      boxes.push_back(check->Name() + "=" + std::to_string(check->Value()));
    if (auto* option = dynamic_cast<ui::OptionButton*>(control))
      boxes.push_back(option->Name() + "=" + std::to_string(option->Value()));
  }
  return boxes;
}

// Before any chart the user closes the input windows by their close boxes: the Input
// menu brings them back, the natal and second-chart windows holding what was set; so
// does the Parameters window after its close box.
TEST_F(StartupTest, InputWindowsClosedBeforeAChartComeBackFromTheInputMenuAsTheyWereLeft) {
  Start();
  people::NatalInputWindow& natal = app->inputD;
  people::DiurnalInputWindow& second = app->inputD1;
  natal.txtName.SetText("F Typed Example");
  natal.txtYear.SetText("1969");
  natal.optPM.SetValue(true);
  second.chkNatOrNow.UserClick();  // "Use natal data"
  second.chkChiron.UserClick();
  second.ChkOuterP.UserClick();
  second.Option3.SetValue(true);
  second.chk2ndPerson.UserClick();
  second.txtDiurnalYear.SetText("2001");
  // Both lists are taken after the last change and before the windows are closed, so they hold
  // exactly what has to come back.
  const auto natalBoxes = BoxesOf(natal);
  const auto secondBoxes = BoxesOf(second);
  // The three windows are of different classes, and a braced list in a range loop needs a single
  // element type; the casts give them their common base.
  for (ui::Form* form : {static_cast<ui::Form*>(&natal), static_cast<ui::Form*>(&second),
                         static_cast<ui::Form*>(&app->names)})
    form->UserClose();
  EXPECT_FALSE(natal.IsShown());
  EXPECT_FALSE(second.IsShown());
  ASSERT_TRUE(app->mainWindow.mnuInputData.Visible());
  app->mainWindow.mnuInputData.UserClick();
  EXPECT_TRUE(natal.IsShown());
  EXPECT_TRUE(second.IsShown());
  EXPECT_TRUE(app->names.IsShown());
  EXPECT_EQ(BoxesOf(natal), natalBoxes);
  EXPECT_EQ(BoxesOf(second), secondBoxes);

  search::ParamsWindow& params = app->params;
  // The Parameters window is opened from the names window, which is why the names window has to be
  // back on the screen before this step.
  app->names.cmdParams.Press();
  ASSERT_TRUE(params.IsShown());
  for (int n : {1, 5, 63}) params.Check(n).UserClick();
  params.Text1.SetText("3");
  params.optSame.SetValue(true);
  const auto ticks = BoxesOf(params);
  params.UserClose();
  EXPECT_FALSE(params.IsShown());
  // The window comes back by the same button that opened it first. Its boxes must match the list
  // taken before closing, so opening it must not set them to their starting values again.
  app->names.cmdParams.Press();
  EXPECT_TRUE(params.IsShown());
  EXPECT_EQ(BoxesOf(params), ticks);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StartupTest, ANewUserWorksWithTheShippedNamesCitiesAndZones) {
  Start();
  people::NamesWindow& names = app->names;
  ASSERT_EQ(names.NamesOnFile.ListCount(), 12) << "the shipped people";

  // A double click computes the person's chart with transits.
  names.NamesOnFile.UserDblClick(0);
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_EQ(app->chart.NatalName, names.NamesOnFile.List(0));

  // Back to the input; a second person fills the second chart.
  app->mainWindow.mnuInputData.UserClick();
  // With this box ticked, a click on a name fills the second chart and not the natal one. The box
  // then carries the person's name, and the transits item of the Data menu is renamed to suit.
  app->inputD1.chk2ndPerson.UserClick();
  names.NamesOnFile.UserClick(1);
  EXPECT_EQ(app->inputD1.chk2ndPerson.Caption(), names.NamesOnFile.List(1));
  EXPECT_EQ(app->mainWindow.mnuDataTransits.Caption(), "2nd &Person");
  // The tick is taken off again before the place and zone steps, which look at the natal boxes.
  app->inputD1.chk2ndPerson.UserClick();

  // A city fills the natal place; the zone list fills the zone.
  names.Command1.Press();
  ASSERT_TRUE(app->geograph.IsShown());
  // There has to be at least one city before row 0 can be clicked, so an empty list ends the test
  // here.
  ASSERT_GT(app->geograph.CitiesOnFile.ListCount(), 0);
  app->geograph.CitiesOnFile.UserClick(0);
  EXPECT_FALSE(app->inputD.txtLatDeg.Text().empty());
  app->inputD.Label1.UserClick();  // "TZ Help"
  ASSERT_TRUE(app->timeZone.IsShown());
  app->timeZone.lstTimeZones.UserClick(0);
  EXPECT_FALSE(app->inputD.txtTZ.Text().empty());

  // A new person saved into the names file shows in the list and the file; the
  // backup holds the file as it was.
  std::string before = ReadFileBytes(folder.path() / "NAMES.FIL");
  app->mainWindow.mnuInputData.UserClick();
  app->inputD.txtName.SetText("F Newcomer Example");
  // Saving asks for a file while the button press is still running, so the answer has to be
  // prepared first.
  PickInChooserWhenAsked("NAMES.FIL");
  app->inputD.cmdSave.Press();
  EXPECT_EQ(app->names.NamesOnFile.ListCount(), 13);
  // A names record starts with the name and a comma, so searching for both finds the name as a
  // whole field.
  EXPECT_NE(ReadFileBytes(folder.path() / "NAMES.FIL").find("F Newcomer Example,"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(folder.path() / "NAMES.OLD"), before);
}

}  // namespace

namespace {

TEST_F(StartupTest, ANewUserComparesTwoTypedBirths) {
  Start();
  people::NatalInputWindow& natal = app->inputD;
  people::DiurnalInputWindow& second = app->inputD1;
  EXPECT_TRUE(natal.IsShown());
  EXPECT_TRUE(second.IsShown());
  auto type = [](ui::TextBox& box, const char* text) {
    box.SetFocus();
    box.UserTypes(text);
  };
  type(natal.txtName, "M Sam Example");
  type(natal.txtMonth, "6");
  type(natal.txtDay, "21");
  type(natal.txtYear, "1975");
  type(natal.txtBirthHour, "8");
  // The second chart is switched to a second person before the birth is typed, so the OK below
  // compares two people instead of working out transits.
  second.chk2ndPerson.UserClick();
  type(second.txtDiurnalMonth, "2");
  type(second.txtDiurnalDay, "3");
  type(second.txtDiurnalYear, "1978");
  type(second.txtDiurnalHour, "11");
  natal.UserKey(ui::kKeyEnter);
  std::string page = app->dataWindow.RichText1.Text();
  EXPECT_NE(page.find("POWER"), std::string::npos);
  EXPECT_NE(page.find("HARMONY"), std::string::npos);
  EXPECT_FALSE(platform.clipboard.empty()) << "the report's copy is on the clipboard";
  // The renamed menu items show that the program treats the second chart as a person even when the
  // birth was typed and not picked from the names list.
  EXPECT_EQ(app->mainWindow.mnuDataTransits.Caption(), "2nd &Person");
  EXPECT_EQ(app->mainWindow.mnuDataTransitsAspectstoNatal.Caption(), "&Interchart Aspects");
}

// The first OK after start-up is refused: the user gets both input windows and the
// names window back with the refused value in its box, corrects it and computes.
struct FirstMistake {
  const char* what;
  // A pointer to a member names the box without needing a window, so the table of cases can be
  // built before any App exists. The test joins it to its own window with natal.*c.box.
  ui::TextBox people::NatalInputWindow::*box;
  const char* refused;
  const char* corrected;
  const char* messageStart;
};

class FirstMistakeTest : public StartupTest, public testing::WithParamInterface<FirstMistake> {};

TEST_P(FirstMistakeTest, GivesTheInputBackToBeCorrected) {
  const FirstMistake& c = GetParam();
  Start();
  people::NatalInputWindow& natal = app->inputD;
  // The box is emptied before typing, so the result does not depend on what it held: first the
  // start-up value, later the refused one.
  auto type = [](ui::TextBox& box, const char* text) {
    box.SetFocus();
    box.SetText("");
    box.UserTypes(text);
  };
  type(natal.txtName, "M Sam Example");
  type(natal.txtMonth, "6");
  type(natal.txtDay, "21");
  type(natal.txtYear, "1975");
  // The refused value goes in after the good date and replaces one part of it: the day 21 becomes
  // 32, or the year 1975 becomes 1700. Everything else stays valid, so the refusal can only come
  // from this box.
  type(natal.*c.box, c.refused);
  // No text is given here, because the cases bring different messages; how the message begins is
  // checked once the box has been shown.
  platform.ExpectMessage();
  natal.UserKey(ui::kKeyEnter);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_TRUE(platform.messages[0].text.starts_with(c.messageStart)) << platform.messages[0].text;
  // The list is emptied so that the check after the correction shows that the second OK brought up
  // no box of its own.
  platform.messages.clear();
  EXPECT_TRUE(natal.IsShown());
  EXPECT_TRUE(app->inputD1.IsShown());
  EXPECT_TRUE(app->names.IsShown());
  // The wrong value has to stay in its box for the user to see and mend, and the boxes that were
  // right must not be lost with it.
  EXPECT_EQ((natal.*c.box).Text(), c.refused);
  EXPECT_EQ(natal.txtName.Text(), "M Sam Example");
  EXPECT_EQ(natal.txtMonth.Text(), "6");
  EXPECT_TRUE(app->mainWindow.mnuInputData.Visible()) << "shown from the start-up";
  EXPECT_FALSE(app->dataWindow.IsShown());

  type(natal.*c.box, c.corrected);
  natal.UserKey(ui::kKeyEnter);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(app->dataWindow.IsShown());
  EXPECT_FALSE(natal.IsShown());
  // Both cases end with the same birth date once corrected, so the fixed values 1975 and 21 serve
  // for either of them.
  EXPECT_EQ(app->chart.NatalChartInput.Year, 1975);
  EXPECT_EQ(app->chart.NatalChartInput.Day, 21);
}

// GoogleTest takes the text of what as part of the test's name and allows only letters, digits and
// underscores there, so a new case must have a name without blanks, and one not used before.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FirstMistakeTest,
    testing::Values(FirstMistake{"DayOutOfRange", &people::NatalInputWindow::txtDay, "32", "21",
                                 chart::kNatalInputError},
                    FirstMistake{"BirthBeforeTheEphemerisFiles", &people::NatalInputWindow::txtYear, "1700",
                                 "1975", chart::kOutsideFilesMessage}),
    [](const testing::TestParamInfo<FirstMistake>& info) { return std::string(info.param.what); });

}  // namespace
