// The application object: its program folder, and two Apps side by side.

#include <gtest/gtest.h>

#include "shell/DataWindow.h"
#include "shell/ReportOutput.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempFolder;
using testing_support::TestPlatform;

// Paths are compared, not strings, so the backslash in the first name must act as a folder
// separator, and the leading one in the second must not lead out of the program folder.
TEST(AppTest, NamesTheProgramsFilesInsideItsOwnFolder) {
  TempFolder folder;
  TestPlatform platform;
  App app(platform, folder.path());
  EXPECT_EQ(app.ProgramFile("REPORTS\\LASTPAGE.TXT"), folder.path() / "REPORTS" / "LASTPAGE.TXT");
  EXPECT_EQ(app.ProgramFile("\\NAMES.FIL"), folder.path() / "NAMES.FIL");
  EXPECT_EQ(app.ProgramFile("KoupLera_qe.ini"), folder.path() / "KoupLera_qe.ini");
}

// Both Apps use one platform but separate folders; only a is changed, then b is checked.
TEST(AppTest, TwoAppsShareNothing) {
  TempFolder first, second;
  TestPlatform platform;
  App a(platform, first.path());
  App b(platform, second.path());
  a.shell.Report.OutputLine = "only in a";
  shell::AppendOutputLine(a);
  a.dataWindow.Show();
  EXPECT_EQ(b.shell.Report.DataLineCount, 0);
  EXPECT_FALSE(b.dataWindow.IsLoaded());
  // Showing a's window must not change how many forms its desktop lists.
  EXPECT_EQ(a.desktop.Forms().size(), b.desktop.Forms().size());
}

}  // namespace
