// The comma-joined texts in which the save holds the player's arena decks and the drawn opponents.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/sprites.h"
#include "savedata/monster.h"

namespace happo {

inline constexpr int MaxRating = 1'000'000'000;  // either way; the difference of two fits an int

// At most eight UTF-16 units, and no comma: the texts have no escaping.
bool IsArenaName(std::string_view name);

struct ArenaDeck {
  std::string name;
  Operator leader{};
  Slots<int, PartySize> kept_slots{};
  Slots<int, PartySize> tactics{};

  bool operator==(const ArenaDeck&) const = default;
};

// "DECK 1,0,0,0,0,0,0,0". Nothing is read from a text with any field missing or out of range.
std::string DeckText(ArenaDeck deck);
std::optional<ArenaDeck> ParseDeck(std::string_view text);

// A player's deck as it fights in the arena.
struct ClassMatchUserData {
  struct Fighter {
    int ID = 0;
    int Tactics = 0;
    int SkillCount = 0;
    SkillList Skill{};
    StatValues stats{};

    bool operator==(const Fighter&) const = default;
  };

  int Rate = 0;
  std::string NickName;
  std::string userName;
  Operator Operatoer{};
  int Icon = 0;
  Slots<Fighter, PartySize> m{};

  bool operator==(const ClassMatchUserData&) const = default;
};

// The 44 fields in the order above. An opponent that parses is safe to fight.
std::string OpponentText(ClassMatchUserData opponent);
std::optional<ClassMatchUserData> ParseOpponent(std::string_view text);

}  // namespace happo
