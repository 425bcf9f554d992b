#include "platform/tween.h"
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

// A host sleeps for as long as the engine rests, so the rest ends when the first routine is due.
TEST_F(RoutineTest, TheEngineRestsUntilARoutineIsDue) {
  EXPECT_DOUBLE_EQ(engine.Rest(), 0.25);  // nothing waits: the longest frame, and no longer
  root->routines().After(0.1, [] {});
  EXPECT_NEAR(engine.Rest(), 0.1, 1e-5);
  Frames(3);
  EXPECT_NEAR(engine.Rest(), 0.05, 1e-5);
  root->routines().EveryFixedStep([] {});
  EXPECT_LE(engine.Rest(), FixedStep::Length);
  int count = 0;
  root->routines().Start(CallMidway([] {}, count));
  EXPECT_EQ(engine.Rest(), 0);
  root->routines().StopAll();
  engine.Post(PointerCancel{});
  EXPECT_EQ(engine.Rest(), 0);  // the input waits for the next frame
}

// Slow motion is changed, and so painted, about once for each canvas unit or shade that it moves;
// quick motion once a frame.
TEST_F(RoutineTest, ATweenChangesOnlyAsOftenAsItShows) {
  struct Case {
    const char* what;
    Routine (*start)(Node&);
    int least, most;  // changes in all, at 60 frames a second
  };
  const Case cases[] = {
      {"a hover",
       [](Node& node) {
         return MoveTo(node, {0, 18}, 2.2f, ease::InOut);
       },
       17, 19},
      {"a slide",
       [](Node& node) {
         return MoveTo(node, {900, 0}, 0.5f);
       },
       30, 31},
      {"a slow fade", [](Node& node) { return FadeTo(node, 0.9f, 2); }, 23, 26},
  };
  for (const Case& test : cases) {
    Node& node = root->Stack();
    node.routines().Start(test.start(node));
    int changes = 0;
    for (auto [offset, opacity] = std::pair(node.look().offset, node.look().opacity);
         engine.Rest() < 0.25;) {
      Frames(1);
      if (node.look().offset == offset && node.look().opacity == opacity) continue;
      ++changes;
      std::tie(offset, opacity) = std::pair(node.look().offset, node.look().opacity);
    }
    EXPECT_GE(changes, test.least) << test.what;
    EXPECT_LE(changes, test.most) << test.what;
  }
}

}  // namespace
}  // namespace happo
