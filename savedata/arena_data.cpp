/*
 * Turns stored deck texts into a working deck and back, and ties the arena fields to their save
 * keys. GetArenaDeckData parses one text into the working fields and SetArenaDeckData joins them
 * into a text again, so a deck must be fetched before it is changed and set. The key methods
 * describe each field once, for loading and saving alike.
 */
#include "savedata/arena_data.h"

#include <climits>

#include <algorithm>

#include "savedata/keys.h"

namespace happo {
namespace {

constexpr auto FreeIcons = [] {
  Slots<bool, ArenaIconCount> icons{};
  std::fill_n(icons.begin(), FreeIconCount, true);
  return icons;
}();

bool IsDeckText(std::string_view text) { return ParseDeck(text).has_value(); }

}  // namespace

ArenaDeck ArenaData::StoredDeck(int Num) const {
  return ParseDeck(ArenaUserDeck[Num]).value_or(ArenaDeck{.name = Cat("DECK ", Num)});
}

void ArenaData::GetArenaDeckData(int Num) {
  const ArenaDeck deck = StoredDeck(Num);
  ArenaDeckName = deck.name;
  ArenaDeckOperator = deck.leader;
  ArenaDeckMonster = deck.kept_slots;
  ArenaDeckTactics = deck.tactics;
}

bool ArenaData::SetArenaDeckData(int Num, std::string_view name) {
  // A comma in the name would shift the fields after it, and too long a name would fail ParseDeck,
  // so both are refused before the old text is touched.
  if (!IsArenaName(name)) return false;
  ArenaUserDeck[Num] =
      DeckText({std::string(name), ArenaDeckOperator, ArenaDeckMonster, ArenaDeckTactics});
  return true;
}

void ArenaData::ArenaKeys(Keys& keys) {
  keys.Text("ArenaNickName", ArenaNickName, IsArenaName);
  keys.Text("ArenauserName", ArenauserName);
  keys.Number("ArenaRating", ArenaRating, allowed::Around(MaxRating));
  keys.Number("ArenaIcon", ArenaIcon, allowed::Below(ArenaIconCount));
  keys.List("UnlockArenaIcon_savedata", UnlockArenaIcon, allowed::Flag, FreeIcons);
  keys.Number("ArenaFirstAwake", ArenaFirstAwake, allowed::Flag);

  for (int deck = 0; deck < ArenaDeckCount; ++deck) {
    // The key's spelling belongs to the save: changing it would cut off decks already stored.
    keys.Text(Cat("ArenaUserDack_", deck), ArenaUserDeck[deck], IsDeckText);
  }
  keys.Number("ArenaSetDeck", ArenaSetDeck, allowed::Below(ArenaDeckCount));

  keys.Text("ArenaRunID", ArenaRunID);
  for (int battle = 0; battle < ArenaBattleCount; ++battle) {
    keys.Text(Cat("ArenaEnemyDeck_", battle), ArenaEnemyDeck[battle]);
  }
  keys.List("ArenaBattleResult_savedata", ArenaBattleResult, allowed::UpTo(ArenaOutcome::Draw), {});
  // A seed may use all 32 bits, so negative ints are allowed: 0xFFFFFFFF is -1.
  keys.Numbers("ArenaBattleSeed", ArenaBattleSeed, {.min = INT_MIN, .max = INT_MAX});
  // Count, not Below: after the last battle the step equals ArenaBattleCount.
  keys.Number("ArenaBattleStep", ArenaBattleStep, allowed::Count(ArenaBattleCount));
  keys.Number("ArenaRateChangeAmount", ArenaRateChangeAmount, allowed::Around(MaxRating));
}

void ArenaData::ExpansionKeys(Keys& keys) {
  keys.Number("arenaadddeck1", arenaadddeck1, allowed::Flag);
  keys.Number("arenaaddicon1", arenaaddicon1, allowed::Flag);
}

}  // namespace happo
