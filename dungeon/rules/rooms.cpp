/*
 * Carries out the rooms without a battle. Offers are drawn from weight tables in the database: a
 * table is first reset, then drawn from, and each result's weight is zeroed before the next draw.
 * What the player takes goes through GainItem, which also updates whatever depends on the item,
 * and the room is then resolved.
 */
#include "dungeon/rules/rooms.h"

#include <span>

#include "dungeon/rules/vitals.h"
#include "platform/rules/random.h"

namespace happo {
namespace {

void WeighTreasure(const ItemData& items, DB& db) {
  // The reset comes first, or it would restore the weights of the artifacts zeroed below.
  db.Dic_ItemRare();
  for (int artifact = DB::DataItemcount; artifact < DB::DataArtifactCount; ++artifact) {
    if (items.Holds(Item{artifact})) db.ItemRare[artifact] = 0;
  }
}

}  // namespace

std::int64_t RestHealing(const RosterData& roster, int slot) {
  return std::int64_t{roster.UM_POW[slot]} * 3;
}

void Rest(PlayerState& state) {
  const bool adventurer = state.UseOperatorNumber == Operator::Adventure;
  for (int slot : LiveSlots(state)) {
    // With a POW of 200 and a maximum of 1500 HP, a monster recovers 600, or 750 with the
    // Adventure operator.
    Heal(state, slot, RestHealing(state, slot) + (adventurer ? state.UM_MAXHP[slot] / 10 : 0));
    // Comes after the healing, so the HP is not topped up to the maximum of the new level.
    if (state.Holds(Item::Pot)) AddLevels(state, slot, 1);
  }
  state.Dungeon_Stamina = state.Dungeon_MAXStamina;
}

void SetChestItem(ItemData& items, DB& db, Random& random) {
  WeighTreasure(items, db);
  for (Item& item : items.ChestItem) {
    item = Item{db.ChestItemLottery(random)};
    // Keeps the same item from being offered twice in one chest.
    db.ItemRare[item] = 0;
  }
}

void SetEXTRAItem(ItemData& items, DB& db, Random& random) {
  db.Dic_EXTRAItemRare();
  // Fixed, so only the places after it are drawn.
  items.ChestEXTRAItem[0] = EXTRAItem::Elixir;
  for (EXTRAItem& rune : std::span<EXTRAItem>(items.ChestEXTRAItem).subspan(1)) {
    rune = EXTRAItem{db.ChestEXTRAItemLottery(random)};
    db.EXTRAItemRare[rune] = 0;
  }
}

void SetLibraryNote(ItemData& items, DB& db, Random& random) {
  db.Dic_NoteRare();
  for (int& note : items.LibraryNote) {
    note = db.LibraryNoteLottery(random);
    db.NoteRare[note] = 0;
  }
}

// Resets the weights itself, so zeros left by a chest's offers do not affect it. The item is
// returned but not yet gained.
Item DrawTreasure(const ItemData& items, DB& db, Random& random) {
  WeighTreasure(items, db);
  return Item{db.ChestItemLottery(random)};
}

void GainItem(PlayerState& state, Item item) {
  state.UserItem[item] += 1;
  state.Set_UM_MAXCOUNT();
  if (item >= Item::EarthMateria && item <= Item::DarkMateria) {
    // Stats are recomputed for the whole roster, not just the party, so that a materia acts at
    // once.
    for (int slot : LiveSlots(state)) state.MonsterStatusMath(slot);
  }
  // Raises the maximum only; the current stamina stays as it is.
  if (item >= Item::Torch && item <= Item::Lantern) state.Dungeon_MAXStamina += 1;
}

void TakeChestItem(PlayerState& state, int offer) {
  const Item item = state.ChestItem[offer];
  GainItem(state, item);
  // The Supporter operator doubles plain items. Artifacts, numbered from DataItemcount up, are
  // gained once.
  if (Code(item) < DB::DataItemcount && state.UseOperatorNumber == Operator::Supporter) {
    GainItem(state, item);
  }
  state.ResolveRoom();
}

SummonOutcome Summon(PlayerState& state, const DB& db, Random& random) {
  // Checked before spending, so a full roster costs no meat.
  if (state.RosterIsFull()) return SummonOutcome::RosterFull;
  if (!state.Spend(Item::Meat, ItemData::SummonCost)) return SummonOutcome::NoMeat;

  // The last enemy met sets the standard.
  int level = state.EM_LEVEL[0] / 2 + 1;
  // An enemy of level 99 gives 99 / 2 + 1 = 50, and the berry makes it 55.
  if (state.Holds(Item::BlueBerry)) level += level / 10;

  Monster monster = NewMonster(db.MonsterLottery(random), level);
  // One chance in five, or certain with the Megami operator.
  const bool gifted = random.Range(0, 5) == 4 || state.UseOperatorNumber == Operator::Megami;
  monster.DNA[0] = db.DNALottery(random);
  if (gifted) monster.DNA[1] = db.DNALottery(random);
  state.Enlist(monster);
  return SummonOutcome::Summoned;
}

// Whether or not an enemy is taken, the result flag is cleared and the room resolved, which closes
// the offer.
void Recruit(PlayerState& state, int enemy) {
  if (enemy != EmptyMarker) state.Enlist(state.EnemyMonster(enemy));
  state.Dungeon_ResultFlag = false;
  state.ResolveRoom();
}

}  // namespace happo
