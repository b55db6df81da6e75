// The report copy and the text it puts on the clipboard.

#include <gtest/gtest.h>

#include "shell/ReportCopy.h"
#include "support/TestSupport.h"

namespace {

TEST(ComparisonReportCopyTest, EveryLineEndsInCrLfAndSkippedLinesStayEmpty) {
  shell::ReportCopy copy(10);
  EXPECT_EQ(copy.Text(), "") << "nothing stepped on: an empty text";
  copy.Store("heading");
  // Two steps end the heading's line and leave one line empty, hence the two CRLFs in a row before
  // the table.
  copy.StepOn(2);
  copy.Store("table");
  copy.StepOn();
  EXPECT_EQ(copy.Text(), "heading\r\n\r\ntable\r\n");
  // Lines count from 0, so this range starts at the skipped line and leaves out the heading.
  EXPECT_EQ(copy.TextOfLines(1, 3), "\r\ntable\r\n");
}

TEST(ComparisonReportCopyTest, ASecondTableIsSetBesideTheFirst) {
  shell::ReportCopy copy(5);
  copy.Store("a1");
  copy.StepOn();
  copy.Store("a2");
  copy.StepOn();
  copy.MoveBack(2);
  copy.SetBeside("b1");
  copy.StepOn();
  copy.SetBeside("b2");
  copy.StepOn();
  // The three-space gap goes in even with nothing to its left.
  copy.SetBeside("b3");  // a line never written
  copy.StepOn();
  EXPECT_EQ(copy.Text(), "a1   b1\r\na2   b2\r\n   b3\r\n");
}

TEST(ComparisonReportCopyTest, PuttingItOnTheClipboardReplacesWhatWasThere) {
  testing_support::TestPlatform platform;
  platform.clipboard = "old";
  shell::ReportCopy copy(3);
  copy.Store("line");
  copy.StepOn();
  shell::PutOnClipboard(platform, copy);
  // The last line keeps its CRLF on the clipboard too.
  EXPECT_EQ(platform.clipboard, "line\r\n");
}

}  // namespace
