// The long-run guard: the hourglass, the run's flags, the progress window and the
// desktop's run state are set for the run and put back on every way out; so are the
// flags and control values a run sets around its inner calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <variant>

#include "people/InputWindows.h"
#include "people/NamesWindow.h"
#include "search/ParamsWindow.h"
#include "shell/ControlValues.h"
#include "shell/LongRun.h"
#include "shell/ScopedFlag.h"
#include "shell/SmallWindows.h"
#include "support/TestSupport.h"
#include "ui/Observer.h"

namespace {

using testing_support::AppTest;
using Mode = common::RunModeFlags;

// The fixture lets the tests read the app's own state: flags() hands out a reference to the live
// run flags, so a test sees at once what a guard writes, and BarWidth() reads the progress bar
// back from what was drawn.
class LongRunTest : public AppTest {
 protected:
  Mode& flags() { return app->shell.RunMode; }
  // Takes the widest box among the canvas's recorded draw commands as the bar. With no box drawn
  // the result is 0, which is how an empty bar is recognised.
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
    // The run is a lambda so that the guard's destructor has finished, by return or by unwinding,
    // before the checks further down look at what is left.
    auto run = [&] {
      shell::LongRun guard(*app, {&Mode::BatchMode, &Mode::BatchFullDetails});
      EXPECT_TRUE(app->desktop.LongRunActive());
      EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Hourglass);
      EXPECT_EQ(flags().BatchMode, 1);
      EXPECT_EQ(flags().BatchFullDetails, 1);
      // Not named in the guard's list, so it must stay as it was.
      EXPECT_EQ(flags().PairSearchMode, 0);
      EXPECT_FALSE(app->progressWindow.IsLoaded()) << "the window shows with the first report";
      guard.Progress().Report(15, 30);
      EXPECT_TRUE(app->progressWindow.IsShown());
      // 15 of 30 is half, and half of a full bar of 4575 is 2287.5.
      EXPECT_DOUBLE_EQ(BarWidth(), 4575 / 2.0);
      EXPECT_EQ(platform.repaints[&app->progressWindow], 1) << "a report repaints the window at once";
      // Thrown after the last check, so both passes make the same checks inside the run.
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
    // The window is loaded again only to look at its bar, where a box left over from the half-full
    // report would give 2287.5. It is then unloaded, because the second pass expects to start
    // without it.
    app->progressWindow.Show();
    EXPECT_DOUBLE_EQ(BarWidth(), 0) << "the next run starts with an empty bar";
    app->progressWindow.Unload();
    // The count of repaints adds up over the passes; without this the second pass would not find
    // exactly 1.
    platform.repaints.clear();
  }
}

TEST_F(LongRunTest, ANestedRunLeavesTheOuterRunAsItWas) {
  {
    // Both runs name BatchMode. The inner one finds it already 1 and must leave it at 1, while
    // PairSearchMode, which only the inner run sets, must go back to 0.
    shell::LongRun outer(*app, {&Mode::BatchMode});
    outer.Progress().Report(1, 10);
    // The try block lies inside the outer guard's scope, so the exception destroys the inner guard
    // while the outer one is still alive.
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
    // The bar keeps the inner run's 5 of 10, not the outer run's 1 of 10 (457.5): ending the inner
    // run does not redraw it.
    EXPECT_DOUBLE_EQ(BarWidth(), 4575 / 2.0);
  }
  EXPECT_FALSE(app->desktop.LongRunActive());
  EXPECT_EQ(platform.CurrentPointer(), ui::Pointer::Default);
  EXPECT_EQ(flags().BatchMode, 0);
  EXPECT_FALSE(app->progressWindow.IsLoaded());
}

// Each kind of scoped setting, on a normal end and after an exception: what the scope
// sees, and what is left once it has ended.
struct ScopedRow {
  const char* kind;
  // Gives the row its starting state on each pass. The loop resets only the run flags between
  // passes, so a row that depends on a control's value has to set it here.
  std::function<void(App&)> before;
  // Makes the scoped setting and checks the values within the scope.
  std::function<void(App&, const std::function<void()>& body)> scope;
  // Called once the scope has returned or its exception has been caught, so it sees the state
  // after the destructors.
  std::function<void(App&)> after;
};

TEST_F(LongRunTest, EachScopedSettingIsLeftAsItSaysAfterANormalEndAndAfterAnException) {
  const ScopedRow rows[] = {
      {"the progress window shown by the run",
       [](App&) {},
       [](App& a, const std::function<void()>& body) {
         shell::LongRun run(a);
         run.Progress().Report(1, 2);
         // The report before this has filled half the bar; showing the progress must clear it
         // again.
         run.ShowProgress();
         EXPECT_TRUE(a.progressWindow.IsShown());
         EXPECT_TRUE(a.progressWindow.Picture2.canvas().Commands().empty()) << "shown with an empty bar";
         body();
       },
       [](App& a) { EXPECT_FALSE(a.progressWindow.IsLoaded()); }},
      {"the progress window ended early by an inner run, kept for the outer",
       [](App&) {},
       [](App& a, const std::function<void()>& body) {
         shell::LongRun outer(a);
         outer.ShowProgress();
         {
           shell::LongRun inner(a);
           inner.EndProgress();
           EXPECT_TRUE(a.progressWindow.IsShown()) << "the outer run showed it";
         }
         // The outer run ends its own progress before the guard goes, so the window is already
         // unloaded when the body runs and must stay so afterwards.
         outer.EndProgress();
         EXPECT_FALSE(a.progressWindow.IsLoaded());
         body();
       },
       [](App& a) { EXPECT_FALSE(a.progressWindow.IsLoaded()); }},
      {"a flag set to 1, back to the value it had",
       [](App& a) { a.shell.RunMode.QuickScoreMode = 2; },
       [](App& a, const std::function<void()>& body) {
         // The flag starts at 2, so putting back a plain 0, or leaving the 1, would be noticed.
         shell::ScopedFlag flag(a.shell.RunMode, &Mode::QuickScoreMode);
         EXPECT_EQ(a.shell.RunMode.QuickScoreMode, 1);
         body();
       },
       [](App& a) { EXPECT_EQ(a.shell.RunMode.QuickScoreMode, 2); }},
      {"a flag set to 0 inside a run that set it",
       [](App& a) { a.shell.RunMode.BatchMode = 1; },
       [](App& a, const std::function<void()>& body) {
         shell::ScopedFlag flag(a.shell.RunMode, &Mode::BatchMode, 0);
         EXPECT_EQ(a.shell.RunMode.BatchMode, 0);
         body();
       },
       [](App& a) { EXPECT_EQ(a.shell.RunMode.BatchMode, 1); }},
      {"a text kept while the run writes it",
       [](App& a) { a.names.Text2.SetText("7"); },
       [](App& a, const std::function<void()>& body) {
         shell::ControlValues values;
         // Keep records the present text without changing it; the write that follows goes straight
         // to the control.
         values.Keep(a.names.Text2);
         a.names.Text2.SetText("9");
         body();
       },
       [](App& a) { EXPECT_EQ(a.names.Text2.Text(), "7"); }},
      {"texts set and put back in the order they were set",
       [](App& a) { a.names.Text2.SetText("7"); },
       [](App& a, const std::function<void()>& body) {
         shell::ControlValues values;
         // The first Set remembers "7" and the second "12". Put back in that same order, the text
         // becomes "7" and then "12"; the reverse order would end at "7".
         values.Set(a.names.Text2, "12").Set(a.names.Text2, "0");
         EXPECT_EQ(a.names.Text2.Text(), "0");
         body();
       },
       [](App& a) { EXPECT_EQ(a.names.Text2.Text(), "12") << "the last put back is the second set's"; }},
      {"fixed values left whatever was there",
       [](App& a) {
         a.names.Text1.SetText("25");
         a.params.Check21.SetValue(1);
         a.inputD1.Option1.SetValue(true);
       },
       [](App& a, const std::function<void()>& body) {
         shell::ControlValues values;
         // Here each call names both the value for the scope and the value to leave. The starting
         // state differs from the values left, so the old "25" must give way to "40", not return.
         values.Select(a.inputD1.Option1, a.inputD1.Option2).Set(a.params.Check21, 1, 0).Set(a.names.Text1, "0", "40");
         EXPECT_TRUE(a.inputD1.Option1.Value());
         EXPECT_EQ(a.params.Check21.Value(), 1);
         EXPECT_EQ(a.names.Text1.Text(), "0");
         body();
       },
       [](App& a) {
         EXPECT_TRUE(a.inputD1.Option2.Value());
         EXPECT_FALSE(a.inputD1.Option1.Value());
         EXPECT_EQ(a.params.Check21.Value(), 0);
         EXPECT_EQ(a.names.Text1.Text(), "40");
       }},
      {"values put back early are not put back again",
       [](App& a) { a.names.Text2.SetText("7"); },
       [](App& a, const std::function<void()>& body) {
         shell::ControlValues values;
         values.Set(a.names.Text2, "12");
         values.PutBack();
         EXPECT_EQ(a.names.Text2.Text(), "7");
         // Written after the early put-back: if the destructor put the values back a second time,
         // this "8" would turn into "7".
         a.names.Text2.SetText("8");
         body();
       },
       [](App& a) { EXPECT_EQ(a.names.Text2.Text(), "8"); }},
      {"an action owed on exit, done once",
       [](App& a) { a.names.Text2.SetText("0"); },
       [](App& a, const std::function<void()>& body) {
         // Appending makes the number of calls visible: "0" becomes "01" after one call, would be
         // "011" after two and would stay "0" after none.
         shell::OnExit count([&a] { a.names.Text2.SetText(a.names.Text2.Text() + "1"); });
         body();
       },
       [](App& a) { EXPECT_EQ(a.names.Text2.Text(), "01"); }},
  };
  for (const ScopedRow& row : rows) {
    for (bool fails : {false, true}) {
      SCOPED_TRACE(std::string(row.kind) + (fails ? ", the run throws" : ", the run ends normally"));
      row.before(*app);
      auto body = [fails] {
        if (fails) throw std::runtime_error("a failing run");
      };
      if (fails) {
        EXPECT_THROW(row.scope(*app, body), std::runtime_error);
      } else {
        row.scope(*app, body);
      }
      row.after(*app);
      // Clears the flags that a row's preparation set, such as QuickScoreMode at 2, before the
      // next pass.
      flags() = Mode{};
    }
  }
}

// The front end hears once, at the end of the outermost run, while input is still held.
class RunEndObserver : public ui::Observer {
 public:
  // Keeps a reference to the desktop, which must outlive the observer.
  explicit RunEndObserver(ui::Desktop& desktop) : desktop_(desktop) {}
  void FormChanged(ui::Form&, ui::Prop) override {}
  void ControlChanged(ui::Control&, ui::Prop) override {}
  void MenuChanged(ui::MenuItem&, ui::Prop) override {}
  void LongRunEnding() override {
    ++endings;
    // Read during the call itself, since by the time the test can look the run has ended and the
    // answer would be false.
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
    // The inner run has already ended here, and its end must not be reported.
    EXPECT_EQ(observer.endings, 0);
  }
  EXPECT_EQ(observer.endings, 1);
  EXPECT_TRUE(observer.activeAtEnd);
  // The observer is a local of this test, so the desktop must let go of its pointer before the
  // observer is destroyed.
  app->desktop.SetObserver(nullptr);
}

}  // namespace
