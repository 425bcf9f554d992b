// The player's arena profile and decks, and the rate run in progress.
#pragma once

#include "savedata/arena_texts.h"

namespace happo {

class Keys;

inline constexpr int ArenaDeckCount = 3;
inline constexpr int ArenaBattleCount = 5;
inline constexpr int FreeIconCount = 3;  // the others come with an expansion

enum class ArenaOutcome { NotFought, Win, Loss, Draw };

struct ArenaData {
  std::string ArenaNickName;
  std::string ArenauserName;
  int ArenaRating = 0;
  int ArenaIcon = 0;
  Slots<bool, ArenaIconCount> UnlockArenaIcon{};
  bool ArenaFirstAwake = false;  // the opening pages have been shown
  bool arenaadddeck1 = false;    // the second and third decks are bought
  bool arenaaddicon1 = false;    // the further icons are bought

  Slots<std::string, ArenaDeckCount> ArenaUserDeck{"DECK 1,0,0,0,0,0,0,0", "DECK 2,0,0,0,0,0,0,0",
                                                   "DECK 3,0,0,0,0,0,0,0"};
  int ArenaSetDeck = 0;  // the one that fights

  // The working deck, which GetArenaDeckData fills and SetArenaDeckData writes back.
  std::string ArenaDeckName;
  Operator ArenaDeckOperator{};
  Slots<int, PartySize> ArenaDeckMonster{};  // kept slots
  Slots<int, PartySize> ArenaDeckTactics{};
  Slots<int, PartySize> ArenaMonsterHP{}, ArenaMonsterATK{}, ArenaMonsterDEF{}, ArenaMonsterPOW{},
      ArenaMonsterSPD{};

  // The arena service's number for the run, until the service's count of it has been taken.
  std::string ArenaRunID;
  Slots<std::string, ArenaBattleCount> ArenaEnemyDeck{};  // see OpponentText; empty until dealt
  Slots<ArenaOutcome, ArenaBattleCount> ArenaBattleResult{};
  // The dice of each battle, stored before it is fought, so that fighting it again after a kill is
  // fighting the same battle.
  Slots<std::uint32_t, ArenaBattleCount> ArenaBattleSeed{};
  int ArenaBattleStep = 0;  // the next battle; ArenaBattleCount when all are fought
  int ArenaRateChangeAmount = 0;

  // A deck that is empty or unreadable reads as a blank one, named after its number. Until it is
  // set, its stored text stays as it was.
  ArenaDeck StoredDeck(int Num) const;
  // Fills the working deck from StoredDeck.
  void GetArenaDeckData(int Num);

  // Changes nothing and returns false unless the name IsArenaName. It does not save.
  bool SetArenaDeckData(int Num, std::string_view name);

  void ArenaKeys(Keys& keys);
  void ExpansionKeys(Keys& keys);

  bool operator==(const ArenaData&) const = default;
};

}  // namespace happo
