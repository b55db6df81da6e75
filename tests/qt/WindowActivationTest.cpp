// A request to make a window the active one, step by step with no screen: each look
// gives what the screen showed and the time, and the request waits for the other
// windows, asks, settles or ends as its bounds say.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "qt/WindowActivation.h"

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

}  // namespace
