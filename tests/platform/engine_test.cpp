/*
 * Checks the engine's frame: when changed values are written, what happens while writing fails,
 * whom an answer reaches and when the picture is painted. Changes gather in the store and go out
 * as one commit at the end of a frame, so a kill cannot leave half of them saved. A failed commit
 * keeps its changes for a later try. The last test pins the random numbers to a fixed sequence.
 */
#include <gmock/gmock.h>

#include "tests/platform/stage_fixture.h"

namespace happo {
namespace {

using EngineTest = StageTest;
using testing::ElementsAre;

TEST_F(EngineTest, CommitsEachFrameThatChangedWholeAndOnlyWhatChanged) {
  Store& store = engine.store();
  store.SetInt("Dia", 100);
  store.SetString("Goods", "sword");
  Frames(1);
  EXPECT_EQ(machine.commits.size(), 1u) << "a frame that changed the store commits, unflushed";
  store.SetInt("Dia", 100);  // the same value again changes nothing
  Frames(1);
  store.Flush();  // a flush with nothing changed writes nothing
  Frames(1);
  store.SetFloat("Goods", 1);
  // Suspending and the frame after it give one commit between them, holding only the changed key.
  engine.Suspend();
  Frames(1);
  EXPECT_THAT(machine.commits, ElementsAre(StoredValues{{"Dia", 100}, {"Goods", "sword"}},
                                           StoredValues{{"Goods", 1.f}}));
  // The key now holds a float, so reading it as an int gives the default.
  EXPECT_EQ(store.GetInt("Goods", 7), 7);
}

TEST_F(EngineTest, AKillLosesAtMostTheFrameUnderWay) {
  Store& store = engine.store();
  store.SetInt("Potion", 3);
  Frames(1);
  store.SetInt("Stamina", 0);  // set, and killed before the frame ends
  EXPECT_THAT(machine.commits, ElementsAre(StoredValues{{"Potion", 3}}));
}

TEST_F(EngineTest, AFailedWriteIsToldAndTriedAgain) {
  machine.disk_full = true;
  engine.store().SetInt("Dia", 100);
  engine.store().Flush();
  // Five seconds of failing, in which the change must not be dropped.
  Frames(300);
  EXPECT_TRUE(Find("SaveNotice/Text"));
  machine.disk_full = false;
  const int tries = machine.tries;
  Frames(150);
  EXPECT_THAT(machine.commits, ElementsAre(StoredValues{{"Dia", 100}}));
  EXPECT_LE(machine.tries - tries, 2);  // by the retry, not in every frame
  EXPECT_FALSE(Find("SaveNotice/Text"));
}

TEST_F(EngineTest, AFailedWriteIsToldForLongEnoughToReadAndAgainWhileItLasts) {
  machine.disk_full = true;
  engine.store().SetInt("Dia", 100);
  Frames(1);
  EXPECT_TRUE(Find("SaveNotice/Text"));
  EXPECT_FALSE(Find("SaveNotice/Close"))
      << "a tap on its way as the notice appears would close it unread";
  // The close button comes only after the notice has been up for a while, here within three
  // seconds.
  Frames(3 * 60);
  Tap("SaveNotice/Close");
  Frames(1);
  EXPECT_FALSE(Find("SaveNotice/Text"));
  Frames(25 * 60);
  EXPECT_FALSE(Find("SaveNotice/Text")) << "the player who closed it is not nagged at every retry";
  // That makes about 31 seconds since the notice was closed; at 25 it was still away.
  Frames(6 * 60);
  EXPECT_TRUE(Find("SaveNotice/Text")) << "writes still fail, so the player is told again";
  EXPECT_FALSE(Find("SaveNotice/Close"));
  machine.disk_full = false;
  // Once a retry succeeds the notice goes by itself, without a tap.
  Frames(3 * 60);
  EXPECT_FALSE(Find("SaveNotice/Text"));
  EXPECT_THAT(machine.commits, ElementsAre(StoredValues{{"Dia", 100}}));
}

TEST_F(EngineTest, AnAnswerReachesOnlyTheSceneThatAsked) {
  int answers = 0;
  engine.Send({}, [&](const Answer&) { ++answers; });
  // No scene has this name, so the one that asked stays and gets the answer. Loading "Empty" again
  // replaces it, and the same answer is then dropped.
  engine.LoadScene("Unknown");
  Frames(1);
  machine.sent[0]({});
  engine.LoadScene("Empty");
  Frames(1);
  machine.sent[0]({});
  EXPECT_EQ(answers, 1);
}

TEST_F(EngineTest, AnUnchangedPictureIsNotPaintedAgain) {
  Label& label = root->Label("Text", theme::Body, "a");
  Label& hidden = root->Label("Hidden", theme::Body).Hide();
  EXPECT_TRUE(engine.Draw());
  // A change to something hidden does not alter the picture, so nothing is painted.
  hidden.SetText("b");
  EXPECT_FALSE(engine.Draw());
  label.SetText("b");
  EXPECT_TRUE(engine.Draw());
}

TEST(Random, DrawsTheSameNumbersEverywhere) {
  Random random{5489};  // whose first outputs are 3499211612 and 581869302
  // A range of one value takes no draw, so the next line still gets the first output.
  EXPECT_EQ(random.Range(7, 7), 7);
  // 3499211612 / 2^32 = 0.8147 of 1000 values is 814, and -100 + 814 = 714. The upper end is left
  // out: with 1001 values it would be 715.
  EXPECT_EQ(random.Range(-100, 900), 714);
  // The upper 24 bits of the second output: 581869302 / 256 = 2272926, over the largest 24-bit
  // number.
  EXPECT_EQ(random.Value(), 2272926 / 16777215.f);
}

}  // namespace
}  // namespace happo
