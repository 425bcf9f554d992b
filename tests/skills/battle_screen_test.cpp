// Battles fought by tapping, on the real screen with the real skills.
#include <gmock/gmock.h>

#include <set>

#include "battle/rules/dungeon_battle.h"
#include "battle/rules/fought_rounds.h"
#include "battle/rules/rounds.h"
#include "tests/platform/stage_fixture.h"
#include "tests/skills/battle_scene.h"

namespace happo {
namespace {

// Skill numbers. Place uses the first one as the monster's kind too, so they also index
// MonsterName.
constexpr int Slash = 0, Volley = 2, Sweep = 9, Thorns = 80, OneShot = 132, Necromancy = 166;

class BattleScreenTest : public StageTest {
 protected:
  // Sixty frames make a second, and a part of a frame is dropped: 2.5 seconds are 150 frames.
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60)); }
  // Up to the end of the start banner.
  void Start() {
    scene.controller.StartBattleController();
    Wait(2.5);
  }
  // Looks ten times a second, for at most 200 seconds of play. The condition is asked again by the
  // assertion, so it must have no side effects. A failed assertion leaves just this helper, and
  // the test goes on.
  void WaitUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 2000 && !done(); ++step) Wait(0.1);
    ASSERT_TRUE(done());
  }
  void WaitFor(std::string_view name) {
    WaitUntil([&] { return Sees(name); });
  }

  void Press(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) Tap(Cat("Battle/", name));
  }
  // Gives one command for each place of the party, so it suits a party in which all three still
  // stand.
  void AttackWithAll(std::string_view target) {
    for (int monster = 0; monster < SideSize; ++monster) Press({"Skills/Attack", target});
  }
  bool Sees(std::string_view name) { return Find(Cat("Battle/", name)).has_value(); }
  // A missing widget falls back to a default WidgetInfo. A test that needs the widget to be there
  // has to ask Sees as well.
  bool CanTap(std::string_view name) {
    return Find(Cat("Battle/", name)).value_or(WidgetInfo{}).tappable;
  }
  // A widget without text reads as "(none)", so a comparison fails with a readable value.
  std::string Text(std::string_view name) {
    return Find(Cat("Battle/", name)).value_or(WidgetInfo{}).text.value_or("(none)");
  }
  // Matches by the start of the path, so "Battler3/Floating/Text" finds all the numbered texts
  // over that battler, in the order in which Inspect lists them.
  std::vector<WidgetInfo> Seen(std::string_view path) {
    std::vector<WidgetInfo> found;
    for (WidgetInfo& widget : Inspect(engine.stage())) {
      if (widget.path.starts_with(Cat("Battle/", path))) found.push_back(std::move(widget));
    }
    return found;
  }
  // Replaces the whole side, so a battler of that side with a part of its own has to be placed
  // afterwards.
  void Feeble(const Side& side, int hp = 1) {
    for (BMNumber battler : side) scene.Place(battler, {Slash}, hp, 1);
  }

  BattleScene scene{machine, engine, *root};
  UserData& save = scene.userData;
};

TEST_F(BattleScreenTest, IsWonByHandAndBookedOnce) {
  Feeble(EnemySide);
  scene.Place(1, {Volley}, 1000, 100);
  // Set beforehand, so that the 0 in the win's commit shows a change.
  save.Dungeon_BattleFlag = true;
  Start();
  // From here on, just the commits of the round and of the win are counted.
  machine.commits.clear();
  EXPECT_EQ(machine.music, "BGM_Battle");
  Press({"Skills/Skill0"});
  EXPECT_EQ(Text("SkillInfo/Uses"), "SP5");
  EXPECT_FALSE(CanTap("Battler1")) << "only an enemy will do";
  // Battler 4 completes the first monster's command. The second monster's Volley needs no target,
  // so the third is still without a command and Start stays closed.
  Press({"Battler4", "Skills/Skill0"});
  EXPECT_FALSE(CanTap("Start"));
  Press({"Skills/Attack", "Battler3", "Start"});
  // Monster 0 goes first, as speed 100 beats 1 and equal speeds go by slot. Battler 4 is therefore
  // down while battler 3 still waits for its blow.
  EXPECT_TRUE(Sees("Battler4/Down"));
  EXPECT_FALSE(Sees("Battler3/Down"));

  // The round's commands are committed as it starts, so that no kill can take them back.
  ASSERT_EQ(machine.commits.size(), 1u);
  const auto rounds =
      ReadRounds(std::get<std::string>(machine.commits[0].at("Dungeon_BattleCommands")));
  ASSERT_TRUE(rounds && rounds->rounds.size() == 1 && rounds->last_under_way);
  EXPECT_FALSE(rounds->rounds[0].by_tactics);
  EXPECT_EQ(rounds->rounds[0].commands[2], (FoughtRound::Command{NormalAttack, NoSlot, 3}));

  // The win is committed as it is decided, before its banner, and only then.
  WaitFor("Banner");
  ASSERT_EQ(machine.commits.size(), 2u);
  EXPECT_EQ(std::get<int>(machine.commits[1].at("BattleCount")), 1);
  EXPECT_EQ(std::get<int>(machine.commits[1].at("Dungeon_BattleFlag")), 0);
  EXPECT_EQ(std::get<std::string>(machine.commits[1].at("Dungeon_BattleCommands")), "");
  EXPECT_FALSE(CanTap("Start") || CanTap("Auto"));
  WaitFor("ClearPanel");
  Wait(1);
  EXPECT_EQ(Text("ClearPanel/Monster0/Level"),
            Cat(DB::MonsterName[Slash], "のLEVELが11に上がった!!"));
  Press({"ClearPanel/Close"});
  EXPECT_EQ(scene.hand_backs, 1);
  EXPECT_EQ(machine.commits.size(), 2u);
}

// The same scene fights twice, so whatever the first loss left on the screen would show at the
// start of the second battle.
TEST_F(BattleScreenTest, IsLostByHandAndTheNextBattleStartsAfresh) {
  Feeble(PlayerSide);
  scene.Place(4, {Volley}, 1000, 100);
  for (int battle = 1; battle <= 2; ++battle) {
    Start();
    EXPECT_FALSE(Sees("LosePanel") || Sees("Battler0/Down") || Sees("Log/Row0"));
    AttackWithAll("Battler3");
    Press({"Start"});
    WaitFor("Banner/Title");
    EXPECT_FALSE(Sees("Banner/TimeUp")) << "the party fell";
    // Equality also catches a battle that hands back twice.
    WaitUntil([&] { return scene.hand_backs == battle; });
    EXPECT_EQ(save.BattleCount, battle);
  }
  EXPECT_TRUE(save.LoseFlag && save.InheritanceFlag);
}

// Plays the saved lineup with the rules alone, then lets the screen fight it from the same save.
// Equal damage and HP mean that the screen adds no draw and changes no order.
TEST_F(BattleScreenTest, RunsTheSameBattleAsTheRulesAlone) {
  const int skills[] = {43, 111, 211, 186, 1031, 142};  // all of which draw lots
  for (BMNumber battler : Everyone) {
    scene.Place(battler, {skills[battler], Slash}, 900, IsPlayer(battler) ? 120 : 60);
    save.AutoBattleSetting[battler] = 1;
  }
  save.Dungeon_BattleSeed = 5;
  BattleState state;
  BattleListener nobody;
  Random random;
  Battle battle{state, random, AllSkills, nobody};
  // The lineup has to be read before the screen fights, since the battle writes HP back into the
  // save.
  FirstBattleSet(battle, LineupOf(save));
  ASSERT_EQ(PlayOut(battle), Outcome::Win);
  // A longer battle gives the two courses time to drift apart if a single draw differs.
  ASSERT_GT(state.BattleRound, 2);

  // The battle seeds dice of its own, and leaves the game's to the game.
  engine.random().Seed(99);
  scene.setting.NormalBattleAutoFlag = 1;
  Start();
  WaitFor("ClearPanel");
  Wait(1);
  Random untouched(99);
  // Both generators were seeded with 99, so their next seeds agree only if the battle took nothing
  // from the game's.
  EXPECT_EQ(engine.random().NewSeed(), untouched.NewSeed());
  for (BMNumber monster : PlayerSide) {
    EXPECT_EQ(Text(Cat("ClearPanel/Monster", monster, "/Dealt/Value")),
              Cat(state.AmountOfDamegeDealt[monster]));
    // A monster that fell in a won battle is saved with 1 HP, not 0.
    EXPECT_EQ(save.UM_HP[monster], std::max(state.BM_HP[monster], 1));
  }
}

TEST_F(BattleScreenTest, AutoSwitchedDuringARoundWaitsForItsEnd) {
  Start();
  AttackWithAll("Battler3");
  // Auto is tapped while the round's first action is on show. Starting a round at once would run
  // two together, and a second row would already be in the log.
  Press({"Start", "Auto"});
  EXPECT_TRUE(Sees("Log/Row0"));
  EXPECT_FALSE(Sees("Log/Row1")) << "no second round has begun beside the first";
  WaitUntil([&] { return Text("Round") == "Round 2/30"; });
  EXPECT_EQ(Text("Hint"), "戦闘中");
  // Switching off works the same way: round 2 plays to its end, and commands open again in round
  // 3.
  Press({"Auto"});
  EXPECT_FALSE(CanTap("Auto")) << "the switch rests";
  WaitFor("Skills");
  EXPECT_EQ(Text("Round"), "Round 3/30");
  EXPECT_TRUE(CanTap("Auto"));
}

TEST_F(BattleScreenTest, APassiveLeavesThePendingCommandAndASpentSkillCannotBePicked) {
  scene.Place(0, {OneShot, Thorns}, 1000, 200);
  Start();
  // Skill0 waits for a target when the passive is tapped. The passive is merely explained, so the
  // next tap on battler 3 still completes OneShot.
  Press({"Skills/Skill0", "Skills/Skill1"});
  EXPECT_EQ(Text("Hint"), DB::MassageLine[Message::PassiveSkill]);
  EXPECT_EQ(Text("SkillInfo/Uses"), "自動");
  Press({"Battler3", "Skills/Attack", "Battler4", "Skills/Attack", "Battler4", "Start"});
  // Speed 200 puts monster 0 first, so its action is the one on show right after Start.
  EXPECT_EQ(Text("Action/Name"), DB::SkillName[OneShot]);
  WaitFor("Skills");
  EXPECT_FALSE(CanTap("Skills/Skill0"));
}

TEST_F(BattleScreenTest, ASkillThatNeedsNoTargetIsSetAtOnceAndStaysExplained) {
  // Monster 1 keeps Slash, which needs a target, so the test sees both kinds of command in one
  // round.
  for (BMNumber monster : {0, 2}) scene.Place(monster, {Volley}, 1000, 100);
  Start();
  // The turn passes to monster 1 at once, yet the explanation stays until a command of another
  // kind is chosen.
  Press({"Skills/Skill0"});
  EXPECT_TRUE(Sees("Battler0/Status/Command"));
  EXPECT_EQ(Text("SkillInfo/Name"), DB::SkillName[Volley]);
  Press({"Skills/Attack", "Battler3"});
  EXPECT_FALSE(Sees("SkillInfo"));
  Press({"Skills/Skill0"});
  EXPECT_TRUE(Sees("SkillInfo")) << "though no monster is left to command";
  Press({"Start"});
  EXPECT_FALSE(Sees("SkillInfo"));
}

// Attack figures of 5000 and 10 differ in width. The set keeps whether ATK and DEF stand on one
// line in each card, so a size of one means that all three cards agree.
TEST_F(BattleScreenTest, ARowOfCardsSharesOneShapeOfTableWhateverTheirFigures) {
  Feeble(EnemySide);
  scene.Place(0, {Slash}, 1000, 5000);
  for (BMNumber battler : {1, 2}) scene.Place(battler, {Slash}, 1000, 10);
  Start();
  std::set<bool> side_by_side;
  for (BMNumber battler : PlayerSide) {
    const auto atk = Find(Cat("Battle/Battler", battler, "/Status/ATK"));
    const auto def = Find(Cat("Battle/Battler", battler, "/Status/DEF"));
    ASSERT_TRUE(atk && def);
    side_by_side.insert(atk->rect.y == def->rect.y);
  }
  EXPECT_EQ(side_by_side.size(), 1u);
}

TEST_F(BattleScreenTest, TheCoverOfTheFallenLiftsWhenTheyAreRaised) {
  Feeble(EnemySide, 10);
  scene.Place(1, {Necromancy}, 1000, 100);
  Start();
  // All three monsters have speed 100 and act by slot: battler 3 falls to monster 0, and then
  // monster 1 uses Necromancy on it. The short wait lets that second action happen.
  Press({"Skills/Attack", "Battler3", "Skills/Skill0", "Battler3", "Skills/Attack", "Battler4",
         "Start"});
  EXPECT_TRUE(Sees("Battler3/Down"));
  Wait(0.6);
  EXPECT_FALSE(Sees("Battler3/Down"));
}

// The first dice of a battle on `floor` whose enemies' crystal, drawn before anything else,
// strikes.
std::uint32_t MeteorSeed(int floor, Element element) {
  // Seeds fresh dice with 0, 1, 2 and so on. The loop has no other end, so a floor and element
  // must be asked for at which some seed gives such a strike.
  for (std::uint32_t seed = 0;; ++seed) {
    Random dice;
    dice.Seed(seed);
    for (SupportEffect effect : EnemyCrystalSet(floor, element, dice)) {
      if (effect.skill == SupportSkill::Damage && effect.amount > 0) return seed;
    }
  }
}

TEST_F(BattleScreenTest, CrystalsActFromFloorThirtyAndMayDecideTheBattle) {
  save.Dungeon_BattleSeed = MeteorSeed(30, save.FloorElement);
  scene.Place(0, {Slash}, 1, 1);  // a meteor this shallow is small
  // The seed that strikes on floor 30 must do nothing one floor earlier.
  save.Dungeon_Floor = 29;
  Start();
  EXPECT_FALSE(Sees("Log/Row0"));

  save.Dungeon_Floor = 30;
  Start();
  // Gives the texts of the crystal's strike their reading time before commands are tapped.
  Wait(FloatingTexts::ReadingSeconds);
  // Begins at 1, since monster 0 with its 1 HP has fallen; two commands complete the round.
  for (int monster = 1; monster < SideSize; ++monster) Press({"Skills/Attack", "Battler3"});
  EXPECT_TRUE(CanTap("Start")) << "the monster that the crystal felled needs no command";

  // With 1 HP each, the whole party falls to the crystal, and the battle is lost without a
  // command.
  Feeble(PlayerSide);
  Start();
  EXPECT_TRUE(save.LoseFlag);
}

TEST_F(BattleScreenTest, TheClockOfATimedRunCountsFromTheBannersEndToTheWin) {
  save.Dungeon_Type = DungeonKind::Rush;
  save.time = 100;
  // Volley fells all three feeble enemies in the first action, so just one pause is counted.
  // Counting the banner as well would miss the tolerance by far.
  scene.Place(0, {Volley}, 1000, 100);
  Feeble(EnemySide);
  scene.setting.NormalBattleAutoFlag = 1;
  Start();
  WaitFor("ClearPanel");
  EXPECT_NEAR(save.time, 100.5, 0.05);  // the pause after one action
}

TEST_F(BattleScreenTest, TheTutorialsFirstBattleIsAgainstFeebleEnemies) {
  // Undoes the Finished that the scene sets. The enemies were placed with 1000 HP, so a display of
  // 10 shows that the lesson replaced it.
  scene.tutorial.TutorialStep = Lesson::FirstRoom;
  save.UserItem[Item::MonsterBook] = 1;
  Start();
  EXPECT_EQ(scene.tutorial.TutorialStep, Lesson::FirstBattle);
  EXPECT_EQ(Text("Battler5/Status/HP"), "HP 10");
}

TEST_F(BattleScreenTest, AnArenaBattleRunsByItselfWithoutCrystalsAndLeavesTheRunAlone) {
  scene.arena.battlers = LineupOf(save).battlers;
  // With ATK 1 nobody falls, so the battle runs into the round limit, which is a draw here and a
  // loss in a dungeon.
  for (Battler& battler : scene.arena.battlers) battler.ATK = 1;
  save.Dungeon_Type = DungeonKind::Arena;
  // A floor on which crystals would act in a dungeon. The DEF of 100 checked below is still the
  // placed one.
  save.Dungeon_Floor = 50;
  scene.setting.NormalBattleAutoFlag = 1;
  scene.setting.BattleSpeed = 0.05f;
  Start();
  EXPECT_EQ(Text("Battler3/Status/DEF"), "100");
  EXPECT_FALSE(Sees("Start") || Sees("Skills"));
  WaitUntil([&] { return scene.hand_backs == 1; });
  EXPECT_THAT(scene.arena_outcomes, testing::ElementsAre(Outcome::Draw));
  // The run's count of battles stays as it was.
  EXPECT_EQ(save.BattleCount, 0);
}

// The arena's service may fight a battle itself: its lineup and seed must be the whole of it.
TEST_F(BattleScreenTest, AnArenaBattleIsTheSameBattleAsTheRulesAloneFightWithItsSeed) {
  const int skills[] = {43, 111, 211, 186, 1031, 142};  // all of which draw lots
  for (BMNumber battler : Everyone) {
    scene.Place(battler, {skills[battler], Slash}, 900, IsPlayer(battler) ? 70 : 60);
    save.AutoBattleSetting[battler] = 1;
  }
  // Lineup and seed are handed over together, and the rules fight from this very object before the
  // screen asks for it. The HP of all six battlers must then agree, not just the outcome.
  scene.arena.battlers = LineupOf(save).battlers;
  scene.arena.seed = 11;
  BattleState state;
  BattleListener nobody;
  Random random;
  Battle battle{state, random, AllSkills, nobody};
  FirstBattleSet(battle, scene.arena);
  const Outcome outcome = PlayOut(battle);
  ASSERT_GT(state.BattleRound, 2);

  save.Dungeon_Type = DungeonKind::Arena;
  scene.setting.BattleSpeed = 0.05f;
  Start();
  WaitUntil([&] { return scene.hand_backs == 1; });
  EXPECT_THAT(scene.arena_outcomes, testing::ElementsAre(outcome));
  for (BMNumber battler : Everyone) {
    EXPECT_EQ(Text(Cat("Battler", battler, "/Status/HP")), Cat("HP ", state.BM_HP[battler]));
  }
}

TEST_F(BattleScreenTest, FloatingTextsStandOverThePictureInTheOrderOfEventsUntilInputOpens) {
  // A million HP keeps the enemies standing through all the hits.
  for (BMNumber enemy : EnemySide) scene.Place(enemy, {Slash}, 1'000'000, 1);
  scene.Place(0, {Sweep}, 1000, 100);  // hurts every foe and lowers its DEF
  // Short pauses let all three actions pass within the wait below. Sweep logs a hit and a lowering
  // for each of three foes, and two attacks follow: eight rows, the last being Row7.
  scene.setting.BattleSpeed = 0.1f;
  Start();
  Press({"Skills/Skill0", "Skills/Attack", "Battler3", "Skills/Attack", "Battler3", "Start"});
  Wait(0.3);
  ASSERT_TRUE(Sees("Log/Row7")) << "four texts for battler 3, more than its picture holds";
  for (BMNumber enemy : EnemySide) {
    const std::vector<WidgetInfo> texts = Seen(Cat("Battler", enemy, "/Floating/Text"));
    ASSERT_GE(texts.size(), 2u) << "a hit and a lowering over battler " << enemy;
    const Rect card = Find(Cat("Battle/Battler", enemy))->rect;
    const Rect bar = Find(Cat("Battle/Battler", enemy, "/HPBar"))->rect;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Heights grow upward, so a text whose lower edge is at or above the top of the HP bar
      // leaves the bar readable.
      EXPECT_TRUE(card.Contains(texts[i].rect) && texts[i].rect.y >= bar.top())
          << *texts[i].text << " should stand over the picture, above the HP";
      if (i == 0) continue;
      // Later texts stand lower; the 0.01 allows for rounding.
      EXPECT_LE(texts[i].rect.top(), texts[i - 1].rect.y + 0.01f)
          << *texts[i].text << " should stand under the earlier " << *texts[i - 1].text;
    }
  }
  // Whole division cuts the figure to -16.
  EXPECT_EQ(*Seen("Battler4/Floating/Text")[1].text, Cat("DEF  ", -100 / 6));
  // When the picture is full, the newest text has to be among those kept, so it matches the last
  // row of the log.
  EXPECT_EQ(*Seen("Battler3/Floating/Text").back().text, *Find("Battle/Log/Row7/Text")->text);
  WaitFor("Skills/Attack");
  EXPECT_TRUE(std::ranges::none_of(Seen("Battler"), [](const WidgetInfo& widget) {
    return widget.path.find("/Floating/") != std::string::npos;
  })) << "input is open";
}

TEST_F(BattleScreenTest, ALossAtTheRoundLimitSaysThatTimeRanOut) {
  // Nobody can fall with a million HP and a power of 1, so the limit of 30 rounds decides.
  for (BMNumber battler : Everyone) scene.Place(battler, {Slash}, 1'000'000, 1);
  scene.setting.NormalBattleAutoFlag = 1;
  scene.setting.BattleSpeed = 0.02f;
  Start();
  WaitFor("Banner/TimeUp");
  EXPECT_EQ(Text("Banner/Title"), "DEFEAT");
  EXPECT_EQ(Text("Round"), "Round 30/30");
  EXPECT_TRUE(save.LoseFlag);
}

TEST_F(BattleScreenTest, TheLogKeepsNinetyNineRowsAndFloatingTextsCanBeSwitchedOff) {
  for (BMNumber battler : Everyone) scene.Place(battler, {42, 95, 134, 135}, 1'000'000, 100);
  scene.setting.LOGEffectFlag = 0;
  Start();
  Press({"Auto"});
  Wait(1.2);
  // Rows count from 0, so Row98 is the ninety-ninth, and a Row99 would be one too many.
  EXPECT_TRUE(Sees("Log/Row98"));
  EXPECT_FALSE(Sees("Log/Row99") || Sees("Battler3/Floating/Text"));
}

}  // namespace
}  // namespace happo
