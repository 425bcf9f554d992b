/*
 * Carries a run into a battle and the result back out of it. BeginBattle stores a fresh seed and
 * an empty command record before any round is fought, and LineupOf builds the lineup from that
 * same player state. Afterwards SaveWin or SaveLoss changes the state in memory first and then
 * writes it. The steps inside ClearSetting depend on their order, because the enemies' levels are
 * read for the party's gains and then overwritten for the recruits.
 */
#include "battle/rules/dungeon_battle.h"

#include <algorithm>

#include "platform/rules/numbers.h"
#include "platform/rules/random.h"
#include "savedata/keys.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// One ID for each enemy place, indexed by the battler's number less SideSize, so there must be an
// entry for every enemy.
constexpr std::array TutorialBosses{227, 226, 223};

// A recruit keeps the DNA before this place.
constexpr int RecruitDNAPlaces = 3;

void SetStats(BattleState& state, BMNumber enemy, int hp, int atk, int others) {
  state.BM_HP[enemy] = state.BM_MAXHP[enemy] = hp;
  state.BM_ATK[enemy] = atk;
  state.BM_DEF[enemy] = state.BM_POW[enemy] = state.BM_SPD[enemy] = others;
}

// A monster below the first enemy's level gains 2, otherwise 1, and each charm held adds 1 on a
// draw below 3. Level 10 against level 20 with both charms lucky rises to 14. A charm that is not
// held draws no dice. The stats are worked out last, from the capped level.
void LevelUp(PlayerState& player, int slot, Random& random) {
  int gain = player.UM_LEVEL[slot] < player.EM_LEVEL[0] ? 2 : 1;
  for (Item charm : {Item::Mandragora, Item::RedCore}) {
    if (player.Holds(charm) && random.Range(0, 10) < 3) ++gain;
  }
  player.UM_LEVEL[slot] = std::min(player.UM_LEVEL[slot] + gain, MaxLevel);
  player.MonsterStatusMath(slot);
}

void PrepareRecruits(PlayerState& player) {
  for (int slot = 0; slot < PartySize; ++slot) {
    player.EM_LEVEL[slot] = RecruitLevel(player.Dungeon_Floor, player.Holds(Item::PinkBerry));
    // The DNA must be cut before the stats are worked out below, and HP can be filled only after
    // that, once the new maximum is known.
    for (int place = RecruitDNAPlaces; place < ActiveDNAPlaces; ++place)
      player.EM_DNA[place][slot] = EmptyMarker;
    // As they would join, and saved so, since the offer shows them.
    player.EnemyMonsterStatusMath(slot);
    player.EM_HP[slot] = player.EM_MAXHP[slot];
  }
}

// In percent.
int RecruitChance(const PlayerState& player) {
  // A Priest who holds the White Rose gets 31 + 5 = 36.
  return (player.UseOperatorNumber == Operator::Priest ? 31 : 21) +
         (player.Holds(Item::WhiteRose) ? 5 : 0);
}

// While a recruit is on offer the room is not resolved here; without an offer it is resolved at
// once. Rush makes no offer, however the draw fell.
void SettleRoom(PlayerState& player, bool lucky) {
  player.Dungeon_ResultFlag = lucky && player.Dungeon_Type != DungeonKind::Rush;
  if (!player.Dungeon_ResultFlag) player.ResolveRoom();
  if (player.CurrentRoom() == RoomKind::Boss) {
    player.Dungeon_CanMoveFlag = MoveState::BossBeaten;
    if (player.IsTimedRun()) player.Dungeon_ResultFlag = false;
  }
}

void CountBattle(PlayerState& player) {
  player.BattleCount = std::min(player.BattleCount + 1, allowed::Tally.max);
}

}  // namespace

Battler BattlerOf(const Monster& monster, int tactic) {
  return {.ID = monster.ID,
          .LEVEL = monster.LEVEL,
          .HP = monster.HP,
          .MAXHP = monster.stats[Stat::HP],
          .ATK = monster.stats[Stat::ATK],
          .DEF = monster.stats[Stat::DEF],
          .POW = monster.stats[Stat::POW],
          .SPD = monster.stats[Stat::SPD],
          .SkillCount = monster.SkillCount,
          .SKILL = monster.SKILL,
          .tactic = tactic};
}

DungeonLineup LineupOf(const PlayerState& player) {
  DungeonLineup lineup{.floor_element = player.FloorElement,
                       .UseOperatorNumber = player.UseOperatorNumber,
                       .boss = player.CurrentRoom() == RoomKind::Boss,
                       .extra_first_skill_use = player.Holds(Item::Stele),
                       .seed = player.Dungeon_BattleSeed};
  for (BMNumber battler : Everyone) {
    // The party is found through SortieMonster, which maps a battle place to a roster slot, while
    // enemies are numbered from SideSize on and map straight to their slots. The tactics are
    // indexed by battler for both sides.
    const Monster monster = IsPlayer(battler) ? player.RosterMonster(player.SortieMonster[battler])
                                              : player.EnemyMonster(battler - SideSize);
    lineup.battlers[battler] = BattlerOf(monster, player.AutoBattleSetting[battler]);
  }
  return lineup;
}

void BeginBattle(UserData& userData, Random& random) {
  userData.Dungeon_BattleFlag = true;
  // The seed and the emptied commands belong together: rounds recorded under another seed would
  // play out differently if fought again. Both are set before the saves below.
  userData.Dungeon_BattleSeed = random.NewSeed();
  userData.Dungeon_BattleCommands.clear();
  // All that the battle is set up from, the party and the enemies' tactics too, so that it is set
  // up alike again.
  userData.UM_SAVE();
  userData.EM_SAVE();
  userData.AutoBattleSetting_SAVE();
  userData.Dungeon_SAVE();
}

void WeakenEnemies(BattleState& state) {
  for (BMNumber enemy : EnemySide) SetStats(state, enemy, 10, 2, 2);
}

void SendTutorialBoss(BattleState& state) {
  for (BMNumber enemy : EnemySide) {
    state.BM_ID[enemy] = TutorialBosses[enemy - SideSize];
    SetStats(state, enemy, 300, 200, 100);
  }
}

// The player's crystal must go first: the enemies' set is drawn from the battle's own dice, and a
// battle fought again has to draw it at the same point.
void AwakeCrystals(Battle& battle, const PlayerState& player) {
  if (player.SortieUAM != EmptyMarker) {
    const Crystal crystal = player.HeldCrystal(player.SortieUAM);
    SupportEffects effects;
    for (int place = 0; place < CrystalPlaces; ++place)
      effects[place] = {crystal.SKILL[place], crystal.Amount[place]};
    CrystalAwake(battle, crystal.Type, effects);
  }
  if (player.Dungeon_Type == DungeonKind::Rush) return;  // its enemies are the same every time
  EnemyCrystal(battle, EnemyCrystalSet(player.Dungeon_Floor, player.FloorElement, battle.random));
}

// The factor starts at 3 and grows by 3 at each depth reached. Floor 60 has passed 20 and 50, so
// it gives 60 * 9 + 5 = 545. Floor 15 gives 15 * 3 + 5 = 50, or 55 with the berry's extra tenth.
int RecruitLevel(int floor, bool with_pink_berry) {
  Amount factor = 3;
  for (int deeper : {20, 50, 75, 100, 125, 150, 175, 200}) {
    if (floor >= deeper) factor += 3;
  }
  const auto level = static_cast<float>(floor * factor + 5);
  return RoundToInt(with_pink_berry ? level / 10 + level : level);
}

void ClearSetting(PlayerState& player, const BattleState& state, Random& random, bool in_tutorial) {
  // Outside Survival a fallen monster leaves a won battle with 1 HP; in Survival it stays at 0.
  const int least_hp = player.Dungeon_Type == DungeonKind::Survival ? 0 : 1;
  for (BMNumber monster : PlayerSide) {
    const int slot = player.SortieMonster[monster];
    player.UM_HP[slot] = std::max(state.BM_HP[monster], least_hp);
    LevelUp(player, slot, random);
  }
  // This must come after the loop above: LevelUp compares with EM_LEVEL[0], which is overwritten
  // here by the recruit's level.
  PrepareRecruits(player);
  SettleRoom(player, random.Range(0, 100) < (in_tutorial ? 100 : RecruitChance(player)));
  CountBattle(player);
  player.EnemySetFlag = false;
}

void SaveWin(UserData& userData, const BattleState& state, Random& random, float time,
             bool in_tutorial) {
  ClearSetting(userData, state, random, in_tutorial);
  if (userData.IsTimedRun()) {
    userData.time = time;
    userData.TimeSave();
  }
  // The battle is marked as over and its rounds are dropped before Dungeon_SAVE, along with the
  // gains that ClearSetting has already booked in memory.
  userData.Dungeon_BattleFlag = false;
  userData.Dungeon_BattleCommands.clear();
  userData.Dungeon_SAVE();
  userData.Score_SAVE();
  userData.UM_SAVE();
  userData.EM_SAVE();
}

void SaveLoss(UserData& userData) {
  CountBattle(userData);
  userData.LoseFlag = userData.InheritanceFlag = true;
  userData.Dungeon_BattleFlag = false;
  userData.Dungeon_BattleCommands.clear();
  userData.Score_SAVE();
  userData.LoseFlag_SAVE();
  userData.Dungeon_SAVE();
}

std::array<std::optional<int>, SideSize> PartyLevels(const PlayerState& player) {
  std::array<std::optional<int>, SideSize> levels;
  for (BMNumber monster : PlayerSide) {
    const int slot = player.SortieMonster[monster];
    // After a win ClearSetting leaves at least 1 HP outside Survival, so an empty entry can come
    // only from a Survival run.
    if (player.UM_HP[slot] > 0) levels[monster] = player.UM_LEVEL[slot];
  }
  return levels;
}

bool SkipsClearPanel(const PlayerState& player) {
  return player.Dungeon_Type == DungeonKind::TimeAttack && player.Dungeon_Floor == 3 &&
         player.CurrentRoom() == RoomKind::Boss;
}

}  // namespace happo
