// The graph window on a short day list: drawing at each resize, the read-out and the
// cross-hair with a button held, typed notes, and the Input command closing it.

#include <gtest/gtest.h>

#include "shell/MainCommands.h"
#include "support/TestSupport.h"
#include "wheels/GraphCapture.h"
#include "wheels/GraphWindow.h"

namespace {

class GraphWindowTest : public testing_support::AppTest {
 protected:
  // Fills the application's state but does not show the window, so a test can still replace
  // GraphRun before it calls ShowGraph.
  GraphWindowTest() {
    comparison::ResultList& list = app->comparison.Results;
    list.ResultLines = {"  05 Mar 2024: 3", "  06 Mar 2024: -1", "  07 Mar 2024: 2", "  08 Mar 2024: 5", ""};
    // Counts the four dated lines; the empty line that ends the list is left out.
    list.ResultLineCount = 4;
    app->wheels.GraphRun = {3, 4, 0, 5};  // a T run of four days: narrow scale, shifted by 5
    app->chart.NatalName = "Ann";
  }
  wheels::GraphWindow& graph() { return app->graphWindow; }
  // The window's client area in twips for a point of the graph's scale.
  double XTwips(double x) { return (x + 20) * graph().ScaleWidth() / 680; }
  // The scale is 680 units wide from -20 and 510 high from -30. Reading the window's present size
  // keeps the conversion right after a resize; y = 225 is half way down, since (225 + 30) / 510 =
  // 0.5.
  double YTwips(double y) { return (y + 30) * graph().ScaleHeight() / 510; }
  // Counts the retained commands, which shows whether a step redrew the graph, added to it or left
  // it alone.
  std::size_t Commands() { return graph().canvas().Commands().size(); }
};

TEST_F(GraphWindowTest, LoadsTheListAndDrawsAtEveryResize) {
  graph().ShowGraph();
  EXPECT_EQ(graph().Data().Series[3], 4);
  // The running totals are 3, 2, 4 and 9.
  EXPECT_EQ(graph().Data().Series[4], 9) << "the run's last day is plotted too";
  EXPECT_EQ(graph().Caption(), "KoupLera: Y_AxisTitle - Daily");
  EXPECT_EQ(graph().Label4.Caption(), "Rhythmaura Chart for Ann");
  EXPECT_EQ(graph().Label5.Caption(), "D A T E");
  std::size_t drawn = Commands();
  EXPECT_GT(drawn, 20u);
  graph().SetWidth(9000);
  EXPECT_EQ(Commands(), drawn) << "a resize draws the same graph again, not on top";
  graph().PlatformGeometry(graph().Geometry(), 0, 0);
  EXPECT_EQ(Commands(), drawn) << "an empty client area draws nothing new";
}

TEST_F(GraphWindowTest, ReadOutCrossHairAndNotes) {
  graph().ShowGraph();
  const double x = 59 - 5;  // the axis, shifted
  graph().UserMouseDown(ui::MouseButton::Left, 0, XTwips(x), YTwips(203));
  // Compares from the two blanks on, so the value in front of the date is not fixed here. Without
  // two blanks find() gives npos and substr() throws, which fails the test as well.
  EXPECT_EQ(graph().Label1.Caption().substr(graph().Label1.Caption().find("  ")), "  03/05/2024 - 1");
  EXPECT_TRUE(graph().HLine1.Visible());
  EXPECT_TRUE(graph().VLine1.Visible());
  EXPECT_EQ(graph().Caption(), "KoupLera: Y_AxisTitle on 03/05/2024, C - 3");
  graph().UserMouseUp(ui::MouseButton::Left);
  EXPECT_FALSE(graph().HLine1.Visible());
  EXPECT_EQ(graph().Caption(), "KoupLera: Y_AxisTitle - Daily");

  // The left press at 203 supplied one read-out and this right press at 403 supplies the other;
  // the order of the two presses is what fills Label3.
  graph().UserMouseDown(ui::MouseButton::Right, 0, XTwips(x), YTwips(403));
  EXPECT_FALSE(graph().Label3.Caption().empty()) << "both read-outs give the difference";
  graph().UserMouseUp(ui::MouseButton::Right);
  graph().UserMouseMove(ui::MouseButton::None, 0, XTwips(300), YTwips(100));
  EXPECT_FALSE(graph().HLine1.Visible()) << "no hairs without a button";
  // Outside the plot box with a button held: no hairs.
  graph().UserMouseDown(ui::MouseButton::Left, 0, XTwips(0), YTwips(450));
  // The point is outside on both counts: x = 0 is left of the axis at 54, and y = 450 is below the
  // bottom of the plot at 403.
  EXPECT_FALSE(graph().HLine1.Visible());
  graph().UserMouseUp(ui::MouseButton::Left);

  std::size_t before = Commands();
  // Gives the note its place: the typed characters start from the last pointer position, so the
  // move must come before the keys.
  graph().UserMouseMove(ui::MouseButton::None, 0, XTwips(300), YTwips(100));
  graph().UserKey('H');
  graph().UserKey('i');
  // Each key adds one command of its own. The test stops here on any other count, because the
  // lines below index both new commands.
  ASSERT_EQ(Commands(), before + 2);
  const auto& commands = graph().canvas().Commands();
  const auto* first = std::get_if<ui::DrawText>(&commands[before]);
  const auto* second = std::get_if<ui::DrawText>(&commands[before + 1]);
  // get_if gives null for a command that is not text, so both are checked before they are read.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->text, "H");
  // The text's y is 8 units above the pointer's 100; the tolerance covers the way through twips
  // and back.
  EXPECT_NEAR(first->y, 92, 1);
  EXPECT_GT(second->x, first->x) << "the note goes on to the right";
}

TEST_F(GraphWindowTest, ARunOfOneDayHasNothingToPlot) {
  // The day list still holds its four days, so it is the run and not the list that decides there
  // is nothing to plot.
  app->wheels.GraphRun = {0, 1, 0, 5};
  graph().ShowGraph();
  EXPECT_EQ(graph().Label4.Caption(), "Nothing to plot");
  EXPECT_FALSE(graph().HasGraph());
  EXPECT_EQ(Commands(), 1u) << "only the scale";
}

TEST(GraphImageFileName, KeepsTheNameButWhatWouldLeaveTheFolder) {
  const struct {
    // Slashes, backslashes and control characters become one underscore each, but only the first
    // of two leading dots does. The single byte e9 is written as the two UTF-8 bytes c3 a9, and
    // blanks and quotes stay.
    std::string name, letter, file;
  } cases[] = {
      {"Ann", "g", "Ann_g.gif"},
      {"A/B\\C", "t", "A_B_C_t.gif"},
      {"..hidden", "g", "_.hidden_g.gif"},
      {"Jos\xe9 \"Q\"", "g", "Jos\xc3\xa9 \"Q\"_g.gif"},
      {std::string("x\ny\x01"), "t", "x_y__t.gif"},
  };
  for (const auto& c : cases) EXPECT_EQ(wheels::GraphImageFileName(c.name, c.letter), c.file) << c.name;
}

TEST_F(GraphWindowTest, TheCaptureWritesAGifIntoReportsAndNothingElse) {
  graph().ShowGraph();
  const std::string clipboardBefore = platform.clipboard;
  ASSERT_TRUE(wheels::CaptureGraph(*app, "t"));
  const auto file = folder.path() / "REPORTS" / "Ann_t.gif";
  ASSERT_TRUE(std::filesystem::exists(file));
  // A GIF file begins with these three letters, so a picture in another format under the .gif name
  // would fail.
  EXPECT_EQ(testing_support::ReadFileBytes(file).substr(0, 3), "GIF");
  EXPECT_EQ(platform.clipboard, clipboardBefore);
  // Looks at the top folder alone, since directory_iterator does not go down into REPORTS.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_NE(entry.path().extension(), ".bmp");

  // A folder that cannot be written says so.
  std::filesystem::remove_all(folder.path() / "REPORTS");
  // Announced before the call, because the message comes up while CaptureGraph runs.
  platform.ExpectMessage();
  EXPECT_FALSE(wheels::CaptureGraph(*app, "g"));
}

TEST_F(GraphWindowTest, TheInputCommandClosesIt) {
  graph().ShowGraph();
  shell::InputCommand(*app);
  EXPECT_FALSE(graph().IsLoaded());
}

}  // namespace
