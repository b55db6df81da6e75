// The long-run guard: the hourglass, the run's flags, the progress window and the
// desktop's run state are set for the run and put back on every way out.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "shell/LongRun.h"
#include "shell/SmallWindows.h"
#include "support/TestSupport.h"
#include "ui/Observer.h"

namespace {

using testing_support::AppTest;
using Mode = common::RunModeFlags;

class LongRunTest : public AppTest {
 protected:
  Mode& flags() { return app->shell.RunMode; }
  double BarWidth() {
    double width = 0;
    for (const ui::DrawCommand& command : app->progressWindow.Picture2.canvas().Commands()) {
      if (const auto* box = std::get_if<ui::DrawBox>(&command)) width = std::max(width, box->x2 - box->x1);
    }
    return width;
  }
};

TEST_F(LongRunTest, EverythingARunSetsIsPutBackAfterANormalEndAndAfterAnException) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the run throws" : "the run ends normally");
    flags().QuickScoreMode = 1;  // set by someone else: the run leaves it alone
    auto run = [&] {
      shell::LongRun guard(*app, {&Mode::BatchMode, &Mode::BatchFullDetails});
      EXPECT_TRUE(app->desktop.LongRunActive());
      EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Hourglass);
      EXPECT_EQ(flags().BatchMode, 1);
      EXPECT_EQ(flags().BatchFullDetails, 1);
      EXPECT_EQ(flags().PairSearchMode, 0);
      EXPECT_FALSE(app->progressWindow.IsLoaded()) << "the window shows with the first report";
      guard.Progress().Report(15, 30);
      EXPECT_TRUE(app->progressWindow.IsShown());
      EXPECT_DOUBLE_EQ(BarWidth(), 4575 / 2.0);
      EXPECT_EQ(platform.repaints[&app->progressWindow], 1) << "a report repaints the window at once";
      if (fails) throw std::runtime_error("a failing run");
    };
    if (fails) {
      EXPECT_THROW(run(), std::runtime_error);
    } else {
      run();
    }
    EXPECT_FALSE(app->desktop.LongRunActive());
    EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
    EXPECT_EQ(flags().BatchMode, 0);
    EXPECT_EQ(flags().BatchFullDetails, 0);
    EXPECT_EQ(flags().QuickScoreMode, 1);
    EXPECT_FALSE(app->progressWindow.IsLoaded());
    app->progressWindow.Show();
    EXPECT_DOUBLE_EQ(BarWidth(), 0) << "the next run starts with an empty bar";
    app->progressWindow.Unload();
    platform.repaints.clear();
  }
}

TEST_F(LongRunTest, ANestedRunLeavesTheOuterRunAsItWas) {
  {
    shell::LongRun outer(*app, {&Mode::BatchMode});
    outer.Progress().Report(1, 10);
    try {
      shell::LongRun inner(*app, {&Mode::BatchMode, &Mode::PairSearchMode});
      inner.Progress().Report(5, 10);
      EXPECT_EQ(flags().PairSearchMode, 1);
      throw std::runtime_error("the inner run fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(app->desktop.LongRunActive());
    EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Hourglass);
    EXPECT_EQ(flags().BatchMode, 1) << "the outer run's flag stays set";
    EXPECT_EQ(flags().PairSearchMode, 0);
    EXPECT_TRUE(app->progressWindow.IsShown()) << "the outer run still shows its progress";
    EXPECT_DOUBLE_EQ(BarWidth(), 4575 / 2.0);
  }
  EXPECT_FALSE(app->desktop.LongRunActive());
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
  EXPECT_EQ(flags().BatchMode, 0);
  EXPECT_FALSE(app->progressWindow.IsLoaded());
}

// The front end hears once, at the end of the outermost run, while input is still held.
class RunEndObserver : public ui::Observer {
 public:
  explicit RunEndObserver(ui::Desktop& desktop) : desktop_(desktop) {}
  void FormChanged(ui::Form&, ui::Prop) override {}
  void ControlChanged(ui::Control&, ui::Prop) override {}
  void MenuChanged(ui::MenuItem&, ui::Prop) override {}
  void LongRunEnding() override {
    ++endings;
    activeAtEnd = desktop_.LongRunActive();
  }
  int endings = 0;
  bool activeAtEnd = false;

 private:
  ui::Desktop& desktop_;
};

TEST_F(LongRunTest, TheFrontEndHearsTheEndOfTheOutermostRunWhileItStillCounts) {
  RunEndObserver observer(app->desktop);
  app->desktop.SetObserver(&observer);
  {
    shell::LongRun outer(*app);
    { shell::LongRun inner(*app); }
    EXPECT_EQ(observer.endings, 0);
  }
  EXPECT_EQ(observer.endings, 1);
  EXPECT_TRUE(observer.activeAtEnd);
  app->desktop.SetObserver(nullptr);
}

}  // namespace
