// The tip of the day, the progress bar, the about window and the title window.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "shell/SmallWindows.h"
#include "support/TestSupport.h"
#include "ui/TextBox.h"

namespace {

using testing_support::AppTest;

class SmallWindowsTest : public AppTest {
 protected:
  void WriteTips(int count) {
    std::ofstream tips(folder.path() / "TIPOFDAY.TXT", std::ios::binary);
    for (int i = 1; i <= count; ++i) tips << "tip " << i << "\r\n";
  }
  std::string Tip() { return app->tipWindow.lblTipText.Caption(); }
};

TEST_F(SmallWindowsTest, TipsWrapAroundBothWays) {
  WriteTips(11);
  app->tipWindow.Show();
  EXPECT_EQ(Tip(), "tip 1");
  app->tipWindow.Command1.Press();  // Go Back from the first
  EXPECT_EQ(Tip(), "tip 11");
  app->tipWindow.cmdNextTip.Press();  // Next from the last
  EXPECT_EQ(Tip(), "tip 1");
  app->tipWindow.cmdNextTip.Press();
  EXPECT_EQ(Tip(), "tip 2");

  app->tipWindow.cmdOK.Press();  // closing starts again at the first tip next time
  EXPECT_FALSE(app->tipWindow.IsLoaded());
  WriteTips(3);
  app->tipWindow.Show();
  app->tipWindow.Command1.Press();
  EXPECT_EQ(Tip(), "tip 3");
}

TEST_F(SmallWindowsTest, AnEmptyTipsFileShowsNoTipAndAMissingOneSaysSo) {
  WriteTips(0);
  app->tipWindow.Show();
  EXPECT_EQ(Tip(), "");
  app->tipWindow.cmdNextTip.Press();
  app->tipWindow.Command1.Press();
  EXPECT_EQ(Tip(), "");
  EXPECT_EQ(app->tipWindow.Label1.Caption(), "Did you know...");
  app->tipWindow.Unload();

  std::filesystem::remove(folder.path() / "TIPOFDAY.TXT");
  app->tipWindow.Show();
  EXPECT_EQ(Tip(), "that the TIPOFDAY.TXT file was not found?");
}

// The width of the bar the progress window shows (its widest filled box).
double BarWidth(const shell::ProgressWindow& window) {
  double width = 0;
  for (const ui::DrawCommand& command :
       const_cast<shell::ProgressWindow&>(window).Picture2.canvas().Commands()) {
    if (const auto* box = std::get_if<ui::DrawBox>(&command)) width = std::max(width, box->x2 - box->x1);
  }
  return width;
}

TEST_F(SmallWindowsTest, TheProgressBarGrowsAndNeverShrinks) {
  shell::UpdateProgressBar(*app, 0, 200);
  EXPECT_TRUE(app->progressWindow.IsShown());
  EXPECT_EQ(app->progressWindow.Caption(), "% Completed");
  EXPECT_FALSE(app->progressWindow.controlBox);
  EXPECT_EQ(BarWidth(app->progressWindow), 0);
  shell::UpdateProgressBar(*app, 50, 200);
  EXPECT_DOUBLE_EQ(BarWidth(app->progressWindow), 4575 / 4.0);
  shell::UpdateProgressBar(*app, 10, 200);
  EXPECT_DOUBLE_EQ(BarWidth(app->progressWindow), 4575 / 4.0) << "a smaller share leaves the longer bar";
  shell::UpdateProgressBar(*app, 500, 200);
  EXPECT_DOUBLE_EQ(BarWidth(app->progressWindow), 4575);
  EXPECT_EQ(platform.repaints[&app->progressWindow], 4) << "each step repaints the bar";
  for (int i = 0; i < 5000; ++i) shell::UpdateProgressBar(*app, i, 5000);
  EXPECT_LE(app->progressWindow.Picture2.canvas().Commands().size(), 1u) << "a long run keeps one bar";

  app->progressWindow.Picture2.canvas().Cls();  // the next run clears the box
  shell::UpdateProgressBar(*app, 1, 100);
  EXPECT_DOUBLE_EQ(BarWidth(app->progressWindow), 45.75);
}

// Reports that cannot grow the bar return at once; the bar still grows at exactly the
// reports where the rule, applied to every report, grows it: each report's width
// against the widest drawn so far, grown by a twip or filling the box.
TEST_F(SmallWindowsTest, TheBarGrowsAtTheSameReportsAsWhenEveryReportIsWorkedOut) {
  const struct {
    double boxWidth;
    long total;
    long step;  // every step-th done, then the end and past it
  } cases[] = {{4575, 1, 1}, {4575, 7, 1}, {4575, 64770, 1}, {4575, 99990000, 997}, {100, 5000, 1}, {9999, 3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.boxWidth) + ", total " + std::to_string(c.total));
    shell::ProgressWindow& window = app->progressWindow;
    ui::Rect box = window.Picture2.Geometry();
    box.width = c.boxWidth;
    window.Picture2.SetGeometry(box);
    window.Picture2.canvas().Cls();
    double drawn = 0;
    auto report = [&](long done) {
      shell::UpdateProgressBar(*app, done, c.total);
      float percent = std::clamp(static_cast<float>(done) / static_cast<float>(c.total) * 100.0f, 0.0f, 100.0f);
      const double width = c.boxWidth / 100.0 * percent;
      if (width > drawn && (width >= drawn + 1 || width >= c.boxWidth)) drawn = width;
      ASSERT_EQ(BarWidth(window), drawn) << "at " << done;
    };
    for (long done = 0; done <= c.total; done += c.step) report(done);
    report(c.total / 3);  // a smaller share after a larger one
    report(c.total);
    report(c.total + 1);
  }
}

TEST_F(SmallWindowsTest, TheAboutWindowDrawsItsTitleAndClosesOnAClick) {
  app->aboutWindow.Show();
  const auto& commands = app->aboutWindow.canvas().Commands();
  ASSERT_EQ(commands.size(), 101u);
  const auto& first = std::get<ui::DrawText>(commands.front());
  const auto& last = std::get<ui::DrawText>(commands.back());
  EXPECT_EQ(first.text, "KOUPLERA");
  EXPECT_EQ(first.x, 400);
  EXPECT_EQ(first.y, 75);
  EXPECT_EQ(first.font.size, 24);
  EXPECT_EQ(first.color, ui::kBlack);
  EXPECT_EQ(last.x, 500);
  EXPECT_EQ(last.y, 175);
  EXPECT_EQ(last.color, 0x00FFFFu) << "yellow: red 255, green 255, blue 0";
  EXPECT_EQ(app->aboutWindow.Label1.Caption(), "Version  1.55qe");
  app->aboutWindow.onClick();
  EXPECT_FALSE(app->aboutWindow.IsLoaded());
}

TEST_F(SmallWindowsTest, TheAboutWindowClosesOnAClickOnItsTextAndOnEsc) {
  shell::AboutWindow& about = app->aboutWindow;
  const struct {
    const char* what;
    std::function<void()> close;
  } cases[] = {
      {"the version", [&] { about.Label1.UserClick(); }},
      {"the first notice", [&] { about.lblNotice1.UserClick(); }},
      {"the second notice", [&] { about.lblNotice2.UserClick(); }},
      {"the empty part", [&] { about.UserMouseUp(ui::MouseButton::Left); }},
      {"Esc", [&] { about.UserKey(ui::kKeyEscape); }},
  };
  for (const auto& c : cases) {
    about.Show();
    ASSERT_TRUE(about.IsShown()) << c.what;
    c.close();
    EXPECT_FALSE(about.IsLoaded()) << c.what;
  }
  about.Show();
  about.UserKey('a');  // any other key leaves it open
  EXPECT_TRUE(about.IsShown());
}

TEST_F(SmallWindowsTest, TheTitleWindowShowsItselfAndItsOkEndsTheWait) {
  app->titleWindow.Touch();
  EXPECT_TRUE(app->titleWindow.IsShown());
  EXPECT_EQ(platform.repaints[&app->titleWindow], 1) << "painted at once";
  EXPECT_FALSE(app->titleWindow.cmdOK.Visible());
  EXPECT_EQ(app->titleWindow.Label2.Caption(), "Version 1.55qe");
  app->titleWindow.cmdOK.SetVisible(true);
  app->titleWindow.UserKey(ui::kKeyEnter);  // OK is the default button
  EXPECT_EQ(app->shell.TitleAcknowledged, 1);
  EXPECT_FALSE(app->titleWindow.IsLoaded());
}

}  // namespace
