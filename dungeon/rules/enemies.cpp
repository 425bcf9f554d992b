/*
 * Readies the trio of enemies that a room's battle is fought against. Where EnemySetFlag is still
 * false, a trio is rolled in a fixed order: kinds are weighed in the database's lottery table,
 * then kinds, DNA, skills and levels are drawn into the player state, and the flag is set. Where
 * it is already set, the stored trio is kept. In both cases stats and HP are then computed from
 * what is stored. Ordinary and boss trios share this path and differ in the Breed handed along it.
 */
#include "dungeon/rules/enemies.h"

#include <algorithm>

#include "dungeon/rules/rush_table.h"
#include "platform/rules/numbers.h"
#include "platform/rules/random.h"

namespace happo {
namespace {

constexpr int EnemyTactic = 3;
constexpr int CommonestRarity = 5;

// Kinds whose weight is set to 0 for both breeds, after the weighing.
constexpr std::array NeverEnemies{90, 157, 158, 159, 160, 161, 179, 180, 181};
constexpr int NeverBoss = 241;

// From `floor` on, a level grows by its own `part`-th.
struct Surge {
  int floor, part;
};

// What sets a boss's trio apart from an ordinary one.
struct Breed {
  // Returns a kind's share in the lottery; 0 keeps it out.
  int (*weight)(int rarity, Element own, Element floor_element);
  int (*dna)(int place, const DB& db, Random& random);
  std::array<int, 2> first_paces;  // each floor adds one more level for every so many floors down
  std::array<Surge, 5> surges;
  std::array<Surge, 3> extra_surges;  // in EXTRA, on top of the others
};

// Used by both breeds, after their own first_paces.
constexpr std::array LaterPaces{20, 40, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200};

// A boss's DNA is one of the five that raise every stat: 50, the weakest, to 54.
constexpr int WeakestBossDNA = 50;

// clang-format off
//                              DNA place   0   1   2   3   4   5    6    7    8    9   10   11   12   13   14   15
constexpr std::array DNAFromFloor         { 0, 10, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280};
// Indexed by DNA place like the row above, so both need an entry for each of the ActiveDNAPlaces.
// A 50 here means a fixed result, with no draw.
constexpr std::array BestBossDNA          {50, 54, 54, 54, 50, 50,  50,  51,  51,  51,  52,  52,  52,  53,  53,  53};
// clang-format on

int OrdinaryWeight(int rarity, Element own, Element floor_element) {
  // The higher the rarity number, the commoner the kind. A Fire kind of rarity 5 weighs 35 on a
  // Fire floor and 5 on another; a kind that is neither Fire nor Water weighs 15 on its own floor.
  if (own != floor_element) return rarity;
  return rarity * (own == Element::Fire || own == Element::Water ? 7 : 3);
}

// The reverse of the ordinary odds: only the floor's element counts, rarity 1 weighs 4, and rarity
// 5 weighs 0 and so is left out.
int BossWeight(int rarity, Element own, Element floor_element) {
  return own == floor_element ? CommonestRarity - rarity : 0;
}

// Place 0 is always filled; an open place after it is filled half of the time.
int OrdinaryDNA(int place, const DB& db, Random& random) {
  return place == 0 || random.Range(0, 10) >= 5 ? db.DNALottery(random) : EmptyMarker;
}

// The upper bound of Range is exclusive, hence the + 1: a best of 52 gives 50, 51 or 52.
int BossDNA(int place, const DB&, Random& random) {
  const int best = BestBossDNA[place];
  return best == WeakestBossDNA ? best : random.Range(WeakestBossDNA, best + 1);
}

constexpr Breed Ordinary{.weight = OrdinaryWeight,
                         .dna = OrdinaryDNA,
                         .first_paces = {10, 15},
                         .surges = {{{50, 10}, {75, 10}, {100, 4}, {150, 4}, {200, 4}}},
                         .extra_surges = {{{1, 3}, {50, 3}, {100, 3}}}};

constexpr Breed Boss{.weight = BossWeight,
                     .dna = BossDNA,
                     .first_paces = {5, 10},
                     .surges = {{{50, 10}, {75, 10}, {100, 4}, {150, 4}, {200, 3}}},
                     .extra_surges = {{{1, 3}, {50, 5}, {100, 5}}}};

// On floor 10 an ordinary enemy gains 6 + 10/10 = 7 levels a floor, so least is 9 * 7 + 1 = 64 and
// the draw runs from 64 to 82. A boss there gains 6 + 2 + 1 = 9, which makes its least 82.
int RollLevel(const Breed& breed, const RunData& run, Random& random) {
  const int floor = run.Dungeon_Floor;
  // Kept in 64 bits so that the product below can be saturated to an int before it is capped.
  std::int64_t per_floor = 6;
  for (int pace : breed.first_paces) per_floor += floor / pace;
  for (int pace : LaterPaces) per_floor += floor / pace;
  const int least = std::min(Saturate((floor - 1) * per_floor + 1), MaxLevel);

  int level = random.Range(least, least + least / 4 + 3);
  // Surges compound, because each works on the level that the one before left: at floor 75 a level
  // of 1000 becomes 1100 and then 1210, if MaxLevel allows.
  const auto grow = [&](Surge surge) {
    if (floor >= surge.floor) level = std::min(level + level / surge.part, MaxLevel);
  };
  std::ranges::for_each(breed.surges, grow);
  if (run.Dungeon_Type == DungeonKind::Extra) std::ranges::for_each(breed.extra_surges, grow);
  return level;
}

void WeighKinds(const Breed& breed, Element floor_element, DB& db) {
  for (int kind : db.MonsterLoteNull.keys()) {
    db.MonsterLoteNull[kind] =
        breed.weight(db.MonsterRare[kind], DB::MonsterElement[kind], floor_element);
  }
  // Must follow the loop above, which writes a weight for each kind and would undo these zeros.
  for (int kind : NeverEnemies) db.MonsterLoteNull[kind] = 0;
  // Breeds are told apart by address, so Boss has to be passed by reference and not copied.
  if (&breed == &Boss) db.MonsterLoteNull[NeverBoss] = 0;
}

// The weights must be in place before the first lottery, and they serve the second skills as well.
void RollTrio(const Breed& breed, PlayerState& state, DB& db, Random& random) {
  WeighKinds(breed, state.FloorElement, db);
  db.Dic_DNARare();
  for (int& kind : state.EM_ID) kind = db.FormulationMonsterLottery(random);
  for (int slot = 0; slot < PartySize; ++slot) {
    for (int place = 0; place < ActiveDNAPlaces; ++place) {
      // On floor 40 places 0 to 3 are open; the rest get EmptyMarker, which also clears what an
      // earlier trio held there.
      const bool open = state.Dungeon_Floor >= DNAFromFloor[place];
      state.EM_DNA[place][slot] = open ? breed.dna(place, db, random) : EmptyMarker;
    }
  }
  // The second skill lies beyond the count: it only tells if it is a passive.
  state.EM_SkillCount.fill(1);
  // A monster's own skill has the same number as its kind, which is why the monster lottery can
  // also draw a skill below.
  state.EM_SKILL[0] = state.EM_ID;
  for (int& skill : state.EM_SKILL[1]) skill = db.FormulationMonsterLottery(random);
  for (int& level : state.EM_LEVEL) level = RollLevel(breed, state, random);
  state.EnemySetFlag = true;
}

}  // namespace

void MusterEnemies(PlayerState& state, DB& db, Random& random) {
  // Tested before the room, so in RUSH a boss room takes its trio from the table too.
  if (state.Dungeon_Type == DungeonKind::Rush) {
    RUSHEnemySet(state, state.BattleCount);
  } else if (state.CurrentRoom() == RoomKind::Boss) {
    BossEnemySet(state, db, random);
  } else {
    EnemySet(state, db, random);
  }
}

void EnemySet(PlayerState& state, DB& db, Random& random) {
  if (!state.EnemySetFlag) RollTrio(Ordinary, state, db, random);
  RefreshEnemies(state);
  // Only the enemies' half is written; the first PartySize entries belong to the party.
  std::fill(state.AutoBattleSetting.begin() + PartySize, state.AutoBattleSetting.end(),
            EnemyTactic);
}

void BossEnemySet(PlayerState& state, DB& db, Random& random) {
  if (!state.EnemySetFlag) RollTrio(Boss, state, db, random);
  // Has to come before the doubling: the stats are computed anew here, so a second visit doubles a
  // plain stat and not one already doubled.
  RefreshEnemies(state);
  for (int slot = 0; slot < PartySize; ++slot) {
    Monster boss = state.EnemyMonster(slot);
    int& doubled = boss.stats[random.Range(0, StatCount)];
    doubled = Saturate(std::int64_t{doubled} * 2);
    // The doubled stat may be HP itself, and RefreshEnemies filled the HP to the maximum before
    // doubling.
    boss.HP = boss.stats[Stat::HP];
    state.SetEnemyMonster(slot, boss);
  }
}

void RefreshEnemies(EnemyData& enemies) {
  // Stats first, since the current HP is copied from the maximum they produce.
  for (int slot = 0; slot < PartySize; ++slot) enemies.EnemyMonsterStatusMath(slot);
  enemies.EM_HP = enemies.EM_MAXHP;
}

}  // namespace happo
