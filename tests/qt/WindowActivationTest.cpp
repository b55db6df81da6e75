// A request to make a window the active one, step by step with no screen: each look
// gives what the screen showed and the time, and the request waits for the other
// windows, asks, settles or ends as its bounds say. A box that opens ends the request
// pending from before it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "people/NamesWindow.h"
#include "qt/FormRenderer.h"
#include "qt/QtPlatform.h"
#include "qt/WindowActivation.h"
#include "support/TestSupport.h"

namespace qtfront {

// The names in the failures.
void PrintTo(ActivationPhases::Move move, std::ostream* out) {
  static const char* const kNames[] = {"Wait", "Ask", "End"};
  *out << kNames[static_cast<int>(move)];
}
void PrintTo(ActivationPhases::Phase phase, std::ostream* out) {
  static const char* const kNames[] = {"Done", "Queued", "WaitingForOthers", "Asking", "Settling"};
  *out << kNames[static_cast<int>(phase)];
}

}  // namespace qtfront

namespace {

using qtfront::ActivationLook;
using qtfront::ActivationPhases;
using Move = ActivationPhases::Move;
using Phase = ActivationPhases::Phase;

const ActivationPhases::Clock::time_point kStart = ActivationPhases::Clock::time_point{} + std::chrono::hours(1);

// The window and the others on the screen; with the keys or without.
ActivationLook Up(long presses = 0, bool lastPressHere = false) {
  return {true, true, false, presses, lastPressHere};
}
ActivationLook Keys(long presses = 0) { return {true, true, true, presses, true}; }
// The window on the screen, another the command showed not yet.
ActivationLook Alone(bool active = false) { return {true, false, active, 0, false}; }
ActivationLook NotUp() { return {false, false, false, 0, false}; }

struct Step {
  int ms;  // since the first look
  ActivationLook look;
  Move move;
  Phase phase;
};

struct Script {
  std::string name;
  std::vector<Step> steps;
};
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

class ActivationScriptTest : public ::testing::TestWithParam<Script> {};

TEST_P(ActivationScriptTest, EachLookMovesAsTheBoundsSay) {
  ActivationPhases phases;
  phases.Queue();
  ASSERT_EQ(phases.phase(), Phase::Queued);
  phases.Begin(kStart);
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE("at " + std::to_string(step.ms) + " ms");
    EXPECT_EQ(phases.Look(step.look, kStart + std::chrono::milliseconds(step.ms)), step.move);
    EXPECT_EQ(phases.phase(), step.phase);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ActivationScriptTest,
    ::testing::Values(
        Script{"TheOthersAreWaitedForUpToTheirBound",
               {{0, Alone(), Move::Wait, Phase::WaitingForOthers},
                {3950, Alone(), Move::Wait, Phase::WaitingForOthers},
                {4000, Alone(), Move::Ask, Phase::Asking}}},
        Script{"TheKeysAreKeptHalfASecondFromTheFirstAsk",
               {{0, Up(), Move::Ask, Phase::Asking},
                {50, Keys(), Move::Wait, Phase::Settling},
                {450, Keys(), Move::Wait, Phase::Settling},
                {500, Keys(), Move::End, Phase::Done}}},
        Script{"AWindowSlowToTakeTheKeysEndsTheRequestOnceItHasThem",
               {{0, Up(), Move::Ask, Phase::Asking},
                {600, Up(), Move::Ask, Phase::Asking},
                {650, Keys(), Move::End, Phase::Done}}},
        Script{"KeysLostWhileSettlingAreAskedForAgain",
               {{0, Up(), Move::Ask, Phase::Asking},
                {50, Keys(), Move::Wait, Phase::Settling},
                {100, Up(), Move::Ask, Phase::Asking},
                {150, NotUp(), Move::Wait, Phase::Asking}}},
        Script{"KeysTakenBeforeTheOthersAreUpStartNoSettling",
               {{0, Alone(true), Move::Wait, Phase::WaitingForOthers},
                {600, Alone(true), Move::Wait, Phase::WaitingForOthers},
                {650, Keys(), Move::Wait, Phase::Settling},
                {1150, Keys(), Move::End, Phase::Done}}},
        Script{"OnlyAPressElsewhereAfterTheWindowHadTheKeysEndsTheRequest",
               {{0, Up(1), Move::Ask, Phase::Asking},
                {50, Keys(1), Move::Wait, Phase::Settling},
                {100, Up(1), Move::Ask, Phase::Asking},
                {150, Up(2, true), Move::Ask, Phase::Asking},
                {200, Up(3), Move::End, Phase::Done}}},
        Script{"AWindowNeverOnTheScreenIsGivenUpAtTheWholeBound",
               {{0, NotUp(), Move::Wait, Phase::WaitingForOthers},
                {29950, NotUp(), Move::Wait, Phase::WaitingForOthers},
                {30000, NotUp(), Move::End, Phase::Done}}}),
    [](const ::testing::TestParamInfo<Script>& info) { return info.param.name; });

TEST(ActivationPhasesTest, TheAsksRunOut) {
  ActivationPhases phases;
  phases.Queue();
  phases.Begin(kStart);
  for (int ask = 0; ask < ActivationPhases::kAsks; ++ask)
    ASSERT_EQ(phases.Look(Up(), kStart + ask * ActivationPhases::kLookEvery), Move::Ask) << "ask " << ask;
  EXPECT_EQ(phases.Look(Up(), kStart + ActivationPhases::kAsks * ActivationPhases::kLookEvery), Move::End);
  EXPECT_EQ(phases.phase(), Phase::Done);
}

// The window system activates a window on the user's click: one that was up already
// ends the request once the window asked for has had the keys, not before, and not
// before the request has begun.
TEST(ActivationPhasesTest, AWindowUpAlreadyEndsTheRequestOnlyOnceTheWindowHadTheKeys) {
  ActivationPhases phases;
  phases.Queue();
  EXPECT_EQ(phases.Activated(true, false, 0), Move::Wait);
  EXPECT_EQ(phases.Activated(false, true, 0), Move::Wait);
  EXPECT_EQ(phases.phase(), Phase::Queued);
  phases.Begin(kStart);
  EXPECT_EQ(phases.Activated(false, true, 0), Move::Wait);
  EXPECT_EQ(phases.Activated(true, false, 0), Move::Wait);
  EXPECT_EQ(phases.Activated(false, false, 0), Move::Wait);  // shown by the same command
  EXPECT_EQ(phases.phase(), Phase::WaitingForOthers);
  EXPECT_EQ(phases.Activated(false, true, 0), Move::End);
  EXPECT_EQ(phases.phase(), Phase::Done);
}

// Two boxes in a row, as a command that asks twice: when the first closes, the window
// that was active before it is asked for again; the second box, opened while that
// request is pending, ends it before it takes the keys, and keeps them while it is up.
class BoxAfterBoxTest : public testing_support::AppTest {};

TEST_F(BoxAfterBoxTest, ABoxEndsTheRequestPendingFromBeforeIt) {
  qtfront::FormRenderer renderer(app->desktop);
  qtfront::QtPlatform desktopPlatform;
  desktopPlatform.SetRenderer(&renderer);
  app->names.Show();
  QWidget* names = renderer.WindowOf(app->names);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::activeWindow() == names && !renderer.ActivationPending(); }, 5000));

  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) box->accept();
  });
  desktopPlatform.InputBox("Enter starting year:", "Starting Year", "1985");
  ASSERT_TRUE(renderer.ActivationPending()) << "the names window is not asked for after the first box";

  bool pendingWhenUp = true;
  int looks = 0;
  // The box takes the keys once the window system has activated it, which may come a
  // look or two after it is shown on a slow machine; from then on it keeps them.
  bool boxHadKeys = false;
  int looksWithoutKeys = 0;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (looks == 0) pendingWhenUp = renderer.ActivationPending();
    if (QApplication::activeWindow() == box) {
      boxHadKeys = true;
    } else if (boxHadKeys) {
      ++looksWithoutKeys;
    }
    // Longer than the request would go on asking for the names window.
    if (++looks * 20 >= 2 * qtfront::ActivationPhases::kSettle.count()) box->reject();
  });
  user.start(20);
  const ui::InputAnswer answer = desktopPlatform.InputBox("Enter number of years:", "Number of Years", "1");
  user.stop();
  EXPECT_TRUE(answer.cancelled);
  EXPECT_FALSE(pendingWhenUp) << "the request from before the box still asked for the names window";
  EXPECT_TRUE(boxHadKeys) << "the box never had the keys";
  EXPECT_EQ(looksWithoutKeys, 0) << "of " << looks << " looks, the box had lost the keys";
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == names; }, 5000))
      << "the names window did not get the keys back once the box had closed";
}

}  // namespace
