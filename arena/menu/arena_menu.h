// The arena's home: the player's profile, the set deck and the way into a rate battle.
#pragma once

#include "arena/band_gauge.h"
#include "arena/deck/deck_strip.h"

namespace happo {

class RepeatGuard;

struct ArenaMenuHooks {
  std::function<void()> OpneRateBattleCheck, OpneDeckList, OpneArenaRatingRanking, OpenIconList;
};

class ArenaMenu {
 public:
  ArenaMenu(Node& screen, PlayerState& state, RepeatGuard& guard, ArenaMenuHooks hooks);

  // Also makes the set deck the working deck.
  void ProfileUISet(std::string_view NickName);

 private:
  void AddProfile(Node& screen);
  void AddDeck(Node& screen);

  PlayerState& state_;
  Image *userRankIcon, *userArenaIcon;
  Label *LogInNickName, *userRateText, *deck_name_;
  std::optional<BandGauge> userRateSlider;
  std::optional<DeckStrip> deck_;
};

}  // namespace happo
