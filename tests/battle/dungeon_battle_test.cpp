/*
 * Checks both ends of a dungeon battle: how a PlayerState becomes the opening BattleState, and how
 * ClearSetting writes a win back as levels, HP, a recruit offer and the state of the room. InARoom
 * builds the player, and a Fight lends the battle state and the dice. The player's UM_ fields go
 * by roster slot, the battle's BM_ fields by place in the line-up.
 */
#include "battle/rules/dungeon_battle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/rules/strings.h"
#include "savedata/player_state.h"
#include "tests/battle/fight.h"

namespace happo {
namespace {

using testing::HasSubstr;

// Roster slots 2, 0 and 1 at levels 9, 10 and 11, against enemies of level 10.
PlayerState InARoom(DungeonKind kind = DungeonKind::Normal, RoomKind room = RoomKind::Battle) {
  PlayerState player;
  player.Dungeon_Type = kind;
  player.Dungeon_Floor = 1;
  player.Dungeon_Map[player.Dungeon_Position] = room;
  player.UM_MaxCount = PartySize;
  player.SortieMonster = {{2, 0, 1}};
  // Enlisting fills roster slots 0, 1 and 2 in this order, and SortieMonster then sends slot 2 out
  // first. Place 0 in battle is therefore the level 9 monster, whose HP lies in UM_HP[2].
  for (int level : {10, 11, 9}) player.Enlist(NewMonster(0, level));
  Monster enemy = NewMonster(0, 10);
  enemy.DNA.fill(7);
  for (int slot = 0; slot < PartySize; ++slot) player.SetEnemyMonster(slot, enemy);
  return player;
}

TEST(DungeonBattle, ThePartyEntersWithItsWoundsTacticsAndArtifacts) {
  PlayerState player = InARoom();
  player.UM_HP[2] = 3;
  player.AutoBattleSetting = {{1, 2, 3, 4, 5, 6}};
  player.UserItem[Item::Stele] = 1;
  Fight f;
  FirstBattleSet(f.battle, LineupOf(player));
  EXPECT_EQ(f.state.BM_HP[0], 3);
  EXPECT_EQ(f.state.BM_LEVEL, (PerBattler<int>{9, 10, 11, 10, 10, 10}));
  EXPECT_EQ(f.state.BM_AutoBattleSetting, (PerBattler<int>{1, 2, 3, 4, 5, 6}));
  // The first index is the skill slot, the second the battler. The Stele gives the party a sixth
  // use and leaves the enemies at five.
  EXPECT_EQ(f.state.BM_Skill_Point[0], (PerBattler<int>{6, 6, 6, 5, 5, 5}));
}

// The berry adds a tenth. 155 gives 170.5 and becomes 170, while 5405 gives 5945.5 and becomes
// 5946, so rounding halves always up or always down would fail.
TEST(DungeonBattle, RecruitsGrowWithTheFloorAndHalvesRoundToEven) {
  const struct {
    int floor, plain, with_berry;
  } cases[] = {{1, 8, 9},      {19, 62, 68},      {25, 155, 170},   {45, 275, 302},
               {50, 455, 500}, {199, 4781, 5259}, {200, 5405, 5946}};
  for (const auto& c : cases) {
    EXPECT_EQ(RecruitLevel(c.floor, false), c.plain);
    EXPECT_EQ(RecruitLevel(c.floor, true), c.with_berry);
  }
}

TEST(DungeonBattle, AWinRaisesEveryLevelAndMoreForTheUnderdogAndTheLucky) {
  PlayerState player = InARoom();
  player.UserItem[Item::Mandragora] = player.UserItem[Item::RedCore] = 1;
  const int old_maximum = player.UM_MAXHP[2];
  Fight f;
  // A draw of 2 works and a 3 does not, so the three monsters get two, one and no charm levels.
  // With 1 for the win, and 1 more for level 9 facing level 10, that makes 9 + 4, 10 + 2 and 11 +
  // 1.
  for (int draw : {2, 2, 3, 2, 3, 3}) f.dice.Then(draw, 10);
  ClearSetting(player, f.state, f.dice, false);
  EXPECT_EQ(PartyLevels(player), (std::array<std::optional<int>, 3>{13, 12, 12}));
  EXPECT_GT(player.UM_MAXHP[2], old_maximum);
  // The recruit's level is RecruitLevel for floor 1, not the 10 it fought at.
  EXPECT_EQ(player.EM_LEVEL[2], 8);
  for (int place = 0; place < DNAPlaces; ++place) {
    // Of the enemy's DNA, places 0 to 2 and 16 survive the win, and the others are emptied.
    EXPECT_EQ(player.EM_DNA[place][1], place < 3 || place == 16 ? 7 : EmptyMarker);
  }
}

// Each charm is tried with every draw of its die, and its description must give the odds found.
TEST(DungeonBattle, TheLevelCharmsSayHowOftenTheyWork) {
  for (Item charm : {Item::Mandragora, Item::RedCore}) {
    int lucky_draws = 0;
    constexpr int Faces = 10;
    for (int draw = 0; draw < Faces; ++draw) {
      PlayerState player = InARoom();
      player.UserItem[charm] = 1;
      Fight f;
      for (int monster = 0; monster < PartySize; ++monster) f.dice.Then(draw, Faces);
      ClearSetting(player, f.state, f.dice, false);
      // The monster at place 1 is as strong as the enemies, so no underdog level blurs the count.
      if (PartyLevels(player)[1] == 12) ++lucky_draws;  // 10, and 1 for the win
    }
    EXPECT_THAT(std::string(DB::ItemInfo[charm]), HasSubstr(Cat(lucky_draws * 100 / Faces, "%")))
        << Code(charm);
  }
}

TEST(DungeonBattle, TheFallenComeBackWithOneHPExceptInSurvival) {
  for (DungeonKind kind : {DungeonKind::Normal, DungeonKind::Survival}) {
    PlayerState player = InARoom(kind);
    Fight f;
    f.state.BM_HP[0] = 0;
    ClearSetting(player, f.state, f.dice, false);
    // Place 0 fell, so its HP is written to roster slot 2. In Survival it stays at 0 and the
    // monster no longer has a level to report.
    EXPECT_EQ(player.UM_HP[2], kind == DungeonKind::Normal ? 1 : 0);
    EXPECT_EQ(PartyLevels(player)[0].has_value(), kind == DungeonKind::Normal);
  }
}

TEST(DungeonBattle, ARecruitOfferKeepsTheRoomOpen) {
  using enum DungeonKind;
  using enum MoveState;
  // An offer needs a draw below 21 of 100, or below 36 with the Priest and the rose, while the
  // tutorial offers even on 99. Rush and TimeAttack make none even on 0. A beaten boss sets
  // BossBeaten with or without an offer.
  const struct {
    DungeonKind kind;
    int draw;
    bool offer;
    MoveState move;
    RoomKind room = RoomKind::Battle;
    bool priest_and_rose = false, in_tutorial = false;
  } cases[] = {
      {Normal, 20, true, Blocked},
      {Normal, 21, false, Free},
      {Normal, 35, true, Blocked, RoomKind::Battle, true},
      {Normal, 36, false, Free, RoomKind::Battle, true},
      {Normal, 99, true, Blocked, RoomKind::Battle, false, true},
      {Rush, 0, false, Free},
      {Normal, 0, true, BossBeaten, RoomKind::Boss},
      {TimeAttack, 0, false, BossBeaten, RoomKind::Boss},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    PlayerState player = InARoom(c.kind, c.room);
    player.UserItem[Item::WhiteRose] = c.priest_and_rose;
    if (c.priest_and_rose) player.UseOperatorNumber = Operator::Priest;
    Fight f;
    f.dice.Then(c.draw, 100);
    ClearSetting(player, f.state, f.dice, c.in_tutorial);
    EXPECT_EQ(player.Dungeon_ResultFlag, c.offer);
    EXPECT_EQ(player.Dungeon_CanMoveFlag, c.move);
    // The room may count as done only once the player is free to move, so an open offer or a
    // beaten boss leaves it unfinished.
    EXPECT_EQ(player.Dungeon_RoomStatus[player.Dungeon_Position] == RoomStatus::Done,
              c.move == Free);
  }
}

}  // namespace
}  // namespace happo
