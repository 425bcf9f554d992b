#include "tests/platform/stage_fixture.h"

namespace happo {
namespace {

using RoutineTest = StageTest;

Routine Count(int& count, double seconds) {
  ++count;
  co_await Seconds{seconds};
  ++count;
}

Routine CountTwice(int& count) {
  co_await Count(count, 0.5);
  co_await Count(count, 0.5);
}

Routine CallMidway(std::function<void()> call, int& count) {
  co_await NextFrame{};
  call();
  co_await Count(count, 0);
}

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndNestedOnesInTurn) {
  int count = 0;
  root->routines().Start(CountTwice(count));
  EXPECT_EQ(count, 1);
  Frames(29);
  EXPECT_EQ(count, 1);
  Frames(1);
  EXPECT_EQ(count, 3);
  Frames(30);
  EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, FixedStepsKeepTheirRateAtAnyFrameRate) {
  int steps = 0;
  root->routines().EveryFixedStep([&] { ++steps; });
  Frames(60);
  for (int i = 0; i < 10; ++i) engine.Frame(0.1);
  EXPECT_EQ(steps, 100);
}

TEST_F(RoutineTest, EndsWithItsOwner) {
  int count = 0;
  Node& parent = root->Stack();
  parent.Stack().routines().Start(Count(count, 0.1));
  parent.Remove();
  root->routines().Start(Count(count, 0.1));
  engine.LoadScene("Empty");
  Frames(30);
  EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, MayStopOrDestroyItsOwnOwner) {
  int count = 0;
  auto owner = std::make_unique<Routines>(root->scheduler());
  owner->Start(CallMidway([&] { owner.reset(); }, count));
  root->routines().Start(CallMidway([&] { root->routines().StopAll(); }, count));
  Frames(5);
  EXPECT_EQ(count, 2);  // each ran on to its next wait, and no further
}

}  // namespace
}  // namespace happo
